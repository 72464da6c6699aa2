/*
 * Looks for a remaining word in the grid and gives its cells as flat numbers in spelling order.
 * getWordforTutorial runs one search over the columns and, if that finds nothing, again over the
 * rows. SearchLines does not know which of the two it is given, as cellAt turns a line and a
 * position into a cell.
 */
#include "board/TutorialWord.h"

#include <algorithm>
#include <functional>

namespace {

bool Contains(const std::vector<std::string>& words, const std::string& text) {
    return std::find(words.begin(), words.end(), text) != words.end();
}

// Searches `lines` lines of `length` cells each; `cellAt(line, i)` names the i-th cell of a line.
std::vector<int> SearchLines(const LetterGrid& grid, const std::vector<std::string>& remaining,
                             int minimumLength, int lines, int length,
                             const std::function<Cell(int, int)>& cellAt) {
    int columns = grid.empty() ? 0 : static_cast<int>(grid[0].size());
    // With 5 columns, row 2 and column 3 give 2 × 5 + 3 = 13.
    auto indexOf = [&](int line, int i) {
        Cell cell = cellAt(line, i);
        return cell.row * columns + cell.column;
    };
    for (int line = 0; line < lines; ++line) {
        for (int s = 0; s < length; ++s) {
            std::string forwards;
            std::string backwards;
            for (int e = s; e < length; ++e) {
                Cell cell = cellAt(line, e);
                const std::string& letter = grid[cell.row][cell.column];
                if (IsEmptyCell(letter))
                    break; // no run crosses a gap, so no longer run from s can match
                forwards += letter;
                backwards.insert(0, letter);
                // Too short to count yet, but the run goes on growing from s.
                if (e - s + 1 < minimumLength)
                    continue;
                std::vector<int> cells;
                if (Contains(remaining, forwards)) {
                    for (int i = s; i <= e; ++i)
                        cells.push_back(indexOf(line, i));
                    return cells;
                }
                if (Contains(remaining, backwards)) {
                    // From the far end back, so the cells follow the word: on a board of 5
                    // columns, a reversed word in column 2 over rows 1 to 3 gives 17, 12, 7.
                    for (int i = e; i >= s; --i)
                        cells.push_back(indexOf(line, i));
                    return cells;
                }
            }
        }
    }
    return {};
}

} // namespace

std::vector<int> getWordforTutorial(const LetterGrid& grid,
                                    const std::vector<std::string>& remaining, int minimumLength) {
    int rows = static_cast<int>(grid.size());
    int columns = rows == 0 ? 0 : static_cast<int>(grid[0].size());
    // Here a line is a column and as long as there are rows, so the two counts are passed the
    // other way round and the lambda puts row and column back in order.
    std::vector<int> cells =
        SearchLines(grid, remaining, minimumLength, columns, rows, [](int column, int row) {
            return Cell{row, column};
        });
    if (!cells.empty())
        return cells;
    return SearchLines(grid, remaining, minimumLength, rows, columns, [](int row, int column) {
        return Cell{row, column};
    });
}

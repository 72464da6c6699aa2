/*
 * Finds words lying straight in the letter grid, in either direction. LinesOf lists the rows and
 * then the columns, and both searches walk that list, so they try lines in the same order.
 * FindWordRuns tests one known word at every position; FindRemainingWord grows runs from each
 * start cell and looks them up among the remaining words. Nothing is kept between calls.
 */
#include "board/RunSearch.h"

#include "content/Utf8.h"

#include <algorithm>

namespace {

// One row or column of the grid, walked from its start.
struct Line {
    Cell start;
    int rowStep;
    int columnStep;
    int length;

    // For column 2, which starts at {0, 2} with steps 1 and 0, At(3) is {3, 2}. Callers keep i
    // below length.
    Cell At(int i) const { return {start.row + rowStep * i, start.column + columnStep * i}; }
};

// The column count is taken from the first row, so all rows must be equally long. Rows come first,
// which lets FindWordRuns use the first grid.size() lines to get just them.
std::vector<Line> LinesOf(const LetterGrid& grid) {
    int rows = static_cast<int>(grid.size());
    int columns = rows == 0 ? 0 : static_cast<int>(grid[0].size());
    std::vector<Line> lines;
    lines.reserve(static_cast<std::size_t>(rows + columns));
    for (int row = 0; row < rows; ++row)
        lines.push_back({{row, 0}, 0, 1, columns});
    for (int column = 0; column < columns; ++column)
        lines.push_back({{0, column}, 1, 0, rows});
    return lines;
}

const std::string& CellAt(const LetterGrid& grid, Cell cell) {
    return grid[cell.row][cell.column];
}

// Whether the letters lie from position `s` of the line on, read forwards or backwards.
bool LiesAt(const LetterGrid& grid, const Line& line, int s,
            const std::vector<std::string>& letters, bool backwards) {
    int n = static_cast<int>(letters.size());
    for (int i = 0; i < n; ++i) {
        const std::string& cell = CellAt(grid, line.At(s + i));
        const std::string& letter = letters[backwards ? n - 1 - i : i];
        if (IsEmptyCell(cell) || cell != letter)
            return false;
    }
    return true;
}

} // namespace

int MinimumRunLength(std::string_view language) {
    return language == "ja" ? 2 : 3;
}

std::vector<WordRun> FindWordRuns(const LetterGrid& grid, std::string_view word) {
    std::vector<WordRun> runs;
    auto letters = utf8::Split(word);
    if (!letters || letters->empty())
        return runs;
    int n = static_cast<int>(letters->size());
    // A palindrome reads the same both ways, and without this test each of its places would be
    // listed twice.
    bool palindrome = std::equal(letters->begin(), letters->end(), letters->rbegin());
    auto lines = LinesOf(grid);
    // A one-letter word's column reading is the same cell as its row reading.
    std::size_t lineCount = n == 1 ? grid.size() : lines.size();
    for (std::size_t l = 0; l < lineCount; ++l) {
        const Line& line = lines[l];
        for (int s = 0; s + n <= line.length; ++s) {
            if (LiesAt(grid, line, s, *letters, false))
                runs.push_back({line.At(s), line.rowStep, line.columnStep, n});
            // The run starts at its last cell with the steps turned round: "CAT" lying as T, A, C
            // in columns 2 to 4 has s = 2 and begins at column 2 + 3 - 1 = 4, with column step -1.
            if (!palindrome && LiesAt(grid, line, s, *letters, true))
                runs.push_back({line.At(s + n - 1), -line.rowStep, -line.columnStep, n});
        }
    }
    return runs;
}

std::optional<WordRun> FindWord(const LetterGrid& grid, std::string_view word) {
    auto runs = FindWordRuns(grid, word);
    if (runs.empty())
        return std::nullopt;
    return runs.front();
}

std::optional<RunMatch> FindRemainingWord(const LetterGrid& grid,
                                          const std::vector<std::string>& remaining,
                                          int minimumLength) {
    auto indexOf = [&](const std::string& text) -> std::optional<std::size_t> {
        auto found = std::find(remaining.begin(), remaining.end(), text);
        if (found == remaining.end())
            return std::nullopt;
        return static_cast<std::size_t>(found - remaining.begin());
    };
    // Measured in bytes, as forwards.size() is below, so the cut-off also holds for letters of
    // several bytes. With no remaining words it is 0, and each run ends at its first tile.
    std::size_t longest = 0;
    for (const std::string& word : remaining)
        longest = std::max(longest, word.size());

    for (const Line& line : LinesOf(grid)) {
        for (int s = 0; s < line.length; ++s) {
            std::string forwards;
            std::string backwards;
            for (int e = s; e < line.length; ++e) {
                const std::string& cell = CellAt(grid, line.At(e));
                if (IsEmptyCell(cell))
                    break; // no run crosses an empty cell
                forwards += cell;
                // Whole cells are put in front, so a letter of several bytes stays intact, which
                // reversing the string byte by byte would break.
                backwards.insert(0, cell);
                if (forwards.size() > longest)
                    break; // no remaining word is that long
                int length = e - s + 1;
                if (length < minimumLength)
                    continue;
                if (auto index = indexOf(forwards))
                    return RunMatch{*index, {line.At(s), line.rowStep, line.columnStep, length}};
                if (auto index = indexOf(backwards))
                    return RunMatch{*index, {line.At(e), -line.rowStep, -line.columnStep, length}};
            }
        }
    }
    return std::nullopt;
}

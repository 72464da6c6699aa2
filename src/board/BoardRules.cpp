/*
 * Settles a letter grid in two stages: RemoveFoundWord empties a word's cells and drops the tiles
 * above, then CheckEmptyColumn closes the gaps between columns. Both change the grid in place and
 * return the moves in the order they were made, so a caller can replay them on its own tiles. The
 * second stage looks at the bottom row alone, so it needs the falls to be done first.
 */
#include "board/BoardRules.h"

#include <algorithm>

namespace {

int Rows(const LetterGrid& grid) {
    return static_cast<int>(grid.size());
}

int Columns(const LetterGrid& grid) {
    return grid.empty() ? 0 : static_cast<int>(grid[0].size());
}

bool Occupied(const LetterGrid& grid, int row, int column) {
    return !IsEmptyCell(grid[row][column]);
}

} // namespace

std::vector<Cell> WordRun::Cells() const {
    std::vector<Cell> cells;
    // A negative length cast to size_t would ask for an enormous reservation, hence the clamp to
    // 0.
    cells.reserve(static_cast<std::size_t>(std::max(length, 0)));
    for (int i = 0; i < length; ++i)
        cells.push_back(At(i));
    return cells;
}

std::vector<TileMove> RemoveFoundWord(LetterGrid& grid, const WordRun& run) {
    std::vector<TileMove> falls;
    if (run.length <= 0)
        return falls;
    Cell first = run.At(0);
    Cell last = run.At(run.length - 1);
    // The topmost, leftmost cell of the word, whichever way it was swiped.
    Cell top{std::min(first.row, last.row), std::min(first.column, last.column)};
    // The run is straight, so one of height and width is 1: a horizontal word drops its columns by
    // one row, a vertical word drops its single column by its whole length.
    int height = std::abs(last.row - first.row) + 1;
    int width = std::abs(last.column - first.column) + 1;

    for (const Cell& cell : run.Cells())
        grid[cell.row][cell.column] = std::string(EMPTY_CELL);

    for (int column = top.column; column < top.column + width; ++column) {
        // Walking upwards, every target below has already been vacated.
        for (int row = top.row - 1; row >= 0 && Occupied(grid, row, column); --row) {
            // For a vertical word in rows 2 to 4, height is 3: the tile in row 1 lands in row 4,
            // then the one in row 0 in row 3. The walk ends at the first empty cell because a
            // settled column has nothing above it.
            int target = row + height;
            grid[target][column] = std::move(grid[row][column]);
            grid[row][column] = std::string(EMPTY_CELL);
            falls.push_back({{row, column}, {target, column}});
        }
    }
    return falls;
}

std::vector<TileMove> CheckEmptyColumn(LetterGrid& grid) {
    std::vector<TileMove> moves;
    int rows = Rows(grid);
    int columns = Columns(grid);
    if (rows == 0 || columns == 0)
        return moves;
    int bottom = rows - 1;

    int first = -1;
    for (int c = 0; c < columns && first < 0; ++c)
        if (Occupied(grid, bottom, c))
            first = c;
    int last = -1;
    // Stopping at column 1 is enough: if column 0 is the sole occupied one, last stays -1, which
    // is below first, and there is nothing to close.
    for (int c = columns - 1; c >= 1 && last < 0; --c)
        if (Occupied(grid, bottom, c))
            last = c;
    if (first < 0 || last < first)
        return moves;

    // By gravity a column whose bottom cell is empty holds no tile at all.
    int emptyLeft = 0;
    // With the bottom row occupied in columns 0, 3 and 5, column 3 has two gaps to its left and
    // moves to 1, and column 5 has three and moves to 2.
    for (int column = first; column <= last; ++column) {
        if (!Occupied(grid, bottom, column)) {
            ++emptyLeft;
            continue;
        }
        if (emptyLeft == 0)
            continue;
        int target = column - emptyLeft;
        for (int row = bottom; row >= 0; --row) {
            if (Occupied(grid, row, column))
                moves.push_back({{row, column}, {row, target}});
            // The whole column is copied, empty cells included. The source is then written
            // explicitly, as a moved-from string has no guaranteed content.
            grid[row][target] = std::move(grid[row][column]);
            grid[row][column] = std::string(EMPTY_CELL);
        }
    }
    return moves;
}

bool IsSettled(const LetterGrid& grid) {
    int rows = Rows(grid);
    int columns = Columns(grid);
    // Counts the groups of neighbouring occupied columns: occupied, empty, occupied gives 2 and
    // fails, while an empty board gives 0 and passes.
    int runs = 0;
    bool previousOccupied = false;
    for (int column = 0; column < columns; ++column) {
        bool gap = false;
        for (int row = rows - 1; row >= 0; --row) {
            if (!Occupied(grid, row, column))
                gap = true;
            else if (gap)
                return false; // a tile above an empty cell
        }
        bool occupied = rows > 0 && Occupied(grid, rows - 1, column);
        if (occupied && !previousOccupied)
            ++runs;
        previousOccupied = occupied;
    }
    return runs <= 1;
}

bool IsCleared(const LetterGrid& grid) {
    for (const auto& row : grid)
        for (const auto& cell : row)
            if (!IsEmptyCell(cell))
                return false;
    return true;
}

/*
 * Moves a keyboard cursor between the board's tiles without keeping any state; the board is only
 * read. CursorStep answers one arrow press, CursorPath chains such presses into a shortest route,
 * and NearestTileCell finds a tile cell close to a wanted one. Cells are numbered row × column
 * count + column, and -1 stands for no tile.
 */
#include "board/CursorMoves.h"

#include <cstdlib>
#include <deque>
#include <limits>

namespace {

bool HasTile(const BoardModel& board, int row, int column) {
    if (row < 0 || row >= board.constrow || column < 0 || column >= board.constcolumn)
        return false;
    return board.TileInCell(row * board.constcolumn + column) >= 0;
}

} // namespace

int CursorStep(const BoardModel& board, int from, int dRow, int dColumn) {
    int columns = board.constcolumn;
    if (columns <= 0 || from < 0 || from >= board.constrow * columns)
        return -1;
    int row = from / columns, column = from % columns;
    bool sideways = dColumn != 0;
    int lines = sideways ? columns : board.constrow;
    int across = sideways ? board.constrow : columns;
    int start = sideways ? column : row;
    int along = sideways ? row : column;
    int step = sideways ? dColumn : dRow;
    // Lines are tried outwards from the cursor's own, which is skipped. With 4 columns, going
    // right from 5 (row 1, column 1), column 2 is tried at rows 1, 2, 0, 3; if only row 0 holds a
    // tile there, the result is 0 × 4 + 2 = 2. HasTile refuses candidates off the board.
    for (int line = start + step; line >= 0 && line < lines; line += step) {
        // The tile of this line nearest to the cursor's own row (or column); ties go down/right.
        int best = -1;
        for (int offset = 0; offset < across && best < 0; ++offset)
            for (int candidate : {along + offset, along - offset})
                if (best < 0 &&
                    (sideways ? HasTile(board, candidate, line) : HasTile(board, line, candidate)))
                    best = candidate;
        if (best >= 0)
            return sideways ? best * columns + line : line * columns + best;
    }
    return -1;
}

int NearestTileCell(const BoardModel& board, int near) {
    int columns = board.constcolumn;
    if (columns <= 0)
        return -1;
    int cells = board.constrow * columns;
    if (near < 0 || near >= cells)
        near = 0;
    int row = near / columns, column = near % columns;
    int best = -1;
    long bestScore = std::numeric_limits<long>::max();
    for (int cell = 0; cell < cells; ++cell) {
        if (board.TileInCell(cell) < 0)
            continue;
        // The tie-breakers add at most 3, less than the 4 that one unit of squared distance
        // counts: a tile one below scores 4, one above 5, one beside 6.
        int dr = cell / columns - row, dc = cell % columns - column;
        // Distance first; then the same column; then below before above.
        long score = (long(dr) * dr + long(dc) * dc) * 4 + (dc != 0 ? 2 : 0) + (dr < 0 ? 1 : 0);
        if (score < bestScore) {
            bestScore = score;
            best = cell;
        }
    }
    return best;
}

std::vector<std::pair<int, int>> CursorPath(const BoardModel& board, int from, int to) {
    int cells = board.constrow * board.constcolumn;
    if (from < 0 || from >= cells || to < 0 || to >= cells || from == to)
        return {};
    static constexpr std::pair<int, int> ARROWS[] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
    std::vector<int> cameBy(cells, -1), previous(cells, -1);
    std::vector<bool> seen(cells, false);
    std::deque<int> queue{from};
    seen[from] = true;
    // Breadth first, with every press costing the same, so a cell is first seen by the fewest
    // presses. CursorStep returns only tile cells, so for a blank target the queue runs dry and
    // the path stays empty.
    while (!queue.empty() && !seen[to]) {
        int cell = queue.front();
        queue.pop_front();
        for (int arrow = 0; arrow < 4; ++arrow) {
            int next = CursorStep(board, cell, ARROWS[arrow].first, ARROWS[arrow].second);
            if (next < 0 || seen[next])
                continue;
            seen[next] = true;
            cameBy[next] = arrow;
            previous[next] = cell;
            queue.push_back(next);
        }
    }
    if (!seen[to])
        return {};
    std::vector<std::pair<int, int>> path;
    for (int cell = to; cell != from; cell = previous[cell])
        path.insert(path.begin(), ARROWS[cameBy[cell]]);
    return path;
}

/*
 * Draws a small settled board as text and checks how a cursor moves over it: one step in a
 * direction, the fallback when its cell holds no tile, and whole paths between two tiles. Cells
 * are row-major indexes and -1 stands for no cell. The path test replays its result through the
 * single step, so the two functions have to agree on where a move lands.
 */
#include "board/CursorMoves.h"

#include <gtest/gtest.h>

namespace {

// A board model from rows of '#' (a tile) and '.' (no tile), row 0 at the top.
BoardModel BoardOf(const std::vector<std::string>& rows) {
    BoardModel board;
    board.constrow = static_cast<int>(rows.size());
    board.constcolumn = static_cast<int>(rows.front().size());
    for (const std::string& row : rows)
        for (char c : row) {
            // The tile is not added yet, so the current count is the index it will get. The push
            // below then reads the size of holdrealid, already grown by this cell, to give the
            // tile its cell index. Swapping the two would put both links off by one.
            board.holdrealid.push_back(c == '#' ? static_cast<int>(board.tiles.size()) : -1);
            if (c == '#')
                board.tiles.push_back({"A", static_cast<int>(board.holdrealid.size()) - 1, true});
        }
    return board;
}

// Cells as (row, column) for readable cases.
int At(const BoardModel& board, int row, int column) {
    return row * board.constcolumn + column;
}

// After gravity and a closed column: blanks above, a gap in the middle column, an empty one.
const std::vector<std::string> SETTLED = {
    "....#",
    "#...#",
    "#.#.#",
    "###.#",
};

TEST(CursorMoves, AnArrowGoesToTheNearestTileThatWayPassingBlankCells) {
    BoardModel board = BoardOf(SETTLED);
    struct Case {
        const char* what;
        int fromRow, fromColumn, dRow, dColumn;
        int toRow, toColumn; // -1 for no move
    };
    // The nearest column wins over an equal row: from (1,0) going right, column 1 has its one tile
    // in row 3, so the step lands on (3,1) although (1,4) lies in the same row. Going up from
    // (3,1), columns 0 and 2 of row 2 are equally near and the right one is taken.
    const Case cases[] = {
        {"right along a full row", 3, 0, 0, 1, 3, 1},
        {"right over the empty column", 3, 2, 0, 1, 3, 4},
        {"right into a column without a tile in this row: its nearest", 1, 0, 0, 1, 3, 1},
        {"left over a gap, keeping the row", 2, 4, 0, -1, 2, 2},
        {"up through blank cells to the next row with a tile, a tie going right", 3, 1, -1, 0, 2,
         2},
        {"up within the column", 3, 0, -1, 0, 2, 0},
        {"up stays in the column where it can", 2, 4, -1, 0, 1, 4},
        {"down from the top of a column", 0, 4, 1, 0, 1, 4},
        {"the left edge", 2, 0, 0, -1, -1, -1},
        {"the bottom edge", 3, 4, 1, 0, -1, -1},
        {"the top tile", 0, 4, -1, 0, -1, -1},
    };
    for (const Case& c : cases) {
        int expected = c.toRow < 0 ? -1 : At(board, c.toRow, c.toColumn);
        EXPECT_EQ(CursorStep(board, At(board, c.fromRow, c.fromColumn), c.dRow, c.dColumn),
                  expected)
            << c.what;
    }
    EXPECT_EQ(CursorStep(board, -1, 0, 1), -1) << "no cursor cell";
    EXPECT_EQ(CursorStep(BoardModel{}, 0, 0, 1), -1) << "no board";
}

TEST(CursorMoves, ALostCursorGoesToTheNearestTileBelowFirst) {
    BoardModel board = BoardOf(SETTLED);
    struct Case {
        const char* what;
        int row, column;
        int toRow, toColumn;
    };
    // Here a tie between columns goes left: from (3,3) both neighbours hold a tile in row 3 and
    // column 2 is taken, while the upward step in the test above prefers the right.
    const Case cases[] = {
        {"a tile stays", 2, 2, 2, 2},
        {"a vanished tile's cell: the tile fallen below", 1, 2, 2, 2},
        {"the empty column: the next column at the same height", 3, 3, 3, 2},
        {"a blank top cell: the same column first", 0, 0, 1, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NearestTileCell(board, At(board, c.row, c.column)),
                  At(board, c.toRow, c.toColumn))
            << c.what;
    EXPECT_EQ(NearestTileCell(BoardOf({"...", "..."}), 4), -1) << "a board without tiles";
    EXPECT_EQ(NearestTileCell(board, 999), At(board, 1, 0)) << "outside the board: from the top";
}

TEST(CursorMoves, EveryTileCanBeReachedAndThePathArrivesThere) {
    BoardModel board = BoardOf(SETTLED);
    int cells = board.constrow * board.constcolumn;
    for (int from = 0; from < cells; ++from)
        for (int to = 0; to < cells; ++to) {
            if (board.TileInCell(from) < 0 || board.TileInCell(to) < 0 || from == to)
                continue;
            auto path = CursorPath(board, from, to);
            ASSERT_FALSE(path.empty()) << from << " to " << to;
            int at = from;
            for (auto [dRow, dColumn] : path)
                at = CursorStep(board, at, dRow, dColumn);
            EXPECT_EQ(at, to) << from << " to " << to;
        }
    EXPECT_EQ(CursorPath(board, At(board, 3, 0), At(board, 3, 2)).size(), 2u) << "the fewest";
    // An empty path is the right answer when start and goal are the same, which is why the loop
    // above skips those pairs.
    EXPECT_TRUE(CursorPath(board, At(board, 3, 0), At(board, 3, 0)).empty());
}

} // namespace

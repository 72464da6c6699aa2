/*
 * Checks the board model's bookkeeping of cells, tiles and letters on small boards written as
 * text. ModelOf fills the model's public fields directly, and the tests then call its methods and
 * compare the result as text or grids. Cells are numbered row by row from the top left, so cell 4
 * of a board three wide is row 1, column 1.
 */
#include "board/BoardModel.h"

#include "BoardFixtures.h"

#include <gtest/gtest.h>

namespace {

// A model laid as the game lays it: one tile per cell, empty cells mapped to no tile.
BoardModel ModelOf(const BoardRows& rows) {
    BoardModel model;
    LetterGrid grid = GridOf(rows);
    // The width is taken from the first row, so a board needs at least one row and all rows must
    // be equally long.
    model.constrow = static_cast<int>(grid.size());
    model.constcolumn = static_cast<int>(grid[0].size());
    for (const auto& row : grid) {
        for (const auto& cell : row) {
            // Empty cells get a tile entry too, which keeps each tile's index equal to its
            // starting cell.
            int index = static_cast<int>(model.tiles.size());
            bool empty = IsEmptyCell(cell);
            model.o_lettersToType.push_back(empty ? "" : cell);
            model.tiles.push_back({empty ? "" : cell, index, !empty});
            model.holdrealid.push_back(empty ? -1 : index);
        }
    }
    return model;
}

TEST(BoardModel, TextAndGridsShowOnlyTilesInPlay) {
    BoardModel model = ModelOf({"0ЖA", "ŞBC"});
    model.tiles[4].Buttonid = -1; // B found, its tile not yet gone
    EXPECT_EQ(model.BoardText(), "0ЖAŞ0C");
    EXPECT_EQ(RowsOf(model.CurrentLetterGrid()), (BoardRows{"0ЖA", "Ş0C"}));
    EXPECT_EQ(RowsOf(model.Occupancy()), (BoardRows{"0##", "###"}))
        << "gravity still sees the found tile's cell until it is emptied";
}

TEST(BoardModel, TileInCellIsMinusOneOffTheBoardAndOnEmptyCells) {
    BoardModel model = ModelOf({"0A"});
    EXPECT_EQ(model.TileInCell(-1), -1);
    EXPECT_EQ(model.TileInCell(0), -1);
    EXPECT_EQ(model.TileInCell(1), 1);
    EXPECT_EQ(model.TileInCell(2), -1);
}

// On a board two wide the move from row 0 to row 1 in column 0 goes from cell 0 to cell 2. The
// tile keeps its index 0 while its cell, its letter and the cell map all change, and the cell it
// left maps to -1.
TEST(BoardModel, ApplyMoveCarriesTileLetterAndCell) {
    BoardModel model = ModelOf({"A0", "0B"});
    int tile = model.ApplyMove({{0, 0}, {1, 0}});
    EXPECT_EQ(tile, 0);
    EXPECT_EQ(model.holdrealid, (std::vector<int>{-1, -1, 0, 3}));
    EXPECT_EQ(model.tiles[0].Buttonid, 2);
    EXPECT_EQ(model.o_lettersToType[2], "A");
    EXPECT_EQ(model.BoardText(), "00AB");
}

// The three letters take 2, 3 and 2 bytes in UTF-8, so dropping a single byte would leave a broken
// character. Removing from an empty word must do nothing.
TEST(BoardModel, EnteredWordGrowsAndShrinksByCodePoint) {
    BoardModel model = ModelOf({"ŞせЖ"});
    for (int cell : {0, 1, 2})
        model.AddLetterOf(cell);
    EXPECT_EQ(model.s_enteredWord, "ŞせЖ");
    model.RemoveLastLetter();
    EXPECT_EQ(model.s_enteredWord, "Şせ");
    model.RemoveLastLetter();
    model.RemoveLastLetter();
    model.RemoveLastLetter(); // nothing left to drop
    EXPECT_EQ(model.s_enteredWord, "");
}

TEST(BoardModel, ClearForgetsTheLevel) {
    BoardModel model = ModelOf({"AB"});
    model.kalanKelimeler = {"AB"};
    model.bulunan_kelimelerList = {"BA"};
    model.checkButtonid = {0};
    model.s_enteredWord = "A";
    model.Clear();
    EXPECT_TRUE(model.tiles.empty());
    EXPECT_TRUE(model.holdrealid.empty());
    EXPECT_TRUE(model.kalanKelimeler.empty());
    EXPECT_TRUE(model.bulunan_kelimelerList.empty());
    EXPECT_TRUE(model.checkButtonid.empty());
    EXPECT_EQ(model.BoardText(), "");
}

} // namespace

/*
 * Checks the rules that change a board after a word is found, using boards written as text.
 * RemoveFoundWord and CheckEmptyColumn edit the grid in place and return the moves they made, so
 * the tests compare both the final board and the exact order of moves. IsSettled and IsCleared
 * only judge a board. Rows count from the top, so a falling tile moves to a higher row number.
 */
#include "board/BoardRules.h"

#include "BoardFixtures.h"

#include <gtest/gtest.h>

namespace {

// One removal: a word is given by its start cell, row step, column step and length, so {{2, 3}, 0,
// -1, 3} covers columns 3, 2 and 1 of row 2.
struct RemoveCase {
    const char* name;
    BoardRows before;
    WordRun word;
    BoardRows after;
    std::vector<TileMove> falls;
};

} // namespace

// Moves are expected column by column from the left and, within a column, lowest tile first, so
// each tile lands in a cell already vacated. Swiping the word the other way must not change that
// order. In the vertical case WORD fills rows 2 to 5, so Y falls from row 1 to 5 and X from row 0
// to 4, both by the word's length. Empty cells above a word produce no move.
TEST(RemoveFoundWord, DropsTheTilesAboveByTheWordsHeight) {
    const RemoveCase cases[] = {
        {"horizontal word in the bottom row under a full board",
         {"ABCD", "EFGH", "IJKL"},
         {{2, 1}, 0, 1, 3},
         {"A000", "EBCD", "IFGH"},
         {{{1, 1}, {2, 1}},
          {{0, 1}, {1, 1}},
          {{1, 2}, {2, 2}},
          {{0, 2}, {1, 2}},
          {{1, 3}, {2, 3}},
          {{0, 3}, {1, 3}}}},
        {"the same word swiped right to left",
         {"ABCD", "EFGH", "IJKL"},
         {{2, 3}, 0, -1, 3},
         {"A000", "EBCD", "IFGH"},
         {{{1, 1}, {2, 1}},
          {{0, 1}, {1, 1}},
          {{1, 2}, {2, 2}},
          {{0, 2}, {1, 2}},
          {{1, 3}, {2, 3}},
          {{0, 3}, {1, 3}}}},
        {"vertical word of four with two tiles above",
         {"X0", "Y0", "W0", "O0", "R0", "DZ"},
         {{2, 0}, 1, 0, 4},
         {"00", "00", "00", "00", "X0", "YZ"},
         {{{1, 0}, {5, 0}}, {{0, 0}, {4, 0}}}},
        {"vertical word swiped upwards from the middle of a stack",
         {"A", "B", "C", "D", "E"},
         {{3, 0}, -1, 0, 2},
         {"0", "0", "A", "B", "E"},
         {{{1, 0}, {3, 0}}, {{0, 0}, {2, 0}}}},
        {"nothing above the word", {"000", "ABC"}, {{1, 0}, 0, 1, 3}, {"000", "000"}, {}},
        {"horizontal word in a middle row, stacks of unequal height above",
         {"0P00", "QRS0", "CATT", "DOGS"},
         {{2, 1}, 0, 1, 3},
         {"0000", "QP00", "CRS0", "DOGS"},
         {{{1, 1}, {2, 1}}, {{0, 1}, {1, 1}}, {{1, 2}, {2, 2}}}},
        {"word of Cyrillic letters",
         {"Я0", "ДА", "ОМ", "МЫ"},
         {{1, 0}, 1, 0, 3},
         {"00", "0А", "0М", "ЯЫ"},
         {{{0, 0}, {3, 0}}}},
    };
    for (const RemoveCase& c : cases) {
        LetterGrid grid = GridOf(c.before);
        auto falls = RemoveFoundWord(grid, c.word);
        EXPECT_EQ(RowsOf(grid), c.after) << c.name;
        EXPECT_EQ(falls, c.falls) << c.name;
    }
}

// Columns shift left only to close gaps between occupied ones; empty columns at the left edge
// stay. In X0Y00Z the gaps add up, so Y moves one column and Z moves three, from 5 to 2. Moves run
// from the leftmost shifted column to the right, and from the bottom tile upwards.
TEST(CheckEmptyColumn, ClosesGapsBetweenOccupiedColumns) {
    struct Case {
        const char* name;
        BoardRows before;
        BoardRows after;
        std::vector<TileMove> moves;
    };
    const Case cases[] = {
        {"the third of five occupied columns emptied",
         {"0000D00", "0A00EF0", "0BC0GHI"},
         {"000D000", "0A0EF00", "0BCGHI0"},
         {{{2, 4}, {2, 3}},
          {{1, 4}, {1, 3}},
          {{0, 4}, {0, 3}},
          {{2, 5}, {2, 4}},
          {{1, 5}, {1, 4}},
          {{2, 6}, {2, 5}}}},
        {"two gaps of different widths",
         {"X0Y00Z"},
         {"XYZ000"},
         {{{0, 2}, {0, 1}}, {{0, 5}, {0, 2}}}},
        {"only column 0 occupied", {"A00", "B00"}, {"A00", "B00"}, {}},
        {"only the last column occupied", {"00A", "00B"}, {"00A", "00B"}, {}},
        {"no gap: edges stay empty", {"0AB0", "0CD0"}, {"0AB0", "0CD0"}, {}},
        {"empty board", {"000", "000"}, {"000", "000"}, {}},
    };
    for (const Case& c : cases) {
        LetterGrid grid = GridOf(c.before);
        auto moves = CheckEmptyColumn(grid);
        EXPECT_EQ(RowsOf(grid), c.after) << c.name;
        EXPECT_EQ(moves, c.moves) << c.name;
    }
}

// A settled board has no tile above an empty cell and no empty column between occupied ones: A00
// over 0B0 fails the first rule, A0B over C0D the second. Empty columns at the edges are allowed,
// and an empty board is both settled and cleared.
TEST(BoardState, TellsSettledAndClearedBoards) {
    struct Case {
        BoardRows rows;
        bool settled;
        bool cleared;
    };
    const Case cases[] = {
        {{"000", "000"}, true, true},   {{"0A0", "BCD"}, true, false},
        {{"A00", "0B0"}, false, false}, {{"00", "A0"}, true, false},
        {{"A0B", "C0D"}, false, false}, {{"0AB0", "0CD0"}, true, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IsSettled(GridOf(c.rows)), c.settled) << c.rows.front() << "/" << c.rows.back();
        EXPECT_EQ(IsCleared(GridOf(c.rows)), c.cleared) << c.rows.front() << "/" << c.rows.back();
    }
}

#pragma once

#include <string>
#include <string_view>
#include <vector>

// The board's rules as pure functions over a letter grid, so that the game's board and the
// level tool settle a board the same way. The game applies the returned moves to its tiles and
// animates them; the data changes at once.

// [row][column] cells of one code point each, "0" for an empty cell, row 0 at the top.
using LetterGrid = std::vector<std::vector<std::string>>;

inline constexpr std::string_view EMPTY_CELL = "0";

inline bool IsEmptyCell(std::string_view cell) {
    return cell == EMPTY_CELL || cell.empty();
}

struct Cell {
    int row = 0;
    int column = 0;

    bool operator==(const Cell&) const = default;
};

// One tile going from one cell to another.
struct TileMove {
    Cell from;
    Cell to;

    bool operator==(const TileMove&) const = default;
};

// A straight run of cells in swipe order: from `start`, `length` cells along one axis.
struct WordRun {
    Cell start;
    int rowStep = 0;    // -1, 0 or +1
    int columnStep = 0; // -1, 0 or +1; exactly one of the two steps is non-zero
    int length = 0;

    Cell At(int i) const { return {start.row + rowStep * i, start.column + columnStep * i}; }
    std::vector<Cell> Cells() const;
    bool IsVertical() const { return rowStep != 0; }

    bool operator==(const WordRun&) const = default;
};

// Empties the cells of a found word and lets every tile above it fall into the gap: each
// column the word covers drops its tiles by the word's height. Returns the falls, column by
// column from the left, each column from the lowest tile up (every target is free when its
// tile moves). An empty result means nothing falls and the board has settled at once.
std::vector<TileMove> RemoveFoundWord(LetterGrid& grid, const WordRun& run);

// Closes the empty columns between the first and the last occupied column of the bottom row:
// every later occupied column slides left over the gaps. Empty columns at the board's edges
// stay where they are and the first occupied column never moves. Returns the tile moves,
// columns left to right, each from the bottom row up.
std::vector<TileMove> CheckEmptyColumn(LetterGrid& grid);

// Whether every column is one unbroken stack resting on the bottom row and the occupied
// columns form one unbroken run: the state a settled board is always in.
bool IsSettled(const LetterGrid& grid);

// Whether no cell holds a tile.
bool IsCleared(const LetterGrid& grid);

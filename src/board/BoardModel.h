#pragma once

#include "board/BoardRules.h"

#include <cstddef>
#include <random>
#include <string>
#include <utility>
#include <vector>

// One tile in play: its letter, the cell it stands in and whether a swipe may take it.
struct BoardTile {
    std::string letter;
    int Buttonid = 0;    // the cell it stands in; -1 once its word is found
    bool enabled = true; // selectable
};

// The board of the level being played, without views: the cells, the tiles in play, the level's
// words and the swipe's selection. The game screen draws it; tools and tests read it as it is.
class BoardModel {
public:
    int constrow = 0;
    int constcolumn = 0;
    std::vector<std::string> o_lettersToType; // the letter of every cell, "" where empty
    std::vector<BoardTile> tiles;             // in creation order, one per cell of the first build
    std::vector<int> holdrealid;              // the tile standing in every cell, -1 where none
    std::vector<std::string> kelimeler;       // the level's words as the level started
    std::vector<std::string> kalanKelimeler;  // the level's words still on the board
    std::vector<std::string> bulunan_kelimelerList; // extra dictionary words found this level
    std::vector<int> checkButtonid;                 // the selected cells in swipe order
    std::string s_enteredWord;                      // the letters of the selection

    // Forgets the level: no cells, tiles, words or selection.
    void Clear();
    // The tile index standing in `cell`, or -1 for an empty or out-of-range cell.
    int TileInCell(int cell) const;
    // The letters of the tiles still in play; found and empty cells are EMPTY_CELL.
    LetterGrid CurrentLetterGrid() const;
    // Every cell a tile stands in marked "#", the rest EMPTY_CELL: the grid gravity works on.
    LetterGrid Occupancy() const;
    // The board as the save stores it: one letter a cell, "0" for an empty cell.
    std::string BoardText() const;
    // Moves the tile of `move.from` to `move.to` (cell letters, cell map and tile record) and
    // returns its index.
    int ApplyMove(const TileMove& move);
    // Appends the cell's letter to the entered word.
    void AddLetterOf(int cell);
    // Drops the entered word's last letter (one code point).
    void RemoveLastLetter();
};

// Fisher-Yates shuffle, the same sequence for the same generator state.
template <typename T> void Shuffle(std::vector<T>& list, std::mt19937& rng) {
    std::size_t n = list.size();
    while (n > 1) {
        std::size_t k = std::uniform_int_distribution<std::size_t>(0, n - 1)(rng);
        n -= 1;
        std::swap(list[k], list[n]);
    }
}

/*
 * Keeps the records of one board in step: holdrealid maps a cell to its tile, Buttonid maps the
 * tile back to its cell, and o_lettersToType holds letters by cell. Cells are numbered row by row,
 * so cell = row * constcolumn + column. The grid builders hand this state to the rules in
 * BoardRules, and ApplyMove carries the resulting moves back into it.
 */
#include "board/BoardModel.h"

#include "content/Utf8.h"

// constrow and constcolumn keep their values, so the grids built after this are full-sized with
// EMPTY_CELL throughout.
void BoardModel::Clear() {
    tiles.clear();
    holdrealid.clear();
    o_lettersToType.clear();
    kalanKelimeler.clear();
    bulunan_kelimelerList.clear();
    checkButtonid.clear();
    s_enteredWord.clear();
}

int BoardModel::TileInCell(int cell) const {
    if (cell < 0 || cell >= static_cast<int>(holdrealid.size()))
        return -1;
    return holdrealid[cell];
}

LetterGrid BoardModel::CurrentLetterGrid() const {
    LetterGrid grid(constrow, std::vector<std::string>(constcolumn, std::string(EMPTY_CELL)));
    for (int cell = 0; cell < static_cast<int>(holdrealid.size()); ++cell) {
        int tile = holdrealid[cell];
        // A cell can still map to a tile whose Buttonid is already -1; such a tile has no letter
        // here, though Occupancy still counts it.
        if (tile >= 0 && tiles[tile].Buttonid != -1 && !tiles[tile].letter.empty())
            grid[cell / constcolumn][cell % constcolumn] = tiles[tile].letter;
    }
    return grid;
}

LetterGrid BoardModel::Occupancy() const {
    LetterGrid grid(constrow, std::vector<std::string>(constcolumn, std::string(EMPTY_CELL)));
    for (int cell = 0; cell < static_cast<int>(holdrealid.size()); ++cell)
        if (holdrealid[cell] >= 0)
            grid[cell / constcolumn][cell % constcolumn].assign(1, '#');
    return grid;
}

std::string BoardModel::BoardText() const {
    std::string text;
    for (std::size_t cell = 0; cell < holdrealid.size(); ++cell) {
        int tile = holdrealid[cell];
        if (tile < 0 || tiles[tile].Buttonid == -1 || tiles[tile].letter.empty())
            text += "0";
        else
            text += tiles[tile].letter;
    }
    return text;
}

// `move.from` must hold a tile and differ from `move.to`, since -1 is written to the source last.
// With 5 columns, {1, 2} to {3, 2} is cell 7 to cell 17.
int BoardModel::ApplyMove(const TileMove& move) {
    int from = move.from.row * constcolumn + move.from.column;
    int to = move.to.row * constcolumn + move.to.column;
    int tile = holdrealid[from];
    tiles[tile].Buttonid = to;
    holdrealid[to] = tile;
    holdrealid[from] = -1;
    o_lettersToType[to] = o_lettersToType[from];
    return tile;
}

void BoardModel::AddLetterOf(int cell) {
    s_enteredWord += o_lettersToType[cell];
}

void BoardModel::RemoveLastLetter() {
    auto letters = utf8::Split(s_enteredWord);
    // Text that does not split leaves the word unchanged, and pop_back on an empty list would be
    // undefined.
    if (!letters || letters->empty())
        return;
    letters->pop_back();
    s_enteredWord = utf8::Join(*letters);
}

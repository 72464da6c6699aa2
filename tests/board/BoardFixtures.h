#pragma once

#include "board/BoardRules.h"
#include "content/Utf8.h"

#include <string>
#include <vector>

// Boards written as one text per row, "0" for an empty cell.
using BoardRows = std::vector<std::string>;

inline LetterGrid GridOf(const BoardRows& rows) {
    LetterGrid grid;
    for (const auto& row : rows)
        grid.push_back(*utf8::Split(row));
    return grid;
}

inline BoardRows RowsOf(const LetterGrid& grid) {
    BoardRows rows;
    for (const auto& row : grid)
        rows.push_back(utf8::Join(row));
    return rows;
}

// The letters a run covers, in swipe order.
inline std::string Spelled(const LetterGrid& grid, const WordRun& run) {
    std::string text;
    for (const Cell& cell : run.Cells())
        text += grid[cell.row][cell.column];
    return text;
}

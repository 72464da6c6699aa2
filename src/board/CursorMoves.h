#pragma once

#include "board/BoardModel.h"

#include <vector>

// The keyboard cursor's moves over the board's tiles. A move left or right goes to the nearest
// column in that direction holding a tile, and there to the tile closest to the cursor's row
// (up and down likewise by rows), so blank cells and closed columns are passed over.

// The cell one arrow press from `from` reaches (dRow, dColumn: one of them ±1, the other 0;
// rows count downwards); -1 when no tile lies that way.
int CursorStep(const BoardModel& board, int from, int dRow, int dColumn);

// The tile cell nearest to `near` (itself when it holds a tile), preferring the same column
// and then the lower cell, where tiles fall to; -1 on a board without tiles.
int NearestTileCell(const BoardModel& board, int near);

// The fewest arrow presses (as dRow, dColumn pairs) that take the cursor from `from` to `to`;
// empty when `to` cannot be reached or equals `from`.
std::vector<std::pair<int, int>> CursorPath(const BoardModel& board, int from, int to);

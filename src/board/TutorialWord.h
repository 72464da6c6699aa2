#pragma once

#include "board/BoardRules.h"

#include <string>
#include <vector>

// The word the tutorial's hand traces: the first run of at least `minimumLength` tiles that
// spells one of `remaining` forwards or reversed. Columns come first (left to right, each read
// from the top), then rows (top to bottom, each read from the left); within a line by start
// cell, then by end cell, the forward reading before the reversed one. Returns the run's cell
// indices (row × column count + column) in the word's letter order, so a reversed word starts
// at the end of its run; empty when no remaining word lies straight on the board.
std::vector<int> getWordforTutorial(const LetterGrid& grid,
                                    const std::vector<std::string>& remaining, int minimumLength);

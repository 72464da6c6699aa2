#pragma once

#include "board/BoardRules.h"

#include <cstddef>
#include <string>
#include <vector>

// Proves that a board can be emptied by play: find a word as a straight run, let it vanish and
// the board settle, and go on until no tile is left, never meeting a board that the game would
// throw away as dead.

struct ClearStep {
    std::size_t wordIndex = 0; // into the level's words
    WordRun run;               // where it was swiped, in reading order
};

struct ClearResult {
    bool cleared = false;
    bool gaveUp = false; // the search budget ran out before an answer
    std::size_t statesVisited = 0;
    std::vector<ClearStep> steps; // the finds in order, when cleared
};

// Searches the orders of finds (latest words first, as the generator stacks them) with
// backtracking. `minimumRunLength` is the shortest run the dead-board check tests;
// `stateBudget` bounds the boards the search may visit.
ClearResult SolveBoard(const LetterGrid& grid, const std::vector<std::string>& words,
                       int minimumRunLength, std::size_t stateBudget = 200000);

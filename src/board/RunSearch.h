#pragma once

#include "board/BoardRules.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The straight-run search over rows and columns shared by the dead-board check, the letter
// search, the tutorial hand and the level tool. A run is an unbroken line of tiles; a word lies
// in it forwards (left to right, top to bottom) or reversed, and a swipe must follow the word's
// reading order.

// The shortest run the board ever tests: 2 letters in Japanese, 3 in every other language.
int MinimumRunLength(std::string_view language);

// Every place where `word` (UTF-8, one code point a cell) lies as a straight unbroken run, in
// swipe order: rows from the top, then columns from the left, each line from its start.
std::vector<WordRun> FindWordRuns(const LetterGrid& grid, std::string_view word);

// The first place `word` lies, in the same order, or nothing.
std::optional<WordRun> FindWord(const LetterGrid& grid, std::string_view word);

struct RunMatch {
    std::size_t wordIndex = 0; // into the remaining words
    WordRun run;               // in the word's reading order
};

// The first run of at least `minimumLength` tiles that spells one of `remaining` forwards or
// reversed: rows from the top, then columns from the left; within a line by start cell, then by
// end cell; the forward reading before the reversed one. Nothing when the board is dead.
std::optional<RunMatch> FindRemainingWord(const LetterGrid& grid,
                                          const std::vector<std::string>& remaining,
                                          int minimumLength);

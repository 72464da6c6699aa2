#pragma once

#include "board/BoardRules.h"
#include "content/Logo.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The rules every shipped level obeys, shared by `build` (before and after laying a board) and
// `check` (on the shipped JSON). Each function returns the problems found, empty when none.

// The words: 1 to 14, each spelled in the language's board alphabet (so no ","), at least as
// long as the shortest run the board tests and no wider than `columns` (a shuffle may lay any
// of them first, along the bottom row).
std::vector<std::string> WordProblems(const std::vector<std::string>& words,
                                      std::string_view language, int columns);

// The laid board: only empty cells and letters of the alphabet, exactly the letters of the
// words, and clearable by play under the board rules.
std::vector<std::string> BoardProblems(const Logo& logo, std::string_view language);

// The board of a record as a grid (the record's size must match its text).
LetterGrid GridOf(const Logo& logo);

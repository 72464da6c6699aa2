#pragma once

#include "board/BoardRules.h"

#include <optional>
#include <string>
#include <string_view>

// The word the level 1 tutorial asks a new player to swipe: the highlighted word of the
// "tutorialswipe" text of `language`, or nothing when the text highlights none.
std::optional<std::string> TutorialWord(std::string_view language);

// True when `word` lies on the board as a run read forwards: left to right along a row or top
// down along a column.
bool ReadsForwards(const LetterGrid& grid, std::string_view word);

#pragma once

#include "content/Logo.h"
#include "engine/LocalDate.h"

#include <optional>
#include <vector>

// The date key of a day: day without leading zero, two-digit month, four-digit year, read as
// one integer (5 March 2024 is 5032024, 17 December 2025 is 17122025).
int DateKey(const LocalDate& date);
// The day a date key stands for, or nothing when the key names no calendar day.
std::optional<LocalDate> DateOfKey(int key);

// The record of level N (counted from 1 in file order), or nullptr when the list has fewer
// levels: the player has finished the game.
const Logo* ChooseLevel(const std::vector<Logo>& levels, int levelNumber);

// Today's daily puzzle: the last record whose `level` is the day's key, or nullptr.
const Logo* ChooseDailyPuzzle(const std::vector<Logo>& puzzles, const LocalDate& today);

/*
 * Converts days to and from integer date keys, and picks a level by its place in the list or a
 * daily puzzle by its key. The returned pointers refer into the caller's vector, which must
 * outlive them.
 */
#include "content/LevelChoice.h"

int DateKey(const LocalDate& date) {
    return date.day * 1000000 + date.month * 10000 + date.year;
}

std::optional<LocalDate> DateOfKey(int key) {
    if (key < 0)
        return std::nullopt;
    // 5032024 splits into year 2024, month 503 % 100 = 3 and day 5.
    LocalDate date{key % 10000, (key / 10000) % 100, key / 1000000};
    if (!IsValidDate(date) || DateKey(date) != key)
        return std::nullopt;
    return date;
}

const Logo* ChooseLevel(const std::vector<Logo>& levels, int levelNumber) {
    if (levelNumber < 1 || static_cast<std::size_t>(levelNumber) > levels.size())
        return nullptr;
    return &levels[static_cast<std::size_t>(levelNumber) - 1];
}

const Logo* ChooseDailyPuzzle(const std::vector<Logo>& puzzles, const LocalDate& today) {
    int key = DateKey(today);
    const Logo* chosen = nullptr;
    for (const Logo& puzzle : puzzles)
        if (puzzle.level == key)
            chosen = &puzzle;
    return chosen;
}

#include "content/LevelChoice.h"

int DateKey(const LocalDate& date) {
    return date.day * 1000000 + date.month * 10000 + date.year;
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

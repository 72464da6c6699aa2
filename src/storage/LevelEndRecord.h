#pragma once

#include "engine/LocalDate.h"

#include <optional>
#include <string>

// Everything a finished level stores, written together by LogoDb::recordLevelEnd: either all
// of it reaches the file or none of it does.
struct LevelEndRecord {
    std::string language;
    int level = 0;           // the level just finished
    bool raiseLevel = false; // it was the player's current level: the stored level passes it
    int coins = 0;           // milestone coins paid for it
    int bucketWords = 0;     // extra words it adds to the word bucket
    bool deleteSavedBoard = false;
    std::optional<LocalDate> dailySolved; // a daily puzzle solved on this day
};

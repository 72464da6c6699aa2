#pragma once

#include <string_view>

// The desktop's interstitials: cards of the game's own that point at one of its features.
enum class HouseCard { DailyPuzzle, OtherLanguage, LevelMap };

// What a house card shows: text keys of its title and body and the sprite of its picture.
struct HouseCardLook {
    std::string_view titleKey;
    std::string_view bodyKey;
    std::string_view sprite;
};

HouseCardLook LookOf(HouseCard card);

// The card after `previous` in the rotation for a player of `language`; the daily puzzle card
// only for the languages that have a daily calendar.
HouseCard NextHouseCard(HouseCard previous, std::string_view language);

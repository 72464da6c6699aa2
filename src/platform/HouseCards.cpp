/*
 * Defines the house cards' contents and their order. Both switches leave LevelMap to the return
 * after them.
 */
#include "platform/HouseCards.h"

HouseCardLook LookOf(HouseCard card) {
    switch (card) {
    case HouseCard::DailyPuzzle:
        return {"adDailyTitle", "adDailyBody", "images/daily_star_full"};
    case HouseCard::OtherLanguage:
        return {"adLanguageTitle", "adLanguageBody", "images/ui/settings"};
    case HouseCard::LevelMap:
        break;
    }
    return {"adMapTitle", "adMapBody", "images/ui/levels"};
}

HouseCard NextHouseCard(HouseCard previous, std::string_view language) {
    // With "tr" the cards run DailyPuzzle, OtherLanguage, LevelMap and round again; with "en" the
    // last two alternate.
    bool hasDaily = language == "tr" || language == "es" || language == "ru";
    switch (previous) {
    case HouseCard::DailyPuzzle:
        return HouseCard::OtherLanguage;
    case HouseCard::OtherLanguage:
        return HouseCard::LevelMap;
    case HouseCard::LevelMap:
        break;
    }
    return hasDaily ? HouseCard::DailyPuzzle : HouseCard::OtherLanguage;
}

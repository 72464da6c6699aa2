/*
 * Turns a month number from 1 to 12 into its name in the player's language; any other number gives
 * an empty string.
 */
#include "screens/GamePage.h"

std::string GamePage::GetMonthName(int month) {
    static constexpr const char* KEYS[12] = {"january",   "february", "march",    "april",
                                             "may",       "june",     "july",     "august",
                                             "september", "october",  "november", "december"};
    if (month < 1 || month > 12)
        return "";
    return lclz.getString(KEYS[month - 1], user_language);
}

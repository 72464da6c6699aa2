/*
 * Maps a language code to the places of its lists by a linear search through a fixed table.
 */
#include "content/ResourcePaths.h"

#include <array>

namespace {
// Holds the same nine codes as GAME_LANGUAGES, so a new language needs an entry in both; nullopt
// marks a language without a daily puzzle list.
constexpr std::array<LanguageResources, 9> PATHS = {{
    {"tr", "database/LogoListTR", "dailyPuzzleDatabase/DailyPuzzleListTR", "wordlists/tr"},
    {"en", "database/LogoListEN", std::nullopt, "wordlists/en"},
    {"de", "database/LogoListDE", std::nullopt, "wordlists/de"},
    {"es", "database/LogoListES", "dailyPuzzleDatabase/DailyPuzzleListES", "wordlists/es"},
    {"fr", "database/LogoListFR", std::nullopt, "wordlists/fr"},
    {"it", "database/LogoListIT", std::nullopt, "wordlists/it"},
    {"ja", "database/LogoListJA", std::nullopt, "wordlists/ja"},
    {"nl", "database/LogoListNL", std::nullopt, "wordlists/nl"},
    {"ru", "database/LogoListRU", "dailyPuzzleDatabase/DailyPuzzleListRU", "wordlists/ru"},
}};
} // namespace

std::optional<LanguageResources> ResourcePathsFor(std::string_view language) {
    for (const auto& paths : PATHS)
        if (paths.language == language)
            return paths;
    return std::nullopt;
}

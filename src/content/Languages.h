#pragma once

#include <array>
#include <string_view>

// The nine languages the game plays in, compared exactly (lower case).
inline constexpr std::array<std::string_view, 9> GAME_LANGUAGES = {"tr", "en", "de", "es", "fr",
                                                                   "it", "ja", "nl", "ru"};

inline bool IsGameLanguage(std::string_view code) {
    for (std::string_view known : GAME_LANGUAGES)
        if (known == code)
            return true;
    return false;
}

#pragma once

#include <optional>
#include <string_view>

// Where each language's lists live below the resources root (paths without extension).
struct LanguageResources {
    std::string_view language;
    std::string_view levelList;
    std::optional<std::string_view> dailyPuzzleList;
    std::string_view dictionary;
};

// The paths of a game language, matched exactly; nothing for any other code.
std::optional<LanguageResources> ResourcePathsFor(std::string_view language);

#pragma once

#include "content/Logo.h"
#include "engine/TextResources.h"

#include <optional>
#include <string_view>
#include <vector>

// Reader of the level lists and daily puzzle lists ({"logosarray": [...]}).
class GetLogo {
public:
    explicit GetLogo(const TextResources& resources) : resources(resources) {}

    // The level list of a game language in file order, or nothing for any other code.
    // Throws ResourceError naming the file (and the level number) when it is missing or invalid.
    std::optional<std::vector<Logo>> LoadLogoList(std::string_view language) const;

    // The daily puzzle list of "tr", "es" or "ru", or nothing for any other code.
    std::optional<std::vector<Logo>> LoadDailyPuzzleList(std::string_view language) const;

    // Parses the JSON text of a list; `file` names it in errors.
    static std::vector<Logo> Parse(std::string_view json, const std::filesystem::path& file);

private:
    const TextResources& resources;
};

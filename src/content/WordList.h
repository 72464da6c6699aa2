#pragma once

#include "content/WordSet.h"
#include "engine/TextResources.h"

#include <optional>
#include <string_view>

// Reader of a dictionary ({"wordsarray": [...]}) into a set with exact membership.
class WordList {
public:
    explicit WordList(const TextResources& resources) : resources(resources) {}

    // The dictionary of a game language, or nothing for any other code. Throws ResourceError
    // naming the file when it is missing or invalid.
    std::optional<WordSet> LoadWordList(std::string_view language) const;

    // Parses the JSON text of a dictionary; `file` names it in errors. Text with spare
    // capacity (TextResources::READ_PADDING) is parsed in place.
    static WordSet Parse(const std::string& json, const std::filesystem::path& file);

private:
    const TextResources& resources;
};

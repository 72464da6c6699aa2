#include "content/WordList.h"

#include "content/JsonErrors.h"
#include "content/ResourcePaths.h"

#include <simdjson.h>

WordSet WordList::Parse(std::string_view json, const std::filesystem::path& file) {
    using namespace simdjson;
    padded_string padded(json);
    ondemand::parser parser;
    ondemand::document document;
    WordSet words;
    // Words average under 16 bytes with their quotes and commas: a cheap, close estimate.
    words.Reserve(json.size() / 12, json.size());
    std::size_t index = 0;
    try {
        document = parser.iterate(padded);
        ondemand::object root = document.get_object();
        ondemand::array array = root["wordsarray"].get_array();
        for (auto element : array) {
            std::string_view word;
            if (element.get_string().get(word) != SUCCESS)
                throw ResourceError(file, "word " + std::to_string(index + 1) +
                                              " of \"wordsarray\" is not a string");
            words.Insert(word);
            ++index;
        }
    } catch (const simdjson_error& error) {
        std::string where = JsonStopPosition(document, padded);
        throw ResourceError(file, std::string("invalid JSON (") + error.what() + ")" +
                                      (where.empty() ? "" : " at " + where));
    }
    return words;
}

std::optional<WordSet> WordList::LoadWordList(std::string_view language) const {
    auto paths = ResourcePathsFor(language);
    if (!paths)
        return std::nullopt;
    return Parse(resources.ReadText(paths->dictionary), resources.FileOf(paths->dictionary));
}

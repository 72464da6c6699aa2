#include "content/WordList.h"

#include "content/ResourcePaths.h"
#include "engine/JsonErrorLocator.h"

#include <simdjson.h>

WordSet WordList::Parse(const std::string& json, const std::filesystem::path& file) {
    using namespace simdjson;
    // Read in place when the text has the parser's padding after it (TextResources leaves it).
    padded_string copy;
    padded_string_view view(json.data(), json.size(), json.capacity());
    if (json.capacity() < json.size() + SIMDJSON_PADDING) {
        copy = padded_string(json);
        view = copy;
    }
    WordSet words;
    // Words average under 16 bytes with their quotes and commas: a cheap, close estimate.
    words.Reserve(json.size() / 12, json.size());
    std::size_t index = 0;
    try {
        ondemand::parser parser;
        ondemand::document document = parser.iterate(view);
        bool found = false;
        // Members in any order; the others are skipped, so that the end of the text is reached.
        for (auto field : document.get_object()) {
            if (std::string_view(field.unescaped_key()) != "wordsarray" || found)
                continue;
            found = true;
            for (auto element : field.value().get_array()) {
                std::string_view word;
                if (auto error = element.get_string().get(word)) {
                    if (error == INCORRECT_TYPE && LocateJsonError(json).problem.empty())
                        throw ResourceError(file, "word " + std::to_string(index + 1) +
                                                      " of \"wordsarray\" is not a string");
                    throw simdjson_error(error);
                }
                words.Insert(word);
                ++index;
            }
        }
        if (!found)
            throw simdjson_error(NO_SUCH_FIELD);
        const char* rest = nullptr;
        if (document.current_location().get(rest) != OUT_OF_BOUNDS)
            throw simdjson_error(TRAILING_CONTENT);
    } catch (const simdjson_error& error) {
        // The on-demand parser reports where it was, not where the text goes wrong: the place
        // comes from a scan of the text itself.
        JsonErrorPosition fault = LocateJsonError(json);
        if (fault.problem.empty())
            throw ResourceError(file, std::string("the dictionary is not an object with a "
                                                  "\"wordsarray\" array of strings (") +
                                          error.what() + ")");
        throw ResourceError(file, "invalid JSON at " + DescribeJsonError(json) + " (" +
                                      error.what() + ")");
    }
    words.ShrinkToFit();
    return words;
}

std::optional<WordSet> WordList::LoadWordList(std::string_view language) const {
    auto paths = ResourcePathsFor(language);
    if (!paths)
        return std::nullopt;
    return Parse(resources.ReadText(paths->dictionary), resources.FileOf(paths->dictionary));
}

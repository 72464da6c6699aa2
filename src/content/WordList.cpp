#include "content/WordList.h"

#include "content/DictionaryScanner.h"
#include "content/JsonErrors.h"
#include "content/ResourcePaths.h"

#include <simdjson.h>

namespace {

// Where an ondemand pass stops on a text the DOM parser rejected: slow, errors only.
std::string ErrorPosition(const simdjson::padded_string& padded) {
    using namespace simdjson;
    ondemand::parser parser;
    ondemand::document document;
    bool iterated = false;
    try {
        document = parser.iterate(padded);
        iterated = true;
        for (auto element : document.get_object()["wordsarray"].get_array())
            std::string_view(element.get_string());
    } catch (const simdjson_error&) {
    }
    std::string where = JsonStopPosition(document, iterated, padded);
    return where.empty() ? "" : " at " + where;
}

} // namespace

WordSet WordList::Parse(const std::string& json, const std::filesystem::path& file) {
    using namespace simdjson;
    {
        // The shipped shape is read in one pass; anything else goes to the general parser.
        WordSet words;
        words.Reserve(json.size() / 12, json.size());
        bool otherShape = false;
        auto error = DictionaryScanner::Scan(json, words, otherShape);
        if (error)
            throw ResourceError(file, "invalid JSON (" + error->problem + ") at " +
                                          JsonPosition(json, error->offset));
        if (!otherShape) {
            words.ShrinkToFit();
            return words;
        }
    }
    dom::parser parser;
    dom::element root;
    if (auto error = parser.parse(json).get(root))
        throw ResourceError(file, std::string("invalid JSON (") + error_message(error) + ")" +
                                      ErrorPosition(padded_string(json)));
    dom::object object;
    dom::array array;
    if (root.get_object().get(object) || object["wordsarray"].get_array().get(array))
        throw ResourceError(file, "the dictionary is not an object with a \"wordsarray\" array");
    WordSet words;
    // Words average under 16 bytes with their quotes and commas: a cheap, close estimate.
    words.Reserve(json.size() / 12, json.size());
    std::size_t index = 0;
    for (dom::element element : array) {
        std::string_view word;
        if (element.get_string().get(word))
            throw ResourceError(file, "word " + std::to_string(index + 1) +
                                          " of \"wordsarray\" is not a string");
        words.Insert(word);
        ++index;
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

#include "content/WordList.h"

#include "content/DictionaryScanner.h"
#include "content/ResourcePaths.h"
#include "engine/JsonErrorLocator.h"

#include <simdjson.h>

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
        throw ResourceError(file, "invalid JSON at " + DescribeJsonError(json) + " (" +
                                      error_message(error) + ")");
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

/*
 * Turns a dictionary's JSON text into a word set and a list of failures. Broken JSON or a wrong
 * outer shape ends the check at once with one failure and no words. Faults of single entries are
 * collected while the scan goes on, so one run shows them all. Each entry is tested for its type,
 * then for repetition, then for spelling, and the first test it fails gives its only failure.
 */
#include "DictionaryCheck.h"

#include "LevelSource.h"
#include "board/RunSearch.h"
#include "content/Alphabet.h"
#include "content/Utf8.h"

#include <simdjson.h>

namespace {

// Lower-case letters of the scripts the game's languages use (Latin, Turkish dotless i,
// Cyrillic), to tell a case fault from a foreign letter.
bool IsLowerCase(char32_t c) {
    // 0xF7 is the division sign, which sits among the small letters of Latin-1.
    return (c >= U'a' && c <= U'z') || (c >= 0xDF && c <= 0xFF && c != 0xF7) ||
           (c >= 0x100 && c <= 0x17F && c % 2 == 1 && c != 0x130) || (c >= 0x430 && c <= 0x45F);
}

// Returns the first fault found, worded to follow the quoted word, or an empty string for a good
// word.
std::string Problem(std::string_view word, std::string_view language, const Alphabet& alphabet) {
    auto letters = utf8::Decode(word);
    if (!letters)
        return "is not valid UTF-8";
    if (letters->empty())
        return "is empty";
    for (char32_t c : *letters)
        if (IsLowerCase(c))
            return "is not in upper case";
    auto parts = utf8::Split(word);
    // Splitting keeps each letter as text that the message can quote. A part that does not decode
    // to exactly one code point counts as foreign.
    for (const std::string& part : parts ? *parts : std::vector<std::string>{}) {
        auto letter = utf8::Decode(part);
        if (!letter || letter->size() != 1 || !alphabet.Contains((*letter)[0]))
            return "has \"" + part + "\", which is not a letter of the " + std::string(language) +
                   " board alphabet";
    }
    int shortest = MinimumRunLength(language);
    // The length is counted in decoded letters, not bytes, so accented and Cyrillic words are
    // measured like plain Latin ones.
    if (static_cast<int>(letters->size()) < shortest ||
        static_cast<int>(letters->size()) > MAX_COLUMNS)
        return "has " + std::to_string(letters->size()) + " letters; words have " +
               std::to_string(shortest) + " to " + std::to_string(MAX_COLUMNS);
    return "";
}

} // namespace

DictionaryReport CheckDictionary(const std::string& json, std::string_view language,
                                 const std::string& file) {
    using namespace simdjson;
    DictionaryReport report;
    dom::parser parser;
    dom::element root;
    if (auto error = parser.parse(json).get(root)) {
        report.failures.push_back(
            {file, std::string("invalid JSON (") + error_message(error) + ")"});
        return report;
    }
    dom::object object;
    dom::array array;
    // The order matters: the size and the member are read only once the root is known to be an
    // object. Each get yields an error code, where non-zero means failure.
    if (root.get_object().get(object) || object.size() != 1 ||
        object["wordsarray"].get_array().get(array)) {
        report.failures.push_back(
            {file, "the dictionary is not an object whose only member is a \"wordsarray\" array"});
        return report;
    }
    auto alphabet = Alphabet::ForLanguage(language);
    // The JSON length is an upper bound for the bytes of all words, since unescaping never
    // lengthens a string.
    report.words.Reserve(array.size(), json.size());
    std::size_t index = 0;
    for (dom::element element : array) {
        // Counted before any test, so the position in a failure matches the array even after
        // skipped entries.
        ++index;
        std::string where = file + ": word " + std::to_string(index);
        std::string_view word;
        if (element.get_string().get(word)) {
            report.failures.push_back({where, "is not a string"});
            continue;
        }
        // Insertion comes before the spelling test, so a misspelled word is still in the set, and
        // a repeat of it is reported only as a repeat.
        if (!report.words.Insert(word)) {
            report.failures.push_back({where, "\"" + std::string(word) + "\" is listed twice"});
            continue;
        }
        std::string problem = Problem(word, language, *alphabet);
        if (!problem.empty())
            report.failures.push_back({where, "\"" + std::string(word) + "\" " + problem});
    }
    return report;
}

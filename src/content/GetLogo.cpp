/*
 * Turns the JSON text of a level list or daily puzzle list into Logo records. The two loaders look
 * up the language's path and hand the text to Parse, which walks the array and calls ReadRecord
 * for each element. A fault inside a record is thrown as RecordError, and Parse rethrows it as
 * ResourceError with the file and level number. Faults of the JSON itself arrive as simdjson_error
 * and are located by a second scan. One bad record rejects the whole list.
 */
#include "content/GetLogo.h"

#include "content/ResourcePaths.h"
#include "content/Utf8.h"
#include "engine/JsonErrorLocator.h"

#include <simdjson.h>

namespace {

using namespace simdjson;

// A fault inside one record, reported with the record's level number.
struct RecordError {
    std::string problem;
};

int ReadInt32(ondemand::value value, std::string_view field) {
    int64_t number = 0;
    if (value.get_int64().get(number) != SUCCESS)
        throw RecordError{"\"" + std::string(field) + "\" is not an integer"};
    // The parser yields 64-bit integers, so the range is checked before narrowing: 3000000000 is
    // read without error but refused here.
    if (number < INT32_MIN || number > INT32_MAX)
        throw RecordError{"\"" + std::string(field) + "\" is out of range"};
    return static_cast<int>(number);
}

std::string ReadString(ondemand::value value, std::string_view field) {
    std::string_view text;
    if (value.get_string().get(text) != SUCCESS)
        throw RecordError{"\"" + std::string(field) + "\" is not a string"};
    // The view points into the parser's own buffer, so the text is copied out to outlive it.
    return std::string(text);
}

Logo ReadRecord(ondemand::value value) {
    ondemand::object object;
    if (value.get_object().get(object) != SUCCESS)
        throw RecordError{"the record is not an object"};
    Logo logo;
    // Bit i stands for FIELDS[i] below; a complete record ends with all six bits set, which is 63.
    // Members with other names set no bit and are skipped.
    unsigned seen = 0;
    for (auto field : object) {
        std::string_view key;
        if (field.unescaped_key().get(key) != SUCCESS)
            throw RecordError{"a member name is malformed"};
        if (key == "generated_set") {
            logo.generated_set = ReadString(field.value(), key), seen |= 1;
        } else if (key == "words") {
            ondemand::array words;
            if (field.value().get_array().get(words) != SUCCESS)
                throw RecordError{"\"words\" is not an array"};
            for (auto word : words)
                logo.words.push_back(ReadString(word.value(), "words"));
            seen |= 2;
        } else if (key == "row") {
            logo.row = ReadInt32(field.value(), key), seen |= 4;
        } else if (key == "column") {
            logo.column = ReadInt32(field.value(), key), seen |= 8;
        } else if (key == "subject") {
            logo.subject = ReadString(field.value(), key), seen |= 16;
        } else if (key == "level") {
            logo.level = ReadInt32(field.value(), key), seen |= 32;
        }
    }
    // The order must follow the bits set above. If only "subject" is absent, seen is 47, bit 4
    // (16) is clear, and FIELDS[4] names it.
    static constexpr const char* FIELDS[] = {"generated_set", "words",   "row",
                                             "column",        "subject", "level"};
    for (unsigned i = 0; i < 6; ++i)
        if (!(seen & (1u << i)))
            throw RecordError{"\"" + std::string(FIELDS[i]) + "\" is missing"};

    if (logo.row < 1 || logo.column < 1)
        throw RecordError{"the board size " + std::to_string(logo.row) + "x" +
                          std::to_string(logo.column) + " has no cells"};
    // Counted in code points, since one cell may take several bytes: a 2 x 3 board needs six
    // characters, whatever their byte length.
    auto cells = utf8::Length(logo.generated_set);
    if (!cells)
        throw RecordError{"\"generated_set\" is not valid UTF-8"};
    if (*cells != static_cast<std::size_t>(logo.row) * static_cast<std::size_t>(logo.column))
        throw RecordError{
            "\"generated_set\" holds " + std::to_string(*cells) +
            " characters, not row x column = " + std::to_string(logo.row * logo.column)};
    return logo;
}

} // namespace

std::vector<Logo> GetLogo::Parse(std::string_view json, const std::filesystem::path& file) {
    // simdjson may read beyond the end of the text, so it gets a padded copy.
    padded_string padded(json);
    ondemand::parser parser;
    ondemand::document document;
    std::vector<Logo> logos;
    try {
        document = parser.iterate(padded);
        ondemand::object root = document.get_object();
        ondemand::array records = root["logosarray"].get_array();
        for (auto record : records) {
            try {
                logos.push_back(ReadRecord(record.value()));
            } catch (const RecordError& error) {
                // The list holds only finished records, so its size plus one is the place of the
                // failing one, counted from 1; the record's own "level" field plays no part.
                throw ResourceError(file, "level " + std::to_string(logos.size() + 1) + ": " +
                                              error.problem);
            }
        }
    } catch (const simdjson_error& error) {
        // The on-demand parser may stop long before the fault (a string cut off at the end is
        // refused at the start), so the place comes from a scan of the text itself.
        JsonErrorPosition fault = LocateJsonError(json);
        // The scan found no fault, so the text is well-formed JSON of the wrong shape.
        if (fault.problem.empty())
            throw ResourceError(file, std::string("invalid JSON for a level list: expected an "
                                                  "object with a \"logosarray\" array (") +
                                          error.what() + ")");
        throw ResourceError(file, "invalid JSON at " + DescribeJsonError(json) + " (" +
                                      error.what() + ")");
    }
    return logos;
}

std::optional<std::vector<Logo>> GetLogo::LoadLogoList(std::string_view language) const {
    auto paths = ResourcePathsFor(language);
    if (!paths)
        return std::nullopt;
    return Parse(resources.ReadText(paths->levelList), resources.FileOf(paths->levelList));
}

std::optional<std::vector<Logo>> GetLogo::LoadDailyPuzzleList(std::string_view language) const {
    auto paths = ResourcePathsFor(language);
    // Known languages without a daily list, such as "en", end here too.
    if (!paths || !paths->dailyPuzzleList)
        return std::nullopt;
    std::string_view path = *paths->dailyPuzzleList;
    return Parse(resources.ReadText(path), resources.FileOf(path));
}

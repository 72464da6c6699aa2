/*
 * Turns the text of a level list into level records and a list of problems tied to line numbers.
 * The text is cut into lines, comments and blanks are dropped, and each remaining line is cut into
 * fields that fill one record. A line that fails is reported and left out while parsing goes on,
 * so one run shows the problems of many lines. Loading the file is a separate step that hands over
 * its raw bytes. The helpers pass views into that text, which must stay alive until the words and
 * subject have been copied into the record.
 */
#include "LevelSource.h"

#include "content/Utf8.h"

#include <cerrno>
#include <charconv>
#include <cstring>
#include <fstream>
#include <iterator>
#include <map>
#include <stdexcept>
#include <string_view>

namespace {

std::string_view Trim(std::string_view text) {
    // The carriage return is included because lines are split at the newline alone, which leaves
    // one at the end of each line of a CRLF file.
    auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
    while (!text.empty() && isSpace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back()))
        text.remove_suffix(1);
    return text;
}

// Gives one part more than there are separators, keeping empty ones: "A||B" gives "A", "" and "B",
// and an empty text gives one empty part.
std::vector<std::string_view> SplitOn(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    for (;;) {
        std::size_t at = text.find(separator, start);
        parts.push_back(text.substr(start, at == std::string_view::npos ? at : at - start));
        if (at == std::string_view::npos)
            return parts;
        start = at + 1;
    }
}

// With `digits` above 0 the text must have exactly that length; 0 accepts any length.
std::optional<int> WholeNumber(std::string_view text, int digits) {
    if (text.empty() || (digits > 0 && static_cast<int>(text.size()) != digits))
        return std::nullopt;
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The number must use up the whole text, so "8a" fails, as does a value too large for int.
    // std::from_chars itself would accept a minus sign, hence the separate test.
    if (error != std::errc() || end != text.data() + text.size() || text.front() == '-' ||
        text.front() == '+')
        return std::nullopt;
    return value;
}

// "yyyy-mm-dd" of a real day.
std::optional<LocalDate> ParseDate(std::string_view text) {
    // The length test comes first and makes the fixed positions below valid to read.
    if (text.size() != 10 || text[4] != '-' || text[7] != '-')
        return std::nullopt;
    auto year = WholeNumber(text.substr(0, 4), 4);
    auto month = WholeNumber(text.substr(5, 2), 2);
    auto day = WholeNumber(text.substr(8, 2), 2);
    if (!year || !month || !day)
        return std::nullopt;
    LocalDate date{*year, *month, *day};
    if (!IsValidDate(date))
        return std::nullopt;
    return date;
}

// Reads one line into `level`; the problem when it cannot.
std::optional<std::string> ParseLine(std::string_view line, bool daily, SourceLevel& level) {
    auto fields = SplitOn(line, '|');
    // A daily line has its date in front, which moves the other fields by one: 3 or 4 fields
    // instead of 2 or 3.
    std::size_t first = daily ? 1 : 0;
    const char* form = daily ? "\"yyyy-mm-dd | SUBJECT | WORD WORD ... [| ROWSxCOLUMNS]\""
                             : "\"SUBJECT | WORD WORD ... [| ROWSxCOLUMNS]\"";
    if (fields.size() < first + 2 || fields.size() > first + 3)
        return std::string("expected ") + form + ", found " + std::to_string(fields.size()) +
               " field" + (fields.size() == 1 ? "" : "s") + " separated by \"|\"";
    if (daily) {
        std::string_view text = Trim(fields[0]);
        level.date = ParseDate(text);
        if (!level.date)
            return "\"" + std::string(text) + "\" is not a date of the form yyyy-mm-dd";
    }
    level.subject = std::string(Trim(fields[first]));
    if (level.subject.empty())
        return std::string("the subject is empty");
    std::string_view words = Trim(fields[first + 1]);
    for (std::string_view part : SplitOn(words, ' ')) {
        part = Trim(part);
        // Several spaces in a row produce empty parts, which are not words.
        if (!part.empty())
            level.words.emplace_back(part);
    }
    if (level.words.empty())
        return std::string("the level has no words");
    if (fields.size() == first + 3) {
        std::string_view size = Trim(fields[first + 2]);
        std::size_t x = size.find('x');
        // Splits at the first "x", so "6x8" means 6 rows and 8 columns. "6 x 8" and "6x8x2" fail
        // because WholeNumber accepts digits only.
        auto rows = x == std::string_view::npos ? std::nullopt : WholeNumber(size.substr(0, x), 0);
        auto columns =
            x == std::string_view::npos ? std::nullopt : WholeNumber(size.substr(x + 1), 0);
        if (!rows || !columns)
            return "the board size \"" + std::string(size) + "\" is not of the form ROWSxCOLUMNS";
        if (*rows < 1 || *columns < 1 || *rows > MAX_ROWS || *columns > MAX_COLUMNS)
            return "the board size " + std::string(size) + " is outside 1x1 to " +
                   std::to_string(MAX_ROWS) + "x" + std::to_string(MAX_COLUMNS);
        // Both are set together, after every test has passed, so a record has either a full size
        // or none.
        level.rows = rows;
        level.columns = columns;
    }
    return std::nullopt;
}

} // namespace

SourceFile ParseSource(const std::string& text, bool daily) {
    SourceFile file;
    std::map<int, int> dayLines; // date key -> line
    std::string_view rest = text;
    // Left in place, the mark would hide a "#" at the start of the first line and become part of
    // its first field.
    if (rest.starts_with("\xEF\xBB\xBF"))
        rest.remove_prefix(3); // a byte order mark some editors write
    int lineNumber = 0;
    int levelNumber = 0;
    for (std::string_view raw : SplitOn(rest, '\n')) {
        ++lineNumber;
        std::string_view line = Trim(raw);
        if (line.empty() || line.front() == '#')
            continue;
        // Counted before the line is checked, so a faulty line still uses up its number: if the
        // second of three levels fails, the others keep 1 and 3.
        ++levelNumber;
        if (!utf8::Length(line)) {
            file.problems.push_back({lineNumber, "the line is not valid UTF-8"});
            continue;
        }
        SourceLevel level;
        level.line = lineNumber;
        level.number = levelNumber;
        if (auto problem = ParseLine(line, daily, level)) {
            file.problems.push_back({lineNumber, *problem});
            continue;
        }
        if (level.date) {
            // Month and day take two decimal places each, so different dates give different keys:
            // 2025-03-09 becomes 20250309.
            int key = level.date->year * 10000 + level.date->month * 100 + level.date->day;
            // An existing entry is not replaced, so a third puzzle for the same day is also
            // reported against the first line.
            auto [at, fresh] = dayLines.emplace(key, lineNumber);
            if (!fresh) {
                file.problems.push_back({lineNumber, FormatIsoDate(*level.date) +
                                                         " already has the puzzle of line " +
                                                         std::to_string(at->second)});
                continue;
            }
        }
        file.levels.push_back(std::move(level));
    }
    return file;
}

std::optional<std::string> ReadFileText(const std::filesystem::path& file) {
    std::error_code error;
    if (!std::filesystem::exists(file, error))
        return std::nullopt;
    if (std::filesystem::is_directory(file, error))
        throw std::runtime_error(file.string() + ": is a folder, not a file");
    // Binary mode keeps the bytes as they are, without newline translation.
    std::ifstream in(file, std::ios::binary);
    if (!in)
        throw std::runtime_error(file.string() + ": cannot be read (" + std::strerror(errno) + ")");
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad())
        throw std::runtime_error(file.string() + ": reading failed");
    return text;
}

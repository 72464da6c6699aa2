/*
 * Turns display options into KEY = VALUE text and back, and works out the options to run with.
 * Reading goes from ReadDisplaySettings, which checks the file itself, to ParseDisplaySettings,
 * which checks the content line by line; a bad line costs only its own setting, and problems come
 * back as messages beside usable settings. Writing goes from FormatDisplaySettings into a
 * temporary file that then takes the real one's place. Parser and formatter share the key names,
 * so both have to change together.
 */
#include "engine/DisplaySettingsFile.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace {

// A settings file is a few lines; anything bigger is not one.
constexpr std::uintmax_t MAX_FILE_BYTES = 64 * 1024;
// Past this many, the remaining problems of one file are counted, not listed.
constexpr std::size_t MAX_LISTED_PROBLEMS = 5;

constexpr const char* KEY_PALETTE = "colourBlindPalette";
constexpr const char* KEY_MOTION = "reducedMotion";
constexpr const char* KEY_TEXT_SCALE = "textScale";

std::string Trimmed(std::string_view text) {
    std::size_t begin = text.find_first_not_of(" \t\r");
    if (begin == std::string_view::npos)
        return {};
    std::size_t end = text.find_last_not_of(" \t\r");
    return std::string(text.substr(begin, end - begin + 1));
}

std::optional<bool> ParseSwitch(const std::string& value) {
    if (value == "true" || value == "on" || value == "1")
        return true;
    if (value == "false" || value == "off" || value == "0")
        return false;
    return std::nullopt;
}

// A text scale written as a plain decimal; nothing for anything else.
std::optional<float> ParseNumber(const std::string& value) {
    float number = 0;
    // from_chars ignores the locale, so the decimal mark is a point everywhere. The whole value
    // has to be used up: "1.5x" stops at the x and "1,25" at the comma, and both give nothing.
    // "inf" does parse, which is why finiteness is tested too.
    auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), number);
    if (ec != std::errc{} || end != value.data() + value.size() || !std::isfinite(number))
        return std::nullopt;
    return number;
}

// Accepts a number only within 0.001 of an offered scale and returns the offered one: 1.2504 gives
// exactly 1.25, while 1.3 gives nothing. NearestTextScale, in contrast, turns 1.3 into 1.25.
std::optional<float> OfferedScale(float number) {
    for (float scale : TEXT_SCALES)
        if (std::abs(number - scale) < 0.001f)
            return scale;
    return std::nullopt;
}

// UTF-8 without NUL bytes: anything else is a damaged (or foreign) file.
bool LooksLikeText(const std::string& text) {
    for (std::size_t i = 0; i < text.size();) {
        auto c = static_cast<unsigned char>(text[i]);
        // The lead byte tells how many continuation bytes follow; -1 marks a byte that cannot
        // lead. 0xC3 gives 1, so the next byte has to look like 10xxxxxx, as 0xA9 does.
        int extra = c < 0x80             ? 0
                    : (c & 0xE0) == 0xC0 ? 1
                    : (c & 0xF0) == 0xE0 ? 2
                    : (c & 0xF8) == 0xF0 ? 3
                                         : -1;
        // The bounds are tested before the continuation bytes are read, so a character cut off by
        // the end of the text is refused without reading past it.
        if (c == 0 || extra < 0 || i + static_cast<std::size_t>(extra) >= text.size())
            return false;
        for (int k = 1; k <= extra; ++k)
            if ((static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]) & 0xC0) != 0x80)
                return false;
        i += static_cast<std::size_t>(extra) + 1;
    }
    return true;
}

} // namespace

std::filesystem::path DefaultConfigFolder() {
    const char* xdg = std::getenv("XDG_CONFIG_HOME");
    const char* home = std::getenv("HOME");
    if (xdg && *xdg)
        return std::filesystem::path(xdg) / "zephyra";
    if (home && *home)
        return std::filesystem::path(home) / ".config" / "zephyra";
    return {};
}

DisplaySettingsRead ParseDisplaySettings(const std::string& text, const std::string& fileName) {
    DisplaySettingsRead read;
    std::vector<std::string> problems;
    auto problem = [&](int line, const std::string& what) {
        problems.push_back("display settings " + fileName + " line " + std::to_string(line) + ": " +
                           what);
    };
    if (!LooksLikeText(text)) {
        read.problems.push_back("display settings " + fileName +
                                ": damaged (not a text file); using the defaults");
        return read;
    }
    std::istringstream lines(text);
    std::string raw;
    int number = 0;
    std::vector<std::string> seen;
    while (std::getline(lines, raw)) {
        ++number;
        std::string line = Trimmed(raw);
        if (line.empty() || line.front() == '#')
            continue;
        // The first = splits the line, so a later one belongs to the value: "a = b = c" has the
        // key a and the value "b = c".
        std::size_t equals = line.find('=');
        if (equals == std::string::npos) {
            problem(number, "\"" + line + "\" is not a setting (KEY = VALUE); ignored");
            continue;
        }
        std::string key = Trimmed(std::string_view(line).substr(0, equals));
        std::string value = Trimmed(std::string_view(line).substr(equals + 1));
        if (std::find(seen.begin(), seen.end(), key) != seen.end())
            problem(number, key + " is set twice; the later value counts");
        seen.push_back(key);
        if (key == KEY_PALETTE || key == KEY_MOTION) {
            std::optional<bool> on = ParseSwitch(value);
            if (!on) {
                problem(number, key + " \"" + value + "\" is neither true nor false; using " +
                                    (key == KEY_PALETTE ? "false" : "the desktop's setting"));
                // Resetting matters after a duplicate: a good "reducedMotion = on" followed by
                // "reducedMotion = maybe" ends as unset, as the message says, and not as the
                // earlier true.
                if (key == KEY_PALETTE)
                    read.settings.colourBlindPalette = false;
                else
                    read.settings.reducedMotion.reset();
                continue;
            }
            if (key == KEY_PALETTE)
                read.settings.colourBlindPalette = *on;
            else
                read.settings.reducedMotion = *on;
        } else if (key == KEY_TEXT_SCALE) {
            std::optional<float> scale;
            if (std::optional<float> n = ParseNumber(value))
                scale = OfferedScale(*n);
            if (!scale) {
                problem(number, "textScale \"" + value + "\" is not one of 1, 1.25, 1.5; using 1");
                read.settings.textScale = 1.0f;
                continue;
            }
            read.settings.textScale = *scale;
        } else {
            problem(number, "unknown setting \"" + key + "\"; ignored");
        }
    }
    // Seven problems give five messages and a sixth saying that 2 more exist.
    std::size_t listed = std::min(problems.size(), MAX_LISTED_PROBLEMS);
    read.problems.assign(problems.begin(), problems.begin() + static_cast<long>(listed));
    if (problems.size() > listed)
        read.problems.push_back("display settings " + fileName + ": " +
                                std::to_string(problems.size() - listed) + " more problems");
    return read;
}

DisplaySettingsRead ReadDisplaySettings(const std::filesystem::path& file) {
    namespace fs = std::filesystem;
    std::error_code error;
    fs::file_status status = fs::status(file, error);
    if (!fs::exists(status))
        return {};
    auto failed = [&](const std::string& what) {
        DisplaySettingsRead read;
        read.problems.push_back("display settings " + file.string() + ": " + what +
                                "; using the defaults");
        return read;
    };
    // Tested before opening, since opening a named pipe can block until something writes to it.
    if (!fs::is_regular_file(status))
        return failed("not a regular file");
    std::uintmax_t size = fs::file_size(file, error);
    if (error)
        return failed("cannot read it: " + error.message());
    if (size > MAX_FILE_BYTES)
        return failed("damaged: " + std::to_string(size) + " bytes is too large for it");
    std::ifstream in(file, std::ios::binary);
    if (!in.is_open())
        return failed(std::string("cannot open it: ") + std::strerror(errno));
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad())
        return failed("cannot read it");
    return ParseDisplaySettings(text, file.string());
}

std::string FormatDisplaySettings(const StoredDisplaySettings& settings) {
    std::ostringstream out;
    out << "# Zephyra display options, rewritten when they change in the game's settings.\n";
    out << KEY_PALETTE << " = " << (settings.colourBlindPalette ? "true" : "false") << "\n";
    // An unset choice is written as a comment, which the parser skips, so it stays unset when read
    // back; writing false would stop it following the desktop.
    if (settings.reducedMotion)
        out << KEY_MOTION << " = " << (*settings.reducedMotion ? "true" : "false") << "\n";
    else
        out << "# " << KEY_MOTION << " follows the desktop until it is set in the game.\n";
    out << KEY_TEXT_SCALE << " = " << NearestTextScale(settings.textScale) << "\n";
    return out.str();
}

std::optional<std::string> WriteDisplaySettings(const std::filesystem::path& file,
                                                const StoredDisplaySettings& settings) {
    namespace fs = std::filesystem;
    std::string named = "display settings " + file.string();
    std::error_code error;
    if (file.has_parent_path())
        fs::create_directories(file.parent_path(), error);
    if (error)
        return named + ": cannot create the folder " + file.parent_path().string() + ": " +
               error.message();
    // The temporary lies in the same folder because rename cannot cross file systems; the process
    // id keeps two running games from writing to the same one.
    fs::path temporary = file;
    temporary += ".tmp" + std::to_string(::getpid());
    int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        return named + ": cannot write " + temporary.string() + ": " + std::strerror(errno);
    std::string text = FormatDisplaySettings(settings);
    std::size_t written = 0;
    int writeError = 0;
    // write may take only part of the text, so the loop goes on from what was taken. An
    // interrupted call is repeated; one that takes nothing counts as an I/O error, or the loop
    // might not end.
    while (written < text.size()) {
        ssize_t n = ::write(fd, text.data() + written, text.size() - written);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            writeError = n < 0 ? errno : EIO;
            break;
        }
        written += static_cast<std::size_t>(n);
    }
    // The data has to reach the disk before the rename: otherwise a crash could leave the real
    // name pointing at an empty or partial file.
    if (!writeError && ::fsync(fd) != 0)
        writeError = errno;
    if (::close(fd) != 0 && !writeError)
        writeError = errno;
    if (!writeError && ::rename(temporary.c_str(), file.c_str()) != 0)
        writeError = errno;
    if (writeError) {
        // The real file is untouched up to the rename, so removing the temporary leaves the old
        // settings in place. Whether the removal worked is ignored; the first error is the one
        // reported.
        fs::remove(temporary, error);
        return named + ": cannot write it: " + std::strerror(writeError) +
               "; the change holds until the game closes";
    }
    return std::nullopt;
}

AccessOptions ResolveAccessOptions(const StoredDisplaySettings& stored,
                                   std::optional<bool> desktopReducedMotion) {
    AccessOptions options;
    options.colourBlindPalette = stored.colourBlindPalette;
    // The player's choice wins even when it is false: stored false with a desktop true gives
    // false. With neither known, motion is not reduced.
    options.reducedMotion = stored.reducedMotion.value_or(desktopReducedMotion.value_or(false));
    options.textScale = NearestTextScale(stored.textScale);
    return options;
}

float NearestTextScale(float scale) {
    // The comparison is strict, so a tie keeps the smaller scale: 1.125 lies 0.125 from both 1 and
    // 1.25 and gives 1. Values outside the range go to its ends, 3 to 1.5.
    float best = TEXT_SCALES.front();
    for (float offered : TEXT_SCALES)
        if (std::abs(offered - scale) < std::abs(best - scale))
            best = offered;
    return best;
}

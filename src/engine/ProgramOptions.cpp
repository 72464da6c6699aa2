/*
 * Turns the command line into the game's options, writes the help text and checks the folders and
 * files named. One table describes the options, and its handlers write straight into a
 * ProgramOptions object, so parsing and help draw on the same list. Parsing gives either a full
 * set of options or an error text, after rules that concern more than one option. The path check
 * is a separate step that reads the file system and returns the first problem it finds.
 */
#include "engine/ProgramOptions.h"

#include "engine/CommandLine.h"
#include "engine/DataFolder.h"
#include "engine/DisplaySettingsFile.h"

#include <algorithm>
#include <charconv>

namespace {

constexpr int MAX_WINDOW_PIXELS = 8192;
constexpr int MAX_COUNT = 2147483647;

// Reads one side of the window in pixels, from 1 to MAX_WINDOW_PIXELS. `out` is written only on
// success.
bool ParseSide(const std::string& text, int& out) {
    int value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end test refuses text after the digits, such as "540px", which from_chars alone would
    // accept as 540.
    if (ec != std::errc{} || end != text.data() + text.size() || value < 1 ||
        value > MAX_WINDOW_PIXELS)
        return false;
    out = value;
    return true;
}

// "YYYY-MM-DD" naming a real day.
bool ParseDate(const std::string& text, std::optional<LocalDate>& out) {
    // The fixed length and dashes make the offsets below valid, so they need no bounds checks of
    // their own.
    if (text.size() != 10 || text[4] != '-' || text[7] != '-')
        return false;
    int parts[3] = {};
    // Start and length of the year, month and day within the text.
    const std::pair<std::size_t, std::size_t> fields[3] = {{0, 4}, {5, 2}, {8, 2}};
    for (int i = 0; i < 3; ++i) {
        const char* begin = text.data() + fields[i].first;
        const char* end = begin + fields[i].second;
        // from_chars would take a minus sign or stop at the first other character, so "-3" as a
        // month must be refused here. With digits only, and four at most, the conversion cannot
        // fail.
        if (!std::all_of(begin, end, [](char c) { return c >= '0' && c <= '9'; }))
            return false;
        std::from_chars(begin, end, parts[i]);
    }
    LocalDate date{parts[0], parts[1], parts[2]};
    // Right in form is not enough: 2027-02-30 ends here and leaves `out` as it was.
    if (!IsValidDate(date))
        return false;
    out = date;
    return true;
}

// The game's options. A new option is one entry here and its field in ProgramOptions.
CommandLine GameCommandLine(ProgramOptions& o, const std::string& program = "zephyra") {
    // The handlers hold a reference to `o`, so the returned CommandLine must not be used after
    // that object is gone. A handler answers with an empty string for success and with the message
    // to show otherwise.
    CommandOption windowSize{
        "window-size", 0, "WxH", "the window (or headless screen) in pixels, 540x1170 by default",
        [&o](const std::string& value) {
            // Splits at the first x: "540x1170" gives 540 and 1170, while in "540x1170x2" the
            // second part is "1170x2" and is refused. A width already stored when the height fails
            // does no harm, since an error discards the options.
            std::size_t x = value.find('x');
            if (x == std::string::npos || !ParseSide(value.substr(0, x), o.windowWidth) ||
                !ParseSide(value.substr(x + 1), o.windowHeight))
                return std::string("--window-size needs WIDTHxHEIGHT in pixels, such as 540x1170");
            return std::string{};
        }};
    CommandOption language{
        "device-language", 0, "CODE", "act as if the device spoke CODE (tr, en, ...)",
        [&o](const std::string& value) {
            // Only the length is checked here, 1 to 8 characters; whether the code names a known
            // language is not asked.
            if (value.empty() || value.size() > 8)
                return std::string("--device-language needs a language code such as tr");
            o.deviceLanguage = value;
            return std::string{};
        }};
    // The date stays unset unless the option is given, which keeps "no date" apart from any real
    // day.
    CommandOption today{"today", 0, "YYYY-MM-DD", "run as if today were this date",
                        [&o](const std::string& value) {
                            if (!ParseDate(value, o.today))
                                return std::string("--today needs a calendar date YYYY-MM-DD, "
                                                   "such as 2027-03-02");
                            return std::string{};
                        }};
    return CommandLine(
        program, "[OPTION]...",
        {
            TextOption("data-dir", "DIR", "keep the database and log in DIR", o.dataDir),
            TextOption("config-dir", "DIR",
                       "keep the display options (text size, motion, palette) in DIR", o.configDir),
            TextOption("resources", "DIR", "read resources from DIR", o.resources),
            language,
            TextOption("font", "FILE", "draw text with this font file", o.font),
            FlagOption("headless", "run without a window on a simulated clock", o.headless),
            NumberOption("frames", "N", "run N frames, then exit", o.frames, 1, MAX_COUNT,
                         "a whole number of at least 1"),
            TextOption("screenshot", "FILE", "write the last frame as a PNG file", o.screenshot),
            TextOption("screenshot-on", "VIEW",
                       "end the run 1.2 s after the view named VIEW shows (with --screenshot)",
                       o.screenshotOn),
            windowSize,
            NumberOption("autoplay", "N", "let the bot play N levels of the current language",
                         o.autoplay, 1, MAX_COUNT, "a whole number of levels, at least 1"),
            NumberOption("autoplay-keys", "N",
                         "let the bot play N levels with the keyboard alone (Tab, Enter, arrows)",
                         o.autoplayKeys, 1, MAX_COUNT, "a whole number of levels, at least 1"),
            FlagOption("autoplay-search", "the bot also presses the letter search once a level",
                       o.autoplaySearch),
            FlagOption("autoplay-settings",
                       "after its first word the bot switches music and sound off and on and "
                       "changes the language, then plays on",
                       o.autoplaySettings),
            FlagOption("autoplay-daily",
                       "the bot then plays today's daily puzzle from the calendar",
                       o.autoplayDaily),
            today,
            FlagOption("autoplay-videos",
                       "the bot watches the videos it is offered and checks their coins",
                       o.autoplayVideos),
            FlagOption("no-ads", "show no interstitials (rewarded videos stay)", o.noAds),
            NumberOption("monkey", "SEED",
                         "send seeded random input and check the game after every frame "
                         "(headless)",
                         o.monkey, 0, MAX_COUNT, "a whole number from 0"),
            NumberOption("events", "N", "input events of a --monkey run, 100000 by default",
                         o.monkeyEvents, 1, MAX_COUNT, "a whole number of at least 1"),
            FlagOption("demo", "show the engine's demo scene", o.demo),
            FlagOption("cli-demo", "run the command-line content demo", o.cliDemo),
        });
}

} // namespace

// Returns the options with an empty error, or no options with the reason. Rules on a single value
// sit in the table's handlers; those that compare options or follow from one stand here, after the
// whole line is read.
ParsedOptions ParseProgramOptions(const std::vector<std::string>& args) {
    ProgramOptions o;
    CommandLineOutcome outcome = GameCommandLine(o).Parse(args);
    using Status = CommandLineOutcome::Status;
    if (outcome.status == Status::Error)
        return {std::nullopt, outcome.error};
    // The game takes no operands, so a stray word is reported as an unknown option, and only the
    // first one is named.
    if (!outcome.operands.empty())
        return {std::nullopt, "unknown option '" + outcome.operands.front() + "'"};
    // Both options demand at least 1, so a value above 0 means the option was given.
    if (o.autoplay > 0 && o.autoplayKeys > 0)
        return {std::nullopt, "--autoplay and --autoplay-keys are two ways to play: give one"};
    // 0 is a valid seed, so the test must include it; a negative value stands for no monkey run.
    if (o.monkey >= 0)
        o.headless = true; // random input on a simulated clock only
    // Help and version are only noted here, and the options are still returned, so the caller has
    // to look at these flags before starting a game.
    o.help = outcome.status == Status::Help;
    o.version = outcome.status == Status::Version;
    return {o, {}};
}

std::string ProgramUsage(const std::string& programName) {
    // The table needs an object to bind its handlers to. Nothing is parsed into this one, but it
    // must live until Usage() has run.
    ProgramOptions unused;
    CommandLine line = GameCommandLine(unused, programName);
    std::filesystem::path data = DefaultDataFolder();
    // The help shows the folder that applies on this machine, or says why there is none.
    std::string folder =
        data.empty() ? "none: neither XDG_DATA_HOME nor HOME is set" : data.string();
    line.description = "The word puzzle game; without options it opens its window.";
    line.epilogue = "Files:\n"
                    "  data folder  $XDG_DATA_HOME/zephyra, or ~/.local/share/zephyra (here: " +
                    folder +
                    ")\n"
                    "  database     my_db.s3db in the data folder\n"
                    "  log          " +
                    std::string(LOG_FILE_NAME) +
                    " in the data folder, with the last runs' logs beside it as " + LOG_FILE_NAME +
                    ".1, .2, ...\n"
                    "  display      " +
                    std::string(DISPLAY_SETTINGS_FILE_NAME) +
                    " in $XDG_CONFIG_HOME/zephyra, or ~/.config/zephyra\n";
    return line.Usage();
}

// Checks the font, then the display options folder, then the resources, and stops at the first
// problem. The flag in a PathProblem is true when the path came from an option and false for the
// default resources folder.
std::optional<PathProblem> CheckProgramPaths(const ProgramOptions& o,
                                             const std::filesystem::path& resources) {
    namespace fs = std::filesystem;
    // With an error code the file system calls report failure through their result instead of
    // throwing, and the tests below judge that result.
    std::error_code error;
    if (!o.font.empty()) {
        // status() follows symbolic links, so a link to a font file passes as a regular file.
        fs::file_status font = fs::status(o.font, error);
        std::string named = "--font " + o.font;
        if (!fs::exists(font))
            return PathProblem{named + ": no such file", true};
        // Tested ahead of the general case so that a folder gets the more exact message.
        if (fs::is_directory(font))
            return PathProblem{named + ": is a folder, not a font file", true};
        if (!fs::is_regular_file(font))
            return PathProblem{named + ": is not a regular file", true};
    }
    if (!o.configDir.empty()) {
        fs::file_status config = fs::status(o.configDir, error);
        // A folder that does not exist yet is accepted; only something else already standing at
        // that path is a problem.
        if (fs::exists(config) && !fs::is_directory(config))
            return PathProblem{"--config-dir " + o.configDir + ": is not a folder", true};
    }
    // An empty option means that `resources` is the default folder, which changes the wording and
    // the flag of each message below.
    bool given = !o.resources.empty();
    std::string named = (given ? "--resources " : "resources folder ") + resources.string();
    fs::file_status folder = fs::status(resources, error);
    if (!fs::exists(folder))
        return PathProblem{named + ": no such folder" +
                               (given ? "" : " (the installed resources are missing)"),
                           given};
    if (!fs::is_directory(folder))
        return PathProblem{named + ": is not a folder", given};
    // The scene index serves as the mark of a resources folder, so an existing but unrelated
    // folder is refused here.
    if (!fs::is_regular_file(resources / "scenes" / "index.json", error))
        return PathProblem{named + ": not a resources folder, it has no scenes/index.json", given};
    return std::nullopt;
}

#pragma once

#include "engine/LocalDate.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// The desktop program's command line.
struct ProgramOptions {
    std::string dataDir;
    std::string configDir; // the display options file's folder; empty for the desktop's
    std::string resources;
    std::string deviceLanguage;
    std::string font;
    std::string screenshot;
    std::string screenshotOn; // a view's name: the run ends once it has shown a while
    bool headless = false;
    int frames = -1; // -1 runs until quit
    bool help = false;
    bool version = false;
    bool cliDemo = false;
    bool demo = false;              // the engine's demo scene instead of the game
    int autoplay = 0;               // levels for the bot to play, 0 for none
    int autoplayKeys = 0;           // levels for the bot to play with the keys alone, 0 for none
    bool autoplaySearch = false;    // the bot also presses the letter search once a level
    bool autoplaySettings = false;  // the bot tours the settings and changes the language
    bool autoplayDaily = false;     // the bot then plays today's daily puzzle from the calendar
    std::optional<LocalDate> today; // the game's date instead of the device's
    bool autoplayVideos = false;    // the bot watches the rewarded videos it is offered
    bool noAds = false;             // no interstitial ever shows; rewarded videos stay
    int monkey = -1;                // the seed of a random-input run, -1 for none
    int monkeyEvents = 100000;      // input events the random-input run sends
    int windowWidth = 540;
    int windowHeight = 1170;
};

// The parse's outcome: options, or the message of the first bad argument.
struct ParsedOptions {
    std::optional<ProgramOptions> options;
    std::string error;
};

// Reads the game's command line (see ProgramUsage for the convention).
ParsedOptions ParseProgramOptions(const std::vector<std::string>& args);

// The --help text: every option, the default data folder, the database and the log file.
std::string ProgramUsage(const std::string& programName);

// A problem with a file the run needs, found before anything runs.
struct PathProblem {
    std::string message;     // names the file or folder and what is wrong with it
    bool fromOption = false; // the path came from the command line (a usage error)
};

// Checks the font file and the resources folder; nothing when both are usable.
std::optional<PathProblem> CheckProgramPaths(const ProgramOptions& options,
                                             const std::filesystem::path& resources);

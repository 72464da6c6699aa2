#pragma once

#include "engine/LocalDate.h"

#include <optional>
#include <string>
#include <vector>

// The desktop program's command line.
struct ProgramOptions {
    std::string dataDir;
    std::string resources;
    std::string deviceLanguage;
    std::string font;
    std::string screenshot;
    bool headless = false;
    int frames = -1; // -1 runs until quit
    bool help = false;
    bool version = false;
    bool cliDemo = false;
    bool demo = false;              // the engine's demo scene instead of the game
    int autoplay = 0;               // levels for the bot to play, 0 for none
    bool autoplaySearch = false;    // the bot also presses the letter search once a level
    bool autoplayDaily = false;     // the bot then plays today's daily puzzle from the calendar
    std::optional<LocalDate> today; // the game's date instead of the device's
    int windowWidth = 540;
    int windowHeight = 1170;
};

// The parse's outcome: options, or the message of the first bad argument.
struct ParsedOptions {
    std::optional<ProgramOptions> options;
    std::string error;
};

ParsedOptions ParseProgramOptions(const std::vector<std::string>& args);

std::string ProgramUsage(const std::string& programName);

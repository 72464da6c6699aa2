#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The options `build` and `check` share.
struct ToolOptions {
    std::filesystem::path root = ".";   // the repository root
    std::vector<std::string> languages; // the languages to handle, in the game's order
    bool subset = false;                // the user named languages rather than all nine
    unsigned jobs = 0;                  // worker threads; 0 means one per core
    bool help = false;
    bool version = false;
};

// Parses `--root DIR`, `--jobs N`, `--help`, `--version` and language codes; nothing and a message
// in `problem` for a bad command line.
std::optional<ToolOptions> ParseToolOptions(int argc, char** argv, std::string& problem);

// The usage text of a command, with its own description.
std::string ToolUsage(std::string_view command, std::string_view description);

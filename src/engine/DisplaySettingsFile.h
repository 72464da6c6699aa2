#pragma once

#include "engine/AccessOptions.h"

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// The display options file in the desktop's configuration folder.
inline constexpr const char* DISPLAY_SETTINGS_FILE_NAME = "display.ini";
// The text sizes the game offers, smallest first.
inline constexpr std::array<float, 3> TEXT_SCALES = {1.0f, 1.25f, 1.5f};

// What the player chose. Reduced motion is only stored once the player set it in the game;
// until then it follows the desktop.
struct StoredDisplaySettings {
    bool colourBlindPalette = false;
    std::optional<bool> reducedMotion;
    float textScale = 1.0f;
};

// The settings read, and one message per problem found (each naming the file); a value with a
// problem keeps its default.
struct DisplaySettingsRead {
    StoredDisplaySettings settings;
    std::vector<std::string> problems;
};

// $XDG_CONFIG_HOME/zephyra, or ~/.config/zephyra when XDG_CONFIG_HOME is unset or empty; empty
// when neither it nor HOME is set. Creates nothing.
std::filesystem::path DefaultConfigFolder();

// Reads the file; a missing file is no problem and gives the defaults.
DisplaySettingsRead ReadDisplaySettings(const std::filesystem::path& file);
// Parses the text of the file named `fileName` (used in the messages).
DisplaySettingsRead ParseDisplaySettings(const std::string& text, const std::string& fileName);
// The file's text for these settings.
std::string FormatDisplaySettings(const StoredDisplaySettings& settings);
// Replaces the file in one step (a temporary file beside it, then a rename), creating its
// folder. Returns the problem, naming the file, or nothing when it was written.
std::optional<std::string> WriteDisplaySettings(const std::filesystem::path& file,
                                                const StoredDisplaySettings& settings);

// The options to run with: the stored ones, reduced motion from the desktop (if it says) unless
// the player chose it.
AccessOptions ResolveAccessOptions(const StoredDisplaySettings& stored,
                                   std::optional<bool> desktopReducedMotion);

// The offered text scale nearest to `scale`.
float NearestTextScale(float scale);

#pragma once

#include "engine/ProgramOptions.h"

#include <filesystem>

// Runs the game: the splash screen, then the game screen, in the window or headless, with the
// autoplay bot when asked. Returns the process exit code.
int RunGame(const ProgramOptions& options, const std::filesystem::path& resources);

#pragma once

#include "engine/ProgramOptions.h"

#include <filesystem>

class SimulatedClock;

// Runs the game: the splash screen, then the game screen, in the window or headless, with the
// autoplay bot or the monkey when asked. A monkey run reads the time from `clock`, advanced
// a frame at a time. Returns the process exit code.
int RunGame(const ProgramOptions& options, const std::filesystem::path& resources,
            SimulatedClock* clock = nullptr);

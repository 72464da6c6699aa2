#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

// The debug log: diagnostic lines for developers, never shown to the player.
// Lines go to stderr unless a sink is installed (tests capture them, the game also writes a file).
using DebugLogSink = std::function<void(std::string_view line)>;

void DebugLog(std::string_view line);

// Installs a sink and returns the previous one; an empty sink restores stderr.
DebugLogSink SetDebugLogSink(DebugLogSink sink);

// How the game's log file is kept: the runs kept (this one and the ones before, as FILE.1,
// FILE.2, ...) and the most bytes one run writes.
struct DebugLogFileLimits {
    int keptRuns = 4;
    std::uintmax_t maxBytes = 4u << 20;
    std::function<std::chrono::system_clock::time_point()> now = std::chrono::system_clock::now;
};

// Moves FILE to FILE.1, FILE.1 to FILE.2 and so on, dropping what would exceed `keptRuns`.
void RotateDebugLogFiles(const std::string& path, int keptRuns);

// "2026-12-25 16:20:01.123 ": the local time every line of the log file starts with.
std::string DebugLogTimestamp(std::chrono::system_clock::time_point time);

// Rotates the earlier runs' logs, then sends the log to stderr and to a fresh FILE too, each
// file line with its timestamp; past `maxBytes` the file gets one last line saying so.
// Returns false, leaving the sink as it was, when the file cannot be opened.
bool OpenDebugLogFile(const std::string& path, DebugLogFileLimits limits = {});

#pragma once

#include <functional>
#include <string>
#include <string_view>

// The debug log: diagnostic lines for developers, never shown to the player.
// Lines go to stderr unless a sink is installed (tests capture them, the game also writes a file).
using DebugLogSink = std::function<void(std::string_view line)>;

void DebugLog(std::string_view line);

// Installs a sink and returns the previous one; an empty sink restores stderr.
DebugLogSink SetDebugLogSink(DebugLogSink sink);

// Sends the log to stderr and appends it to the file too (the game's log in its data folder).
// Returns false, leaving the sink as it was, when the file cannot be opened.
bool OpenDebugLogFile(const std::string& path);

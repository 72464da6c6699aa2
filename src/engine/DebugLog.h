#pragma once

#include <functional>
#include <string_view>

// The debug log: diagnostic lines for developers, never shown to the player.
// Lines go to stderr unless a sink is installed (tests capture them, the game also writes a file).
using DebugLogSink = std::function<void(std::string_view line)>;

void DebugLog(std::string_view line);

// Installs a sink and returns the previous one; an empty sink restores stderr.
DebugLogSink SetDebugLogSink(DebugLogSink sink);

#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The standard output of a program started directly (no shell) with this argument vector, its
// input and errors on /dev/null; nothing when it cannot start, exits with a failure, prints
// more than a few kilobytes or runs past the timeout (it is then killed).
std::optional<std::string> ProgramOutput(const std::vector<std::string>& argv,
                                         std::chrono::milliseconds timeout);

// Reduced motion from the desktop's answer to "enable-animations": "true" means full motion,
// "false" reduced; nothing for any other answer.
std::optional<bool> ReducedMotionFromAnimations(std::string_view answer);

// Whether the desktop asks for reduced motion (GNOME's enable-animations switched off); nothing
// where the desktop offers no such setting or cannot be asked.
std::optional<bool> DesktopReducedMotion();

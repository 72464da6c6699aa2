#pragma once

#include "Signal.h"

#include <filesystem>
#include <string>

// Writes 16-bit PCM mono WAV. Returns an empty string on success, else what went wrong.
std::string WriteWav(const std::filesystem::path& file, const Signal& signal);

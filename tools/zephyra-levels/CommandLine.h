#pragma once

#include <optional>
#include <string>
#include <string_view>

// Reads a whole decimal integer in [minimum, maximum]; nothing for any other text.
std::optional<int> ParseBoundedInt(std::string_view text, int minimum, int maximum);

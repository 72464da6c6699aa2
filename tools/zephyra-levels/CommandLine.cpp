/*
 * Parses bounded integers without exceptions: malformed text, trailing characters, overflow and
 * out-of-range values all come back as an empty optional.
 */
#include "CommandLine.h"

#include <charconv>

std::optional<int> ParseBoundedInt(std::string_view text, int minimum, int maximum) {
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < minimum ||
        value > maximum)
        return std::nullopt;
    return value;
}

#pragma once

#include "engine/Geometry.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A stretch of text in one colour.
struct TextRun {
    std::string text;
    Colour colour;
    bool operator==(const TextRun&) const = default;
};

using TextLine = std::vector<TextRun>;

// Splits text at '\n' into lines of coloured runs. <color=#rrggbb> and <color=#rrggbbaa> open a
// colour until the matching </color>; tags that are not well formed stay as literal text.
std::vector<TextLine> ParseMarkup(std::string_view text, Colour base);

// "#rrggbb" or "#rrggbbaa"; nothing for any other text.
std::optional<Colour> ParseHexColour(std::string_view hex);

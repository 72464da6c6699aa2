#pragma once

#include <string_view>

// Font metrics in screen pixels, from the same faces that draw the text, so a layout made with
// them is what appears on screen.
class TextMeasurer {
public:
    virtual ~TextMeasurer() = default;
    // The advance of one run of UTF-8 text drawn at the given pixel size.
    virtual float Width(std::string_view utf8, int pixels) = 0;
    // The distance between two baselines at the given pixel size.
    virtual float LineHeight(int pixels) = 0;
};

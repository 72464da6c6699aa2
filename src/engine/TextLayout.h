#pragma once

#include "engine/Geometry.h"
#include "engine/TextMarkup.h"

#include <string>
#include <unordered_map>
#include <vector>

class TextMeasurer;

// How a text view's lines end up in its rectangle.
struct TextFit {
    std::vector<TextLine> lines;
    int pixels = 0; // the font size chosen, in pixels
    Vec2 extent;    // widest line, and the height from the first line's top to the last glyphs
    bool overflows = false;
};

// What a text view asks for: wrapping at word boundaries (at any code point in CJK text) and/or
// shrinking from maxPixels down to minPixels (0: no shrinking) until the text fits in box.
struct TextFitRequest {
    int maxPixels = 0;
    int minPixels = 0;
    bool wrap = false;
    Vec2 box; // pixels
};

// Lays out lines parsed from markup. Lines that do not fit at the smallest allowed size come
// back at that size with overflows set; a word wider than the box breaks between code points.
TextFit LayOutText(const std::vector<TextLine>& lines, const TextFitRequest& request,
                   TextMeasurer& measurer);

// Remembers layouts by text, colour, sizes and box, so a still text costs one lookup a frame.
class TextLayoutCache {
public:
    // Forgets every layout when the measurer changes; null measures nothing.
    void SetMeasurer(TextMeasurer* value);
    TextMeasurer* Measurer() const { return measurer; }
    // The layout of markup text in base colour; only valid while a measurer is set.
    const TextFit& Fit(const std::string& text, Colour base, const TextFitRequest& request);

private:
    static constexpr size_t LIMIT = 4096;
    TextMeasurer* measurer = nullptr;
    std::unordered_map<std::string, TextFit> layouts;
};

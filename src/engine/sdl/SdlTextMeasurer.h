#pragma once

#include "engine/TextMeasurer.h"
#include "engine/sdl/SdlFonts.h"

#include <string>
#include <utility>
#include <vector>

// Cuts UTF-8 text into pieces each drawn by one face: the main one unless it lacks the glyph
// and the fallback has it (true marks a fallback piece). Drawing and measuring share it; the
// fallback face is opened only for text that needs it.
std::vector<std::pair<std::string, bool>> SplitByFace(const std::string& text, SdlFonts& fonts);

// Text metrics of the faces SdlDrawer draws with: a run is as wide as its face pieces rendered
// one after the other.
class SdlTextMeasurer : public TextMeasurer {
public:
    explicit SdlTextMeasurer(SdlFonts& fonts) : fonts(&fonts) {}

    float Width(std::string_view utf8, int pixels) override;
    float LineHeight(int pixels) override;

private:
    SdlFonts* fonts;
};

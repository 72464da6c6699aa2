/*
 * Measures text by splitting it into runs per face and adding up their widths, each face set to
 * the same pixel size.
 */
#include "engine/sdl/SdlTextMeasurer.h"

#include <algorithm>

std::vector<std::pair<std::string, bool>> SplitByFace(const std::string& text, SdlFonts& fonts) {
    std::vector<std::pair<std::string, bool>> pieces;
    size_t i = 0;
    while (i < text.size()) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        size_t len = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
        // A sequence cut off at the end of the text is shortened to the bytes that are there, so
        // the loop below does not read past them.
        len = std::min(len, text.size() - i);
        // The lead byte gives its low bits and each following byte six more: E3 81 82 starts as 3,
        // becomes 193, then 12354, which is U+3042.
        Uint32 cp = c < 0x80 ? c : c < 0xE0 ? c & 0x1F : c < 0xF0 ? c & 0x0F : c & 0x07;
        for (size_t k = 1; k < len; ++k) {
            cp = (cp << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        }
        bool useFallback = fonts.NeedsFallback(cp);
        if (pieces.empty() || pieces.back().second != useFallback) {
            pieces.push_back({{}, useFallback});
        }
        pieces.back().first.append(text, i, len);
        i += len;
    }
    return pieces;
}

float SdlTextMeasurer::Width(std::string_view utf8, int pixels) {
    TTF_Font* font = fonts->AtPixels(pixels);
    if (!font) {
        return 0;
    }
    int total = 0;
    for (const auto& [piece, useFallback] : SplitByFace(std::string(utf8), *fonts)) {
        int w = 0, h = 0;
        TTF_Font* face = useFallback ? fonts->FallbackAtPixels(pixels) : fonts->AtPixels(pixels);
        if (face && TTF_SizeUTF8(face, piece.c_str(), &w, &h) == 0) {
            total += w;
        }
    }
    return static_cast<float>(total);
}

float SdlTextMeasurer::LineHeight(int pixels) {
    TTF_Font* font = fonts->AtPixels(pixels);
    // Without a face, the pixel size itself serves as line height.
    return font ? static_cast<float>(TTF_FontLineSkip(font)) : static_cast<float>(pixels);
}

#pragma once

#include <SDL_ttf.h>
#include <map>
#include <string>

// The faces text draws with, opened per pixel size. By default fontconfig finds Noto Sans
// (Latin with every Turkish letter, Cyrillic) and, for kana and kanji, Noto Sans CJK: one
// design, so mixed text looks of a piece.
class SdlFonts {
public:
    // Throws std::runtime_error naming the file when the font cannot be found or opened.
    explicit SdlFonts(const std::string& fontFile);
    ~SdlFonts();
    SdlFonts(const SdlFonts&) = delete;
    SdlFonts& operator=(const SdlFonts&) = delete;

    TTF_Font* AtPixels(int pixels);
    // A second face for code points the main one lacks (kana and kanji); null when
    // fontconfig knows none.
    TTF_Font* FallbackAtPixels(int pixels);
    const std::string& File() const { return file; }

    // The Noto Sans file and face index fontconfig knows (Noto Sans CJK when only that is
    // installed); throws when there is none.
    static std::pair<std::string, int> FindDefaultFont();
    // Noto Sans CJK, or an empty file.
    static std::pair<std::string, int> FindFallbackFont();

private:
    std::string file;
    int faceIndex = 0;
    std::map<int, TTF_Font*> fonts;
    std::string fallbackFile;
    int fallbackIndex = 0;
    std::map<int, TTF_Font*> fallbacks;
};

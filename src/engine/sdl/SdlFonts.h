#pragma once

#include <SDL_ttf.h>
#include <map>
#include <string>

// The one face every language draws with, opened per pixel size. By default fontconfig finds
// Noto Sans CJK (Latin, Turkish, Cyrillic, kana and kanji in one face, so runs never split).
class SdlFonts {
public:
    // Throws std::runtime_error naming the file when the font cannot be found or opened.
    explicit SdlFonts(const std::string& fontFile);
    ~SdlFonts();
    SdlFonts(const SdlFonts&) = delete;
    SdlFonts& operator=(const SdlFonts&) = delete;

    TTF_Font* AtPixels(int pixels);
    // A second face for code points the main one lacks (Noto Sans CJK has no Ğ, Ş or İ);
    // null when fontconfig knows none.
    TTF_Font* FallbackAtPixels(int pixels);
    const std::string& File() const { return file; }

    // The Noto Sans CJK file and face index fontconfig knows; throws when there is none.
    static std::pair<std::string, int> FindDefaultFont();

private:
    std::string file;
    int faceIndex = 0;
    std::map<int, TTF_Font*> fonts;
    std::string fallbackFile;
    int fallbackIndex = 0;
    std::map<int, TTF_Font*> fallbacks;
};

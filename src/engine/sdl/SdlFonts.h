#pragma once

#include <SDL_ttf.h>
#include <future>
#include <map>
#include <string>

enum class FontOpening { Now, InBackground };

// The faces text draws with: one face per font file, resized for each pixel size. By default
// fontconfig finds Noto Sans (Latin with every Turkish letter, Cyrillic) and, for kana and kanji,
// Noto Sans CJK: one design, so mixed text looks of a piece. The large CJK face is looked up and
// opened only when a text holds a code point the main face lacks.
class SdlFonts {
public:
    // Throws std::runtime_error naming the file when the font cannot be found or opened. In the
    // background, the lookup and opening run on a thread (they take milliseconds a start can
    // spend on the window meanwhile) and the error comes from Ready or the first use.
    explicit SdlFonts(const std::string& fontFile, FontOpening opening = FontOpening::Now);
    ~SdlFonts();
    SdlFonts(const SdlFonts&) = delete;
    SdlFonts& operator=(const SdlFonts&) = delete;

    // Waits for a background opening; throws as the constructor would have.
    void Ready();

    // The main face set to `pixels` (at least 4); valid until the next call for another size.
    TTF_Font* AtPixels(int pixels);
    // The second face set to `pixels`, for code points the main one lacks (kana and kanji);
    // opened on first use, null when fontconfig knows none.
    TTF_Font* FallbackAtPixels(int pixels);
    // Whether the code point is drawn with the second face: the main face lacks it and the
    // second has it.
    bool NeedsFallback(Uint32 codePoint);
    // The main face's line height at `pixels`, without resizing it again for a known size.
    int LineSkip(int pixels);
    bool FallbackOpened() const { return fallback != nullptr; }
    const std::string& File() {
        Ready();
        return file;
    }

    // The Noto Sans file and face index fontconfig knows (Noto Sans CJK when only that is
    // installed); throws when there is none.
    static std::pair<std::string, int> FindDefaultFont();
    // Noto Sans CJK, or an empty file.
    static std::pair<std::string, int> FindFallbackFont();

private:
    struct Opened {
        std::string file;
        TTF_Font* main = nullptr;
        std::string fallbackFile;
        int fallbackIndex = 0;
    };
    static Opened Open(const std::string& fontFile);
    static TTF_Font* Sized(TTF_Font* font, int& current, int pixels);
    TTF_Font* Fallback();

    std::string file;
    TTF_Font* main = nullptr;
    int mainPixels = 0;
    std::string fallbackFile;
    int fallbackIndex = 0;
    TTF_Font* fallback = nullptr;
    int fallbackPixels = 0;
    bool fallbackLooked = false;
    std::map<int, int> lineSkips;
    std::future<Opened> opening;
};

#include "engine/sdl/SdlFonts.h"

#include <algorithm>
#include <filesystem>
#include <fontconfig/fontconfig.h>
#include <stdexcept>

namespace {

// The file and face index of a family fontconfig knows, or an empty file.
// Fontconfig's font list, loaded once for all the lookups of a start and destroyed after them:
// the library's default configuration would live on.
struct FontConfig {
    FcConfig* config = FcInitLoadConfigAndFonts();
    ~FontConfig() { FcConfigDestroy(config); }
};

FontConfig& Config() {
    static FontConfig fonts;
    return fonts;
}

std::pair<std::string, int> FindFamily(const std::string& wanted) {
    FcConfig* config = Config().config;
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(wanted.c_str()));
    FcConfigSubstitute(config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result;
    std::pair<std::string, int> found;
    if (FcPattern* match = FcFontMatch(config, pattern, &result)) {
        FcChar8* family = nullptr;
        FcChar8* path = nullptr;
        int index = 0;
        if (FcPatternGetString(match, FC_FAMILY, 0, &family) == FcResultMatch &&
            FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch &&
            std::string(reinterpret_cast<char*>(family)) == wanted) {
            FcPatternGetInteger(match, FC_INDEX, 0, &index);
            found = {reinterpret_cast<char*>(path), index};
        }
        FcPatternDestroy(match);
    }
    FcPatternDestroy(pattern);
    return found;
}

} // namespace

std::pair<std::string, int> SdlFonts::FindDefaultFont() {
    auto found = FindFamily("Noto Sans");
    if (found.first.empty())
        found = FindFamily("Noto Sans CJK JP");
    if (found.first.empty())
        throw std::runtime_error("no Noto Sans font found through fontconfig; install "
                                 "fonts-noto-core and fonts-noto-cjk or name a font file "
                                 "with --font");
    return found;
}

std::pair<std::string, int> SdlFonts::FindFallbackFont() {
    return FindFamily("Noto Sans CJK JP");
}

namespace {
// The size faces open at; every use resizes them first.
constexpr int OPEN_PIXELS = 32;
} // namespace

SdlFonts::SdlFonts(const std::string& fontFile) {
    int faceIndex = 0;
    if (fontFile.empty()) {
        std::tie(file, faceIndex) = FindDefaultFont();
    } else {
        file = fontFile;
    }
    if (!std::filesystem::is_regular_file(file)) {
        throw std::runtime_error("font " + file + ": no such file");
    }
    if (!TTF_WasInit() && TTF_Init() != 0) {
        throw std::runtime_error(std::string("SDL_ttf: ") + TTF_GetError());
    }
    main = TTF_OpenFontIndex(file.c_str(), OPEN_PIXELS, faceIndex);
    if (!main) {
        throw std::runtime_error("font " + file + ": cannot be opened: " + TTF_GetError());
    }
    mainPixels = OPEN_PIXELS;
}

SdlFonts::~SdlFonts() {
    for (TTF_Font* font : {main, fallback}) {
        if (font) {
            TTF_CloseFont(font);
        }
    }
}

TTF_Font* SdlFonts::Sized(TTF_Font* font, int& current, int pixels) {
    pixels = std::max(pixels, 4);
    if (font && current != pixels && TTF_SetFontSize(font, pixels) == 0) {
        current = pixels;
    }
    return font;
}

TTF_Font* SdlFonts::Fallback() {
    if (!fallbackLooked) {
        fallbackLooked = true;
        auto [fallbackFile, index] = FindFallbackFont();
        if (!fallbackFile.empty() && fallbackFile != file) {
            fallback = TTF_OpenFontIndex(fallbackFile.c_str(), OPEN_PIXELS, index);
            fallbackPixels = OPEN_PIXELS;
        }
    }
    return fallback;
}

TTF_Font* SdlFonts::AtPixels(int pixels) {
    return Sized(main, mainPixels, pixels);
}

TTF_Font* SdlFonts::FallbackAtPixels(int pixels) {
    return Sized(Fallback(), fallbackPixels, pixels);
}

bool SdlFonts::NeedsFallback(Uint32 codePoint) {
    if (TTF_GlyphIsProvided32(main, codePoint)) {
        return false;
    }
    TTF_Font* second = Fallback();
    return second && TTF_GlyphIsProvided32(second, codePoint);
}

int SdlFonts::LineSkip(int pixels) {
    pixels = std::max(pixels, 4);
    auto it = lineSkips.find(pixels);
    if (it == lineSkips.end()) {
        it = lineSkips.emplace(pixels, TTF_FontLineSkip(AtPixels(pixels))).first;
    }
    return it->second;
}

#include "engine/sdl/SdlFonts.h"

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

SdlFonts::SdlFonts(const std::string& fontFile) {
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
    std::tie(fallbackFile, fallbackIndex) = FindFallbackFont();
    if (!AtPixels(32)) {
        throw std::runtime_error("font " + file + ": cannot be opened: " + TTF_GetError());
    }
}

SdlFonts::~SdlFonts() {
    for (auto* list : {&fonts, &fallbacks}) {
        for (auto& [size, font] : *list) {
            TTF_CloseFont(font);
        }
    }
}

TTF_Font* SdlFonts::FallbackAtPixels(int pixels) {
    if (fallbackFile.empty() || fallbackFile == file) {
        return nullptr;
    }
    pixels = std::max(pixels, 4);
    auto it = fallbacks.find(pixels);
    if (it != fallbacks.end()) {
        return it->second;
    }
    TTF_Font* font = TTF_OpenFontIndex(fallbackFile.c_str(), pixels, fallbackIndex);
    fallbacks[pixels] = font;
    return font;
}

TTF_Font* SdlFonts::AtPixels(int pixels) {
    pixels = std::max(pixels, 4);
    auto it = fonts.find(pixels);
    if (it != fonts.end()) {
        return it->second;
    }
    TTF_Font* font = TTF_OpenFontIndex(file.c_str(), pixels, faceIndex);
    if (font) {
        fonts[pixels] = font;
    }
    return font;
}

#include "engine/sdl/SdlFonts.h"

#include <filesystem>
#include <fontconfig/fontconfig.h>
#include <stdexcept>

std::pair<std::string, int> SdlFonts::FindDefaultFont() {
    FcConfig* config = FcInitLoadConfigAndFonts();
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>("Noto Sans CJK JP"));
    FcConfigSubstitute(config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result;
    FcPattern* match = FcFontMatch(config, pattern, &result);
    std::pair<std::string, int> found;
    if (match) {
        FcChar8* family = nullptr;
        FcChar8* path = nullptr;
        int index = 0;
        if (FcPatternGetString(match, FC_FAMILY, 0, &family) == FcResultMatch &&
            FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch &&
            std::string(reinterpret_cast<char*>(family)).starts_with("Noto Sans CJK")) {
            FcPatternGetInteger(match, FC_INDEX, 0, &index);
            found = {reinterpret_cast<char*>(path), index};
        }
        FcPatternDestroy(match);
    }
    FcPatternDestroy(pattern);
    FcConfigDestroy(config);
    if (found.first.empty()) {
        throw std::runtime_error("no Noto Sans CJK font found through fontconfig; install "
                                 "fonts-noto-cjk or name a font file with --font");
    }
    return found;
}

namespace {

// A sans-serif face that has the Turkish letters, for the code points the main face lacks.
std::pair<std::string, int> FindTurkishFallback() {
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>("sans-serif"));
    FcCharSet* chars = FcCharSetCreate();
    for (FcChar32 c : {0x11Eu, 0x11Fu, 0x130u, 0x131u, 0x15Eu, 0x15Fu}) {
        FcCharSetAddChar(chars, c);
    }
    FcPatternAddCharSet(pattern, FC_CHARSET, chars);
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result;
    std::pair<std::string, int> found;
    if (FcPattern* match = FcFontMatch(nullptr, pattern, &result)) {
        FcChar8* path = nullptr;
        FcCharSet* has = nullptr;
        if (FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch &&
            FcPatternGetCharSet(match, FC_CHARSET, 0, &has) == FcResultMatch &&
            FcCharSetIsSubset(chars, has)) {
            FcPatternGetInteger(match, FC_INDEX, 0, &found.second);
            found.first = reinterpret_cast<char*>(path);
        }
        FcPatternDestroy(match);
    }
    FcCharSetDestroy(chars);
    FcPatternDestroy(pattern);
    return found;
}

} // namespace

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
    std::tie(fallbackFile, fallbackIndex) = FindTurkishFallback();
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

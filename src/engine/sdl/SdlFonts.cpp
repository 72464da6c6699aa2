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
    if (!AtPixels(32)) {
        throw std::runtime_error("font " + file + ": cannot be opened: " + TTF_GetError());
    }
}

SdlFonts::~SdlFonts() {
    for (auto& [size, font] : fonts) {
        TTF_CloseFont(font);
    }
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

/*
 * Finds font files through fontconfig, opens them with SDL_ttf and hands out each face at the size
 * asked for. Open does the lookups and opens the main face, on a thread or on the caller's; its
 * result waits in the future `opening` until Ready moves it into the members. The methods that use
 * a face therefore go through Ready first. A face is one shared object that is resized in place,
 * so a pointer handed out earlier changes size with the next request.
 */
#include "engine/sdl/SdlFonts.h"

#include <algorithm>
#include <filesystem>
#include <fontconfig/fontconfig.h>
#include <stdexcept>
#include <system_error>

namespace {

// Fontconfig's font list, loaded for the lookups of a start and destroyed after them: kept, it
// would hold megabytes for the whole run.
struct FontConfig {
    FcConfig* config = FcInitLoadConfigAndFonts();
    ~FontConfig() { FcConfigDestroy(config); }
};

// The file and face index of a family fontconfig knows, or an empty file.
std::pair<std::string, int> FindFamily(FcConfig* config, const std::string& wanted) {
    // The pattern needs both substitutions before it can be matched: the configuration's rules,
    // then the defaults for what is still unset.
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(wanted.c_str()));
    FcConfigSubstitute(config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result;
    std::pair<std::string, int> found;
    if (FcPattern* match = FcFontMatch(config, pattern, &result)) {
        FcChar8* family = nullptr;
        FcChar8* path = nullptr;
        int index = 0;
        // FcFontMatch returns the nearest font even when the wanted family is not installed, so
        // the match counts only if its first family name is exactly `wanted`.
        if (FcPatternGetString(match, FC_FAMILY, 0, &family) == FcResultMatch &&
            FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch &&
            std::string(reinterpret_cast<char*>(family)) == wanted) {
            FcPatternGetInteger(match, FC_INDEX, 0, &index);
            // The path belongs to `match`; it is copied into `found` before the pattern is
            // destroyed.
            found = {reinterpret_cast<char*>(path), index};
        }
        FcPatternDestroy(match);
    }
    FcPatternDestroy(pattern);
    return found;
}

std::pair<std::string, int> DefaultIn(FcConfig* config) {
    auto found = FindFamily(config, "Noto Sans");
    if (found.first.empty())
        found = FindFamily(config, "Noto Sans CJK JP");
    if (found.first.empty())
        throw std::runtime_error("no Noto Sans font found through fontconfig; install "
                                 "fonts-noto-core and fonts-noto-cjk or name a font file "
                                 "with --font");
    return found;
}

} // namespace

std::pair<std::string, int> SdlFonts::FindDefaultFont() {
    // The temporary FontConfig lives until the end of the full expression, so the list is still
    // loaded while DefaultIn searches it.
    return DefaultIn(FontConfig().config);
}

std::pair<std::string, int> SdlFonts::FindFallbackFont() {
    return FindFamily(FontConfig().config, "Noto Sans CJK JP");
}

namespace {
// The size faces open at; every use resizes them first.
constexpr int OPEN_PIXELS = 32;
} // namespace

SdlFonts::Opened SdlFonts::Open(const std::string& fontFile) {
    Opened opened;
    int faceIndex = 0;
    {
        // Both lookups with one font list; the second face is opened only when needed.
        FontConfig fonts;
        if (fontFile.empty()) {
            std::tie(opened.file, faceIndex) = DefaultIn(fonts.config);
        } else {
            opened.file = fontFile;
        }
        std::tie(opened.fallbackFile, opened.fallbackIndex) =
            FindFamily(fonts.config, "Noto Sans CJK JP");
    }
    if (!std::filesystem::is_regular_file(opened.file)) {
        throw std::runtime_error("font " + opened.file + ": no such file");
    }
    if (!TTF_WasInit() && TTF_Init() != 0) {
        throw std::runtime_error(std::string("SDL_ttf: ") + TTF_GetError());
    }
    opened.main = TTF_OpenFontIndex(opened.file.c_str(), OPEN_PIXELS, faceIndex);
    if (!opened.main) {
        throw std::runtime_error("font " + opened.file + ": cannot be opened: " + TTF_GetError());
    }
    return opened;
}

SdlFonts::SdlFonts(const std::string& fontFile, FontOpening how) {
    if (how == FontOpening::InBackground) {
        // std::async throws system_error when no thread can be started. Errors of Open itself do
        // not arrive here; they are stored in the future and come out of Ready. The lambda copies
        // `fontFile` because the constructor may return before the thread reads it.
        try {
            opening = std::async(std::launch::async, [fontFile] {
                struct TlsCleanup {
                    ~TlsCleanup() { SDL_TLSCleanup(); } // SDL's error text of this thread
                } cleanup;
                return Open(fontFile);
            });
            return;
        } catch (const std::system_error&) {
            // no thread to spare: open here
        }
    }
    // A deferred call runs inside Ready's get, on this thread, so both ways of opening share one
    // path for results and errors.
    opening = std::async(std::launch::deferred, [fontFile] { return Open(fontFile); });
    Ready();
}

// Once get has run, the future is no longer valid and further calls return at once. After a failed
// opening they return without throwing again, and `main` stays null.
void SdlFonts::Ready() {
    if (!opening.valid()) {
        return;
    }
    Opened opened = opening.get(); // rethrows; the future is spent either way
    file = std::move(opened.file);
    main = opened.main;
    mainPixels = OPEN_PIXELS;
    fallbackFile = std::move(opened.fallbackFile);
    fallbackIndex = opened.fallbackIndex;
}

SdlFonts::~SdlFonts() {
    // Takes over an opening still under way so that its face is closed below; the future alone
    // would wait for the thread but drop the pointer.
    if (opening.valid()) {
        try {
            Ready();
        } catch (const std::exception&) {
            // nothing was opened
        }
    }
    for (TTF_Font* font : {main, fallback}) {
        if (font) {
            TTF_CloseFont(font);
        }
    }
}

TTF_Font* SdlFonts::Sized(TTF_Font* font, int& current, int pixels) {
    pixels = std::max(pixels, 4);
    // `current` changes only when the resize worked, so a failed one is tried again at the next
    // call. Sizes below 4 count as 4.
    if (font && current != pixels && TTF_SetFontSize(font, pixels) == 0) {
        current = pixels;
    }
    return font;
}

TTF_Font* SdlFonts::Fallback() {
    Ready();
    if (!fallbackLooked) {
        // Set before the attempt, so a face that is absent or cannot be opened is not tried again
        // for each further code point. A fallback in the same file as the main face is not opened.
        fallbackLooked = true;
        if (!fallbackFile.empty() && fallbackFile != file) {
            fallback = TTF_OpenFontIndex(fallbackFile.c_str(), OPEN_PIXELS, fallbackIndex);
            fallbackPixels = OPEN_PIXELS;
        }
    }
    return fallback;
}

TTF_Font* SdlFonts::AtPixels(int pixels) {
    Ready();
    return Sized(main, mainPixels, pixels);
}

TTF_Font* SdlFonts::FallbackAtPixels(int pixels) {
    // `fallbackPixels` is passed by reference, so Sized sees the value Fallback sets when it opens
    // the face in this same call.
    return Sized(Fallback(), fallbackPixels, pixels);
}

bool SdlFonts::NeedsFallback(Uint32 codePoint) {
    Ready();
    // Asking the main face first keeps the second one closed for text it can draw. A code point
    // that both lack gives false and stays with the main face.
    if (TTF_GlyphIsProvided32(main, codePoint)) {
        return false;
    }
    TTF_Font* second = Fallback();
    return second && TTF_GlyphIsProvided32(second, codePoint);
}

int SdlFonts::LineSkip(int pixels) {
    Ready();
    // Clamped as in Sized, so 2 and 4 share one entry. Only the first request for a size resizes
    // the main face; later ones leave it at whatever size it has.
    pixels = std::max(pixels, 4);
    auto it = lineSkips.find(pixels);
    if (it == lineSkips.end()) {
        it = lineSkips.emplace(pixels, TTF_FontLineSkip(AtPixels(pixels))).first;
    }
    return it->second;
}

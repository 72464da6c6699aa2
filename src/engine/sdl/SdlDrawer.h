#pragma once

#include "engine/DrawList.h"
#include "engine/sdl/SdlFonts.h"

#include <SDL.h>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

// Draws a draw list with an SDL_Renderer: meshes through SDL_RenderGeometry, sprites loaded by
// SDL2_image (SVG rasterised at the drawn size) and text through SDL2_ttf, both cached.
class SdlDrawer {
public:
    SdlDrawer(SDL_Renderer* renderer, SdlFonts& fonts);
    ~SdlDrawer();
    SdlDrawer(const SdlDrawer&) = delete;
    SdlDrawer& operator=(const SdlDrawer&) = delete;

    void Draw(const DrawList& list, Colour clear);
    // Writes what the renderer holds now; false with a log line on failure.
    bool SavePng(const std::string& path);

private:
    SDL_Texture* Sprite(const std::string& path, int w, int h);
    SDL_Texture* TextTexture(const std::string& text, int pixels, bool fallback, int& w, int& h);
    void DrawMesh(const DrawCommand& cmd);
    bool DrawUprightQuad(const DrawCommand& cmd, SDL_Texture* texture);
    void DrawText(const DrawCommand& cmd);
    void ApplyClip();

    struct TextEntry {
        SDL_Texture* texture;
        int w, h;
    };

    SDL_Renderer* renderer;
    SdlFonts* fonts;
    std::map<std::tuple<std::string, int, int>, SDL_Texture*> sprites;
    std::map<std::tuple<std::string, int, bool>, TextEntry> texts;
    std::set<std::string> reported;
    std::vector<SDL_Rect> clips;
};

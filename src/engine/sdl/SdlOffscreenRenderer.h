#pragma once

#include "engine/DrawList.h"
#include "engine/sdl/SdlDrawer.h"
#include "engine/sdl/SdlFonts.h"
#include "engine/sdl/SdlTextMeasurer.h"

#include <SDL.h>
#include <filesystem>
#include <memory>
#include <string>

// Renders frames with SDL's software renderer onto a surface: screenshots without a display.
// Pictures asked for ahead are made on the drawer's worker, as in the window.
class SdlOffscreenRenderer : public FrameRenderer {
public:
    // Throws std::runtime_error when SDL cannot make the surface. With `rasterFolder`, SVG
    // rasters are kept on disk there as the window keeps them in its cache folder.
    SdlOffscreenRenderer(Vec2 pixels, SdlFonts& fonts, std::filesystem::path rasterFolder = {});
    ~SdlOffscreenRenderer() override;

    Vec2 PixelSize() const override { return pixels; }
    void Render(const DrawList& list) override;
    TextMeasurer* Measurer() override { return &measurer; }
    void Prepare(const std::string& spritePath, int pixelWidth, int pixelHeight,
                 bool soon) override {
        drawer->Prepare(spritePath, pixelWidth, pixelHeight, soon);
    }
    bool SavePng(const std::string& path) { return drawer->SavePng(path); }
    // The colour of one pixel of the last frame (for tests).
    Colour PixelAt(int x, int y) const;

    Colour clearColour{0.08f, 0.09f, 0.14f, 1};

private:
    Vec2 pixels;
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<SdlDrawer> drawer;
    SdlTextMeasurer measurer;
};

/*
 * Draws frames into a 32-bit surface in memory through SDL's software renderer, using the same
 * SdlDrawer type as the window. Render fills the surface, which PixelAt then reads directly.
 */
#include "engine/sdl/SdlOffscreenRenderer.h"

#include <stdexcept>

SdlOffscreenRenderer::SdlOffscreenRenderer(Vec2 size, SdlFonts& fonts,
                                           std::filesystem::path rasterFolder)
    : pixels(size), measurer(fonts) {
    surface = SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(size.x), static_cast<int>(size.y),
                                             32, SDL_PIXELFORMAT_ARGB8888);
    renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    if (!renderer) {
        if (surface) {
            SDL_FreeSurface(surface);
        }
        throw std::runtime_error(std::string("offscreen renderer: ") + SDL_GetError());
    }
    drawer = std::make_unique<SdlDrawer>(renderer, fonts, std::move(rasterFolder));
}

SdlOffscreenRenderer::~SdlOffscreenRenderer() {
    // Released in reverse order of making: the drawer uses the renderer, and the renderer draws
    // into the surface.
    drawer.reset();
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
}

void SdlOffscreenRenderer::Render(const DrawList& list) {
    drawer->Draw(list, clearColour);
    SDL_RenderPresent(renderer);
}

Colour SdlOffscreenRenderer::PixelAt(int x, int y) const {
    if (x < 0 || y < 0 || x >= surface->w || y >= surface->h) {
        return {0, 0, 0, 0};
    }
    // `pitch` is the row length in bytes, so a quarter of it is the step in 32-bit pixels: with a
    // pitch of 400, pixel (3, 2) is at index 203.
    Uint32 value = static_cast<const Uint32*>(surface->pixels)[y * (surface->pitch / 4) + x];
    Uint8 r, g, b, a;
    SDL_GetRGBA(value, surface->format, &r, &g, &b, &a);
    return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
}

#pragma once

#include "engine/DrawList.h"

#include <SDL.h>
#include <string>

// SDL's software renderer drawing into a 32-bit surface the test reads back.
struct SoftwareTarget {
    explicit SoftwareTarget(int w = 64, int h = 64)
        : surface(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888)),
          renderer(SDL_CreateSoftwareRenderer(surface)) {}
    ~SoftwareTarget() {
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }
    SoftwareTarget(const SoftwareTarget&) = delete;
    SoftwareTarget& operator=(const SoftwareTarget&) = delete;

    SDL_Surface* surface;
    SDL_Renderer* renderer;
};

// An upright quad from (x0, y0) to (x1, y1) in screen pixels, y down, in the view walker's order.
inline DrawCommand UprightQuad(float x0, float y0, float x1, float y1, Colour colour,
                               std::string sprite = {}) {
    DrawCommand c;
    c.spritePath = std::move(sprite);
    c.vertices = {{{x0, y1}, {0, 1}, colour},
                  {{x1, y1}, {1, 1}, colour},
                  {{x1, y0}, {1, 0}, colour},
                  {{x0, y0}, {0, 0}, colour}};
    c.indices = {0, 1, 2, 0, 2, 3};
    return c;
}

#pragma once

#include "engine/LruCache.h"

#include <SDL.h>
#include <set>
#include <string>
#include <tuple>

// Copies of textures already scaled to the size they are drawn at and tinted with the colour
// and alpha they are drawn with. SDL's software renderer blends an unscaled, untinted copy
// several times faster than it scales or tints one as it blends, so a picture drawn the same
// way frame after frame (a map panel, a label) is baked once; one drawn differently each frame
// (a fade, a scale tween) is never baked.
class SdlBakedTextures {
public:
    // Which picture, at which raster size, drawn at which size, in which colour (RGBA bytes).
    using Key = std::tuple<std::string, int, int, int, int, Uint32>;

    // Bakes only on the software renderer; on others Find always answers null.
    explicit SdlBakedTextures(SDL_Renderer* renderer);
    SdlBakedTextures(const SdlBakedTextures&) = delete;
    SdlBakedTextures& operator=(const SdlBakedTextures&) = delete;

    // Starts a frame: what the last frame asked for may be baked in this one.
    void NextFrame();
    // The baked copy of source for key (w x h pixels tinted by colour), made now when the last
    // frame asked for the same; null when the caller should draw source itself.
    SDL_Texture* Find(const Key& key, SDL_Texture* source, SDL_Color colour);

    std::size_t Bytes() const { return baked.Bytes(); }
    int Made() const { return made; }

    // Enough for the panels, thumbnails and labels of a screenful of the map several times over.
    static constexpr std::size_t BUDGET = 8u << 20;

private:
    SDL_Texture* Bake(SDL_Texture* source, int w, int h, SDL_Color colour);

    SDL_Renderer* renderer;
    bool software = false;
    LruCache<Key, SDL_Texture*> baked;
    std::set<Key> askedLast, asked;
    int made = 0;
};

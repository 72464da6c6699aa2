/*
 * Scales and tints a texture once into a render target, so that later draws can blend the result
 * as it is. Find notes a key it has no entry for, and NextFrame hands those notes on as the
 * previous frame's. A key found among them is baked on the spot, so baking starts in the second
 * frame running that asks for the same picture. NextFrame has to come once a frame, before that
 * frame's calls to Find.
 */
#include "engine/sdl/SdlBakedTextures.h"

#include <utility>

SdlBakedTextures::SdlBakedTextures(SDL_Renderer* renderer)
    : renderer(renderer), baked(BUDGET, [](SDL_Texture*& t) {
          if (t) {
              SDL_DestroyTexture(t);
          }
      }) {
    SDL_RendererInfo info;
    // Bake draws into a texture, so a software renderer without target textures counts as unable
    // to bake.
    software = SDL_GetRendererInfo(renderer, &info) == 0 &&
               (info.flags & SDL_RENDERER_SOFTWARE) != 0 &&
               (info.flags & SDL_RENDERER_TARGETTEXTURE) != 0;
}

void SdlBakedTextures::NextFrame() {
    baked.NextRound();
    askedLast = std::move(asked);
    // A moved-from set holds unspecified contents; clearing it makes the new frame start empty.
    asked.clear();
}

SDL_Texture* SdlBakedTextures::Find(const Key& key, SDL_Texture* source, SDL_Color colour) {
    if (!software || !source) {
        return nullptr;
    }
    if (SDL_Texture** cached = baked.Find(key)) {
        return *cached;
    }
    asked.insert(key);
    if (!askedLast.contains(key)) {
        return nullptr;
    }
    int w = std::get<3>(key), h = std::get<4>(key);
    SDL_Texture* texture = Bake(source, w, h, colour);
    // A failed bake is remembered too (as null), so it is not tried again every frame.
    std::size_t bytes = static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4 + 4096;
    return baked.Insert(key, texture, bytes);
}

SDL_Texture* SdlBakedTextures::Bake(SDL_Texture* source, int w, int h, SDL_Color colour) {
    if (w <= 0 || h <= 0) {
        return nullptr;
    }
    SDL_Texture* texture =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
    if (!texture) {
        return nullptr;
    }
    SDL_Texture* target = SDL_GetRenderTarget(renderer);
    SDL_BlendMode blend;
    SDL_GetTextureBlendMode(source, &blend);
    bool ok = SDL_SetRenderTarget(renderer, texture) == 0;
    if (ok) {
        // Copied without blending, the tint lands in the pixels (alpha included) exactly as the
        // blended draw would have applied it, sampled at the same nearest pixels.
        SDL_SetTextureBlendMode(source, SDL_BLENDMODE_NONE);
        SDL_SetTextureColorMod(source, colour.r, colour.g, colour.b);
        SDL_SetTextureAlphaMod(source, colour.a);
        ok = SDL_RenderCopy(renderer, source, nullptr, nullptr) == 0;
        // The source may still be drawn directly, so it gets its own blend mode back, and the
        // renderer its earlier target.
        SDL_SetTextureBlendMode(source, blend);
        SDL_SetRenderTarget(renderer, target);
    }
    if (!ok) {
        SDL_DestroyTexture(texture);
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    ++made;
    return texture;
}

/*
 * Makes textures from surfaces, adding a repeated edge column or row where a side is a power of
 * two, and remembers the real picture size. Creation stores that size in the texture's user data,
 * and the two query functions read it back. A texture without user data counts as unpadded, so the
 * plain and fallback paths leave it unset.
 */
#include "engine/sdl/TextureSides.h"

#include <cstdint>
#include <cstring>

namespace {

// A power of two has a single bit set: 64 & 63 is 0, while 96 & 95 is 64. Zero would pass the bit
// test, hence side > 0.
bool PowerOfTwo(int side) {
    return side > 0 && (side & (side - 1)) == 0;
}

// The content's size rides in the texture's user data, so no table has to follow each texture's
// life: width in the high half, height in the low, both below 2^31.
void* Encode(int w, int h) {
    // A 64x48 picture packs to 0x4000000030. Padding needs at least one positive side, so the
    // result is not null.
    auto packed = static_cast<std::uintptr_t>(static_cast<std::uint64_t>(w) << 32 |
                                              static_cast<std::uint32_t>(h));
    return reinterpret_cast<void*>(packed);
}

} // namespace

SDL_Texture* CreateOddSidedTexture(SDL_Renderer* renderer, SDL_Surface* surface, bool pad) {
    int w = surface->w, h = surface->h;
    // With pad set, 64x48 becomes 65x48 and 64x64 becomes 65x65.
    int extraW = pad && PowerOfTwo(w) ? 1 : 0, extraH = pad && PowerOfTwo(h) ? 1 : 0;
    if (extraW == 0 && extraH == 0) {
        return SDL_CreateTextureFromSurface(renderer, surface);
    }
    // One shared 32-bit format lets whole rows be copied as bytes, four per pixel.
    SDL_Surface* source = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_Surface* padded =
        SDL_CreateRGBSurfaceWithFormat(0, w + extraW, h + extraH, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Texture* texture = nullptr;
    if (source && padded && SDL_LockSurface(source) == 0) {
        if (SDL_LockSurface(padded) == 0) {
            // Rows are found by pitch, which may exceed width times four.
            auto row = [](SDL_Surface* s, int y) {
                return static_cast<std::uint8_t*>(s->pixels) +
                       static_cast<std::ptrdiff_t>(y) * s->pitch;
            };
            std::size_t rowBytes = static_cast<std::size_t>(w) * 4;
            for (int y = 0; y < h + extraH; ++y) {
                std::uint8_t* to = row(padded, y);
                // With h = 64, the extra row y = 64 copies row 63.
                std::memcpy(to, row(source, y < h ? y : h - 1), rowBytes);
                // Copies the last pixel already in this row, so the extra row gets its corner too.
                if (extraW)
                    std::memcpy(to + rowBytes, to + rowBytes - 4, 4);
            }
            SDL_UnlockSurface(padded);
        }
        SDL_UnlockSurface(source);
        texture = SDL_CreateTextureFromSurface(renderer, padded);
        if (texture)
            SDL_SetTextureUserData(texture, Encode(w, h));
    }
    SDL_FreeSurface(padded);
    SDL_FreeSurface(source);
    return texture ? texture : SDL_CreateTextureFromSurface(renderer, surface);
}

SDL_Rect TextureContent(SDL_Texture* texture) {
    int w = 0, h = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
    if (void* data = SDL_GetTextureUserData(texture)) {
        auto packed = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(data));
        w = static_cast<int>(packed >> 32);
        h = static_cast<int>(packed & 0xffffffffu);
    }
    return {0, 0, w, h};
}

bool TexturePadded(SDL_Texture* texture) {
    return SDL_GetTextureUserData(texture) != nullptr;
}

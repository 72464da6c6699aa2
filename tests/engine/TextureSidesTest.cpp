/*
 * Uploads small pictures with CreateOddSidedTexture, checks the texture's size against the
 * expected padding, then draws the content rectangle on a software renderer and compares it pixel
 * by pixel with the source.
 */
#include "engine/sdl/TextureSides.h"

#include "support/SoftwareTarget.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <vector>

namespace {

// A software renderer drawing into a surface the test reads back.
class TextureSidesTest : public testing::Test {
protected:
    // Colour depends on both x and y, so a shifted or stretched copy shows up as a wrong pixel.
    // The pitch is in bytes, hence the division by 4 for 32-bit pixels.
    static SDL_Surface* Picture(int w, int h) {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                static_cast<std::uint32_t*>(s->pixels)[y * s->pitch / 4 + x] =
                    0xff000000u | static_cast<std::uint32_t>(x * 40) << 16 |
                    static_cast<std::uint32_t>(y * 40) << 8 | 0x20;
        return s;
    }

    std::uint32_t At(int x, int y) const {
        return static_cast<const std::uint32_t*>(target->pixels)[y * target->pitch / 4 + x];
    }

    // Declared before the two pointers below, which are initialised from it in member order.
    SoftwareTarget canvas{16, 16};
    SDL_Surface* target = canvas.surface;
    SDL_Renderer* renderer = canvas.renderer;
};

TEST_F(TextureSidesTest, OnlySidesThatArePowersOfTwoGrowAndTheContentDrawsAsBefore) {
    struct Case {
        int w, h;
        bool pad;
        int texW, texH;
    };
    // 4 grows to 5, 8 to 9 and 1, also a power of two, to 2; 3, 5 and 6 stay, as does any side
    // when padding is off.
    const Case cases[] = {{4, 4, true, 5, 5}, {4, 3, true, 5, 3},  {3, 8, true, 3, 9},
                          {3, 5, true, 3, 5}, {4, 4, false, 4, 4}, {1, 6, true, 2, 6}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        SDL_Surface* picture = Picture(c.w, c.h);
        SDL_Texture* texture = CreateOddSidedTexture(renderer, picture, c.pad);
        ASSERT_NE(texture, nullptr);
        int tw = 0, th = 0;
        SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
        EXPECT_EQ(tw, c.texW);
        EXPECT_EQ(th, c.texH);
        // Copying the whole 5 x 5 texture into 4 x 4 would scale the picture and pull in the
        // padding.
        SDL_Rect content = TextureContent(texture);
        EXPECT_EQ(content.w, c.w);
        EXPECT_EQ(content.h, c.h);
        EXPECT_EQ(TexturePadded(texture), tw != c.w || th != c.h);
        // Drawn from its content at its own size, every pixel is the picture's.
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        SDL_Rect to{0, 0, c.w, c.h};
        SDL_RenderCopy(renderer, texture, &content, &to);
        // SDL may queue drawing commands, so the surface is read only after they have been carried
        // out.
        SDL_RenderPresent(renderer);
        for (int y = 0; y < c.h; ++y)
            for (int x = 0; x < c.w; ++x)
                EXPECT_EQ(At(x, y), static_cast<const std::uint32_t*>(
                                        picture->pixels)[y * picture->pitch / 4 + x])
                    << x << "," << y;
        SDL_DestroyTexture(texture);
        SDL_FreeSurface(picture);
    }
}

} // namespace

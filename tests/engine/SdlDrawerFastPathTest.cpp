#include "engine/sdl/SdlDrawer.h"
#include "engine/sdl/SdlFonts.h"
#include "support/SoftwareTarget.h"
#include "support/TempDir.h"

#include <SDL.h>
#include <SDL_image.h>
#include <algorithm>
#include <cstdlib>
#include <gtest/gtest.h>
#include <vector>

namespace {

// The drawer's shortcuts on the software renderer: covered commands, opaque fills and baked
// copies must leave the picture as the plain drawing would.
class SdlDrawerFastPathTest : public testing::Test {
protected:
    TempDir dir;
    SdlFonts fonts{""};
    SoftwareTarget target;
    SDL_Surface* surface = target.surface;
    SDL_Renderer* renderer = target.renderer;
    // A translucent disc with soft edges over an opaque square: every kind of pixel.
    std::filesystem::path picture = dir.Write(
        "badge.svg", "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 10 10'>"
                     "<rect x='3' y='3' width='4' height='4' fill='#20c040'/>"
                     "<circle cx='5' cy='5' r='4.3' fill='#c04080' fill-opacity='0.7'/></svg>");
    const Colour clear{0.1f, 0.1f, 0.2f, 1};

    // An upright quad from (x0, y0) to (x1, y1), y down, as the view walker emits it.
    static DrawCommand Quad(float x0, float y0, float x1, float y1, Colour colour,
                            const std::filesystem::path& sprite = {}, int pixels = 0) {
        DrawCommand c = UprightQuad(x0, y0, x1, y1, colour, sprite.string());
        c.pixelWidth = pixels;
        c.pixelHeight = pixels;
        return c;
    }

    static DrawCommand Clip(float x, float y, float w, float h) {
        DrawCommand c;
        c.kind = DrawKind::PushClip;
        c.box = {x, y, w, h};
        return c;
    }

    std::vector<Uint32> Pixels() const {
        const auto* p = static_cast<const Uint32*>(surface->pixels);
        return {p, p + 64 * 64};
    }

    Uint32 At(int x, int y) const {
        return static_cast<const Uint32*>(surface->pixels)[y * 64 + x];
    }

    // The largest difference of any channel of any pixel.
    static int Farthest(const std::vector<Uint32>& a, const std::vector<Uint32>& b) {
        int most = 0;
        for (std::size_t i = 0; i < a.size(); ++i) {
            for (int shift = 0; shift < 32; shift += 8) {
                most = std::max(most, std::abs(static_cast<int>((a[i] >> shift) & 0xFF) -
                                               static_cast<int>((b[i] >> shift) & 0xFF)));
            }
        }
        return most;
    }
};

// Drawn at 50 pixels from a 52-pixel raster (sizes are rounded up) and tinted, opaque or
// translucent: the first frame draws it directly, the second bakes it, later ones reuse the bake.
TEST_F(SdlDrawerFastPathTest, APictureDrawnAlikeFrameAfterFrameIsBakedOnceAndLooksTheSame) {
    for (float alpha : {1.0f, 0.75f}) {
        SdlDrawer drawer(renderer, fonts);
        DrawList frame{Quad(0, 0, 64, 64, {0.8f, 0.7f, 0.6f, 1}),
                       Quad(7, 7, 57, 57, {1, 0.8f, 0.5f, alpha}, picture, 50)};
        drawer.Draw(frame, clear);
        EXPECT_EQ(drawer.Baked(), 0);
        std::vector<Uint32> direct = Pixels();
        drawer.Draw(frame, clear);
        EXPECT_EQ(drawer.Baked(), 1);
        EXPECT_GT(drawer.BakedBytes(), 50u * 50 * 4);
        // The software blitter blends an untinted copy with slightly different rounding.
        EXPECT_LE(Farthest(direct, Pixels()), 8) << alpha;
        if (alpha == 1) {
            EXPECT_EQ(At(32, 32), direct[32 * 64 + 32]) << "an opaque pixel is exactly the same";
        }
        for (int i = 0; i < 5; ++i) {
            drawer.Draw(frame, clear);
        }
        EXPECT_EQ(drawer.Baked(), 1);
    }
}

TEST_F(SdlDrawerFastPathTest, APictureFadingOrScalingIsNeverBaked) {
    SdlDrawer drawer(renderer, fonts);
    for (int i = 0; i < 20; ++i) {
        drawer.Draw({Quad(7, 7, 57, 57, {1, 1, 1, 0.05f * i}, picture, 50)}, clear);
        float size = 20.0f + static_cast<float>(i);
        drawer.Draw({Quad(0, 0, size, size, {1, 1, 1, 1}, picture, static_cast<int>(size))}, clear);
    }
    EXPECT_EQ(drawer.Baked(), 0);
}

TEST_F(SdlDrawerFastPathTest, APictureDrawnAtItsRasterSizeUntintedIsDrawnAsItIs) {
    SdlDrawer drawer(renderer, fonts);
    for (int i = 0; i < 3; ++i) {
        drawer.Draw({Quad(8, 8, 56, 56, {1, 1, 1, 1}, picture, 48)}, clear);
    }
    EXPECT_EQ(drawer.Baked(), 0);
}

// Baking switches the renderer's target mid-frame; the clip in force must hold afterwards.
TEST_F(SdlDrawerFastPathTest, ABakeMadeUnderAClipStaysClipped) {
    SdlDrawer drawer(renderer, fonts);
    DrawList frame{Clip(0, 0, 32, 64), Quad(7, 7, 57, 57, {1, 0.8f, 0.5f, 1}, picture, 50),
                   Quad(40, 0, 64, 64, {1, 1, 1, 0.5f})};
    drawer.Draw(frame, clear);
    std::vector<Uint32> direct = Pixels();
    drawer.Draw(frame, clear);
    ASSERT_EQ(drawer.Baked(), 1);
    EXPECT_EQ(At(34, 32), direct[32 * 64 + 34]) << "right of the clip stays the clear colour";
    EXPECT_LE(Farthest(direct, Pixels()), 8);
}

// Under an opaque page a picture is not drawn but stays cached: shown again it is not made
// again. The page's own fill is the exact colour asked for.
TEST_F(SdlDrawerFastPathTest, APictureUnderAnOpaquePageIsSkippedButKept) {
    SdlDrawer drawer(renderer, fonts);
    Colour page{0.2f, 0.4f, 0.6f, 1};
    drawer.Draw({Quad(7, 7, 57, 57, {1, 1, 1, 1}, picture, 50), Quad(0, 0, 64, 64, page)}, clear);
    EXPECT_EQ(drawer.Rasterised(), 1);
    for (Uint32 pixel : Pixels()) {
        ASSERT_EQ(pixel, 0xFF336699u);
    }
    drawer.Draw({Quad(0, 0, 64, 64, page), Quad(7, 7, 57, 57, {1, 1, 1, 1}, picture, 50)}, clear);
    EXPECT_EQ(drawer.Rasterised(), 1);
    EXPECT_NE(At(32, 32), 0xFF336699u) << "drawn over the page, the picture shows";
}

// Blending leaves the screen's alpha under opaque beneath translucent pictures; the window
// ignores it, and the saved picture must too.
TEST_F(SdlDrawerFastPathTest, ASavedPictureIsOpaqueWhereTranslucentPicturesLie) {
    SdlDrawer drawer(renderer, fonts);
    DrawList frame{Quad(7, 7, 57, 57, {1, 1, 1, 0.6f}, picture, 50),
                   Quad(0, 20, 64, 40, {1, 1, 1, 0.3f})};
    drawer.Draw(frame, clear);
    drawer.Draw(frame, clear); // from the baked copy, blended by the quicker blitter
    std::filesystem::path file = dir.path / "shot.png";
    ASSERT_TRUE(drawer.SavePng(file.string()));
    SDL_Surface* loaded = IMG_Load(file.string().c_str());
    ASSERT_NE(loaded, nullptr);
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    ASSERT_NE(argb, nullptr);
    const auto* p = static_cast<const Uint32*>(argb->pixels);
    int translucent = 0;
    for (int i = 0; i < argb->w * argb->h; ++i) {
        translucent += (p[i] >> 24) != 0xFF ? 1 : 0;
    }
    EXPECT_EQ(translucent, 0);
    EXPECT_EQ(p[32 * 64 + 32] & 0xFFFFFF, At(32, 32) & 0xFFFFFF) << "the colours are kept";
    SDL_FreeSurface(argb);
}

} // namespace

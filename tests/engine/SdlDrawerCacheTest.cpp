/*
 * Draws sprites and text through SdlDrawer on a software renderer and judges its caches by
 * counters and by the pixels left on the surface. Rasterised tells whether a picture was made anew
 * or came from memory, disk or the worker; SpriteBytes and TextBytes are held against their
 * budgets. Several drawers in a row on one cache folder stand for successive runs of the program.
 * As rasters may be made or written on the worker's threads, FinishPrepared or WaitIdle has to
 * come before a check that depends on them. The last tests look at the fonts.
 */
#include "engine/sdl/SdlDrawer.h"
#include "engine/sdl/SdlFonts.h"
#include "support/SoftwareTarget.h"
#include "support/TempDir.h"

#include <SDL.h>
#include <cstring>
#include <gtest/gtest.h>
#include <vector>

namespace {

// A software renderer on a small surface and the drawer under test.
class SdlDrawerCacheTest : public testing::Test {
protected:
    // Members are initialised in the order they are declared: `dir` has to precede `picture`,
    // which writes into it, and `target` has to precede the two pointers copied from it.
    TempDir dir;
    SdlFonts fonts{""};
    SoftwareTarget target;
    SDL_Surface* surface = target.surface;
    SDL_Renderer* renderer = target.renderer;
    std::filesystem::path picture =
        dir.Write("background.svg", "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 10 10'>"
                                    "<rect width='10' height='10' fill='#3050a0'/></svg>");

    // The quad covers 64 x 64 whatever `w` and `h` are; those set only the size of the raster
    // asked for. Tests can so change the raster size and still expect the same area to be painted.
    static DrawCommand Sprite(const std::filesystem::path& file, int w, int h) {
        DrawCommand c;
        c.spritePath = file.string();
        c.pixelWidth = w;
        c.pixelHeight = h;
        c.vertices = {{{0, 0}, {0, 0}, {}},
                      {{64, 0}, {1, 0}, {}},
                      {{64, 64}, {1, 1}, {}},
                      {{0, 64}, {0, 1}, {}}};
        // Two triangles that share the diagonal from the first corner to the third.
        c.indices = {0, 1, 2, 0, 2, 3};
        return c;
    }

    static DrawCommand Text(const std::string& text, float pixels) {
        DrawCommand c;
        c.kind = DrawKind::Text;
        c.lines = {{TextRun{text, {1, 1, 1, 1}}}};
        c.fontPixels = pixels;
        c.box = {0, 0, 64, 64};
        return c;
    }
};

TEST_F(SdlDrawerCacheTest, APictureDrawnEveryFrameStaysWhileManyOthersComeAndGo) {
    SdlDrawer drawer(renderer, fonts);
    // Icons scaled through many sizes, with the background on every frame: the old cache,
    // emptied whenever it held 512 rasters, made the background again every few hundred.
    std::vector<std::filesystem::path> icons;
    for (const char* name : {"a.svg", "b.svg", "c.svg"}) {
        icons.push_back(dir.Write(name, "<svg xmlns='http://www.w3.org/2000/svg' "
                                        "viewBox='0 0 4 4'><circle cx='2' cy='2' r='2'/></svg>"));
    }
    for (const auto& icon : icons) {
        for (int w = 1; w <= 16; ++w) {
            for (int h = 1; h <= 16; ++h) {
                drawer.Draw({Sprite(picture, 576, 1280), Sprite(icon, w, h)}, {0, 0, 0, 1});
            }
        }
    }
    // One raster for the background and 16 * 16 = 256 for each of three icons, 769 in all. One
    // more would mean that something was dropped and made again.
    EXPECT_EQ(drawer.Rasterised(), 1 + 3 * 16 * 16);
    EXPECT_LE(drawer.SpriteBytes(), SdlDrawer::SPRITE_BUDGET);
}

TEST_F(SdlDrawerCacheTest, TextsDroppedFromTheCacheAreCountedTowardsHeapTrims) {
    SdlDrawer drawer(renderer, fonts);
    // A title scaled through every size, as a tween draws it: each size is a texture of its
    // own, and what the cache lets go of them must reach the trimmer.
    std::size_t made = 0;
    // The round number changes the text, so a later round cannot reuse textures of an earlier one.
    // `made` is an estimate, the square of the font size times four bytes, which comes to
    // 2,323,000 bytes a round; the loop runs until that passes three times the trimmer's
    // threshold.
    for (int round = 0; made < 3 * HeapTrimmer::DEFAULT_EVERY_BYTES; ++round) {
        for (int pixels = 20; pixels <= 120; ++pixels) {
            drawer.Draw({Text("Round " + std::to_string(round), static_cast<float>(pixels))},
                        {0, 0, 0, 1});
            made += static_cast<std::size_t>(pixels) * pixels * 4;
        }
    }
    EXPECT_LE(drawer.TextBytes(), SdlDrawer::TEXT_BUDGET);
    EXPECT_GE(drawer.HeapTrims(), 1);
}

TEST_F(SdlDrawerCacheTest, RastersComeFromTheDiskCacheInTheNextRunAndADamagedOneIsMadeAgain) {
    std::filesystem::path folder = dir.path / "cache";
    {
        SdlDrawer first(renderer, fonts, folder);
        first.Draw({Sprite(picture, 40, 40)}, {0, 0, 0, 1});
        EXPECT_EQ(first.Rasterised(), 1);
    }
    // The next drawer paints over the same surface, so the first result is copied for the
    // comparison and freed by hand below.
    SDL_Surface* shot = SDL_DuplicateSurface(surface);
    {
        SdlDrawer second(renderer, fonts, folder);
        second.Draw({Sprite(picture, 40, 40)}, {0, 0, 0, 1});
        EXPECT_EQ(second.Rasterised(), 0);
        EXPECT_EQ(std::memcmp(shot->pixels, surface->pixels, 64 * 64 * 4), 0)
            << "the cached raster draws the same pixels";
    }
    SDL_FreeSurface(shot);
    // Cutting the files short leaves them in place but unusable: the third drawer has to notice
    // this and rasterise instead of drawing what is left.
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        std::filesystem::resize_file(entry.path(), 100);
    }
    SdlDrawer third(renderer, fonts, folder);
    third.Draw({Sprite(picture, 40, 40)}, {0, 0, 0, 1});
    EXPECT_EQ(third.Rasterised(), 1);
    third.FinishPrepared(); // the worker's threads write what the frame made
    SdlDrawer fourth(renderer, fonts, folder);
    fourth.Draw({Sprite(picture, 40, 40)}, {0, 0, 0, 1});
    EXPECT_EQ(fourth.Rasterised(), 0) << "the damaged file was written again";
}

TEST_F(SdlDrawerCacheTest, ANewSizeIsDrawnFromTheLastOneUntilTheWorkerHasMadeIt) {
    SdlDrawer drawer(renderer, fonts);
    drawer.standIns = true;
    drawer.Draw({Sprite(picture, 32, 32)}, {0, 0, 0, 1});
    EXPECT_EQ(drawer.Rasterised(), 1);
    SDL_Surface* shot = SDL_DuplicateSurface(surface);
    // The next frames of a tween: each draws at once, from a raster already there.
    for (int size : {40, 48, 56}) {
        drawer.Draw({Sprite(picture, size, size)}, {0, 0, 0, 1});
        EXPECT_EQ(std::memcmp(shot->pixels, surface->pixels, 64 * 64 * 4), 0)
            << "the picture shows at " << size;
    }
    SDL_FreeSurface(shot);
    EXPECT_TRUE(drawer.Refining()) << "a stand-in asks for the frame to be drawn again";
    drawer.FinishPrepared();
    // The exact count depends on how far the worker got with 40 and 48 before newer sizes were
    // asked for. Only the first raster and the one at 56 are certain, hence at least 2, and the
    // count is saved for the check below.
    int made = drawer.Rasterised();
    EXPECT_GE(made, 2) << "the newest size was made on the worker";
    drawer.Draw({Sprite(picture, 56, 56)}, {0, 0, 0, 1});
    EXPECT_EQ(drawer.Rasterised(), made) << "and is drawn from then on";
    EXPECT_FALSE(drawer.Refining());
    EXPECT_GE(drawer.SpriteBytes(), 56u * 56 * 4);
}

TEST_F(SdlDrawerCacheTest, APictureWantedSoonIsHeldReadyAndOneWantedLaterOnlyOnDisk) {
    // The disk cache is emptied between the making ahead and the draw: only a raster held in
    // memory spares the frame a second rasterisation.
    struct Case {
        bool soon;
        int rasterisedByTheDraw;
    };
    // With `soon` the total stays at 1 + 0, as the draw takes the held raster; without it the draw
    // finds neither memory nor disk and the total is 1 + 1.
    for (Case c : {Case{true, 0}, Case{false, 1}}) {
        std::filesystem::path folder = dir.path / (c.soon ? "cache-soon" : "cache-later");
        SdlDrawer drawer(renderer, fonts, folder);
        drawer.Prepare(picture.string(), 48, 48, c.soon);
        // Has to come before the folder is removed: a raster still being made could otherwise
        // reach the disk afterwards, and the count would not be settled.
        drawer.FinishPrepared();
        ASSERT_EQ(drawer.Rasterised(), 1) << "soon " << c.soon;
        std::filesystem::remove_all(folder);
        drawer.Draw({Sprite(picture, 48, 48)}, {0, 0, 0, 1});
        EXPECT_EQ(drawer.Rasterised(), 1 + c.rasterisedByTheDraw) << "soon " << c.soon;
        EXPECT_GE(drawer.SpriteBytes(), 48u * 48 * 4) << "soon " << c.soon;
    }
}

TEST_F(SdlDrawerCacheTest, APictureWithoutAnEarlierSizeIsMadeAtOnceEvenWithStandIns) {
    SdlDrawer drawer(renderer, fonts);
    drawer.standIns = true;
    // There is no earlier raster to stretch here, so waiting for the worker would leave the
    // picture out of the frame; it is made within the draw instead.
    drawer.Draw({Sprite(picture, 48, 48)}, {0, 0, 0, 1});
    EXPECT_EQ(drawer.Rasterised(), 1);
    SdlDrawer exact(renderer, fonts);
    exact.Draw({Sprite(picture, 32, 32)}, {0, 0, 0, 1});
    exact.Draw({Sprite(picture, 48, 48)}, {0, 0, 0, 1});
    EXPECT_EQ(exact.Rasterised(), 2) << "without stand-ins every size is made when drawn";
}

TEST_F(SdlDrawerCacheTest, AFirstFramesPicturesAreMadeBeforeTheDrawerExistsAndDrawnFromThem) {
    // What the window does while its renderer is being made: the worker is asked for the
    // frame's pictures, then handed to the drawer, which only uploads them.
    auto disk = std::make_unique<RasterCache>(dir.path / "cache");
    // The worker keeps a plain pointer to the cache. Moving both unique_ptrs into the drawer below
    // leaves the cache at the same address, so that pointer stays good, but the cache has to
    // outlive the worker.
    auto worker = std::make_unique<RasterWorker>(disk.get());
    std::filesystem::path other = dir.Write(
        "other.svg", "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 4 4'><circle cx='2' "
                     "cy='2' r='2'/></svg>");
    DrawList frame{Sprite(picture, 48, 48), Sprite(other, 20, 20), Sprite(picture, 30, 30),
                   Text("Go", 20)};
    SdlDrawer::AskForFrame(*worker, frame);
    worker->WaitIdle();
    EXPECT_EQ(worker->Rasterised(), 3) << "each picture at each size, and nothing for text";
    SdlDrawer drawer(renderer, fonts, std::move(disk), std::move(worker));
    drawer.standIns = true;
    drawer.Draw(frame, {0, 0, 0, 1});
    // The drawer's count includes what the worker made before the handover, so an unchanged 3
    // means that drawing added none.
    EXPECT_EQ(drawer.Rasterised(), 3) << "drawn from what the worker made";
}

TEST_F(SdlDrawerCacheTest, TextAtEverySizeOfAScaleTweenStaysWithinTheBudget) {
    SdlDrawer drawer(renderer, fonts);
    for (int pixels = 4; pixels <= 240; pixels += 4) {
        drawer.Draw({Text("WORD BUCKET WWWW", static_cast<float>(pixels))}, {0, 0, 0, 1});
    }
    EXPECT_GT(drawer.TextBytes(), 0u);
    // The largest sizes alone pass the budget; a later frame with other text trims it.
    drawer.Draw({Text("NEXT", 20)}, {0, 0, 0, 1});
    EXPECT_LE(drawer.TextBytes(), SdlDrawer::TEXT_BUDGET);
}

TEST_F(SdlDrawerCacheTest, TheSecondFaceOpensOnlyForTextTheMainFaceLacks) {
    SdlDrawer drawer(renderer, fonts);
    drawer.Draw({Text("Şişli ЖУК Größe", 30), Text("WORT", 60)}, {0, 0, 0, 1});
    EXPECT_FALSE(fonts.FallbackOpened());
    EXPECT_FALSE(fonts.NeedsFallback(0x015E)); // Ş
    // Without a second face, or when it is the same file as the main one, the rest could not show
    // a switch. GTEST_SKIP returns from the test, so the checks after it do not run.
    if (SdlFonts::FindFallbackFont().first.empty() ||
        SdlFonts::FindFallbackFont().first == fonts.File()) {
        GTEST_SKIP() << "no separate CJK face installed";
    }
    drawer.Draw({Text("ひらがな", 30)}, {0, 0, 0, 1});
    EXPECT_TRUE(fonts.FallbackOpened());
    EXPECT_TRUE(fonts.NeedsFallback(0x3072)); // ひ
}

TEST_F(SdlDrawerCacheTest, OneFaceServesEverySize) {
    TTF_Font* small = fonts.AtPixels(12);
    // Read before 48 is asked for: both calls return the same TTF_Font, and the second one resizes
    // it, so reading the height later would give the large one.
    int smallHeight = TTF_FontHeight(small);
    TTF_Font* large = fonts.AtPixels(48);
    EXPECT_EQ(small, large);
    // The sizes differ by a factor of 4; asking for more than 3 leaves room for rounding of the
    // heights.
    EXPECT_GT(TTF_FontHeight(large), 3 * smallHeight);
    // The shared face was last set to 48, so LineSkip has to select 12 itself rather than read
    // whatever size is current.
    EXPECT_EQ(fonts.LineSkip(12), TTF_FontLineSkip(fonts.AtPixels(12)));
}

} // namespace

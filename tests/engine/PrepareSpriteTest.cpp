/*
 * Checks that a picture wanted ahead of its use reaches the renderer once, in the next frame, with
 * its looked-up path and the view's size in pixels. The fixture joins an Engine to a recording
 * renderer and one view; the tests queue requests with PrepareSprite, run a frame and read what
 * Prepare was given.
 */
#include "engine/Engine.h"
#include "engine/HeadlessBackend.h"

#include <cmath>
#include <gtest/gtest.h>
#include <tuple>
#include <vector>

namespace {

// Records what it is asked to make ahead; draws nothing.
class PreparingRenderer : public FrameRenderer {
public:
    Vec2 PixelSize() const override { return {540, 1170}; }
    void Render(const DrawList&) override {}
    void Prepare(const std::string& path, int w, int h, bool soon) override {
        asked.emplace_back(path, w, h);
        soonFlags.push_back(soon);
    }

    std::vector<std::tuple<std::string, int, int>> asked;
    std::vector<bool> soonFlags;
};

class PrepareSpriteTest : public testing::Test {
protected:
    PrepareSpriteTest() {
        backend.SetRenderer(&renderer);
        // An empty path means there is no such picture; other keys become a path, so "city" gives
        // pictures/city.svg.
        engine.sprites = [](const std::string& key) {
            return key == "unknown" ? std::string{} : "pictures/" + key + ".svg";
        };
        auto made = std::make_unique<View>("background");
        made->sizeDelta = {200, 100};
        made->scale = {2, 1};
        made->image = ImageFacet{};
        view = engine.Root().AddChild(std::move(made));
    }

    // The engine is constructed from the backend, so the backend must be declared first.
    HeadlessBackend backend{{540, 1170}};
    PreparingRenderer renderer;
    Engine engine{backend};
    View* view = nullptr;
};

TEST_F(PrepareSpriteTest, APictureIsAskedForAtTheViewsSizeInPixelsOnce) {
    engine.PrepareSprite(*view, "city");
    EXPECT_TRUE(renderer.asked.empty()); // asked of the renderer in the frame, after layout
    engine.RunFrame();
    float pixels = engine.Space().UnitsToPixels();
    ASSERT_EQ(renderer.asked.size(), 1u);
    // The view is 200 by 100 units with scale {2, 1}, hence 400 by 100 before the conversion to
    // pixels.
    EXPECT_EQ(renderer.asked[0], std::make_tuple(std::string("pictures/city.svg"),
                                                 static_cast<int>(std::lround(400 * pixels)),
                                                 static_cast<int>(std::lround(100 * pixels))));
    engine.RunFrame();
    EXPECT_EQ(renderer.asked.size(), 1u);
}

TEST_F(PrepareSpriteTest, APictureWantedSoonIsAskedForAsSoonAndOneWantedLaterAsLater) {
    engine.PrepareSprite(*view, "city");
    engine.PrepareSprite(*view, "next", true);
    engine.RunFrame();
    ASSERT_EQ(renderer.asked.size(), 2u);
    EXPECT_EQ(std::get<0>(renderer.asked[1]), "pictures/next.svg");
    EXPECT_EQ(renderer.soonFlags, (std::vector<bool>{false, true}));
}

TEST_F(PrepareSpriteTest, NothingIsAskedForAGoneViewOrAnUnknownPicture) {
    engine.PrepareSprite(*view, "unknown");
    // Queued while the view still exists, so it is the Destroy before the frame that must cancel
    // it.
    engine.PrepareSprite(*view, "city");
    view->Destroy();
    engine.RunFrame();
    EXPECT_TRUE(renderer.asked.empty());
}

} // namespace

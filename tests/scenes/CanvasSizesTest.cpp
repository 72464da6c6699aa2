/*
 * Loads the game scene at several portrait sizes and looks for drawn views that stick out of the
 * canvas. For each size the home and level pages are switched on in turn and one frame is run.
 * ExpectInside then walks the tree and collects the path of each offender, so that one failure
 * lists them all.
 */
#include "engine/Engine.h"
#include "engine/HeadlessBackend.h"
#include "engine/SceneReader.h"
#include "engine/ViewBinder.h"

#include <gtest/gtest.h>
#include <set>

namespace {

// Views parked outside the canvas on purpose until an animation brings them in.
const std::set<std::string> PARKED = {"warningPanel"};

// A page is a set of panels to turn on and a set to turn off. Both pages use the same loaded tree,
// so each must also hide what the other one showed.
struct Page {
    const char* name;
    std::vector<const char*> shown;
    std::vector<const char*> hidden;
};

class CanvasSizes : public testing::TestWithParam<Vec2> {
protected:
    // Every drawn view that is neither parked nor clipped by a scroll view lies inside the canvas.
    static void ExpectInside(const View& v, Vec2 half, const std::string& path, bool clipped,
                             std::vector<std::string>& outside) {
        // Returning here skips the children too: whatever hangs below an inactive, parked or
        // zero-scaled view is not checked.
        if (!v.ActiveSelf() || PARKED.contains(v.name) || v.scale.x == 0 || v.scale.y == 0) {
            return;
        }
        if ((v.image || v.text) && !clipped) {
            Rect r = v.LocalRect();
            // Two opposite corners are enough for a rectangle that is not rotated.
            for (Vec2 corner : {Vec2{r.x, r.y}, Vec2{r.x + r.w, r.y + r.h}}) {
                Vec2 w = v.LocalToWorld(corner);
                // The canvas centre is the origin, so half its size is the limit on either side,
                // with 1 unit of slack for rounding. With a half width of 270, a corner at 270.8
                // passes and one at 271.5 does not.
                if (std::abs(w.x) > half.x + 1 || std::abs(w.y) > half.y + 1) {
                    outside.push_back(path);
                    break;
                }
            }
        }
        for (auto& c : v.Children()) {
            // Clipping is passed down to all descendants, while the clipping view itself is still
            // checked, as its flag counts only for its children.
            ExpectInside(*c, half, path + "/" + c->name, clipped || v.clipChildren, outside);
        }
    }
};

TEST_P(CanvasSizes, EveryPageStaysInsideTheCanvas) {
    HeadlessBackend backend(GetParam());
    Engine engine(backend);
    SceneCatalog catalog(std::filesystem::path(ZEPHYRA_SOURCE_DIR) / "resources");
    View* game = engine.Root().AddChild(std::move(catalog.LoadByName("game").root));
    const Page pages[] = {
        {"home", {"homePagePanel"}, {"gamePagePanel"}},
        {"level", {"gamePagePanel"}, {"homePagePanel"}},
    };
    for (const Page& page : pages) {
        for (const char* name : page.shown) {
            ViewBinder::FindAny(*game, name)->SetActive(true);
        }
        for (const char* name : page.hidden) {
            ViewBinder::FindAny(*game, name)->SetActive(false);
        }
        // The frame comes after the panels are switched and before the check, so that the
        // positions measured are those of the page now showing.
        backend.Advance(0.016);
        engine.RunFrame();
        std::vector<std::string> outside;
        ExpectInside(*game, engine.Root().Size() * 0.5f, game->name, false, outside);
        EXPECT_TRUE(outside.empty()) << page.name << " at " << GetParam().x << "x" << GetParam().y
                                     << ": " << testing::PrintToString(outside);
    }
}

INSTANTIATE_TEST_SUITE_P(PortraitScreens, CanvasSizes,
                         testing::Values(Vec2{360, 640}, Vec2{400, 700}, Vec2{450, 1170},
                                         Vec2{540, 1170}, Vec2{720, 1280}, Vec2{1080, 1920},
                                         Vec2{1080, 2400}, Vec2{1440, 3200}));

} // namespace

#include "EngineFixture.h"

namespace {

// Rows of a clipped viewport far outside it are left out of the draw list; rows inside or
// just outside (within half the viewport) are drawn and clipped.
TEST_F(EngineFixture, AClippingViewSkipsChildrenFarOutsideIt) {
    engine.buildDrawListHeadless = true;
    View* viewport = Add(engine.Root(), "viewport", {400, 400});
    viewport->clipChildren = true;
    const float offsets[] = {0, 250, 350, 500, -900};
    const bool drawn[] = {true, true, true, false, false};
    for (float y : offsets) {
        View* row = Add(*viewport, "row", {400, 100}, {0, y});
        row->image = ImageFacet{};
        row->image->colour = {1, 1, 1, 1};
    }
    Step(0.016);
    int meshes = 0;
    for (const DrawCommand& c : engine.LastDrawList()) {
        meshes += c.kind == DrawKind::Mesh ? 1 : 0;
    }
    int expected = 0;
    for (bool d : drawn) {
        expected += d ? 1 : 0;
    }
    EXPECT_EQ(meshes, expected);
    viewport->clipChildren = false;
    Step(0.016);
    EXPECT_EQ(engine.LastDrawList().size(), 5u) << "without clipping every row draws";
}

} // namespace

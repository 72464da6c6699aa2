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

// In a scroll view the panels hang from one content view as tall as the list: the panels far
// outside the viewport are left out, and so is anything drawn fully transparent.
TEST_F(EngineFixture, AScrollViewSkipsContentPanelsFarOutsideAndInvisibleImages) {
    engine.buildDrawListHeadless = true;
    View* viewport = Add(engine.Root(), "viewport", {400, 400});
    viewport->clipChildren = true;
    View* content = Add(*viewport, "content", {400, 4000});
    viewport->scroll = ScrollViewFacet{};
    viewport->scroll->content = content;
    const float offsets[] = {0, 250, 700, -1500};
    for (float y : offsets) {
        View* panel = Add(*content, "panel", {400, 100}, {0, y});
        panel->image = ImageFacet{};
        panel->image->colour = {1, 1, 1, 1};
    }
    View* transparent = Add(*content, "transparent", {400, 100});
    transparent->image = ImageFacet{};
    transparent->image->colour = {1, 1, 1, 0};
    Step(0.016);
    int meshes = 0;
    for (const DrawCommand& c : engine.LastDrawList()) {
        meshes += c.kind == DrawKind::Mesh ? 1 : 0;
    }
    EXPECT_EQ(meshes, 2) << "the panels at 0 and 250 only";
    viewport->scroll.reset();
    Step(0.016);
    meshes = 0;
    for (const DrawCommand& c : engine.LastDrawList()) {
        meshes += c.kind == DrawKind::Mesh ? 1 : 0;
    }
    EXPECT_EQ(meshes, 4) << "a plain child's children are not culled";
}

} // namespace

/*
 * Checks what a new screen size does to a running engine, then the size arithmetic on its own. The
 * first part steps the engine before the resize, in the frame that meets it and once after,
 * comparing the listener's calls and a child's position. The second part builds a CanvasSpace for
 * several screens and maps points between pixels and canvas.
 */
#include "EngineFixture.h"

namespace {

TEST_F(EngineFixture, AResizeRebuildsLayoutsAndTellsListenersOnce) {
    // A full-width row laying out two children from its left edge.
    View* row = Add(engine.Root(), "row", {0, 100});
    row->anchorMin = {0, 0.5f};
    row->anchorMax = {1, 0.5f};
    row->layout = LayoutGroup{};
    row->layout->kind = LayoutKind::Horizontal;
    row->layout->childAlignment = {0.5f, 0.5f};
    View* a = Add(*row, "a", {100, 100});
    Add(*row, "b", {100, 100});
    std::vector<Vec2> told;
    Lifetime owner;
    engine.AddResizeListener(owner, [&](Vec2 canvas) { told.push_back(canvas); });
    Step(0.016);
    EXPECT_TRUE(told.empty());
    float before = a->WorldPosition().x; // centred pair: the left one at -50
    EXPECT_NEAR(before, -50, 1e-3);

    backend.SetScreenPixels({720, 1170});
    Step(0.016);
    ASSERT_EQ(told.size(), 1u);
    EXPECT_NEAR(told[0].x, 1440, 1e-3);
    EXPECT_NEAR(engine.Root().Size().x, 1440, 1e-3);
    EXPECT_NEAR(a->WorldPosition().x, -50, 1e-3) << "re-centred in the wider row";
    // The row is now 1440 wide with its centre at 720; the 200-wide pair spans 620 to 820, so the
    // first child's middle is at 670.
    EXPECT_NEAR(a->anchoredPosition.x, 670, 1e-3) << "placed again from the row's new left edge";
    Step(0.016);
    EXPECT_EQ(told.size(), 1u);
}

} // namespace

namespace {

struct SpaceCase {
    Vec2 pixels;
    Vec2 canvas;
};

class CanvasShape : public testing::TestWithParam<SpaceCase> {};

TEST_P(CanvasShape, KeepsTheHeightOrTheReferenceWidthAndMapsBothWays) {
    CanvasSpace space{GetParam().pixels};
    Vec2 size = space.CanvasSize();
    EXPECT_NEAR(size.x, GetParam().canvas.x, 0.5);
    EXPECT_NEAR(size.y, GetParam().canvas.y, 0.5);
    Vec2 corner = space.ScreenToWorld({0, 0});
    EXPECT_NEAR(corner.x, -size.x / 2, 0.01);
    EXPECT_NEAR(corner.y, size.y / 2, 0.01);
    Vec2 back = space.WorldToScreen({123, -456});
    Vec2 again = space.ScreenToWorld(back);
    EXPECT_NEAR(again.x, 123, 0.01);
    EXPECT_NEAR(again.y, -456, 0.01);
}

// The canvas is 2340 high unless its width would fall below 1080. For 450 x 1170 the height rule
// gives 450 * 2 = 900, too narrow, so the width becomes 1080 and the height 1170 * 1080 / 450 =
// 2808.
INSTANTIATE_TEST_SUITE_P(Screens, CanvasShape,
                         testing::Values(SpaceCase{{540, 1170}, {1080, 2340}},
                                         SpaceCase{{720, 1280}, {1316.25f, 2340}},
                                         SpaceCase{{360, 640}, {1316.25f, 2340}},
                                         SpaceCase{{450, 1170}, {1080, 2808}},
                                         SpaceCase{{1440, 3200}, {1080, 2400}}));

} // namespace

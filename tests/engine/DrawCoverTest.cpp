#include "engine/DrawCover.h"

#include "support/SoftwareTarget.h"

#include <gtest/gtest.h>
#include <string>

namespace {

// An upright quad from (x0, y0) to (x1, y1) in screen pixels, y down, in the walker's order.
DrawCommand Quad(float x0, float y0, float x1, float y1, float alpha = 1, std::string sprite = {}) {
    return UprightQuad(x0, y0, x1, y1, {0.2f, 0.3f, 0.4f, alpha}, std::move(sprite));
}

DrawCommand Turned(float cx, float cy, float r) {
    DrawCommand c = Quad(0, 0, 0, 0, 1, "tile.svg");
    c.vertices[0].position = {cx - r, cy};
    c.vertices[1].position = {cx, cy + r};
    c.vertices[2].position = {cx + r, cy};
    c.vertices[3].position = {cx, cy - r};
    return c;
}

DrawCommand Clip(float x, float y, float w, float h) {
    DrawCommand c;
    c.kind = DrawKind::PushClip;
    c.box = {x, y, w, h};
    return c;
}

DrawCommand Pop() {
    DrawCommand c;
    c.kind = DrawKind::PopClip;
    return c;
}

DrawCommand Label(float x, float y, float w, float h) {
    DrawCommand c;
    c.kind = DrawKind::Text;
    c.lines = {{TextRun{"Lisbon", {1, 1, 1, 1}}}};
    c.fontPixels = 20;
    c.box = {x, y, w, h};
    return c;
}

struct CoverCase {
    const char* name;
    DrawList list;
    std::vector<bool> covered;
};

class DrawCoverTest : public testing::TestWithParam<CoverCase> {};

TEST_P(DrawCoverTest, FlagsOnlyWhatALaterOpaqueRectanglePaintsOver) {
    const CoverCase& c = GetParam();
    EXPECT_EQ(CoveredCommands(c.list, {540, 1170}), c.covered);
}

// The page below is a 540x1170 screen; the page over it fills 0..540 x 95..1170.
INSTANTIATE_TEST_SUITE_P(
    Cases, DrawCoverTest,
    testing::Values(
        CoverCase{"PictureUnderAPage",
                  {Quad(40, 180, 500, 440, 1, "logo.svg"), Quad(0, 95, 540, 1170)},
                  {true, false}},
        CoverCase{"WholeScreenPictureUnderAWholeScreenPage",
                  {Quad(0, 0, 540, 1170, 1, "bg.svg"), Quad(0, 0, 540, 1170)},
                  {true, false}},
        CoverCase{"PictureReachingAboveThePage",
                  {Quad(40, 60, 500, 440, 1, "logo.svg"), Quad(0, 95, 540, 1170)},
                  {false, false}},
        CoverCase{"PictureOverThePage",
                  {Quad(0, 95, 540, 1170), Quad(40, 180, 500, 440, 1, "logo.svg")},
                  {false, false}},
        CoverCase{"UnderATranslucentPage",
                  {Quad(40, 180, 500, 440, 1, "logo.svg"), Quad(0, 95, 540, 1170, 0.94f)},
                  {false, false}},
        CoverCase{"UnderAPictureThatMayHaveHoles",
                  {Quad(40, 180, 500, 440), Quad(0, 95, 540, 1170, 1, "panel.svg")},
                  {false, false}},
        CoverCase{
            "TurnedTileUnderAPage", {Turned(70, 420, 40), Quad(0, 95, 540, 1170)}, {true, false}},
        CoverCase{"TurnedTileMayBleedAPixelPastThePageEdge",
                  {Turned(70, 135.5f, 40), Quad(0, 95, 540, 1170)},
                  {false, false}},
        // Off whole pixels the far edge of a fill may stop a pixel short.
        CoverCase{"FractionalPageLeavesItsLastColumn",
                  {Quad(400, 200, 539, 300, 1, "a.svg"), Quad(0.5f, 95, 539.5f, 1170),
                   Quad(400, 200, 538, 300, 1, "a.svg"), Quad(0.5f, 95, 539.5f, 1170)},
                  {false, false, true, false}},
        // The clip of the page's fill bounds what it paints.
        CoverCase{"PageFillClippedShort",
                  {Quad(40, 180, 500, 440, 1, "logo.svg"), Clip(0, 95, 540, 200),
                   Quad(0, 95, 540, 1170), Pop()},
                  {false, false, false, false}},
        // A clip bounds what the covered command could show.
        CoverCase{"ClippedToInsideThePage",
                  {Clip(0, 100, 540, 300), Quad(20, 40, 520, 380, 1, "panel.svg"), Pop(),
                   Quad(0, 95, 540, 1170)},
                  {false, true, false, false}},
        // Out of sight anyway: left to the renderer's clipping so its picture stays warm.
        CoverCase{"OutsideItsClip",
                  {Clip(0, 100, 540, 300), Quad(20, 600, 520, 700, 1, "panel.svg"), Pop(),
                   Quad(0, 95, 540, 1170)},
                  {false, false, false, false}},
        // Text may run past its box's sides: only a page as wide as the screen covers it.
        CoverCase{"LabelUnderAFullWidthPage",
                  {Label(90, 300, 360, 50), Quad(0, 95, 540, 1170)},
                  {true, false}},
        CoverCase{"LabelUnderANarrowPanel",
                  {Label(90, 300, 360, 50), Quad(20, 95, 520, 1170)},
                  {false, false}},
        CoverCase{"LabelWhoseLinesReachAboveThePage",
                  {Label(90, 100, 360, 10), Quad(0, 95, 540, 1170)},
                  {false, false}},
        // Two fills side by side do not add up to one: each command must fit inside one.
        CoverCase{"AcrossTwoHalves",
                  {Quad(200, 300, 340, 400, 1, "a.svg"), Quad(0, 95, 270, 1170),
                   Quad(270, 95, 540, 1170)},
                  {false, false, false}},
        // A fill painted over by a later one is covered itself.
        CoverCase{"FillUnderAFill",
                  {Quad(100, 200, 300, 400), Quad(0, 95, 540, 1170), Clip(0, 0, 540, 1170), Pop()},
                  {true, false, false, false}}),
    [](const testing::TestParamInfo<CoverCase>& info) { return std::string(info.param.name); });

} // namespace

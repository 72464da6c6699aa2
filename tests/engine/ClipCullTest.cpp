#include "EngineFixture.h"
#include "engine/TextMeasurer.h"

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

namespace {

// Every code point is half its pixel size wide.
class HalfWidthMeasurer : public TextMeasurer {
public:
    float Width(std::string_view utf8, int pixels) override {
        return static_cast<float>(utf8.size()) * static_cast<float>(pixels) / 2;
    }
    float LineHeight(int pixels) override { return static_cast<float>(pixels) * 1.2f; }
};

// A text that shrinks to fit stays hidden while its view is scaled to nothing: fitting must not
// bring back a one-pixel speck of it.
TEST_F(EngineFixture, AFittedTextScaledToNothingIsNotDrawn) {
    HalfWidthMeasurer measurer;
    engine.textMeasurer = &measurer;
    engine.buildDrawListHeadless = true;
    View* panel = Add(engine.Root(), "panel", {600, 200});
    View* label = Add(*panel, "label", {600, 200});
    label->text = TextFacet{};
    label->text->text = "The Sea";
    label->text->fontSize = 60;
    label->text->minFontSize = 36;
    auto texts = [&] {
        int n = 0;
        for (const DrawCommand& c : engine.LastDrawList())
            n += c.kind == DrawKind::Text ? 1 : 0;
        return n;
    };
    Step(0.016);
    EXPECT_EQ(texts(), 1);
    for (float scale : {0.0f, 0.001f}) {
        panel->scale = {scale, scale};
        Step(0.016);
        EXPECT_EQ(texts(), 0) << "at scale " << scale;
    }
    engine.textMeasurer = nullptr;
}

} // namespace

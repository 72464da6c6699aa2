#include "engine/Engine.h"
#include "engine/HeadlessBackend.h"
#include "engine/sdl/SdlFonts.h"
#include "engine/sdl/SdlOffscreenRenderer.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace {

// Renders a grid of tiles and a text offscreen and checks the pixels where the layout put them.
TEST(OffscreenScreenshot, DrawsTilesAndTextWhereTheLayoutPutThem) {
    HeadlessBackend backend({540, 1170});
    SdlFonts fonts("");
    SdlOffscreenRenderer renderer(backend.ScreenPixels(), fonts);
    renderer.clearColour = {0, 0, 0, 1};
    backend.SetRenderer(&renderer);
    Engine engine(backend);

    auto grid = std::make_unique<View>("grid");
    grid->sizeDelta = {600, 400};
    grid->anchoredPosition = {0, -600};
    grid->layout = LayoutGroup{};
    grid->layout->cellSize = {200, 200};
    grid->layout->columns = 3;
    View* g = engine.Root().AddChild(std::move(grid));
    const Colour colours[] = {{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}, {1, 1, 0, 1}};
    for (const Colour& c : colours) {
        auto tile = std::make_unique<View>("tile");
        tile->image = ImageFacet{};
        tile->image->colour = c;
        g->AddChild(std::move(tile));
    }
    auto label = std::make_unique<View>("label");
    label->sizeDelta = {1000, 200};
    label->anchoredPosition = {0, 600};
    label->text = TextFacet{};
    label->text->text = "<color=#ffffff>ŞЖ日 WWWW</color>";
    label->text->fontSize = 120;
    engine.Root().AddChild(std::move(label));

    backend.Advance(1.0 / 60);
    engine.RunFrame();

    // Cell i of the grid, row by row from the top left; world to screen halves the units.
    const Vec2 centres[] = {{-200, -500}, {0, -500}, {200, -500}, {-200, -700}};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        Vec2 p = engine.Space().WorldToScreen(centres[i]);
        EXPECT_EQ(renderer.PixelAt(int(p.x), int(p.y)), colours[i]);
    }
    Vec2 emptyCell = engine.Space().WorldToScreen({200, -700});
    EXPECT_EQ(renderer.PixelAt(int(emptyCell.x), int(emptyCell.y)), (Colour{0, 0, 0, 1}));

    // The text's white pixels lie inside its box and nowhere above or below it.
    Vec2 top = engine.Space().WorldToScreen({-500, 700}),
         bottom = engine.Space().WorldToScreen({500, 500});
    int inside = 0, outside = 0;
    for (int y = 0; y < 1170; ++y) {
        for (int x = 0; x < 540; ++x) {
            Colour c = renderer.PixelAt(x, y);
            if (c.r > 0.9f && c.g > 0.9f && c.b > 0.9f) {
                bool in = x >= top.x && x <= bottom.x && y >= top.y && y <= bottom.y;
                (in ? inside : outside)++;
            }
        }
    }
    EXPECT_GT(inside, 500);
    EXPECT_EQ(outside, 0);
    auto file = std::filesystem::temp_directory_path() / "zephyra_offscreen_test.png";
    EXPECT_TRUE(renderer.SavePng(file.string()));
    EXPECT_GT(std::filesystem::file_size(file), 1000u);
    std::filesystem::remove(file);
}

} // namespace

namespace {

// The measurer that fits text and the drawer that draws it agree: each line of a wrapped,
// left-aligned text ends where the measured width says, in Latin, Cyrillic and kana alike.
TEST(OffscreenScreenshot, WrappedLinesEndWhereTheyWereMeasured) {
    HeadlessBackend backend({540, 1170});
    SdlFonts fonts("");
    SdlOffscreenRenderer renderer(backend.ScreenPixels(), fonts);
    renderer.clearColour = {0, 0, 0, 1};
    backend.SetRenderer(&renderer);
    Engine engine(backend);
    auto label = std::make_unique<View>("label");
    label->sizeDelta = {700, 600};
    label->text = TextFacet{};
    label->text->text = "WWWW Жжж かなカナ WWW ЖЖ ののの";
    label->text->fontSize = 80;
    label->text->align = TextAlign::Left;
    label->text->colour = {1, 1, 1, 1};
    label->text->wrap = true;
    View* view = engine.Root().AddChild(std::move(label));
    backend.Advance(1.0 / 60);
    engine.RunFrame();

    auto fit = FitViewText(*view, engine.Space(), engine.TextLayouts());
    ASSERT_TRUE(fit);
    ASSERT_GE(fit->lines.size(), 2u);
    EXPECT_FALSE(fit->overflows);
    // Rightmost lit pixel of the whole text against the widest measured line.
    int right = -1;
    for (int y = 0; y < 1170; ++y) {
        for (int x = 0; x < 540; ++x) {
            if (renderer.PixelAt(x, y).r > 0.5f) {
                right = std::max(right, x);
            }
        }
    }
    float left = engine.Space().WorldToScreen({-350, 0}).x;
    EXPECT_NEAR(float(right), left + fit->extent.x, 4.0f);
    EXPECT_LE(float(right), engine.Space().WorldToScreen({350, 0}).x);
}

} // namespace

namespace {

// Upright rectangles take a faster path than rotated ones; both blend the same.
TEST(OffscreenScreenshot, UprightAndRotatedRectanglesBlendAlike) {
    HeadlessBackend backend({540, 1170});
    SdlFonts fonts("");
    SdlOffscreenRenderer renderer(backend.ScreenPixels(), fonts);
    renderer.clearColour = {0, 0, 0, 1};
    backend.SetRenderer(&renderer);
    Engine engine(backend);
    for (float rotation : {0.0f, 30.0f}) {
        auto v = std::make_unique<View>("rect");
        v->sizeDelta = {300, 300};
        v->anchoredPosition = {rotation == 0 ? -250.0f : 250.0f, 0};
        v->rotation = rotation;
        v->image = ImageFacet{};
        v->image->colour = {1, 0.5f, 1, 0.5f};
        engine.Root().AddChild(std::move(v));
    }
    backend.Advance(1.0 / 60);
    engine.RunFrame();
    for (float x : {-250.0f, 250.0f}) {
        Vec2 p = engine.Space().WorldToScreen({x, 0});
        Colour c = renderer.PixelAt(int(p.x), int(p.y));
        EXPECT_NEAR(c.r, 0.5f, 0.01f) << x;
        EXPECT_NEAR(c.g, 0.25f, 0.01f) << x;
    }
    Vec2 outside = engine.Space().WorldToScreen({-250, 200});
    EXPECT_EQ(renderer.PixelAt(int(outside.x), int(outside.y)), (Colour{0, 0, 0, 1}));
}

} // namespace

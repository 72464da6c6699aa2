#include "EngineFixture.h"
#include "engine/HitTest.h"

namespace {

class InputTest : public EngineFixture {
protected:
    // The canvas is 1080 x 2340 units on a 540 x 1170 screen: one pixel is two units.
    Vec2 ScreenOf(Vec2 world) { return engine.Space().WorldToScreen(world); }

    View* AddButton(View& parent, const std::string& name, Vec2 pos, int& clicks) {
        View* b = Add(parent, name, {200, 100}, pos);
        b->image = ImageFacet{};
        b->button = ButtonFacet{};
        b->button->AddListener([&clicks] { ++clicks; });
        return b;
    }
};

TEST_F(InputTest, PointerStatesAndPositionsFollowThePress) {
    backend.QueueDrag(ScreenOf({0, 0}), ScreenOf({100, 0}), 2);
    Step(0.016);
    EXPECT_TRUE(engine.input.pointerDown);
    EXPECT_TRUE(engine.input.pointerHeld);
    EXPECT_EQ(engine.input.screenPosition, (Vec2{270, 585}));
    Step(0.016, 2);
    EXPECT_FALSE(engine.input.pointerDown);
    EXPECT_TRUE(engine.input.pointerHeld);
    EXPECT_NEAR(engine.input.worldPosition.x, 100, 1e-3);
    Step(0.016);
    EXPECT_TRUE(engine.input.pointerUp);
    EXPECT_FALSE(engine.input.pointerHeld);
    Step(0.016);
    EXPECT_FALSE(engine.input.pointerUp);
}

TEST_F(InputTest, BackKeyLastsOneFrame) {
    backend.Queue({PlatformEvent::Kind::Back, {}});
    Step(0.016);
    EXPECT_TRUE(engine.input.backPressed);
    Step(0.016);
    EXPECT_FALSE(engine.input.backPressed);
}

TEST_F(InputTest, BoardHitTestsSeeOnlyViewsWithAColliderEvenUnderAPanel) {
    View* board = Add(engine.Root(), "board", {400, 400});
    View* tile = Add(*board, "tile", {100, 100}, {100, 0});
    tile->collider = true;
    View* decor = Add(*board, "decor", {100, 100}, {-100, 0});
    decor->image = ImageFacet{};
    View* panel = Add(engine.Root(), "panel", {1080, 2340});
    panel->image = ImageFacet{};
    EXPECT_EQ(FindColliderAt(engine.Root(), {100, 0}), tile);
    EXPECT_EQ(FindColliderAt(engine.Root(), {-100, 0}), nullptr);
    EXPECT_EQ(FindRaycastTarget(engine.Root(), {100, 0}), panel);
    tile->SetActive(false);
    EXPECT_EQ(FindColliderAt(engine.Root(), {100, 0}), nullptr);
}

TEST_F(InputTest, HitTestsFollowScaleAndRotation) {
    View* tile = Add(engine.Root(), "tile", {100, 20}, {0, 0});
    tile->collider = true;
    tile->rotation = 90;
    EXPECT_EQ(FindColliderAt(engine.Root(), {0, 45}), tile);
    EXPECT_EQ(FindColliderAt(engine.Root(), {45, 0}), nullptr);
    tile->scale = {1, 3};
    EXPECT_EQ(FindColliderAt(engine.Root(), {25, 0}), tile);
}

TEST_F(InputTest, ClickReachesTheButtonPressedAndReleasedOver) {
    int clicks = 0;
    AddButton(engine.Root(), "play", {0, 0}, clicks);
    backend.QueueTap(ScreenOf({10, 10}));
    Step(0.016, 3);
    EXPECT_EQ(clicks, 1);
    backend.QueueDrag(ScreenOf({10, 10}), ScreenOf({500, 500}), 2); // released elsewhere
    Step(0.016, 5);
    EXPECT_EQ(clicks, 1);
}

TEST_F(InputTest, ClickOnAChildImageReachesItsButton) {
    int clicks = 0;
    View* b = AddButton(engine.Root(), "play", {0, 0}, clicks);
    View* icon = Add(*b, "icon", {50, 50});
    icon->image = ImageFacet{};
    backend.QueueTap(ScreenOf({0, 0}));
    Step(0.016, 3);
    EXPECT_EQ(clicks, 1);
}

struct BlockCase {
    const char* name;
    void (*setUp)(View& button, View& panel);
    int expectedClicks;
};

class ClickBlocking : public InputTest, public testing::WithParamInterface<BlockCase> {};

TEST_P(ClickBlocking, TopmostEnabledRaycastTargetDecides) {
    int clicks = 0;
    View* button = AddButton(engine.Root(), "below", {0, 0}, clicks);
    View* panel = Add(engine.Root(), "panel", {600, 600});
    panel->image = ImageFacet{};
    GetParam().setUp(*button, *panel);
    backend.QueueTap(ScreenOf({0, 0}));
    Step(0.016, 3);
    EXPECT_EQ(clicks, GetParam().expectedClicks);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ClickBlocking,
    testing::Values(BlockCase{"PanelAboveBlocks", [](View&, View&) {}, 0},
                    BlockCase{"InactivePanelDoesNot", [](View&, View& p) { p.SetActive(false); },
                              1},
                    BlockCase{"NonRaycastPanelDoesNot",
                              [](View&, View& p) { p.image->raycastTarget = false; }, 1},
                    BlockCase{"NonBlockingFadeGroupDoesNot",
                              [](View&, View& p) {
                                  p.fadeGroup = FadeGroup{};
                                  p.fadeGroup->blocksRaycasts = false;
                              },
                              1},
                    BlockCase{"PanelBelowDoesNot", [](View& b, View&) { b.SetAsLastSibling(); }, 1},
                    BlockCase{"DisabledButtonTakesNoClick",
                              [](View& b, View&) {
                                  b.SetAsLastSibling();
                                  b.button->enabled = false;
                              },
                              0},
                    BlockCase{"NonInteractableGroupDisablesButton",
                              [](View& b, View&) {
                                  b.SetAsLastSibling();
                                  b.fadeGroup = FadeGroup{};
                                  b.fadeGroup->interactable = false;
                              },
                              0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(InputTest, PauseAndResumeReachListenersOnce) {
    Lifetime owner;
    std::vector<bool> seen;
    engine.AddPauseListener(owner, [&](bool paused) { seen.push_back(paused); });
    backend.Queue({PlatformEvent::Kind::Pause, {}});
    backend.Queue({PlatformEvent::Kind::Pause, {}});
    Step(0.016);
    backend.Queue({PlatformEvent::Kind::Resume, {}});
    Step(0.016);
    EXPECT_EQ(seen, (std::vector<bool>{true, false}));
}

TEST_F(InputTest, ScrollViewDragsItsContentWithinBounds) {
    View* viewport = Add(engine.Root(), "scroll", {400, 400});
    viewport->image = ImageFacet{};
    viewport->clipChildren = true;
    View* content = Add(*viewport, "content", {400, 1000});
    content->anchorMin = content->anchorMax = content->pivot = {0, 1};
    viewport->scroll = ScrollViewFacet{"content", content};
    int clicks = 0;
    AddButton(*content, "row", {200, -50}, clicks);
    backend.QueueDrag(ScreenOf({0, 0}), ScreenOf({0, 300}), 3);
    Step(0.016, 5);
    EXPECT_NEAR(content->anchoredPosition.y, 300, 1e-3);
    EXPECT_EQ(clicks, 0);
    backend.QueueDrag(ScreenOf({0, -190}), ScreenOf({0, 190}), 3);
    Step(0.016, 5);
    EXPECT_NEAR(content->anchoredPosition.y, 600, 1e-3) << "clamped at the content's end";
}

} // namespace

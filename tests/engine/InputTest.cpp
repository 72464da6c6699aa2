/*
 * Drives the headless engine with queued platform events and checks what they become: pointer
 * state, hit tests, button clicks, pause calls, scrolling and key focus. A test places views in
 * canvas units, turns points into pixels with ScreenOf, queues events on the backend and then
 * calls Step, as the checks read what the frame left behind. Events given to Queue arrive together
 * in the next frame, while QueueDrag spreads a press, its moves and the release over one frame
 * each. Step counts follow from that: a drag with three moves needs five frames. ScrollTest adds a
 * list of ten rows whose sizes fix the expected offsets.
 */
#include "EngineFixture.h"
#include "engine/HitTest.h"

namespace {

class InputTest : public EngineFixture {
protected:
    // The canvas is 1080 x 2340 units on a 540 x 1170 screen: one pixel is two units.
    Vec2 ScreenOf(Vec2 world) { return engine.Space().WorldToScreen(world); }

    // The image gives the button an area the pointer can hit. The listener keeps a reference to
    // clicks, so the counter must live as long as the button can be pressed.
    View* AddButton(View& parent, const std::string& name, Vec2 pos, int& clicks) {
        View* b = Add(parent, name, {200, 100}, pos);
        b->image = ImageFacet{};
        b->button = ButtonFacet{};
        b->button->AddListener([&clicks] { ++clicks; });
        return b;
    }
};

TEST_F(InputTest, PointerStatesAndPositionsFollowThePress) {
    // Two moves make four frames: the press in the first, x 50 and x 100 in the next two, the
    // release in the fourth.
    backend.QueueDrag(ScreenOf({0, 0}), ScreenOf({100, 0}), 2);
    Step(0.016);
    EXPECT_TRUE(engine.input.pointerDown);
    EXPECT_TRUE(engine.input.pointerHeld);
    // The world origin is the middle of the screen: 540 / 2 and 1170 / 2.
    EXPECT_EQ(engine.input.screenPosition, (Vec2{270, 585}));
    Step(0.016, 2);
    EXPECT_FALSE(engine.input.pointerDown);
    EXPECT_TRUE(engine.input.pointerHeld);
    EXPECT_NEAR(engine.input.worldPosition.x, 100, 1e-3);
    Step(0.016);
    EXPECT_TRUE(engine.input.pointerUp);
    EXPECT_FALSE(engine.input.pointerHeld);
    Step(0.016);
    // The up flag, like the down flag, lasts for the one frame in which the event came.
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
    // The image makes the panel a raycast target over the whole canvas, yet the collider search
    // looks past it because the panel has no collider.
    panel->image = ImageFacet{};
    EXPECT_EQ(FindColliderAt(engine.Root(), {100, 0}), tile);
    EXPECT_EQ(FindColliderAt(engine.Root(), {-100, 0}), nullptr);
    EXPECT_EQ(FindRaycastTarget(engine.Root(), {100, 0}), panel);
    // An inactive view drops out of the collider search even though its collider flag stays set.
    tile->SetActive(false);
    EXPECT_EQ(FindColliderAt(engine.Root(), {100, 0}), nullptr);
}

TEST_F(InputTest, HitTestsFollowScaleAndRotation) {
    View* tile = Add(engine.Root(), "tile", {100, 20}, {0, 0});
    tile->collider = true;
    // Turned by 90 degrees the 100 x 20 tile stands 20 wide and 100 tall, so it reaches 50 up but
    // only 10 to the side.
    tile->rotation = 90;
    EXPECT_EQ(FindColliderAt(engine.Root(), {0, 45}), tile);
    EXPECT_EQ(FindColliderAt(engine.Root(), {45, 0}), nullptr);
    // The scale works along the tile's own axes before the turn: its height of 20 becomes 60,
    // which now lies across the screen and reaches 30 to each side, so x 25 is inside.
    tile->scale = {1, 3};
    EXPECT_EQ(FindColliderAt(engine.Root(), {25, 0}), tile);
}

TEST_F(InputTest, ClickReachesTheButtonPressedAndReleasedOver) {
    int clicks = 0;
    AddButton(engine.Root(), "play", {0, 0}, clicks);
    backend.QueueTap(ScreenOf({10, 10}));
    Step(0.016, 3);
    EXPECT_EQ(clicks, 1);
    // The press lands on the button but the release does not, so the count must stay at 1. Three
    // frames would end before the release; the four of this drag fit in the five below.
    backend.QueueDrag(ScreenOf({10, 10}), ScreenOf({500, 500}), 2); // released elsewhere
    Step(0.016, 5);
    EXPECT_EQ(clicks, 1);
}

TEST_F(InputTest, ClickOnAChildImageReachesItsButton) {
    int clicks = 0;
    View* b = AddButton(engine.Root(), "play", {0, 0}, clicks);
    View* icon = Add(*b, "icon", {50, 50});
    // The icon lies over the button's centre and has no button facet of its own, so the hit has to
    // be passed up to the parent for the click to count.
    icon->image = ImageFacet{};
    backend.QueueTap(ScreenOf({0, 0}));
    Step(0.016, 3);
    EXPECT_EQ(clicks, 1);
}

// One change to a common scene, a button with a larger panel above it, and the clicks a tap at the
// centre should then give.
struct BlockCase {
    const char* name;
    // A plain function pointer, so the lambdas below cannot capture; they get the two views as
    // arguments instead.
    void (*setUp)(View& button, View& panel);
    int expectedClicks;
};

// InputTest is already a test class, so the parameter comes in through WithParamInterface.
// TestWithParam would bring a second testing::Test base.
class ClickBlocking : public InputTest, public testing::WithParamInterface<BlockCase> {};

TEST_P(ClickBlocking, TopmostEnabledRaycastTargetDecides) {
    int clicks = 0;
    View* button = AddButton(engine.Root(), "below", {0, 0}, clicks);
    // Added after the button, the panel is the later sibling and so lies above it until setUp
    // changes the order.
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
                                  // Only this flag is changed from the group's defaults; the panel
                                  // keeps its image and stays active.
                                  p.fadeGroup->blocksRaycasts = false;
                              },
                              1},
                    BlockCase{"PanelBelowDoesNot", [](View& b, View&) { b.SetAsLastSibling(); }, 1},
                    BlockCase{"DisabledButtonTakesNoClick",
                              [](View& b, View&) {
                                  // The button goes above the panel first. Otherwise the panel
                                  // would stop the tap and the case would pass without testing the
                                  // disabled button.
                                  b.SetAsLastSibling();
                                  b.button->enabled = false;
                              },
                              0},
                    BlockCase{"NonInteractableGroupDisablesButton",
                              [](View& b, View&) {
                                  b.SetAsLastSibling();
                                  b.fadeGroup = FadeGroup{};
                                  // The button's own enabled flag stays as it was: the group alone
                                  // is enough to refuse the click.
                                  b.fadeGroup->interactable = false;
                              },
                              0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(InputTest, PauseAndResumeReachListenersOnce) {
    Lifetime owner;
    std::vector<bool> seen;
    engine.AddPauseListener(owner, [&](bool paused) { seen.push_back(paused); });
    backend.Queue({PlatformEvent::Kind::Pause, {}});
    // The second pause finds the engine already paused and must not reach the listener again, so
    // two pauses and a resume give two calls.
    backend.Queue({PlatformEvent::Kind::Pause, {}});
    Step(0.016);
    backend.Queue({PlatformEvent::Kind::Resume, {}});
    Step(0.016);
    EXPECT_EQ(seen, (std::vector<bool>{true, false}));
}

struct EventCase {
    const char* name;
    std::vector<PlatformEvent::Kind> kinds;
};

// The events of a case all go through Queue before a single Step, so one frame has to carry the
// whole sequence.
class PointerEventsInOneFrame : public InputTest, public testing::WithParamInterface<EventCase> {};

TEST_P(PointerEventsInOneFrame, KeepTheirOrderAndPositions) {
    const auto& kinds = GetParam().kinds;
    for (size_t i = 0; i < kinds.size(); ++i) {
        // Each event sits 10 pixels right of the one before, so a swapped, dropped or merged event
        // shows up as a wrong position.
        backend.Queue({kinds[i], {100.0f + 10.0f * float(i), 500.0f}});
    }
    Step(0.016);
    const auto& seen = engine.input.pointerEvents;
    // Stops the test on a wrong count, since the loop below indexes seen by the positions in
    // kinds.
    ASSERT_EQ(seen.size(), kinds.size());
    for (size_t i = 0; i < kinds.size(); ++i) {
        // Anything that is neither a press nor a release is expected as a move; the cases hold
        // only these three kinds.
        auto expected = kinds[i] == PlatformEvent::Kind::PointerDown ? PointerEvent::Kind::Down
                        : kinds[i] == PlatformEvent::Kind::PointerUp ? PointerEvent::Kind::Up
                                                                     : PointerEvent::Kind::Move;
        EXPECT_EQ(seen[i].kind, expected) << "event " << i;
        Vec2 screen{100.0f + 10.0f * float(i), 500.0f};
        EXPECT_EQ(seen[i].screenPosition, screen) << "event " << i;
        // The world position must agree with the engine's own conversion of the same pixel.
        Vec2 world = engine.Space().ScreenToWorld(screen);
        EXPECT_NEAR(seen[i].worldPosition.x, world.x, 1e-3) << "event " << i;
        EXPECT_NEAR(seen[i].worldPosition.y, world.y, 1e-3) << "event " << i;
    }
    Step(0.016);
    EXPECT_TRUE(engine.input.pointerEvents.empty()) << "events last one frame";
}

using K = PlatformEvent::Kind;
INSTANTIATE_TEST_SUITE_P(
    Cases, PointerEventsInOneFrame,
    testing::Values(EventCase{"PressAndMoves", {K::PointerDown, K::PointerMove, K::PointerMove}},
                    EventCase{"WholeSwipe",
                              {K::PointerDown, K::PointerMove, K::PointerMove, K::PointerMove,
                               K::PointerMove, K::PointerUp}},
                    EventCase{"ReleaseAndNewPress", {K::PointerUp, K::PointerDown, K::PointerMove}},
                    EventCase{"TwoTaps",
                              {K::PointerDown, K::PointerUp, K::PointerDown, K::PointerUp}}),
    [](const auto& info) { return std::string(info.param.name); });

// The down and up flags record that something happened during the frame, so both are set, while
// held and the position give the state after the last event.
TEST_F(InputTest, ASwipeWithinOneFrameSetsEveryFlagAndEndsReleased) {
    backend.Queue({K::PointerDown, {10, 10}});
    backend.Queue({K::PointerMove, {20, 10}});
    backend.Queue({K::PointerUp, {30, 10}});
    Step(0.016);
    EXPECT_TRUE(engine.input.pointerDown);
    EXPECT_TRUE(engine.input.pointerUp);
    EXPECT_FALSE(engine.input.pointerHeld);
    EXPECT_EQ(engine.input.screenPosition, (Vec2{30, 10}));
    EXPECT_EQ(engine.input.pointerEvents.size(), 3u);
}

TEST_F(InputTest, AQueuedPathArrivesInOrderGroupedByFrame) {
    // Three events go into a frame. The first holds the press at 10 and the moves to 20 and 30;
    // the second holds the move to 40 and the release that ends the path.
    backend.QueuePath({{10, 10}, {20, 10}, {30, 10}, {40, 10}}, 3);
    Step(0.016);
    // A reference to the engine's own list, which the next Step fills anew, so the checks on the
    // first frame must come before it.
    const auto& first = engine.input.pointerEvents;
    ASSERT_EQ(first.size(), 3u);
    EXPECT_EQ(first[0].kind, PointerEvent::Kind::Down);
    EXPECT_EQ(first[2].screenPosition, (Vec2{30, 10}));
    Step(0.016);
    const auto& second = engine.input.pointerEvents;
    ASSERT_EQ(second.size(), 2u);
    EXPECT_EQ(second[0].screenPosition, (Vec2{40, 10}));
    EXPECT_EQ(second[1].kind, PointerEvent::Kind::Up);
    EXPECT_FALSE(backend.HasQueuedInput());
}

TEST_F(InputTest, AButtonIsHeldOnlyWhileThePointerPressesIt) {
    int clicks = 0;
    View* b = AddButton(engine.Root(), "play", {0, 0}, clicks);
    backend.Queue({K::PointerDown, ScreenOf({0, 0})});
    Step(0.016);
    EXPECT_TRUE(b->button->held);
    // The button reaches 100 units to each side and 50 up and down, so this point is well off it
    // and the next, at x 10, is back on it.
    backend.Queue({K::PointerMove, ScreenOf({400, 400})});
    Step(0.016);
    EXPECT_FALSE(b->button->held) << "off the button";
    backend.Queue({K::PointerMove, ScreenOf({10, 0})});
    Step(0.016);
    EXPECT_TRUE(b->button->held) << "back over it";
    backend.Queue({K::PointerUp, ScreenOf({10, 0})});
    Step(0.016);
    EXPECT_FALSE(b->button->held);
    // Leaving the button during the press does not cancel the click, as the release comes over it
    // again.
    EXPECT_EQ(clicks, 1);
}

// A 400 x 400 viewport over ten rows of 100 units each. The content is 1000 tall, so the offset
// runs from 0 to 1000 - 400 = 600.
class ScrollTest : public InputTest {
protected:
    // The view tree owns both views; these pointers only refer to them.
    View* viewport = nullptr;
    View* content = nullptr;
    int clicks = 0;

    ScrollTest() {
        viewport = Add(engine.Root(), "scroll", {400, 400});
        viewport->image = ImageFacet{};
        viewport->clipChildren = true;
        content = Add(*viewport, "content", {400, 100});
        // Anchor and pivot at the top left corner let the content's y position serve as the scroll
        // offset: 0 shows the first row, and a larger value moves the content up.
        content->anchorMin = content->anchorMax = content->pivot = {0, 1};
        content->layout = LayoutGroup{};
        content->layout->kind = LayoutKind::Vertical;
        // Lets the layout replace the height of 100 given above with the total of the rows.
        content->layout->fitContent = true;
        viewport->scroll = ScrollViewFacet{};
        viewport->scroll->contentName = "content";
        viewport->scroll->content = content;
        for (int i = 0; i < 10; ++i) {
            // The rows are buttons that share one counter, so a drag wrongly taken for a tap shows
            // up in clicks.
            View* row = AddButton(*content, "row" + std::to_string(i), {}, clicks);
            row->sizeDelta = {400, 100};
        }
        Step(0.016); // the layout sizes the content to its ten rows
    }
    float Offset() const { return content->anchoredPosition.y; }
};

TEST_F(ScrollTest, ContentTakesItsSizeFromItsLayout) {
    EXPECT_NEAR(content->Size().y, 1000, 1e-3);
}

TEST_F(ScrollTest, DragScrollsWithinBoundsAndDoesNotClick) {
    // The content follows the pointer unit for unit: 300 units up in three moves gives an offset
    // of 300.
    backend.QueueDrag(ScreenOf({0, 0}), ScreenOf({0, 300}), 3);
    Step(0.016, 5);
    EXPECT_NEAR(Offset(), 300, 1e-3);
    EXPECT_EQ(clicks, 0);
    // Another 380 units up would make 680, past the limit of 600.
    backend.QueueDrag(ScreenOf({0, -190}), ScreenOf({0, 190}), 3);
    Step(0.5, 5); // slow enough that no fling follows
    EXPECT_NEAR(Offset(), 600, 1e-3) << "clamped at the content's end";
    // One drag takes back 380 units, so it needs two of them, 760 in all, to pass the start from
    // 600.
    backend.QueueDrag(ScreenOf({0, 190}), ScreenOf({0, -190}), 3);
    backend.QueueDrag(ScreenOf({0, 190}), ScreenOf({0, -190}), 3);
    Step(0.5, 10);
    EXPECT_NEAR(Offset(), 0, 1e-3) << "clamped at the content's start";
}

TEST_F(ScrollTest, ATapThatBarelyMovesStillClicks) {
    // Ten units are five pixels, few enough to remain a tap. The point lies on the first row,
    // which spans y 100 to 200.
    backend.QueueDrag(ScreenOf({0, 150}), ScreenOf({0, 160}), 2);
    Step(0.016, 4);
    EXPECT_EQ(clicks, 1);
}

TEST_F(ScrollTest, AReleasedDragFlingsOnSlowingDownAndStops) {
    backend.QueueDrag(ScreenOf({0, -100}), ScreenOf({0, 0}), 2); // 50 units a frame
    // The four frames are the press, two moves and the release, so what follows is the fling
    // alone.
    Step(0.016, 4);
    float released = Offset();
    std::vector<float> steps;
    for (int i = 0; i < 8; ++i) {
        float before = Offset();
        Step(0.016);
        steps.push_back(Offset() - before);
    }
    EXPECT_GT(steps.front(), 5) << "the content moves on after the release";
    for (size_t i = 1; i < steps.size(); ++i) {
        // The comparison is strict, so the content must still be moving in the eighth frame; a
        // fling that stopped or met the end earlier would give equal steps of 0.
        EXPECT_LT(steps[i], steps[i - 1]) << "step " << i << " is slower";
    }
    // 300 frames of 0.016 s are 4.8 seconds, time enough for the fling to die out.
    Step(0.016, 300);
    float rest = Offset();
    Step(0.016, 10);
    // Exact equality: the fling has to end and not creep on by ever smaller amounts.
    EXPECT_EQ(Offset(), rest) << "the fling comes to rest";
    EXPECT_GT(rest, released + 50);
    EXPECT_LE(rest, 600);
    EXPECT_EQ(clicks, 0);
}

TEST_F(ScrollTest, APressStopsAFling) {
    backend.QueueDrag(ScreenOf({0, -100}), ScreenOf({0, 0}), 2);
    // Four frames carry the drag and two more let the fling run before the press.
    Step(0.016, 6);
    backend.Queue({K::PointerDown, ScreenOf({0, 0})});
    Step(0.016);
    // Read after the frame of the press, so movement up to that point does not count. No release
    // is queued, so the pointer stays down.
    float held = Offset();
    Step(0.016, 5);
    EXPECT_EQ(Offset(), held);
}

TEST_F(ScrollTest, TheWheelScrollsTheViewUnderThePointer) {
    backend.Queue({K::Wheel, ScreenOf({0, 0}), -2}); // towards the user: further down the list
    Step(0.016);
    EXPECT_NEAR(Offset(), 2 * viewport->scroll->wheelStep, 1e-3);
    EXPECT_EQ(engine.input.wheel, -2);
    // Five steps back from an offset of two steps would be three below zero.
    backend.Queue({K::Wheel, ScreenOf({0, 0}), 5});
    Step(0.016);
    EXPECT_NEAR(Offset(), 0, 1e-3) << "clamped at the start";
    // This turn would scroll further down the list, a direction that is free at offset 0, so the
    // unchanged offset shows that the view was not reached and not merely clamped.
    backend.Queue({K::Wheel, ScreenOf({500, 1000}), -1}); // outside the viewport
    Step(0.016);
    EXPECT_NEAR(Offset(), 0, 1e-3);
}

} // namespace

namespace {

// The viewport shows four rows at a time, yet Tab must offer all ten. Each row that takes the
// focus is scrolled far enough to be reachable in the same frame.
TEST_F(ScrollTest, TabReachesRowsScrolledOutOfSightAndScrollsThemIntoView) {
    for (int i = 0; i < 10; ++i) {
        backend.QueueKeys({{Key::Tab, false}});
        Step(0.016);
        View* focused = engine.FocusedButton();
        ASSERT_NE(focused, nullptr) << "tab " << i;
        EXPECT_EQ(focused->name, "row" + std::to_string(i));
        EXPECT_TRUE(KeyFocus::IsReachable(engine.Root(), engine.Space(), *focused)) << i;
    }
    // The last row spans 900 to 1000, so showing it whole in 400 units needs an offset of 600.
    EXPECT_GT(Offset(), 500) << "the last rows were brought up";
    // QueueKeys gives each key its own frame: Tab wraps from the last row to the first, then Enter
    // presses it.
    backend.QueueKeys({{Key::Tab, false}, {Key::Enter, false}});
    Step(0.016, 2);
    EXPECT_EQ(engine.FocusedButton()->name, "row0");
    EXPECT_NEAR(Offset(), 0, 1e-3) << "and the first row down again";
    EXPECT_EQ(clicks, 1);
    // Under a panel the scrolled-out rows are no more on offer than the visible ones.
    View* panel = Add(engine.Root(), "panel", {1080, 2340});
    // With an image the panel takes the raycasts over the whole canvas, so no row can be brought
    // into reach by scrolling.
    panel->image = ImageFacet{};
    Step(0.016);
    EXPECT_TRUE(KeyFocus::Reachable(engine.Root(), engine.Space()).empty());
}

} // namespace

/*
 * Checks how key presses travel through the engine: into the frame's list of keys, to the focus
 * that Tab moves between buttons, and to the focused button itself. Keys the focus uses are taken
 * out of engine.input.keys, and the others stay there for the rest of the program. The tests act
 * through Press, which queues one key and runs one frame, then read Focused, clicked and the input
 * state. Where two presses must meet in one frame they use Queue, because QueueKeys gives each key
 * a frame of its own.
 */
#include "EngineFixture.h"

#include <algorithm>

namespace {

// Buttons on a 1080 x 2340 canvas, driven by key presses through the headless backend.
class KeyInputTest : public EngineFixture {
protected:
    // The listener copies the name but refers to the fixture, so clicked ends up holding the
    // pressed buttons in the order of their presses.
    View* AddButton(View& parent, const std::string& name, Vec2 pos, Vec2 size = {200, 100}) {
        View* b = Add(parent, name, size, pos);
        b->image = ImageFacet{};
        b->button = ButtonFacet{};
        b->button->AddListener([this, name] { clicked.push_back(name); });
        return b;
    }
    void Press(Key key, bool shift = false) {
        backend.QueueKeys({{key, shift}});
        Step(0.016);
    }
    // Gives an empty string when nothing has the focus, so tests can compare without a null check.
    std::string Focused() {
        View* focused = engine.FocusedButton();
        return focused ? focused->name : "";
    }
    // The names Tab visits from no focus, once round.
    std::vector<std::string> TabOrder(int presses) {
        std::vector<std::string> order;
        // More presses than there are buttons also show the wrap back to the first.
        for (int i = 0; i < presses; ++i) {
            Press(Key::Tab);
            order.push_back(Focused());
        }
        return order;
    }

    std::vector<std::string> clicked;
};

TEST_F(KeyInputTest, AFrameKeepsItsKeysInOrderAndEscapeIsTheBackKey) {
    backend.QueueKeys({{Key::Left, false}, {Key::Space, false}});
    // Several presses that arrive between two frames share the next one.
    PlatformEvent escape{PlatformEvent::Kind::Key, {}};
    escape.key = {Key::Escape, false};
    PlatformEvent enter{PlatformEvent::Kind::Key, {}};
    enter.key = {Key::Enter, false};
    Step(0.016);
    // Only the first of the two queued keys has arrived; Space follows in the next frame.
    EXPECT_EQ(engine.input.keys, (std::vector<KeyPress>{{Key::Left, false}}));
    EXPECT_FALSE(engine.input.backPressed);
    Step(0.016);
    EXPECT_EQ(engine.input.keys, (std::vector<KeyPress>{{Key::Space, false}}));
    // Through Queue the three presses share one frame, and Enter between the two Escapes shows
    // that their order is kept.
    backend.Queue(escape);
    backend.Queue(enter);
    backend.Queue(escape);
    Step(0.016);
    EXPECT_EQ(
        engine.input.keys,
        (std::vector<KeyPress>{{Key::Escape, false}, {Key::Enter, false}, {Key::Escape, false}}));
    EXPECT_TRUE(engine.input.backPressed);
    // Counted per press and not just flagged, so that each Escape can be spent on its own.
    EXPECT_EQ(engine.input.backPresses, 2);
    // An Escape spent elsewhere leaves the other one as the back key.
    engine.input.ConsumeBackPress();
    // One of the two presses is left. The flag clears only when the second is consumed as well.
    EXPECT_TRUE(engine.input.backPressed);
    engine.input.ConsumeBackPress();
    EXPECT_FALSE(engine.input.backPressed);
    Step(0.016);
    EXPECT_TRUE(engine.input.keys.empty());
    EXPECT_FALSE(engine.input.backPressed);
}

TEST_F(KeyInputTest, TabWalksTheButtonsInReadingOrderAndShiftTabWalksBack) {
    // Laid out out of order in the tree: the focus follows the screen, not the tree.
    AddButton(engine.Root(), "bottom", {0, -600});
    AddButton(engine.Root(), "topRight", {300, 600});
    AddButton(engine.Root(), "topLeft", {-300, 610}); // a little off the row, still in it
    AddButton(engine.Root(), "middle", {0, 0});
    Step(0.016);
    // Four buttons and five presses: the fifth wraps round to the first.
    EXPECT_EQ(TabOrder(5),
              (std::vector<std::string>{"topLeft", "topRight", "middle", "bottom", "topLeft"}));
    Press(Key::Tab, true);
    EXPECT_EQ(Focused(), "bottom") << "Shift+Tab wraps round backwards";
    engine.RunFrame();
    // Separate from the engine's own focus, which already stands on a button, so this one begins
    // with none. The last argument of Move asks for the backward direction.
    KeyFocus fresh;
    fresh.Move(engine.Root(), engine.Space(), true);
    EXPECT_EQ(fresh.Focused(engine.Root(), engine.Space())->name, "bottom")
        << "from no focus Shift+Tab starts at the last";
    EXPECT_TRUE(engine.input.keys.empty()) << "Tab is the focus's own key";
}

TEST_F(KeyInputTest, OnlyButtonsAPressCouldReachTakeTheFocus) {
    AddButton(engine.Root(), "open", {0, 800});
    AddButton(engine.Root(), "disabled", {0, 600})->button->enabled = false;
    AddButton(engine.Root(), "hidden", {0, 400})->SetActive(false);
    AddButton(engine.Root(), "scaledAway", {0, 200})->scale = {0, 0};
    // The canvas reaches 1170 units up from its centre, so a button at 2000 is wholly outside.
    AddButton(engine.Root(), "offScreen", {0, 2000});
    View* faded = Add(engine.Root(), "faded", {400, 200}, {0, 0});
    // The second flag is true here and false for the locked group below, so the 0 alone has to
    // rule this button out.
    faded->fadeGroup = FadeGroup{0, true, true};
    AddButton(*faded, "inFadedGroup", {});
    View* locked = Add(engine.Root(), "locked", {400, 200}, {0, -200});
    locked->fadeGroup = FadeGroup{1, false, true};
    AddButton(*locked, "notInteractable", {});
    AddButton(engine.Root(), "covered", {0, -600});
    Step(0.016);
    // A panel over the lower half: its own button is on offer, the one beneath is not.
    View* panel = Add(engine.Root(), "panel", {1080, 1000}, {0, -700});
    panel->image = ImageFacet{};
    // The panel spans y -1200 to -200 and its button sits at -700 + 300 = -400, on top of it. The
    // button at -600 lies beneath the panel's image.
    AddButton(*panel, "onPanel", {0, 300});
    Step(0.016);
    std::vector<View*> reachable = KeyFocus::Reachable(engine.Root(), engine.Space());
    std::vector<std::string> names;
    for (View* v : reachable)
        names.push_back(v->name);
    // The order counts too: from the top of the screen downwards.
    EXPECT_EQ(names, (std::vector<std::string>{"open", "onPanel"}));
}

TEST_F(KeyInputTest, EnterOrSpacePressesTheFocusedButtonThroughTheClickPath) {
    View* first = AddButton(engine.Root(), "first", {0, 300});
    AddButton(engine.Root(), "second", {0, -300});
    std::vector<std::string> observed;
    // Called for presses made by key just as for clicks, which is why it must match clicked below.
    engine.clickObserver = [&](const View& button) { observed.push_back(button.name); };
    Step(0.016);
    Press(Key::Enter);
    EXPECT_TRUE(clicked.empty()) << "without a focus Enter presses nothing";
    // An Enter that no button used stays in the list for others to handle.
    EXPECT_EQ(engine.input.keys, (std::vector<KeyPress>{{Key::Enter, false}}));
    Press(Key::Tab);
    Press(Key::Enter);
    Press(Key::Tab);
    Press(Key::Space);
    EXPECT_EQ(clicked, (std::vector<std::string>{"first", "second"}));
    EXPECT_EQ(observed, clicked);
    EXPECT_TRUE(engine.input.keys.empty()) << "the button took the key";
    // A button disabled after it took the focus is not pressed, and the key goes on.
    Press(Key::Tab);
    // The Tab above wrapped from the second button back to this one, so it holds the focus at the
    // moment it is disabled.
    first->button->enabled = false;
    Press(Key::Enter);
    EXPECT_EQ(clicked.size(), 2u);
    // The press that finds its button disabled also drops the focus.
    EXPECT_EQ(Focused(), "");
    EXPECT_EQ(engine.input.keys, (std::vector<KeyPress>{{Key::Enter, false}}));
}

TEST_F(KeyInputTest, ArrowsAndThePointerTakeTheFocusAway) {
    AddButton(engine.Root(), "button", {0, 300});
    struct Case {
        const char* what;
        std::function<void()> act;
    };
    const Case cases[] = {
        {"an arrow", [&] { Press(Key::Down); }},
        {"a press",
         [&] {
             // An empty spot far below the button, so the focus goes because of the press itself
             // and not because of a click on the button.
             backend.QueueTap(engine.Space().WorldToScreen({400, -900}));
             Step(0.016, 2);
         }},
    };
    for (const Case& c : cases) {
        // Each round sets the focus anew, as the one before has taken it away.
        Press(Key::Tab);
        ASSERT_EQ(Focused(), "button");
        c.act();
        EXPECT_EQ(Focused(), "") << c.what;
    }
}

TEST_F(KeyInputTest, TheRingIsDrawnAroundTheFocusedButtonOnly) {
    // The headless engine is asked here to build its draw list, which the test reads.
    engine.buildDrawListHeadless = true;
    AddButton(engine.Root(), "button", {0, 0}, {200, 100});
    Step(0.016);
    // The count without a focus. The ring's commands come after the others, so everything from
    // this index on belongs to it.
    std::size_t plain = engine.LastDrawList().size();
    Press(Key::Tab);
    const DrawList& list = engine.LastDrawList();
    ASSERT_GT(list.size(), plain);
    // The ring lies outside the button's 100 x 50 pixels at the screen's centre (270, 585).
    float left = 1e9f, right = -1e9f, top = 1e9f, bottom = -1e9f;
    // Gathers the bounds of all the ring's vertices, starting from limits that any real position
    // replaces.
    for (std::size_t i = plain; i < list.size(); ++i)
        for (const DrawVertex& v : list[i].vertices) {
            left = std::min(left, v.position.x);
            right = std::max(right, v.position.x);
            top = std::min(top, v.position.y);
            bottom = std::max(bottom, v.position.y);
        }
    // The button covers x 270 - 50 = 220 to 320 and y 585 - 25 = 560 to 610, and the ring must go
    // past each of these edges.
    EXPECT_LT(left, 220);
    EXPECT_GT(right, 320);
    EXPECT_LT(top, 560);
    EXPECT_GT(bottom, 610);
    // An arrow key takes the focus away, and the ring's commands must go with it.
    Press(Key::Left);
    EXPECT_EQ(engine.LastDrawList().size(), plain);
}

TEST_F(KeyInputTest, F11AsksTheBackendForFullScreen) {
    Press(Key::F11);
    Press(Key::F11);
    EXPECT_EQ(backend.FullscreenToggles(), 2);
}

} // namespace

TEST_F(KeyInputTest, APressThatClosesItsPanelLeavesTheFrameNothingToPressOnIt) {
    // The second press of a frame, by Enter or by the pointer, finds the panel closed.
    struct Case {
        const char* what;
        bool tap; // the pointer's click first, then Enter
    };
    for (const Case& c : {Case{"Enter twice", false}, Case{"a tap and Enter", true}}) {
        SCOPED_TRACE(c.what);
        View* panel = Add(engine.Root(), "panel", {600, 400}, {0, 0});
        panel->image = ImageFacet{};
        View* close = AddButton(*panel, "close", {});
        // Runs in addition to the listener from AddButton, so one press both records the name and
        // closes the panel.
        close->button->AddListener([panel] { panel->SetActive(false); });
        std::vector<std::string> observed;
        engine.clickObserver = [&](const View& button) { observed.push_back(button.name); };
        clicked.clear();
        Step(0.016);
        Press(Key::Tab);
        ASSERT_EQ(Focused(), "close");
        PlatformEvent enter{PlatformEvent::Kind::Key, {}};
        enter.key = {Key::Enter, false};
        Vec2 at = engine.Space().WorldToScreen({});
        // The tap's press and release share the frame with the Enter queued after them. In the
        // other case the frame holds two Enters.
        if (c.tap) {
            backend.Queue({PlatformEvent::Kind::PointerDown, at});
            backend.Queue({PlatformEvent::Kind::PointerUp, at});
        } else
            backend.Queue(enter);
        backend.Queue(enter);
        Step(0.016);
        // One entry each: the second press finds the button's panel inactive and must reach
        // neither the listeners nor the observer.
        EXPECT_EQ(clicked, std::vector<std::string>{"close"});
        EXPECT_EQ(observed, std::vector<std::string>{"close"});
        // The observer refers to this round's local list, so it is cleared before that list goes
        // out of scope.
        engine.clickObserver = nullptr;
        // Removes the panel and its button so that the next round's Tab finds only the new ones.
        panel->Destroy();
        Step(0.016);
    }
}

/*
 * Plays the board and the home page with the keys and compares the results with what the pointer
 * does. Queued keys are handled as frames run: the first arrow only shows the cursor, later ones
 * move it, Enter or Space starts a selection, Enter hands it in and Escape drops it. The KeyPlay
 * fixture puts each of its tests on the first level, and the tests read the board model, the
 * cursor and the views. Cells 0 to 3 hold D, O, G and a blank, cells 4 to 7 hold C, A, T and S.
 */
#include "engine/KeyFocus.h"
#include "support/GameHarness.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

// DOG above CATS; CAT is an extra word of the dictionary.
const std::vector<FixtureLevel> LEVELS(5, FixtureLevel{{"DOG0", "CATS"}, {"CATS", "DOG"}, "Pets"});
const std::vector<std::string> DICTIONARY = {"CAT", "CATS", "DOG"};

constexpr KeyPress UP{Key::Up}, DOWN{Key::Down}, LEFT{Key::Left}, RIGHT{Key::Right},
    ENTER{Key::Enter}, SPACE{Key::Space}, ESCAPE{Key::Escape}, TAB{Key::Tab};

// The first level on the game page with its board standing, played with the keys.
class KeyPlay : public testing::Test {
protected:
    void SetUp() override {
        game.OpenGame();
        game.StartLevel();
        // The cell numbers in the tests rest on this layout, in which 0 is the blank cell.
        ASSERT_EQ(game.Board(), "DOG0CATS");
    }
    BoardPlay& Play() { return game.Page().Play(); }
    const BoardModel& Model() { return Play().Model(); }
    // Each key in a frame of its own, as a player types them.
    void Keys(const std::vector<KeyPress>& keys) {
        // One queued key is handed over per frame, so it takes as many frames as keys before all
        // of them have acted.
        game.backend.QueueKeys(keys);
        game.RunFrames(static_cast<int>(keys.size()));
    }
    // All the keys within one frame, as fast typing hands them over.
    void KeysAtOnce(const std::vector<KeyPress>& keys) {
        for (const KeyPress& key : keys) {
            // Queued as single events and not through QueueKeys, so that one frame takes them all.
            PlatformEvent e{PlatformEvent::Kind::Key, {}};
            e.key = key;
            game.backend.Queue(e);
        }
        game.RunFrames(1);
    }
    // The bucket's and the level's state a found or extra word changes.
    struct Outcome {
        std::vector<std::string> effects;
        std::vector<std::string> remaining;
        std::vector<std::string> extras;
        std::string board;
        int coins;
        // Compares member by member, so a difference in any of the five makes two outcomes
        // unequal.
        bool operator==(const Outcome&) const = default;
    };
    // Takes the harness as an argument, so that one reading serves both the fixture's game and a
    // second one played by swipes.
    static Outcome OutcomeOf(GameHarness& harness) {
        const BoardModel& board = harness.Page().Play().Model();
        return {harness.Effects(), board.kalanKelimeler, board.bulunan_kelimelerList,
                harness.Board(), harness.Page().Context().db->getUserCoin("en")};
    }

    // GoogleTest makes a new fixture object for each test, so no board or stored data carries
    // over.
    GameHarness game{LEVELS, DICTIONARY};
};

} // namespace

namespace {

void CollectButtons(View& view, std::vector<View*>& out) {
    // An inactive view hides everything below it, so the descent stops here. A disabled button is
    // only left out itself; its children are still visited.
    if (!view.ActiveSelf())
        return;
    if (view.button && view.button->enabled)
        out.push_back(&view);
    for (auto& child : view.Children())
        CollectButtons(*child, out);
}

// The climb starts at the view itself, so a panel counts as inside itself.
bool Inside(const View* view, const View* panel) {
    for (; view; view = view->Parent())
        if (view == panel)
            return true;
    return false;
}

} // namespace

TEST_F(KeyPlay, AWordPlayedWithTheKeysCountsLikeTheSameSwipe) {
    GameHarness swiped{LEVELS, DICTIONARY};
    swiped.OpenGame();
    swiped.StartLevel();
    // The extra word CAT, then the level word CATS in the bottom row (cells 4 to 7).
    struct Case {
        const char* word;
        std::vector<KeyPress> keys;
        int from, to;
    };
    // Both cases run in one game. For CAT the first Down shows the cursor on cell 0, the second
    // moves it to 4, Enter starts on C, two Rights reach 6 and Enter hands the word in. An extra
    // word leaves the tiles standing and the cursor on 6, so two Lefts bring it back to 4 for
    // CATS.
    const Case cases[] = {
        {"CAT", {DOWN, DOWN, ENTER, RIGHT, RIGHT, ENTER}, 4, 6},
        {"CATS", {LEFT, LEFT, SPACE, RIGHT, RIGHT, RIGHT, ENTER}, 4, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.word);
        // Cleared in both games, so that the compared effects are those of this word alone.
        game.ClearSounds();
        swiped.ClearSounds();
        Keys(c.keys);
        game.RunSeconds(1.5);
        swiped.Swipe(c.from, c.to);
        EXPECT_EQ(OutcomeOf(game), OutcomeOf(swiped));
        EXPECT_FALSE(Play().Swiping());
        EXPECT_FALSE(Play().wordFieldButton->ActiveSelf());
    }
    EXPECT_EQ(Model().kalanKelimeler, std::vector<std::string>{"DOG"});
    EXPECT_EQ(Model().bulunan_kelimelerList, std::vector<std::string>{"CAT"});
    EXPECT_EQ(game.Page().HintButtons().kovaWordText->text->text,
              swiped.Page().HintButtons().kovaWordText->text->text);
}

TEST_F(KeyPlay, EscapeCancelsTheSelectionBeforeItGoesBack) {
    struct Case {
        const char* what;
        bool oneFrame; // both Escapes typed within one frame
    };
    for (const Case& c : {Case{"one frame each", false}, Case{"both in one frame", true}}) {
        SCOPED_TRACE(c.what);
        // The case before ends on the home page, so the level has to be started again.
        if (game.Page().PageState() != 1) {
            game.StartLevel();
        }
        // Down shows the cursor on D, Enter starts there and two Rights complete DOG. As this is a
        // whole level word, an Escape that judged the selection would cut the remaining words from
        // 2 to 1.
        Keys({DOWN, ENTER, RIGHT, RIGHT});
        ASSERT_EQ(Model().s_enteredWord, "DOG");
        ASSERT_TRUE(Play().KeySelecting());
        if (c.oneFrame) {
            // The first Escape must take effect within the frame, so that the second finds no
            // selection and goes back.
            KeysAtOnce({ESCAPE, ESCAPE});
            EXPECT_EQ(game.Page().PageState(), 0) << "the second Escape went back";
            EXPECT_TRUE(Model().checkButtonid.empty());
            continue;
        }
        Keys({ESCAPE});
        EXPECT_EQ(game.Page().PageState(), 1) << "the first Escape only cancels";
        EXPECT_FALSE(Play().Swiping());
        EXPECT_TRUE(Model().checkButtonid.empty());
        EXPECT_EQ(Model().s_enteredWord, "");
        EXPECT_FALSE(Play().wordFieldButton->ActiveSelf());
        for (int cell : {0, 1, 2})
            EXPECT_TRUE(Model().tiles[Model().TileInCell(cell)].enabled) << "cell " << cell;
        EXPECT_EQ(Model().kalanKelimeler.size(), 2u) << "nothing was judged";
        Keys({ESCAPE});
        EXPECT_EQ(game.Page().PageState(), 0) << "without a selection Escape goes back";
    }
}

// The steps build on one another. From O in cell 1, G lies to the right in 2 and A below in 5. The
// second letter fixes the direction, and backing up to the first frees it again, which is how {1,
// 2} can give way to {1, 5}.
TEST_F(KeyPlay, ASelectionKeepsToItsRowOrColumnAndBacksUp) {
    struct Step {
        std::vector<KeyPress> keys;
        std::vector<int> selected;
        const char* why;
    };
    // The cursor shows on cell 0 (D) with the first press.
    const Step steps[] = {
        {{RIGHT, RIGHT, ENTER}, {1}, "a selection starts at the cursor, on O"},
        {{RIGHT}, {1, 2}, "the arrow extends it along the row"},
        {{DOWN}, {1, 2}, "a turn is refused"},
        {{RIGHT}, {1, 2}, "the blank cell ends the row"},
        {{LEFT}, {1}, "the opposite arrow backs up"},
        {{DOWN}, {1, 5}, "from the anchor alone the column is open"},
        {{LEFT}, {1, 5}, "and now the row is not"},
        {{DOWN}, {1, 5}, "the board's edge"},
    };
    for (const Step& step : steps) {
        Keys(step.keys);
        EXPECT_EQ(Model().checkButtonid, step.selected) << step.why;
        // The cursor stands on the last selected cell, also after a refused key and after backing
        // up.
        EXPECT_EQ(Play().Cursor().Cell(), step.selected.back()) << step.why;
    }
    // OA is neither a level word nor in the dictionary, so handing it in clears the selection and
    // leaves both level words.
    EXPECT_EQ(Model().s_enteredWord, "OA");
    Keys({ENTER});
    EXPECT_TRUE(Model().checkButtonid.empty());
    EXPECT_EQ(Model().kalanKelimeler.size(), 2u);
}

TEST_F(KeyPlay, TheCursorShowsOnTheFirstKeyStaysOnTheBoardAndHidesForThePointer) {
    const View* ring = Play().Cursor().Ring();
    ASSERT_NE(ring, nullptr);
    EXPECT_FALSE(ring->ActiveInHierarchy()) << "hidden until a key is pressed";
    Keys({DOWN});
    EXPECT_TRUE(ring->ActiveInHierarchy());
    EXPECT_EQ(Play().Cursor().Cell(), 0) << "the first press shows it without moving it";
    // Asks the model for the tile in the cursor's cell each time, because falling tiles change
    // which one stands there. Less than 1 apart on both axes counts as the same place.
    auto ringOverCursor = [&] {
        const LetterClass* tile = Play().Tiles()[Model().TileInCell(Play().Cursor().Cell())].get();
        Vec2 a = ring->WorldPosition(), b = tile->view->WorldPosition();
        return std::abs(a.x - b.x) < 1 && std::abs(a.y - b.y) < 1;
    };
    EXPECT_TRUE(ringOverCursor());
    // CATS ends on S; DOG falls into the bottom row, and the cursor to the tile beside it.
    Keys({DOWN, ENTER, RIGHT, RIGHT, RIGHT, ENTER});
    // D, O and G fall from cells 0 to 2 into 4 to 6. The cursor stood on 7, under the blank, so it
    // goes to 6.
    game.RunSeconds(1.5);
    ASSERT_EQ(game.Board(), "0000DOG0");
    EXPECT_EQ(Play().Cursor().Cell(), 6);
    EXPECT_TRUE(ringOverCursor());
    Keys({RIGHT});
    EXPECT_EQ(Play().Cursor().Cell(), 6) << "nothing to the right";
    Keys({LEFT});
    EXPECT_EQ(Play().Cursor().Cell(), 5);
    // A press of the pointer hides it; a key shows it again where it was.
    game.Press(0);
    game.Release();
    EXPECT_FALSE(ring->ActiveInHierarchy());
    Keys({UP});
    EXPECT_TRUE(ring->ActiveInHierarchy());
    EXPECT_EQ(Play().Cursor().Cell(), 5);
}

// C and A are selected by key when the pointer presses D. The press must replace that selection
// and not add to it: {0}, not {4, 5, 0}.
TEST_F(KeyPlay, APointerPressTakesOverAKeySelection) {
    Keys({DOWN, DOWN, ENTER, RIGHT});
    ASSERT_EQ(Model().s_enteredWord, "CA");
    game.Press(0);
    EXPECT_EQ(Model().checkButtonid, std::vector<int>{0}) << "the press starts its own";
    EXPECT_FALSE(Play().KeySelecting());
    game.Release();
    EXPECT_TRUE(Model().checkButtonid.empty());
}

TEST_F(KeyPlay, NoKeyActsOnTheBoardWhileAPanelBlocksIt) {
    // The word bucket opens from level 4 on.
    game.Page().LoadHomePage();
    // SetUp has already started level 1, so the test goes home, raises the stored level to 4 and
    // starts again.
    for (int i = 0; i < 3; ++i)
        game.Page().Context().db->updateUserLevel("en");
    game.StartLevel();
    game.Tap(*game.Page().HintButtons().hintBucketButton);
    game.RunSeconds(0.5);
    ASSERT_TRUE(Play().BlockedByPanel());
    Engine& engine = *game.engine;
    std::vector<View*> onPanel = KeyFocus::Reachable(engine.Root(), engine.Space());
    EXPECT_FALSE(onPanel.empty()) << "the panel's close button takes the focus";
    for (View* button : onPanel)
        EXPECT_TRUE(Inside(button, game.Page().HintButtons().kovaPanel))
            << button->name << " is not the panel's";
    // The same three keys are typed again once the panel is closed, to show that it was the panel
    // that held them off.
    Keys({DOWN, ENTER, RIGHT});
    EXPECT_TRUE(Model().checkButtonid.empty());
    EXPECT_FALSE(Play().Cursor().Shown());
    Keys({ESCAPE});
    game.RunSeconds(0.5);
    ASSERT_FALSE(Play().BlockedByPanel()) << "Escape closed the panel";
    EXPECT_EQ(game.Page().PageState(), 1);
    // Down shows the cursor on D. Had the blocked Down already shown it, this one would move it to
    // C and the word would read CA.
    Keys({DOWN, ENTER, RIGHT});
    EXPECT_EQ(Model().s_enteredWord, "DO");
}

TEST(KeyFocusOnTheHomePage, TabReachesEveryButtonAndEnterPressesTheFocusedOne) {
    GameHarness game{LEVELS, DICTIONARY};
    game.OpenGame();
    game.RunSeconds(1);
    GamePage& page = game.Page();
    Engine& engine = *game.engine;
    std::vector<View*> expected;
    // Gathers the buttons from the view tree and not from KeyFocus, so that the focus order is
    // checked against an independent list.
    CollectButtons(*page.homePagePanel, expected);
    for (View* header :
         {page.Header().settingsButton, page.Header().levelsButton, page.Header().shopButton})
        if (header->ActiveInHierarchy())
            expected.push_back(header);
    // Guards the comparison below, which would pass on an empty list.
    ASSERT_GE(expected.size(), 4u);
    // Round the whole cycle once.
    std::vector<View*> cycle;
    // Meeting the first button again means the round is complete. The limit of 40 ends the loop if
    // that never happens.
    for (int i = 0; i < 40; ++i) {
        game.backend.QueueKeys({TAB});
        game.RunFrames(1);
        View* focused = engine.FocusedButton();
        ASSERT_NE(focused, nullptr);
        if (!cycle.empty() && focused == cycle.front())
            break;
        cycle.push_back(focused);
    }
    for (View* button : expected)
        EXPECT_NE(std::find(cycle.begin(), cycle.end(), button), cycle.end()) << button->name;

    // Enter presses the settings button; then only the settings panel's buttons are on offer.
    auto focusOn = [&](View* target) {
        // Sends no key if the target already has the focus, and gives up after 40.
        for (int i = 0; i < 40 && engine.FocusedButton() != target; ++i) {
            game.backend.QueueKeys({TAB});
            game.RunFrames(1);
        }
        ASSERT_EQ(engine.FocusedButton(), target);
    };
    focusOn(page.Header().settingsButton);
    game.ClearSounds();
    game.backend.QueueKeys({ENTER});
    game.RunSeconds(0.5);
    View* settingsPanel = page.SettingsPanels().settingsPanel;
    ASSERT_TRUE(settingsPanel->ActiveInHierarchy());
    std::vector<View*> onPanel = KeyFocus::Reachable(engine.Root(), engine.Space());
    ASSERT_FALSE(onPanel.empty());
    for (View* button : onPanel)
        EXPECT_TRUE(Inside(button, settingsPanel)) << button->name << " is not the panel's";
    game.backend.QueueKeys({ESCAPE});
    game.RunSeconds(0.5);
    EXPECT_FALSE(settingsPanel->ActiveInHierarchy());

    // Space works as Enter; the start button opens the level.
    focusOn(page.startButton);
    game.backend.QueueKeys({SPACE});
    game.RunFrames(2);
    EXPECT_EQ(page.PageState(), 1);
}

// The pointer is held down while the keys select, so its release meets a selection it did not
// start. That must not be judged as the end of a swipe: cells 4 and 5 stay selected, and Right can
// still extend them to CAT.
TEST_F(KeyPlay, AReleaseOfAPressBesideTheTilesLeavesAKeySelectionAlone) {
    game.Press(3); // the blank cell: no swipe starts
    Keys({DOWN, DOWN, ENTER, RIGHT});
    ASSERT_EQ(Model().s_enteredWord, "CA");
    game.Release();
    EXPECT_TRUE(Play().KeySelecting());
    EXPECT_EQ(Model().checkButtonid, (std::vector<int>{4, 5})) << "the release judged it";
    Keys({RIGHT, ENTER});
    EXPECT_EQ(Model().bulunan_kelimelerList, std::vector<std::string>{"CAT"});
    EXPECT_FALSE(Play().Swiping());
    // The word is handed in, so Left moves the cursor from 6 to 5 and does not back up a
    // selection.
    Keys({LEFT});
    EXPECT_EQ(Play().Cursor().Cell(), 5) << "the arrows move the cursor again";
}

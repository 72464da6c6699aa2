/*
 * Breaks or keeps the game's rules on purpose and compares the fault text a watcher reports. The
 * tests change the database, views or key input directly, then call Fault(), which runs one check.
 * A check that finds nothing also sets the values the next one compares with, so the order and
 * number of checks matter.
 */
#include "screens/MonkeyWatch.h"

#include "engine/ViewBinder.h"
#include "support/GameHarness.h"

#include <gtest/gtest.h>

namespace {

struct MonkeyWatchTest : testing::Test {
    // The watcher needs an open game, hence the optional filled here. Declared after the game, it
    // is destroyed first, while the engine and host it was given still stand.
    MonkeyWatchTest() {
        game.OpenGame();
        watch.emplace(*game.engine, *game.host);
    }
    LogoDb& Db() { return *game.Page().Context().db; }
    std::string Fault() { return watch->Check().value_or("none"); }

    GameHarness game{std::vector<FixtureLevel>(3, FixtureLevel{{"CAT"}, {"CAT"}}), {"CAT"}};
    std::optional<MonkeyWatch> watch;
};

} // namespace

TEST_F(MonkeyWatchTest, CoinsGoOnlyToAHintTappedJustBefore) {
    EXPECT_EQ(Fault(), "none");
    watch->WillTap(*game.Page().HintButtons().shuffleButton);
    Db().updateUserCoin(-40, "en");
    EXPECT_EQ(Fault(), "none") << "the shuffle's price";
    // The announced tap let 40 of 100 coins go. These 10 have no tap of their own, and the fault
    // counts from 60, the balance at the last check.
    Db().updateUserCoin(-10, "en");
    EXPECT_EQ(Fault(), "the stored coins of \"en\" went from 60 to 50 without a paid hint");
}

TEST_F(MonkeyWatchTest, TheStoredLevelNeverGoesDownButByTheRestart) {
    Db().updateUserLevel("en");
    Db().updateUserLevel("en");
    EXPECT_EQ(Fault(), "none");
    watch->WillTap(*game.Page().Completion().completeRestartButton);
    Db().resetTables("en");
    EXPECT_EQ(Fault(), "none");

    Db().updateUserLevel("en");
    // No game frame runs in this loop, so it is the checks themselves that use up the tap's
    // allowance.
    for (int frame = 0; frame < 10; ++frame) // the restart tapped is long past
        EXPECT_EQ(Fault(), "none");
    Db().resetTables("en");
    EXPECT_EQ(Fault(), "the stored level of \"en\" went down from 2 to 1");
}

TEST_F(MonkeyWatchTest, AClickOnAClosedPanelAndALostTileAreFaults) {
    watch->Clicked(*game.Page().Completion().completeNextButton); // its dialog is closed
    EXPECT_EQ(Fault(), "a click reached Canvas/mainCanvas/successPanel/levelSuccessPanel/"
                       "completeNextButton, which is not shown");

    game.StartLevel();
    EXPECT_EQ(Fault(), "none");
    game.Page().Play().Tiles()[1]->view->Destroy();
    game.RunFrames(1);
    EXPECT_EQ(Fault(), "cell 1 of level 1 holds a tile that has no view");
}

TEST_F(MonkeyWatchTest, AKeySelectionOffItsBoardAndACursorAwayFromItsTileAreFaults) {
    game.StartLevel();
    BoardPlay& play = game.Page().Play();
    game.backend.QueueKeys({{Key::Down}, {Key::Enter}});
    game.RunFrames(2);
    ASSERT_TRUE(play.KeySelecting());
    EXPECT_EQ(Fault(), "none");
    play.LettersPanel->SetActive(false); // checked before the board's next frame drops it
    EXPECT_EQ(Fault(), "a key selection outlived the board it was made on");
    play.LettersPanel->SetActive(true);

    game.backend.QueueKeys({{Key::Escape}});
    game.RunFrames(1);
    ASSERT_FALSE(play.KeySelecting());
    for (int frame = 0; frame < 2; ++frame) { // the board stands two frames running
        game.RunFrames(1);
        EXPECT_EQ(Fault(), "none");
    }
    View* ring = ViewBinder::FindAny(game.engine->Root(), "keyCursor");
    ASSERT_NE(ring, nullptr);
    ASSERT_TRUE(ring->ActiveInHierarchy());
    // No frame follows the move, so the board cannot put its cursor back before the check.
    ring->SetWorldPosition(ring->WorldPosition() + Vec2{200, 0});
    EXPECT_NE(Fault().find("the board's cursor is drawn at"), std::string::npos);
}

TEST_F(MonkeyWatchTest, AHintPressedByEnterMayTakeItsPriceOnceAsATapDoes) {
    game.StartLevel();
    View& shuffle = *game.Page().HintButtons().shuffleButton;
    Db().updateUserCoin(100, "en");
    EXPECT_EQ(Fault(), "none");
    watch->Clicked(shuffle); // Enter on the focused button: no tap announced it
    Db().updateUserCoin(-40, "en");
    EXPECT_EQ(Fault(), "none");
    watch->WillTap(shuffle);
    watch->Clicked(shuffle); // the tap's own click grants nothing more
    // The balance went from 200 to 160 above. Announcement and click together allow one price of
    // 40, so a drop of 80 is a fault.
    Db().updateUserCoin(-80, "en");
    EXPECT_EQ(Fault(), "the stored coins of \"en\" went from 160 to 80 without a paid hint");
}

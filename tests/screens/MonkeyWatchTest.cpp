#include "screens/MonkeyWatch.h"

#include "support/GameHarness.h"

#include <gtest/gtest.h>

namespace {

struct MonkeyWatchTest : testing::Test {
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

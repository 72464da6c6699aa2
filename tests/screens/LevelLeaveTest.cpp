/*
 * Drives a whole game through a shuffle and leaves the level before the shuffled board is due,
 * once for each of three ways out. Every way gets its own game, so nothing carries over between
 * them. After leaving, it waits past the due time, checks that no board came, then opens a level
 * to see that building still works.
 */
#include "support/GameHarness.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

const std::vector<FixtureLevel> LEVELS = {
    {{"ABCD", "EFGH", "IJKL", "MNOP"}, {"ABCD", "EFGH", "IJKL", "MNOP"}},
    {{"ABCD", "EFGH", "IJKL", "MNOP"}, {"ABCD", "EFGH", "IJKL", "MNOP"}},
};

} // namespace

// A shuffle lays the board again 0.8 s later; leaving before then must take that with it.
TEST(LevelLeave, AShuffleThatIsStillComingDiesWithTheBoard) {
    struct Way {
        const char* name;
        std::function<void(GameHarness&)> leave;
        bool homePage;
    };
    const Way ways[] = {
        {"back button", [](GameHarness& game) { game.Tap(*game.Page().Header().backButton); },
         true},
        {"back key", [](GameHarness& game) { game.Back(); }, true},
        {"LeaveLevel", [](GameHarness& game) { game.Page().Play().LeaveLevel(); }, false},
    };
    for (const Way& way : ways) {
        GameHarness game(LEVELS, {"ABCD"});
        game.OpenGame();
        game.StartLevel();
        GamePage& page = game.Page();
        game.Tap(*page.HintButtons().shuffleButton);
        // 0.2 s falls inside the 0.8 s wait; the later 1.5 s brings the total to 1.7 s, well past
        // it.
        game.RunSeconds(0.2);
        way.leave(game);
        game.RunSeconds(1.5);
        EXPECT_EQ(page.Play().BuildCount(), 0) << way.name << ": the board was laid again";
        for (const auto& tile : page.Play().Tiles())
            EXPECT_FALSE(tile->Alive()) << way.name;
        // LeaveLevel is called straight on the board, so no page change is expected from it.
        if (way.homePage) {
            EXPECT_TRUE(page.homePagePanel->ActiveSelf()) << way.name;
            EXPECT_FALSE(page.Header().backButton->ActiveSelf()) << way.name;
        }

        // The next level opened from there is built as usual.
        game.Page().LoadGamePage(-1);
        game.WaitForBoard();
        EXPECT_EQ(page.Play().BuildCount(), 1) << way.name;
        EXPECT_EQ(game.Board(), "ABCDEFGHIJKLMNOP") << way.name;
    }
}

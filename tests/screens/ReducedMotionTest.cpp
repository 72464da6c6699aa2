/*
 * Plays the same level twice, with full and with reduced motion, and compares what was seen frame
 * by frame. PlayMilestoneLevel notes when each game event first shows, counts particles and
 * watches the coin counter; the test then wants the decoration gone and the event times equal.
 */
#include "support/GameHarness.h"

#include <functional>
#include <gtest/gtest.h>
#include <map>

namespace {

// Counts the view itself and everything below it, but only views that are active together with all
// their parents.
int CountNamed(const View& view, const std::string& name) {
    int count = view.name == name && view.ActiveInHierarchy() ? 1 : 0;
    for (const auto& child : view.Children())
        count += CountNamed(*child, name);
    return count;
}

// What a level of two words looks like frame by frame, from the first swipe to the next button.
struct LevelRun {
    std::map<std::string, double> events; // game time of each event's first frame, from the swipe
    int particlesSeen = 0;
    bool counterMoved = false; // the coin counter or its picture left scale 1 or its place
};

LevelRun PlayMilestoneLevel(bool reducedMotion) {
    GameHarness game(std::vector<FixtureLevel>(6, FixtureLevel{{"CAT", "DOG"}, {"CAT", "DOG"}}),
                     {"CAT", "DOG"});
    game.OpenGame();
    GamePage& page = game.Page();
    // Four steps up from level 1 reach level 5.
    for (int i = 1; i < 5; ++i) // level 5 pays coins at its end
        page.Context().db->updateUserLevel("en");
    game.engine->access.reducedMotion = reducedMotion;
    game.StartLevel();
    game.PassTutorial();
    LevelRun run;
    const View* counter = page.Header().coinText;
    const View* coinPicture = page.Header().userCoinImage;
    // The place, board and coin text are noted before the first swipe, because the watched
    // conditions below mean "differs from this".
    Vec2 counterAt = counter->WorldPosition();
    std::string board = game.Board();
    std::string coins = counter->text->text;
    double start = 0;
    std::map<std::string, std::function<bool()>> watched = {
        {"first word removed", [&] { return game.Board() != board; }},
        {"level stored", [&] { return page.Context().db->getUserLevel("en") == 6; }},
        {"dialog shown", [&] { return page.Completion().successPanel->ActiveSelf(); }},
        {"coins counted", [&] { return counter->text->text != coins; }},
        {"next button", [&] { return page.Completion().completeNextButton->scale.x >= 1; }},
    };
    // Must run once after each frame. An event keeps the time of its first frame, and counterMoved
    // stays true once set, so even a pop of one frame is caught. A particle alive for ten frames
    // adds ten, which is why the sum is only compared with zero.
    auto frame = [&] {
        double now = game.engine->GameTime() - start;
        for (auto& [name, happened] : watched)
            if (!run.events.contains(name) && happened())
                run.events[name] = now;
        run.particlesSeen += CountNamed(game.engine->Root(), "particle");
        run.counterMoved = run.counterMoved || counter->scale != Vec2{1, 1} ||
                           coinPicture->scale != Vec2{1, 1} ||
                           counter->WorldPosition() != counterAt;
    };
    start = game.engine->GameTime();
    game.Swipe(0, 2, 4, 0);
    for (int i = 0; i < 90; ++i) {
        game.RunFrames(1);
        frame();
    }
    // CAT was the top row, so its removal leaves DOG in cells 3 to 5.
    game.Swipe(3, 5, 4, 0);
    for (int i = 0; i < 10 * 60; ++i) {
        game.RunFrames(1);
        frame();
    }
    return run;
}

TEST(ReducedMotion, DropsParticlesAndPunchesButKeepsEveryTimingOfTheGame) {
    LevelRun full = PlayMilestoneLevel(false);
    LevelRun reduced = PlayMilestoneLevel(true);
    EXPECT_GT(full.particlesSeen, 0) << "the words burst into particles with full motion";
    EXPECT_TRUE(full.counterMoved) << "the counter pops with full motion";
    EXPECT_EQ(reduced.particlesSeen, 0);
    EXPECT_FALSE(reduced.counterMoved);
    // All five watched events must have happened in the full run; otherwise one missing from it
    // would go uncompared in the loop.
    ASSERT_EQ(full.events.size(), 5u);
    for (const auto& [name, at] : full.events) {
        ASSERT_TRUE(reduced.events.contains(name)) << name << " never happens with reduced motion";
        EXPECT_NEAR(reduced.events[name], at, 1e-6) << name;
    }
}

} // namespace

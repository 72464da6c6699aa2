#include "platform/PlatformServices.h"
#include "support/GameHarness.h"

#include <gtest/gtest.h>

namespace {

// The platform services live beside the screens: a game screen reload (a language change)
// neither replaces the ad manager nor loses a card that is showing.
TEST(PlatformAcrossScreens, AReloadKeepsTheManagerAndTheCardInFront) {
    GameHarness game({FixtureLevel{{"RAT", "SUN"}, {"SUN", "TAR"}}}, {"SUN", "TAR"});
    PlatformServices services(*game.engine, game.device, game.dir.path, ProductSettings{});
    game.OpenGame();
    PelicanManager* manager = PelicanManager::Instance;
    ASSERT_EQ(manager, &services.Ads());
    int paid = 0;
    manager->ShowReward([&] { ++paid; }, {});
    ASSERT_TRUE(services.Host().VideoShowing());

    game.host->LoadScreen(1);
    game.RunFrames(2);
    EXPECT_EQ(PelicanManager::Instance, manager);
    const auto& canvas = game.engine->Root().Children();
    ASSERT_EQ(game.host->Root(), canvas[canvas.size() - 2].get()) << "the new screen is below";
    EXPECT_TRUE(services.Host().VideoShowing());
    game.RunSeconds(5.1);
    EXPECT_EQ(paid, 1);
}

} // namespace

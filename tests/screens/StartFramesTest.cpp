#include "screens/SplashScreen.h"
#include "support/GameHarness.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

// Notes the screen each drawn frame showed: 0 the splash, 1 the game screen.
class ScreenRecorder : public FrameRenderer {
public:
    explicit ScreenRecorder(const ScreenHost*& host) : host(host) {}
    Vec2 PixelSize() const override { return {540, 1170}; }
    void Render(const DrawList&) override { drawn.push_back(host->ScreenIndex()); }

    const ScreenHost*& host;
    std::vector<int> drawn;
};

struct StartCase {
    const char* what;
    const char* deviceLanguage;
    bool returning;
    int firstDrawn;
};

class StartFramesTest : public testing::TestWithParam<StartCase> {};

// The splash is drawn only when the player has something to see on it; a start that passes
// straight on shows the home page as its first frame.
TEST_P(StartFramesTest, TheFirstFrameDrawnIsTheScreenThePlayerNeeds) {
    const StartCase& c = GetParam();
    GameHarness game({FixtureLevel{{"CAT"}, {"CAT"}}}, {"CAT"}, c.deviceLanguage);
    if (c.returning) {
        game.RunFrames(5);
        ASSERT_NE(game.host->Game(), nullptr);
        game.Restart();
    }
    const ScreenHost* host = game.host.get();
    ScreenRecorder recorder(host);
    game.backend.SetRenderer(&recorder);
    game.RunFrames(6);
    game.backend.SetRenderer(nullptr);
    ASSERT_FALSE(recorder.drawn.empty());
    EXPECT_EQ(recorder.drawn.front(), c.firstDrawn);
    if (c.firstDrawn == 0) {
        ASSERT_NE(game.host->Splash(), nullptr);
        EXPECT_TRUE(game.host->Splash()->languagePanel->ActiveSelf());
    } else {
        ASSERT_NE(game.host->Game(), nullptr);
        EXPECT_TRUE(game.host->Game()->homePagePanel->ActiveInHierarchy());
    }
}

INSTANTIATE_TEST_SUITE_P(Starts, StartFramesTest,
                         testing::Values(StartCase{"FirstRunKnownLanguage", "de", false, 1},
                                         StartCase{"FirstRunUnknownLanguage", "pt", false, 0},
                                         StartCase{"ReturningPlayer", "en", true, 1}),
                         [](const auto& info) { return std::string(info.param.what); });

} // namespace

#include "board/RunSearch.h"
#include "support/GameHarness.h"

#include <gtest/gtest.h>

namespace {

bool Remains(GamePage& page, const std::string& word) {
    const auto& left = page.Play().Model().kalanKelimeler;
    return std::find(left.begin(), left.end(), word) != left.end();
}

// The shipped first English level, opened afresh on the game page.
class FirstLevel : public ::testing::Test {
protected:
    void SetUp() override {
        game.OpenGame();
        Open();
    }
    void Open() {
        game.Page().LoadGamePage(-1);
        game.WaitForBoard();
    }
    GamePage& Page() { return game.Page(); }
    // The screen points of the word's first and last letters in reading order.
    std::pair<Vec2, Vec2> Ends(const std::string& word) {
        auto run = FindWord(Page().Play().CurrentLetterGrid(), word);
        EXPECT_TRUE(run.has_value()) << word << " is not on the board";
        int columns = Page().Play().Model().constcolumn;
        Cell last = run->Cells().back();
        return {game.CellScreen(run->start.row * columns + run->start.column),
                game.CellScreen(last.row * columns + last.column)};
    }

    GameHarness game{ShippedLevels{}};
};

} // namespace

TEST_F(FirstLevel, AFastSwipeReadsEveryLetterHoweverItsEventsShareFrames) {
    struct Case {
        double gap;    // from the press to the first motion
        double motion; // from the first motion to the release
    };
    std::vector<Case> cases;
    for (double gap : {0, 1, 2, 3, 5, 8, 10, 13, 16, 17, 20, 25, 33, 40, 50})
        for (double motion : {8.0, 120.0}) // within one frame, and over several
            cases.push_back({gap / 1000, motion / 1000});
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "gap " << c.gap * 1000 << " ms, motion " << c.motion * 1000 << " ms");
        Open();
        ASSERT_TRUE(Remains(Page(), "OCEAN"));
        auto [from, to] = Ends("OCEAN");
        std::vector<TimedPointer> events{{0, PlatformEvent::Kind::PointerDown, from}};
        constexpr int MOVES = 12; // a 250 Hz pointer over the motion
        for (int i = 1; i <= MOVES; ++i)
            events.push_back({c.gap + c.motion * (i - 1) / (MOVES - 1),
                              PlatformEvent::Kind::PointerMove, Lerp(from, to, float(i) / MOVES)});
        events.push_back({c.gap + c.motion + 0.001, PlatformEvent::Kind::PointerUp, to});
        game.Gesture(events);
        EXPECT_FALSE(Remains(Page(), "OCEAN"));
        EXPECT_EQ(Page().Play().Model().kalanKelimeler.size(), 2u);
        EXPECT_FALSE(Page().Play().Swiping());
    }
}

TEST_F(FirstLevel, APressOnABlankCellOrAVanishingTileSoundsTheFirstNote) {
    // The top row is blank; WAVE in the second row has nothing above it and vanishes in place.
    auto [waveFrom, waveTo] = Ends("WAVE");
    game.Gesture({{0, PlatformEvent::Kind::PointerDown, waveFrom},
                  {0.05, PlatformEvent::Kind::PointerMove, waveTo},
                  {0.1, PlatformEvent::Kind::PointerUp, waveTo}});
    ASSERT_FALSE(Remains(Page(), "WAVE"));
    struct Case {
        const char* what;
        Vec2 at;
        double after; // seconds after the find
    };
    Vec2 blank = game.CellScreen(2);
    const Case cases[] = {{"a blank cell", blank, 0},
                          {"a tile still fading", waveFrom, 0.2},
                          {"a tile scaled away", waveTo, 1.0}};
    double waited = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        game.RunSeconds(c.after - waited);
        waited = c.after;
        game.ClearSounds();
        game.Gesture({{0, PlatformEvent::Kind::PointerDown, c.at},
                      {0.02, PlatformEvent::Kind::PointerUp, c.at}});
        EXPECT_EQ(game.Effects(), std::vector<std::string>{"note_sound_1"});
        EXPECT_FALSE(Page().Play().Swiping());
        EXPECT_EQ(Page().Play().Model().kalanKelimeler.size(), 2u);
    }
}

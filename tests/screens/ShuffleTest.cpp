#include "board/ClearSolver.h"
#include "board/RunSearch.h"
#include "support/GameHarness.h"
#include "support/ScopedRandomBytes.h"

#include <gtest/gtest.h>

namespace {

bool Logged(const GameHarness& game, const std::string& part) {
    return std::any_of(game.log.lines.begin(), game.log.lines.end(),
                       [&](const std::string& line) { return line.find(part) != line.npos; });
}

} // namespace

TEST(Shuffle, EveryPaidShuffleLaysABoardThatHoldsAndClearsEveryRemainingWord) {
    // The generator finds no place for a five-letter word laid after a shorter first word on
    // the second English level's 4 x 5 board.
    ScopedRandomBytes bytes(std::make_shared<SeededRandomBytes>(11));
    GameHarness game(ShippedLevels{});
    game.OpenGame();
    GamePage& page = game.Page();
    LogoDb& db = *page.Context().db;
    db.updateUserLevel("en");
    db.updateUserCoin(1000, "en");
    page.Context().rng.seed(5);
    game.StartLevel();
    game.PassTutorial();
    ASSERT_EQ(page.Play().Model().kalanKelimeler.size(), 3u);
    constexpr int SHUFFLES = 12;
    for (int i = 0; i < SHUFFLES; ++i) {
        SCOPED_TRACE(testing::Message() << "shuffle " << i + 1);
        game.Tap(*page.HintButtons().shuffleButton);
        game.RunSeconds(1.5);
        const BoardModel& model = page.Play().Model();
        ClearResult proof = SolveBoard(model.CurrentLetterGrid(), model.kalanKelimeler, 3);
        EXPECT_TRUE(proof.cleared) << model.BoardText();
        EXPECT_TRUE(page.HintButtons().shuffleButton->button->enabled);
    }
    EXPECT_TRUE(Logged(game, "KELİMESİ İÇİN HİÇ YER BULAMADIM")) << "the generator fell back";
    EXPECT_EQ(db.getUserCoin("en"), 1100 - (SHUFFLES - 3) * 40) << "three free, then paid";
}

TEST(Shuffle, AShuffleThatLaysNoBoardChargesNothingAndKeepsTheBoardAndTheButton) {
    struct Case {
        const char* what;
        FixtureLevel level;
    };
    const Case cases[] = {
        // CAT stands in a column of a two-column board: the generator lays a first word in
        // the bottom row and refuses one wider than the board.
        {"the generator refuses the words", {{"C0", "A0", "T0"}, {"CAT"}}},
        // One row: with the first word centred the second finds no place, whatever the order.
        {"every layout misses a word", {{"CATDOG"}, {"CAT", "DOG"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameHarness game(std::vector<FixtureLevel>(2, c.level), {});
        game.OpenGame();
        GamePage& page = game.Page();
        LogoDb& db = *page.Context().db;
        db.updateUserFreeShuffle(-3, "en");
        db.updateUserLevel("en");
        game.StartLevel();
        game.PassTutorial();
        std::string board = game.Board();
        game.Tap(*page.HintButtons().shuffleButton);
        game.RunSeconds(1.5);
        EXPECT_EQ(game.Board(), board);
        EXPECT_EQ(db.getUserCoin("en"), 100);
        EXPECT_EQ(page.Header().coinText->text->text, "100");
        EXPECT_TRUE(page.HintButtons().shuffleButton->button->enabled);
        EXPECT_TRUE(Logged(game, "no new board holds every remaining word"));
        for (const auto& tile : page.Play().Tiles()) {
            if (!tile->Letter().empty()) {
                EXPECT_TRUE(tile->Entry().enabled) << "the tiles stay playable";
            }
        }
    }
}

TEST(Shuffle, TheBoardsBackgroundStaysAfterEveryNewBoard) {
    struct Case {
        const char* what;
        bool paid; // the shuffle button, else the dead-board regeneration
    };
    for (const Case& c : {Case{"a shuffle", true}, Case{"a dead board laid afresh", false}}) {
        SCOPED_TRACE(c.what);
        // CAT leaves DGO, which holds DOG neither way.
        GameHarness game({{{"CAT", "DGO"}, {"CAT", "DOG"}}}, {});
        game.OpenGame();
        game.StartLevel();
        GamePage& page = game.Page();
        View& panel = *page.Play().LettersPanel;
        ASSERT_FLOAT_EQ(panel.image->colour.a, 1);
        int built = page.Play().BuildCount();
        if (c.paid)
            game.Tap(*page.HintButtons().shuffleButton);
        else
            game.Swipe(0, 2, 4, 0);
        game.RunSeconds(2);
        ASSERT_EQ(page.Play().BuildCount(), built + 1) << "a new board stands";
        EXPECT_FLOAT_EQ(panel.image->colour.a, 1);
        EXPECT_FLOAT_EQ(panel.fadeGroup->alpha, 1);
    }
}

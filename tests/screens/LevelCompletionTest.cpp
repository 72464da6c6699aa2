/*
 * Plays levels to their last word and checks what follows: the dialog with its progress bar and
 * next button, the coins paid and the level stored. Many tests take a game from StoredLevel and
 * end the level with Finish, which returns at the release of the last swipe, so the seconds they
 * run count from the last word. Expected sums start from a new user's 100 coins. The stored data
 * changes before the views show it, which is why some tests check both.
 */
#include "screens/CityList.h"
#include "screens/coins/CollectCoins.h"
#include "support/GameHarness.h"

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>

namespace {

// Thirty one-word levels: each is finished by one swipe along its only row.
std::vector<FixtureLevel> OneWordLevels() {
    // Thirty levels make level 30 the last one, as the trophy test needs, and take in the
    // milestones 5 and 25.
    return std::vector<FixtureLevel>(30, FixtureLevel{{"CAT"}, {"CAT"}, "Pets"});
}

// A game on the home page whose stored level is `level`.
std::unique_ptr<GameHarness> StoredLevel(int level) {
    auto game = std::make_unique<GameHarness>(OneWordLevels(), std::vector<std::string>{"CAT"});
    game->OpenGame();
    // The stored level starts at 1, so level 16 takes 15 steps and level 1 none.
    for (int i = 1; i < level; ++i)
        game->Page().Context().db->updateUserLevel("en");
    return game;
}

// Plays the stored level (or `replay`) to its end; returns with the release just done.
void Finish(GameHarness& game, int replay = -1) {
    if (replay < 0)
        game.StartLevel();
    else {
        game.Page().LoadGamePage(replay);
        game.WaitForBoard();
    }
    game.PassTutorial();
    // The final 0 runs no time after the release. The tests time the dialog, button and coins from
    // here, so a settle time would shift their checks by as much.
    game.Swipe(0, 2, 4, 0);
}

// Records the pictures it is asked to make ahead; draws nothing.
class PreparingRenderer : public FrameRenderer {
public:
    Vec2 PixelSize() const override { return {540, 1170}; }
    void Render(const DrawList&) override {}
    void Prepare(const std::string& path, int, int, bool soon) override {
        // `soon` tells two kinds of request apart: false for a picture to be made ready on disk,
        // true for one to be held for showing.
        asked.emplace_back(path, soon);
    }

    std::vector<std::pair<std::string, bool>> asked;
};

} // namespace

TEST(LevelCompletion, TheNextLevelsCityPictureIsHeldReadyWhileTheDialogShows) {
    // Level 15 is Bali's last; the next button opens level 16, the first of another city.
    GameHarness game(OneWordLevels(), {"CAT"});
    // Links the source tree's city pictures into the game's directory before the game opens, so
    // that they are there when it looks for them.
    std::filesystem::create_directory_symlink(
        std::filesystem::path(ZEPHYRA_SOURCE_DIR) / "resources" / "city", game.dir.path / "city");
    PreparingRenderer renderer;
    game.backend.SetRenderer(&renderer);
    game.OpenGame();
    for (int i = 1; i < 15; ++i)
        game.Page().Context().db->updateUserLevel("en");
    std::string next = "city/" + CityList::getCityImage(16) + ".svg";
    // If both levels shared a picture, requests for the current level's would be counted as the
    // next one's.
    ASSERT_NE(CityList::getCityImage(16), CityList::getCityImage(15));
    // Counts the requests of one kind. Only the end of the path is compared, so a directory in
    // front of it does not matter.
    auto asked = [&](bool soon) {
        return std::count_if(renderer.asked.begin(), renderer.asked.end(), [&](const auto& a) {
            return a.second == soon && a.first.ends_with(next);
        });
    };
    Finish(game);
    EXPECT_EQ(asked(false), 1) << "the level's opening asks for it on disk";
    EXPECT_EQ(asked(true), 0) << "held before the level was won";
    game.RunSeconds(1);
    EXPECT_EQ(asked(true), 1) << "held once the dialog shows";
    // The renderer is declared after `game` and so destroyed before it; detaching it keeps the
    // backend from holding a pointer to a dead object.
    game.backend.SetRenderer(nullptr);
}

// Levels 5 and 25 are milestones and pay 25 and 75 coins; their neighbours 4 and 26 pay nothing.
// After a milestone the next button comes 3.6 s later, at 6.3 s and not at 2.7 s.
TEST(LevelCompletion, MilestonesPayOnceAndDelayTheNextButton) {
    struct Case {
        int level;
        int paid;
        double nextButtonAt; // seconds after the last word
    };
    for (const Case& c : {Case{5, 25, 6.3}, Case{4, 0, 2.7}, Case{25, 75, 6.3}, Case{26, 0, 2.7}}) {
        auto game = StoredLevel(c.level);
        GamePage& page = game->Page();
        Finish(*game);
        EXPECT_EQ(page.Context().db->getUserLevel("en"), c.level + 1);
        // Looks 0.15 s before and 0.25 s after the due time. For 6.3 s that is 6.15 s, with the
        // button below half size, and 6.55 s, with it fully grown.
        game->RunSeconds(c.nextButtonAt - 0.15);
        EXPECT_LT(page.Completion().completeNextButton->scale.x, 0.5f) << "level " << c.level;
        game->RunSeconds(0.4);
        EXPECT_FLOAT_EQ(page.Completion().completeNextButton->scale.x, 1) << "level " << c.level;
        game->RunSeconds(2);
        EXPECT_EQ(page.Context().db->getUserCoin("en"), 100 + c.paid) << "level " << c.level;
        EXPECT_EQ(page.Header().coinText->text->text, std::to_string(100 + c.paid));
    }
}

TEST(LevelCompletion, TheProgressBarCountsTowardsTheNextMilestone) {
    // Level 16 is the first of the ten that lead from 15 to 25, so the bar goes from 0 to 1 of 10,
    // a fill of 0.1. The +75 is what level 25 pays.
    auto game = StoredLevel(16);
    GamePage& page = game->Page();
    Finish(*game);
    // The dialog starts 0.6 s after the last word, so at 0.7 s the bar still shows the old count;
    // by 2.3 s it has moved on.
    game->RunSeconds(0.7);
    EXPECT_EQ(page.Completion().successProgressWordText->text->text, "0 / 10");
    EXPECT_NEAR(page.Completion().successProgressIcImage->image->fillAmount, 0, 0.02f);
    EXPECT_EQ(page.Completion().successProgressCoinAmountText->text->text, "+75");
    EXPECT_EQ(page.Completion().subjectSuccessText->text->text, "Pets");
    game->RunSeconds(1.6);
    EXPECT_EQ(page.Completion().successProgressWordText->text->text, "1 / 10");
    EXPECT_FLOAT_EQ(page.Completion().successProgressIcImage->image->fillAmount, 0.1f);
}

// The bar reads 5 / 5 because it goes by the stored level and not by the replayed level 3. This is
// the case in which milestone 5 could be paid a second time.
TEST(LevelCompletion, AReplayShowsTheDialogButPaysNothing) {
    auto game = StoredLevel(6); // the stored level minus one is the milestone 5
    GamePage& page = game->Page();
    Finish(*game, 3);
    // Runs past the 6.3 s at which a milestone's next button appears, so a wrong payment would
    // have been made by then.
    game->RunSeconds(7);
    EXPECT_TRUE(page.Completion().successPanel->ActiveSelf());
    EXPECT_EQ(page.Completion().successProgressWordText->text->text, "5 / 5");
    EXPECT_FALSE(page.Completion().completeCoinPanel->ActiveSelf());
    EXPECT_EQ(page.Context().db->getUserCoin("en"), 100);
    EXPECT_EQ(page.Context().db->getUserLevel("en"), 6);
}

TEST(LevelCompletion, SomeLevelsOfferAVideoBehindAnInvisibleNextButton) {
    for (int level : {4, 22, 23}) {
        auto game = StoredLevel(level);
        GamePage& page = game->Page();
        Finish(*game);
        game->RunSeconds(3);
        bool offered = level != 23;
        EXPECT_EQ(page.Completion().watchVideoPanel->ActiveSelf(), offered) << "level " << level;
        if (offered) {
            EXPECT_GE(page.Rewards().CoinWillEarn(), 20);
            EXPECT_LE(page.Rewards().CoinWillEarn(), 35);
            EXPECT_EQ(page.Completion().watchVideoCoinText->text->text,
                      "+" + std::to_string(page.Rewards().CoinWillEarn()));
            // The next button is not switched off but drawn with alpha 0, and it stands at the
            // anchor panel's position.
            EXPECT_FLOAT_EQ(page.Completion().completeNextButton->image->colour.a, 0);
            Vec2 at = page.Completion().completeNextButton->WorldPosition();
            Vec2 anchor = page.Completion().anchorNextButtonPanel->WorldPosition();
            EXPECT_NEAR(at.x, anchor.x, 0.5f);
            EXPECT_NEAR(at.y, anchor.y, 0.5f);
        }
    }
}

TEST(LevelCompletion, TheLastLevelShowsTheTrophyAndRestartKeepsTheCoins) {
    auto game = StoredLevel(30);
    GamePage& page = game->Page();
    // Raises the coins to 155, so that the check after the restart can tell kept coins from a new
    // user's 100.
    page.Context().db->updateUserCoin(55, "en");
    Finish(*game);
    game->RunSeconds(1.5);
    EXPECT_TRUE(page.Completion().successSonPanel->ActiveSelf());
    EXPECT_TRUE(page.Completion().successSonKupaImage->ActiveSelf());
    EXPECT_EQ(page.Completion().successSonInfoText->text->text,
              page.Context().lclz.getString("sonboluminfo", "en"));
    EXPECT_FALSE(page.Completion().completeNextButton->ActiveSelf());
    game->Tap(*page.Completion().completeRestartButton);
    EXPECT_EQ(page.Context().db->getUserLevel("en"), 1);
    EXPECT_EQ(page.Context().db->getUserCoin("en"), 155);
    EXPECT_EQ(page.Context().db->getUserFreeSearch("en"), 5);
    EXPECT_TRUE(page.homePagePanel->ActiveSelf());
}

TEST(CoinFlight, TheCounterShowsThePassedSumWhenTheLastCoinLands) {
    auto game = StoredLevel(1);
    GamePage& page = game->Page();
    page.Header().coinText->text->text = "100";
    page.Completion().completeCoinPanel->SetActive(true);
    // 10 coins on top of 100 give the 110 the counter must show. The object is a temporary that is
    // gone at the end of this statement, while the flight goes on in later frames.
    CollectCoins(page.Context(), *page.Completion().completeCoinImage, *page.Header().userCoinImage,
                 *page.Completion().completeCoinPanel, *page.Header().coinText, 10, 100, 0.5f,
                 CollectCoins::CANVAS_SCALE_FACTOR);
    // Counted after the call, so the four copies are included; once they have landed, `children -
    // 4` remain.
    std::size_t children = page.Completion().completeCoinPanel->Children().size();
    // The stored balance is now 600. The counter must still show 110, so it has to go by the sum
    // it was given.
    page.Context().db->updateUserCoin(500, "en"); // the balance moves on meanwhile
    // The last coin lands at 0.5 + 1.2 = 1.7 s, between the checks at 1.65 s and 1.75 s.
    game->RunSeconds(1.65);
    EXPECT_EQ(page.Header().coinText->text->text, "100");
    game->RunSeconds(0.1);
    EXPECT_EQ(page.Header().coinText->text->text, "110") << "1.2 s after the delay";
    game->RunSeconds(1);
    EXPECT_FLOAT_EQ(page.Header().coinText->scale.x, 1);
    EXPECT_EQ(page.Completion().completeCoinPanel->Children().size(), children - 4)
        << "every copy landed";
}

TEST(LevelCompletion, TheLevelEndsOnceWhenItsLastWordBeatsAFallToTheGround) {
    // DOG takes the bottom row and CAT falls into it; CAT is swiped before it lands, so the
    // fall's completions arrive after the level has ended.
    const FixtureLevel level{{"CAT", "DOG"}, {"DOG", "CAT"}, "Pets"};
    struct Case {
        const char* mode;
        std::string language;
        int storedLevel;
        int open; // the level opening mode
        int coins;
        int bucket; // the extra word is stored with the level end in every mode
        int storedLevelAfter;
    };
    // Only the main game pays and moves on: milestone 5 brings 100 coins to 125 and the stored
    // level to 6. The replay and the daily puzzle run with level 7 stored and leave coins and
    // level alone.
    const Case cases[] = {{"main game", "en", 5, -1, 125, 1, 6},
                          {"replay", "en", 7, 5, 100, 1, 7},
                          {"daily puzzle", "es", 7, -2, 100, 1, 7}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        GameHarness game(std::vector<FixtureLevel>(8, level), {"DO", "DOG", "CAT"}, c.language);
        game.SetTodaysPuzzle(c.language, level);
        game.OpenGame();
        GamePage& page = game.Page();
        LogoDb& db = *page.Context().db;
        for (int i = 1; i < c.storedLevel; ++i)
            db.updateUserLevel(c.language);
        // -1 opens the stored level and -2 the daily puzzle; 5 replays level 5.
        page.LoadGamePage(c.open);
        game.WaitForBoard();
        game.Swipe(3, 4, 2, 0.5); // DO: an extra word for the bucket
        game.Swipe(3, 5, 2, 0);   // DOG: CAT starts to fall 0.5 s later
        game.Swipe(0, 2, 2, 8);   // CAT where it still stands
        // This line is logged at the level's end, so a count of 2 would mean that a late
        // completion of the fall had ended the level again.
        EXPECT_EQ(std::count(game.log.lines.begin(), game.log.lines.end(), "Tebrikler"), 1);
        EXPECT_EQ(db.getUserCoin(c.language), c.coins);
        EXPECT_EQ(db.getUserBucket(c.language), c.bucket);
        EXPECT_EQ(db.getUserLevel(c.language), c.storedLevelAfter);
        if (c.open == -2) {
            EXPECT_EQ(db.getDailyPuzzleDayList(c.language), std::vector<int>{14});
        }
    }
}

TEST(CoinFlight, TheMilestoneCoinsBurstFromTheCoinOfTheGrownPill) {
    auto game = StoredLevel(5);
    GamePage& page = game->Page();
    Finish(*game);
    // The dialog starts 0.6 s after the last word; the pill grows from scale 0 meanwhile, the
    // burst starts 4.7 s later and takes 0.4 s.
    game->RunSeconds(0.6 + 4.7 + 0.45);
    // The burst is over at 0.6 + 4.7 + 0.4 = 5.7 s, and the clock stands at 5.75 s, before the
    // copies have flown off.
    View& start = *page.Completion().completeCoinImage;
    std::vector<View*> copies;
    for (const auto& child : page.Completion().completeCoinPanel->Children())
        if (child->name == start.name && child.get() != &start)
            copies.push_back(child.get());
    ASSERT_EQ(copies.size(), 4u);
    for (std::size_t k = 0; k < copies.size(); ++k) {
        // The coin's position is read with the pill fully grown. Copies placed from where the coin
        // stood while the pill was still small would miss these points.
        Vec2 expected = start.WorldPosition() +
                        CollectCoins::clonecoins_array[k] * CollectCoins::CANVAS_SCALE_FACTOR;
        EXPECT_NEAR(copies[k]->WorldPosition().x, expected.x, 1) << "coin " << k;
        EXPECT_NEAR(copies[k]->WorldPosition().y, expected.y, 1) << "coin " << k;
    }
}

TEST(LevelCompletion, QuittingAsTheDialogComesKeepsWhatTheLevelEarned) {
    // CAT over DOG; GOD, read backwards along the bottom row, is an extra word.
    std::vector<FixtureLevel> levels(30, FixtureLevel{{"CAT", "DOG"}, {"CAT", "DOG"}, "Pets"});
    GameHarness game(levels, {"CAT", "DOG", "GOD"});
    game.OpenGame();
    LogoDb* db = game.Page().Context().db.get();
    for (int i = 1; i < 5; ++i)
        db->updateUserLevel("en");
    int bucket = db->getUserBucket("en");
    game.StartLevel();
    game.Swipe(5, 3); // GOD
    game.Swipe(0, 2); // CAT
    // The half-played level is in the store after CAT. Asserting it here makes its absence after
    // the restart mean that it was removed, not that it was never saved.
    ASSERT_TRUE(db->checkIfLevelSaved(5, "en"));
    game.Swipe(3, 5, 4, 0); // DOG, the last word of milestone level 5
    // The dialog would start only at 0.6 s, so the level, coins and bucket must be stored before
    // anything shows them.
    game.RunSeconds(0.3);

    game.Restart();
    game.OpenGame();
    // Fetched again, because the earlier pointer came from the page as it was before the restart.
    db = game.Page().Context().db.get();
    // Level 5 counts as finished, its 25 milestone coins make 125, and GOD is the one word added
    // to the bucket.
    EXPECT_EQ(db->getUserLevel("en"), 6);
    EXPECT_EQ(db->getUserCoin("en"), 125);
    EXPECT_EQ(db->getUserBucket("en"), bucket + 1);
    EXPECT_FALSE(db->checkIfLevelSaved(5, "en"));
}

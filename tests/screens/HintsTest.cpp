/*
 * Plays the letter search and the word bucket through a test game and reads the outcome from the
 * views, the board model and the stored user data. Game opens the home page, raises the stored
 * level, lets a test change the stored coins, searches or bucket, and only then starts the level.
 * The tests then tap, swipe and run the clock, so the settle times are part of what they check.
 * Expected sums start from a new user's 100 coins and 3 free searches.
 */
#include "screens/coins/CollectCoins.h"
#include "support/GameHarness.h"

#include <gtest/gtest.h>

namespace {

// A bucket level: the level word XYZ and, above it, rows of letters whose runs are extra words.
const std::vector<std::string> ROWS = {"ABCDE", "FGHIJ", "KLMNO", "XYZPQ"};

// Lists the runs of two to five letters in the three upper rows: a row of five gives 4 + 3 + 2 + 1
// = 10 runs, so 30 in all. They are the harness's dictionary; the row with the level word is left
// out.
std::vector<std::string> RunsOfRows() {
    std::vector<std::string> runs;
    for (int r = 0; r < 3; ++r)
        for (int start = 0; start < 5; ++start)
            for (int length = 2; start + length <= 5; ++length)
                runs.push_back(ROWS[r].substr(start, length));
    return runs;
}

// Returns a game standing at the start of `level`, with `before` applied to the stored data on the
// way. Levels count from 1 and the list from 0, so levels[0] and levels[4] give levels 1 and 5 the
// board of the search tests, and the others get the bucket board.
std::unique_ptr<GameHarness> Game(int level, std::function<void(GamePage&)> before = {}) {
    std::vector<FixtureLevel> levels(6, FixtureLevel{ROWS, {"XYZ"}});
    levels[0] = levels[4] = FixtureLevel{{"RAT", "SUN"}, {"SUN", "TAR"}};
    auto game = std::make_unique<GameHarness>(levels, RunsOfRows());
    game->OpenGame();
    // A new user is on level 1 and each call moves one level on, so level 4 takes three calls.
    for (int i = 1; i < level; ++i)
        game->Page().Context().db->updateUserLevel("en");
    // This has to come before StartLevel, because a stored bucket of 45, for example, is paid out
    // as the level starts.
    if (before)
        before(game->Page());
    game->StartLevel();
    return game;
}

// Cells are places on the board, while Tiles() is indexed by tile; holdrealid gives the tile that
// stands in a cell.
std::string Sprite(GamePage& page, int cell) {
    return page.Play().Tiles()[page.Play().Model().holdrealid[cell]]->LetterNormal->image->sprite;
}

// Swipes the run of `length` letters of bucket row `row` that starts at `start`.
void SwipeRun(GameHarness& game, int row, int start, int length, double settle = 1.0) {
    // Cells run row by row, five to a row: row 1, start 0, length 3 swipes cells 5 to 7, FGH. A
    // settle time of 0 lets the test start its own clock at the release.
    game.Swipe(row * 5 + start, row * 5 + start + length - 1, 4, settle);
}

} // namespace

// Level 5 shows RAT over SUN in cells 0 to 2 and 3 to 5. TAR runs from cell 2 back to cell 0, so
// the searches mark 2, 1 and 0 in turn; the first is free and the next two cost 60 coins each.
TEST(LetterSearch, RevealsAReversedWordFromItsFirstLetterAndChargesPerLetter) {
    auto game = Game(5, [](GamePage& page) {
        page.Context().db->updateUserFreeSearch(-2, "en");
        page.Context().db->updateUserCoin(100, "en");
    });
    GamePage& page = game->Page();
    EXPECT_TRUE(page.HintButtons().searchLetterFreePanel->ActiveSelf());

    game->Tap(*page.HintButtons().searchLetterButton); // the last free search
    EXPECT_EQ(Sprite(page, 2), "orangeImage") << "TAR lies reversed: T is the rightmost tile";
    EXPECT_EQ(Sprite(page, 1), "blueImage");
    EXPECT_EQ(page.HintButtons().FreeSearches(), 0);
    EXPECT_FALSE(page.HintButtons().searchLetterFreePanel->ActiveSelf());
    EXPECT_TRUE(page.HintButtons().searchLetterCoinText->ActiveSelf());
    EXPECT_EQ(page.Context().db->getUserCoin("en"), 200);

    game->Tap(*page.HintButtons().searchLetterButton);
    game->Tap(*page.HintButtons().searchLetterButton);
    EXPECT_EQ(Sprite(page, 0), "orangeImage");
    EXPECT_EQ(page.Context().db->getUserCoin("en"), 200 - 2 * 60) << "two letters paid with coins";
    EXPECT_EQ(page.Header().coinText->text->text, "80");
    // All three letters are marked by now, so a fourth tap has nothing to reveal.
    int coins = page.Context().db->getUserCoin("en");
    game->Tap(*page.HintButtons().searchLetterButton);
    EXPECT_EQ(page.Context().db->getUserCoin("en"), coins) << "a revealed word costs nothing more";

    // Taken before the swipe, which empties LocatedTiles. The entries are tile indexes, so they
    // need no cell lookup as in Sprite.
    std::vector<int> marked = page.HintButtons().LocatedTiles();
    game->Swipe(3, 5); // SUN, not the located word
    for (int tile : marked)
        EXPECT_EQ(page.Play().Tiles()[tile]->LetterNormal->image->sprite, "blueImage");
    EXPECT_TRUE(page.HintButtons().LocatedTiles().empty());
}

TEST(LetterSearch, WithoutCoinsItWarnsAndCallsTheShop) {
    auto game = Game(5, [](GamePage& page) {
        // Uses up all three free searches and half of the coins; the 50 left are less than the 60
        // a letter costs.
        page.Context().db->updateUserFreeSearch(-3, "en");
        page.Context().db->updateUserCoin(-50, "en");
    });
    GamePage& page = game->Page();
    game->Tap(*page.HintButtons().searchLetterButton);
    EXPECT_EQ(page.Header().warningText->text->text, "Insufficient coins!");
    EXPECT_TRUE(page.HintButtons().LocatedTiles().empty());
    EXPECT_EQ(page.Context().db->getUserCoin("en"), 50);
}

TEST(WordBucket, TheTwentiethWordShakesThenPaysAndEmptiesTheBucket) {
    auto game = Game(4, [](GamePage& page) { page.Context().db->updateUserBucket("en", 19); });
    GamePage& page = game->Page();
    EXPECT_EQ(page.HintButtons().hintBucketText->text->text, "19");
    SwipeRun(*game, 0, 0, 2, 0);
    EXPECT_EQ(page.HintButtons().hintBucketText->text->text, "20");
    // The checks at 1.9 s and 2.1 s enclose the end of the shake, so a payment that comes early or
    // late fails.
    game->RunSeconds(1.9);
    EXPECT_EQ(page.Context().db->getUserCoin("en"), 100) << "paid when the 2 s shake ends";
    game->RunSeconds(0.2);
    EXPECT_EQ(page.Context().db->getUserCoin("en"), 120);
    EXPECT_EQ(page.HintButtons().hintBucketText->text->text, "0");
    EXPECT_EQ(page.Context().db->getUserBucket("en"), 0);
    // The balance is stored at once, but the header's counter changes only when the flying coins
    // land, so it is read later, 3.4 s after the word.
    game->RunSeconds(1.3);
    EXPECT_EQ(page.Header().coinText->text->text, "120");
}

// Two payouts bring 100 + 20 + 20 = 140 coins. The panel still lists all 23 words of the level, 7
// + 7 + 9, while the counter holds just the two found after the second payout.
TEST(WordBucket, TwoPayoutsInALevelLeaveOnlyTheLaterWordsForTheStore) {
    auto game = Game(4, [](GamePage& page) { page.Context().db->updateUserBucket("en", 19); });
    GamePage& page = game->Page();
    std::vector<std::string> runs = RunsOfRows();
    // 1 word fills the bucket, 20 more fill it again, 2 are left over.
    int swiped = 0;
    // Each loop tests `swiped`, so the nest stops after the 23rd word, the third run of row 2.
    // Words 0 and 20 fill the bucket and get 2.5 s, so that the 2 s shake ends and pays before the
    // next word is counted.
    for (int row = 0; row < 3 && swiped < 23; ++row)
        for (int start = 0; start < 5 && swiped < 23; ++start)
            for (int length = 2; start + length <= 5 && swiped < 23; ++length, ++swiped)
                SwipeRun(*game, row, start, length, swiped == 0 || swiped == 20 ? 2.5 : 0.9);
    EXPECT_EQ(page.Play().Model().bulunan_kelimelerList.size(), 23u);
    EXPECT_EQ(page.HintButtons().hintBucketText->text->text, "2");
    EXPECT_EQ(page.Context().db->getUserCoin("en"), 140);

    game->Tap(*page.HintButtons().hintBucketButton);
    EXPECT_TRUE(page.HintButtons().kovaPanel->ActiveSelf());
    EXPECT_EQ(page.HintButtons().kovaWordText->text->text, "2/20 Word");
    EXPECT_EQ(page.HintButtons().wordColumn1Panel->Children().size(), 7u);
    EXPECT_EQ(page.HintButtons().wordColumn2Panel->Children().size(), 7u);
    EXPECT_EQ(page.HintButtons().wordColumn3Panel->Children().size(), 9u);
    EXPECT_FALSE(page.Header().backButton->button->enabled);
    page.HintButtons().CloseKova();
    game->RunFrames(1);
    EXPECT_TRUE(page.HintButtons().wordColumn1Panel->Children().empty());
    EXPECT_TRUE(page.Header().backButton->button->enabled);

    // The level's end stores the bucket. Words already paid for must not come back with it: 23
    // were found, 2 are stored.
    game->Swipe(15, 17); // XYZ ends the level
    game->RunSeconds(1);
    EXPECT_EQ(page.Context().db->getUserBucket("en"), 2);
}

// 45 words hold two full buckets of 20. They pay 40 coins and leave 5, drawn as 5 / 20 = 0.25 of
// the circle.
TEST(WordBucket, AFullStoredBucketPaysAtLevelStart) {
    auto game = Game(4, [](GamePage& page) { page.Context().db->updateUserBucket("en", 45); });
    GamePage& page = game->Page();
    EXPECT_EQ(page.Context().db->getUserCoin("en"), 140);
    EXPECT_EQ(page.Context().db->getUserBucket("en"), 5);
    EXPECT_EQ(page.HintButtons().hintBucketText->text->text, "5");
    EXPECT_FLOAT_EQ(page.HintButtons().hintBucketCircularImage->image->fillAmount, 0.25f);
}

TEST(WordBucket, TheBucketOpensFromLevelFour) {
    auto game = Game(3);
    game->PassTutorial();
    GamePage& page = game->Page();
    // Asserted first, since a disabled button would also keep the panel shut and the tap would
    // show nothing about the level.
    ASSERT_TRUE(page.HintButtons().hintBucketButton->button->enabled);
    game->Tap(*page.HintButtons().hintBucketButton);
    EXPECT_FALSE(page.HintButtons().kovaPanel->ActiveSelf());
}

TEST(WordBucket, LeavingDuringTheShakePaysAtOnceAndTheNextVisitCountsAfresh) {
    auto game = Game(4, [](GamePage& page) { page.Context().db->updateUserBucket("en", 19); });
    GamePage& page = game->Page();
    SwipeRun(*game, 0, 0, 2, 0.5);
    EXPECT_EQ(page.HintButtons().hintBucketText->text->text, "20");
    game->Back();
    ASSERT_EQ(page.PageState(), 0) << "the back key leaves the level";
    EXPECT_EQ(page.Context().db->getUserCoin("en"), 120) << "the full bucket is paid on leaving";
    EXPECT_EQ(page.Context().db->getUserBucket("en"), 0);
    EXPECT_EQ(page.Header().coinText->text->text, "120");

    game->StartLevel(); // back in the level before the shake would have ended
    EXPECT_EQ(page.HintButtons().hintBucketText->text->text, "0");
    SwipeRun(*game, 0, 0, 2);
    EXPECT_EQ(page.HintButtons().hintBucketText->text->text, "1");
    // Runs past the moment the abandoned shake would have ended; a payment still pending from it
    // would bring the coins to 140.
    game->RunSeconds(3);
    EXPECT_EQ(page.Context().db->getUserCoin("en"), 120) << "paid once";
}

TEST(WordBucket, TheBucketPanelKeepsSwipesOffAndTheBackKeyClosesItFirst) {
    auto game = Game(4);
    GamePage& page = game->Page();
    SwipeRun(*game, 0, 0, 2);
    game->Tap(*page.HintButtons().hintBucketButton);
    ASSERT_TRUE(page.HintButtons().kovaPanel->ActiveSelf());
    // XYZ is the only level word, so a swipe that got through would leave kalanKelimeler empty.
    game->Swipe(15, 17); // XYZ under the panel
    EXPECT_EQ(page.Play().Model().kalanKelimeler.size(), 1u) << "the panel keeps swipes off";
    game->Back();
    EXPECT_FALSE(page.HintButtons().kovaPanel->ActiveSelf());
    EXPECT_TRUE(page.HintButtons().wordColumn1Panel->Children().empty());
    EXPECT_EQ(page.PageState(), 1) << "the level stays";
    EXPECT_TRUE(page.Header().backButton->button->enabled);
    EXPECT_EQ(game->device.quits, 0);
    game->Back();
    EXPECT_EQ(page.PageState(), 0);
    EXPECT_FALSE(page.HintButtons().kovaPanel->ActiveInHierarchy());
}

TEST(WordBucket, ThePayoutsCoinsBurstFromTheCoinUnderTheBucket) {
    auto game = Game(4, [](GamePage& page) { page.Context().db->updateUserBucket("en", 19); });
    GamePage& page = game->Page();
    SwipeRun(*game, 0, 0, 2, 0);
    game->RunSeconds(2.45); // the shake ends at 2 s; the burst takes 0.4 s
    View& start = *page.HintButtons().bucketUnderCoinImage;
    std::vector<View*> copies;
    // The copies carry the source coin's name and hang beside it in the panel, so the source is
    // told apart by its address.
    for (const auto& child : page.HintButtons().hintPanel->Children())
        if (child->name == start.name && child.get() != &start)
            copies.push_back(child.get());
    ASSERT_EQ(copies.size(), 4u);
    for (std::size_t k = 0; k < copies.size(); ++k) {
        // Each copy stands at its own offset from the source when the burst is over, before it
        // flies on; hence the narrow time window above.
        Vec2 expected = start.WorldPosition() +
                        CollectCoins::clonecoins_array[k] * CollectCoins::CANVAS_SCALE_FACTOR;
        EXPECT_NEAR(copies[k]->WorldPosition().x, expected.x, 1) << "coin " << k;
        EXPECT_NEAR(copies[k]->WorldPosition().y, expected.y, 1) << "coin " << k;
    }
}

namespace {

// Views in the order they are drawn: depth first, a parent before its children.
void DrawOrder(View& view, std::vector<View*>& order) {
    // The index in `order` is the drawing rank: a view with a higher index is drawn later and so
    // in front.
    order.push_back(&view);
    for (const auto& child : view.Children())
        DrawOrder(*child, order);
}

} // namespace

TEST(WordBucket, AnExtraWordsLettersFlyInFrontOfTheBoard) {
    auto game = Game(4);
    GamePage& page = game->Page();
    SwipeRun(*game, 1, 0, 3, 0); // FGH
    game->RunFrames(2);
    std::vector<View*> order;
    DrawOrder(game->engine->Root(), order);
    std::size_t lastTile = 0;
    std::vector<std::size_t> letters;
    // Climbs through the parents, so that anything drawn inside a tile counts as part of it.
    auto inTile = [&](View* view) {
        for (; view; view = view->Parent())
            for (const auto& tile : page.Play().Tiles())
                if (tile->view == view)
                    return true;
        return false;
    };
    for (std::size_t i = 0; i < order.size(); ++i) {
        if (order[i]->name == "letterFlight")
            letters.push_back(i);
        else if (inTile(order[i]))
            lastTile = std::max(lastTile, i);
    }
    // Without this count the loop below would pass on an empty list.
    ASSERT_EQ(letters.size(), 3u);
    for (std::size_t at : letters)
        EXPECT_GT(at, lastTile) << "a letter drawn under a tile";
}

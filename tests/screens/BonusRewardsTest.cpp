/*
 * Checks what the player earns beside the puzzles: gift boxes, gold after days away, coins for
 * watched videos and for answering the rate panel. The tests tap the real buttons and compare two
 * values that part for a while: the amount stored in the database, which changes at once, and the
 * header's counter, which follows when the flying coins land. The Rewards fixture runs the game
 * alone, while Videos adds PlatformServices, whose host shows the video cards. Several tests
 * restart the game or reload its screen in mid-flight to show that the stored amount does not
 * depend on the animation.
 */
#include "engine/ViewBinder.h"
#include "platform/PlatformServices.h"
#include "support/GameHarness.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Thirty one-word levels: each is finished by one swipe along its only row.
std::vector<FixtureLevel> OneWordLevels() {
    // The word fills the whole board, so Swipe(0, 2) ends any of these levels.
    return std::vector<FixtureLevel>(30, FixtureLevel{{"CAT"}, {"CAT"}, "Pets"});
}

// A game on the home page of a first start, with the rewards at hand.
class Rewards : public testing::Test {
protected:
    // Built as a member initialiser so that it exists when the constructor opens the game.
    std::unique_ptr<GameHarness> game =
        std::make_unique<GameHarness>(OneWordLevels(), std::vector<std::string>{"CAT"});

    Rewards() { game->OpenGame(); }
    // The page is looked up at every call, so tests can go on using Page() and Bonus() after a
    // Restart has replaced the screen.
    GamePage& Page() { return game->Page(); }
    BonusRewards& Bonus() { return Page().Rewards(); }
    LogoDb& Db() { return *Page().Context().db; }
    int Coins() { return Db().getUserCoin("en"); }
    // The number the player sees, as opposed to Coins(), which reads the stored one. During a coin
    // flight the two differ.
    std::string Counter() { return Page().Header().coinText->text->text; }
    void StoreLevel(int level) {
        // Starts from the stored level, so the argument is the level to reach; one that is already
        // reached changes nothing.
        for (int i = Db().getUserLevel("en"); i < level; ++i)
            Db().updateUserLevel("en");
    }
    // Opens the gift panel and picks boxes until a gift of the type comes out.
    void ChooseUntil(const std::string& type) {
        // The gift is drawn by chance, so the loop repeats the choice; the limit keeps a type that
        // never comes from hanging the test.
        for (int attempt = 0; attempt < 200; ++attempt) {
            // The boxes must be reset first, since the previous choice has hidden or moved them.
            Bonus().ResetGifts();
            Bonus().showGift();
            Bonus().GiftSelected(2);
            if (Bonus().ChosenGift().type == type)
                return;
        }
        // FAIL leaves only this helper; the calling test carries on after it.
        FAIL() << "no " << type << " gift in 200 choices";
    }
};

// Compares the gifts regardless of order but counts duplicates. The lists are taken by value
// because both are sorted here.
bool SameGifts(std::vector<Gift> a, std::vector<Gift> b) {
    auto key = [](const Gift& g) { return std::make_pair(g.type, g.amount); };
    auto less = [&](const Gift& x, const Gift& y) { return key(x) < key(y); };
    std::sort(a.begin(), a.end(), less);
    std::sort(b.begin(), b.end(), less);
    // Given both end iterators, std::equal also returns false when the lengths differ.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [&](const Gift& x, const Gift& y) { return key(x) == key(y); });
}

} // namespace

TEST_F(Rewards, TheGiftAfterLevelThreeAnimatesTheChosenBoxIntoTheGift) {
    StoreLevel(3);
    game->StartLevel();
    game->PassTutorial();
    // The 3.5 seconds let the completion dialog come up, whose next button is tapped below.
    game->Swipe(0, 2, 4, 3.5);
    game->Tap(*Page().Completion().completeNextButton);
    ASSERT_TRUE(Bonus().giftPanel->ActiveSelf());
    EXPECT_TRUE(Bonus().giftInfoText->ActiveSelf());
    EXPECT_FALSE(Page().Header().settingsButton->ActiveSelf());
    EXPECT_FALSE(Page().Header().shopButton->ActiveSelf());

    // The places are noted before the tap, because box 1 then travels from its own place to that
    // of box 2.
    Vec2 home = Bonus().gift1Button->WorldPosition();
    Vec2 middle = Bonus().gift2Button->WorldPosition();
    game->Tap(*Bonus().gift1Button);
    game->RunSeconds(0.25);
    EXPECT_GT(Bonus().gift1Button->WorldPosition().x, home.x + 1) << "box 1 moves to the middle";
    EXPECT_FALSE(Bonus().gift2Button->ActiveSelf());
    EXPECT_FALSE(Bonus().gift3Button->ActiveSelf());
    EXPECT_FALSE(Bonus().giftInfoText->ActiveSelf());
    // The gift is already settled at the tap, while the box is still moving.
    const Gift& gift = Bonus().ChosenGift();
    EXPECT_EQ(Bonus().giftWhatText->text->text,
              "+ " + std::to_string(gift.amount) + " " + Page().Context().Text(gift.type));
    // By now 0.75 s have passed since the tap: the box has reached the middle and is growing.
    game->RunSeconds(0.5);
    EXPECT_NEAR(Bonus().gift1Button->WorldPosition().x, middle.x, 0.5f);
    EXPECT_GT(Bonus().gift1Button->scale.x, 1.5f) << "it grows in the middle";

    // About 2.25 s after the tap the box has given way to the gift and its collect button.
    game->RunSeconds(1.5);
    EXPECT_TRUE(Bonus().giftAfterClickPanel->ActiveSelf());
    EXPECT_TRUE(Bonus().giftCollectButton->ActiveSelf());
    EXPECT_FALSE(Bonus().gift1Button->ActiveSelf());
    EXPECT_FLOAT_EQ(Bonus().giftShowImage->scale.x, 1);
    // The hidden box is already back to its normal size and place, ready for the next gift panel.
    EXPECT_FLOAT_EQ(Bonus().gift1Button->scale.x, 1);
    EXPECT_NEAR(Bonus().gift1Button->WorldPosition().x, home.x, 0.5f) << "back in its place";
    const char* sprite = gift.type == "coins"    ? "giftCoinImage"
                         : gift.type == "search" ? "giftSearchImage"
                                                 : "giftShuffleImage";
    EXPECT_EQ(Bonus().giftShowImage->image->sprite, sprite);
}

TEST_F(Rewards, TheGiftListIsReshuffledAtEveryChoiceNeverConsumed) {
    // More choices than gifts: a list that gave each gift once would run dry.
    for (int choice = 0; choice < 40; ++choice) {
        Bonus().ResetGifts();
        Bonus().showGift();
        // Goes through the boxes 1, 2, 3, 1 and so on.
        Bonus().GiftSelected(1 + choice % 3);
        ASSERT_EQ(Bonus().GiftList().size(), 29u) << "choice " << choice;
        // After each choice the list must still hold the full product list, in whatever order.
        EXPECT_TRUE(SameGifts(Bonus().GiftList(), GiftProducts())) << "choice " << choice;
        // The gift is the front of the reshuffled list, whichever box was picked.
        EXPECT_EQ(Bonus().ChosenGift().type, Bonus().GiftList().front().type);
        EXPECT_EQ(Bonus().ChosenGift().amount, Bonus().GiftList().front().amount);
    }
}

TEST_F(Rewards, EverySecondGiftPanelShowsItsInstructionAgain) {
    Bonus().showGift();
    // The choice hides the instruction, so without a proper reset the second panel would open
    // without it.
    Bonus().GiftSelected(3);
    EXPECT_FALSE(Bonus().giftInfoText->ActiveSelf());
    Bonus().ResetGifts();
    Bonus().showGift();
    EXPECT_TRUE(Bonus().giftInfoText->ActiveSelf());
}

TEST_F(Rewards, EachKindOfGiftIsStoredAtTheClickThenTheNextLevelOpens) {
    for (const char* type : {"coins", "search", "shuffle"}) {
        ChooseUntil(type);
        // Amount and balances are read after the gift is drawn and before it is collected, so the
        // differences below come from the collect tap alone.
        int amount = Bonus().ChosenGift().amount;
        int coins = Coins(), searches = Db().getUserFreeSearch("en"),
            shuffles = Db().getUserFreeShuffle("en");
        std::string counter = Counter();
        // The collect button appears only when the box animation is over.
        game->RunSeconds(2.1);
        game->Tap(*Bonus().giftCollectButton);
        std::string what = type;
        // Each balance grows by the amount only if the gift is of its kind: a gift of searches
        // must leave coins and shuffles as they were.
        EXPECT_EQ(Coins(), coins + (what == "coins" ? amount : 0)) << type;
        EXPECT_EQ(Db().getUserFreeSearch("en"), searches + (what == "search" ? amount : 0));
        EXPECT_EQ(Db().getUserFreeShuffle("en"), shuffles + (what == "shuffle" ? amount : 0));
        EXPECT_EQ(Counter(), counter) << "the counter waits for the coins to land";
        // A second tap while the first is still being animated must not pay again.
        game->Tap(*Bonus().giftCollectButton);
        EXPECT_EQ(Coins(), coins + (what == "coins" ? amount : 0)) << "collected once";
        // Outlasts the flight, after which the counter agrees with the database and the page moves
        // on.
        game->RunSeconds(2.2);
        EXPECT_EQ(Counter(), std::to_string(Coins())) << type;
        EXPECT_EQ(Page().PageState(), 1) << type << ": the next level opens";
        EXPECT_FALSE(Bonus().giftPanel->ActiveSelf()) << type;
        // The next pass opens the gift panel again, so the level that has just opened is first
        // allowed to finish setting up.
        game->WaitForBoard();
    }
}

TEST_F(Rewards, LeavingDuringAGiftOrGoldFlightLosesNothing) {
    ChooseUntil("coins");
    // Worked out before the tap, since that is when the coins are stored.
    int expected = Coins() + Bonus().ChosenGift().amount;
    game->RunSeconds(2.1);
    game->Tap(*Bonus().giftCollectButton);
    // Far too short for the flight, which leaves the restart to interrupt it.
    game->RunSeconds(0.3);
    game->Restart();
    game->OpenGame();
    EXPECT_EQ(Coins(), expected);
    // The new screen takes its counter from the database, so the broken-off flight leaves no gap.
    EXPECT_EQ(Counter(), std::to_string(expected));

    // Three days away bring up the gold panel, for the same check on the other kind of reward.
    game->MoveDate(3);
    game->Restart();
    game->OpenGame();
    ASSERT_TRUE(Bonus().retentionGoldPanel->ActiveSelf());
    game->Tap(*Bonus().retentionCollectButton);
    game->RunSeconds(0.3);
    game->Restart();
    game->OpenGame();
    EXPECT_EQ(Coins(), expected + 100);
    // The date was stored along with the coins, so a restart on the same day offers nothing.
    EXPECT_FALSE(Bonus().retentionGoldPanel->ActiveSelf()) << "the gold is collected once";
}

TEST(RetentionGold, ShowsOnlyAfterMoreThanADayAway) {
    struct Case {
        int days;
        bool shown;
    };
    // One day is not enough, two are; -3 stands for a device clock set back, which must not pay
    // either.
    for (Case c : {Case{2, true}, Case{9, true}, Case{1, false}, Case{0, false}, Case{-3, false}}) {
        GameHarness game(OneWordLevels(), {"CAT"});
        game.OpenGame();
        BonusRewards& first = game.Page().Rewards();
        EXPECT_FALSE(first.retentionGoldPanel->ActiveSelf()) << "not on a first start";
        EXPECT_TRUE(game.Page().homePagePanel->ActiveSelf());

        game.MoveDate(c.days);
        game.Restart();
        game.OpenGame();
        GamePage& page = game.Page();
        EXPECT_EQ(page.Rewards().retentionGoldPanel->ActiveSelf(), c.shown) << c.days << " days";
        // While the gold is offered the settings button is hidden, but the shop button is only
        // disabled, hence the two different checks.
        EXPECT_EQ(page.Header().settingsButton->ActiveSelf(), !c.shown) << c.days << " days";
        EXPECT_EQ(page.Header().shopButton->button->enabled, !c.shown) << c.days << " days";
    }
}

TEST(RetentionGold, CollectingStoresTheCoinsAndTheDateThenShowsTheHomePage) {
    GameHarness game(OneWordLevels(), {"CAT"});
    game.OpenGame();
    game.MoveDate(3);
    game.Restart();
    game.OpenGame();
    GamePage& page = game.Page();
    LogoDb& db = *page.Context().db;
    ASSERT_TRUE(page.Rewards().retentionGoldPanel->ActiveSelf());
    // Back would otherwise quit from the home page; here it must neither close the panel nor end
    // the game.
    game.Back();
    EXPECT_TRUE(page.Rewards().retentionGoldPanel->ActiveSelf()) << "the back key keeps it";
    EXPECT_EQ(game.device.quits, 0);

    game.Tap(*page.Rewards().retentionCollectButton);
    // The 100 coins of a new player and 100 of gold, stored while the counter below still shows
    // 100.
    EXPECT_EQ(db.getUserCoin("en"), 200);
    // The day of collecting, after the move by three days, is now the last visit.
    EXPECT_EQ(db.getAltinTarih(), "2026-03-17");
    EXPECT_EQ(page.Header().coinText->text->text, "100");
    game.Tap(*page.Rewards().retentionCollectButton);
    EXPECT_EQ(db.getUserCoin("en"), 200) << "collected once";
    // Once the coins have landed, the counter catches up, the panel closes and the home page is
    // usable again.
    game.RunSeconds(2.2);
    EXPECT_EQ(page.Header().coinText->text->text, "200");
    EXPECT_FALSE(page.Rewards().retentionGoldPanel->ActiveSelf());
    EXPECT_TRUE(page.homePagePanel->ActiveSelf());
    EXPECT_TRUE(page.Header().shopButton->button->enabled);
}

TEST(RetentionGold, AGameBroughtBackAfterDaysAwayOffersTheGold) {
    struct Case {
        int days;
        bool shown;
    };
    for (Case c : {Case{3, true}, Case{1, false}}) {
        GameHarness game(OneWordLevels(), {"CAT"});
        PlatformServices services(*game.engine, game.device, game.dir.path, {}, true);
        game.OpenGame();
        // The date moves between pause and resume, so the offer has to come from the resume and
        // not from a start.
        game.SendPause(true);
        game.MoveDate(c.days);
        game.SendPause(false);
        GamePage& page = game.Page();
        EXPECT_EQ(page.Rewards().retentionGoldPanel->ActiveSelf(), c.shown) << c.days << " days";
        // The new date is stored even when no gold is due. Had it been written first, the
        // three-day case would have found no days away.
        EXPECT_EQ(page.Context().db->getAltinTarih(), c.days == 3 ? "2026-03-17" : "2026-03-15")
            << "the date is written after the check";
    }
}

namespace {

// A game with the platform services (no interstitials, so that no card covers the buttons)
// on level `level`.
class Videos : public testing::Test {
protected:
    GameHarness game{OneWordLevels(), {"CAT"}};
    // Declared after the game because it is built from the game's engine, device and folder;
    // members are built in this order and destroyed in reverse.
    PlatformServices services{*game.engine, game.device, game.dir.path, {}, true};

    Videos() { game.OpenGame(); }
    GamePage& Page() { return game.Page(); }
    BonusRewards& Bonus() { return Page().Rewards(); }
    int Coins() { return Page().Context().db->getUserCoin("en"); }
    void StartLevel(int level) {
        // Makes level - 1 raises from wherever the player stands, so the argument is the level
        // reached only for a new player. On level 4, StartLevel(2) leads to level 5.
        for (int i = 1; i < level; ++i)
            Page().Context().db->updateUserLevel("en");
        game.StartLevel();
    }
};

} // namespace

TEST_F(Videos, AVideoWatchedToTheEndPaysBeforeItsFlightAndOneClosedEarlyNothing) {
    StartLevel(4);
    View* button = Bonus().gamePageWatchVideoButton;
    ASSERT_TRUE(button->ActiveSelf()) << "offered from level 4";
    EXPECT_EQ(Bonus().CoinWillEarn(), 100);

    game.Tap(*button);
    ASSERT_TRUE(services.Host().VideoShowing());
    game.RunSeconds(1);
    // Closing the card after one second ends the video early, which must pay nothing and start no
    // flight.
    game.Tap(*services.Host().videoCardCloseButton);
    game.RunFrames(3);
    EXPECT_EQ(Coins(), 100) << "closed early";
    EXPECT_FALSE(Bonus().gamePageWatchVideoCompleteCoinPanel->ActiveSelf());

    game.Tap(*button);
    // Long enough for the video to end by itself, yet too short for its coins to land.
    game.RunSeconds(5.1);
    EXPECT_EQ(Coins(), 200);
    EXPECT_EQ(Page().Header().coinText->text->text, "100") << "the coins are still flying";
    EXPECT_TRUE(Bonus().gamePageWatchVideoCompleteCoinPanel->ActiveSelf());
    EXPECT_EQ(Bonus().gamePageCompleteCoinText->text->text, "+100");
    // The back button stays away during the reward and returns together with the end of its panel.
    EXPECT_FALSE(Page().Header().backButton->ActiveSelf());
    game.RunSeconds(2);
    EXPECT_EQ(Page().Header().coinText->text->text, "200");
    game.RunSeconds(1);
    EXPECT_FALSE(Bonus().gamePageWatchVideoCompleteCoinPanel->ActiveSelf());
    EXPECT_TRUE(Page().Header().backButton->ActiveSelf());
    EXPECT_TRUE(button->ActiveSelf()) << "it can be used again at once";
}

TEST_F(Videos, TheGamePageVideoGivesTheBackButtonBackOnlyToALevelStillInPlay) {
    for (bool finishMeanwhile : {false, true}) {
        // The first pass raises a new player three times to level 4, the second once more.
        StartLevel(finishMeanwhile ? 2 : 4); // the second pass is at level 5
        game.Tap(*Bonus().gamePageWatchVideoButton);
        game.RunSeconds(5.1);
        ASSERT_TRUE(Bonus().gamePageWatchVideoCompleteCoinPanel->ActiveSelf());
        if (finishMeanwhile)
            game.Swipe(0, 2, 4, 0);
        game.RunSeconds(3);
        EXPECT_EQ(Page().Header().backButton->ActiveSelf(), !finishMeanwhile)
            << (finishMeanwhile ? "a completion dialog is up" : "the level goes on");
        if (!finishMeanwhile)
            game.Back(); // home, for the next pass
    }
}

TEST_F(Videos, TheCompletionOfferPaysItsCoinsAndTheShopVideoPaysTheLastOffer) {
    StartLevel(4);
    game.Swipe(0, 2, 4, 3.5);
    // Read after the level has ended, because the completion dialog sets an offer of its own, from
    // 20 to 35, in place of the 100 offered during play.
    int offered = Bonus().CoinWillEarn();
    ASSERT_TRUE(Page().Completion().watchVideoPanel->ActiveSelf());
    ASSERT_GE(offered, 20);
    ASSERT_LE(offered, 35);

    game.Tap(*Page().Completion().watchVideoButton);
    game.RunSeconds(5.1);
    EXPECT_EQ(Coins(), 100 + offered);
    EXPECT_TRUE(Page().Completion().completeCoinPanel->ActiveSelf());
    EXPECT_EQ(Page().Completion().completeCoinText->text->text, "+" + std::to_string(offered));
    // The used offer has shrunk to nothing, and the next button is fully opaque.
    EXPECT_FLOAT_EQ(Page().Completion().watchVideoPanel->scale.x, 0);
    EXPECT_FLOAT_EQ(Page().Completion().completeNextButton->image->colour.a, 1);
    game.RunSeconds(3);
    EXPECT_FALSE(Page().Completion().completeCoinPanel->ActiveSelf());

    // The dialog covers the header; the shop opens as a short hint would open it.
    Bonus().ShopButtonClick();
    ASSERT_TRUE(Bonus().shopPagePanel->ActiveSelf());
    EXPECT_EQ(Page().Header().levelText->text->text, Page().Context().Text("shop"));
    game.Tap(*Bonus().shopPagewatchVideoButton);
    game.RunSeconds(5.1);
    // With an offer of 25, the completion video brings 125 coins and the shop video 150.
    EXPECT_EQ(Coins(), 100 + 2 * offered) << "the shop pays what was last offered";
    EXPECT_FALSE(Bonus().shopPagewatchVideoButton->ActiveSelf());
    EXPECT_TRUE(Bonus().shopPageCompleteCoinPanel->ActiveSelf());
    game.RunSeconds(3);
    EXPECT_FALSE(Bonus().shopPagePanel->ActiveSelf()) << "the reward closes the shop";
    // Closing the shop does not bring its video button back.
    EXPECT_FALSE(Bonus().shopPagewatchVideoButton->ActiveSelf()) << "offered once a screen";
}

TEST_F(Videos, TheShopVideosLateCloseLeavesTheLevelThePlayerWentBackTo) {
    StartLevel(4);
    game.Tap(*Page().Header().shopButton);
    ASSERT_TRUE(Bonus().shopPagePanel->ActiveSelf());
    game.Tap(*Bonus().shopPagewatchVideoButton);
    game.RunSeconds(5.1);
    // Here the last offer is the 100 of the game page, as no level has been completed.
    ASSERT_EQ(Coins(), 200);
    // Leaves the shop before the reward has closed it by itself.
    game.Back();
    EXPECT_FALSE(Bonus().shopPagePanel->ActiveSelf());
    // Lets that delayed close come due. It must not act on the page now showing, or the player
    // would be thrown out of the level.
    game.RunSeconds(3);
    EXPECT_EQ(Page().PageState(), 1) << "the level stays";
    EXPECT_TRUE(Page().gamePagePanel->ActiveSelf());
    EXPECT_FALSE(Page().homePagePanel->ActiveSelf());
    EXPECT_FALSE(Page().Play().Tiles().empty());
    EXPECT_TRUE(Page().Header().backButton->ActiveSelf());
}

TEST_F(Videos, LeavingDuringAVideoFlightLosesNothing) {
    StartLevel(4);
    game.Tap(*Bonus().gamePageWatchVideoButton);
    game.RunSeconds(5.1);
    // Rebuilds the game screen while the coins are in the air; they were stored when the video
    // ended, so the new header shows all 200.
    game.host->LoadScreen(1);
    game.RunFrames(3);
    EXPECT_EQ(Coins(), 200);
    EXPECT_EQ(Page().Header().coinText->text->text, "200");
}

TEST_F(Videos, AnAnswerAfterTheScreenIsGoneReachesNothing) {
    StartLevel(4);
    game.Tap(*Bonus().gamePageWatchVideoButton);
    // Unlike the test above, the screen is replaced while the video still runs, so its end finds
    // no one to pay.
    game.host->LoadScreen(1);
    game.RunSeconds(5.2);
    EXPECT_EQ(Coins(), 100) << "the screen that asked is gone";
}

TEST(AdFirstButtons, AskForAnInterstitialUnlessAdsAreOff) {
    for (bool noAds : {false, true}) {
        GameHarness game(OneWordLevels(), {"CAT"});
        PlatformServices services(*game.engine, game.device, game.dir.path, {}, noAds);
        game.OpenGame();
        game.RunSeconds(5.5); // nothing in the first seconds
        GamePage& page = game.Page();
        game.Tap(*page.startButton);
        // The same tap in both passes; only the last argument given to PlatformServices decides
        // whether a card comes up.
        EXPECT_EQ(services.Host().HouseCardShowing(), !noAds) << "start, no ads " << noAds;
        game.RunSeconds(5);
        if (!noAds)
            game.Tap(*services.Host().houseCardCloseButton);
        // A card still open would cover the shuffle button and spoil the check that follows.
        ASSERT_FALSE(services.Host().HouseCardShowing());
        game.Tap(*page.HintButtons().shuffleButton);
        EXPECT_FALSE(services.Host().HouseCardShowing()) << "the shuffle asks for none";
    }
}

TEST_F(Rewards, RateUsPaysAtTheAnswerAndItsRateButtonOpensTheStorePage) {
    struct Case {
        // A pointer to member names the button without a page, so each pass can fetch the view
        // from the current Bonus().
        View* BonusRewards::*answer;
        bool liked;
    };
    for (Case c : {Case{&BonusRewards::rateBegendimButton, true},
                   Case{&BonusRewards::rateGelistirilebilirButton, true},
                   Case{&BonusRewards::rateBegenmedimButton, false}}) {
        // Called directly, since no button of the page opens this panel, as a later test checks.
        Bonus().showRateUs();
        ASSERT_TRUE(Bonus().rateUsPanel->ActiveSelf());
        EXPECT_TRUE(Bonus().rateStartButton->ActiveSelf());
        // The start button gives way to the question with its three answers.
        game->Tap(*Bonus().rateStartButton);
        EXPECT_FALSE(Bonus().rateStartButton->ActiveSelf());
        EXPECT_TRUE(Bonus().rateSoruText->ActiveSelf());
        int coins = Coins();
        game->Tap(*(Bonus().*c.answer));
        // All three answers pay the same 100 coins, stored at the tap.
        EXPECT_EQ(Coins(), coins + 100);
        EXPECT_EQ(Bonus().rateTebriklerText->text->text,
                  Page().Context().Text(c.liked ? "ratetebrikler" : "ratetebriklerbegenmedim"));
        // A favourable answer leads to the rate and later buttons; the unfavourable one gets a
        // single button that just moves on.
        EXPECT_EQ(Bonus().oylaButton->ActiveSelf(), c.liked);
        EXPECT_EQ(Bonus().rateLater2Button->ActiveSelf(), c.liked);
        EXPECT_EQ(Bonus().rateTamamButton->ActiveSelf(), !c.liked);
        // Waits until the coin picture has shrunk away, when the counter shows the new sum.
        game->RunSeconds(4.6);
        EXPECT_FLOAT_EQ(Bonus().rateCoinImage->scale.x, 0);
        EXPECT_EQ(Counter(), std::to_string(coins + 100));
        game->Tap(*(c.liked ? Bonus().oylaButton : Bonus().rateTamamButton));
        EXPECT_EQ(Page().PageState(), 1) << "the next level opens";
        EXPECT_FALSE(Bonus().rateUsPanel->ActiveSelf());
        game->WaitForBoard();
        // Returns to the home page so that the next answer starts from the same state.
        game->Back();
    }
    // Two entries for three passes: only the two favourable answers open the store page.
    EXPECT_EQ(game->device.openedUrls,
              std::vector<std::string>(2, "market://details?id=org.zephyra.game"));
}

TEST_F(Rewards, TheShareButtonsDoNothingAndNextOpensTheLevel) {
    Bonus().showWhatsappShare();
    ASSERT_TRUE(Bonus().whatsappSharePanel->ActiveSelf());
    View* info = ViewBinder::FindAny(*Bonus().whatsappSharePanel, "whatsappShareInfoText");
    EXPECT_EQ(info->text->text, Page().Context().Text("whatsappshareinfo"));
    int coins = Coins();
    // The share button must neither close the panel nor pay anything.
    game->Tap(*ViewBinder::FindAny(*Bonus().whatsappSharePanel, "whatsappShareButton"));
    EXPECT_TRUE(Bonus().whatsappSharePanel->ActiveSelf());
    EXPECT_EQ(Coins(), coins);
    game->Tap(*ViewBinder::FindAny(*Bonus().whatsappSharePanel, "whatsappShareNextButton"));
    EXPECT_EQ(Page().PageState(), 1);
    EXPECT_FALSE(Bonus().whatsappSharePanel->ActiveSelf());
}

TEST_F(Rewards, NoButtonOutsideThemOpensTheRateUsOrSharePanel) {
    StoreLevel(4);
    game->StartLevel();
    // By name, since a press may destroy views (the tiles) or rebuild the screen.
    std::vector<std::string> buttons;
    // A std::function, because the lambda calls itself for the children. Returning early leaves
    // out the whole subtree of both panels under test, and names made of "languageButton" and one
    // more character, such as languageButton1.
    std::function<void(View&)> collect = [&](View& view) {
        // The language buttons reload the screen in a language the fixture does not hold.
        if (&view == Bonus().rateUsPanel || &view == Bonus().whatsappSharePanel ||
            (view.name.starts_with("languageButton") && view.name.size() == 15))
            return;
        // A view without a name could not be found again in the loop below.
        if (view.button && !view.name.empty())
            buttons.push_back(view.name);
        for (const auto& child : view.Children())
            collect(*child);
    };
    collect(Page().Context().root);
    // Keeps the test from passing emptily if the walk finds few buttons.
    ASSERT_GT(buttons.size(), 30u);
    for (const std::string& name : buttons) {
        View* button = ViewBinder::FindAny(Page().Context().root, name);
        // An earlier press may have removed this view, in which case there is nothing left to
        // press.
        if (!button || !button->button)
            continue;
        // Copied, because a listener may destroy the button and its list while the loop is
        // running.
        auto listeners = button->button->onClick;
        // Calling the listeners directly reaches hidden and covered buttons too, which a tap could
        // not.
        for (const auto& listener : listeners)
            listener();
        game->RunFrames(2);
        ASSERT_NE(game->host->Game(), nullptr);
        EXPECT_FALSE(Bonus().rateUsPanel->ActiveSelf()) << name;
        EXPECT_FALSE(Bonus().whatsappSharePanel->ActiveSelf()) << name;
    }
}

TEST(RetentionGold, APauseWhileTheGameOpensDoesNotLoseIt) {
    // This game only leaves behind a data folder with the date of its visit; it stays alive while
    // the second game uses that folder.
    GameHarness earlier(OneWordLevels(), {"CAT"});
    earlier.OpenGame(); // the last visit
    GameHarness game(OneWordLevels(), {"CAT"});
    // Must be set before OpenGame, so that the second game finds the earlier visit and counts as a
    // return after three days.
    game.device.folder = earlier.data.path;
    game.MoveDate(3);
    PlatformServices services(*game.engine, game.device, game.dir.path, {}, true);
    // A window loses and regains its focus as it opens, before the game screen is up.
    game.SendPause(true);
    game.SendPause(false);
    game.OpenGame();
    EXPECT_TRUE(game.Page().Rewards().retentionGoldPanel->ActiveSelf());
    EXPECT_EQ(game.Page().Context().db->getAltinTarih(), "2026-03-17");
}

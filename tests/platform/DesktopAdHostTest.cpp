/*
 * Runs the whole set of platform services on a headless engine and checks the cards of the desktop
 * ad host: which one comes up, when it can be closed and when a video pays. Open must come first,
 * as it stores the player, builds the services and lets time pass. Requests then go through the
 * manager or straight to KestrelAdapter, and taps, keys and countdowns take effect while Run steps
 * frames. Completed videos are counted in paid.
 */
#include "engine/FakeDeviceServices.h"
#include "engine/HeadlessBackend.h"
#include "engine/ViewBinder.h"
#include "platform/KestrelAdapter.h"
#include "platform/PlatformServices.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

const char* const LANGUAGES[] = {"tr", "en", "de", "es", "fr", "it", "ja", "nl", "ru"};

// The platform services of a run on the real ads scene, with a player of `language` stored in
// a fresh database; time runs past the quiet start.
class DesktopAds : public testing::Test {
protected:
    TempDir dir;
    FakeDeviceServices device;
    HeadlessBackend backend;
    Engine engine{backend};
    LogCapture log;
    // Null until Open builds them. Declared after the folder, device and engine they use, so they
    // are destroyed before these.
    std::unique_ptr<PlatformServices> services;
    int paid = 0;

    DesktopAds() { device.folder = dir.path; }
    void Open(const std::string& language = "en", ProductSettings product = {},
              bool noAds = false) {
        {
            // The inner block ends this connection before the services are built on the same
            // folder.
            LogoDb db(device.folder);
            db.addUser(language);
            db.updateUserLanguage(language);
        }
        services = std::make_unique<PlatformServices>(
            engine, device, std::filesystem::path(ZEPHYRA_SOURCE_DIR) / "resources", product,
            noAds);
        engine.RunFrame();
        Run(6);
    }
    void Run(double seconds) {
        // Time passes in frames of 0.05 s, so 3.1 s takes 62 of them. The slack of 1e-9 keeps
        // rounding in t from adding one more.
        for (double t = 0; t < seconds - 1e-9; t += 0.05) {
            backend.Advance(0.05);
            engine.RunFrame();
        }
    }
    void Tap(View* v) {
        // The tap is only queued here; the two frames that follow deliver it and move the clock on
        // by 0.1 s.
        backend.QueueTap(engine.Space().WorldToScreen(v->WorldPosition()));
        Run(0.1);
    }
    DesktopAdHost& Host() { return services->Host(); }
    // Valid only after Open, since the services create the manager that Instance points to.
    PelicanManager& Ads() { return *PelicanManager::Instance; }
    std::string Label(View* v) { return v->text->text; }
    void AskForVideo() {
        Ads().ShowReward([this] { ++paid; }, {});
    }
};

TEST_F(DesktopAds, AHouseCardClosesOnlyAfterTheSkipTime) {
    Open();
    Ads().ShowNative(NativeType::Inter, 7);
    ASSERT_TRUE(Host().HouseCardShowing());
    EXPECT_EQ(Label(Host().houseCardCloseText), "3");
    Tap(Host().houseCardCloseButton);
    EXPECT_TRUE(Host().HouseCardShowing());
    // The tap already took 0.1 s, so 1.6 of the 3 seconds are gone. The 1.4 left are shown rounded
    // up as 2; after another 1.5 s the skip time is over and the label turns to "Close".
    Run(1.5);
    EXPECT_EQ(Label(Host().houseCardCloseText), "2");
    Run(1.5);
    EXPECT_EQ(Label(Host().houseCardCloseText), "Close");
    Tap(Host().houseCardCloseButton);
    EXPECT_FALSE(Host().HouseCardShowing());
}

TEST_F(DesktopAds, HouseCardsTakeTurnsAndTheDailyCardOnlyWhereThereIsACalendar) {
    const struct {
        const char* language;
        // The cards expected one after the other. Turkish goes through three and starts again with
        // the daily puzzle; English has two and is back at the first on its third request.
        std::vector<HouseCard> order;
    } cases[] = {
        {"tr",
         {HouseCard::DailyPuzzle, HouseCard::OtherLanguage, HouseCard::LevelMap,
          HouseCard::DailyPuzzle}},
        {"en", {HouseCard::OtherLanguage, HouseCard::LevelMap, HouseCard::OtherLanguage}},
        {"ja", {HouseCard::OtherLanguage, HouseCard::LevelMap}},
    };
    for (const auto& c : cases) {
        // Each language gets its own folder and new services, so its turns begin with the first
        // card.
        TempDir fresh;
        device.folder = fresh.path;
        Open(c.language);
        DesktopAdHost& host = Host();
        for (HouseCard expected : c.order) {
            // Calling the adapter directly goes past the manager, so its spacing of interstitials
            // plays no part in the order.
            KestrelAdapter::ShowInterstitial();
            ASSERT_TRUE(host.HouseCardShowing());
            EXPECT_EQ(host.ShownCard(), expected) << c.language;
            Run(3.1);
            host.CloseHouseCard();
        }
        services.reset(); // before its data folder goes
    }
}

TEST_F(DesktopAds, EveryCardTextExistsInEveryLanguage) {
    Open();
    for (const char* language : LANGUAGES) {
        LogoDb(device.folder).updateUserLanguage(language);
        // Three rounds bring up each card at least once, as Turkish has three in its turn and the
        // languages without the daily puzzle have two.
        for (int card = 0; card < 3; ++card) {
            KestrelAdapter::ShowInterstitial();
            for (View* v : {Host().houseCardLabel, Host().houseCardTitle, Host().houseCardBody})
                EXPECT_FALSE(Label(v).empty() || Label(v) == "error" || Label(v) == "hata")
                    << v->name << " in " << language;
            Run(3.1);
            Host().CloseHouseCard();
        }
        AskForVideo();
        for (View* v : {Host().videoCardTitle, Host().videoCardBody, Host().videoCardHint})
            EXPECT_FALSE(Label(v).empty() || Label(v) == "error") << v->name << " in " << language;
        Host().CloseVideo();
        Run(0.1);
    }
}

TEST_F(DesktopAds, AVideoWatchedToTheEndPaysAndOneClosedEarlyDoesNot) {
    Open();
    AskForVideo();
    ASSERT_TRUE(Host().VideoShowing());
    EXPECT_EQ(Label(Host().videoCardCountdown), "5");
    // After 2.1 of 5 seconds the remaining 2.9 show as 3. The next 3 s bring the total to 5.1,
    // past the end, where the video closes by itself and pays.
    Run(2.1);
    EXPECT_EQ(Label(Host().videoCardCountdown), "3");
    Run(3);
    EXPECT_FALSE(Host().VideoShowing());
    EXPECT_EQ(paid, 1);

    AskForVideo();
    Run(2);
    Tap(Host().videoCardCloseButton);
    EXPECT_FALSE(Host().VideoShowing());
    // Five more seconds would have finished the countdown if closing the card had not ended it, so
    // a late payment would show up here.
    Run(5);
    EXPECT_EQ(paid, 1);
}

TEST_F(DesktopAds, TheBackKeyClosesACardAndNeverReachesTheGame) {
    Open();
    AskForVideo();
    backend.Queue({PlatformEvent::Kind::Back, {}});
    bool gameSawBack = false;
    Lifetime game;
    // The handler stands in for the game. It gathers the flag with |= so that a single frame with
    // the key down is enough to be noticed. Its Lifetime is declared after gameSawBack and so ends
    // before the variable the handler writes to.
    engine.AddFrameHandler(game, [&] { gameSawBack |= engine.input.backPressed; });
    Run(0.1);
    EXPECT_FALSE(Host().VideoShowing());
    EXPECT_FALSE(gameSawBack);
    // Longer than the 5 s of a video, to show that a card closed by the key does not pay later.
    Run(6);
    EXPECT_EQ(paid, 0);
    backend.Queue({PlatformEvent::Kind::Back, {}});
    Run(0.1);
    EXPECT_TRUE(gameSawBack) << "without a card the key is the game's";
}

TEST_F(DesktopAds, APausedGameStopsTheCountdown) {
    Open();
    AskForVideo();
    backend.Queue({PlatformEvent::Kind::Pause, {}});
    // Twice the length of the video passes in paused frames and the card is still up; it takes
    // running time after the resume to finish it.
    Run(10);
    EXPECT_TRUE(Host().VideoShowing());
    backend.Queue({PlatformEvent::Kind::Resume, {}});
    Run(5.1);
    EXPECT_FALSE(Host().VideoShowing());
    EXPECT_EQ(paid, 1);
}

TEST_F(DesktopAds, InterstitialsCanBeTurnedOffButVideosStay) {
    // Either way of turning interstitials off must do alone: the product setting in the first row,
    // the noAds argument in the second.
    const struct { bool setting, noAds; } cases[] = {{false, false}, {true, true}};
    for (const auto& c : cases) {
        TempDir fresh;
        device.folder = fresh.path;
        ProductSettings product;
        product.interstitials = c.setting;
        Open("en", product, c.noAds);
        // Three different requests that could each bring up a house card; none may.
        Ads().ShowNative(NativeType::Inter, 7);
        Ads().ShowNativeOrInter("");
        Ads().ShowNativeNormalNeedCallback(5);
        EXPECT_FALSE(Host().HouseCardShowing());
        EXPECT_EQ(KestrelAdapter::GetIsOpenGameAD(), 0);
        AskForVideo();
        EXPECT_TRUE(Host().VideoShowing());
        Run(5.1);
        services.reset();
    }
    // The count runs across both rows, with one video watched to the end in each.
    EXPECT_EQ(paid, 2);
}

TEST_F(DesktopAds, ANativeAdWithCallbackOpensTheRewardPopupWhenClosed) {
    Open();
    Ads().ShowNativeNormalNeedCallback(5);
    ASSERT_TRUE(Host().HouseCardShowing());
    EXPECT_TRUE(Ads().IsNativeShowing(""));
    Ads().ShowNativeNormalNeedCallback(5); // already showing: not asked again
    Run(3.1);
    Host().CloseHouseCard();
    Run(0.1);
    // CheckCanShowReward is true while the popup is hidden, so false means that closing the card
    // has opened it.
    EXPECT_FALSE(services->RewardPopup().CheckCanShowReward());
    EXPECT_EQ(Label(ViewBinder::FindAny(engine.Root(), "PelicanRewardTitle")), "Take a break");

    services->RewardPopup().Close();
    Ads().ShowNative("", NativeType::Normal, 3);
    Ads().HideNative("");
    EXPECT_FALSE(Host().HouseCardShowing());
    Run(0.1);
    EXPECT_TRUE(services->RewardPopup().CheckCanShowReward()) << "hidden, not closed by the player";
}

TEST_F(DesktopAds, BadCallsAreRefusedWithAMessage) {
    Open();
    KestrelAdapter::CallJavaFunc("ShowSplashAd", {});
    KestrelAdapter::CallJavaFunc("ShowNativeAd", {std::string("x")});
    // Guards the index below: with fewer than two lines, size() - 2 would wrap around to a huge
    // number.
    ASSERT_GE(log.lines.size(), 2u);
    EXPECT_EQ(log.lines[log.lines.size() - 2],
              "callSdk error:\xC2\xA0the desktop ad service has no method ShowSplashAd");
    // The (s) stands for the one string that was passed, so the message tells which argument types
    // were refused.
    EXPECT_EQ(log.lines.back(),
              "callSdk error:\xC2\xA0ShowNativeAd was called with arguments (s) it does not take");
    EXPECT_EQ(KestrelAdapter::GetSkipCloseTime(), 3000);
}

TEST_F(DesktopAds, CardsStayInFrontOfScreensLoadedLaterAndBlockTheBoard) {
    Open();
    View* screen = engine.Root().AddChild(std::make_unique<View>("screen"));
    Run(0.1);
    // The screen was added last, yet one frame later it is no longer the last child: the host's
    // view has moved behind it in the list, which puts it in front on screen.
    EXPECT_NE(engine.Root().Children().back().get(), screen);
    AskForVideo();
    bool pointerSeen = false;
    Lifetime game;
    engine.AddFrameHandler(game, [&] {
        // Looks at both the pressed state and the event list, as a card that cleared only one of
        // them would still let the board react.
        pointerSeen |= engine.input.pointerDown || !engine.input.pointerEvents.empty();
    });
    backend.QueueTap({100, 900});
    Run(0.2);
    EXPECT_FALSE(pointerSeen);
}

} // namespace

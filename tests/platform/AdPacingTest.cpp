/*
 * Puts timed and untimed requests to a PelicanManager and judges them by the calls the recording
 * host counts and the log lines captured. The first test builds an engine, queue, host and manager
 * for each row, so each row starts at real time zero; the others share the fixture's. Time moves
 * only when a frame runs, so a test has to step the engine up to the moment of a request, or past
 * a delay, before it counts the calls.
 */
#include "AdFixture.h"

#include <functional>

namespace {

using AdPacing = AdFixture;

TEST(AdPacingTable, InterstitialRequestsAreSpacedAndQuietAtStart) {
    const struct {
        const char* what;
        double first;
        double second; // below 0: no second request
        // The calls expected at the host after both requests. Requests at 6.0 and 6.5 s give 1,
        // while 6.0 and 7.1 s give 2. In the last row the request at 4.9 s falls in the quiet
        // start, and the one at 5.2 s passes although it comes 0.3 s later: a dropped request does
        // not start the spacing.
        int bridgeCalls;
    } cases[] = {
        {"two requests 0.5 s apart", 6.0, 6.5, 1},
        {"two requests 1.1 s apart", 6.0, 7.1, 2},
        {"one request at 4 s", 4.0, -1, 0},
        {"one request at 4.9 s, one at 5.2 s", 4.9, 5.2, 1},
    };
    for (const auto& c : cases) {
        HeadlessBackend backend{{540, 1170}};
        Engine engine{backend};
        AdCallbackQueue queue;
        RecordingAdHost host;
        // The adapter holds one host for the whole program, so each row installs its own and takes
        // it out again before that local object ends.
        KestrelAdapter::SetHost(&host);
        PelicanManager manager(engine, queue);
        engine.RunFrame();
        auto advanceTo = [&](double t) {
            // The last step is shortened to land on t. The 1e-9 slack keeps rounding in the summed
            // steps from adding one more tiny frame.
            while (engine.RealTime() < t - 1e-9) {
                backend.Advance(std::min(0.1, t - engine.RealTime()));
                engine.RunFrame();
            }
        };
        advanceTo(c.first);
        manager.ShowNative(NativeType::Inter, 7);
        if (c.second >= 0) {
            advanceTo(c.second);
            manager.ShowNative(NativeType::Inter, 7);
        }
        EXPECT_EQ(host.CountOf("ShowInterstitial"), c.bridgeCalls) << c.what;
        KestrelAdapter::SetHost(nullptr);
    }
}

TEST_F(AdPacing, OtherKindsSkipTheSpacingButNotTheQuietStart) {
    AdvanceTo(1);
    manager.ShowNative(NativeType::Normal, 7);
    EXPECT_EQ(host.CountOf("ShowInterstitial"), 0);
    AdvanceTo(6);
    manager.ShowNative(NativeType::Inter, 7);
    manager.ShowNative(NativeType::Normal, 7);
    manager.ShowNative(NativeType::InterOdd, 7);
    // Four requests at the same moment give three calls: this second Inter comes 0 s after the
    // first and is dropped, while Normal and InterOdd pass in between.
    manager.ShowNative(NativeType::Inter, 7);
    EXPECT_EQ(host.CountOf("ShowInterstitial"), 3);
}

TEST_F(AdPacing, ADelayedInterstitialWaitsInGameTime) {
    manager.ShowInterstitial(2);
    // Seven steps of 0.25 s make 1.75 s, short of the delay of 2; the eighth makes 2.0 exactly, as
    // 0.25 has no rounding error. The call then goes out at about 2 s, so the quiet start does not
    // hold back this path.
    for (int i = 0; i < 7; ++i)
        Step(0.25);
    EXPECT_EQ(host.CountOf("ShowInterstitial"), 0);
    Step(0.25);
    EXPECT_EQ(host.CountOf("ShowInterstitial"), 1);
    // A negative delay asks for nothing: five more seconds leave the count at 1.
    manager.ShowInterstitial(-1);
    Step(5);
    EXPECT_EQ(host.CountOf("ShowInterstitial"), 1);
    EXPECT_TRUE(Logged("PelicanManagerLog: ShowInterstitial"));
}

TEST_F(AdPacing, EveryOperationLogsItsLineAndCallsTheBridge) {
    const struct {
        std::function<void(PelicanManager&)> call;
        const char* logLine; // null: logs nothing
        const char* bridge;
    } cases[] = {
        {[](PelicanManager& m) { m.ShowReward({}, {}); }, "PelicanManagerLog: ShowReward",
         "ShowRewardVideoAd"},
        {[](PelicanManager& m) { m.ShowNativeReward({}, {}); },
         "PelicanManagerLog: ShowNativeReward", "ShowNativeAdReward"},
        {[](PelicanManager& m) { m.HideNative(); }, "PelicanManagerLog: HideNative",
         "HideNativeAd"},
        {[](PelicanManager& m) { m.HideNative("id"); }, "PelicanManagerLog: HideNative",
         "HideNativeAd"},
        {[](PelicanManager& m) { m.ShowBanner(2); }, "PelicanManagerLog: ShowBanner", "ShowBanner"},
        {[](PelicanManager& m) { m.HideBanner(); }, "PelicanManagerLog: HideBanner", "HideBanner"},
        {[](PelicanManager& m) { m.HideBanner("top"); }, "PelicanManagerLog: HideBanner:top",
         "HideBanner"},
        {[](PelicanManager& m) { m.ShowNative("", NativeType::SBanner, 3); }, nullptr,
         "ShowNativeAd"},
        {[](PelicanManager& m) { m.ShowNativeOrInter(""); }, nullptr, "ShowNativeOrInter"},
        {[](PelicanManager& m) { m.ShowNativeNormalNeedCallback(5); },
         "PelicanManagerLog ShowNative NativeType.Timing ID:[]", "ShowNativeAdCallback"},
    };
    for (const auto& c : cases) {
        // Both records are emptied for each row, so the count of 1 and the comparison with the
        // whole log concern that row's call alone. An extra log line fails the row too.
        host.calls.clear();
        log.lines.clear();
        c.call(manager);
        EXPECT_EQ(host.CountOf(c.bridge), 1) << c.bridge;
        if (c.logLine)
            EXPECT_EQ(log.lines, std::vector<std::string>{c.logLine}) << c.bridge;
        else
            EXPECT_TRUE(log.lines.empty()) << c.bridge;
    }
    // The records are cleared before a call, not after it, so the last row's call is still here to
    // have its arguments checked.
    EXPECT_EQ(host.calls.back().args, (std::vector<AdArgument>{std::string(), 0, 5}));
}

TEST_F(AdPacing, BannersByIdentifierWaitForTheSwitchAndShowingNativesAreNotStackedUp) {
    manager.ShowBanner("top", 1);
    EXPECT_EQ(host.CountOf("ShowBanner"), 0);
    // Only the overload with an identifier waits for this switch; the table above gets
    // ShowBanner(2) through without setting it.
    manager.isOpenBanner = true;
    manager.ShowBanner("top", 1);
    EXPECT_EQ(host.CountOf("ShowBanner"), 1);
    EXPECT_TRUE(Logged("PelicanManagerLog: ShowBanner:top"));

    // The manager asks the host before it requests this native ad. The answer "1" makes it drop
    // the request and log the same line with "is showing" at its end.
    host.answers["IsNativeShowing"] = "1";
    manager.ShowNativeNormalNeedCallback(5);
    EXPECT_EQ(host.CountOf("ShowNativeAdCallback"), 0);
    EXPECT_TRUE(Logged("PelicanManagerLog ShowNative NativeType.Timing ID:[] is showing"));
}

TEST_F(AdPacing, StartLogsAndRequestsNothing) {
    manager.Start();
    EXPECT_TRUE(host.calls.empty());
    EXPECT_EQ(log.lines, std::vector<std::string>{
                             "PelicanManagerLog: ShowBanner;LoadInterstitial;LoadRewardVideoAd"});
}

TEST_F(AdPacing, ASecondManagerStaysInertWhileTheFirstLives) {
    {
        AdCallbackQueue otherQueue;
        // Instance is already taken, so this constructor leaves it alone. The log is cleared after
        // construction, so that the empty log speaks for Start only.
        PelicanManager second(engine, otherQueue);
        EXPECT_EQ(PelicanManager::Instance, &manager);
        EXPECT_FALSE(second.IsInstance());
        log.lines.clear();
        second.Start();
        EXPECT_TRUE(log.lines.empty());
    }
    // The inert one's end leaves the live manager in place and still delivering.
    EXPECT_EQ(PelicanManager::Instance, &manager);
    // Delivery is tried through the fixture's own queue after the second manager is gone: the
    // answer must still reach the first one on the next frame.
    int paid = 0;
    manager.ShowReward([&] { ++paid; }, {});
    callbacks.Post("SuccessReward", "1");
    Step(0.1);
    EXPECT_EQ(paid, 1);
}

} // namespace

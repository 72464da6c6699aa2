/*
 * Follows a reward from the request to the payment. A request stores its actions in the manager,
 * the answer is posted to the callback queue by name, and the next frame hands it to the manager,
 * which runs the fitting action and ends the request. The later tests add a small view tree with
 * the reward popup and check when a native callback opens it and what its buttons log. Nothing is
 * delivered until a frame has run.
 */
#include "AdFixture.h"
#include "engine/ViewBinder.h"
#include "platform/PelicanRewardManager.h"
#include "platform/ShowDingShi.h"

#include <memory>

namespace {

// A video button's request, as the game makes it: a completion that pays, no failure action.
class RewardVideo : public AdFixture {
protected:
    int paid = 0;
    int failed = 0;
    void AskForVideo() {
        manager.ShowReward([this] { ++paid; }, {});
    }
    void Answer(const char* result) {
        // Posting only queues the answer; the single frame after it delivers it.
        callbacks.Post("SuccessReward", result);
        Step(1.0 / 60);
    }
};

TEST_F(RewardVideo, OneRequestPaysAtMostOnce) {
    const struct {
        const char* what;
        // The answers sent to one request, in order. "0" ends the request, so a later "1" pays
        // nothing. An empty or unknown answer neither pays nor ends it, so a "1" after those still
        // pays.
        std::vector<const char*> answers;
        int paid;
    } cases[] = {
        {"one 1", {"1"}, 1},
        {"two 1 answers to one request", {"1", "1"}, 1},
        {"a 0, then a late 1", {"0", "1"}, 0},
        {"an empty and an unknown answer leave it armed", {"", "yes", "1"}, 1},
    };
    for (const auto& c : cases) {
        paid = 0;
        AskForVideo();
        for (const char* a : c.answers)
            Answer(a);
        EXPECT_EQ(paid, c.paid) << c.what;
        // With nothing left pending, a row cannot hand its request on to the next.
        EXPECT_FALSE(manager.RewardPending()) << c.what;
    }
}

TEST_F(RewardVideo, AnUnrequestedOneLogsAndPaysNothing) {
    AskForVideo();
    Answer("1");
    // Emptied so that the lines looked for below can only come from the second answer.
    log.lines.clear();
    Answer("1");
    EXPECT_EQ(paid, 1);
    EXPECT_TRUE(Logged("PelicanManagerLog CallBack:SuccessReward"));
    EXPECT_TRUE(
        Logged("PelicanManagerLog: SuccessReward 1 answers no pending request; nothing runs"));
    // A fresh request pays again.
    AskForVideo();
    Answer("1");
    EXPECT_EQ(paid, 2);
}

TEST_F(RewardVideo, AZeroAfterAVideoButtonDoesNothingAndAFailureActionRunsOnce) {
    AskForVideo();
    Answer("0");
    EXPECT_EQ(paid, 0);
    // Here a failure action is given. The first "0" runs it and ends the request; the second finds
    // no request and runs nothing.
    manager.ShowReward([this] { ++paid; }, [this] { ++failed; });
    Answer("0");
    Answer("0");
    EXPECT_EQ(failed, 1);
    EXPECT_EQ(paid, 0);
}

TEST_F(RewardVideo, ACallbackArrivesOnTheNextFrameNotInsideThePost) {
    AskForVideo();
    callbacks.Post("SuccessReward", "1");
    EXPECT_EQ(paid, 0);
    Step(1.0 / 60);
    EXPECT_EQ(paid, 1);
    // A name the manager does not know is logged when the frame delivers it, and nothing else
    // happens.
    callbacks.Post("NoSuchCallback", "1");
    Step(1.0 / 60);
    EXPECT_TRUE(
        Logged("PelicanManagerLog: the ad service called an unknown method NoSuchCallback"));
}

TEST_F(RewardVideo, AnEmptyActionKeepsTheStoredOneUntilTheAnswer) {
    int other = 0;
    manager.ShowReward([this] { ++paid; }, {});
    manager.ShowReward({}, {}); // a second request before the answer keeps the completion
    Answer("1");
    EXPECT_EQ(paid, 1);
    // The native reward is answered by the same SuccessReward callback. Its own completion must
    // run, and paid staying at 1 shows that the one from before is no longer stored.
    manager.ShowNativeReward([&] { ++other; }, {});
    Answer("1");
    EXPECT_EQ(other, 1);
    EXPECT_EQ(paid, 1);
}

// The reward popup on a small view tree of its own under the canvas.
class RewardPopup : public AdFixture {
protected:
    View* carrier = nullptr;
    std::unique_ptr<PelicanRewardManager> popup;

    RewardPopup() {
        // The carrier needs this name because the manager looks the popup's view up in the tree
        // when a native callback comes in.
        carrier = engine.Root().AddChild(std::make_unique<View>(PelicanRewardManager::VIEW_NAME));
        View* panel = carrier->AddChild(std::make_unique<View>("PelicanReward"));
        for (const char* name : {"Continue", "Reward", "CloseBtn"})
            panel->AddChild(std::make_unique<View>(name))->button.emplace();
        // Built last, when the panel and its three buttons are already in the tree.
        popup = std::make_unique<PelicanRewardManager>(*carrier);
    }
    void Click(const char* name) {
        // Runs the button's handlers directly, without pointer input or a frame.
        for (auto& h : ViewBinder::FindAny(*carrier, name)->button->onClick)
            h();
    }
};

TEST_F(RewardPopup, TheNativeCallbackOpensThePopupAfterTheSkipTime) {
    EXPECT_TRUE(popup->CheckCanShowReward()); // hidden when created
    // In milliseconds, so the popup is due 0.5 s after delivery. The four steps after the
    // delivering frame make 0.4 s, with the popup still hidden; the step of 0.15 makes 0.55 s and
    // opens it.
    manager.skipCloseTime = 500;
    callbacks.Post("SuccessNativeCallback", "1");
    Step(0.1); // delivered in this frame
    for (int i = 0; i < 4; ++i)
        Step(0.1);
    EXPECT_TRUE(popup->CheckCanShowReward());
    Step(0.15);
    EXPECT_FALSE(popup->CheckCanShowReward());
    EXPECT_EQ(host.CountOf("HideNativeAd"), 0);
}

TEST_F(RewardPopup, TheNativeCallbackWhileThePopupShowsHidesTheNativeAd) {
    popup->ShowPelicanReward();
    // Called directly, past the queue. As the popup is already up, the manager does not open it
    // again but asks the host to hide the native ad, with an empty identifier.
    manager.SuccessNativeCallback("1");
    Step(0.1);
    EXPECT_FALSE(popup->CheckCanShowReward());
    ASSERT_EQ(host.CountOf("HideNativeAd"), 1);
    EXPECT_EQ(host.calls.back().args, std::vector<AdArgument>{std::string()});
    EXPECT_TRUE(Logged(">>>> Can not Show Reward!"));
}

TEST_F(RewardPopup, OtherNativeResultsAndAMissingViewOpenNothing) {
    manager.SuccessNativeCallback("0");
    manager.SuccessNativeCallback("");
    Step(0.1);
    EXPECT_TRUE(popup->CheckCanShowReward());
    carrier->SetActive(false); // an inactive view is not found
    manager.SuccessNativeCallback("1");
    Step(0.1);
    // Active again before the check, so that a hidden popup is not merely the effect of a hidden
    // carrier.
    carrier->SetActive(true);
    EXPECT_TRUE(popup->CheckCanShowReward());
}

TEST_F(RewardPopup, ButtonsLogTheirAmountsAndCreditNothing) {
    popup->ShowPelicanReward();
    Click("Continue");
    EXPECT_TRUE(Logged(">>>>>>>>>AddMonry[1000]!"));
    EXPECT_TRUE(Logged(">>>>>>>>>Close!"));
    EXPECT_TRUE(popup->CheckCanShowReward());

    ShowDingShi(*carrier).Show();
    EXPECT_FALSE(popup->CheckCanShowReward());
    // This button only asks for a video; the popup stays open until the answer "1" arrives, then
    // logs its amount and closes. Continue above needs no video and does both at once.
    Click("Reward");
    EXPECT_EQ(host.CountOf("ShowRewardVideoAd"), 1);
    EXPECT_FALSE(popup->CheckCanShowReward());
    callbacks.Post("SuccessReward", "1");
    Step(0.1);
    EXPECT_TRUE(Logged(">>>>>>>>>AddMonry[10000]!"));
    EXPECT_TRUE(popup->CheckCanShowReward());

    ShowDingShi(*carrier).Show();
    Click("CloseBtn");
    EXPECT_TRUE(popup->CheckCanShowReward());
}

} // namespace

/*
 * Handles what comes between the bot and the board: cards, gold, gifts, the shop and videos. Each
 * call looks at the views as they stand, takes at most one action and returns true while the board
 * has to wait. WatchVideo notes the balance a video must lead to, CardStep holds the check back
 * while the video card is up, and RewardStep compares the stored coins before it looks at another
 * reward. Pause and Reading space the presses in game time, not real time.
 */
#include "engine/Engine.h"
#include "engine/ViewBinder.h"
#include "screens/Autoplay.h"
#include "screens/GamePage.h"

namespace {

// Simulated seconds after a video card closes before its coins must be stored.
constexpr double VIDEO_SETTLE = 0.5;
// The bot visits the shop once, on the first level from this one.
constexpr int SHOP_VISIT_LEVEL = 5;
// Seconds a reward panel is looked at before the bot presses on, as a player reads it.
constexpr double READING_SECONDS = 1.5;

// The button part is tested before it is read, since a view may have none; a null view simply
// counts as not pressable.
bool Pressable(const View* view) {
    return view && view->ActiveInHierarchy() && view->button && view->button->enabled;
}

} // namespace

void Autoplay::Pause(double seconds) {
    nextActionTime = engine.GameTime() + seconds;
}

// Only the last panel is remembered, so a different one starts a new 1.5 seconds while the same
// one keeps its deadline. The pointer is compared and never followed.
bool Autoplay::Reading(const View* panel) {
    if (panel != readPanel) {
        readPanel = panel;
        readUntil = engine.GameTime() + READING_SECONDS;
    }
    return engine.GameTime() < readUntil;
}

// True for as long as a card is active, even when its close button cannot be pressed yet, so
// nothing is pressed beneath it. The house card is dealt with before the video card.
bool Autoplay::CardStep() {
    View& root = engine.Root();
    View* house = ViewBinder::FindAny(root, "houseCard");
    if (house && house->ActiveSelf()) {
        // It can be closed once its skip time has run out.
        View* close = ViewBinder::FindAny(*house, "houseCardCloseButton");
        if (Pressable(close)) {
            Tap(*close);
            ++cardsClosed;
            report("house card closed (" + std::to_string(cardsClosed) + ")");
            Pause(0.5);
        }
        return true;
    }
    View* video = ViewBinder::FindAny(root, "videoCard");
    if (video && video->ActiveSelf()) {
        if (videoExpected >= 0) {
            // Each call with the card still up moves the deadline on, so the settling time really
            // counts from the last call that saw the card. A card last seen at 20.0 is checked
            // from 20.5.
            videoCheckTime = engine.GameTime() + VIDEO_SETTLE; // watched to the end
        } else if (View* close = ViewBinder::FindAny(*video, "videoCardCloseButton");
                   Pressable(close)) {
            Tap(*close);
            report("video declined");
            Pause(0.5);
        }
        return true;
    }
    return false;
}

void Autoplay::WatchVideo(GamePage& page, const View& button, const char* where) {
    ControllerContext& context = page.Context();
    // The balance is read before the tap, as the coins must come on top of it: 120 stored and 25
    // to earn make 145 the only total accepted later.
    videoExpected = context.db->getUserCoin(context.user_language) + page.Rewards().CoinWillEarn();
    videoCheckTime = engine.GameTime() + VIDEO_SETTLE;
    Tap(button);
    report(std::string("video watched from the ") + where + " for " +
           std::to_string(page.Rewards().CoinWillEarn()) + " coins");
    Pause(0.5);
}

bool Autoplay::RewardStep(GamePage& page) {
    BonusRewards& rewards = page.Rewards();
    ControllerContext& context = page.Context();
    // A pending video blocks every other reward, because coins from a gift or the gold would
    // change the balance and spoil the exact comparison.
    if (videoExpected >= 0) {
        if (engine.GameTime() < videoCheckTime)
            return true;
        int coins = context.db->getUserCoin(context.user_language);
        if (coins != videoExpected) {
            Fail("a watched video left the balance at " + std::to_string(coins) + ", not " +
                 std::to_string(videoExpected));
            return true;
        }
        videoExpected = -1;
    }
    if (IsShown(rewards.retentionGoldPanel)) {
        if (Reading(rewards.retentionGoldPanel))
            return true;
        if (Pressable(rewards.retentionCollectButton)) {
            Tap(*rewards.retentionCollectButton);
            report("gold collected");
        }
        Pause(1);
        return true;
    }
    if (IsShown(rewards.giftPanel)) {
        View* boxes[3] = {rewards.gift1Button, rewards.gift2Button, rewards.gift3Button};
        // The opened gift is a panel of its own for Reading, so it gets its own reading time after
        // the closed boxes had theirs.
        bool opened = IsShown(rewards.giftAfterClickPanel);
        if (Reading(opened ? rewards.giftAfterClickPanel : rewards.giftPanel))
            return true;
        // The count of collected gifts picks the box, so successive gifts try the first, second
        // and third box and then the first again. It rises only at the collect press, which keeps
        // the choice steady while one gift is handled.
        if (Pressable(boxes[giftsOpened % 3])) {
            Tap(*boxes[giftsOpened % 3]);
        } else if (Pressable(rewards.giftCollectButton) && rewards.giftShowImage->scale.x > 0.99f) {
            ++giftsOpened;
            // The text is reported before the press that collects the gift, while the panel still
            // shows it.
            report("gift " + std::to_string(giftsOpened) + ": " + rewards.giftWhatText->text->text);
            Tap(*rewards.giftCollectButton);
        }
        Pause(0.5);
        return true;
    }
    if (!shopOpen && IsShown(rewards.shopPagePanel)) {
        // A hint the player cannot pay for opens the shop: the bot closes it as it would its own.
        shopOpen = true;
        report("shop opened by a hint");
    }
    if (shopOpen) {
        // The flag outlives the panel by one look: finding the panel hidden clears it and returns
        // false, so the bot can go on in the same call.
        if (!IsShown(rewards.shopPagePanel)) {
            shopOpen = false;
            report("shop closed");
            return false;
        }
        if (Reading(rewards.shopPagePanel))
            return true;
        // The back button is left alone while the coin completion panel is shown; the bot then
        // just waits and looks again.
        if (watchVideos && Pressable(rewards.shopPagewatchVideoButton))
            WatchVideo(page, *rewards.shopPagewatchVideoButton, "shop");
        else if (!IsShown(rewards.shopPageCompleteCoinPanel))
            Tap(*page.Header().backButton);
        Pause(0.5);
        return true;
    }
    LevelCompletion& completion = page.Completion();
    if (watchVideos && IsShown(completion.successPanel) && Pressable(completion.watchVideoButton) &&
        completion.watchVideoPanel->scale.x > 0.99f) {
        WatchVideo(page, *completion.watchVideoButton, "completion dialog");
        return true;
    }
    // Both flags are set with the tap: one stops a second planned visit, the other sends the
    // following calls into the shop branch above. A shop opened by a hint does not use up this
    // visit.
    if (!shopVisited && page.PageState() == 1 && page.Play().LevelNumber() >= SHOP_VISIT_LEVEL &&
        BoardAtRest(page.Play()) && Pressable(page.Header().shopButton)) {
        shopVisited = shopOpen = true;
        Tap(*page.Header().shopButton);
        report("shop opened");
        Pause(0.5);
        return true;
    }
    return false;
}

bool Autoplay::VideoOnGamePage(GamePage& page) {
    View* button = page.Rewards().gamePageWatchVideoButton;
    if (!watchVideos || videoLevel == levelNumber || !Pressable(button))
        return false;
    // Noting the level first limits the bot to one such video a level, even if the button becomes
    // pressable again.
    videoLevel = levelNumber;
    WatchVideo(page, *button, "game page");
    return true;
}

#pragma once

#include "engine/Geometry.h"
#include "screens/ScreenController.h"
#include "screens/rewards/Gift.h"

#include <functional>
#include <vector>

class ControllerContext;
class HeaderBar;
class LevelPlay;
class ScreenNavigator;
class View;
class ViewBinder;

// Where the rewards hand over to subsystems built elsewhere; GamePage connects them.
struct RewardHooks {
    std::function<void()> hideTutorial;    // the shop covers the tutorial
    std::function<void()> dailyCompletion; // DialogSuccessDailyPuzzle after a solved daily puzzle
    std::function<bool()> completionShown; // a completion dialog covers the game page
    std::function<void()> backAction;      // the page's back action (HandleBackPress)
};

// Coins and free hints that do not come from words: the surprise gift, the returning player's
// gold, the three rewarded videos and the shop page that hosts one, and the rate-us and share
// panels. Every grant is stored before its animation starts.
class BonusRewards : public ScreenController {
public:
    BonusRewards(ControllerContext& context, HeaderBar& header, LevelPlay& play,
                 ScreenNavigator& navigator, ViewBinder& binder);

    RewardHooks hooks;

    // Surprise gift (SurpriseGift.cpp)
    void showGift();
    void GiftSelected(int giftboxnumber);
    void GiftCollectButtonClick();
    // Level set-up: the boxes back in place and pressable.
    void ResetGifts();

    // Returning player's gold (RetentionGold.cpp)
    void checkRetentionGold();
    void ShowRetentionGold();
    void RetentionCollectButtonClick();
    // The game came back to the front `days` days after the stored gold date.
    void OnReturn(int days);

    // Rewarded videos and the shop (RewardedVideos.cpp)
    void WatchVideo(int page);
    void HandleUserEarnedReward();
    void ShopButtonClick();
    // A level opened: from level 4 the game page offers a video for 100 coins.
    void OnLevelOpened(int level);
    // The completion dialog offers a video for `coins`.
    void SetVideoReward(int coins) { coinwillearn = coins; }
    int CoinWillEarn() const { return coinwillearn; }
    int VideoPage() const { return videopage; }

    // Rate-us and share (RateShare.cpp); no flow of the game opens them.
    void showRateUs();
    void RateStartButtonClick();
    void RateBegendimButtonClick();
    void RateBegenmedimButtonClick();
    void OylaButtonClick();
    void showWhatsappShare();

    // The step after an interstitial point: the daily completion in daily mode, else the next
    // level.
    void showAdmobInterstitial();

    // Read by the bot and the tests.
    const std::vector<Gift>& GiftList() const { return gift_products_array; }
    const Gift& ChosenGift() const { return chosenGift; }

    bool HandleBack() override;
    bool HasOpenPanel() const override;
    bool BlocksBoard() const override;
    void OnLevelOpening() override;
    void OnHomePage() override;

    // The shop page
    View* shopPagePanel = nullptr;
    View* shopPageBackgroundImage = nullptr;
    View* shopPageverticalHolderPanel = nullptr;
    View* shopPagewatchVideoText = nullptr;
    View* shopPagewatchVideoButton = nullptr;
    View* shopPageCoinBack = nullptr;
    View* shopPageCoinFront = nullptr;
    View* shopPageCompleteCoinPanel = nullptr;
    View* shopPageCompleteCoinText = nullptr;
    View* shopPageCompleteCoinImage = nullptr;
    // The surprise gift
    View* giftPanel = nullptr;
    View* gift1Button = nullptr;
    View* gift2Button = nullptr;
    View* gift3Button = nullptr;
    View* giftInfoText = nullptr;
    View* giftWhatText = nullptr;
    View* giftRotationBackImage = nullptr;
    View* giftShowImage = nullptr;
    View* giftCoinkucukImage = nullptr;
    View* giftAfterClickPanel = nullptr;
    View* giftCollectButton = nullptr;
    // The returning player's gold
    View* retentionGoldPanel = nullptr;
    View* retentionCollectButton = nullptr;
    View* retentionCoinSmallImage = nullptr;
    View* retentionGoldAfterClickPanel = nullptr;
    // The videos of the game page and of the completion dialog
    View* gamePagePanel = nullptr;
    View* gamePageWatchVideoButton = nullptr;
    View* gamePageWatchVideoShine = nullptr;
    View* gamePageWatchVideoCompleteCoinPanel = nullptr;
    View* gamePageCompleteCoinText = nullptr;
    View* gamePageCompleteCoinImage = nullptr;
    View* watchVideoPopupPanel = nullptr;
    View* watchVideoCloseButton = nullptr;
    View* watchVideoPanel = nullptr;
    View* levelProgressPanel = nullptr;
    View* completeNextButton = nullptr;
    View* completeCoinPanel = nullptr;
    View* completeCoinText = nullptr;
    View* completeCoinImage = nullptr;
    View* successPanel = nullptr;
    // Rate-us
    View* rateUsPanel = nullptr;
    View* rateTitleText = nullptr;
    View* rateInfoText = nullptr;
    View* rateSoruText = nullptr;
    View* rateTebriklerText = nullptr;
    View* rateStarImage = nullptr;
    View* rateCoinImage = nullptr;
    View* rateCoinText = nullptr;
    View* rateStartButton = nullptr;
    View* rateLaterButton = nullptr;
    View* rateBegendimButton = nullptr;
    View* rateGelistirilebilirButton = nullptr;
    View* rateBegenmedimButton = nullptr;
    View* oylaButton = nullptr;
    View* rateTamamButton = nullptr;
    View* rateLater2Button = nullptr;
    // Share
    View* whatsappSharePanel = nullptr;

private:
    void BindViews(ViewBinder& binder);
    void ShowGiftBox(View& box, bool movesToMiddle);
    void ShowRateThanks(const char* textKey, bool liked);
    void CloseShop();
    // The coin sounds and the flight of `coins` from `from` over `panel` after `delay`.
    void FlyCoins(View& from, View& panel, int coins, int before, float delay);

    ControllerContext& context;
    HeaderBar& header;
    LevelPlay& play;
    ScreenNavigator& navigator;
    std::vector<Gift> gift_products_array;
    Gift chosenGift;
    Vec2 giftBoxHome;
    // What a video pays before any level or offer set it: the game page's price, so that a shop
    // video watched straight after the start does not pay nothing.
    int coinwillearn = 100;
    int videopage = 0;
    int levelOpenings = 0;    // tells a video's late step whether the level it began in is gone
    bool goldWaiting = false; // a return was noticed while another reward panel was up
};

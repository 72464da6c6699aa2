#pragma once

#include "screens/ScreenController.h"

class ControllerContext;
class ScreenNavigator;
class View;
class ViewBinder;

// Stand-in for the bonus rewards, the shop and the ad services until they are built: their
// handlers log that they are not available, the gift and the interstitial go straight on, and
// the panels they own are bound and hidden where the page switch wants them hidden.
class PendingRewards : public ScreenController {
public:
    PendingRewards(ControllerContext& context, ScreenNavigator& navigator, ViewBinder& binder);

    void ShopButtonClick();
    void GiftCollectButtonClick();
    void GiftSelected(int gift);
    void WatchVideo(int videopage);
    void RateStartButtonClick();
    void RateBegendimButtonClick();
    void RateBegenmedimButtonClick();
    void OylaButtonClick();
    void RetentionCollectButtonClick();
    // After "next" on a gift level: for now the next level opens.
    void showGift();
    // After a solved daily puzzle: for now the home page.
    void showAdmobInterstitial();

    // Board play reports: a level opened (the game page's video button from level 4), a new
    // level resets the gift boxes.
    void OnLevelOpened(int level);
    void ResetGifts();
    // The coins a video would pay, as the completion dialog offers it.
    void SetVideoReward(int coins) { coinwillearn = coins; }
    int CoinWillEarn() const { return coinwillearn; }

    bool HandleBack() override;
    bool HasOpenPanel() const override;
    bool BlocksBoard() const override;
    void OnLevelOpening() override;
    void OnHomePage() override;

    View* shopPagePanel = nullptr;
    View* shopPageBackgroundImage = nullptr;
    View* giftPanel = nullptr;
    View* giftAfterClickPanel = nullptr;
    View* retentionGoldPanel = nullptr;
    View* rateUsPanel = nullptr;
    View* whatsappSharePanel = nullptr;
    View* watchVideoPopupPanel = nullptr;
    View* gamePageWatchVideoButton = nullptr;
    View* gamePageWatchVideoShine = nullptr;
    View* gamePageWatchVideoCompleteCoinPanel = nullptr;

private:
    ControllerContext& context;
    ScreenNavigator& navigator;
    int coinwillearn = 0;
    double araReklamStartTime = 0;
};

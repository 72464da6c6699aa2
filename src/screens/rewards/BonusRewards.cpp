#include "screens/rewards/BonusRewards.h"

#include "engine/DebugLog.h"
#include "engine/View.h"
#include "engine/ViewBinder.h"
#include "platform/Notify.h"
#include "screens/ControllerContext.h"
#include "screens/HeaderBar.h"
#include "screens/ScreenNavigator.h"
#include "screens/boardplay/LevelPlay.h"
#include "screens/coins/CollectCoins.h"

BonusRewards::BonusRewards(ControllerContext& context, HeaderBar& header, LevelPlay& play,
                           ScreenNavigator& navigator, ViewBinder& binder)
    : context(context), header(header), play(play), navigator(navigator),
      gift_products_array(GiftProducts()) {
    BindViews(binder);
    if (Notify::Current)
        Notify::Current->AddReturnListener(context.lifetime, [this](int days) { OnReturn(days); });
}

void BonusRewards::BindViews(ViewBinder& binder) {
    binder.Bind(shopPagePanel, "shopPagePanel")
        .Bind(shopPageBackgroundImage, "shopPageBackgroundImage")
        .Bind(shopPageverticalHolderPanel, "shopPageverticalHolderPanel")
        .Bind(shopPagewatchVideoText, "shopPagewatchVideoText")
        .Bind(shopPagewatchVideoButton, "shopPagewatchVideoButton")
        .Bind(shopPageCoinBack, "shopPageCoinBack")
        .Bind(shopPageCoinFront, "shopPageCoinFront")
        .Bind(shopPageCompleteCoinPanel, "shopPageCompleteCoinPanel")
        .Bind(shopPageCompleteCoinText, "shopPageCompleteCoinText")
        .Bind(shopPageCompleteCoinImage, "shopPageCompleteCoinImage")
        .Bind(giftPanel, "giftPanel")
        .Bind(gift1Button, "gift1Button")
        .Bind(gift2Button, "gift2Button")
        .Bind(gift3Button, "gift3Button")
        .Bind(giftInfoText, "giftInfoText")
        .Bind(giftWhatText, "giftWhatText")
        .Bind(giftRotationBackImage, "giftRotationBackImage")
        .Bind(giftShowImage, "giftShowImage")
        .Bind(giftCoinkucukImage, "giftCoinkucukImage")
        .Bind(giftAfterClickPanel, "giftAfterClickPanel")
        .Bind(giftCollectButton, "giftCollectButton")
        .Bind(retentionGoldPanel, "retentionGoldPanel")
        .Bind(retentionCollectButton, "retentionCollectButton")
        .Bind(retentionCoinSmallImage, "retentionCoinSmallImage")
        .Bind(retentionGoldAfterClickPanel, "retentionGoldAfterClickPanel")
        .Bind(gamePagePanel, "gamePagePanel")
        .Bind(gamePageWatchVideoButton, "gamePageWatchVideoButton")
        .Bind(gamePageWatchVideoShine, "gamePageWatchVideoShine")
        .Bind(gamePageWatchVideoCompleteCoinPanel, "gamePageWatchVideoCompleteCoinPanel")
        .Bind(gamePageCompleteCoinText, "gamePageCompleteCoinText")
        .Bind(gamePageCompleteCoinImage, "gamePageCompleteCoinImage")
        .Bind(watchVideoPopupPanel, "watchVideoPopupPanel")
        .Bind(watchVideoCloseButton, "watchVideoCloseButton")
        .Bind(watchVideoPanel, "watchVideoPanel")
        .Bind(levelProgressPanel, "levelProgressPanel")
        .Bind(completeNextButton, "completeNextButton")
        .Bind(completeCoinPanel, "completeCoinPanel")
        .Bind(completeCoinText, "completeCoinText")
        .Bind(completeCoinImage, "completeCoinImage")
        .Bind(successPanel, "successPanel")
        .Bind(rateUsPanel, "rateUsPanel")
        .Bind(rateTitleText, "rateTitleText")
        .Bind(rateInfoText, "rateInfoText")
        .Bind(rateSoruText, "rateSoruText")
        .Bind(rateTebriklerText, "rateTebriklerText")
        .Bind(rateStarImage, "rateStarImage")
        .Bind(rateCoinImage, "rateCoinImage")
        .Bind(rateCoinText, "rateCoinText")
        .Bind(rateStartButton, "rateStartButton")
        .Bind(rateLaterButton, "rateLaterButton")
        .Bind(rateBegendimButton, "rateBegendimButton")
        .Bind(rateGelistirilebilirButton, "rateGelistirilebilirButton")
        .Bind(rateBegenmedimButton, "rateBegenmedimButton")
        .Bind(oylaButton, "oylaButton")
        .Bind(rateTamamButton, "rateTamamButton")
        .Bind(rateLater2Button, "rateLater2Button")
        .Bind(whatsappSharePanel, "whatsappSharePanel");
}

void BonusRewards::FlyCoins(View& from, View& panel, int coins, int before, float delay) {
    CollectCoins(context, from, *header.userCoinImage, panel, *header.coinText, coins, before,
                 delay, CollectCoins::CANVAS_SCALE_FACTOR);
}

void BonusRewards::showAdmobInterstitial() {
    if (play.LoadMode() != -2) {
        navigator.LoadGamePage(-1);
    } else if (hooks.dailyCompletion) {
        hooks.dailyCompletion();
    } else {
        // Without the calendar the solved puzzle has nowhere else to lead.
        DebugLog("showAdmobInterstitial: no daily completion is connected; the home page opens");
        navigator.LoadHomePage();
    }
}

bool BonusRewards::HandleBack() {
    if (IsShown(shopPagePanel)) {
        CloseShop();
        return true;
    }
    // The gold and the gift lead on through their own buttons only: the back key leaving them
    // would lose the gold (the quit rewrites the date) or the gift.
    return IsShown(retentionGoldPanel) || IsShown(giftPanel);
}

bool BonusRewards::HasOpenPanel() const {
    return IsShown(shopPagePanel) || IsShown(retentionGoldPanel) || IsShown(giftPanel);
}

bool BonusRewards::BlocksBoard() const {
    return IsShown(shopPagePanel) || IsShown(retentionGoldPanel);
}

void BonusRewards::OnLevelOpening() {
    ++levelOpenings;
    for (View* view :
         {shopPagePanel, whatsappSharePanel, gamePageWatchVideoButton,
          gamePageWatchVideoCompleteCoinPanel, watchVideoPopupPanel, giftPanel, rateUsPanel})
        Show(view, false);
}

void BonusRewards::OnHomePage() {
    Show(shopPagePanel, false);
    if (goldWaiting) {
        goldWaiting = false;
        ShowRetentionGold();
    }
}

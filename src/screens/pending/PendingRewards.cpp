#include "screens/pending/PendingRewards.h"

#include "engine/Tweens.h"
#include "engine/ViewBinder.h"
#include "screens/ControllerContext.h"
#include "screens/ScreenNavigator.h"
#include "screens/pending/Pending.h"

PendingRewards::PendingRewards(ControllerContext& context, ScreenNavigator& navigator,
                               ViewBinder& binder)
    : context(context), navigator(navigator) {
    binder.Bind(shopPagePanel, "shopPagePanel")
        .Bind(shopPageBackgroundImage, "shopPageBackgroundImage")
        .Bind(giftPanel, "giftPanel")
        .Bind(giftAfterClickPanel, "giftAfterClickPanel")
        .Bind(retentionGoldPanel, "retentionGoldPanel")
        .Bind(rateUsPanel, "rateUsPanel")
        .Bind(whatsappSharePanel, "whatsappSharePanel")
        .Bind(watchVideoPopupPanel, "watchVideoPopupPanel")
        .Bind(gamePageWatchVideoButton, "gamePageWatchVideoButton")
        .Bind(gamePageWatchVideoShine, "gamePageWatchVideoShine")
        .Bind(gamePageWatchVideoCompleteCoinPanel, "gamePageWatchVideoCompleteCoinPanel");
}

void PendingRewards::ShopButtonClick() {
    Pending("ShopButtonClick");
}
void PendingRewards::GiftCollectButtonClick() {
    Pending("GiftCollectButtonClick");
}
void PendingRewards::GiftSelected(int) {
    Pending("GiftSelected");
}
void PendingRewards::WatchVideo(int) {
    Pending("ShowReward");
}
void PendingRewards::RateStartButtonClick() {
    Pending("RateStartButtonClick");
}
void PendingRewards::RateBegendimButtonClick() {
    Pending("RateBegendimButtonClick");
}
void PendingRewards::RateBegenmedimButtonClick() {
    Pending("RateBegenmedimButtonClick");
}
void PendingRewards::OylaButtonClick() {
    Pending("OylaButtonClick");
}
void PendingRewards::RetentionCollectButtonClick() {
    Pending("RetentionCollectButtonClick");
}

void PendingRewards::showGift() {
    Pending("showGift");
    navigator.LoadGamePage(-1);
}

void PendingRewards::showAdmobInterstitial() {
    Pending("showAdmobInterstitial");
    navigator.LoadHomePage();
}

void PendingRewards::OnLevelOpened(int level) {
    if (level > 3) {
        Show(gamePageWatchVideoButton, true);
        Tweens::Rotate(context.engine.tweens, *gamePageWatchVideoShine, 1800, 100).SetLoops(50);
        coinwillearn = 100;
    }
}

void PendingRewards::ResetGifts() {
    Show(giftAfterClickPanel, false);
    for (const char* name : {"gift1Button", "gift2Button", "gift3Button", "giftCollectButton"}) {
        if (View* gift = ViewBinder::FindAny(context.root, name)) {
            if (gift->button)
                gift->button->enabled = true;
            if (std::string_view(name) != "giftCollectButton")
                gift->SetActive(true);
        }
    }
}

bool PendingRewards::HandleBack() {
    if (!IsShown(shopPagePanel))
        return false;
    Show(shopPagePanel, false);
    navigator.RestoreHeader();
    return true;
}

bool PendingRewards::HasOpenPanel() const {
    return IsShown(shopPagePanel);
}

bool PendingRewards::BlocksBoard() const {
    return IsShown(shopPagePanel);
}

void PendingRewards::OnLevelOpening() {
    araReklamStartTime = context.engine.GameTime();
    for (View* view :
         {shopPagePanel, whatsappSharePanel, gamePageWatchVideoButton,
          gamePageWatchVideoCompleteCoinPanel, watchVideoPopupPanel, giftPanel, rateUsPanel})
        Show(view, false);
}

void PendingRewards::OnHomePage() {
    Show(shopPagePanel, false);
}

#include "engine/DebugLog.h"
#include "engine/View.h"
#include "platform/DayCount.h"
#include "platform/Notify.h"
#include "screens/ControllerContext.h"
#include "screens/HeaderBar.h"
#include "screens/ScreenNavigator.h"
#include "screens/coins/CollectCoins.h"
#include "screens/rewards/BonusRewards.h"

#include <algorithm>

void BonusRewards::checkRetentionGold() {
    // A pause before this screen was up has rewritten the date; the handler kept the days.
    int unheard = Notify::Current ? Notify::Current->TakeUnheardReturn() : 0;
    // The first call stores today, so a first start shows no gold.
    std::string stored = context.db->getAltinTarih();
    auto date = ParseIsoDate(stored);
    if (!date) {
        DebugLog("checkRetentionGold: the stored gold date \"" + stored +
                 "\" is not a date; it counts as today");
        context.db->updateTarih();
    }
    int dateDifference = std::max(date ? DaysBetween(*date, context.Today()) : 0, unheard);
    if (dateDifference > 1)
        ShowRetentionGold();
    else
        navigator.LoadHomePage();
}

void BonusRewards::ShowRetentionGold() {
    Show(retentionGoldPanel, true);
    Show(header.backButton, false);
    Show(header.settingsButton, false);
    header.shopButton->button->enabled = false;
    retentionCollectButton->button->enabled = true;
}

void BonusRewards::OnReturn(int days) {
    if (days <= 1 || IsShown(retentionGoldPanel))
        return;
    // A gift being opened or a video's coins still flying finish first; the gold follows on the
    // next home page.
    if (IsShown(giftPanel) || IsShown(shopPageCompleteCoinPanel) ||
        IsShown(gamePageWatchVideoCompleteCoinPanel) || IsShown(completeCoinPanel)) {
        goldWaiting = true;
        return;
    }
    ShowRetentionGold();
}

void BonusRewards::RetentionCollectButtonClick() {
    if (!retentionCollectButton->button->enabled)
        return;
    retentionCollectButton->button->enabled = false;
    LogoDb& db = *context.db;
    const std::string& language = context.user_language;
    db.updateTarih();
    int before = db.getUserCoin(language);
    int gold = std::stoi(context.Text("rateUsCoin"));
    db.updateUserCoin(gold, language);
    Show(retentionCoinSmallImage, true);
    CollectCoins::CollectCoinSound(context, 0, 0.8f);
    View* panel = retentionGoldPanel;
    CollectCoins(
        context, *retentionCoinSmallImage, *header.userCoinImage, *retentionGoldAfterClickPanel,
        *header.coinText, gold, before,
        [this, panel] {
            Show(panel, false);
            navigator.LoadHomePage();
        },
        CollectCoins::CANVAS_SCALE_FACTOR);
    Show(retentionCoinSmallImage, false);
}

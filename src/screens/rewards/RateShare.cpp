/*
 * Runs two panels that replace the success panel: a rating dialog and a share prompt. The rating
 * dialog is a single panel whose views are switched on and off: showRateUs resets it to the
 * opening offer, RateStartButtonClick swaps in the question, and ShowRateThanks pays the coins and
 * sets up the last step. The coins are paid for answering, whether the answer is good or bad, and
 * before the store page is offered.
 */
#include "engine/DebugLog.h"
#include "engine/Tweens.h"
#include "engine/View.h"
#include "engine/ViewBinder.h"
#include "screens/Captions.h"
#include "screens/ControllerContext.h"
#include "screens/HeaderBar.h"
#include "screens/ScreenNavigator.h"
#include "screens/coins/CollectCoins.h"
#include "screens/rewards/BonusRewards.h"

void BonusRewards::showRateUs() {
    Show(successPanel, false);
    // Each showing starts at the first question.
    for (View* view : {rateTitleText, rateInfoText, rateCoinImage, rateCoinText, rateStartButton,
                       rateLaterButton}) {
        Show(view, true);
        // ShowRateThanks shrinks the coin image and its text to 0, so showing them again is not
        // enough: without this reset they would stay invisible.
        view->scale = {1, 1};
    }
    for (View* view : {rateSoruText, rateTebriklerText, rateStarImage, rateBegendimButton,
                       rateGelistirilebilirButton, rateBegenmedimButton, oylaButton,
                       rateTamamButton, rateLater2Button})
        Show(view, false);
    rateCoinText->text->text = context.Text("ratecoin") + " " + context.Text("coins");
    Show(rateUsPanel, true);
    Show(header.settingsButton, false);
    Show(header.shopButton, false);
}

void BonusRewards::RateStartButtonClick() {
    for (View* view : {rateTitleText, rateInfoText, rateCoinImage, rateCoinText, rateStartButton,
                       rateLaterButton})
        Show(view, false);
    rateSoruText->text->text = context.Text("ratesoru");
    for (View* view :
         {rateSoruText, rateBegendimButton, rateGelistirilebilirButton, rateBegenmedimButton})
        Show(view, true);
}

// Both answers end here with the same reward. `liked` only decides the way out: the store button,
// star and later button, or just the closing button.
void BonusRewards::ShowRateThanks(const char* textKey, bool liked) {
    for (View* view :
         {rateSoruText, rateBegendimButton, rateGelistirilebilirButton, rateBegenmedimButton})
        Show(view, false);
    rateTebriklerText->text->text = context.Text(textKey);
    for (View* view : {rateTebriklerText, rateCoinImage, rateCoinText})
        Show(view, true);
    Show(oylaButton, liked);
    Show(rateStarImage, liked);
    Show(rateLater2Button, liked);
    Show(rateTamamButton, !liked);
    CollectCoins::CollectCoinSound(context, 2.4f, 2.6f);
    LogoDb& db = *context.db;
    // Read before the update, because FlyCoins takes the old balance and the amount separately:
    // with 200 coins and a reward of 50 the database holds 250 while FlyCoins gets 50 and 200.
    int before = db.getUserCoin(context.user_language);
    // The reward is kept as a text entry, which must begin with a number: std::stoi throws on
    // anything else.
    int coins = std::stoi(context.Text("rateUsCoin"));
    db.updateUserCoin(coins, context.user_language);
    FlyCoins(*rateCoinImage, *rateUsPanel, coins, before, 2);
    TweenManager& tweens = context.engine.tweens;
    Tweens::Scale(tweens, *rateCoinImage, 0, 0.5f).SetDelay(4);
    Tweens::Scale(tweens, *rateCoinText, 0, 0.5f).SetDelay(4);
}

void BonusRewards::RateBegendimButtonClick() {
    ShowRateThanks("ratetebrikler", true);
}

void BonusRewards::RateBegenmedimButtonClick() {
    ShowRateThanks("ratetebriklerbegenmedim", false);
}

void BonusRewards::OylaButtonClick() {
    // The dialog is left first, so the player is back in the game even when the store page can't
    // be opened.
    navigator.LoadGamePage(-1);
    std::string link = "market://details?id=" + context.host.product.packageId;
    if (!context.host.device.OpenUrl(link))
        DebugLog("OylaButtonClick: the store page " + link + " could not be opened");
}

void BonusRewards::showWhatsappShare() {
    Show(successPanel, false);
    struct Entry {
        const char* view;
        const char* key;
    };
    static constexpr Entry TEXTS[] = {
        {"whatsappShareTitleText", "share"},
        {"whatsappShareButton", "share"},
        {"whatsappShareInfoText", "whatsappshareinfo"},
        {"whatsappShareCoinText", "ratecoin"},
        {"whatsappShareCancelButton", "cancel"},
        {"whatsappShareNextButton", "next"},
    };
    for (const Entry& entry : TEXTS)
        SetCaption(ViewBinder::FindAny(*whatsappSharePanel, entry.view), context.Text(entry.key));
    Show(whatsappSharePanel, true);
    Show(header.settingsButton, false);
    Show(header.shopButton, false);
}

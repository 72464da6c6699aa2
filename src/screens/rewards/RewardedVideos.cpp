/*
 * Pays coins for watched videos, and opens and closes the shop, one of the places that offers
 * them. OnLevelOpened sets the reward in coinwillearn, WatchVideo asks the ad service, and its
 * answer notes the page in videopage and calls HandleUserEarnedReward. That method stores the
 * coins, then animates the panel belonging to the page: 1 is the level's completion, 2 the shop,
 * any other value the game page. coinwillearn must be set before an answer arrives.
 */
#include "engine/DebugLog.h"
#include "engine/Tweens.h"
#include "engine/View.h"
#include "engine/ViewBinder.h"
#include "platform/PelicanManager.h"
#include "screens/ControllerContext.h"
#include "screens/HeaderBar.h"
#include "screens/ScreenNavigator.h"
#include "screens/coins/CollectCoins.h"
#include "screens/rewards/BonusRewards.h"

// Levels 1 to 3 return early and leave the button and coinwillearn untouched; the offer starts
// with level 4.
void BonusRewards::OnLevelOpened(int level) {
    if (level <= 3)
        return;
    Show(gamePageWatchVideoButton, true);
    Tweens::Rotate(context.engine.tweens, *gamePageWatchVideoShine, 1800, 100).SetLoops(50);
    coinwillearn = 100;
}

void BonusRewards::WatchVideo(int page) {
    PelicanManager* ads = PelicanManager::Instance;
    if (!ads) {
        DebugLog("WatchVideo: no ad service in this run");
        return;
    }
    // The manager outlives the game screen (a language change reloads it): a late answer must
    // not reach a screen that is gone.
    std::weak_ptr<void> screen = context.lifetime.Watch();
    ads->ShowReward(
        [this, screen, page] {
            // Must stay the first statement: with the screen gone, `this` dangles and no member
            // may be touched.
            if (screen.expired())
                return;
            videopage = page;
            HandleUserEarnedReward();
        },
        {});
}

void BonusRewards::HandleUserEarnedReward() {
    TweenManager& tweens = context.engine.tweens;
    LogoDb& db = *context.db;
    const std::string& language = context.user_language;
    Show(watchVideoCloseButton, false);
    Show(header.backButton, false);
    // The balance before the reward, for FlyCoins: with 300 coins and a reward of 100 it gets 300,
    // though 400 is already stored.
    int before = db.getUserCoin(language);
    // Stored before anything moves, so leaving during the animation loses nothing.
    db.updateUserCoin(coinwillearn, language);
    DebugLog("Video başarıyla izlendi");

    View* panel = nullptr;
    View* coin = nullptr;
    std::string amount = "+" + std::to_string(coinwillearn);
    if (videopage == 1) {
        panel = completeCoinPanel;
        coin = completeCoinImage;
        watchVideoPanel->scale = {0, 0};
        levelProgressPanel->scale = {0, 0};
        completeNextButton->image->colour.a = 1;
        completeCoinText->text->text = amount;
        Show(completeCoinText, true);
        Show(completeCoinImage, true);
    } else if (videopage == 2) {
        for (View* view : {shopPagewatchVideoText, shopPagewatchVideoButton, shopPageCoinBack,
                           shopPageCoinFront})
            Show(view, false);
        panel = shopPageCompleteCoinPanel;
        coin = shopPageCompleteCoinImage;
        shopPageCompleteCoinText->text->text = amount;
    } else {
        panel = gamePageWatchVideoCompleteCoinPanel;
        coin = gamePageCompleteCoinImage;
        gamePageCompleteCoinText->text->text = amount;
    }
    Show(panel, true);
    // Starts from nothing: the panel grows between 0.3 and 0.8 s and shrinks again between 2 and
    // 2.5 s.
    panel->scale = {0, 0};
    Tweens::Scale(tweens, *panel, 1, 0.5f).SetDelay(0.3f);
    FlyCoins(*coin, *panel, coinwillearn, before, 0.5f);

    // Copied now because the callback runs about 2.5 s later, when another video or level may have
    // changed the members.
    int page = videopage;
    int opening = levelOpenings;
    Tweens::Scale(tweens, *panel, 0, 0.5f).SetDelay(2).OnComplete([this, panel, page, opening] {
        if (page == 1) {
            Show(panel, false);
        } else if (page == 2) {
            Show(panel, false);
            // The player may have left the shop for a level meanwhile; then there is nothing to
            // close, and the back action would leave that level.
            if (!IsShown(shopPagePanel))
                return;
            // The hook is optional; without it the shop is closed directly.
            if (hooks.backAction)
                hooks.backAction();
            else
                CloseShop();
        } else {
            Show(panel, false);
            // Only the level the video was watched in, still on screen without a dialog over it.
            bool wanted = opening == levelOpenings && IsShown(gamePagePanel) &&
                          !IsShown(shopPagePanel) &&
                          !(hooks.completionShown && hooks.completionShown());
            // Gives back the button hidden at the start of the reward. In any other case the
            // header belongs to whatever is on screen now.
            if (wanted)
                Show(header.backButton, true);
        }
    });
    CollectCoins::CollectCoinSound(context, 1, 1.8f);
}

void BonusRewards::ShopButtonClick() {
    // The button stays visible in the shop but takes no clicks, so the shop can't be opened on top
    // of itself.
    header.shopButton->button->enabled = false;
    Show(shopPageverticalHolderPanel, true);
    Show(shopPagePanel, true);
    // Room for a banner at the bottom.
    SetOffsetMin(*shopPagePanel, {0, static_cast<float>(context.AdmobHeight())});
    header.SetTitle(context.Text("shop"));
    Show(header.shopCoinPanel, true);
    Show(header.shopButton, true);
    Show(header.backButton, true);
    Show(header.settingsButton, false);
    Show(header.levelsButton, false);
    // Looked up by name on each opening; a missing view, or one without a button, is skipped.
    if (View* start = ViewBinder::FindAny(context.root, "startButton"); start && start->button)
        start->button->enabled = true;
    if (hooks.hideTutorial)
        hooks.hideTutorial();
    context.PlayEffect("buttonSound");
}

void BonusRewards::CloseShop() {
    Show(shopPagePanel, false);
    navigator.RestoreHeader();
}

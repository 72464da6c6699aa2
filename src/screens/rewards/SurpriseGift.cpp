/*
 * Lets the player open one of three boxes and pays out the gift inside. GiftSelected draws the
 * gift into chosenGift, ShowGiftBox plays the opening, and GiftCollectButtonClick stores the gift;
 * until that click nothing is credited. The enabled flags of the buttons guard against a second
 * choice or payment, and ResetGifts sets them again for the next round.
 */
#include "board/BoardModel.h"
#include "engine/AudioChannel.h"
#include "engine/Tweens.h"
#include "engine/View.h"
#include "screens/ControllerContext.h"
#include "screens/HeaderBar.h"
#include "screens/ScreenNavigator.h"
#include "screens/coins/CollectCoins.h"
#include "screens/rewards/BonusRewards.h"

// Repeated entries act as weights: 22 of the 29 gifts are coins, 4 searches and 3 shuffles, and 9
// coins appears four times while 10 coins appears twice.
std::vector<Gift> GiftProducts() {
    std::vector<Gift> gifts;
    for (int amount : {2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7, 8, 8, 9, 9, 9, 10, 10, 8, 6, 9})
        gifts.push_back({"coins", amount});
    for (int amount : {1, 1, 2, 2})
        gifts.push_back({"search", amount});
    for (int amount : {1, 1, 1})
        gifts.push_back({"shuffle", amount});
    return gifts;
}

void BonusRewards::showGift() {
    Show(successPanel, false);
    Show(giftPanel, true);
    Show(header.settingsButton, false);
    Show(header.shopButton, false);
    // The first choice hid the instruction; every gift panel needs it again.
    Show(giftInfoText, true);
}

void BonusRewards::ResetGifts() {
    Show(giftAfterClickPanel, false);
    for (View* box : {gift1Button, gift2Button, gift3Button}) {
        box->button->enabled = true;
        Show(box, true);
    }
    giftCollectButton->button->enabled = true;
}

// The box has no influence on the gift, only on the animation. The first box's flag stands for all
// three, since they are switched together; numbers outside 1 to 3 are ignored.
void BonusRewards::GiftSelected(int giftboxnumber) {
    View* boxes[3] = {gift1Button, gift2Button, gift3Button};
    if (giftboxnumber < 1 || giftboxnumber > 3 || !boxes[0]->button->enabled)
        return;
    for (View* box : boxes)
        box->button->enabled = false;
    // Reshuffled in place, never consumed: the order carries over to the next choice.
    Shuffle(gift_products_array, context.rng);
    chosenGift = gift_products_array.front();
    Show(giftInfoText, false);
    giftWhatText->text->text =
        "+ " + std::to_string(chosenGift.amount) + " " + context.Text(chosenGift.type);
    Tweens::Rotate(context.engine.tweens, *giftRotationBackImage, 1800, 100).SetLoops(15);
    giftShowImage->scale = {0, 0};
    // A new gift type needs a branch here and in GiftCollectButtonClick, whose defaults differ:
    // this one falls back to the shuffle picture, that one to free searches.
    const char* sprite = chosenGift.type == "coins"    ? "giftCoinImage"
                         : chosenGift.type == "search" ? "giftSearchImage"
                                                       : "giftShuffleImage";
    giftShowImage->image->sprite = sprite;
    View& chosen = *boxes[giftboxnumber - 1];
    for (View* box : boxes)
        if (box != &chosen)
            Show(box, false);
    // Box 2 already stands in the middle; boxes 1 and 3 have to move there first.
    ShowGiftBox(chosen, giftboxnumber != 2);
}

// Chains the tweens through their callbacks: move (0.5), grow (0.5), then open and show the gift
// (1). A box in the middle skips the move.
void BonusRewards::ShowGiftBox(View& box, bool movesToMiddle) {
    TweenManager& tweens = context.engine.tweens;
    View* chosen = &box;
    // Taken before the move, as the place to return the box to.
    Vec2 home = box.WorldPosition();
    giftBoxHome = home;
    float grown = 2 * context.root.scale.x;
    // The callbacks run after this method has returned, so they copy its locals; `tweens` may be a
    // reference because it names the engine's manager.
    auto open = [this, chosen, home, movesToMiddle, &tweens] {
        Show(giftCollectButton, true);
        Show(chosen, false);
        Show(giftCoinkucukImage, false);
        Show(giftAfterClickPanel, true);
        Tweens::Scale(tweens, *giftShowImage, 1, 1).OnComplete([chosen, home, movesToMiddle] {
            // Scale and place are reset while the box is hidden, so the player doesn't see it jump
            // back, and the next round finds it in its own place.
            chosen->scale = {1, 1};
            if (movesToMiddle)
                chosen->SetWorldPosition(home);
        });
    };
    auto grow = [chosen, grown, open, &tweens] {
        Tweens::Scale(tweens, *chosen, grown, 0.5f).OnComplete(open);
    };
    if (movesToMiddle)
        Tweens::Move(tweens, box, gift2Button->WorldPosition(), 0.5f).OnComplete(grow);
    else
        grow();
}

void BonusRewards::GiftCollectButtonClick() {
    if (!giftCollectButton->button->enabled)
        return;
    // Switched off before anything is stored, so a second click can't pay the gift twice.
    giftCollectButton->button->enabled = false;
    LogoDb& db = *context.db;
    const std::string& language = context.user_language;
    if (chosenGift.type == "coins") {
        int before = db.getUserCoin(language);
        db.updateUserCoin(chosenGift.amount, language);
        Show(giftCoinkucukImage, true);
        CollectCoins::CollectCoinSound(context, 0, 0.8f);
        CollectCoins(
            context, *giftCoinkucukImage, *header.userCoinImage, *giftAfterClickPanel,
            *header.coinText, chosenGift.amount, before, [this] { navigator.LoadGamePage(-1); },
            CollectCoins::CANVAS_SCALE_FACTOR);
        Show(giftCoinkucukImage, false);
        return;
    }
    if (chosenGift.type == "shuffle")
        db.updateUserFreeShuffle(chosenGift.amount, language);
    else
        db.updateUserFreeSearch(chosenGift.amount, language);
    // Free searches and shuffles have no coin flight to wait for, so the page changes at once;
    // with coins it changes in the flight's callback.
    navigator.LoadGamePage(-1);
    if (context.user_sound == 1)
        context.audio(3).PlayOneShot(context.scene.Sound("pickObjectSound"));
}

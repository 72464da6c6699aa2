/*
 * Flies coins or letter tiles to a target view and makes the target bounce on arrival. The
 * constructors start tweens and return, and the rest happens in nested completion callbacks:
 * burst, flight, bounce, then a possible change of screen. Those callbacks hold plain pointers to
 * the views and the page, so these must still exist when the tweens finish.
 * GamePage::CollectCoinSound plays the matching sounds and is timed separately by its caller.
 */
#include "board/CollectCoins.h"

#include "engine/AudioChannel.h"
#include "engine/Tweens.h"
#include "screens/GamePage.h"

namespace {

// Setting the scale back to exactly 1 keeps overlapping punches, as when several letters land
// together, from leaving the target at another size.
void PopBack(TweenManager& tweens, View& target, Vec2 punch, float duration) {
    View* view = &target;
    Tweens::PunchScale(tweens, target, punch, duration, 10, 1).OnComplete([view] {
        view->scale = {1, 1};
    });
}

} // namespace

CollectCoins::CollectCoins(GamePage& page, View& basCoin, View& sonCoin, View& mainCanvas,
                           View& coinText, int earnedCoins, int user_coin, float delay,
                           float scalefactor) {
    Counting(page, basCoin, sonCoin, mainCanvas, coinText, earnedCoins, user_coin, delay,
             scalefactor, "");
}

CollectCoins::CollectCoins(GamePage& page, View& basCoin, View& sonCoin, View& mainCanvas,
                           View& coinText, int earnedCoins, int user_coin,
                           const std::string& giftAction, float scalefactor) {
    Counting(page, basCoin, sonCoin, mainCanvas, coinText, earnedCoins, user_coin, 0, scalefactor,
             giftAction);
}

void CollectCoins::Counting(GamePage& page, View& basCoin, View& sonCoin, View& mainCanvas,
                            View& coinText, int earnedCoins, int user_coin, float delay,
                            float scalefactor, const std::string& giftAction) {
    TweenManager& tweens = page.engine.tweens;
    View* target = &sonCoin;
    View* counter = &coinText;
    GamePage* game = &page;
    // The total is fixed here, before the animation: 120 coins with 25 earned shows "145" on
    // arrival, whatever the balance does meanwhile. The database is not touched.
    std::string total = std::to_string(user_coin + earnedCoins);
    // Local copies let the callbacks capture the values and not this object, which therefore need
    // not outlive the tweens.
    Ease ease = animationEase;
    float duration = animationDuration;
    for (int k = 0; k < 4; ++k) {
        View* copy = mainCanvas.AddChild(basCoin.Clone());
        copy->SetActive(true);
        Vec2 p = copy->WorldPosition();
        // The offset is scaled by `scalefactor`, so the spread of the burst can follow the size of
        // the canvas.
        Vec2 burst = p + clonecoins_array[k] * scalefactor;
        Tweens::Move(tweens, *copy, burst, duration).SetDelay(delay).OnComplete([=, &tweens] {
            // The target's position is read when the burst ends, so a target that moved in the
            // meantime is still hit. The waits of 0.1, 0.2, 0.3 and 0.4 s make the coins arrive
            // one after another.
            Tweens::Move(tweens, *copy, target->WorldPosition(), duration)
                .SetDelay(0.1f * static_cast<float>(k + 1))
                .SetEase(ease)
                .OnComplete([=, &tweens] {
                    copy->Destroy();
                    // The coin with k = 3 waits longest and so lands last; it alone updates the
                    // counter and continues the chain.
                    if (k != 3)
                        return;
                    PopBack(tweens, *target, {0.2f, 0.2f}, 0.4f);
                    counter->text->text = total;
                    Tweens::PunchScale(tweens, *counter, {-0.2f, -0.2f}, 0.8f, 10, 1)
                        .OnComplete([=] {
                            counter->scale = {1, 1};
                            // The screen changes after the counter's bounce has ended, so the new
                            // total is seen first. Any other action text leaves the page where it
                            // is.
                            if (giftAction == "retentionClose") {
                                game->Show(game->retentionGoldPanel, false);
                                game->LoadHomePage();
                            } else if (giftAction == "giftClose") {
                                game->LoadGamePage(-1);
                            }
                        });
                });
        });
    }
}

CollectCoins::CollectCoins(GamePage& page, View& basCoin, View& sonCoin) {
    TweenManager& tweens = page.engine.tweens;
    View* coin = &basCoin;
    View* target = &sonCoin;
    // No clone is made here: basCoin itself flies and is destroyed, so the caller must not use it
    // afterwards.
    Tweens::Move(tweens, basCoin, sonCoin.WorldPosition(), animationDuration)
        .SetEase(animationEase)
        .OnComplete([coin, target, &tweens] {
            coin->Destroy();
            PopBack(tweens, *target, {0.2f, 0.2f}, 0.4f);
        });
}

CollectCoins::CollectCoins(GamePage& page, const std::string& letterTemplate,
                           const std::vector<int>& checkButtonid, View& sonCoin) {
    TweenManager& tweens = page.engine.tweens;
    View* target = &sonCoin;
    for (int cell : checkButtonid) {
        LetterClass* tile = page.TileInCell(cell);
        // A selected cell may have no tile by now, for instance once RemoveFoundWord has cleared
        // its entry, so letters have to be collected before that call.
        if (!tile)
            continue;
        View* copy = page.scene.Instantiate(letterTemplate, *tile->view);
        copy->scale = {1, 1};
        if (View* text = copy->FindChild("text"); text && text->text)
            text->text->text = tile->Letter();
        // The start comes from the page's cell coordinates, so the copy sets off from the cell
        // even if the tile's view is being animated.
        copy->SetWorldPosition({page.letterstransformx[cell], page.letterstransformy[cell]});
        Tweens::Move(tweens, *copy, sonCoin.WorldPosition(), 0.5f)
            .SetEase(animationEase)
            .OnComplete([copy, target, &tweens] {
                copy->Destroy();
                PopBack(tweens, *target, {0.2f, 0.2f}, 0.4f);
            });
    }
}

// The parameters are delays for the slide and the collect sound. Two channels are used so that the
// second clip does not replace the first while it still plays.
void GamePage::CollectCoinSound(float parameter1, float parameter2) {
    if (user_sound != 1)
        return;
    AudioChannel& slide = audio(3);
    slide.SetClip(scene.Sound("coinSlideSound"));
    slide.PlayDelayed(parameter1);
    AudioChannel& collect = audio(4);
    collect.SetClip(scene.Sound("collectCoinSound"));
    collect.PlayDelayed(parameter2);
}

/*
 * Animates coins or letters flying into a counter, as chains of tweens linked by completion
 * callbacks. The two constructors that count go through Counting, where four clones burst out, fly
 * to the target and the last one to land updates the number; the other two start one flight per
 * coin or letter. Callbacks capture raw view pointers and the tween manager by reference, never
 * this object, so those views and the manager have to outlive the animation. Sounds are scheduled
 * apart from the tweens, with delays the caller matches to them.
 */
#include "screens/coins/CollectCoins.h"

#include "engine/AudioChannel.h"
#include "engine/TweenManager.h"
#include "engine/Tweens.h"
#include "screens/ControllerContext.h"
#include "screens/boardplay/LevelPlay.h"

#include <memory>
#include <utility>

namespace {

// Moves a coin copy out of the start picture by offset. Both ends are read when the burst
// begins, after its delay: a container that grows from scale 0 meanwhile (the completion pill)
// would otherwise collapse every copy onto its pivot.
Tween& Burst(TweenManager& tweens, View& copy, View& start, Vec2 offset, float duration) {
    View* moved = &copy;
    // start is read when the burst begins, not now, so it must still exist once the delay is over.
    View* from = &start;
    // The begin callback fills the pair and the step callback reads it, so it is shared on the
    // heap and lives as long as the tween's closures.
    auto ends = std::make_shared<std::pair<Vec2, Vec2>>();
    return tweens.Add(std::make_unique<Tween>(
        copy.lifetime.Watch(), duration,
        [from, offset, ends] {
            Vec2 p = from->WorldPosition();
            *ends = {p, p + offset};
        },
        [moved, ends](float t) { moved->SetWorldPosition(Lerp(ends->first, ends->second, t)); }));
}

// Letters can land on one target close together and their punches overlap; writing the scale back
// at the end leaves exactly 1 after the last of them. It suits only views that rest at scale 1.
void PopBack(TweenManager& tweens, View& target, Vec2 punch, float duration) {
    View* view = &target;
    Tweens::PunchScale(tweens, target, punch, duration, 10, 1).OnComplete([view] {
        view->scale = {1, 1};
    });
}

} // namespace

CollectCoins::CollectCoins(ControllerContext& context, View& basCoin, View& sonCoin,
                           View& mainCanvas, View& coinText, int earnedCoins, int user_coin,
                           float delay, float scalefactor) {
    // The empty function stands for no gift action; Counting tests it before the call.
    Counting(context, basCoin, sonCoin, mainCanvas, coinText, earnedCoins, user_coin, delay,
             scalefactor, {});
}

CollectCoins::CollectCoins(ControllerContext& context, View& basCoin, View& sonCoin,
                           View& mainCanvas, View& coinText, int earnedCoins, int user_coin,
                           std::function<void()> giftAction, float scalefactor) {
    Counting(context, basCoin, sonCoin, mainCanvas, coinText, earnedCoins, user_coin, 0,
             scalefactor, std::move(giftAction));
}

void CollectCoins::Counting(ControllerContext& context, View& basCoin, View& sonCoin,
                            View& mainCanvas, View& coinText, int earnedCoins, int user_coin,
                            float delay, float scalefactor, std::function<void()> giftAction) {
    TweenManager& tweens = context.engine.tweens;
    View* target = &sonCoin;
    View* counter = &coinText;
    // Fixed now from the arguments, so a balance stored during the flight does not alter the text:
    // 100 held and 25 earned show "125".
    std::string total = std::to_string(user_coin + earnedCoins);
    // Copied into locals because the callbacks run after the constructor has returned; using the
    // members there would capture this, which may be gone by then.
    Ease ease = animationEase;
    float duration = animationDuration;
    View* start = &basCoin;
    bool sameParent = basCoin.Parent() == &mainCanvas;
    // All four bursts run together and only the second leg is staggered. With the default 0.4 s
    // duration the last coin waits 0.4 s after its burst, so it lands about 1.2 s after delay
    // ends.
    for (int k = 0; k < 4; ++k) {
        View* copy = mainCanvas.AddChild(basCoin.Clone());
        copy->SetActive(true);
        // With reduced motion the burst is not seen: the coins only fade in at the counter.
        if (tweens.ReducedMotion()) {
            // The group is optional on a view, so it is created before its alpha is written.
            if (!copy->fadeGroup)
                copy->fadeGroup.emplace();
            copy->fadeGroup->alpha = 0;
        }
        // Under another parent the local placement would put the copy elsewhere.
        if (!sameParent)
            copy->SetWorldPosition(basCoin.WorldPosition());
        // The offsets are fractions until scaled: at 234 the first becomes about (52.6, 58.3).
        Burst(tweens, *copy, *start, clonecoins_array[k] * scalefactor, duration)
            .SetDelay(delay)
            .OnComplete([=, &tweens] {
                // The target's position is read here, after the burst, so a counter that moved
                // during the delay is still hit.
                Tweens::Flight(tweens, *copy, target->WorldPosition(), duration)
                    .SetDelay(0.1f * static_cast<float>(k + 1))
                    .SetEase(ease)
                    .OnComplete([=, &tweens] {
                        copy->Destroy();
                        // Equal durations and growing delays make copy 3 the last to land, so the
                        // counter changes once and the gift action runs once.
                        if (k != 3)
                            return;
                        PopBack(tweens, *target, {0.2f, 0.2f}, 0.4f);
                        counter->text->text = total;
                        Tweens::PunchScale(tweens, *counter, {-0.2f, -0.2f}, 0.8f, 10, 1)
                            .OnComplete([=] {
                                // The counter is restored first, because the gift action may close
                                // or replace the screen it belongs to.
                                counter->scale = {1, 1};
                                if (giftAction)
                                    giftAction();
                            });
                    });
            });
    }
}

CollectCoins::CollectCoins(ControllerContext& context, View& basCoin, View& sonCoin) {
    TweenManager& tweens = context.engine.tweens;
    View* coin = &basCoin;
    View* target = &sonCoin;
    // The destination is read once at the start; a target that moves later is not followed.
    // basCoin is gone after landing, so the caller must not keep using it.
    Tweens::Flight(tweens, basCoin, sonCoin.WorldPosition(), animationDuration)
        .SetEase(animationEase)
        .OnComplete([coin, target, &tweens] {
            coin->Destroy();
            PopBack(tweens, *target, {0.2f, 0.2f}, 0.4f);
        });
}

CollectCoins::CollectCoins(ControllerContext& context, const std::string& letterTemplate,
                           const std::vector<LetterFlight>& letters, View& sonCoin, View& layer) {
    TweenManager& tweens = context.engine.tweens;
    View* target = &sonCoin;
    for (const LetterFlight& letter : letters) {
        // Not under its tile: the tiles drawn after that one would cover the flight.
        View* copy = context.scene.Instantiate(letterTemplate, layer);
        copy->scale = {1, 1};
        // A template without a text child still flies, just without its letter.
        if (View* text = copy->FindChild("text"); text && text->text)
            text->text->text = letter.letter;
        copy->SetWorldPosition(letter.from);
        Tweens::Flight(tweens, *copy, sonCoin.WorldPosition(), 0.5f)
            .SetEase(animationEase)
            .OnComplete([copy, target, &tweens] {
                copy->Destroy();
                PopBack(tweens, *target, {0.2f, 0.2f}, 0.4f);
            });
    }
}

// Each clip has a channel of its own, so the second can start while the first is still playing.
void CollectCoins::CollectCoinSound(ControllerContext& context, float parameter1,
                                    float parameter2) {
    if (context.user_sound != 1)
        return;
    AudioChannel& slide = context.audio(3);
    slide.SetClip(context.scene.Sound("coinSlideSound"));
    slide.PlayDelayed(parameter1);
    AudioChannel& collect = context.audio(4);
    collect.SetClip(context.scene.Sound("collectCoinSound"));
    collect.PlayDelayed(parameter2);
}

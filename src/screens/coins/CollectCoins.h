#pragma once

#include "engine/Ease.h"
#include "engine/Geometry.h"

#include <functional>
#include <string>
#include <vector>

class ControllerContext;
struct LetterFlight;
class View;

// One flight of earned coins (or a star, or an extra word's letters) into its counter. The
// constructor starts every tween at once; the tweens carry what they need, so the object may
// be dropped straight away. It only animates: callers store the new balance themselves. Any
// controller may start one with its context.
class CollectCoins {
public:
    // Counting: four copies of basCoin burst out under mainCanvas after delay, fly one after
    // another into sonCoin, and the last one sets coinText to user_coin + earnedCoins.
    CollectCoins(ControllerContext& context, View& basCoin, View& sonCoin, View& mainCanvas,
                 View& coinText, int earnedCoins, int user_coin, float delay, float scalefactor);
    // Closing: the counting flight without delay, then giftAction once the counter has settled
    // (the gold panel closing to the home page, the gift opening the current level).
    CollectCoins(ControllerContext& context, View& basCoin, View& sonCoin, View& mainCanvas,
                 View& coinText, int earnedCoins, int user_coin, std::function<void()> giftAction,
                 float scalefactor);
    // Single: basCoin itself flies into sonCoin and is destroyed there.
    CollectCoins(ControllerContext& context, View& basCoin, View& sonCoin);
    // Letters: a copy of the letter template leaves every given tile for sonCoin, drawn as the
    // last children of layer, in front of the board.
    CollectCoins(ControllerContext& context, const std::string& letterTemplate,
                 const std::vector<LetterFlight>& letters, View& sonCoin, View& layer);

    // The slide and collect clips of a flight, after parameter1 and parameter2 seconds, when
    // the sound switch is on.
    static void CollectCoinSound(ControllerContext& context, float parameter1, float parameter2);

    static constexpr Vec2 clonecoins_array[4] = {{0.2246093f, 0.2490233f},
                                                 {0.4003904f, 0.0634765f},
                                                 {0.0f, 0.3271483f},
                                                 {0.1904296f, -0.1220703f}};
    float animationDuration = 0.4f;
    Ease animationEase = Ease::InCirc;

    // The canvas units of one unit of the burst offsets: a tenth of the canvas height.
    static constexpr float CANVAS_SCALE_FACTOR = 234.0f;

private:
    void Counting(ControllerContext& context, View& basCoin, View& sonCoin, View& mainCanvas,
                  View& coinText, int earnedCoins, int user_coin, float delay, float scalefactor,
                  std::function<void()> giftAction);
};

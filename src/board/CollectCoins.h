#pragma once

#include "engine/Ease.h"
#include "engine/Geometry.h"

#include <string>
#include <vector>

class GamePage;
class View;

// One flight of earned coins (or a star, or an extra word's letters) into its counter. The
// constructor starts every tween at once; the tweens carry what they need, so the object may
// be dropped straight away. It only animates: callers store the new balance themselves.
class CollectCoins {
public:
    // Counting: four copies of basCoin burst out under mainCanvas after delay, fly one after
    // another into sonCoin, and the last one sets coinText to user_coin + earnedCoins.
    CollectCoins(GamePage& page, View& basCoin, View& sonCoin, View& mainCanvas, View& coinText,
                 int earnedCoins, int user_coin, float delay, float scalefactor);
    // Closing: the counting flight without delay, then "retentionClose" hides the gold panel and
    // shows the home page, "giftClose" opens the current level.
    CollectCoins(GamePage& page, View& basCoin, View& sonCoin, View& mainCanvas, View& coinText,
                 int earnedCoins, int user_coin, const std::string& giftAction, float scalefactor);
    // Single: basCoin itself flies into sonCoin and is destroyed there.
    CollectCoins(GamePage& page, View& basCoin, View& sonCoin);
    // Letters: a copy of the letter template leaves every selected tile for sonCoin.
    CollectCoins(GamePage& page, const std::string& letterTemplate,
                 const std::vector<int>& checkButtonid, View& sonCoin);

    static constexpr Vec2 clonecoins_array[4] = {{0.2246093f, 0.2490233f},
                                                 {0.4003904f, 0.0634765f},
                                                 {0.0f, 0.3271483f},
                                                 {0.1904296f, -0.1220703f}};
    float animationDuration = 0.4f;
    Ease animationEase = Ease::InCirc;

    // The canvas units of one unit of the burst offsets: a tenth of the canvas height.
    static constexpr float CANVAS_SCALE_FACTOR = 234.0f;

private:
    void Counting(GamePage& page, View& basCoin, View& sonCoin, View& mainCanvas, View& coinText,
                  int earnedCoins, int user_coin, float delay, float scalefactor,
                  const std::string& giftAction);
};

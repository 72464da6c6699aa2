#pragma once

#include "engine/Geometry.h"
#include "engine/TweenManager.h"

class View;
class AudioChannel;

enum class Axes { Both, X, Y };

// The tweens the screens use. Each reads its start value when its delay ends and dies with its
// target. Moves work in world units, or on the anchored position for the Anchor variants.
namespace Tweens {

Tween& Move(TweenManager& m, View& v, Vec2 world, float duration, Axes axes = Axes::Both);
Tween& AnchorMove(TweenManager& m, View& v, Vec2 anchored, float duration, Axes axes = Axes::Both);
// A picture flying to a world position, or with reduced motion a short fade in and out there;
// either way it arrives (completes) after the same time.
Tween& Flight(TweenManager& m, View& v, Vec2 world, float duration);
Tween& Scale(TweenManager& m, View& v, Vec2 to, float duration);
Tween& Scale(TweenManager& m, View& v, float to, float duration);
// The rotation is interpolated as a number, so 720 turns twice.
Tween& Rotate(TweenManager& m, View& v, float degrees, float duration);
Tween& FadeGroupAlpha(TweenManager& m, View& v, float to, float duration);
Tween& ImageAlpha(TweenManager& m, View& v, float to, float duration);
Tween& TextAlpha(TweenManager& m, View& v, float to, float duration);
Tween& FillAmount(TweenManager& m, View& v, float to, float duration);
Tween& Volume(TweenManager& m, AudioChannel& channel, float to, float duration);

// With reduced motion punches and shakes leave their value alone for their whole duration.
// Punches swing towards punch and back, vibrato times, overshooting by elasticity (0..1), and
// end at the start value.
Tween& PunchScale(TweenManager& m, View& v, Vec2 punch, float duration, int vibrato = 10,
                  float elasticity = 1);
Tween& PunchPosition(TweenManager& m, View& v, Vec2 punch, float duration, int vibrato = 10,
                     float elasticity = 1);

// Shakes jump about the start value vibrato times a second by up to strength, each direction
// turning about 180 degrees plus or minus randomness; fadeOut shrinks the shake to nothing.
struct ShakeParams {
    Vec2 strength{1, 1};
    int vibrato = 10;
    float randomness = 90;
    bool fadeOut = true;
};
Tween& ShakeScale(TweenManager& m, View& v, float duration, ShakeParams params = {});
Tween& ShakePosition(TweenManager& m, View& v, float duration, ShakeParams params = {});

// The offsets of a punch at progress t (0..1), exposed for tests.
Vec2 PunchOffset(Vec2 punch, int vibrato, float elasticity, float t);

} // namespace Tweens

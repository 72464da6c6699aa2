/*
 * Builds ready-made tweens by pairing a function that reads a property with one that writes it.
 * Lerping, Moving and Offsetting each keep the start value in a shared slot, filled when the delay
 * ends and read on each later step. Lerping and Moving blend towards a target, while Offsetting
 * adds an offset that is zero at both ends. The closures hold raw pointers to their view or
 * channel, so each tween watches that object's lifetime and Tween checks it before running them.
 */
#include "engine/Tweens.h"

#include "engine/AudioChannel.h"
#include "engine/View.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace Tweens {

namespace {

// A tween lerping a value of type T read by get and written by set.
template <typename T, typename Get, typename Set>
Tween& Lerping(TweenManager& m, const Lifetime& life, T to, float duration, Get get, Set set) {
    // The two closures are stored separately, so they need one shared slot; captured by value,
    // each would have its own copy.
    auto from = std::make_shared<T>();
    return m.Add(std::make_unique<Tween>(
        life.Watch(), duration, [from, get] { *from = get(); },
        [from, to, set](float e) { set(Lerp(*from, to, e)); }));
}

Vec2 Masked(Vec2 current, Vec2 target, Axes axes) {
    if (axes == Axes::X) {
        return {target.x, current.y};
    }
    if (axes == Axes::Y) {
        return {current.x, target.y};
    }
    return target;
}

std::vector<Vec2> ShakePoints(std::mt19937& rng, float duration, const ShakeParams& p) {
    // A vibrato of 10 over 0.5 seconds gives 5 steps. The minimum of 2 leaves at least one point
    // between the two zero ends.
    int steps = std::max(2, static_cast<int>(std::lround(p.vibrato * duration)));
    std::uniform_real_distribution<float> any(0, 360);
    // randomness must not be negative, because the lower bound may not exceed the upper one.
    std::uniform_real_distribution<float> turn(-p.randomness, p.randomness);
    std::vector<Vec2> pts{{0, 0}};
    float angle = any(rng);
    for (int i = 1; i < steps; ++i) {
        // With 5 steps the four inner points are scaled by 0.8, 0.6, 0.4 and 0.2.
        float fade = p.fadeOut ? 1 - static_cast<float>(i) / steps : 1;
        float rad = angle * 3.14159265f / 180;
        pts.push_back({std::cos(rad) * p.strength.x * fade, std::sin(rad) * p.strength.y * fade});
        // With randomness 90 the next direction lies 90 to 270 degrees further on; with 0 it is
        // exactly opposite.
        angle += 180 + turn(rng);
    }
    pts.push_back({0, 0});
    return pts;
}

// Treats the points as evenly spaced in time: with six points, t 0.5 gives position 2.5, halfway
// between points 2 and 3. It needs at least two points.
Vec2 AlongPoints(const std::vector<Vec2>& pts, float t) {
    float pos = std::clamp(t, 0.0f, 1.0f) * static_cast<float>(pts.size() - 1);
    // At t 1 the position is the last index; the cap keeps i + 1 in range and lets the blend reach
    // the final point.
    size_t i = std::min(static_cast<size_t>(pos), pts.size() - 2);
    return Lerp(pts[i], pts[i + 1], pos - static_cast<float>(i));
}

// With reduced motion the offset is dropped, frame by frame, but the tween runs its full time so
// whatever waits for its completion happens when it would have.
template <typename Get, typename Set>
Tween& Offsetting(TweenManager& m, View& v, float duration, Get get, Set set,
                  std::function<Vec2(float)> offset) {
    auto from = std::make_shared<Vec2>();
    TweenManager* manager = &m;
    // The start value is still written under reduced motion, so turning the option on midway puts
    // the property back.
    Tween& t = m.Add(std::make_unique<Tween>(
        v.lifetime.Watch(), duration, [from, get] { *from = get(); },
        [from, set, offset, manager](float e) {
            set(manager->ReducedMotion() ? *from : *from + offset(e));
        }));
    // Linear easing hands the offset functions the plain share of time elapsed, on which their
    // swings and fades are laid out.
    return t.SetEase(Ease::Linear);
}

} // namespace

// A sine of 2 * vibrato + 1 half waves under a strength that falls steadily to zero. The odd count
// makes the last half wave point towards punch. With vibrato 1 and elasticity 1, t 0.5 falls on
// the backward peak and gives -0.5 times punch.
Vec2 PunchOffset(Vec2 punch, int vibrato, float elasticity, float t) {
    if (t <= 0 || t >= 1) {
        return {};
    }
    float wave = std::sin(3.14159265f * t * static_cast<float>(2 * std::max(vibrato, 0) + 1));
    // Only backward half waves are scaled, so elasticity 0 removes the overshoot and leaves the
    // forward swings whole.
    if (wave < 0) {
        wave *= std::clamp(elasticity, 0.0f, 1.0f);
    }
    return punch * (wave * (1 - t));
}

namespace {

// Moves read the start at the delay's end and keep the axes they do not drive.
template <typename Get, typename Set>
Tween& Moving(TweenManager& m, View& v, Vec2 target, float duration, Axes axes, Get get, Set set) {
    auto from = std::make_shared<Vec2>();
    // The target is completed together with the start, because an undriven axis takes its value
    // from that moment: a Y move to {5, 9} from {2, 3} heads for {2, 9}. That axis is still
    // written on each step, with its captured value.
    auto to = std::make_shared<Vec2>();
    return m.Add(std::make_unique<Tween>(
        v.lifetime.Watch(), duration,
        [=] {
            *from = get();
            *to = Masked(*from, target, axes);
        },
        [=](float e) { set(Lerp(*from, *to, e)); }));
}

} // namespace

// Each step converts the world point through the parent's current transform, so the path holds
// even if the parent moves meanwhile.
Tween& Move(TweenManager& m, View& v, Vec2 world, float duration, Axes axes) {
    View* p = &v;
    return Moving(
        m, v, world, duration, axes, [p] { return p->WorldPosition(); },
        [p](Vec2 w) { p->SetWorldPosition(w); });
}

// The position is relative to the parent's anchors, so the path moves along with the parent.
Tween& AnchorMove(TweenManager& m, View& v, Vec2 anchored, float duration, Axes axes) {
    View* p = &v;
    return Moving(
        m, v, anchored, duration, axes, [p] { return p->anchoredPosition; },
        [p](Vec2 a) { p->anchoredPosition = a; });
}

Tween& Flight(TweenManager& m, View& v, Vec2 world, float duration) {
    View* p = &v;
    struct Path {
        Vec2 from;
        bool fade = false;
    };
    auto path = std::make_shared<Path>();
    TweenManager* manager = &m;
    return m.Add(std::make_unique<Tween>(
        v.lifetime.Watch(), duration,
        [=] {
            path->from = p->WorldPosition();
            // Read once at the start: unlike a punch or shake, a flight under way keeps its mode
            // when the option changes.
            path->fade = manager->ReducedMotion();
            if (path->fade) {
                // The fade happens entirely at the destination, so the view jumps there before the
                // first alpha is written.
                p->SetWorldPosition(world);
                if (!p->fadeGroup)
                    p->fadeGroup.emplace();
            }
        },
        [=](float e) {
            if (!path->fade) {
                p->SetWorldPosition(Lerp(path->from, world, e));
            } else if (p->fadeGroup) {
                // Alpha is 0 at e 0, 1 at e 0.5 and 0 again at e 1, so the view ends fully
                // transparent.
                p->fadeGroup->alpha = 1 - std::abs(2 * e - 1);
            }
        }));
}

Tween& Scale(TweenManager& m, View& v, Vec2 to, float duration) {
    View* p = &v;
    return Lerping(
        m, v.lifetime, to, duration, [p] { return p->scale; }, [p](Vec2 s) { p->scale = s; });
}

Tween& Scale(TweenManager& m, View& v, float to, float duration) {
    return Scale(m, v, Vec2{to, to}, duration);
}

Tween& Rotate(TweenManager& m, View& v, float degrees, float duration) {
    View* p = &v;
    return Lerping(
        m, v.lifetime, degrees, duration, [p] { return p->rotation; },
        [p](float r) { p->rotation = r; });
}

Tween& FadeGroupAlpha(TweenManager& m, View& v, float to, float duration) {
    View* p = &v;
    // The group is created at once, not when the delay ends. If it is removed later, the tween
    // runs on without writing.
    if (!v.fadeGroup) {
        v.fadeGroup.emplace();
    }
    return Lerping(
        m, v.lifetime, to, duration, [p] { return p->fadeGroup ? p->fadeGroup->alpha : 1.0f; },
        [p](float a) {
            if (p->fadeGroup) {
                p->fadeGroup->alpha = a;
            }
        });
}

// The image is looked up on each step; without one the tween changes nothing but still completes
// on time.
Tween& ImageAlpha(TweenManager& m, View& v, float to, float duration) {
    View* p = &v;
    return Lerping(
        m, v.lifetime, to, duration, [p] { return p->image ? p->image->colour.a : 1.0f; },
        [p](float a) {
            if (p->image) {
                p->image->colour.a = a;
            }
        });
}

Tween& TextAlpha(TweenManager& m, View& v, float to, float duration) {
    View* p = &v;
    return Lerping(
        m, v.lifetime, to, duration, [p] { return p->text ? p->text->colour.a : 1.0f; },
        [p](float a) {
            if (p->text) {
                p->text->colour.a = a;
            }
        });
}

Tween& FillAmount(TweenManager& m, View& v, float to, float duration) {
    View* p = &v;
    return Lerping(
        m, v.lifetime, to, duration, [p] { return p->image ? p->image->fillAmount : 1.0f; },
        [p](float f) {
            if (p->image) {
                p->image->fillAmount = f;
            }
        });
}

// Tied to the channel's lifetime, not to a view's, so a fade carries on when a screen's views are
// destroyed.
Tween& Volume(TweenManager& m, AudioChannel& channel, float to, float duration) {
    AudioChannel* c = &channel;
    return Lerping(
        m, channel.lifetime, to, duration, [c] { return c->Volume(); },
        [c](float vol) { c->SetVolume(vol); });
}

// The punch is added to the scale, not multiplied: on scale 2 a punch of 0.5 swings towards 2.5.
Tween& PunchScale(TweenManager& m, View& v, Vec2 punch, float duration, int vibrato,
                  float elasticity) {
    View* p = &v;
    return Offsetting(
        m, v, duration, [p] { return p->scale; }, [p](Vec2 s) { p->scale = s; },
        [=](float t) { return PunchOffset(punch, vibrato, elasticity, t); });
}

Tween& PunchPosition(TweenManager& m, View& v, Vec2 punch, float duration, int vibrato,
                     float elasticity) {
    View* p = &v;
    return Offsetting(
        m, v, duration, [p] { return p->anchoredPosition; },
        [p](Vec2 a) { p->anchoredPosition = a; },
        [=](float t) { return PunchOffset(punch, vibrato, elasticity, t); });
}

Tween& ShakeScale(TweenManager& m, View& v, float duration, ShakeParams params) {
    View* p = &v;
    // The path is drawn when the tween is made, not when its delay ends, so repeating a run needs
    // shakes created in the same order. Reduced motion draws the same numbers.
    auto pts = std::make_shared<std::vector<Vec2>>(ShakePoints(m.Random(), duration, params));
    return Offsetting(
        m, v, duration, [p] { return p->scale; }, [p](Vec2 s) { p->scale = s; },
        [pts](float t) { return AlongPoints(*pts, t); });
}

// Strength is in anchored position units, so a strength of 1 moves the view by at most one unit on
// each axis.
Tween& ShakePosition(TweenManager& m, View& v, float duration, ShakeParams params) {
    View* p = &v;
    auto pts = std::make_shared<std::vector<Vec2>>(ShakePoints(m.Random(), duration, params));
    return Offsetting(
        m, v, duration, [p] { return p->anchoredPosition; },
        [p](Vec2 a) { p->anchoredPosition = a; }, [pts](float t) { return AlongPoints(*pts, t); });
}

} // namespace Tweens

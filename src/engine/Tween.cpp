/*
 * Runs one animation from its delay through its loops to its completion. Advance adds up time and
 * passes the part after the delay to ApplyAt, which turns it into eased progress for apply. The
 * start value is captured once, before the first apply.
 */
#include "engine/Tween.h"

#include <cmath>

Tween::Tween(std::weak_ptr<void> target, float duration, std::function<void()> captureStart,
             std::function<void(float)> apply)
    : target(std::move(target)), duration(duration < 0 ? 0 : duration),
      captureStart(std::move(captureStart)), apply(std::move(apply)) {}

Tween& Tween::SetDelay(float seconds) {
    delay = seconds < 0 ? 0 : seconds;
    return *this;
}

Tween& Tween::SetEase(Ease value) {
    ease = value;
    return *this;
}

Tween& Tween::SetLoops(int count, LoopType type) {
    loops = count == 0 ? 1 : count;
    loopType = type;
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> step) {
    onComplete = std::move(step);
    return *this;
}

Tween& Tween::SetId(std::string value) {
    id = std::move(value);
    return *this;
}

void Tween::Kill(bool complete) {
    if (dead) {
        return;
    }
    // Set before the callbacks run, so a Kill from inside one returns at once.
    dead = true;
    if (complete && TargetAlive()) {
        if (!started && captureStart) {
            captureStart();
        }
        // An even number of yoyo loops ends on the start value; an endless tween jumps to the end
        // value.
        bool backAtStart = loopType == LoopType::Yoyo && loops > 0 && loops % 2 == 0;
        apply(Evaluate(ease, backAtStart ? 0.0f : 1.0f));
        if (onComplete) {
            onComplete();
        }
    }
}

void Tween::ApplyAt(float t) {
    if (duration <= 0) {
        apply(1);
        return;
    }
    // With duration 2 and t 3.5 the loop index is 1 and local is 0.75; a yoyo runs that loop
    // backwards, giving 0.25.
    float loopIndex = std::floor(t / duration);
    float local = (t - loopIndex * duration) / duration;
    bool reversed = loopType == LoopType::Yoyo && static_cast<long>(loopIndex) % 2 == 1;
    apply(Evaluate(ease, reversed ? 1 - local : local));
}

bool Tween::Advance(float dt) {
    if (dead) {
        return false;
    }
    if (!TargetAlive()) {
        dead = true;
        return false;
    }
    elapsed += dt;
    if (elapsed < delay) {
        return true;
    }
    if (!started) {
        started = true;
        if (captureStart) {
            captureStart();
        }
    }
    float t = elapsed - delay;
    // A zero duration with finite loops fails this test and finishes on its first step after the
    // delay.
    if (loops < 0 || t < duration * loops) {
        ApplyAt(t);
        return true;
    }
    bool backAtStart = loopType == LoopType::Yoyo && loops % 2 == 0;
    apply(Evaluate(ease, backAtStart ? 0.0f : 1.0f));
    dead = true;
    if (onComplete) {
        onComplete();
    }
    return false;
}

#pragma once

#include "engine/Ease.h"

#include <functional>
#include <memory>
#include <string>

enum class LoopType { Restart, Yoyo };

// One running animation: waits its delay, reads its start value, then drives its target with
// the eased progress for each loop. It dies, without completing, when its target dies or it is
// killed. Setters return the tween so calls chain right after creation.
class Tween {
public:
    Tween(std::weak_ptr<void> target, float duration, std::function<void()> captureStart,
          std::function<void(float)> apply);

    Tween& SetDelay(float seconds);
    Tween& SetEase(Ease value);
    // count -1 loops forever; a yoyo loop runs back to the start value.
    Tween& SetLoops(int count, LoopType type = LoopType::Restart);
    Tween& OnComplete(std::function<void()> step);
    Tween& SetId(std::string value);
    // Stops the tween; with complete it first jumps to the end and runs the completion step.
    void Kill(bool complete = false);

    bool IsActive() const { return !dead; }
    bool IsPlaying() const { return !dead && started; }
    const std::string& Id() const { return id; }
    float Duration() const { return duration; }

    // Advances by dt seconds; returns false once the tween is over.
    bool Advance(float dt);

private:
    void ApplyAt(float elapsedActive);
    bool TargetAlive() const { return !target.expired(); }

    std::weak_ptr<void> target;
    float duration;
    std::function<void()> captureStart;
    std::function<void(float)> apply;
    std::function<void()> onComplete;
    std::string id;
    float delay = 0;
    Ease ease = DEFAULT_EASE;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    float elapsed = 0;
    bool started = false;
    bool dead = false;
};

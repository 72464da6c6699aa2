#pragma once

#include "engine/AccessOptions.h"
#include "engine/Tween.h"

#include <memory>
#include <random>
#include <string>
#include <vector>

// Owns the running tweens and advances them once per frame in creation order; tweens made
// during an update (for example by a completion step) start with the next update.
class TweenManager {
public:
    Tween& Add(std::unique_ptr<Tween> tween);
    void Update(float dt);
    // Kills every tween with this id; returns how many.
    int KillById(const std::string& id, bool complete = false);
    void KillAll();
    size_t Count() const { return tweens.size(); }
    // Shakes draw their directions from here, so runs can be repeated.
    std::mt19937& Random() { return random; }
    // Reads reduced motion from these options (the engine's own, which outlive the manager).
    void FollowOptions(const AccessOptions* value) { options = value; }
    // Punches and shakes then keep their timing but move nothing; flights become fades.
    bool ReducedMotion() const { return options && options->reducedMotion; }

private:
    std::vector<std::unique_ptr<Tween>> tweens;
    std::mt19937 random{12345};
    const AccessOptions* options = nullptr;
};

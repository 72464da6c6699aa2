/*
 * Steps the tweens it owns and drops the finished ones at the end of each update. Killing only
 * marks a tween, so the list keeps its order and indices until then.
 */
#include "engine/TweenManager.h"

#include <algorithm>

Tween& TweenManager::Add(std::unique_ptr<Tween> tween) {
    tweens.push_back(std::move(tween));
    return *tweens.back();
}

void TweenManager::Update(float dt) {
    size_t count = tweens.size();
    for (size_t i = 0; i < count; ++i) {
        // The tween may add others (the vector can grow), so index rather than iterate.
        Tween* t = tweens[i].get();
        // Growing the vector moves only the owning pointers, so t stays valid during the call.
        t->Advance(dt);
    }
    auto dead =
        std::remove_if(tweens.begin(), tweens.end(), [](const auto& t) { return !t->IsActive(); });
    tweens.erase(dead, tweens.end());
}

int TweenManager::KillById(const std::string& id, bool complete) {
    int killed = 0;
    // Tweens added by completion steps lie beyond this count and survive, even with the same id.
    size_t count = tweens.size();
    for (size_t i = 0; i < count; ++i) {
        if (tweens[i]->IsActive() && tweens[i]->Id() == id) {
            tweens[i]->Kill(complete);
            ++killed;
        }
    }
    return killed;
}

void TweenManager::KillAll() {
    for (auto& t : tweens) {
        t->Kill();
    }
}

#pragma once

#include <memory>

// A liveness token for anything that tweens and routines may outlive (views, controllers, audio
// channels). Watchers hold a weak reference; End() or destruction makes every watcher see death.
class Lifetime {
public:
    Lifetime() : token(std::make_shared<char>(0)) {}
    // A copy is a new object with a life of its own.
    Lifetime(const Lifetime&) : Lifetime() {}
    Lifetime& operator=(const Lifetime&) { return *this; }

    std::weak_ptr<void> Watch() const { return token; }
    bool Alive() const { return token != nullptr; }
    void End() { token.reset(); }

private:
    std::shared_ptr<char> token;
};

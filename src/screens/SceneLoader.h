#pragma once

#include <functional>

// Loads screens by index: 0 the splash screen, 1 the game screen. The switch happens at the
// start of the next frame, so a controller can ask for it from inside its own handlers.
class SceneLoader {
public:
    explicit SceneLoader(std::function<void(int)> loadScreen) : loadScreen(std::move(loadScreen)) {}

    void LoadGamePage() { loadScreen(1); }

private:
    std::function<void(int)> loadScreen;
};

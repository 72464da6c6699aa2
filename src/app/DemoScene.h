#pragma once

#include "engine/Engine.h"
#include "engine/Scene.h"

#include <vector>

// The start screen until the game screens exist: a panel whose buttons tween, texts with colour
// markup in three scripts, and a grid of tiles that light up under the pointer.
class DemoScene {
public:
    // Binds the views of scenes/demo.json; throws SceneError naming any missing view.
    DemoScene(Engine& engine, Scene& scene);

    Lifetime lifetime;

private:
    void FrameUpdate();
    void Punch(View& button);

    Engine* engine;
    View* panel = nullptr;
    View* star = nullptr;
    View* timer = nullptr;
    View* texts = nullptr;
    View* board = nullptr;
    View* shakeButton = nullptr;
    View* spinButton = nullptr;
    View* fadeButton = nullptr;
    std::vector<View*> tiles;
    View* litTile = nullptr;
};

#pragma once

#include "engine/DeviceServices.h"
#include "engine/Engine.h"
#include "engine/Scene.h"
#include "localization/ProductSettings.h"

#include <filesystem>
#include <functional>

// What a screen controller is given: the frame loop, its loaded scene and view tree, the device,
// the resources root and the product settings, and a way to load a screen by index.
struct GameContext {
    Engine& engine;
    const Scene& scene;
    View& root; // the scene's view tree, attached under the engine's canvas
    DeviceServices& device;
    std::filesystem::path resources;
    ProductSettings product;
    // Replaces the current screen with the screen of this index at the next frame.
    std::function<void(int index)> loadScreen;
    // Where the player's display options are saved; empty: they last for the run only.
    std::filesystem::path displaySettingsFile;
};

#pragma once

#include "engine/DeviceServices.h"
#include "engine/Engine.h"
#include "engine/Scene.h"
#include "localization/ProductSettings.h"
#include "screens/GameContext.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <unordered_map>

class GamePage;
class SplashScreen;

// Holds the screen being shown: its scene, its view tree under the canvas and its controller.
// A screen change asked for during a frame happens before the next one.
class ScreenHost {
public:
    ScreenHost(Engine& engine, DeviceServices& device, std::filesystem::path resources,
               ProductSettings product);
    ~ScreenHost();
    ScreenHost(const ScreenHost&) = delete;
    ScreenHost& operator=(const ScreenHost&) = delete;

    void LoadScreen(int index) { pending = index; }
    // Where the screens save the player's display options; empty saves nothing.
    std::filesystem::path displaySettingsFile;
    // Switches to the screen asked for, if any; call between frames. Throws SceneError,
    // ResourceError or DatabaseError naming the file when the new screen cannot be built.
    bool ApplyPendingScreen();

    int ScreenIndex() const { return index; }
    // Whether the screen shown is about to give way (a change is asked, or the splash only
    // passes on): the engine then leaves the frame undrawn.
    bool ScreenPassing() const;
    GamePage* Game() const { return game.get(); }
    SplashScreen* Splash() const { return splash.get(); }
    View* Root() const { return root; }

private:
    std::string ResolveSprite(const std::string& key);
    void Unload();

    Engine& engine;
    DeviceServices& device;
    std::filesystem::path resources;
    ProductSettings product;
    std::unique_ptr<Scene> scene;
    std::unique_ptr<GameContext> context;
    View* root = nullptr;
    std::unique_ptr<SplashScreen> splash;
    std::unique_ptr<GamePage> game;
    std::optional<int> pending;
    int index = -1;
    std::unordered_map<std::string, std::string> spriteFiles;
};

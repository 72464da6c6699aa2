/*
 * Keeps one screen alive at a time and swaps it when ApplyPendingScreen finds a requested index.
 * The swap tears down the old page, loads the scene, hangs its root in the engine's tree and
 * starts the new page on a fresh context. Meanwhile it answers the engine's questions about sprite
 * files and whether to draw.
 */
#include "screens/ScreenHost.h"

#include "engine/SceneReader.h"
#include "screens/GamePage.h"
#include "screens/SplashScreen.h"

ScreenHost::ScreenHost(Engine& engine, DeviceServices& device, std::filesystem::path resources,
                       ProductSettings product)
    : engine(engine), device(device), resources(std::move(resources)), product(std::move(product)) {
    // Both hooks capture this, so the destructor resets them.
    engine.sprites = [this](const std::string& key) { return ResolveSprite(key); };
    engine.drawWanted = [this] { return !ScreenPassing(); };
}

ScreenHost::~ScreenHost() {
    Unload();
    engine.sprites = nullptr;
    engine.drawWanted = nullptr;
}

bool ScreenHost::ScreenPassing() const {
    return pending.has_value() || (splash && splash->HandsOver());
}

// Pages go first because they were built on the context, which in turn refers to the scene and
// root.
void ScreenHost::Unload() {
    game.reset();
    splash.reset();
    if (root)
        root->Destroy();
    root = nullptr;
    context.reset();
    scene.reset();
}

std::string ScreenHost::ResolveSprite(const std::string& key) {
    if (key.empty())
        return {};
    if (auto cached = spriteFiles.find(key); cached != spriteFiles.end())
        return cached->second;
    std::string file;
    if (scene) {
        if (auto it = scene->sprites.find(key); it != scene->sprites.end())
            file = (resources / it->second).string();
    }
    // Pictures the code names by path ("city/...", "months/03") live beside the scene's own.
    for (const char* extension : {".svg", ".png"}) {
        if (!file.empty())
            break;
        std::filesystem::path candidate = resources / (key + extension);
        std::error_code error;
        if (std::filesystem::is_regular_file(candidate, error))
            file = candidate.string();
    }
    // Misses are stored too, as an empty path, so the disk is searched once per key and screen.
    spriteFiles.emplace(key, file);
    return file;
}

bool ScreenHost::ApplyPendingScreen() {
    if (!pending)
        return false;
    int next = *pending;
    // Cleared before the build, so a request made while the new screen starts is kept.
    pending.reset();
    Unload();
    spriteFiles.clear();
    scene = std::make_unique<Scene>(SceneCatalog(resources).LoadByIndex(next));
    // The tree now owns the root, so the context below takes this pointer, not the scene's emptied
    // one.
    root = engine.Root().AddChild(std::move(scene->root));
    context = std::make_unique<GameContext>(GameContext{engine, *scene, *root, device, resources,
                                                        product, [this](int i) { LoadScreen(i); },
                                                        displaySettingsFile});
    index = next;
    if (next == 0) {
        splash = std::make_unique<SplashScreen>(*context);
        splash->Start();
    } else {
        game = std::make_unique<GamePage>(*context);
        game->Start();
    }
    return true;
}

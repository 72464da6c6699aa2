/*
 * Builds the ad services on top of the loaded overlay scene, hooks the pause handler to the engine
 * and takes everything down in reverse dependency order. Requests run from the manager through
 * KestrelAdapter to the host, and answers return through the shared callbacks queue.
 */
#include "platform/PlatformServices.h"

#include "engine/DebugLog.h"
#include "engine/SceneError.h"
#include "engine/SceneReader.h"
#include "engine/ViewBinder.h"
#include "platform/KestrelAdapter.h"
#include "storage/LogoDb.h"

#include <exception>

PlatformServices::PlatformServices(Engine& engine, DeviceServices& device,
                                   const std::filesystem::path& resources,
                                   const ProductSettings& product, bool noAds)
    : engine(engine), device(device), scene(SceneCatalog(resources).LoadByName("ads")),
      notify(device, product) {
    // Only the scene's root moves into the engine's tree; scene.file stays readable for the error
    // below.
    overlay = engine.Root().AddChild(std::move(scene.root));
    DesktopAdSettings settings;
    settings.interstitials = product.interstitials && !noAds;
    host = std::make_unique<DesktopAdHost>(
        engine, *overlay, callbacks, settings, [this] { return UserLanguage(); }, product);
    // The adapter gets its host before the manager exists, so no request from the manager can
    // precede it.
    KestrelAdapter::SetHost(host.get());
    manager = std::make_unique<PelicanManager>(engine, callbacks);
    manager->Start();
    View* carrier = ViewBinder::FindAny(*overlay, PelicanRewardManager::VIEW_NAME);
    if (!carrier)
        throw SceneError(scene.file + ": no view named PelicanRewardManager");
    popup = std::make_unique<PelicanRewardManager>(
        *carrier, [this, lclz = Localizable(product)](std::string_view key) {
            return lclz.getString(key, UserLanguage());
        });
    dingShi = std::make_unique<ShowDingShi>(*carrier);
    Notify::Current = &notify;
    engine.AddPauseListener(lifetime, [this](bool paused) { notify.OnApplicationPause(paused); });
    // A quit request may be seen on several frames and again by the destructor; quitNotified lets
    // only the first through.
    engine.AddFrameHandler(lifetime, [this] {
        if (this->engine.QuitRequested())
            OnQuit();
    });
}

// The quit is handled first, while the services still exist. Ending lifetime then cuts the
// engine's callbacks into this object, and the popup, manager and host go before the overlay whose
// views they use.
PlatformServices::~PlatformServices() {
    OnQuit();
    if (Notify::Current == &notify)
        Notify::Current = nullptr;
    if (KestrelAdapter::Host() == host.get())
        KestrelAdapter::SetHost(nullptr);
    lifetime.End();
    popup.reset();
    manager.reset();
    host.reset();
    if (overlay)
        overlay->Destroy();
}

void PlatformServices::OnQuit() {
    if (quitNotified)
        return;
    quitNotified = true;
    notify.OnApplicationPause(true);
}

// Opens the database on each call, so a language changed during the run reaches the next text. A
// failed read is logged and gives "tr", so showing an ad text does not fail with it.
std::string PlatformServices::UserLanguage() {
    try {
        return LogoDb(device.DataFolder()).getUserLanguage();
    } catch (const std::exception& e) {
        DebugLog(std::string("DesktopAdHost: cannot read the player's language: ") + e.what());
    }
    return "tr";
}

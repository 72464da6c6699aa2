#pragma once

#include "engine/DeviceServices.h"
#include "engine/Engine.h"
#include "engine/Lifetime.h"
#include "engine/Scene.h"
#include "localization/ProductSettings.h"
#include "platform/AdCallbackQueue.h"
#include "platform/DesktopAdHost.h"
#include "platform/Notify.h"
#include "platform/PelicanManager.h"
#include "platform/PelicanRewardManager.h"
#include "platform/ShowDingShi.h"

#include <filesystem>
#include <memory>

// The platform services of one run, made once before the first screen and kept across screen
// loads: the desktop ad host with its cards over the canvas, the ad manager
// (PelicanManager::Instance), its reward popup, and the pause handler (Notify::Current) hooked
// to the engine's pause, resume and quit.
class PlatformServices {
public:
    // Loads scenes/ads.json from resources; throws SceneError naming it when it cannot.
    // Interstitials show unless the product settings or noAds turn them off.
    PlatformServices(Engine& engine, DeviceServices& device, const std::filesystem::path& resources,
                     const ProductSettings& product, bool noAds = false);
    // Counts as the quit when the run ends without one.
    ~PlatformServices();
    PlatformServices(const PlatformServices&) = delete;
    PlatformServices& operator=(const PlatformServices&) = delete;

    PelicanManager& Ads() { return *manager; }
    DesktopAdHost& Host() { return *host; }
    Notify& PauseHandler() { return notify; }
    PelicanRewardManager& RewardPopup() { return *popup; }
    ShowDingShi& DingShi() { return *dingShi; }

private:
    std::string UserLanguage();
    void OnQuit();

    Engine& engine;
    DeviceServices& device;
    Scene scene;
    View* overlay = nullptr;
    AdCallbackQueue callbacks;
    std::unique_ptr<DesktopAdHost> host;
    std::unique_ptr<PelicanManager> manager;
    std::unique_ptr<PelicanRewardManager> popup;
    std::unique_ptr<ShowDingShi> dingShi;
    Notify notify;
    Lifetime lifetime;
    bool quitNotified = false;
};

#include "GameApp.h"

#include "Platform.h"
#include "engine/DebugLog.h"
#include "engine/Engine.h"
#include "engine/FrameTimes.h"
#include "engine/InjectingBackend.h"
#include "engine/SystemDeviceServices.h"
#include "engine/sdl/SdlDeviceServices.h"
#include "localization/ProductSettings.h"
#include "screens/Autoplay.h"
#include "screens/GamePage.h"
#include "screens/ScreenHost.h"

#include <chrono>
#include <cstdio>
#include <memory>

namespace {

// Frames run after the bot's last swipe so the last level's end is seen through.
constexpr int AUTOPLAY_TAIL_FRAMES = 120;

} // namespace

int RunGame(const ProgramOptions& o, const std::filesystem::path& resources) {
    auto started = std::chrono::steady_clock::now();
    Engine* engineForQuit = nullptr;
    std::unique_ptr<DeviceServices> device;
    if (o.headless)
        device = std::make_unique<SystemDeviceServices>(o.dataDir, o.deviceLanguage, [&] {
            if (engineForQuit)
                engineForQuit->RequestQuit();
        });
    else
        device = std::make_unique<SdlDeviceServices>(o.dataDir, o.deviceLanguage);

    StartDebugLog(*device);
    Platform platform(o, resources);
    InjectingBackend backend(platform.backend());
    Engine engine(backend);
    engineForQuit = &engine;

    ProductSettings product = LoadProductSettings(resources / "settings/product.json");
    ScreenHost host(engine, *device, resources, product);
    host.LoadScreen(0);

    std::unique_ptr<Autoplay> bot;
    if (o.autoplay > 0)
        bot = std::make_unique<Autoplay>(engine, host, backend, o.autoplay,
                                         [](const std::string& line) {
                                             std::printf("%s\n", line.c_str());
                                             std::fflush(stdout);
                                         });
    if (bot)
        bot->useSearch = o.autoplaySearch;

    bool homeReported = false;
    FrameTimes frameTimes;
    int tail = AUTOPLAY_TAIL_FRAMES;
    int frames = 0;
    for (; !engine.QuitRequested() && (o.frames < 0 || frames < o.frames); ++frames) {
        host.ApplyPendingScreen();
        if (bot) {
            bot->Step();
            if (bot->Done() && !backend.HasQueuedInput() && --tail <= 0)
                break;
        }
        long long drawn = platform.FramesDrawn();
        platform.AdvanceFrame();
        auto frameStart = std::chrono::steady_clock::now();
        engine.RunFrame();
        auto frameEnd = std::chrono::steady_clock::now();
        if (platform.FramesDrawn() != drawn)
            frameTimes.Add(
                std::chrono::duration<double, std::milli>(frameEnd - frameStart).count());
        if (!homeReported && host.Game() && host.Game()->homePagePanel->ActiveInHierarchy()) {
            homeReported = true;
            double ms = std::chrono::duration<double, std::milli>(frameEnd - started).count();
            // The wall clock too, so a bench can count from exec, before the program ran.
            double unix =
                std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch())
                    .count();
            char at[32];
            std::snprintf(at, sizeof at, "%.6f", unix);
            DebugLog("first home page frame after " + std::to_string(ms) + " ms, at Unix time " +
                     at);
        }
    }
    DebugLog("frame times: " + frameTimes.Summary() + " drawn (of " + std::to_string(frames) +
             " run)");

    if (!o.screenshot.empty() && !platform.SaveScreenshot(o.screenshot))
        return 1;
    if (bot && bot->Failed()) {
        std::fprintf(stderr, "zephyra: autoplay: %s\n", bot->Failure().c_str());
        return 1;
    }
    if (bot && !bot->Done()) {
        std::fprintf(stderr, "zephyra: autoplay: stopped after %d of %d levels\n",
                     bot->LevelsPlayed(), o.autoplay);
        return 1;
    }
    return 0;
}

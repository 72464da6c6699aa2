#include "GameApp.h"

#include "Platform.h"
#include "content/GenerateLetterMatrix.h"
#include "content/RandomBytes.h"
#include "engine/DebugLog.h"
#include "engine/Engine.h"
#include "engine/InjectingBackend.h"
#include "engine/SimulatedClock.h"
#include "engine/SystemDeviceServices.h"
#include "engine/sdl/SdlDeviceServices.h"
#include "localization/ProductSettings.h"
#include "platform/PlatformServices.h"
#include "screens/Autoplay.h"
#include "screens/GamePage.h"
#include "screens/Monkey.h"
#include "screens/ScreenHost.h"

#include <chrono>
#include <cstdio>
#include <memory>

namespace {

// Frames run after the bot's last swipe so the last level's end is seen through.
constexpr int AUTOPLAY_TAIL_FRAMES = 120;

// Views in the tree: a run whose tree keeps growing leaks views.
long long CountViews(const View& view) {
    long long count = 1;
    for (const auto& child : view.Children())
        count += CountViews(*child);
    return count;
}

} // namespace

int RunGame(const ProgramOptions& o, const std::filesystem::path& resources,
            SimulatedClock* clock) {
    auto started = std::chrono::steady_clock::now();
    Engine* engineForQuit = nullptr;
    std::unique_ptr<Monkey> monkey;
    std::unique_ptr<DeviceServices> device;
    if (o.headless) {
        auto system = std::make_unique<SystemDeviceServices>(o.dataDir, o.deviceLanguage, [&] {
            if (monkey)
                monkey->QuitAsked();
            else if (engineForQuit)
                engineForQuit->RequestQuit();
        });
        if (o.monkey >= 0) {
            // Every random source of the game from the seed, each its own stream.
            std::uint64_t seed = static_cast<std::uint64_t>(o.monkey);
            system->UseSeed(seed * 3 + 1);
            system->UseClock(clock);
            GenerateLetterMatrix::SetRandomSource(
                std::make_shared<SeededRandomBytes>(seed * 3 + 2));
        }
        device = std::move(system);
    } else
        device = std::make_unique<SdlDeviceServices>(o.dataDir, o.deviceLanguage);

    DebugLog("device language '" + device->SystemLanguage() + "'");
    Platform platform(o, resources);
    InjectingBackend backend(platform.backend());
    Engine engine(backend);
    engineForQuit = &engine;

    ProductSettings product = LoadProductSettings(resources / "settings/product.json");
    PlatformServices platformServices(engine, *device, resources, product);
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
    if (o.monkey >= 0)
        monkey = std::make_unique<Monkey>(engine, host, backend,
                                          static_cast<std::uint64_t>(o.monkey), o.monkeyEvents,
                                          [&platform](Vec2 size) { platform.Resize(size); });

    bool homeReported = false;
    int tail = AUTOPLAY_TAIL_FRAMES;
    for (int frame = 0; !engine.QuitRequested() && (o.frames < 0 || frame < o.frames); ++frame) {
        host.ApplyPendingScreen();
        if (bot) {
            bot->Step();
            if (bot->Done() && !backend.HasQueuedInput() && --tail <= 0)
                break;
        }
        if (monkey) {
            monkey->Step();
            if (monkey->Done())
                break;
        }
        platform.AdvanceFrame();
        if (clock)
            clock->Advance(Platform::HEADLESS_FRAME);
        engine.RunFrame();
        if (monkey)
            monkey->AfterFrame();
        if (!monkey && !homeReported && host.Game() &&
            host.Game()->homePagePanel->ActiveInHierarchy()) {
            homeReported = true;
            double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() -
                                                                  started)
                            .count();
            DebugLog("first home page frame after " + std::to_string(ms) + " ms");
        }
    }

    if (!o.screenshot.empty() && !platform.SaveScreenshot(o.screenshot))
        return 1;
    if (monkey) {
        if (monkey->Failed()) {
            DebugLog("zephyra: monkey: " + monkey->Failure());
            return 1;
        }
        DebugLog("zephyra: monkey: seed " + std::to_string(o.monkey) + ": " +
                 std::to_string(monkey->EventsSent()) + " events, " +
                 std::to_string(engine.FrameCount()) + " frames, " +
                 std::to_string(monkey->Relaunches()) + " restarts, " +
                 std::to_string(CountViews(engine.Root())) + " views at the end, no fault");
        return 0;
    }
    if (bot && bot->Failed()) {
        DebugLog("zephyra: autoplay: " + bot->Failure());
        return 1;
    }
    if (bot && !bot->Done()) {
        DebugLog("zephyra: autoplay: stopped after " + std::to_string(bot->LevelsPlayed()) +
                 " of " + std::to_string(o.autoplay) + " levels");
        return 1;
    }
    return 0;
}

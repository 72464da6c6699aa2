#include "GameApp.h"

#include "Platform.h"
#include "content/GenerateLetterMatrix.h"
#include "content/RandomBytes.h"
#include "engine/DebugLog.h"
#include "engine/DesktopMotion.h"
#include "engine/DisplaySettingsFile.h"
#include "engine/Engine.h"
#include "engine/FrameTimes.h"
#include "engine/InjectingBackend.h"
#include "engine/SimulatedClock.h"
#include "engine/SystemDeviceServices.h"
#include "engine/ViewBinder.h"
#include "engine/sdl/SdlDeviceServices.h"
#include "localization/ProductSettings.h"
#include "platform/PlatformServices.h"
#include "screens/Autoplay.h"
#include "screens/GamePage.h"
#include "screens/Monkey.h"
#include "screens/ScreenHost.h"

#include <chrono>
#include <cstdio>
#include <future>
#include <memory>

namespace {

// Frames run after the bot's last swipe so the last level's end is seen through.
constexpr int AUTOPLAY_TAIL_FRAMES = 120;
// Screens loaded one after another before a frame is drawn: the splash, then the game screen.
constexpr int MAX_SCREENS_A_FRAME = 2;
// How long --screenshot-on lets its view show, so that it has grown in and settled.
constexpr double SCREENSHOT_ON_SECONDS = 1.2;

// Views in the tree: a run whose tree keeps growing leaks views.
long long CountViews(const View& view) {
    long long count = 1;
    for (const auto& child : view.Children())
        count += CountViews(*child);
    return count;
}

// The display options file of this run and its options (problems logged). Headless runs are
// tests, bots and the monkey: they touch a display options file only when given one with
// --config-dir, so they can be repeated and never change the player's.
struct DisplayOptionsStart {
    std::filesystem::path file;
    StoredDisplaySettings settings;
    // In a window where the player has not chosen, the desktop's reduced-motion setting, asked
    // (a process started) while the window is made.
    std::future<std::optional<bool>> desktop;
};

DisplayOptionsStart StartDisplayOptions(const ProgramOptions& o) {
    namespace fs = std::filesystem;
    fs::path folder = !o.configDir.empty() ? fs::path(o.configDir)
                      : o.headless         ? fs::path{}
                                           : DefaultConfigFolder();
    DisplayOptionsStart start;
    start.file = folder.empty() ? fs::path{} : folder / DISPLAY_SETTINGS_FILE_NAME;
    if (start.file.empty() && !o.headless)
        DebugLog("display settings: neither XDG_CONFIG_HOME nor HOME is set; the display "
                 "options last for this run only");
    DisplaySettingsRead read =
        start.file.empty() ? DisplaySettingsRead{} : ReadDisplaySettings(start.file);
    for (const std::string& problem : read.problems)
        DebugLog(problem);
    start.settings = read.settings;
    if (!o.headless && !read.settings.reducedMotion.has_value()) {
        try {
            start.desktop = std::async(std::launch::async, DesktopReducedMotion);
        } catch (const std::system_error&) {
            start.desktop = std::async(std::launch::deferred, DesktopReducedMotion);
        }
    }
    return start;
}

// The options in force before the first frame; returns the file they are saved to.
std::filesystem::path ApplyDisplayOptions(DisplayOptionsStart& start, Engine& engine) {
    std::optional<bool> desktop = start.desktop.valid() ? start.desktop.get() : std::nullopt;
    engine.access = ResolveAccessOptions(start.settings, desktop);
    return start.file;
}

} // namespace

int RunGame(const ProgramOptions& o, const std::filesystem::path& resources,
            SimulatedClock* clock) {
    auto started = std::chrono::steady_clock::now();
    Engine* engineForQuit = nullptr;
    std::unique_ptr<Monkey> monkey;
    std::unique_ptr<SystemDeviceServices> device;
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

    if (o.today)
        device->SetToday(*o.today);
    DebugLog("device language '" + device->SystemLanguage() + "'");
    DisplayOptionsStart display = StartDisplayOptions(o);
    Platform platform(o, resources);
    InjectingBackend backend(platform.backend());
    Engine engine(backend);
    engineForQuit = &engine;

    ProductSettings product = LoadProductSettings(resources / "settings/product.json");
    PlatformServices platformServices(engine, *device, resources, product, o.noAds);
    ScreenHost host(engine, *device, resources, product);
    host.displaySettingsFile = ApplyDisplayOptions(display, engine);
    host.LoadScreen(0);

    std::unique_ptr<Autoplay> bot;
    int botLevels = o.autoplayKeys > 0 ? o.autoplayKeys : o.autoplay;
    if (botLevels > 0 || o.autoplayDaily)
        bot = std::make_unique<Autoplay>(engine, host, backend, botLevels,
                                         [](const std::string& line) {
                                             std::printf("%s\n", line.c_str());
                                             std::fflush(stdout);
                                         });
    if (bot) {
        bot->useSearch = o.autoplaySearch;
        bot->tourSettings = o.autoplaySettings;
        if (o.autoplayDaily)
            bot->PlayDaily();
        bot->watchVideos = o.autoplayVideos;
        bot->keysOnly = o.autoplayKeys > 0;
    }
    if (o.monkey >= 0)
        monkey = std::make_unique<Monkey>(engine, host, backend,
                                          static_cast<std::uint64_t>(o.monkey), o.monkeyEvents,
                                          [&platform](Vec2 size) { platform.Resize(size); });

    bool homeReported = false;
    FrameTimes frameTimes;
    double firstFrameMs = -1;
    int tail = AUTOPLAY_TAIL_FRAMES;
    double shownSince = -1;
    bool screenshotDue = false;
    int frames = 0;
    for (; !engine.QuitRequested() && (o.frames < 0 || frames < o.frames); ++frames) {
        // A screen that hands over as it starts (the splash of a returning player) is replaced
        // before a frame shows it: the first frame drawn is the one the player waits for.
        for (int i = 0; i < MAX_SCREENS_A_FRAME && host.ApplyPendingScreen(); ++i) {
        }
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
        long long drawn = platform.FramesDrawn();
        platform.AdvanceFrame();
        if (clock)
            clock->Advance(Platform::HEADLESS_FRAME);
        auto frameStart = std::chrono::steady_clock::now();
        engine.RunFrame();
        auto frameEnd = std::chrono::steady_clock::now();
        if (monkey)
            monkey->AfterFrame();
        if (platform.FramesDrawn() != drawn) {
            double ms = std::chrono::duration<double, std::milli>(frameEnd - frameStart).count();
            // The first frame also makes the renderer: it belongs to the start, timed above.
            if (firstFrameMs < 0)
                firstFrameMs = ms;
            else
                frameTimes.Add(ms);
        }
        if (!o.screenshotOn.empty()) {
            View* view = ViewBinder::FindAny(engine.Root(), o.screenshotOn);
            if (!view || !view->ActiveInHierarchy())
                shownSince = -1;
            else if (shownSince < 0)
                shownSince = engine.GameTime();
            else if (engine.GameTime() - shownSince >= SCREENSHOT_ON_SECONDS)
                screenshotDue = true;
        }
        if (!monkey && !homeReported && host.Game() &&
            host.Game()->homePagePanel->ActiveInHierarchy()) {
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
        if (screenshotDue)
            break;
    }
    char first[64] = "";
    if (firstFrameMs >= 0)
        std::snprintf(first, sizeof first, "first frame %.1f ms; after it, ", firstFrameMs);
    DebugLog(first + ("frame times: " + frameTimes.Summary()) + " drawn (of " +
             std::to_string(frames) + " run)");

    if (!o.screenshotOn.empty() && !screenshotDue) {
        DebugLog("zephyra: --screenshot-on: the view '" + o.screenshotOn + "' did not show");
        return 1;
    }
    if (!o.screenshot.empty() && !platform.SaveScreenshot(o.screenshot))
        return 1;
    if (screenshotDue)
        return 0;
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
    if (bot && bot->keysOnly)
        std::printf("input: %lld key presses, %lld pointer events\n", backend.KeyPressesSent(),
                    backend.PointerEventsSent());
    if (bot && bot->Failed()) {
        DebugLog("zephyra: autoplay: " + bot->Failure());
        return 1;
    }
    if (bot && !bot->Done() && bot->OnDailyPuzzle()) {
        DebugLog("zephyra: autoplay: stopped before the daily puzzle was collected");
        return 1;
    }
    if (bot && !bot->Done()) {
        DebugLog("zephyra: autoplay: stopped after " + std::to_string(bot->LevelsPlayed()) +
                 " of " + std::to_string(botLevels) + " levels");
        return 1;
    }
    return 0;
}

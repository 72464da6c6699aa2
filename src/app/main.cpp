#include "CliDemo.h"
#include "DemoScene.h"
#include "GameApp.h"
#include "Platform.h"
#include "engine/DebugLog.h"
#include "engine/Engine.h"
#include "engine/ProgramOptions.h"
#include "engine/SceneError.h"
#include "engine/SceneReader.h"
#include "engine/SimulatedClock.h"

#include <SDL.h>
#include <cstdio>
#include <filesystem>
#include <malloc.h>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr int MMAP_THRESHOLD_BYTES = 128 * 1024;
// 2026-06-01 09:00:00 UTC.
constexpr std::time_t MONKEY_START_TIME = 1780304400;

// Resources come from --resources, else from beside the executable: the installed layout
// (<prefix>/bin and <prefix>/share/zephyra/resources), then a "resources" folder next to it (the
// build tree links one there). The working directory never counts.
std::filesystem::path ResourcesFolder(const ProgramOptions& o) {
    if (!o.resources.empty()) {
        return o.resources;
    }
    std::error_code error;
    std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", error);
    std::filesystem::path installed =
        (exe.parent_path() / ZEPHYRA_RESOURCES_FROM_BIN).lexically_normal();
    for (const std::filesystem::path& candidate : {installed, exe.parent_path() / "resources"}) {
        if (std::filesystem::is_directory(candidate / "scenes", error)) {
            return candidate;
        }
    }
    return installed;
}

// Runs the demo scene on the chosen backend until quit or the frame count.
int RunDemo(const ProgramOptions& o) {
    std::filesystem::path resources = ResourcesFolder(o);
    Platform platform(o, resources);

    Engine engine(platform.backend());
    Scene scene = SceneCatalog(resources).LoadByName("demo");
    engine.sprites = [&scene, resources](const std::string& key) {
        auto it = scene.sprites.find(key);
        return it == scene.sprites.end() ? std::string{} : (resources / it->second).string();
    };
    DemoScene demo(engine, scene); // binds against the scene's own tree
    engine.Root().AddChild(std::move(scene.root));

    for (int frame = 0; !engine.QuitRequested() && (o.frames < 0 || frame < o.frames); ++frame) {
        platform.AdvanceFrame();
        engine.RunFrame();
        if (engine.input.backPressed) {
            engine.RequestQuit();
        }
    }
    if (!o.screenshot.empty() && !platform.SaveScreenshot(o.screenshot)) {
        return 1;
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    // Pictures pass through buffers of megabytes. glibc would raise its mmap threshold after
    // the first is freed and carve the next ones from the heap, which then stays as large as
    // the most pictures ever held at once: a fixed threshold gives each back when freed.
    mallopt(M_MMAP_THRESHOLD, MMAP_THRESHOLD_BYTES);
    std::vector<std::string> args(argv + 1, argv + argc);
    ParsedOptions parsed = ParseProgramOptions(args);
    if (!parsed.options) {
        std::fprintf(stderr, "zephyra: %s\nTry 'zephyra --help' for the options.\n",
                     parsed.error.c_str());
        return 2;
    }
    const ProgramOptions& o = *parsed.options;
    if (o.help) {
        std::fputs(ProgramUsage("zephyra").c_str(), stdout);
        return 0;
    }
    if (o.version) {
        std::puts("zephyra " ZEPHYRA_VERSION);
        return 0;
    }
    if (o.cliDemo) {
        return RunCliDemo();
    }
    // A monkey run's clock: a fixed morning, moved on by the frames, so runs can be compared.
    std::optional<SimulatedClock> clock;
    if (o.monkey >= 0)
        clock.emplace(std::chrono::system_clock::from_time_t(MONKEY_START_TIME));
    SimulatedClock* runClock = clock ? &*clock : nullptr;
    try {
        StartGameLog(o, runClock);
        std::filesystem::path resources = ResourcesFolder(o);
        if (auto problem = CheckProgramPaths(o, resources)) {
            DebugLog("zephyra: " + problem->message);
            return problem->fromOption ? 2 : 1;
        }
        int code = o.demo ? RunDemo(o) : RunGame(o, resources, runClock);
        // No SDL_Quit: the database closed with the screens inside RunGame, and what SDL still
        // holds (the display connection, the audio device, loaded drivers) goes with the
        // process, where SDL_Quit would spend up to a tenth of a second on it.
        return code;
    } catch (const std::exception& e) {
        DebugLog(std::string("zephyra: ") + e.what());
        return 1;
    }
}

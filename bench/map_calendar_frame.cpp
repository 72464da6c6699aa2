#include "engine/Engine.h"
#include "engine/FakeDeviceServices.h"
#include "engine/HeadlessBackend.h"
#include "engine/sdl/SdlFonts.h"
#include "engine/sdl/SdlOffscreenRenderer.h"
#include "localization/ProductSettings.h"
#include "screens/GamePage.h"
#include "screens/ScreenHost.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <random>

namespace {

const std::filesystem::path RESOURCES = std::filesystem::path(ZEPHYRA_SOURCE_DIR) / "resources";
// Enough levels for every city of the map.
constexpr int LEVELS = 1565;

void Write(const std::filesystem::path& file, const std::string& text) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

// The real scenes and pictures with a Spanish list of 1565 one-word levels and one daily puzzle,
// on a headless screen drawn by the software renderer; the stored level is 700. With
// `cacheFolder` the renderer keeps its rasters in an empty folder, as the window keeps them in
// its cache folder.
class Game {
public:
    explicit Game(bool render = true, bool cacheFolder = false) {
        folder = std::filesystem::temp_directory_path() /
                 ("zephyra-bench-" + std::to_string(std::random_device{}()));
        std::filesystem::create_directories(folder / "res");
        for (const char* sub : {"scenes", "images", "sounds", "settings", "city", "months"})
            std::filesystem::create_directory_symlink(RESOURCES / sub, folder / "res" / sub);
        std::string levels = "{\"logosarray\":[";
        for (int i = 1; i <= LEVELS; ++i)
            levels += (i > 1 ? "," : "") +
                      std::string("{\"generated_set\":\"CAT\",\"words\":[\"CAT\"],\"row\":1,"
                                  "\"column\":3,\"subject\":\"Pets\",\"level\":") +
                      std::to_string(i) + "}";
        Write(folder / "res/database/LogoListES.json", levels + "]}");
        Write(folder / "res/wordlists/es.json", "{\"wordsarray\":[\"CAT\"]}");
        Write(folder / "res/dailyPuzzleDatabase/DailyPuzzleListES.json",
              "{\"logosarray\":[{\"generated_set\":\"CAT\",\"words\":[\"CAT\"],\"row\":1,"
              "\"column\":3,\"subject\":\"Pets\",\"level\":14032026}]}");
        device.language = "es";
        device.folder = folder / "data";
        std::filesystem::create_directories(device.folder);
        // March 2026 starts on a Sunday and has 31 days: six week rows.
        device.now.tm_year = 2026 - 1900;
        device.now.tm_mon = 2;
        device.now.tm_mday = 14;
        renderer = std::make_unique<SdlOffscreenRenderer>(backend.ScreenPixels(), fonts,
                                                          cacheFolder ? folder / "rasters"
                                                                      : std::filesystem::path{});
        if (render)
            backend.SetRenderer(renderer.get());
        engine = std::make_unique<Engine>(backend);
        host = std::make_unique<ScreenHost>(*engine, device, folder / "res", ProductSettings{});
        host->LoadScreen(0);
        for (int i = 0; i < 4; ++i)
            Frame();
        for (int i = 1; i < 700; ++i)
            Page().Context().db->updateUserLevel("es");
        Page().LoadHomePage();
        Frame();
    }
    ~Game() {
        host.reset();
        engine.reset();
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }

    GamePage& Page() { return *host->Game(); }
    // One frame that runs `action` where a tap's handlers run: after the input, before the
    // routines. Returns its milliseconds.
    double FrameWith(std::function<void()> action) {
        Lifetime once;
        engine->AddFrameHandler(once, std::move(action));
        return Frame();
    }
    // One frame; returns its milliseconds.
    double Frame() {
        auto start = std::chrono::steady_clock::now();
        host->ApplyPendingScreen();
        backend.Advance(1.0 / 60);
        engine->RunFrame();
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
            .count();
    }

    std::filesystem::path folder;
    FakeDeviceServices device;
    HeadlessBackend backend{{540, 1170}};
    SdlFonts fonts{""};
    std::unique_ptr<SdlOffscreenRenderer> renderer;
    std::unique_ptr<Engine> engine;
    std::unique_ptr<ScreenHost> host;
};

// The frames of one build of the map: the longest, the first (the map opening) and the one that
// ends the build by snapping to the stored level's section.
struct BuildFrames {
    double longest = 0;
    double opening = 0;
    double snap = 0;
};

// The levels button is tapped in the first frame, which adds the first city; the next frames
// add one city each.
BuildFrames BuildMap(Game& game) {
    LevelMap& map = game.Page().Map();
    BuildFrames frames;
    frames.opening = frames.longest = game.FrameWith([&map] { map.LevelsButtonClick(); });
    while (map.Building() || map.Rows().empty()) {
        bool building = map.Building();
        double ms = game.Frame();
        frames.longest = std::max(frames.longest, ms);
        if (building && !map.Building())
            frames.snap = ms;
    }
    return frames;
}

// Opening the map of 32 cities: one city a frame, then the stored level's section; the counter
// gives the longest frame of the build.
void BM_BuildWholeMap(benchmark::State& state) {
    Game game;
    LevelMap& map = game.Page().Map();
    // A first build rasterises every thumbnail; the frames measured draw from the caches.
    BuildFrames first = BuildMap(game);
    map.HandleBack();
    game.Frame();
    double longest = 0;
    for (auto _ : state) {
        longest = std::max(longest, BuildMap(game).longest);
        state.counters["cities"] = static_cast<double>(map.Cities().size());
        state.PauseTiming();
        map.HandleBack();
        game.Frame();
        state.ResumeTiming();
    }
    state.counters["longest_ms"] = longest;
    state.counters["first_build_longest_ms"] = first.longest;
    state.counters["first_build_opening_ms"] = first.opening;
    state.counters["first_build_snap_ms"] = first.snap;
}
BENCHMARK(BM_BuildWholeMap)->Unit(benchmark::kMillisecond);

// A first-ever build of the whole map in a fresh game whose renderer keeps a cache folder, as
// the window does: the pictures made ahead wait there for the frames that draw them. The
// counters are means over the builds, and the worst longest frame.
void BM_FirstMapBuildWithCacheFolder(benchmark::State& state) {
    BuildFrames sum;
    double worst = 0;
    int builds = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto game = std::make_unique<Game>(true, true);
        state.ResumeTiming();
        BuildFrames frames = BuildMap(*game);
        sum.longest += frames.longest;
        sum.opening += frames.opening;
        sum.snap += frames.snap;
        worst = std::max(worst, frames.longest);
        ++builds;
        state.PauseTiming();
        game.reset();
        state.ResumeTiming();
    }
    double n = std::max(builds, 1);
    state.counters["first_build_longest_ms"] = sum.longest / n;
    state.counters["first_build_opening_ms"] = sum.opening / n;
    state.counters["first_build_snap_ms"] = sum.snap / n;
    state.counters["first_build_worst_ms"] = worst;
}
BENCHMARK(BM_FirstMapBuildWithCacheFolder)->Iterations(5)->Unit(benchmark::kMillisecond);

// A tap on a section: its rows replace the open ones over two frames.
void BM_OpenSection(benchmark::State& state) {
    Game game;
    LevelMap& map = game.Page().Map();
    map.LevelsButtonClick();
    while (map.Building() || map.Rows().empty())
        game.Frame();
    double longest = 0;
    int section = 0;
    for (auto _ : state) {
        View& button = *map.Cities()[14].CityPanels[section++ % 5];
        for (auto& click : button.button->onClick)
            click();
        longest = std::max(longest, game.Frame());
        longest = std::max(longest, game.Frame());
    }
    state.counters["longest_ms"] = longest;
}
BENCHMARK(BM_OpenSection)->Unit(benchmark::kMillisecond);

// A finger drags the whole map, top to bottom and back, with every frame drawn (argument 1) or
// without drawing (0: the input, layout and draw-list work alone).
void BM_ScrollWholeMap(benchmark::State& state) {
    Game game(state.range(0) != 0);
    LevelMap& map = game.Page().Map();
    map.LevelsButtonClick();
    while (map.Building() || map.Rows().empty())
        game.Frame();
    game.backend.Queue({PlatformEvent::Kind::PointerDown, {270, 600}});
    game.Frame();
    float y = 600, step = -40;
    double longest = 0;
    float lowest = 0;
    for (auto _ : state) {
        y += step;
        if (y < 250 || y > 1050) {
            // Lift the finger at the screen's edge and start again on the other side.
            game.backend.Queue({PlatformEvent::Kind::PointerUp, {270, y}});
            game.Frame();
            float content = map.ScrollViewContent->anchoredPosition.y;
            if (content <= 0 || content >= map.ScrollViewContent->Size().y - 2200)
                step = -step;
            y = step < 0 ? 1000 : 300;
            game.backend.Queue({PlatformEvent::Kind::PointerDown, {270, y}});
        }
        game.backend.Queue({PlatformEvent::Kind::PointerMove, {270, y}});
        longest = std::max(longest, game.Frame());
        lowest = std::max(lowest, map.ScrollViewContent->anchoredPosition.y);
    }
    state.counters["longest_ms"] = longest;
    state.counters["deepest_offset"] = lowest;
    // What the last frame drew: meshes and texts, and the pixels of the pictures and fills.
    double meshes = 0, texts = 0, pixels = 0;
    for (const DrawCommand& command : game.engine->LastDrawList()) {
        meshes += command.kind == DrawKind::Mesh;
        texts += command.kind == DrawKind::Text;
        if (command.kind == DrawKind::Mesh)
            pixels += double(command.pixelWidth) * command.pixelHeight;
    }
    state.counters["meshes"] = meshes;
    state.counters["texts"] = texts;
    state.counters["mesh_megapixels"] = pixels / 1e6;
}
BENCHMARK(BM_ScrollWholeMap)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

// Opening the calendar of a six-row month: one week row a frame.
void BM_BuildSixRowMonth(benchmark::State& state) {
    Game game;
    DailyCalendar& calendar = game.Page().Calendar();
    double longest = 0;
    for (auto _ : state) {
        calendar.DailyPuzzleButtonClick();
        longest = std::max(longest, game.Frame());
        while (calendar.Building())
            longest = std::max(longest, game.Frame());
        state.counters["rows"] = static_cast<double>(calendar.WeekRows().size());
        state.PauseTiming();
        calendar.HandleBack();
        game.Frame();
        state.ResumeTiming();
    }
    state.counters["longest_ms"] = longest;
}
BENCHMARK(BM_BuildSixRowMonth)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();

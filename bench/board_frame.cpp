// Frame cost of the game screen headless while a drag runs over the largest board (8 x 10),
// through the real input path.
#include "engine/Engine.h"
#include "engine/FakeDeviceServices.h"
#include "engine/HeadlessBackend.h"
#include "localization/ProductSettings.h"
#include "screens/GamePage.h"
#include "screens/ScreenHost.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <fstream>

namespace {

// Resources with the real scenes and an 8 x 10 level of fourteen words.
std::filesystem::path MakeResources() {
    namespace fs = std::filesystem;
    fs::path root = fs::temp_directory_path() / "zephyra-bench-board";
    // A run that was killed leaves its folder behind, and create_directory_symlink fails when the
    // link already exists, so the old tree goes first.
    fs::remove_all(root);
    fs::create_directories(root / "database");
    fs::create_directories(root / "wordlists");
    fs::path real = fs::path(ZEPHYRA_SOURCE_DIR) / "resources";
    // Only these four folders are links into the source tree. database and wordlists are real
    // directories, so the files written below stay in the temporary folder.
    for (const char* folder : {"scenes", "images", "sounds", "settings"})
        fs::create_directory_symlink(real / folder, root / folder);
    // Row by row, eight strings of ten characters give the 80 cells that "row":8 and "column":10
    // declare; changing a row's length breaks that match.
    const char* rows[8] = {"0000000000", "00KNIFE000", "00SPOON000", "00GLASS000",
                           "00PLATE000", "0FORKBOWL0", "CUPPANPOTS", "OVENJUGLID"};
    std::string set;
    for (const char* row : rows)
        set += row;
    std::ofstream(root / "database/LogoListEN.json")
        << R"({"logosarray":[{"generated_set":")" << set
        << R"(","words":["OVEN","JUG","LID","CUP","PAN","POTS","FORK","BOWL","PLATE","GLASS",)"
        << R"("SPOON","KNIFE","TRAY","MUG"],"row":8,"column":10,"subject":"Kitchen","level":1}]})";
    std::ofstream(root / "wordlists/en.json") << R"({"wordsarray":["CUP","PAN"]})";
    return root;
}

void DragOnTheLargestBoard(benchmark::State& state) {
    std::filesystem::path resources = MakeResources();
    std::filesystem::path data = resources / "data";
    FakeDeviceServices device;
    device.language = "en";
    device.folder = data;
    HeadlessBackend backend({540, 1170});
    Engine engine(backend);
    ScreenHost host(engine, device, resources, ProductSettings{});
    host.LoadScreen(0);
    auto frame = [&] {
        host.ApplyPendingScreen();
        backend.Advance(1.0 / 60);
        engine.RunFrame();
    };
    for (int i = 0; i < 5; ++i)
        frame();
    GamePage& page = *host.Game();
    page.LoadGamePage(-1);
    // 330 frames of 1/60 s let 5.5 simulated seconds pass after the level is loaded and before the
    // first touch.
    for (int i = 0; i < 330; ++i)
        frame();

    auto screen = [&](int cell) {
        return engine.Space().WorldToScreen(page.Play().CellPosition(cell));
    };
    using Kind = PlatformEvent::Kind;
    // Cell 70 is row 7, column 0, as 7 * 10 + 0. No PointerUp follows, so every later move belongs
    // to this one drag.
    backend.Queue({Kind::PointerDown, screen(70)});
    frame();
    int step = 0;
    for (auto _ : state) {
        // Back and forth along the bottom row: the selection grows and shrinks every frame.
        int cell = 70 + (step % 18 < 9 ? step % 9 : 9 - step % 9);
        backend.Queue({Kind::PointerMove, screen(cell)});
        frame();
        ++step;
    }
    state.counters["selected"] = static_cast<double>(page.Play().Model().checkButtonid.size());
    // remove_all deletes the symbolic links themselves and does not follow them, so the real
    // resources stay.
    std::filesystem::remove_all(resources);
}
BENCHMARK(DragOnTheLargestBoard)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();

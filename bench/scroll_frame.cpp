/*
 * Measures frames of a long, software-drawn scroll view in two kinds of motion: a finger that
 * never lifts, and repeated swipes with free frames between them. Both benchmarks build the same
 * map and move the backend by 1/60 s a frame, with input queued before the frame that is to handle
 * it. The first also times each frame by itself, because a mean would hide a single slow one.
 */
#include "engine/Engine.h"
#include "engine/HeadlessBackend.h"
#include "engine/sdl/SdlFonts.h"
#include "engine/sdl/SdlOffscreenRenderer.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <filesystem>

namespace {

const std::filesystem::path IMAGES = std::filesystem::path(ZEPHYRA_SOURCE_DIR) / "resources/images";

std::unique_ptr<View> Make(const std::string& name, Vec2 size, Vec2 pos = {}) {
    auto v = std::make_unique<View>(name);
    v->sizeDelta = size;
    v->anchoredPosition = pos;
    return v;
}

// A full-screen scroll view holding 32 panels the size of a city on the level map: a picture,
// a title and a row of five level cells with numbers.
View* BuildMap(Engine& engine) {
    auto viewport = Make("levelsScroll", {0, 0});
    viewport->anchorMin = {0, 0};
    viewport->anchorMax = {1, 1};
    viewport->image = ImageFacet{};
    viewport->image->colour = {0, 0, 0, 0};
    viewport->clipChildren = true;
    auto content = Make("levelsContent", {0, 0});
    // Anchored along the viewport's top edge with its pivot at the top, the content grows
    // downwards as it is fitted to its panels. Those alone take 32 * 640 + 31 * 24 = 21224 units.
    content->anchorMin = {0, 1};
    content->anchorMax = {1, 1};
    content->pivot = {0.5f, 1};
    content->layout = LayoutGroup{};
    content->layout->kind = LayoutKind::Vertical;
    content->layout->spacing = {0, 24};
    content->layout->childAlignment = {0.5f, 1};
    content->layout->fitContent = true;
    for (int c = 0; c < 32; ++c) {
        auto city = Make("city" + std::to_string(c), {1000, 640});
        city->image = ImageFacet{};
        city->image->sprite = "panel";
        auto title = Make("title", {800, 90}, {0, 240});
        title->text = TextFacet{};
        title->text->text = "City " + std::to_string(c + 1);
        title->text->fontSize = 64;
        title->text->minFontSize = 40;
        city->AddChild(std::move(title));
        for (int i = 0; i < 5; ++i) {
            // The cells are centred on x -360, -180, 0, 180 and 360; at 150 wide they leave gaps
            // of 30.
            auto cell = Make("cell", {150, 150}, {float(i - 2) * 180, -120});
            cell->image = ImageFacet{};
            cell->image->sprite = "round";
            cell->button = ButtonFacet{};
            auto number = Make("number", {150, 150});
            number->text = TextFacet{};
            // Numbers run on from city to city: the first has 1 to 5 and the last, c = 31, has 156
            // to 160.
            number->text->text = std::to_string(c * 5 + i + 1);
            number->text->fontSize = 52;
            cell->AddChild(std::move(number));
            city->AddChild(std::move(cell));
        }
        content->AddChild(std::move(city));
    }
    // Taken before the move below empties the unique_ptr. The view itself stays at the same
    // address, so the scroll facet can point to it while the viewport's tree owns it.
    View* inner = content.get();
    viewport->AddChild(std::move(content));
    viewport->scroll = ScrollViewFacet{};
    viewport->scroll->contentName = "levelsContent";
    viewport->scroll->content = inner;
    return engine.Root().AddChild(std::move(viewport));
}

// One frame while a finger drags the map up and down its whole length, with the software
// renderer drawing every frame; the counter gives the longest frame.
void BM_ScrollMapFrame(benchmark::State& state) {
    HeadlessBackend backend({540, 1170});
    SdlFonts fonts("");
    SdlOffscreenRenderer renderer(backend.ScreenPixels(), fonts);
    backend.SetRenderer(&renderer);
    Engine engine(backend);
    // Only "round" is told apart; every other key gets the panel picture, so a new sprite name in
    // BuildMap would need its own case here.
    engine.sprites = [](const std::string& key) {
        return (IMAGES / "ui" / (key == "round" ? "round_button.svg" : "panel.svg")).string();
    };
    View* map = BuildMap(engine);
    backend.Advance(1.0 / 60);
    // One frame runs before the press is queued, which keeps the first pass over the new scene out
    // of the measurements.
    engine.RunFrame();
    backend.Queue({PlatformEvent::Kind::PointerDown, {270, 600}});
    float y = 600, step = -12;
    double longest = 0;
    for (auto _ : state) {
        y += step;
        // From 600 the finger goes up in steps of 12 to 96, where the step turns positive, then
        // down to 1104, where it turns back. After that each sweep takes 84 frames.
        if (y < 100 || y > 1100) {
            step = -step; // turn at the screen's edge and drag back
        }
        backend.Queue({PlatformEvent::Kind::PointerMove, {270, y}});
        backend.Advance(1.0 / 60);
        // The clock starts after the input is queued and the time advanced, so longest covers
        // RunFrame alone.
        auto start = std::chrono::steady_clock::now();
        engine.RunFrame();
        longest = std::max(longest, std::chrono::duration<double, std::milli>(
                                        std::chrono::steady_clock::now() - start)
                                        .count());
    }
    state.counters["longest_ms"] = longest;
    // Where the content stood after the last frame, which shows whether the drag moved the map.
    state.counters["offset"] = map->scroll->content->anchoredPosition.y;
}
BENCHMARK(BM_ScrollMapFrame)->Unit(benchmark::kMillisecond);

// Flinging: after a quick drag the map glides on by itself.
void BM_FlingMapFrame(benchmark::State& state) {
    HeadlessBackend backend({540, 1170});
    SdlFonts fonts("");
    SdlOffscreenRenderer renderer(backend.ScreenPixels(), fonts);
    backend.SetRenderer(&renderer);
    Engine engine(backend);
    engine.sprites = [](const std::string& key) {
        return (IMAGES / "ui" / (key == "round" ? "round_button.svg" : "panel.svg")).string();
    };
    BuildMap(engine);
    int frame = 0;
    for (auto _ : state) {
        // Frames 0, 120, 240 and so on queue a new swipe, one every two simulated seconds; the
        // frames after the swipe show the glide. The figure is therefore a mean over both.
        if (frame++ % 120 == 0) {
            backend.QueueDrag({270, 1000}, {270, 200}, 4);
        }
        backend.Advance(1.0 / 60);
        engine.RunFrame();
    }
}
BENCHMARK(BM_FlingMapFrame)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();

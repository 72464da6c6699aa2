/*
 * Times the engine's frame on one fixed scene, first without a renderer and then with the software
 * renderer, so the gap between the two figures is roughly the cost of drawing. Both benchmarks
 * fill a fresh engine with the same panels, lettered tiles and endless tweens, then advance the
 * headless backend by 1/60 s before each frame. That fixed step keeps the animation independent of
 * how fast the machine runs.
 */
#include "engine/Engine.h"
#include "engine/HeadlessBackend.h"
#include "engine/Tweens.h"
#include "engine/sdl/SdlFonts.h"
#include "engine/sdl/SdlOffscreenRenderer.h"

#include <benchmark/benchmark.h>

namespace {

// 200 views (20 panels of 9 tiles with a letter each, less a few) and 100 endless tweens.
void BuildScene(Engine& engine) {
    int views = 0;
    // A full panel adds 19 views: itself, nine tiles and nine letters. Ten panels make 190; the
    // eleventh gets five tiles, which ends the loop at 201 views and 95 tiles.
    for (int p = 0; p < 20 && views < 200; ++p) {
        auto panel = std::make_unique<View>("panel" + std::to_string(p));
        panel->sizeDelta = {500, 200};
        // Two columns at x -260 and 260. The integer division p / 2 picks the row, so panel 5 sits
        // at (260, -560).
        panel->anchoredPosition = {float(p % 2) * 520 - 260, float(p / 2) * 220 - 1000};
        panel->image = ImageFacet{};
        panel->layout = LayoutGroup{};
        panel->layout->cellSize = {90, 90};
        panel->layout->columns = 5;
        View* parent = engine.Root().AddChild(std::move(panel));
        ++views;
        for (int t = 0; t < 9 && views < 200; ++t, views += 2) {
            auto tile = std::make_unique<View>("tile");
            tile->image = ImageFacet{};
            tile->image->colour = {0.9f, 0.9f, 1, 1};
            tile->collider = true;
            auto letter = std::make_unique<View>("letter");
            letter->anchorMin = {0, 0};
            // Anchors at opposite corners with a zero sizeDelta make the letter fill its tile.
            letter->anchorMax = {1, 1};
            letter->sizeDelta = {0, 0};
            letter->text = TextFacet{};
            letter->text->text = "Ж";
            letter->text->fontSize = 60;
            tile->AddChild(std::move(letter));
            parent->AddChild(std::move(tile));
        }
    }
    int tweens = 0;
    for (auto& panel : engine.Root().Children()) {
        for (auto& tile : panel->Children()) {
            if (tweens >= 100) {
                break;
            }
            if (tweens % 2 == 0) {
                Tweens::Scale(engine.tweens, *tile, 1.2f, 0.7f).SetLoops(-1, LoopType::Yoyo);
            } else {
                // A full turn ends where it began, so it can repeat without Yoyo.
                Tweens::Rotate(engine.tweens, *tile, 360, 1.3f).SetLoops(-1);
            }
            ++tweens;
        }
    }
    // The 95 tiles leave five places, so the first five panels get a fade and the total reaches
    // 100.
    for (auto& panel : engine.Root().Children()) {
        if (tweens++ < 100) {
            Tweens::ImageAlpha(engine.tweens, *panel, 0.5f, 0.9f).SetLoops(-1, LoopType::Yoyo);
        }
    }
}

void BM_EngineFrameUpdateOnly(benchmark::State& state) {
    HeadlessBackend backend({540, 1170});
    Engine engine(backend);
    BuildScene(engine);
    for (auto _ : state) {
        backend.Advance(1.0 / 60);
        engine.RunFrame();
    }
    state.counters["tweens"] = double(engine.tweens.Count());
}
BENCHMARK(BM_EngineFrameUpdateOnly)->Unit(benchmark::kMillisecond);

void BM_EngineFrameUpdateAndSoftwareRender(benchmark::State& state) {
    HeadlessBackend backend({540, 1170});
    SdlFonts fonts("");
    SdlOffscreenRenderer renderer(backend.ScreenPixels(), fonts);
    // The backend gets a plain pointer, so the renderer has to outlive the frames; the engine,
    // declared after it, is destroyed first.
    backend.SetRenderer(&renderer);
    Engine engine(backend);
    BuildScene(engine);
    for (auto _ : state) {
        backend.Advance(1.0 / 60);
        engine.RunFrame();
    }
}
BENCHMARK(BM_EngineFrameUpdateAndSoftwareRender)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();

/*
 * Builds one scene from a resources folder, edits its view tree as the command line asks, runs the
 * engine for a set number of frames without a window and saves the picture as a PNG. main turns
 * arguments into options and failures into an exit code, while Run works in a fixed order: load,
 * fill, set texts, show, hide, report sprites, render. Sprite reports go to stderr and do not stop
 * the render.
 */
#include "PreviewOptions.h"
#include "engine/Engine.h"
#include "engine/HeadlessBackend.h"
#include "engine/SceneError.h"
#include "engine/SceneReader.h"
#include "engine/ViewBinder.h"
#include "engine/sdl/SdlFonts.h"
#include "engine/sdl/SdlOffscreenRenderer.h"

#include <SDL.h>
#include <SDL_image.h>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Simulated time, not measured: 30 frames move the clock by half a second however long they take
// to draw.
constexpr double FRAME_SECONDS = 1.0 / 60;

// Turns a failed lookup into an exception, so a mistyped view name ends the run instead of a null
// pointer reaching the edits.
View& Require(View& root, const std::string& name, const std::string& scene) {
    View* v = ViewBinder::FindAny(root, name);
    if (!v) {
        throw SceneError(scene + ": no view named '" + name + "'");
    }
    return *v;
}

// Depth first, testing a view before its children, so a view's own text wins over labels nested in
// it.
View* FirstText(View& v) {
    if (v.text) {
        return &v;
    }
    for (auto& c : v.Children()) {
        if (View* t = FirstText(*c)) {
            return t;
        }
    }
    return nullptr;
}

// Sprite keys the tree uses that the table lacks or whose files are missing: each is reported
// once, since the renderer would only draw a blank rectangle for them.
void ReportSprites(const View& v, const Scene& scene, const std::filesystem::path& resources,
                   std::set<std::string>& seen) {
    // The key enters the set before it is checked, so a bad one is reported only for the first
    // view that uses it.
    if (v.image && !v.image->sprite.empty() && seen.insert(v.image->sprite).second) {
        auto it = scene.sprites.find(v.image->sprite);
        if (it == scene.sprites.end()) {
            std::fprintf(stderr, "zephyra-scene-preview: %s: view '%s': no sprite named '%s'\n",
                         scene.file.c_str(), v.name.c_str(), v.image->sprite.c_str());
        } else if (!std::filesystem::is_regular_file(resources / it->second)) {
            std::fprintf(stderr, "zephyra-scene-preview: %s: sprite '%s': no file %s\n",
                         scene.file.c_str(), v.image->sprite.c_str(), it->second.c_str());
        }
    }
    for (auto& c : v.Children()) {
        ReportSprites(*c, scene, resources, seen);
    }
}

int Run(const PreviewOptions& o) {
    std::filesystem::path resources = o.resources;
    if (!std::filesystem::is_directory(resources / "scenes")) {
        std::fprintf(stderr, "zephyra-scene-preview: %s: no scenes folder in it\n",
                     resources.string().c_str());
        return 1;
    }
    Scene scene = SceneCatalog(resources).LoadByName(o.scene);
    HeadlessBackend backend(Vec2{float(o.width), float(o.height)});
    SdlFonts fonts("");
    SdlOffscreenRenderer renderer(backend.ScreenPixels(), fonts);
    backend.SetRenderer(&renderer);
    Engine engine(backend);
    // scene is captured by reference, so it has to be declared before engine, which is then
    // destroyed first.
    engine.sprites = [&scene, resources](const std::string& key) {
        auto it = scene.sprites.find(key);
        return it == scene.sprites.end() ? std::string{} : (resources / it->second).string();
    };

    // Only the root is moved out; scene still supplies the templates, sprite table and file name
    // below.
    View& root = *engine.Root().AddChild(std::move(scene.root));
    for (const PreviewFill& fill : o.fills) {
        View& parent = Require(root, fill.parent, scene.file);
        for (const std::string& t : fill.texts) {
            View* copy = scene.Instantiate(fill.templateName, parent);
            // An empty text still makes a copy but leaves its label as the template wrote it.
            if (View* label = FirstText(*copy); label && !t.empty()) {
                label->text->text = t;
            }
        }
        if (parent.layout) {
            parent.layout->dirty = true;
        }
    }
    for (const PreviewText& t : o.texts) {
        View& v = Require(root, t.view, scene.file);
        View* target = v.text ? &v : v.FindChild("label");
        if (!target || !target->text) {
            throw SceneError(scene.file + ": view '" + t.view + "' has no text and no label");
        }
        target->text->text = t.text;
    }
    // Showing comes before hiding, so a view named in both lists ends up inactive.
    for (const std::string& name : o.show) {
        Require(root, name, scene.file).SetActive(true);
    }
    for (const std::string& name : o.hide) {
        Require(root, name, scene.file).SetActive(false);
    }
    std::set<std::string> seen;
    ReportSprites(root, scene, resources, seen);
    // Templates are checked even if no fill used them; sharing the set avoids repeating keys
    // already met in the tree.
    for (auto& [name, t] : scene.templates) {
        ReportSprites(*t, scene, resources, seen);
    }

    for (int frame = 0; frame < o.frames; ++frame) {
        backend.Advance(FRAME_SECONDS);
        engine.RunFrame();
    }
    if (!renderer.SavePng(o.out)) {
        std::fprintf(stderr, "zephyra-scene-preview: cannot write %s\n", o.out.c_str());
        return 1;
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    ParsedPreviewOptions parsed = ParsePreviewOptions(args);
    if (!parsed.options) {
        std::fprintf(stderr, "zephyra-scene-preview: %s\n%s", parsed.error.c_str(),
                     PreviewUsage().c_str());
        return 2;
    }
    if (parsed.options->help) {
        std::fputs(PreviewUsage().c_str(), stdout);
        return 0;
    }
    if (parsed.options->version) {
        std::puts("zephyra-scene-preview " ZEPHYRA_VERSION);
        return 0;
    }
    // Stays 1 when Run throws. Run's locals, the renderer among them, are gone before SDL shuts
    // down below.
    int code = 1;
    try {
        code = Run(*parsed.options);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "zephyra-scene-preview: %s\n", e.what());
    }
    IMG_Quit();
    SDL_Quit();
    return code;
}

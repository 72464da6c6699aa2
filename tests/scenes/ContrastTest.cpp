#include "engine/Engine.h"
#include "engine/HeadlessBackend.h"
#include "engine/Layout.h"
#include "engine/SceneReader.h"
#include "engine/ViewBinder.h"
#include "engine/ViewRenderer.h"
#include "engine/sdl/SdlFonts.h"
#include "engine/sdl/SdlOffscreenRenderer.h"
#include "engine/sdl/SdlTextMeasurer.h"
#include "localization/Localizable.h"
#include "localization/ProductSettings.h"
#include "platform/PlatformServices.h"
#include "support/GameHarness.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <gtest/gtest.h>
#include <map>
#include <sstream>

// Every text of the scenes against what is drawn behind it, in the nine languages. The pictures
// and panels behind a text are the same in every language; the text's colours (markup included)
// and the part of its rectangle its lines cover are not. Behind a text lies what the renderer
// draws before it with its parents shown: its panels, their pictures rasterised as in the game,
// and the level's picture where it shows through (then any picture, from black to white).
// Left out on purpose: the grey of a disabled button (an inactive control needs no contrast),
// and colours the code alone sets (the calendar's days to come), which no scene file holds.

namespace {

const std::filesystem::path RESOURCES = std::filesystem::path(ZEPHYRA_SOURCE_DIR) / "resources";
const Vec2 SCREEN{540, 1170};

// WCAG 2: 4.5:1 for text, 3:1 for large text, 24 px and more as drawn in the game's own window
// (the fonts have no bold face).
constexpr double NORMAL_RATIO = 4.5;
constexpr double LARGE_RATIO = 3.0;
constexpr int LARGE_PIXELS = 24;
// The share of the background's pixels under the lines that may fall below the ratio: the
// anti-aliased edges of panels and a sparkle or a thin stripe that the glyphs hardly touch.
// A background that is too light or dark over more than this is a failure.
constexpr double PERCENTILE = 0.05;

double Linear(double v) {
    return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
}

double Luminance(Colour c) {
    return 0.2126 * Linear(c.r) + 0.7152 * Linear(c.g) + 0.0722 * Linear(c.b);
}

double Ratio(double a, double b) {
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

Colour Over(Colour top, Colour below) {
    float a = top.a;
    return {top.r * a + below.r * (1 - a), top.g * a + below.g * (1 - a),
            top.b * a + below.b * (1 - a), 1};
}

// A view's place in its scene: names from the scene's root, with the position among siblings
// of the same name, so the same view is found in a scene as loaded and in the running game.
std::string PathOf(const View& view, const View& sceneRoot) {
    std::string path;
    for (const View* v = &view; v && v != sceneRoot.Parent(); v = v->Parent()) {
        int same = 0;
        if (const View* parent = v->Parent())
            for (const auto& sibling : parent->Children()) {
                if (sibling.get() == v)
                    break;
                same += sibling->name == v->name;
            }
        path = "/" + v->name + "[" + std::to_string(same) + "]" + path;
    }
    return path;
}

void RebuildAll(View& v) {
    if (v.layout)
        RebuildLayout(v);
    for (auto& c : v.Children())
        RebuildAll(*c);
}

void TextViews(View& v, std::vector<View*>& out) {
    if (v.text)
        out.push_back(&v);
    for (auto& c : v.Children())
        TextViews(*c, out);
}

// The pixels drawn behind one text's rectangle, as the scene's views would show them when the
// text shows: its own parents shown, and nothing that is drawn after it.
struct Backdrop {
    struct Variant {
        std::string behind; // what the level's background shows in this variant
        std::vector<Colour> pixels;
        // When set, a pixel may be anything from `pixels` (over a black picture) to this (over
        // a white one).
        std::vector<Colour> lightest;
    };
    Rect box; // screen pixels
    int width = 0;
    int height = 0;
    std::vector<Variant> variants;
};

// The warning bar waits above the screen and slides over the top bar to be read.
const std::pair<const char*, const char*> SLIDING_PANELS[] = {{"warningPanel", "topBarPanel"}};

// Renders the backdrops of every text of a scene with the game's own renderer.
class BackdropPainter {
public:
    BackdropPainter() : fonts(""), renderer(SCREEN, fonts), engine(backend) {}

    using Use = std::function<void(View& text, const std::string& path, const Backdrop&)>;

    // Loads the scene; `prepare` may add views to it (template copies where the game puts
    // them). Every text that `only` accepts goes with its backdrop to `use` while the scene
    // stands.
    void Paint(const std::string& sceneName,
               const std::function<void(const Scene&, View& root)>& prepare,
               const std::function<bool(const View&)>& only, const Use& use) {
        Scene scene = SceneCatalog(RESOURCES).LoadByName(sceneName);
        engine.sprites = [&scene](const std::string& key) -> std::string {
            auto it = scene.sprites.find(key);
            if (it != scene.sprites.end())
                return (RESOURCES / it->second).string();
            for (const char* extension : {".svg", ".png"})
                if (std::filesystem::exists(RESOURCES / (key + extension)))
                    return (RESOURCES / (key + extension)).string();
            return {};
        };
        View* root = engine.Root().AddChild(std::move(scene.root));
        if (prepare)
            prepare(scene, *root);
        backend.Advance(1.0 / 60);
        engine.RunFrame();
        RebuildAll(*root);
        // Panels that rest off the screen are read where they slide to.
        for (auto [panel, to] : SLIDING_PANELS) {
            View* sliding = ViewBinder::FindAny(*root, panel);
            View* target = ViewBinder::FindAny(*root, to);
            if (sliding && target)
                sliding->SetWorldPosition({sliding->WorldPosition().x, target->WorldPosition().y});
        }
        View* picture = ViewBinder::FindAny(*root, "backgroundImage");
        background = picture && picture->image ? picture : nullptr;
        std::vector<View*> texts;
        TextViews(*root, texts);
        for (View* text : texts)
            if (!only || only(*text))
                use(*text, PathOf(*text, *root), PaintBehind(*text));
        root->Destroy();
        engine.RunFrame();
        engine.sprites = nullptr;
    }

    // The backdrops of every text of a scene as the scene file has it.
    std::map<std::string, Backdrop> Paint(const std::string& sceneName) {
        std::map<std::string, Backdrop> out;
        Paint(sceneName, {}, {}, [&out](View&, const std::string& path, const Backdrop& backdrop) {
            out[path] = backdrop;
        });
        return out;
    }

    const CanvasSpace& Space() const { return engine.Space(); }

private:
    struct Saved {
        View* view;
        bool active;
        Vec2 scale;
        float alpha;
    };

    Backdrop PaintBehind(View& text) {
        std::vector<Saved> saved;
        auto keep = [&saved](View* v) {
            saved.push_back({v, v->ActiveSelf(), v->scale, v->fadeGroup ? v->fadeGroup->alpha : 1});
        };
        // Shown with its parents, at rest: panels that pop in or fade in do so to this.
        for (View* v = &text; v && v != &engine.Root(); v = v->Parent()) {
            keep(v);
            v->SetActive(true);
            if (v->scale.x == 0 || v->scale.y == 0)
                v->scale = {1, 1};
            if (v->fadeGroup && v->fadeGroup->alpha == 0)
                v->fadeGroup->alpha = 1;
        }
        // Nothing drawn after the text: its children and what follows it and its parents.
        for (auto& c : text.Children()) {
            keep(c.get());
            c->SetActive(false);
        }
        for (View* v = &text; v->Parent(); v = v->Parent()) {
            bool after = false;
            for (auto& sibling : v->Parent()->Children()) {
                if (after) {
                    keep(sibling.get());
                    sibling->SetActive(false);
                }
                after = after || sibling.get() == v;
            }
        }
        std::string words = text.text->text;
        if (words.empty())
            text.text->text = "Hg";

        Backdrop backdrop;
        DrawList list;
        BuildDrawList(engine.Root(), engine.Space(), engine.sprites, list);
        auto own = std::find_if(list.rbegin(), list.rend(),
                                [](const DrawCommand& c) { return c.kind == DrawKind::Text; });
        if (own != list.rend())
            backdrop.box = ClampToScreen(own->box);
        backdrop.width = static_cast<int>(backdrop.box.w);
        backdrop.height = static_cast<int>(backdrop.box.h);
        backdrop.variants.push_back({"the scene's picture", Render(backdrop.box), {}});
        // The game page shows the level's city or month picture behind everything: where it
        // shows through, the text must stand out from any picture: each pixel behind it may be
        // anything between its colour over black and over white.
        if (background && !Under(text, "homePagePanel")) {
            ImageFacet picture = *background->image;
            background->image->sprite.clear();
            background->image->colour = {1, 0, 1, 1};
            std::vector<Colour> magenta = Render(backdrop.box);
            if (magenta != backdrop.variants.front().pixels) {
                background->image->colour = {0, 0, 0, 1};
                std::vector<Colour> darkest = Render(backdrop.box);
                background->image->colour = {1, 1, 1, 1};
                backdrop.variants.push_back({"any level picture", darkest, Render(backdrop.box)});
            }
            *background->image = picture;
        }

        text.text->text = words;
        for (auto it = saved.rbegin(); it != saved.rend(); ++it) {
            it->view->SetActive(it->active);
            it->view->scale = it->scale;
            if (it->view->fadeGroup)
                it->view->fadeGroup->alpha = it->alpha;
        }

        return backdrop;
    }

    static Rect ClampToScreen(Rect box) {
        float x0 = std::max(0.0f, std::floor(box.x)), y0 = std::max(0.0f, std::floor(box.y));
        float x1 = std::min(SCREEN.x, std::floor(box.x + box.w));
        float y1 = std::min(SCREEN.y, std::floor(box.y + box.h));
        return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
    }

    static bool Under(const View& view, const char* name) {
        for (const View* v = &view; v; v = v->Parent())
            if (v->name == name)
                return true;
        return false;
    }

    // The pixels of box with the views as they stand now, texts left out.
    std::vector<Colour> Render(Rect box) {
        DrawList list;
        BuildDrawList(engine.Root(), engine.Space(), engine.sprites, list);
        std::erase_if(list, [](const DrawCommand& c) { return c.kind == DrawKind::Text; });
        // Only the box is read: the rest of the screen need not be filled.
        DrawCommand clip;
        clip.kind = DrawKind::PushClip;
        clip.box = box;
        list.insert(list.begin(), clip);
        DrawCommand pop;
        pop.kind = DrawKind::PopClip;
        list.push_back(pop);
        renderer.Render(list);
        std::vector<Colour> pixels;
        pixels.reserve(static_cast<std::size_t>(box.w * box.h));
        for (int y = static_cast<int>(box.y); y < static_cast<int>(box.y + box.h); ++y)
            for (int x = static_cast<int>(box.x); x < static_cast<int>(box.x + box.w); ++x)
                pixels.push_back(renderer.PixelAt(x, y));
        return pixels;
    }

    HeadlessBackend backend{SCREEN};
    View* background = nullptr;
    SdlFonts fonts;
    SdlOffscreenRenderer renderer;
    Engine engine;
};

// Expects the text's colours to stand out from the backdrop where its lines lie.
void ExpectTextReadable(View& text, const CanvasSpace& space, TextLayoutCache& layouts,
                        const Backdrop& backdrop, const std::string& what) {
    if (backdrop.width == 0 || backdrop.height == 0)
        return; // off the screen at rest
    std::vector<TextLine> lines;
    Rect ink = backdrop.box;
    int pixels = static_cast<int>(std::lround(text.text->fontSize * space.UnitsToPixels()));
    // A text the game fills in later is measured with a word of its own language's length.
    std::string shown = text.text->text;
    if (shown.empty())
        text.text->text = "Hamburgefonts";
    {
        std::vector<std::pair<View*, Vec2>> scaled;
        for (View* p = &text; p; p = p->Parent()) {
            scaled.emplace_back(p, p->scale);
            p->scale = {1, 1};
        }
        std::optional<TextFit> fit = FitViewText(text, space, layouts);
        for (auto& [view, scale] : scaled)
            view->scale = scale;
        if (fit) {
            lines = fit->lines;
            pixels = fit->pixels;
            // The lines are centred vertically; across they follow the alignment.
            float w = std::min(fit->extent.x, ink.w), h = std::min(fit->extent.y, ink.h);
            float x = text.text->align == TextAlign::Left    ? ink.x
                      : text.text->align == TextAlign::Right ? ink.x + ink.w - w
                                                             : ink.x + (ink.w - w) / 2;
            ink = {x, ink.y + (ink.h - h) / 2, w, h};
        }
    }
    text.text->text = shown;
    double required = pixels >= LARGE_PIXELS ? LARGE_RATIO : NORMAL_RATIO;
    std::vector<Colour> colours;
    for (const TextLine& line : lines)
        for (const TextRun& run : line)
            if (!run.text.empty() && run.text.find_first_not_of(' ') != std::string::npos)
                colours.push_back(run.colour);
    if (colours.empty())
        colours.push_back(text.text->colour);
    int x0 = static_cast<int>(ink.x - backdrop.box.x),
        y0 = static_cast<int>(ink.y - backdrop.box.y);
    int x1 = std::min(backdrop.width, x0 + static_cast<int>(std::ceil(ink.w)));
    int y1 = std::min(backdrop.height, y0 + static_cast<int>(std::ceil(ink.h)));
    for (const Backdrop::Variant& variant : backdrop.variants) {
        for (Colour colour : colours) {
            std::vector<double> ratios;
            for (int y = std::max(0, y0); y < y1; ++y)
                for (int x = std::max(0, x0); x < x1; ++x) {
                    auto at = static_cast<std::size_t>(y * backdrop.width + x);
                    Colour below = variant.pixels[at];
                    if (variant.lightest.empty()) {
                        ratios.push_back(Ratio(Luminance(Over(colour, below)), Luminance(below)));
                        continue;
                    }
                    // The nearest luminance in the range is the worst.
                    double dark = Luminance(below), light = Luminance(variant.lightest[at]);
                    double own = Luminance(colour);
                    ratios.push_back(own < dark    ? Ratio(own, dark)
                                     : own > light ? Ratio(own, light)
                                                   : 1.0);
                }
            if (ratios.empty())
                continue;
            auto k = static_cast<std::ptrdiff_t>(PERCENTILE * static_cast<double>(ratios.size()));
            std::nth_element(ratios.begin(), ratios.begin() + k, ratios.end());
            double ratio = ratios[static_cast<std::size_t>(k)];
            char hex[10];
            std::snprintf(hex, sizeof hex, "#%02x%02x%02x", static_cast<int>(colour.r * 255 + 0.5f),
                          static_cast<int>(colour.g * 255 + 0.5f),
                          static_cast<int>(colour.b * 255 + 0.5f));
            EXPECT_GE(ratio, required)
                << what << ": " << hex << " text at " << pixels << " px has " << ratio << ":1 over "
                << variant.behind << " (\"" << text.text->text << "\")";
        }
    }
}

const std::map<std::string, std::map<std::string, Backdrop>>& Backdrops() {
    static const auto all = [] {
        BackdropPainter painter;
        std::map<std::string, std::map<std::string, Backdrop>> scenes;
        for (const char* name : {"splash", "game", "ads"})
            scenes[name] = painter.Paint(name);
        return scenes;
    }();
    return all;
}

class Contrast : public testing::TestWithParam<const char*> {
protected:
    Contrast() : fonts(""), measurer(fonts) { layouts.SetMeasurer(&measurer); }

    // Checks every text under a running scene's root against the backdrops of that scene.
    void ExpectReadable(View& root, const Engine& engine, const std::string& sceneName) {
        const std::map<std::string, Backdrop>& backdrops = Backdrops().at(sceneName);
        RebuildAll(root);
        std::vector<View*> texts;
        TextViews(root, texts);
        for (View* text : texts) {
            std::string path = PathOf(*text, root);
            auto found = backdrops.find(path);
            if (found == backdrops.end())
                continue; // made at run time from a template: not a view of the scene file
            ExpectTextReadable(*text, engine.Space(), layouts, found->second,
                               sceneName + path + " in " + GetParam());
        }
    }

    SdlFonts fonts;
    SdlTextMeasurer measurer;
    TextLayoutCache layouts;
};

const char* const WORD = "SUN";

TEST_P(Contrast, EveryTextStandsOutFromWhatLiesBehindIt) {
    const std::string language = GetParam();
    GameHarness game({FixtureLevel{{"RAT", "SUN"}, {"SUN", "TAR"}}}, {"SUN", "TAR"}, language);
    game.host->ApplyPendingScreen();
    View* splash = ViewBinder::FindAny(game.engine->Root(), "splashCanvas");
    ASSERT_NE(splash, nullptr);
    ExpectReadable(*splash, *game.engine, "splash");
    game.OpenGame();
    View* main = ViewBinder::FindAny(game.engine->Root(), "mainCanvas");
    ASSERT_NE(main, nullptr);
    // The warning names a word found twice in the orange of the word field.
    View* warning = ViewBinder::FindAny(*main, "warningText");
    ASSERT_TRUE(warning && warning->text);
    const Localizable strings;
    warning->text->text = strings.getString("hasbeenfound1", language) + " <color=#ffaf14>" + WORD +
                          "</color> " + strings.getString("hasbeenfound2", language);
    ExpectReadable(*main, *game.engine, "game");
    PlatformServices services(*game.engine, game.device, RESOURCES, ProductSettings{});
    View* ads = ViewBinder::FindAny(game.engine->Root(), "AdsRoot");
    ASSERT_NE(ads, nullptr);
    ExpectReadable(*ads, *game.engine, "ads");
}

INSTANTIATE_TEST_SUITE_P(Languages, Contrast,
                         testing::Values("tr", "en", "de", "es", "fr", "it", "ja", "nl", "ru"));

} // namespace

namespace {

// A template's copy where the game puts it, with the pictures the game may give its parts.
struct Placed {
    const char* name;
    const char* parent; // a view of the scene, or a part of the copy of `within`
    const char* within; // a template copied first under `parent`, or null
    std::vector<std::pair<const char*, const char*>> sprites; // part, sprite
    const char* state;
    const char* sample; // what the game writes into its texts, as long as it gets
};

const Placed PLACED[] = {
    {"tile", "LettersPanel", nullptr, {}, "on the board", "W"},
    {"foundWordPanel", "foundWordRow1Panel", nullptr, {}, "a found word", "MWMWMW"},
    {"letterFlight", "gamePagePanel", nullptr, {}, "a flying letter", "W"},
    {"alternativeEntry", "wordColumn1Panel", nullptr, {}, "an extra word in the bucket", "MWMWMW"},
    {"cityPanel", "levelsContent", nullptr, {}, "a city of the map", "Amsterdam"},
    {"cityRow", "CityLevelsPanel", "cityPanel", {}, "a row of levels", "1565"},
    {"cityRow",
     "CityLevelsPanel",
     "cityPanel",
     {{"LevelImage1", "images/level_number_back_secili"},
      {"LevelImage2", "images/level_number_back_secili"},
      {"LevelImage3", "images/level_number_back_secili"},
      {"LevelImage4", "images/level_number_back_secili"},
      {"LevelImage5", "images/level_number_back_secili"}},
     "the current level",
     "1565"},
    {"dayCell", "weekRow", "weekRow", {}, "a day of the calendar", "28"},
    {"dayCell",
     "weekRow",
     "weekRow",
     {{"DayImage", "images/daily_number_back_active"}},
     "today",
     "28"},
};

View* FindIn(View& root, const char* name) {
    View* found = ViewBinder::FindAny(root, name);
    if (!found)
        ADD_FAILURE() << "no view " << name;
    return found;
}

// The templates' texts get words at run time: each is measured with a word of typical length.
TEST(ContrastOfCopies, EveryTemplateTextStandsOutWhereTheGameShowsIt) {
    SdlFonts fonts("");
    SdlTextMeasurer measurer(fonts);
    TextLayoutCache layouts;
    layouts.SetMeasurer(&measurer);
    BackdropPainter painter;
    for (const Placed& placed : PLACED) {
        View* copy = nullptr;
        int checked = 0;
        painter.Paint(
            "game",
            [&](const Scene& scene, View& root) {
                View* parent = nullptr;
                if (placed.within) {
                    View* outer =
                        FindIn(root, placed.within == std::string("weekRow") ? "dailyWeeksPanel"
                                                                             : "levelsContent");
                    if (!outer)
                        return;
                    View* first = scene.Instantiate(placed.within, *outer);
                    parent = placed.within == std::string("weekRow")
                                 ? first
                                 : FindIn(*first, placed.parent);
                } else {
                    parent = FindIn(root, placed.parent);
                }
                if (!parent)
                    return;
                copy = scene.Instantiate(placed.name, *parent);
                for (auto [part, sprite] : placed.sprites)
                    if (View* view = FindIn(*copy, part); view && view->image)
                        view->image->sprite = sprite;
                copy->scale = {1, 1};
                std::vector<View*> texts;
                TextViews(*copy, texts);
                for (View* text : texts)
                    text->text->text = placed.sample;
            },
            [&](const View& text) {
                for (const View* v = &text; v; v = v->Parent())
                    if (v == copy)
                        return true;
                return false;
            },
            [&](View& text, const std::string& path, const Backdrop& backdrop) {
                ++checked;
                ExpectTextReadable(text, painter.Space(), layouts, backdrop,
                                   std::string(placed.name) + " as " + placed.state + ": " + path);
            });
        EXPECT_GT(checked, 0) << placed.name << " as " << placed.state;
    }
}

// The engine's own demo scene (`--demo`) speaks no language of the tables: its texts stand.
TEST(ContrastOfCopies, TheDemoSceneIsReadable) {
    SdlFonts fonts("");
    SdlTextMeasurer measurer(fonts);
    TextLayoutCache layouts;
    layouts.SetMeasurer(&measurer);
    BackdropPainter painter;
    int checked = 0;
    painter.Paint("demo", {}, {},
                  [&](View& text, const std::string& path, const Backdrop& backdrop) {
                      ++checked;
                      ExpectTextReadable(text, painter.Space(), layouts, backdrop, "demo" + path);
                  });
    EXPECT_GT(checked, 0);
}

} // namespace

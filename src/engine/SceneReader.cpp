/*
 * Turns JSON text into a Scene and finds scene files by name or by index. A load by index looks up
 * a name, a load by name builds a path, Load reads the file's text, and Parse hands the parsed
 * document to a ViewReader, which walks the view objects recursively. Parsed elements and string
 * views point into memory owned by the simdjson parser, so that parser must outlive the walk, and
 * strings are copied on their way into the scene. Errors leave as SceneError exceptions, so a
 * caller gets a complete scene or none.
 */
#include "engine/SceneReader.h"

#include "engine/JsonErrorLocator.h"
#include "engine/SceneError.h"
#include "engine/TextMarkup.h"

#include <fstream>
#include <set>
#include <simdjson.h>
#include <sstream>

namespace {

using simdjson::dom::element;
using simdjson::dom::object;

// Reads one view object; `where` is the file and view path used in every message.
struct ViewReader {
    // A reference, so the display name given to Parse must outlive the reader. The reader has no
    // other state, which lets one instance serve the root, the templates and the tables.
    const std::string& file;

    // Joins file, place and complaint, as in "scenes/game.json: /Game/Title.text.size: expected a
    // number". Being noreturn, it lets the readers below use their value after a failed check
    // without another branch.
    [[noreturn]] void Fail(const std::string& where, const std::string& what) const {
        throw SceneError(file + ": " + where + ": " + what);
    }

    object Object(element e, const std::string& where) const {
        object o;
        // In simdjson, get returns an error code, so a true result means failure and leaves the
        // output unusable.
        if (e.get(o)) {
            Fail(where, "expected an object");
        }
        return o;
    }
    double Number(element e, const std::string& where) const {
        double d; // integers read as doubles too
        if (e.get_double().get(d)) {
            Fail(where, "expected a number");
        }
        return d;
    }
    bool Bool(element e, const std::string& where) const {
        bool b;
        if (e.get(b)) {
            Fail(where, "expected true or false");
        }
        return b;
    }
    // The copy is needed because the string view points into the parser's own buffer, which is
    // gone once Parse returns.
    std::string String(element e, const std::string& where) const {
        std::string_view s;
        if (e.get(s)) {
            Fail(where, "expected a string");
        }
        return std::string(s);
    }
    Vec2 Pair(element e, const std::string& where) const {
        simdjson::dom::array a;
        // The size is asked for only when get succeeded; otherwise the array was never filled in.
        // Exactly two entries are required, so [1] and [1, 2, 3] both fail.
        if (e.get(a) || a.size() != 2) {
            Fail(where, "expected an array of two numbers");
        }
        return {float(Number(a.at(0), where)), float(Number(a.at(1), where))};
    }
    // The value must pass two checks: it has to be a JSON string, and ParseHexColour has to accept
    // that string. Each failure has its own message under the same path.
    Colour ColourOf(element e, const std::string& where) const {
        auto c = ParseHexColour(String(e, where));
        if (!c) {
            Fail(where, "expected a colour \"#rrggbb\" or \"#rrggbbaa\"");
        }
        return *c;
    }
    // Rejects misspelt keys that the loops in the callers would otherwise pass over silently. The
    // allowed list and the caller's branches must therefore change together: a key missing here is
    // refused, and a key listed here without a branch is accepted but has no effect. Repeated keys
    // are not refused.
    void Keys(object o, const std::string& where, std::set<std::string_view> allowed) const {
        for (auto [key, value] : o) {
            if (!allowed.count(key)) {
                Fail(where, "unknown key '" + std::string(key) + "'");
            }
        }
    }
    // The order is left, right, top, bottom, so [10, 10, 4, 0] pads both sides by 10 and the top
    // by 4. It writes into the caller's group and leaves the other layout settings alone.
    void Padding(element e, const std::string& where, LayoutGroup& g) const {
        simdjson::dom::array a;
        if (e.get(a) || a.size() != 4) {
            Fail(where, "expected [left, right, top, bottom]");
        }
        g.paddingLeft = float(Number(a.at(0), where));
        g.paddingRight = float(Number(a.at(1), where));
        g.paddingTop = float(Number(a.at(2), where));
        g.paddingBottom = float(Number(a.at(3), where));
    }

    // Starts from the facet's defaults and overwrites just the settings present, so an empty
    // object still gives the view an image. Keys runs before the loop, so an unknown key is
    // reported before any value is examined.
    ImageFacet Image(element e, const std::string& where) const {
        object o = Object(e, where);
        Keys(o, where,
             {"sprite", "color", "fill", "fillAmount", "fillOrigin", "clockwise", "raycast"});
        ImageFacet img;
        for (auto [k, v] : o) {
            std::string at = where + "." + std::string(k);
            if (k == "sprite") {
                img.sprite = String(v, at);
            } else if (k == "color") {
                img.colour = ColourOf(v, at);
            } else if (k == "fill") {
                std::string m = String(v, at);
                if (m == "horizontal") {
                    img.fillMethod = FillMethod::Horizontal;
                } else if (m == "vertical") {
                    img.fillMethod = FillMethod::Vertical;
                } else if (m == "radial") {
                    img.fillMethod = FillMethod::Radial;
                } else {
                    Fail(at, "expected horizontal, vertical or radial");
                }
            } else if (k == "fillAmount") {
                img.fillAmount = float(Number(v, at));
            } else if (k == "fillOrigin") {
                // The conversion drops a fraction, so 2.9 reads as 2.
                img.fillOrigin = int(Number(v, at));
            } else if (k == "clockwise") {
                img.fillClockwise = Bool(v, at);
            } else if (k == "raycast") {
                img.raycastTarget = Bool(v, at);
            }
        }
        return img;
    }

    // Follows the same pattern as Image, with one check across two fields that has to wait until
    // the loop is done.
    TextFacet Text(element e, const std::string& where) const {
        object o = Object(e, where);
        Keys(o, where, {"text", "size", "minSize", "wrap", "align", "color", "raycast"});
        TextFacet t;
        for (auto [k, v] : o) {
            std::string at = where + "." + std::string(k);
            if (k == "text") {
                t.text = String(v, at);
            } else if (k == "size") {
                t.fontSize = float(Number(v, at));
            } else if (k == "minSize") {
                t.minFontSize = float(Number(v, at));
            } else if (k == "wrap") {
                t.wrap = Bool(v, at);
            } else if (k == "color") {
                t.colour = ColourOf(v, at);
            } else if (k == "raycast") {
                t.raycastTarget = Bool(v, at);
            } else if (k == "align") {
                std::string a = String(v, at);
                if (a == "left") {
                    t.align = TextAlign::Left;
                } else if (a == "center") {
                    t.align = TextAlign::Center;
                } else if (a == "right") {
                    t.align = TextAlign::Right;
                } else {
                    Fail(at, "expected left, center or right");
                }
            }
        }
        // Checked after the loop because "minSize" may stand before "size" in the object. With
        // size 20, a minSize of 24 fails and 0 or 20 passes. When "size" is absent, the facet's
        // default font size is the upper limit.
        if (t.minFontSize < 0 || t.minFontSize > t.fontSize) {
            Fail(where + ".minSize", "expected a size between 0 and the text's size");
        }
        return t;
    }

    // Serves the "grid", "vertical" and "horizontal" keys alike, with the kind supplied by the
    // caller. The same keys are accepted for all three, so "cell" and "columns" are stored for a
    // vertical group too.
    LayoutGroup Layout(element e, const std::string& where, LayoutKind kind) const {
        object o = Object(e, where);
        Keys(o, where, {"cell", "spacing", "columns", "padding", "align", "controlSize", "fit"});
        LayoutGroup g;
        g.kind = kind;
        for (auto [k, v] : o) {
            std::string at = where + "." + std::string(k);
            if (k == "cell") {
                g.cellSize = Pair(v, at);
            } else if (k == "spacing") {
                g.spacing = Pair(v, at);
            } else if (k == "columns") {
                g.columns = int(Number(v, at));
            } else if (k == "padding") {
                Padding(v, at, g);
            } else if (k == "align") {
                g.childAlignment = Pair(v, at);
            } else if (k == "controlSize") {
                g.controlChildSize = Bool(v, at);
            } else if (k == "fit") {
                g.fitContent = Bool(v, at);
            }
        }
        return g;
    }

    // Builds one view and, through "children", everything below it, then returns ownership to the
    // caller. The path grows by one name per level: a root called Game has the path "/Game" and
    // its child Title "/Game/Title". Attributes are appended with a dot, giving
    // "/Game/Title.image.color".
    std::unique_ptr<View> Read(element e, const std::string& parentPath) const {
        object o = Object(e, parentPath);
        std::string_view name;
        // The name is looked up ahead of the loop because every later message about this view
        // needs it in the path. A missing name and one that is not a string fail alike.
        if (o["name"].get(name)) {
            Fail(parentPath, "a view needs a \"name\" string");
        }
        std::string where = parentPath + "/" + std::string(name);
        Keys(o, where, {"name",     "tag",        "active", "anchorMin", "anchorMax", "pivot",
                        "position", "size",       "scale",  "rotation",  "collider",  "hide",
                        "clip",     "image",      "text",   "button",    "fade",      "grid",
                        "vertical", "horizontal", "scroll", "children"});
        auto view = std::make_unique<View>(std::string(name));
        // Held back until the whole view is built, so that the position of "active" among the keys
        // makes no difference.
        bool active = true;
        for (auto [k, v] : o) {
            std::string at = where + "." + std::string(k);
            if (k == "tag") {
                view->tag = String(v, at);
            } else if (k == "active") {
                active = Bool(v, at);
            } else if (k == "anchorMin") {
                view->anchorMin = Pair(v, at);
            } else if (k == "anchorMax") {
                view->anchorMax = Pair(v, at);
            } else if (k == "pivot") {
                view->pivot = Pair(v, at);
            } else if (k == "position") {
                view->anchoredPosition = Pair(v, at);
            } else if (k == "size") {
                view->sizeDelta = Pair(v, at);
            } else if (k == "scale") {
                // A single number scales both axes, so 1.5 means the same as [1.5, 1.5].
                view->scale = v.is_array() ? Pair(v, at) : Vec2{1, 1} * float(Number(v, at));
            } else if (k == "rotation") {
                view->rotation = float(Number(v, at));
            } else if (k == "collider") {
                view->collider = Bool(v, at);
            } else if (k == "hide") {
                view->hideView = Bool(v, at);
            } else if (k == "clip") {
                view->clipChildren = Bool(v, at);
            } else if (k == "image") {
                view->image = Image(v, at);
            } else if (k == "text") {
                view->text = Text(v, at);
            } else if (k == "button") {
                object b = Object(v, at);
                Keys(b, at, {"enabled"});
                view->button = ButtonFacet{};
                // A failed lookup here means the key is absent, which leaves the facet's default.
                // An empty object is therefore enough to make the view a button.
                if (element en; !b["enabled"].get(en)) {
                    view->button->enabled = Bool(en, at + ".enabled");
                }
            } else if (k == "fade") {
                object f = Object(v, at);
                Keys(f, at, {"alpha", "interactable", "blocksRaycasts"});
                view->fadeGroup = FadeGroup{};
                for (auto [fk, fv] : f) {
                    std::string fat = at + "." + std::string(fk);
                    if (fk == "alpha") {
                        view->fadeGroup->alpha = float(Number(fv, fat));
                    } else if (fk == "interactable") {
                        view->fadeGroup->interactable = Bool(fv, fat);
                    } else {
                        view->fadeGroup->blocksRaycasts = Bool(fv, fat);
                    }
                }
            } else if (k == "grid") {
                // A view holds one layout, so if several of the three layout keys are present, the
                // last one in the object replaces the others.
                view->layout = Layout(v, at, LayoutKind::Grid);
            } else if (k == "vertical") {
                view->layout = Layout(v, at, LayoutKind::Vertical);
            } else if (k == "horizontal") {
                view->layout = Layout(v, at, LayoutKind::Horizontal);
            } else if (k == "scroll") {
                object s = Object(v, at);
                Keys(s, at, {"content", "horizontal", "vertical", "wheelStep", "deceleration"});
                view->scroll = ScrollViewFacet{};
                // A scroll view clips its children by default; a "clip" key that comes later in
                // the object can still change this.
                view->clipChildren = true;
                for (auto [sk, sv] : s) {
                    std::string sat = at + "." + std::string(sk);
                    if (sk == "content") {
                        view->scroll->contentName = String(sv, sat);
                    } else if (sk == "horizontal") {
                        view->scroll->horizontal = Bool(sv, sat);
                    } else if (sk == "wheelStep") {
                        view->scroll->wheelStep = float(Number(sv, sat));
                    } else if (sk == "deceleration") {
                        float d = float(Number(sv, sat));
                        // StepFling multiplies the velocity by this value raised to the elapsed
                        // seconds, so 0.25 leaves half the speed after half a second. A value of 1
                        // would never slow the fling down, hence the open upper end; 0 ends it
                        // after one step.
                        if (d < 0 || d >= 1) {
                            Fail(sat, "expected a share of the speed from 0 up to 1");
                        }
                        view->scroll->deceleration = d;
                    } else {
                        view->scroll->vertical = Bool(sv, sat);
                    }
                }
            } else if (k == "children") {
                simdjson::dom::array list;
                if (v.get(list)) {
                    Fail(at, "expected an array of views");
                }
                for (element child : list) {
                    // The child is complete, with its own subtree, before it is attached. An error
                    // inside it passes through as an exception, and the views built so far are
                    // freed by their owners.
                    view->AddChild(Read(child, where));
                }
            }
        }
        // The content is looked up by name after the loop because "scroll" may come before
        // "children" in the object. The view itself does not count as its own content, so a name
        // that resolves to it is refused like one that is not found.
        if (view->scroll) {
            view->scroll->content = view->Find(view->scroll->contentName);
            if (!view->scroll->content || view->scroll->content == view.get()) {
                Fail(where,
                     "scroll content '" + view->scroll->contentName + "' is not a child view");
            }
        }
        view->SetActive(active);
        return view;
    }
};

// An absent table is allowed and leaves the map as it was, but a table that is present must be an
// object of strings. Errors name the entry, as in "sprites.hero: expected a string".
void ReadTable(const ViewReader& r, object top, const char* key,
               std::map<std::string, std::string>& out) {
    element e;
    if (top[key].get(e)) {
        return;
    }
    for (auto [k, v] : r.Object(e, key)) {
        out[std::string(k)] = r.String(v, std::string(key) + "." + std::string(k));
    }
}

} // namespace

Scene SceneReader::Parse(std::string_view json, const std::string& displayName) {
    simdjson::dom::parser parser;
    // simdjson reads a little past the end of its input, so the text is copied into a buffer with
    // the padding it requires.
    simdjson::padded_string padded(json);
    element doc;
    if (auto error = parser.parse(padded).get(doc)) {
        // The parser's error code carries no line or column, so the position is worked out from
        // the original text. The message then begins like "scenes/game.json:12:5:".
        JsonErrorPosition pos = LocateJsonError(json);
        throw SceneError(displayName + ":" + std::to_string(pos.line) + ":" +
                         std::to_string(pos.column) + ": malformed JSON (" +
                         simdjson::error_message(error) + ")");
    }
    ViewReader reader{displayName};
    object top = reader.Object(doc, "top level");
    reader.Keys(top, "top level", {"root", "templates", "sprites", "sounds", "values"});
    Scene scene;
    scene.file = displayName;
    element rootElement;
    if (top["root"].get(rootElement)) {
        reader.Fail("top level", "no \"root\" view");
    }
    // The empty parent path makes the root's own path start with a slash.
    scene.root = reader.Read(rootElement, "");
    if (element t; !top["templates"].get(t)) {
        for (auto [k, v] : reader.Object(t, "templates")) {
            // The map key is the name a template is instantiated by, while the path in messages
            // uses the view's own "name", as in "templates/Tile.image". The two may differ.
            scene.templates[std::string(k)] = reader.Read(v, "templates");
        }
    }
    ReadTable(reader, top, "sprites", scene.sprites);
    ReadTable(reader, top, "sounds", scene.sounds);
    if (element vals; !top["values"].get(vals)) {
        for (auto [k, v] : reader.Object(vals, "values")) {
            // Scene values must be numbers; an integer such as 3 is stored as 3.0.
            scene.values[std::string(k)] = reader.Number(v, "values." + std::string(k));
        }
    }
    return scene;
}

// Opens the real path but reports errors under displayName. An empty file gets through to Parse
// and fails there as malformed JSON.
Scene SceneReader::Load(const std::filesystem::path& path, const std::string& displayName) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw SceneError(displayName + ": cannot open the scene file");
    }
    std::stringstream buffer;
    buffer << in.rdbuf();
    // The temporary string lives until Parse returns, which is long enough because the scene keeps
    // copies and no views of it.
    return Parse(buffer.str(), displayName);
}

// The name "game" opens scenes/game.json under the resources folder, and messages show that
// relative form without the folder in front.
Scene SceneCatalog::LoadByName(const std::string& name) const {
    std::string display = "scenes/" + name + ".json";
    return SceneReader::Load(resources / "scenes" / (name + ".json"), display);
}

// Reads the index file anew on each call and counts from zero: with ["menu", "game"], index 1
// loads scenes/game.json and index 2 throws.
Scene SceneCatalog::LoadByIndex(int index) const {
    const std::string indexName = "scenes/index.json";
    std::ifstream in(resources / "scenes" / "index.json", std::ios::binary);
    if (!in) {
        throw SceneError(indexName + ": cannot open the scene index");
    }
    std::stringstream buffer;
    buffer << in.rdbuf();
    std::string text = buffer.str();
    simdjson::dom::parser parser;
    simdjson::padded_string padded(text);
    simdjson::dom::array list;
    // Covers both text that does not parse and a document that is something other than an array,
    // with one message for the two.
    if (parser.parse(padded).get(list)) {
        JsonErrorPosition pos = LocateJsonError(text);
        throw SceneError(indexName + ":" + std::to_string(pos.line) + ":" +
                         std::to_string(pos.column) + ": expected an array of scene names");
    }
    if (index < 0 || static_cast<size_t>(index) >= list.size()) {
        throw SceneError(indexName + ": no scene with index " + std::to_string(index));
    }
    std::string_view name;
    if (list.at(index).get(name)) {
        throw SceneError(indexName + ": entry " + std::to_string(index) + " is not a name");
    }
    // The name is copied out of the parser's memory before the next load begins.
    return LoadByName(std::string(name));
}

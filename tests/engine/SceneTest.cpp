/*
 * Parses scene JSON from strings, and from small files in a temporary folder, and checks the
 * resulting view tree and the wording of the errors. One large scene serves the loading and
 * binding tests. A table of broken scenes covers the messages, where the place is a line and
 * column for malformed JSON and otherwise mostly a path of view names. The catalog test goes
 * through an index file to reach scenes by number.
 */
#include "engine/SceneError.h"
#include "engine/SceneReader.h"
#include "engine/ViewBinder.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace {

// Shared by the loading and binding tests, so a view renamed or added here can change both. It
// must hold no view called coinText or shopPanel, which the binder test expects to be missing.
const char* SCENE = R"({
  "sprites": {"tile": "images/demo_tile.svg"},
  "sounds": {"click": "sounds/click.wav"},
  "values": {"bannerHeight": 150},
  "root": {"name": "Canvas", "children": [
    {"name": "panel", "size": [400, 300], "image": {"color": "#202040", "fill": "radial"},
     "fade": {"alpha": 0.5}, "children": [
       {"name": "title", "text": {"text": "<color=#ff0000>Merhaba</color>", "size": 60, "align": "left",
        "minSize": 36, "wrap": true}},
       {"name": "hidden", "active": false, "button": {"enabled": false}}
     ]},
    {"name": "board", "grid": {"cell": [100, 100], "columns": 4}},
    {"name": "list", "scroll": {"content": "rows", "wheelStep": 90, "deceleration": 0.2},
     "children": [{"name": "rows", "vertical": {"fit": true}}]}
  ]},
  "templates": {"tile": {"name": "tile", "collider": true, "image": {"sprite": "tile"}}}
})";

TEST(Scene, LoadsViewsFacetsTemplatesAndTables) {
    Scene scene = SceneReader::Parse(SCENE, "scenes/test.json");
    View* panel = scene.root->Find("panel");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->image->fillMethod, FillMethod::Radial);
    EXPECT_FLOAT_EQ(panel->fadeGroup->alpha, 0.5f);
    const TextFacet& title = *panel->FindChild("title")->text;
    EXPECT_EQ(title.align, TextAlign::Left);
    EXPECT_EQ(title.minFontSize, 36);
    EXPECT_TRUE(title.wrap);
    const View* list = scene.root->Find("list");
    // The JSON gives the content as a name; the reader turns it into a pointer to the child view
    // of that name.
    EXPECT_EQ(list->scroll->content, list->FindChild("rows"));
    EXPECT_EQ(list->scroll->wheelStep, 90);
    EXPECT_FLOAT_EQ(list->scroll->deceleration, 0.2f);
    // The scene says nothing of clipping: having a scroll is what switches it on.
    EXPECT_TRUE(list->clipChildren);
    EXPECT_FALSE(panel->FindChild("hidden")->ActiveSelf());
    EXPECT_FALSE(panel->FindChild("hidden")->button->enabled);
    EXPECT_EQ(scene.Value("bannerHeight"), 150);
    EXPECT_EQ(scene.Sound("click"), "sounds/click.wav");
    View* board = scene.root->Find("board");
    // The new tile becomes a child of the board passed in, while an unknown template name throws
    // instead of giving a null view.
    View* tile = scene.Instantiate("tile", *board);
    EXPECT_TRUE(tile->collider);
    EXPECT_EQ(tile->Parent(), board);
    EXPECT_THROW(scene.Instantiate("nope", *board), SceneError);
}

TEST(Scene, BinderFindsInactiveViewsAndNamesEveryMissingOne) {
    Scene scene = SceneReader::Parse(SCENE, "scenes/test.json");
    View* hidden = nullptr;
    View* coinText = nullptr;
    View* shopPanel = nullptr;
    ViewBinder binder(scene);
    // Bind does not throw on a missing name; the failures gather until Check, so one message can
    // list them all in the order they were bound.
    binder.Bind(hidden, "hidden").Bind(coinText, "coinText").Bind(shopPanel, "shopPanel");
    EXPECT_NE(hidden, nullptr);
    try {
        binder.Check();
        FAIL() << "binding should fail";
    } catch (const SceneError& e) {
        EXPECT_STREQ(e.what(), "scenes/test.json: no view named 'coinText', 'shopPanel'");
    }
}

struct BadScene {
    const char* json;
    const char* message;
};

class SceneErrors : public testing::TestWithParam<BadScene> {};

TEST_P(SceneErrors, NameTheFileAndThePlace) {
    try {
        SceneReader::Parse(GetParam().json, "scenes/bad.json");
        FAIL() << "should not load";
    } catch (const SceneError& e) {
        // Only the start of the message is compared, as long as the expected text, so a parser's
        // own details after "malformed JSON" do not matter.
        EXPECT_EQ(std::string(e.what()).substr(0, std::string(GetParam().message).size()),
                  GetParam().message);
    }
}

// The column is where parsing stopped: in the first case 2:24 is the closing brace after the
// trailing comma, in the second 1:23 is one past the last of 22 characters. In a path, /a/b is
// view b inside a, and the part after the dot is the key. A root without a name has an empty path,
// hence the bare ": :".
INSTANTIATE_TEST_SUITE_P(
    Cases, SceneErrors,
    testing::Values(
        BadScene{"{\n  \"root\": {\"name\": \"a\",}\n}", "scenes/bad.json:2:24: malformed JSON"},
        BadScene{"{\"root\": {\"name\": \"a\"}", "scenes/bad.json:1:23: malformed JSON"},
        BadScene{"{\"sprites\": {}}", "scenes/bad.json: top level: no \"root\" view"},
        BadScene{"{\"root\": {\"name\": \"a\", \"children\": [{\"name\": \"b\", \"size\": [1]}]}}",
                 "scenes/bad.json: /a/b.size: expected an array of two numbers"},
        BadScene{"{\"root\": {\"name\": \"a\", \"colour\": 1}}",
                 "scenes/bad.json: /a: unknown key 'colour'"},
        BadScene{"{\"root\": {\"name\": \"a\", \"image\": {\"color\": \"red\"}}}",
                 "scenes/bad.json: /a.image.color: expected a colour"},
        BadScene{"{\"root\": {\"children\": []}}",
                 "scenes/bad.json: : a view needs a \"name\" string"},
        BadScene{"{\"root\": {\"name\": \"s\", \"scroll\": {\"content\": \"c\"}}}",
                 "scenes/bad.json: /s: scroll content 'c' is not a child view"},
        BadScene{"{\"root\": {\"name\": \"t\", \"text\": {\"size\": 40, \"minSize\": 50}}}",
                 "scenes/bad.json: /t.text.minSize: expected a size between 0 and the text's size"},
        BadScene{"{\"root\": {\"name\": \"s\", \"scroll\": {\"deceleration\": 1.5}}}",
                 "scenes/bad.json: /s.scroll.deceleration: expected a share"}));

TEST(SceneCatalog, LoadsByIndexAndReportsMissingFiles) {
    auto dir = std::filesystem::temp_directory_path() / "zephyra_scene_catalog";
    std::filesystem::create_directories(dir / "scenes");
    // The index lists two scenes but only the first gets a file, so index 1 fails on opening the
    // file and index 2 on being past the end of the list.
    std::ofstream(dir / "scenes" / "index.json") << R"(["first", "second"])";
    std::ofstream(dir / "scenes" / "first.json") << R"({"root": {"name": "one"}})";
    SceneCatalog catalog(dir);
    EXPECT_EQ(catalog.LoadByIndex(0).root->name, "one");
    EXPECT_THROW(
        {
            try {
                catalog.LoadByIndex(1);
            } catch (const SceneError& e) {
                EXPECT_STREQ(e.what(), "scenes/second.json: cannot open the scene file");
                // Thrown again so that the surrounding EXPECT_THROW still sees the SceneError
                // after its text has been checked.
                throw;
            }
        },
        SceneError);
    EXPECT_THROW(catalog.LoadByIndex(2), SceneError);
    std::filesystem::remove_all(dir);
}

} // namespace

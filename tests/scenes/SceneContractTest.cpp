/*
 * Holds the splash and game scenes to a fixed contract: which views, sprites, sounds, templates
 * and values exist, how some of them are set up, and where the main controls land at three canvas
 * widths. The name lists near the top are built once at start-up and are read by the tests below,
 * partly through pointers in the test parameters. The tests load their scene afresh, so one may
 * move views or take the root out of the scene without touching another. Nothing is drawn: the
 * checks read the view tree, its facets and the rectangles worked out from it.
 */
#include "engine/SceneReader.h"
#include "engine/ViewBinder.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

namespace {

const std::filesystem::path RESOURCES = std::filesystem::path(ZEPHYRA_SOURCE_DIR) / "resources";

Scene LoadScene(const std::string& name) {
    return SceneCatalog(RESOURCES).LoadByName(name);
}

// Calls f on a view before its children, depth first. The active state plays no part, so hidden
// panels and what lies in them are visited too.
void Visit(const View& v, const std::function<void(const View&)>& f) {
    f(v);
    for (auto& c : v.Children()) {
        Visit(*c, f);
    }
}

// The root itself is counted as well as everything below it. The comparison gives 0 or 1, which is
// added to n for each view.
int CountNamed(const View& root, const std::string& name) {
    int n = 0;
    Visit(root, [&](const View& v) { n += v.name == name; });
    return n;
}

// Both ends are included: from 0 to 8 gives nine names, languageButton0 to languageButton8. When
// from is greater than to the list is empty.
std::vector<std::string> Numbered(const std::string& prefix, int from, int to,
                                  const std::string& suffix = "") {
    std::vector<std::string> names;
    for (int i = from; i <= to; ++i) {
        names.push_back(prefix + std::to_string(i) + suffix);
    }
    return names;
}

// The lambda runs once during start-up. The test parameters keep the address of this list and of
// GAME_VIEWS, so both have to stay at namespace scope, where they outlive the tests.
const std::vector<std::string> SPLASH_VIEWS = [] {
    std::vector<std::string> v{"splashCanvas", "katkiText", "languagePanel", "languageText"};
    for (auto& b : Numbered("languageButton", 0, 8)) {
        v.push_back(b);
    }
    return v;
}();

// Each of these must occur exactly once in the game scene's tree, hidden panels included. Naming a
// second view of the scene like one of them breaks the test just as removing the first one does.
const std::vector<std::string> GAME_VIEWS = [] {
    std::vector<std::string> v{
        "mainCanvas", "backgroundImage", "homePagePanel", "startButton", "dailyPuzzleButton",
        "dailyPuzzleNewText", "gamePagePanel", "mainSubjectPanel", "mainSubjectPanelText",
        "foundWordRow1Panel", "foundWordRow2Panel", "foundWordRow3Panel", "LettersPanel",
        "wordFieldButton", "wordFieldText", "hintPanel", "hintSubjectPanel", "subjectText",
        "searchLetterButton", "searchLetterFreePanel", "searchLetterFreeNumberText",
        "searchLetterBackImage", "searchLetterCoinImage", "searchLetterCoinText", "shuffleButton",
        "shuffleFreePanel", "shuffleFreeNumberText", "shuffleBackImage", "shuffleCoinImage",
        "shuffleCoinText", "hintBucketButton", "bucketPunchImage", "hintBucketCircularImage",
        "hintBucketText", "bucketUnderCoinImage", "gamePageWatchVideoButton",
        "gamePageWatchVideoShine", "gamePageWatchVideoCompleteCoinPanel",
        "gamePageCompleteCoinText", "gamePageCompleteCoinImage", "harikaPanel", "harikaBackImage",
        "harikaText", "harikaParticleSystem", "topBarPanel", "backButton", "settingsButton",
        "levelsButton", "shopButton", "levelText", "shopCoinPanel", "userCoinImage", "coinText",
        "warningPanel", "warningText",
        // word bucket
        "kovaPanel", "kovaTitleText", "kovaWordText", "progressIcImage", "kovaBucketCircularImage",
        "kovaBucketText", "kovaCoinText", "wordsInfoText", "wordColumn1Panel", "wordColumn2Panel",
        "wordColumn3Panel", "kovaCloseButton", "kovaBucketButton",
        // level completion
        "successPanel", "successBackgroundImage", "levelSuccessPanel", "congratsPanel",
        "congratsText", "subjectSuccessText", "levelProgressPanel", "successProgressIcImage",
        "successProgressWordText", "successProgressCoinAmountText", "successProgressRotateImage",
        "completeCoinPanel", "completeCoinText", "completeCoinImage", "completeNextButton",
        "completeRestartButton", "completeHomeButton", "watchVideoPanel", "watchVideoText",
        "watchVideoCoinText", "watchVideoButton", "anchorNextButtonPanel", "successSonPanel",
        "successSonKupaImage", "successSonInfoText",
        // settings and language
        "settingsPanel", "settingsText", "musicButton", "musicText", "soundButton", "soundText",
        "notificationButton", "notificationText", "languageButton", "closeSetButton",
        "languagePanel", "languageText", "closeLangButton",
        // shop, level map, daily calendar, tutorial
        "shopPagePanel", "shopPageBackgroundImage", "shopPagewatchVideoButton",
        "shopPagewatchVideoText", "shopPageCompleteCoinPanel", "shopPageCompleteCoinText",
        "shopPageCompleteCoinImage", "levelsPanel", "levelsScroll", "levelsContent", "centerButton",
        "dailyPuzzlePanel", "dailyPuzzlePlayButton", "dailyLevelPlayButton", "dailyWarningText",
        "dailyCollectCoinButton", "dailyCollectStarButton", "dailyMonthText", "dailyWeeksPanel",
        "tutorialPanel", "tutorialText", "tutorialOkButton", "tutorialHandImage",
        // bonus rewards
        "giftPanel", "giftTitleText", "giftCongText", "giftInfoText", "giftWhatText", "gift1Button",
        "gift2Button", "gift3Button", "giftRotationBackImage", "giftShowImage",
        "giftAfterClickPanel", "giftCollectButton", "retentionGoldPanel", "retentionTitleText",
        "retentionGiftText", "retentionWhatText", "retentionCollectButton",
        "retentionCoinSmallImage", "retentionGoldAfterClickPanel", "rateUsPanel", "rateTitleText",
        "rateInfoText", "rateSoruText", "rateCoinText", "rateStartButton", "rateLaterButton",
        "rateLater2Button", "rateBegendimButton", "rateGelistirilebilirButton",
        "rateBegenmedimButton", "oylaButton", "rateTamamButton", "whatsappSharePanel",
        "whatsappShareButton", "whatsappShareIconButton", "whatsappShareNextButton",
        "whatsappShareCancelButton", "watchVideoPopupPanel", "watchVideoCloseButton"};
    // The plain languageButton listed above is a separate view from these nine. Names are compared
    // whole, so neither adds to the other's count.
    for (auto& b : Numbered("languageButton", 0, 8)) {
        v.push_back(b);
    }
    return v;
}();

// Buttons whose caption the code sets through a child text view named "label".
const std::vector<std::string> CAPTIONED_BUTTONS = [] {
    // A name belongs here only if the game scene has such a view with a button facet and a "label"
    // child that has a text facet; CaptionedButtonsHaveALabelText asks for all of these.
    std::vector<std::string> v{"startButton",
                               "dailyPuzzleButton",
                               "completeNextButton",
                               "completeRestartButton",
                               "completeHomeButton",
                               "watchVideoButton",
                               "languageButton",
                               "shopPagewatchVideoButton",
                               "dailyPuzzlePlayButton",
                               "dailyLevelPlayButton",
                               "dailyCollectCoinButton",
                               "dailyCollectStarButton",
                               "tutorialOkButton",
                               "giftCollectButton",
                               "retentionCollectButton",
                               "rateStartButton",
                               "rateLaterButton",
                               "rateLater2Button",
                               "rateBegendimButton",
                               "rateGelistirilebilirButton",
                               "rateBegenmedimButton",
                               "oylaButton",
                               "rateTamamButton"};
    for (auto& b : Numbered("languageButton", 0, 8)) {
        v.push_back(b);
    }
    return v;
}();

// These are keys of the scene's sprite table, not file names. TablesAndValues only asks that the
// keys are there; the files they lead to are opened by EverySpriteIsInTheTableAndAnSvgFile.
const std::vector<std::string> REQUIRED_SPRITES{"blueImage",
                                                "tileOutline",
                                                "tileSearchMark",
                                                "tileWrongMark",
                                                "tileFoundMark",
                                                "selectedImage",
                                                "orangeImage",
                                                "foundImage",
                                                "boardBackground",
                                                "panel",
                                                "dialog",
                                                "pill",
                                                "buttonPrimary",
                                                "buttonSecondary",
                                                "roundButton",
                                                "badge",
                                                "coin",
                                                "search",
                                                "shuffle",
                                                "bucket",
                                                "settings",
                                                "levels",
                                                "shop",
                                                "back",
                                                "video",
                                                "star",
                                                "trophy",
                                                "onImage",
                                                "offImage",
                                                "particle",
                                                "homepageBackground",
                                                "banner",
                                                "logo"};

// Twelve numbered notes and twelve named sounds make 24 keys. Each key also fixes its file:
// note_sound_1 has to lead to sounds/note_sound_1.wav, so renaming one means renaming the other.
const std::vector<std::string> REQUIRED_SOUNDS = [] {
    std::vector<std::string> v = Numbered("note_sound_", 1, 12);
    for (const char* s :
         {"correctSound", "harikaSound", "alternativeWordSound", "coinSlideSound",
          "collectCoinSound", "introSound", "buttonSound", "successSound", "successLastSound",
          "pickObjectSound", "homePageBackgroundSound", "gamePageBackgroundSound"}) {
        v.push_back(s);
    }
    return v;
}();

// The list is pointed to, not copied, so a parameter stays small however long the list is.
struct SceneViews {
    const char* scene;
    const std::vector<std::string>* views;
};

// GoogleTest finds this overload through the type's namespace and prints a parameter as "game"
// instead of as the raw bytes of the struct.
void PrintTo(const SceneViews& s, std::ostream* os) {
    *os << s.scene;
}

// Has no state of its own; it carries the parameter, so that both tests below run once for each
// scene.
class SceneContractViews : public testing::TestWithParam<SceneViews> {};

// A count of 0 means the view is missing; a count of 2 means a lookup by name could reach only one
// of the two. Templates are not counted, as only the tree under the root is walked. EXPECT lets
// one run report every wrong name.
TEST_P(SceneContractViews, EveryBoundViewExistsExactlyOnce) {
    Scene scene = LoadScene(GetParam().scene);
    for (const std::string& name : *GetParam().views) {
        EXPECT_EQ(CountNamed(*scene.root, name), 1) << scene.file << ": view " << name;
    }
}

// Works in two halves: first every sprite name used by a view must be a key of the table, then
// every file of the table must open and begin like an SVG. A table entry is therefore checked even
// when no view uses it.
TEST_P(SceneContractViews, EverySpriteIsInTheTableAndAnSvgFile) {
    Scene scene = LoadScene(GetParam().scene);
    auto check = [&](const View& v) {
        // An image with an empty sprite name is passed over; only a name that is given has to be
        // in the table.
        if (v.image && !v.image->sprite.empty()) {
            EXPECT_TRUE(scene.sprites.count(v.image->sprite))
                << scene.file << ": view " << v.name << " uses unknown sprite " << v.image->sprite;
        }
    };
    Visit(*scene.root, check);
    // Templates are held in a map of their own beside the root, so the walk above does not cover
    // them.
    for (auto& [name, t] : scene.templates) {
        Visit(*t, check);
    }
    for (auto& [key, file] : scene.sprites) {
        std::ifstream in(RESOURCES / file, std::ios::binary);
        // Nothing can be read from a file that did not open, so the first missing one ends the
        // test for this scene.
        ASSERT_TRUE(in) << scene.file << ": sprite " << key << ": no file " << file;
        std::string head(64, '\0');
        in.read(head.data(), static_cast<std::streamsize>(head.size()));
        // A file shorter than 64 bytes leaves zeros at the end of the buffer; cutting to gcount
        // keeps just what was read. An empty file gives an empty string, which fails the check
        // below.
        head.resize(static_cast<size_t>(in.gcount()));
        // The very first bytes decide: a blank line or a comment before the opening tag makes the
        // check fail, even if the rest is a valid SVG.
        EXPECT_TRUE(head.starts_with("<svg") || head.starts_with("<?xml"))
            << scene.file << ": sprite " << key << ": " << file << " is not an SVG file";
    }
}

// The last argument names each case after its scene, so a single one can be picked with a filter
// ending in /game rather than by its index.
INSTANTIATE_TEST_SUITE_P(SceneContract, SceneContractViews,
                         testing::Values(SceneViews{"splash", &SPLASH_VIEWS},
                                         SceneViews{"game", &GAME_VIEWS}),
                         [](const auto& info) { return std::string(info.param.scene); });

// GoogleTest builds a new fixture object for each test, so the scene member is loaded again every
// time and changes made by one test are gone in the next.
class SceneContractGame : public testing::Test {
protected:
    Scene scene = LoadScene("game");
    // Throws instead of returning null, so the tests can chain on the result. GoogleTest reports
    // the exception as a failure of the running test and ends it, so names later in the same loop
    // are then not checked.
    View& Named(const std::string& name) {
        View* v = ViewBinder::FindAny(*scene.root, name);
        if (!v) {
            throw std::runtime_error("no view " + name);
        }
        return *v;
    }
};

TEST_F(SceneContractGame, CaptionedButtonsHaveALabelText) {
    for (const std::string& name : CAPTIONED_BUTTONS) {
        View& b = Named(name);
        EXPECT_TRUE(b.button) << name << " is not a button";
        View* label = b.FindChild("label");
        // Asserted rather than expected, because the next line reads through the pointer.
        ASSERT_NE(label, nullptr) << name << " has no label";
        EXPECT_TRUE(label->text) << name << ": label has no text facet";
    }
}

TEST_F(SceneContractGame, TemplatesHaveTheirNamedChildren) {
    // Maps a template to the views it must contain. They are counted in the whole template, so
    // they may lie at any depth: LetterLabel, for one, sits inside LetterButton, which sits inside
    // LetterBody. An empty list asks only that the template exists and that its top view bears the
    // same name.
    const std::map<std::string, std::vector<std::string>> expected{
        {"tile",
         {"LetterBody", "LetterNormal", "LetterButton", "LetterLabel", "LetterOutline",
          "LetterSearchMark", "LetterWrongMark", "LetterFoundMark", "correcteffect", "patlamaDikey",
          "patlamaYatay"}},
        {"foundWordPanel", {"text"}},
        {"particle", {}},
        {"letterFlight", {"text"}},
        {"coinFlight", {}},
        {"alternativeEntry", {"text"}},
        {"levelRecap",
         {"recapWordsPanel", "recapExtraPanel", "recapExtraTitleText", "recapExtraWordsPanel"}},
        {"recapWordChip", {"text"}},
        {"recapExtraChip", {"text"}}};
    for (auto& [name, children] : expected) {
        auto it = scene.templates.find(name);
        ASSERT_NE(it, scene.templates.end()) << "no template " << name;
        EXPECT_EQ(it->second->name, name);
        for (const std::string& child : children) {
            EXPECT_EQ(CountNamed(*it->second, child), 1) << name << ": child " << child;
        }
    }
    // The count above is content with any view called "text"; here it must also have a text facet
    // to write the word into.
    for (const char* name : {"foundWordPanel", "letterFlight", "alternativeEntry", "recapWordChip",
                             "recapExtraChip"}) {
        EXPECT_TRUE(scene.templates.at(name)->FindChild("text")->text) << name;
    }
    View& recap = *scene.templates.at("levelRecap");
    for (const char* grid : {"recapWordsPanel", "recapExtraWordsPanel"}) {
        const View* view = ViewBinder::FindAny(recap, grid);
        EXPECT_TRUE(view->layout && view->layout->kind == LayoutKind::Grid) << grid;
    }
    EXPECT_TRUE(ViewBinder::FindAny(recap, "recapExtraTitleText")->text);
    // Templates and sprites are separate tables, so "particle" may be a key in both. The names
    // need not agree: the coinFlight template draws the sprite called "coin".
    EXPECT_EQ(scene.templates.at("particle")->image->sprite, "particle");
    EXPECT_EQ(scene.templates.at("coinFlight")->image->sprite, "coin");
}

// Follows the nesting from the tile to LetterBody, and from there to LetterNormal, which has the
// picture, and to LetterButton, which holds the LetterLabel text. The tile and LetterButton each
// need a fade group, so that each has an alpha of its own to set.
TEST_F(SceneContractGame, TileIsAHitTargetWithFadeGroupsAndALetter) {
    const View& tile = *scene.templates.at("tile");
    EXPECT_TRUE(tile.collider);
    EXPECT_EQ(tile.tag, "LetterButtonTag");
    EXPECT_TRUE(tile.fadeGroup);
    // Everything drawn hangs under one body, which a rejected word shakes.
    View* body = tile.FindChild("LetterBody");
    // Each step down is asserted before it is used, so a missing level is reported by name instead
    // of ending the whole run with a null access.
    ASSERT_NE(body, nullptr);
    ASSERT_NE(body->FindChild("LetterNormal"), nullptr);
    ASSERT_TRUE(body->FindChild("LetterNormal")->image);
    EXPECT_EQ(body->FindChild("LetterNormal")->image->sprite, "blueImage");
    View* inner = body->FindChild("LetterButton");
    ASSERT_NE(inner, nullptr);
    EXPECT_TRUE(inner->fadeGroup);
    ASSERT_NE(inner->FindChild("LetterLabel"), nullptr);
    EXPECT_TRUE(inner->FindChild("LetterLabel")->text);
}

TEST_F(SceneContractGame, TablesAndValues) {
    for (const std::string& key : REQUIRED_SPRITES) {
        EXPECT_TRUE(scene.sprites.count(key)) << "no sprite " << key;
    }
    for (const std::string& key : REQUIRED_SOUNDS) {
        auto it = scene.sounds.find(key);
        ASSERT_NE(it, scene.sounds.end()) << "no sound " << key;
        EXPECT_EQ(it->second, "sounds/" + key + ".wav");
    }
    // Presence is asserted apart from the value, so the 0 expected next is known to be stored in
    // the scene and not a result for an absent key.
    ASSERT_TRUE(scene.values.count("admob_yukseklik"));
    EXPECT_EQ(scene.Value("admob_yukseklik"), 0);
}

// Checks the settings the code builds on when it places the board and fills the rows and columns,
// so an edit of the scene file that changes one of them fails here.
TEST_F(SceneContractGame, BoardAndHintPanelAreCentredForTheCodeToPlace) {
    for (const char* name : {"LettersPanel", "hintPanel"}) {
        View& v = Named(name);
        EXPECT_EQ(v.anchorMin, (Vec2{0.5f, 0.5f})) << name;
        EXPECT_EQ(v.anchorMax, (Vec2{0.5f, 0.5f})) << name;
        EXPECT_EQ(v.pivot, (Vec2{0.5f, 0.5f})) << name;
        // Only x is fixed at 0; y is left unchecked, so the scene file may hold any height for
        // these two.
        EXPECT_EQ(v.anchoredPosition.x, 0) << name;
    }
    View& board = Named("LettersPanel");
    ASSERT_TRUE(board.layout);
    EXPECT_EQ(board.layout->kind, LayoutKind::Grid);
    EXPECT_EQ(board.layout->childAlignment, (Vec2{0, 1}));
    // With no spacing here and no padding below, a cell's offset in the grid is just its column
    // and row times the cell size: column 3 with cells of 100 begins at 300.
    EXPECT_EQ(board.layout->spacing, (Vec2{0, 0}));
    EXPECT_EQ(board.layout->paddingLeft + board.layout->paddingRight + board.layout->paddingTop +
                  board.layout->paddingBottom,
              0);
    EXPECT_TRUE(board.fadeGroup);
    ASSERT_TRUE(board.image);
    EXPECT_FALSE(board.image->sprite.empty());
    // The found words run across in three rows and the bucket's words run down in three columns,
    // so the two loops ask for opposite layout kinds.
    for (int i = 1; i <= 3; ++i) {
        View& row = Named("foundWordRow" + std::to_string(i) + "Panel");
        ASSERT_TRUE(row.layout);
        EXPECT_EQ(row.layout->kind, LayoutKind::Horizontal);
    }
    for (int i = 1; i <= 3; ++i) {
        View& column = Named("wordColumn" + std::to_string(i) + "Panel");
        ASSERT_TRUE(column.layout);
        EXPECT_EQ(column.layout->kind, LayoutKind::Vertical);
    }
    EXPECT_EQ(Named("dailyWeeksPanel").layout->kind, LayoutKind::Vertical);
    EXPECT_EQ(Named("levelsContent").layout->kind, LayoutKind::Vertical);
    ASSERT_TRUE(Named("levelsScroll").scroll);
    // Compares addresses: the scroll must refer to this very view in the loaded tree, not to
    // another one with the same settings.
    EXPECT_EQ(Named("levelsScroll").scroll->content, &Named("levelsContent"));
}

TEST_F(SceneContractGame, StartStateAndSpritesTheCodeSwaps) {
    EXPECT_EQ(Named("backgroundImage").image->sprite, "homepageBackground");
    for (const char* name : {"musicButton", "soundButton", "notificationButton"}) {
        // Either picture is accepted, as the test fixes the pair of names and not which of them a
        // switch starts with.
        const std::string& sprite = Named(name).image->sprite;
        EXPECT_TRUE(sprite == "onImage" || sprite == "offImage") << name;
    }
    // The two round images must fill by angle and the two bars further down from side to side. How
    // full they are at the start is not checked.
    for (const char* radial : {"hintBucketCircularImage", "kovaBucketCircularImage"}) {
        EXPECT_EQ(Named(radial).image->fillMethod, FillMethod::Radial) << radial;
    }
    for (const char* bar : {"progressIcImage", "successProgressIcImage"}) {
        EXPECT_EQ(Named(bar).image->fillMethod, FillMethod::Horizontal) << bar;
    }
    // This panel is hidden by a scale of zero and not by its active flag, which is why it is
    // missing from the list of hidden views below.
    EXPECT_EQ(Named("mainSubjectPanel").scale, (Vec2{0, 0}));
    EXPECT_TRUE(Named("homePagePanel").ActiveSelf());
    for (const char* hidden :
         {"gamePagePanel", "wordFieldButton", "gamePageWatchVideoButton",
          "gamePageWatchVideoCompleteCoinPanel", "harikaPanel", "kovaPanel", "successPanel",
          "settingsPanel", "languagePanel", "shopPagePanel", "levelsPanel", "dailyPuzzlePanel",
          "tutorialPanel", "giftPanel", "retentionGoldPanel", "rateUsPanel", "whatsappSharePanel",
          "watchVideoPopupPanel"}) {
        // ActiveSelf is the view's own flag, so each name must be switched off itself; lying under
        // a hidden parent is not enough.
        EXPECT_FALSE(Named(hidden).ActiveSelf()) << hidden << " shows at start";
    }
}

// The window aspects a portrait phone or tablet gives: 9:19.5, 9:16 and 3:4.
class SceneContractAspect : public testing::TestWithParam<float> {
protected:
    // The parameter is the canvas width in canvas units, while the height stays 2340. The root is
    // moved out of the scene into the canvas, so from here on views must be looked up from main,
    // because scene.root is empty.
    void SetUp() override {
        canvas.sizeDelta = {GetParam(), 2340};
        main = canvas.AddChild(std::move(scene.root));
    }
    // Gives a view's rectangle in canvas units with x and y at its lower left corner. Two opposite
    // corners are taken to world space and then put in order, so a mirrored view still gets a
    // positive size: corners at x 40 and -40 become x -40 with width 80. Like Named, it throws
    // when there is no such view.
    Rect WorldRect(const std::string& name) {
        View* v = ViewBinder::FindAny(*main, name);
        if (!v) {
            throw std::runtime_error("no view " + name);
        }
        Rect r = v->LocalRect();
        Vec2 a = v->LocalToWorld({r.x, r.y}), b = v->LocalToWorld({r.x + r.w, r.y + r.h});
        return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
    }
    Scene scene = LoadScene("game");
    // Has no parent and is centred on the world origin, so it reaches from -1170 to 1170 in height
    // and half the parameter to each side.
    View canvas{"Canvas"};
    // Points into the tree that canvas owns after SetUp; it must not be deleted here.
    View* main = nullptr;
};

TEST_P(SceneContractAspect, WarningRestsAboveTheTopAndSlidesOntoTheTopBar) {
    Rect warning = WorldRect("warningPanel");
    Rect bar = WorldRect("topBarPanel");
    // World y grows upwards and 1170 is half of 2340, the top edge. The rectangle's y is its lower
    // edge, so this asks for the whole banner to be above the canvas.
    EXPECT_GE(warning.y, 1170) << "the warning banner shows at rest";
    EXPECT_FLOAT_EQ(bar.y + bar.h, 1170);
    // The bar must span the canvas at all three widths, which a fixed width in the scene file
    // could not do.
    EXPECT_FLOAT_EQ(bar.w, GetParam());
    // Moved to the top bar's world y, the banner must cover the bar exactly.
    View* w = ViewBinder::FindAny(*main, "warningPanel");
    View* t = ViewBinder::FindAny(*main, "topBarPanel");
    // Only y changes, as the slide is vertical; x is passed back as it was.
    w->SetWorldPosition({w->WorldPosition().x, t->WorldPosition().y});
    Rect slid = WorldRect("warningPanel");
    // A world position refers to the pivot, so equal positions give equal rectangles only if both
    // panels have the same height and the same vertical pivot. With heights of 100 and pivots of
    // 0.5 and 1 the banner would come to rest 50 units off the bar.
    EXPECT_FLOAT_EQ(slid.y, bar.y);
    EXPECT_FLOAT_EQ(slid.h, bar.h);
}

TEST_P(SceneContractAspect, ControlsLieOnTheCanvasWithoutOverlapping) {
    const float halfW = GetParam() / 2;
    // Only names within one row are compared with each other. The backButton and levelsButton
    // stand in different rows, so they may share a place, while the settings and shop buttons must
    // keep clear of both.
    const std::vector<std::string> rows[] = {
        {"backButton", "settingsButton", "levelText", "shopCoinPanel", "shopButton"},
        {"settingsButton", "levelsButton", "shopCoinPanel", "shopButton"},
        {"hintSubjectPanel", "searchLetterButton", "shuffleButton", "hintBucketButton"},
        {"startButton", "dailyPuzzleButton"}};
    for (const auto& row : rows) {
        std::vector<Rect> rects;
        for (const std::string& name : row) {
            Rect r = WorldRect(name);
            EXPECT_GE(r.x, -halfW) << name;
            EXPECT_LE(r.x + r.w, halfW) << name;
            EXPECT_GE(r.y, -1170) << name;
            EXPECT_LE(r.y + r.h, 1170) << name;
            // rects[i] belongs to row[i], as rectangles are added in the order of the row.
            // Comparing with the earlier ones only, and adding the new one afterwards, tests each
            // pair once and no control against itself.
            for (size_t i = 0; i < rects.size(); ++i) {
                // Two rectangles are apart when one lies wholly to the side of, above or below the
                // other. Touching edges count as apart: a button ending at x 200 and another
                // starting at 200 do not overlap.
                bool apart = r.x >= rects[i].x + rects[i].w || rects[i].x >= r.x + r.w ||
                             r.y >= rects[i].y + rects[i].h || rects[i].y >= r.y + r.h;
                EXPECT_TRUE(apart) << name << " overlaps " << row[i];
            }
            rects.push_back(r);
        }
    }
}

// The widths follow from the height of 2340: 2340 * 9 / 19.5 is 1080, 2340 * 9 / 16 is 1316.25 and
// 2340 * 3 / 4 is 1755.
INSTANTIATE_TEST_SUITE_P(SceneContract, SceneContractAspect,
                         testing::Values(1080.f, 1316.25f, 1755.f));

} // namespace

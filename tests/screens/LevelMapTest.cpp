/*
 * Tests the level map through a running game: which city, section and rows of five cells a stored
 * level opens, what stays locked, and how taps, drags and closing act on it. GameAt sets the
 * stored level through the database; OpenMap then runs enough frames for the map, which is built
 * over several frames and gets its rows last. The final test calls the MapSections arithmetic
 * directly. City 1 holds levels 1 to 15 in three sections of five; later cities hold up to 50 in
 * five sections of ten.
 */
#include "screens/map/MapSections.h"
#include "support/GameHarness.h"

#include <gtest/gtest.h>

namespace {

// A game on the home page with a list of `levels` one-word levels and stored level `stored`.
std::unique_ptr<GameHarness> GameAt(int levels, int stored) {
    auto game = std::make_unique<GameHarness>(
        std::vector<FixtureLevel>(levels, FixtureLevel{{"CAT"}, {"CAT"}, "Pets"}),
        std::vector<std::string>{"CAT"});
    game->OpenGame();
    // The stored level starts at 1 and each call moves it up by one, so `stored` = 16 takes 15
    // calls and 1 takes none.
    for (int i = 1; i < stored; ++i)
        game->Page().Context().db->updateUserLevel("en");
    // The home page is loaded again because OpenGame ran before the stored level was raised.
    game->Page().LoadHomePage();
    return game;
}

// Opens the map and lets it build: one city a frame, then the open section's rows.
void OpenMap(GameHarness& game) {
    game.Tap(*game.Page().Header().levelsButton);
    // For 600 levels this is 13 cities + 4 = 17 frames; the spare ones cover the tap and the rows
    // that follow the last city.
    game.RunFrames(MapSections::CityCount(
                       static_cast<int>(game.Page().Context().LogoListForSelectedLanguage.size())) +
                   4);
}

// The cell showing level v among the open rows, or null.
View* CellOf(const LevelMap& map, int v) {
    // Only the open section has rows, so a level of any other section gives null. Hidden cells are
    // passed over, and the view found is of no use once the map closes and drops its rows.
    for (const CityRow& row : map.Rows())
        for (int i = 0; i < 5; ++i)
            if (row.LevelPanels[i]->ActiveSelf() &&
                row.LevelTexts[i]->text->text == std::to_string(v))
                return row.LevelPanels[i];
    return nullptr;
}

// How far below the scroll view's top edge a city panel's top stands.
float TopBelowViewport(const LevelMap& map, int index) {
    // `index` counts from 0, so city 2 is index 1. The panel's top edge goes through world space
    // into the scroll view's own space, where y grows upwards; a viewport top at 500 and a panel
    // top at 470 give 30, and a panel scrolled past the edge gives a negative result.
    const View& panel = *map.Cities()[index].panel;
    Rect own = panel.LocalRect();
    Vec2 top = map.ScrollView->WorldToLocal(panel.LocalToWorld({0, own.y + own.h}));
    Rect viewport = map.ScrollView->LocalRect();
    return viewport.y + viewport.h - top.y;
}

} // namespace

TEST(LevelMap, OpensTheStoredLevelsSection) {
    struct Case {
        int stored;
        int city, section;
        std::vector<int> rowStarts;
        int snapIndex; // the panel scrolled to the top, -1: the list stays at its top
        bool city1Badge;
    };
    // City 2 starts at level 16 and city 3 at 66, so level 70 lies in city 3's first section, 66
    // to 75, with rows at 66 and 71. The panel snapped to the top is that of the city before the
    // open one: index 1 is city 2. City 1's sections have a single row, hence only 11 for level
    // 12.
    for (const Case& c : {Case{1, 1, 1, {1}, -1, false}, Case{16, 2, 1, {16, 21}, 0, true},
                          Case{70, 3, 1, {66, 71}, 1, true}, Case{12, 1, 3, {11}, -1, false}}) {
        SCOPED_TRACE("stored level " + std::to_string(c.stored));
        auto game = GameAt(600, c.stored);
        OpenMap(*game);
        const LevelMap& map = game->Page().Map();
        // City 1 takes 15 levels and the other 585 need twelve cities of 50, the last one partly
        // filled.
        ASSERT_EQ(map.Cities().size(), 13u);
        EXPECT_EQ(map.OpenCity(), c.city);
        EXPECT_EQ(map.OpenSection(), c.section);
        ASSERT_EQ(map.Rows().size(), c.rowStarts.size());
        EXPECT_TRUE(map.Cities()[c.city - 1].CityLevelsPanel->ActiveSelf());
        EXPECT_EQ(map.Cities()[0].CheckBadgeImage->ActiveSelf(), c.city1Badge);
        for (std::size_t r = 0; r < c.rowStarts.size(); ++r) {
            const CityRow& row = map.Rows()[r];
            EXPECT_EQ(row.row->Parent(), map.Cities()[c.city - 1].CityLevelsPanel);
            for (int i = 0; i < 5; ++i) {
                int v = c.rowStarts[r] + i;
                EXPECT_EQ(row.LevelTexts[i]->text->text, std::to_string(v));
                // Three states meet at the stored level: those before it are checked and open, the
                // level itself is open and highlighted but not checked, and those after it are
                // disabled. Comparing each flag with a condition also catches one that is set
                // where it should not be.
                EXPECT_EQ(row.LevelCheckedImages[i]->ActiveSelf(), v < c.stored) << v;
                EXPECT_EQ(row.LevelPanels[i]->button->enabled, v <= c.stored) << v;
                EXPECT_EQ(row.LevelImages[i]->image->sprite == "images/level_number_back_secili",
                          v == c.stored)
                    << v;
            }
        }
        // A snapped panel rests 30 below the viewport's top edge, not flush with it.
        if (c.snapIndex < 0)
            EXPECT_FLOAT_EQ(map.ScrollViewContent->anchoredPosition.y, 0);
        else
            EXPECT_NEAR(TopBelowViewport(map, c.snapIndex), 30, 0.5f);
    }
}

TEST(LevelMap, SectionsLockUntilTheirFirstLevelIsReached) {
    auto game = GameAt(600, 70);
    OpenMap(*game);
    const LevelMap& map = game->Page().Map();
    struct Case {
        int city, section;
        bool open;
    };
    // With 70 stored, section 3/1 is open because it starts at 66, while 3/2 starts at 76 and 4/1
    // at 116. Only a section's first level counts, so one that is partly played is open as well.
    for (const Case& c : {Case{1, 3, true}, Case{2, 5, true}, Case{3, 1, true}, Case{3, 2, false},
                          Case{4, 1, false}}) {
        const View& section = *map.Cities()[c.city - 1].CityPanels[c.section - 1];
        const View& thumb = *map.Cities()[c.city - 1].CityImages[c.section - 1];
        EXPECT_EQ(section.button->enabled, c.open) << c.city << "/" << c.section;
        EXPECT_EQ(thumb.image->sprite == "images/locked_level", !c.open)
            << c.city << "/" << c.section;
    }
    EXPECT_EQ(map.Cities()[1].CityImages[4]->image->sprite, "city/thumb/amsterdam5");
    EXPECT_FALSE(map.Cities()[0].CityPanels[3]->ActiveSelf()) << "city 1 has three sections";
    EXPECT_TRUE(map.Cities()[1].CheckBadgeImage->ActiveSelf());
    EXPECT_FALSE(map.Cities()[2].CheckBadgeImage->ActiveSelf());
}

TEST(LevelMap, TheListsLengthDecidesTheCitiesAndTheirSections) {
    struct Case {
        int levels;
        int stored;
        std::size_t cities;
        int lastCitySections;
        int openCity, openSection; // where the map opens
        std::vector<int> rowStarts;
        int shownInLastRow;
    };
    // With 120 levels, city 4 holds just 116 to 120: one section with one row. With 118 that row
    // shows three cells. Stored level 116 of 115 is past the end, so the map opens the last
    // section there is, 106 to 115.
    for (const Case& c :
         {Case{120, 116, 4, 1, 4, 1, {116}, 5}, Case{115, 20, 3, 5, 2, 1, {16, 21}, 5},
          Case{115, 116, 3, 5, 3, 5, {106, 111}, 5}, Case{118, 117, 4, 1, 4, 1, {116}, 3}}) {
        SCOPED_TRACE(std::to_string(c.levels) + " levels, stored " + std::to_string(c.stored));
        auto game = GameAt(c.levels, c.stored);
        OpenMap(*game);
        const LevelMap& map = game->Page().Map();
        ASSERT_EQ(map.Cities().size(), c.cities);
        const CityClass& last = map.Cities().back();
        for (int j = 0; j < 5; ++j)
            EXPECT_EQ(last.CityPanels[j]->ActiveSelf(), j < c.lastCitySections) << j;
        EXPECT_EQ(map.OpenCity(), c.openCity);
        EXPECT_EQ(map.OpenSection(), c.openSection);
        ASSERT_EQ(map.Rows().size(), c.rowStarts.size());
        for (std::size_t r = 0; r < c.rowStarts.size(); ++r)
            EXPECT_EQ(map.Rows()[r].LevelTexts[0]->text->text, std::to_string(c.rowStarts[r]));
        // Cells for levels the list does not hold are not shown.
        const CityRow& row = map.Rows().back();
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(row.LevelPanels[i]->ActiveSelf(), i < c.shownInLastRow) << i;
    }
}

TEST(LevelMap, ATapOpensAReachedLevelAndClosesTheMap) {
    struct Case {
        int tapped;
        int mode, number; // -1: the map stays open
    };
    // Level 16 lies before the stored 20 and is loaded as a replay, with its own number as the
    // mode; the stored level itself loads with mode -1.
    for (const Case& c : {Case{16, 16, 16}, Case{20, -1, 20}, Case{21, 0, 0}}) {
        SCOPED_TRACE("tapped " + std::to_string(c.tapped));
        auto game = GameAt(120, 20);
        OpenMap(*game);
        GamePage& page = game->Page();
        View* cell = CellOf(page.Map(), c.tapped);
        ASSERT_NE(cell, nullptr);
        game->Tap(*cell);
        // Number 0 marks the tap that must do nothing. Cell 21 is on show, since the open section
        // runs from 16 to 25, but it lies past the stored level.
        if (c.number == 0) {
            EXPECT_EQ(page.PageState(), 0) << "a level past the stored one is not open";
            EXPECT_TRUE(page.Map().levelsPanel->ActiveSelf());
            continue;
        }
        EXPECT_EQ(page.PageState(), 1);
        EXPECT_EQ(page.Play().LoadMode(), c.mode);
        EXPECT_EQ(page.Play().LevelNumber(), c.number);
        EXPECT_FALSE(page.Map().levelsPanel->ActiveSelf());
        EXPECT_TRUE(page.Header().backgroundImage->ActiveSelf());
        EXPECT_TRUE(page.Map().Cities().empty());
        EXPECT_TRUE(page.Map().Rows().empty());
        // The lists are empty at once, while the views under the scroll content are given two
        // frames to go.
        game->RunFrames(2);
        EXPECT_TRUE(page.Map().ScrollViewContent->Children().empty());
    }
}

TEST(LevelMap, ADragThatStartsOnACellScrollsInsteadOfOpeningIt) {
    auto game = GameAt(600, 20);
    OpenMap(*game);
    GamePage& page = game->Page();
    // Level 16 is below the stored 20, so a plain tap on this cell would open it; only the drag
    // can keep the page unchanged.
    View* cell = CellOf(page.Map(), 16);
    ASSERT_NE(cell, nullptr);
    float before = page.Map().ScrollViewContent->anchoredPosition.y;
    Vec2 at = cell->WorldPosition();
    game->PressWorld(at);
    // Each move is measured from the starting point, so the finger ends 300 above it, not at the
    // sum of the steps.
    for (int step = 1; step <= 6; ++step)
        game->MoveToWorld(at + Vec2{0, 50.0f * step});
    game->Release();
    game->RunFrames(30);
    EXPECT_EQ(page.PageState(), 0) << "the drag opened the level";
    EXPECT_TRUE(page.Map().levelsPanel->ActiveSelf());
    EXPECT_GT(page.Map().ScrollViewContent->anchoredPosition.y, before + 200);
}

TEST(LevelMap, ClosingTheMapWhileItBuildsStopsTheBuild) {
    for (bool citiesDone : {false, true}) {
        SCOPED_TRACE(citiesDone ? "while the open section waits for its rows"
                                : "while the cities are added");
        auto game = GameAt(600, 70);
        GamePage& page = game->Page();
        game->Tap(*page.Header().levelsButton);
        game->RunFrames(2);
        // Building() turns false once the cities are in, but the rows come a frame later. Stepping
        // one frame at a time stops in that gap, which the assertion on the empty rows confirms.
        while (citiesDone && page.Map().Building())
            game->RunFrames(1);
        ASSERT_TRUE(page.Map().Rows().empty());
        // While cities are being added there must be fewer than 13; once they are done all 13 are
        // allowed.
        ASSERT_LT(page.Map().Cities().size(), citiesDone ? 14u : 13u);
        game->Back();
        // A full build fits in the 17 frames OpenMap runs, so a build that had survived the
        // closing would show within these 30.
        game->RunFrames(30);
        EXPECT_FALSE(page.Map().levelsPanel->ActiveSelf());
        EXPECT_TRUE(page.Map().Cities().empty());
        EXPECT_TRUE(page.Map().Rows().empty());
        EXPECT_TRUE(page.Map().ScrollViewContent->Children().empty());
        EXPECT_TRUE(page.Header().levelsButton->ActiveSelf());
        EXPECT_TRUE(page.Header().backgroundImage->ActiveSelf());
        // Opened again, it builds afresh.
        OpenMap(*game);
        EXPECT_EQ(page.Map().Cities().size(), 13u);
        EXPECT_EQ(page.Map().Rows().size(), 2u);
        EXPECT_FALSE(page.Header().backgroundImage->ActiveSelf()) << "hidden under the map";
    }
}

TEST(LevelMap, TheCentreButtonReopensTheCurrentSection) {
    auto game = GameAt(600, 70);
    OpenMap(*game);
    GamePage& page = game->Page();
    // City 2's fifth section holds levels 56 to 65. Its panel can be tapped without scrolling, as
    // the map opened with city 2 snapped to the top.
    game->Tap(*page.Map().Cities()[1].CityPanels[4]);
    game->RunFrames(2);
    EXPECT_EQ(page.Map().OpenCity(), 2);
    EXPECT_EQ(page.Map().OpenSection(), 5);
    EXPECT_EQ(page.Map().Rows().size(), 2u);
    EXPECT_EQ(page.Map().Rows()[0].LevelTexts[0]->text->text, "56");
    game->Tap(*page.Map().centerButton);
    // Two frames are enough here because the cities stay and only the rows are replaced.
    game->RunFrames(2);
    EXPECT_EQ(page.Map().OpenCity(), 3);
    EXPECT_EQ(page.Map().OpenSection(), 1);
    EXPECT_EQ(page.Map().Rows().size(), 2u);
    EXPECT_NEAR(TopBelowViewport(page.Map(), 1), 30, 0.5f);
}

TEST(MapSections, CitiesSectionsAndTargets) {
    struct Case {
        int n;
        int cities;
    };
    // The counts step up just after a city is full: 15 levels fit in one city and 16 need two,
    // then 65 and 66, and so on every 50.
    for (const Case& c : {Case{0, 0}, Case{1, 1}, Case{15, 1}, Case{16, 2}, Case{65, 2},
                          Case{66, 3}, Case{115, 3}, Case{120, 4}, Case{1565, 32}, Case{1566, 33}})
        EXPECT_EQ(MapSections::CityCount(c.n), c.cities) << c.n;
    EXPECT_EQ(MapSections::Entry(32).city_name, "LONDON");
    EXPECT_EQ(MapSections::Entry(33).city_name, "AMSTERDAM") << "the table repeats from city 2";
    EXPECT_EQ(MapSections::RowStarts(2, 1, 100), (std::vector<int>{16, 21}));
    // The section would run from 116 to 125, but the row at 121 is dropped because the list ends
    // at 120.
    EXPECT_EQ(MapSections::RowStarts(4, 1, 120), (std::vector<int>{116}));
    struct Target {
        int L, n;
        int city, section, snap;
    };
    // The snap index is the city number less two, which gives -1 for city 1. Level 126 of 120 is
    // brought back into the list's last section; taken as it is, it would fall in city 4's second
    // section.
    for (const Target& t :
         {Target{5, 300, 1, 1, -1}, Target{6, 300, 1, 2, -1}, Target{16, 300, 2, 1, 0},
          Target{70, 300, 3, 1, 1}, Target{301, 300, 7, 4, 5}, Target{126, 120, 4, 1, 2}}) {
        MapSections::Target got = MapSections::TargetFor(t.L, t.n);
        EXPECT_EQ(got.city, t.city) << t.L << " of " << t.n;
        EXPECT_EQ(got.section, t.section) << t.L << " of " << t.n;
        EXPECT_EQ(got.snapIndex, t.snap) << t.L << " of " << t.n;
    }
}

/*
 * Plays short games on a board of two rows and three columns and checks what the player sees of
 * each tile state: the mark drawn on it, its sprite and tint under either palette, and the shake
 * after a rejected word. Game() prepares the board at level 5, and CellsDrawnWith() translates the
 * meshes of the last frame back into cell numbers. Because it reads a finished frame, a test has
 * to run frames between an input and the check of its marks.
 */
#include "screens/boardplay/TilePalette.h"
#include "support/GameHarness.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <set>

namespace {

// SUN and the reversed TAR on a board of two rows; the dictionary knows neither RA nor UN.
std::unique_ptr<GameHarness> Game(bool colourBlind) {
    // Five equal levels, so that level 5 has this board as well. Cells count row by row: R, A, T
    // are 0 to 2 and S, U, N are 3 to 5, so TAR runs from cell 2 back to 0.
    std::vector<FixtureLevel> levels(5, FixtureLevel{{"RAT", "SUN"}, {"SUN", "TAR"}});
    auto game = std::make_unique<GameHarness>(levels, std::vector<std::string>{"NUS"});
    game->engine->access.colourBlindPalette = colourBlind;
    game->engine->buildDrawListHeadless = true;
    game->OpenGame();
    // Four raises bring the user from level 1 to 5, past the tutorial steps whose overlay could
    // hold off the swipes.
    for (int i = 1; i < 5; ++i)
        game->Page().Context().db->updateUserLevel("en");
    game->StartLevel();
    return game;
}

// The cells under the meshes of the last frame drawn with the tile sprite `file`.
std::set<int> CellsDrawnWith(GameHarness& game, const std::string& file) {
    std::set<int> cells;
    int count = static_cast<int>(game.Page().Play().CellsX().size());
    for (const DrawCommand& command : game.engine->LastDrawList()) {
        // Matching the end of the path ignores the folder. Meshes without vertices are skipped
        // because the average below divides by their number.
        if (command.kind != DrawKind::Mesh || !command.spritePath.ends_with(file) ||
            command.vertices.empty())
            continue;
        Vec2 centre;
        for (const DrawVertex& vertex : command.vertices)
            centre = {centre.x + vertex.position.x, centre.y + vertex.position.y};
        centre = {centre.x / command.vertices.size(), centre.y / command.vertices.size()};
        // The mean of the vertices is matched to the nearest cell, so a mark that is slightly
        // moved or scaled still counts for its tile. On a board without cells -1 would stay and
        // enter the set, which then is not empty.
        int nearest = -1;
        float best = std::numeric_limits<float>::max();
        for (int cell = 0; cell < count; ++cell) {
            Vec2 at = game.CellScreen(cell);
            float d = std::hypot(at.x - centre.x, at.y - centre.y);
            if (d < best)
                best = d, nearest = cell;
        }
        cells.insert(nearest);
    }
    return cells;
}

const char* OUTLINE = "tile_outline.svg";
const char* SEARCH = "tile_search_mark.svg";
const char* CROSS = "tile_wrong_mark.svg";
const char* CHECK = "tile_found_mark.svg";

// The parameter is the colour-blind setting handed to Game().
class TileStates : public testing::TestWithParam<bool> {};

// Each state draws its own shape on exactly its tiles, whichever palette tints them.
TEST_P(TileStates, EveryStateDrawsItsShape) {
    auto game = Game(GetParam());
    GamePage& page = game->Page();
    // With no mark on a fresh board, the marks found later must come from the steps below.
    for (const char* mark : {OUTLINE, SEARCH, CROSS, CHECK})
        EXPECT_TRUE(CellsDrawnWith(*game, mark).empty()) << mark << " on a fresh board";

    game->Tap(*page.HintButtons().searchLetterButton);
    game->RunFrames(1);
    EXPECT_EQ(CellsDrawnWith(*game, SEARCH), std::set<int>{2}) << "TAR starts at the right";

    game->Press(3);
    game->MoveTo(4);
    game->RunFrames(2);
    EXPECT_EQ(CellsDrawnWith(*game, OUTLINE), (std::set<int>{3, 4})) << "SU held";
    game->Release();
    game->RunFrames(1);
    EXPECT_EQ(CellsDrawnWith(*game, CROSS), (std::set<int>{3, 4})) << "SU is no word";
    EXPECT_TRUE(CellsDrawnWith(*game, OUTLINE).empty());
    // Half a second outlasts the flash. The same wait further down clears the rejected TA before
    // SUN is selected.
    game->RunSeconds(0.5);
    EXPECT_TRUE(CellsDrawnWith(*game, CROSS).empty()) << "the cross goes with the flash";

    // A searched tile keeps its badge while it is selected.
    game->Press(2);
    game->MoveTo(1);
    game->RunFrames(2);
    // The set is sorted, so the selection from 2 to 1 is expected as {1, 2}.
    EXPECT_EQ(CellsDrawnWith(*game, OUTLINE), (std::set<int>{1, 2}));
    EXPECT_EQ(CellsDrawnWith(*game, SEARCH), std::set<int>{2});
    game->Release();
    game->RunSeconds(0.5);

    game->Press(3);
    // Moving straight from 3 to 5 must also take in cell 4 between them.
    game->MoveTo(5);
    game->Release();
    game->RunSeconds(0.15);
    EXPECT_EQ(CellsDrawnWith(*game, CHECK), (std::set<int>{3, 4, 5})) << "SUN found";
}

// The lambda names the two runs in the test output, in place of the bare index.
INSTANTIATE_TEST_SUITE_P(Palettes, TileStates, testing::Values(false, true),
                         [](const auto& info) { return info.param ? "ColourBlind" : "Standard"; });

TEST(TilePalette, ApplyPaletteRepaintsTheBoardAtOnce) {
    auto game = Game(false);
    GamePage& page = game->Page();
    game->Tap(*page.HintButtons().searchLetterButton);
    // The reference is kept across the palette changes, so the checks apply to the existing tile
    // and not to one from a rebuilt board.
    const LetterClass& searched = *page.Play().Tiles()[2];
    ASSERT_TRUE(searched.Searched());
    EXPECT_EQ(searched.LetterNormal->image->sprite, "orangeImage");

    game->engine->access.colourBlindPalette = true;
    // No frame runs between this call and the checks, so the repaint has to be complete when it
    // returns.
    page.Play().ApplyPalette();
    const TileLook& look = TilePalette::ColourBlind().searched;
    EXPECT_EQ(searched.LetterNormal->image->sprite, look.sprite);
    EXPECT_EQ(searched.LetterNormal->image->colour, TilePalette::Tint(look));

    game->engine->access.colourBlindPalette = false;
    page.Play().ApplyPalette();
    EXPECT_EQ(searched.LetterNormal->image->sprite, "orangeImage");
    EXPECT_EQ(searched.LetterNormal->image->colour,
              TilePalette::Tint(TilePalette::Standard().searched));
}

// Here the palette changes through the settings buttons alone. The test never calls
// ApplyPalette(), so the switch itself has to reach the board under the open panels.
TEST(TilePalette, TheSettingsSwitchRepaintsTheBoardBeneathIt) {
    auto game = Game(false);
    GamePage& page = game->Page();
    game->Tap(*page.HintButtons().searchLetterButton);
    const LetterClass& searched = *page.Play().Tiles()[2];
    ASSERT_TRUE(searched.Searched());
    game->Tap(*page.Header().settingsButton);
    game->Tap(*page.SettingsPanels().displayOptionsButton);
    game->Tap(*page.SettingsPanels().colourBlindButton);
    EXPECT_TRUE(game->engine->access.colourBlindPalette);
    const TileLook& look = TilePalette::ColourBlind().searched;
    EXPECT_EQ(searched.LetterNormal->image->sprite, look.sprite);
    EXPECT_EQ(searched.LetterNormal->image->colour, TilePalette::Tint(look));
}

// A word that is no word shakes its tiles, unless the player asked for less motion; the tiles
// come back to their places either way.
TEST(TileShake, ARejectedWordShakesUnlessMotionIsReduced) {
    for (bool reduced : {false, true}) {
        auto game = Game(false);
        game->engine->access.reducedMotion = reduced;
        GamePage& page = game->Page();
        const LetterClass& s = *page.Play().Tiles()[3];
        game->Press(3);
        game->MoveTo(4);
        game->Release();
        float moved = 0;
        for (int frame = 0; frame < 10; ++frame) {
            game->RunFrames(1);
            // A shake swings through zero, so a single sample could miss it. The largest offset
            // over ten frames is kept instead.
            moved = std::max(moved, std::fabs(s.LetterBody->anchoredPosition.x));
        }
        // Compares two truth values: the tile must move by more than one unit exactly when motion
        // is not reduced.
        EXPECT_EQ(moved > 1, !reduced) << "reduced motion " << reduced;
        game->RunSeconds(0.5);
        EXPECT_EQ(s.LetterBody->anchoredPosition, (Vec2{0, 0}));
    }
}

} // namespace

/*
 * Checks that the letter board fits the canvas and lies centred in its panel at many window sizes,
 * both when a level starts and after the window is resized. Most tests set the backend's screen
 * pixels, load a level in a GameHarness, let frames run and then call ExpectTilesInTheirCells,
 * which compares tiles with positions computed from the panel's rect and the tile width. All of
 * this is in world units, with the canvas centred on the origin. The last test leaves the game
 * page out and reads the pixels of the drawn background instead.
 */
#include "engine/SceneReader.h"
#include "engine/sdl/SdlFonts.h"
#include "engine/sdl/SdlOffscreenRenderer.h"
#include "support/GameHarness.h"
#include "support/ViewRects.h"

#include <gtest/gtest.h>

namespace {

// A board of `rows` x `columns` letters; its only word is the bottom row.
FixtureLevel Board(int rows, int columns) {
    // Row r repeats the letter 'A' + r, so Board(2, 3) is AAA over BBB with the word BBB. `rows`
    // must be at least 1, since back() needs a row to return.
    FixtureLevel level;
    for (int r = 0; r < rows; ++r)
        level.rows.push_back(std::string(columns, static_cast<char>('A' + r)));
    level.words = {level.rows.back()};
    return level;
}

struct Size {
    int rows;
    int columns;
};
// The order matters: entry i is loaded as level i + 1.
const Size SIZES[] = {{2, 3}, {4, 5}, {5, 6}, {6, 6}, {7, 9}, {8, 10}, {10, 10}};

// The horizontal margins between the board panel's edges and its outer tiles, in canvas units.
std::pair<float, float> Margins(GamePage& page) {
    BoardPlay& play = page.Play();
    const View& panel = *play.LettersPanel;
    float half = play.TileWidth() / 2;
    // The cell list must not be empty, because both iterators are dereferenced below.
    auto [minX, maxX] = std::minmax_element(play.CellsX().begin(), play.CellsX().end());
    Vec2 left = panel.LocalToWorld({panel.LocalRect().x, 0});
    Vec2 right = panel.LocalToWorld({panel.LocalRect().x + panel.LocalRect().w, 0});
    // The cells hold tile centres, so half a tile leads to the outer edge. With 100-unit tiles
    // centred at -100, 0 and 100 in a panel from -160 to 160, the left margin is -100 - 50 + 160 =
    // 10 and the right one 160 - 150 = 10.
    return {*minX - half - left.x, right.x - (*maxX + half)};
}

// Touching edges count as inside, and half a unit of overhang is forgiven so that float rounding
// in the layout fails no test.
bool Inside(const Rect& inner, const Rect& outer) {
    constexpr float SLACK = 0.5f;
    return inner.x >= outer.x - SLACK && inner.y >= outer.y - SLACK &&
           inner.x + inner.w <= outer.x + outer.w + SLACK &&
           inner.y + inner.h <= outer.y + outer.h + SLACK;
}

// The comparisons are strict: two rects that only share an edge do not overlap.
bool Overlap(const Rect& a, const Rect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

// Every tile in play stands in its cell: the tiles' spacing is their width, their block is
// centred in the board panel and lies inside it.
void ExpectTilesInTheirCells(GamePage& page) {
    BoardPlay& play = page.Play();
    const BoardModel& model = play.Model();
    float width = play.TileWidth();
    Rect panel = WorldRect(*play.LettersPanel);
    auto [left, right] = Margins(page);
    // Equal margins are checked first, since the column positions below are measured from the left
    // margin alone.
    EXPECT_NEAR(left, right, 0.5f);
    for (std::size_t cell = 0; cell < model.holdrealid.size(); ++cell) {
        int index = model.holdrealid[cell];
        // A negative entry marks an empty cell, which has no tile to index.
        if (index < 0)
            continue;
        const View& tile = *play.Tiles()[index]->view;
        // Cells are numbered row by row from the top left: with 3 columns, cell 7 is row 2, column
        // 1.
        int row = static_cast<int>(cell) / model.constcolumn;
        int column = static_cast<int>(cell) % model.constcolumn;
        Vec2 at = tile.WorldPosition();
        EXPECT_NEAR(at.x, panel.x + left + (column + 0.5f) * width, 0.5f) << "cell " << cell;
        // World y grows upwards while rows count downwards, so the centres are measured from the
        // panel's top edge. With 100-unit tiles, row 0 lies 50 below it and row 1 lies 150 below
        // it.
        EXPECT_NEAR(at.y, panel.y + panel.h - (row + 0.5f) * width, 0.5f) << "cell " << cell;
        EXPECT_NEAR(tile.Size().x, width, 0.01f) << "cell " << cell;
        EXPECT_TRUE(Inside(WorldRect(tile), panel)) << "cell " << cell;
    }
}

// Width over height runs from 0.25 (300 x 1200) to about 0.57 (400 x 700).
const Vec2 PORTRAITS[] = {{300, 1200}, {360, 640},   {400, 700},   {450, 1170}, {540, 1170},
                          {720, 1280}, {1080, 1920}, {1080, 2400}, {1440, 3200}};

} // namespace

TEST(BoardLayout, EveryPortraitSizeShowsTheWholeGamePage) {
    // Level 7 stands 20 units higher; its board is the tallest the rows above leave room for.
    std::vector<FixtureLevel> levels(7, Board(9, 10));
    for (Vec2 screen : PORTRAITS) {
        SCOPED_TRACE(testing::Message() << screen.x << " x " << screen.y);
        // Each size gets a fresh game, sized before it opens, so this covers the first layout and
        // not a resize.
        GameHarness game(levels, {});
        game.backend.SetScreenPixels(screen);
        game.OpenGame();
        GamePage& page = game.Page();
        page.LoadGamePage(7);
        game.WaitForBoard();
        Vec2 size = game.engine->Space().CanvasSize();
        Rect canvas{-size.x / 2, -size.y / 2, size.x, size.y};
        Rect topBar = WorldRect(*page.Header().topBarPanel);
        EXPECT_TRUE(Inside(topBar, canvas)) << "the top bar";
        EXPECT_TRUE(page.Header().levelText->ActiveInHierarchy());
        EXPECT_TRUE(Inside(WorldRect(*page.Header().levelText), topBar)) << "the level number";
        Rect board = WorldRect(*page.Play().LettersPanel);
        EXPECT_TRUE(Inside(board, canvas)) << "the board";
        EXPECT_FALSE(Overlap(board, topBar));
        // The 220 is the 200 that the resize test below expects on level 1 plus level 7's extra 20
        // units.
        EXPECT_NEAR(board.y, canvas.y + 220, 0.5f) << "the board stands on the bottom margin";
        // The subject and the three hint buttons share the page with the board, and a tall board
        // would run into them first.
        for (const View* view :
             {page.Play().subjectText, page.HintButtons().searchLetterButton,
              page.HintButtons().shuffleButton, page.HintButtons().hintBucketButton}) {
            Rect r = WorldRect(*view);
            EXPECT_TRUE(Inside(r, canvas)) << view->name;
            EXPECT_FALSE(Overlap(r, board)) << view->name;
        }
        ExpectTilesInTheirCells(page);
    }
}

TEST(BoardLayout, AResizeOfARunningLevelLaysTheTilesOutWithTheirPanel) {
    GameHarness game({{{"00000", "WAVE0", "SHELL", "OCEAN"}, {"OCEAN", "WAVE", "SHELL"}}}, {});
    game.OpenGame();
    game.StartLevel();
    GamePage& page = game.Page();
    // With 5 columns, cells 10 to 14 are the third row; once they are gone, WAVE in the row above
    // drops into them.
    game.Swipe(10, 14, 4, 0.55); // SHELL: WAVE is falling when the window changes
    for (Vec2 screen : {Vec2{400, 700}, Vec2{450, 1170}, Vec2{1080, 2400}, Vec2{540, 1170}}) {
        SCOPED_TRACE(testing::Message() << screen.x << " x " << screen.y);
        game.backend.SetScreenPixels(screen);
        // The frames give the layout a chance to react to the new size before it is measured.
        game.RunFrames(2);
        ExpectTilesInTheirCells(page);
        Rect board = WorldRect(*page.Play().LettersPanel);
        EXPECT_NEAR(board.y, -game.engine->Space().CanvasSize().y / 2 + 200, 0.5f);
    }
    game.RunSeconds(1);
    ExpectTilesInTheirCells(page);
    game.backend.SetScreenPixels({400, 700});
    game.RunFrames(2);
    // OCEAN was the bottom row from the start, so its cell numbers are unchanged while their place
    // on screen is new. The swipe succeeds only if the pointer is matched against the resized
    // cells.
    game.Swipe(15, 19); // OCEAN where it stands now
    EXPECT_EQ(page.Play().Model().kalanKelimeler, std::vector<std::string>{"WAVE"});
}

TEST(BoardLayout, ABoardLaidOutInAWideWindowStaysOnScreenAfterEveryResize) {
    // A tablet-shaped window gives a canvas wider than a phone's (1755 units): the panel's
    // quarter-tile margin must not reach past its edges, there or after any later resize.
    std::vector<FixtureLevel> levels(7, Board(8, 10));
    GameHarness game(levels, {});
    game.backend.SetScreenPixels({768, 1024});
    game.OpenGame();
    GamePage& page = game.Page();
    page.LoadGamePage(7);
    game.WaitForBoard();
    // The first size repeats the starting one and so checks the untouched layout; the last returns
    // to it after narrower and landscape windows, which shows that nothing adds up from resize to
    // resize.
    for (Vec2 screen :
         {Vec2{768, 1024}, Vec2{540, 1170}, Vec2{1024, 768}, Vec2{300, 1200}, Vec2{768, 1024}}) {
        SCOPED_TRACE(testing::Message() << screen.x << " x " << screen.y);
        game.backend.SetScreenPixels(screen);
        game.RunFrames(2);
        Vec2 size = game.engine->Space().CanvasSize();
        Rect canvas{-size.x / 2, -size.y / 2, size.x, size.y};
        Rect board = WorldRect(*page.Play().LettersPanel);
        EXPECT_TRUE(Inside(board, canvas)) << "the board from x " << board.x << ", " << board.w
                                           << " wide, on a canvas " << size.x << " wide";
        ExpectTilesInTheirCells(page);
    }
}

TEST(BoardLayout, AResizeAroundTheFrameTheCellsAreRecordedStillFindsThemOnScreen) {
    // The cells are read from the first board's grid one frame after the tiles are placed; a
    // resize in the frames around that must not leave them where the old canvas had them.
    std::vector<FixtureLevel> levels(7, Board(8, 10));
    // The frame count is measured by a probe game, so the test follows along if the board starts
    // to record its cells earlier or later.
    int recorded = 0;
    {
        GameHarness probe(levels, {});
        probe.backend.SetScreenPixels({768, 1024});
        probe.OpenGame();
        probe.Page().LoadGamePage(7);
        // The limit of 600 frames turns a board that never records its cells into a failure
        // instead of an endless loop.
        while (probe.Page().Play().CellsX().empty() && recorded < 600) {
            probe.RunFrames(1);
            ++recorded;
        }
        ASSERT_LT(recorded, 600) << "the board never recorded its cells";
    }
    // If the probe needed 10 frames, the resize comes after 7, 8, 9 and 10 frames, each time in a
    // new game.
    for (int frames = recorded - 3; frames <= recorded; ++frames) {
        SCOPED_TRACE(testing::Message() << "resized after " << frames << " frames");
        GameHarness game(levels, {});
        game.backend.SetScreenPixels({768, 1024});
        game.OpenGame();
        GamePage& page = game.Page();
        page.LoadGamePage(7);
        game.RunFrames(frames);
        game.backend.SetScreenPixels({540, 1170});
        // In the earlier runs the cells are not recorded yet at the resize. They must exist before
        // the check, since Margins dereferences their extremes.
        game.RunSeconds(3);
        Vec2 size = game.engine->Space().CanvasSize();
        Rect canvas{-size.x / 2, -size.y / 2, size.x, size.y};
        EXPECT_TRUE(Inside(WorldRect(*page.Play().LettersPanel), canvas));
        ExpectTilesInTheirCells(page);
    }
}

TEST(BoardLayout, TheTileGridIsCentredInItsPanelForEveryBoardSize) {

    std::vector<FixtureLevel> levels;
    for (const Size& size : SIZES)
        levels.push_back(Board(size.rows, size.columns));
    GameHarness game(levels, {});
    game.OpenGame();
    for (std::size_t i = 0; i < levels.size(); ++i) {
        SCOPED_TRACE(testing::Message() << SIZES[i].rows << " x " << SIZES[i].columns);
        // All sizes are loaded one after another in the same game, so cells left over from the
        // previous board would show up here.
        game.Page().LoadGamePage(static_cast<int>(i) + 1);
        game.WaitForBoard();
        auto [left, right] = Margins(game.Page());
        EXPECT_NEAR(left, right, 0.5f);
        EXPECT_GE(left, 0);
        float half = game.engine->Space().CanvasSize().x / 2;
        // Clamping changes only a centre that lies off the canvas: with a half width of 540, a
        // centre at 600 becomes 540 and misses by 60.
        for (float x : game.Page().Play().CellsX())
            EXPECT_NEAR(x, std::clamp(x, -half, half), 0.01f) << "a column leaves the screen";
    }
}

TEST(BoardLayout, TheBoardBackgroundIsDrawnEvenlyAroundItsCentre) {
    // The tiles are centred in the panel's rect; the picture must fill that rect alike on both
    // sides, or the outer columns look off-centre and overhang on wide boards.
    HeadlessBackend backend({540, 1170});
    SdlFonts fonts("");
    SdlOffscreenRenderer renderer(backend.ScreenPixels(), fonts);
    // The background colour doubles as the mark for "nothing drawn here" in the pixel scan below.
    renderer.clearColour = {0, 0, 0, 1};
    backend.SetRenderer(&renderer);
    Engine engine(backend);
    std::filesystem::path resources = std::filesystem::path(ZEPHYRA_SOURCE_DIR) / "resources";
    Scene scene = SceneCatalog(resources).LoadByName("game");
    // Turns a sprite key into a file path through the scene's table; an unknown key gives an empty
    // path.
    engine.sprites = [&](const std::string& key) {
        auto it = scene.sprites.find(key);
        return it == scene.sprites.end() ? std::string{} : (resources / it->second).string();
    };
    for (float width : {500.0f, 1066.0f}) {
        SCOPED_TRACE(width);
        auto panel = std::make_unique<View>("LettersPanel");
        panel->sizeDelta = {width, 600};
        panel->image = ImageFacet{};
        panel->image->sprite = "boardBackground";
        // The root takes ownership, so only a plain pointer is kept for removing the panel later.
        View* drawn = engine.Root().AddChild(std::move(panel));
        backend.Advance(1.0 / 60);
        engine.RunFrame();
        int row = 1170 / 2;
        int first = -1, last = -1;
        for (int x = 0; x < 540; ++x) {
            if (!(renderer.PixelAt(x, row) == renderer.clearColour)) {
                first = first < 0 ? x : first;
                last = x;
            }
        }
        ASSERT_GE(first, 0) << "the picture was not drawn";
        // The last of the 540 columns is 539, so a picture from column 20 to 519 is even: 539 -
        // 519 = 20.
        EXPECT_NEAR(first, 539 - last, 1) << "left edge " << first << ", right edge " << last;
        // Removes this panel so that the next width is measured on its own.
        drawn->Destroy();
    }
}

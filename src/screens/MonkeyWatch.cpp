/*
 * Judges the game after each frame against what earlier frames showed. Taps and clicks arrive
 * through WillTap and Clicked, which open a short window in which coins or the level may drop;
 * Check then compares the stored values with those remembered per language, and goes on to the key
 * selection and the board. It returns the first fault found. The remembered values do not belong
 * to the page, so a loss across a relaunch is caught too.
 */
#include "screens/MonkeyWatch.h"

#include "engine/Engine.h"
#include "screens/GamePage.h"
#include "screens/ScreenHost.h"

#include <cmath>

namespace {

// Frames after a tap in which its effect on the stored values is expected.
constexpr int TAP_EFFECT_FRAMES = 10;

// The buttons that may take coins, and the text key of their price.
struct PaidButton {
    const char* button;
    // The text under this key must start with a whole number, because Expect reads it with
    // std::stoi, which throws otherwise.
    const char* priceKey;
};
constexpr PaidButton PAID_BUTTONS[] = {
    {"shuffleButton", "shuffleCoin"},
    {"searchLetterButton", "searchLetterCoin"},
};

// Builds the path from the root down, leaving out unnamed ancestors, as in "panel/button".
std::string PathOf(const View& view) {
    std::string path = view.name;
    for (const View* v = view.Parent(); v; v = v->Parent())
        if (!v->name.empty())
            path = v->name + "/" + path;
    return path;
}

} // namespace

MonkeyWatch::MonkeyWatch(Engine& engine, ScreenHost& host) : engine(engine), host(host) {}

void MonkeyWatch::WillTap(const View& button) {
    // Remembered so that the click which follows this tap does not add the price a second time.
    announced.insert(&button);
    Expect(button);
}

void MonkeyWatch::Expect(const View& button) {
    GamePage* page = host.Game();
    if (!page)
        return;
    for (const PaidButton& paid : PAID_BUTTONS)
        if (button.name == paid.button) {
            // Prices add up, so two hints tapped within one window may both be paid for, and each
            // tap starts the window afresh.
            spendAllowance += std::stoi(page->Context().Text(paid.priceKey));
            allowanceFrames = TAP_EFFECT_FRAMES;
        }
    if (button.name == "completeRestartButton") {
        restartTapped = true;
        allowanceFrames = TAP_EFFECT_FRAMES;
    }
}

void MonkeyWatch::Clicked(const View& button) {
    if (!clickFault && (button.IsDestroyed() || !button.ActiveInHierarchy()))
        clickFault = "a click reached " + PathOf(button) + ", which is not shown";
    // A press by the keys (Enter on the focused button) was not announced as a tap.
    if (announced.erase(&button) == 0)
        Expect(button);
}

std::optional<std::string> MonkeyWatch::Check() {
    // Hands the fault over and clears it, so it is reported once.
    if (clickFault)
        return std::exchange(clickFault, std::nullopt);
    // A tap sets 10 frames, and the next 10 checks still accept its effect. The 11th clears the
    // allowance before comparing. Announced taps that never became clicks are dropped as well, so
    // a later click on the same button counts as a new press.
    if (allowanceFrames > 0) {
        --allowanceFrames;
    } else {
        spendAllowance = 0;
        restartTapped = false;
        announced.clear();
    }
    GamePage* page = host.Game();
    if (!page)
        return std::nullopt;
    ControllerContext& context = page->Context();
    const std::string& language = context.user_language;
    LogoDb& db = *context.db;

    int coin = db.getUserCoin(language);
    if (coin < 0)
        return "the stored coins of \"" + language + "\" are " + std::to_string(coin);
    // The first sight of a language only records its coins, and a rise always passes.
    if (auto last = coins.find(language); last != coins.end() && coin < last->second) {
        int drop = last->second - coin;
        if (drop > spendAllowance)
            return "the stored coins of \"" + language + "\" went from " +
                   std::to_string(last->second) + " to " + std::to_string(coin) +
                   " without a paid hint";
        // What was spent is used up: with 80 allowed, a drop from 300 to 250 leaves 30 for the
        // rest of the window.
        spendAllowance -= drop;
    }
    coins[language] = coin;

    int level = db.getUserLevel(language);
    if (auto best = levels.find(language); best != levels.end() && level < best->second) {
        if (!restartTapped)
            return "the stored level of \"" + language + "\" went down from " +
                   std::to_string(best->second) + " to " + std::to_string(level);
        // The remembered best must come down with the restart. Otherwise the maximum below would
        // keep the old level, and the next check after the window would report a fall.
        best->second = level;
    }
    levels[language] = std::max(levels[language], level);

    const BoardPlay& play = page->Play();
    if (!page->gamePagePanel->ActiveInHierarchy() && !play.Model().checkButtonid.empty())
        return "a swipe selected tiles of the board while the game page is not shown";
    if (auto fault = CheckKeys(*page))
        return fault;
    return CheckBoard(*page);
}

// Applies only while a selection made by keys is in progress: its board must be open and
// uncovered, and every selected cell must hold a live tile.
std::optional<std::string> MonkeyWatch::CheckKeys(GamePage& page) {
    BoardPlay& play = page.Play();
    if (!play.KeySelecting())
        return std::nullopt;
    if (page.PageState() != 1 || !page.gamePagePanel->ActiveInHierarchy() ||
        !play.LettersPanel->ActiveInHierarchy())
        return "a key selection outlived the board it was made on";
    if (play.BlockedByPanel())
        return "a key selection stayed under a panel over the board";
    const BoardModel& board = play.Model();
    if (board.checkButtonid.empty())
        return "a key selection holds no tile";
    for (int cell : board.checkButtonid) {
        LetterClass* tile = play.TileInCell(cell);
        if (!tile || !tile->Alive())
            return "the key selection holds cell " + std::to_string(cell) + " of level " +
                   std::to_string(play.LevelNumber()) + ", which has no tile";
    }
    return std::nullopt;
}

std::optional<std::string> MonkeyWatch::CheckCursor(GamePage& page) const {
    BoardPlay& play = page.Play();
    const BoardCursor& cursor = play.Cursor();
    const View* ring = cursor.Ring();
    // With no ring on the screen there is nothing to compare, whatever the cursor's own state
    // says.
    if (!ring || ring->IsDestroyed() || !ring->ActiveInHierarchy())
        return std::nullopt;
    std::string level = " of level " + std::to_string(play.LevelNumber());
    if (!cursor.Shown())
        return "the board's cursor is drawn though hidden" + level;
    LetterClass* tile = play.TileInCell(cursor.Cell());
    if (!tile || !tile->Alive())
        return "the board's cursor stands on cell " + std::to_string(cursor.Cell()) + level +
               ", which has no tile";
    Vec2 at = ring->WorldPosition();
    Vec2 want = tile->view->WorldPosition();
    // Half a unit of difference on each axis is accepted.
    if (std::fabs(at.x - want.x) > 0.5f || std::fabs(at.y - want.y) > 0.5f)
        return "the board's cursor is drawn at (" + std::to_string(int(at.x)) + ", " +
               std::to_string(int(at.y)) + "), away from its tile in cell " +
               std::to_string(cursor.Cell()) + level;
    return std::nullopt;
}

// Works in passes whose order matters: the model's tile numbers are validated, then every tile
// must rest on its cell, and only then are the cursor and the screen bounds judged. A moving board
// is no fault; it just restarts the count of still frames.
std::optional<std::string> MonkeyWatch::CheckBoard(GamePage& page) {
    const BoardPlay& play = page.Play();
    const BoardModel& board = play.Model();
    if (page.PageState() != 1 || play.BuildCount() == 0 || play.Settling() || play.Swiping()) {
        standingFrames = 0;
        return std::nullopt;
    }
    const auto& tiles = play.Tiles();
    for (std::size_t cell = 0; cell < board.holdrealid.size(); ++cell) {
        // The model maps each cell to an index into the tiles; a negative value is an empty cell.
        int tile = board.holdrealid[cell];
        if (tile < 0)
            continue;
        // The later loops index the tiles without a range test and rely on this one.
        if (tile >= static_cast<int>(tiles.size()) || !tiles[tile]->Alive())
            return "cell " + std::to_string(cell) + " of level " +
                   std::to_string(play.LevelNumber()) + " holds a tile that has no view";
    }
    // Where the tiles stand still on their cells, each must be inside the screen.
    Vec2 half = engine.Space().CanvasSize() * 0.5f;
    for (std::size_t cell = 0; cell < board.holdrealid.size(); ++cell) {
        int tile = board.holdrealid[cell];
        if (tile < 0 || cell >= play.CellsX().size())
            continue;
        const LetterClass& letter = *tiles[tile];
        Vec2 at = letter.view->WorldPosition();
        bool onCell = std::fabs(at.x - play.CellsX()[cell]) < 0.5f &&
                      std::fabs(at.y - play.CellsY()[cell]) < 0.5f;
        // A tile counts as settled only when its view is in place and its entry also names this
        // cell.
        if (!onCell || letter.Entry().Buttonid != static_cast<int>(cell)) {
            standingFrames = 0;
            return std::nullopt; // still moving
        }
    }
    // The cursor follows its tile at the next frame's input: judged once the board stood still
    // with the same tiles for two frames.
    if (board.holdrealid != standingCells) {
        standingCells = board.holdrealid;
        standingFrames = 0;
    }
    if (++standingFrames >= 2)
        if (auto fault = CheckCursor(page))
            return fault;
    for (std::size_t cell = 0; cell < board.holdrealid.size(); ++cell) {
        int tile = board.holdrealid[cell];
        if (tile < 0 || cell >= play.CellsX().size())
            continue;
        const View& view = *tiles[tile]->view;
        Vec2 at = view.WorldPosition();
        // World positions are measured from the screen's centre, so a canvas 600 units wide
        // accepts -300 to 300. Only the tile's centre is tested, not its edges.
        if (!view.ActiveInHierarchy() || std::fabs(at.x) > half.x || std::fabs(at.y) > half.y)
            return "the tile of cell " + std::to_string(cell) + " of level " +
                   std::to_string(play.LevelNumber()) + " stands at (" + std::to_string(int(at.x)) +
                   ", " + std::to_string(int(at.y)) + "), outside the screen of " +
                   std::to_string(int(half.x * 2)) + "x" + std::to_string(int(half.y * 2)) +
                   " units";
    }
    return std::nullopt;
}

#include "screens/Autoplay.h"

#include "board/RunSearch.h"
#include "engine/Engine.h"
#include "screens/GamePage.h"
#include "screens/ScreenHost.h"
#include "screens/SplashScreen.h"

#include <cmath>
#include <cstdio>

namespace {

// Simulated seconds a level may take before the bot calls it stuck.
constexpr double LEVEL_TIME_LIMIT = 600;
// A pause between swipes, as a quick player would leave.
constexpr double SWIPE_PAUSE = 0.25;

} // namespace

Autoplay::Autoplay(Engine& engine, ScreenHost& host, InjectingBackend& input, int levels,
                   std::function<void(const std::string&)> report)
    : engine(engine), host(host), input(input), levels(levels), report(std::move(report)) {}

void Autoplay::Fail(const std::string& why) {
    failure = why;
    done = true;
}

void Autoplay::Tap(const View& view) {
    input.QueueTap(engine.Space().WorldToScreen(view.WorldPosition()));
}

bool Autoplay::BoardAtRest(const BoardPlay& play) const {
    const BoardModel& board = play.Model();
    const std::vector<float>& cellsX = play.CellsX();
    const std::vector<float>& cellsY = play.CellsY();
    if (play.BuildCount() == 0 || play.Settling() || play.Swiping() ||
        board.holdrealid.size() != cellsX.size())
        return false;
    // Tiles of a found word keep their place (and catch presses) until they vanish.
    for (const auto& tile : play.Tiles())
        if (tile->Entry().Buttonid == -1 && tile->view->scale.x > 0)
            return false;
    for (std::size_t cell = 0; cell < board.holdrealid.size(); ++cell) {
        int tile = board.holdrealid[cell];
        if (tile < 0)
            continue;
        const LetterClass& letter = *play.Tiles()[tile];
        if (!letter.Entry().enabled || letter.Entry().Buttonid != static_cast<int>(cell))
            return false;
        Vec2 at = letter.view->WorldPosition();
        if (std::fabs(at.x - cellsX[cell]) > 0.5f || std::fabs(at.y - cellsY[cell]) > 0.5f)
            return false;
    }
    return true;
}

void Autoplay::Step() {
    if (done || input.HasQueuedInput() || engine.GameTime() < nextActionTime)
        return;
    if (SplashScreen* splash = host.Splash()) {
        // An unknown device language: choose English, as the splash's default.
        if (splash->languagePanel->ActiveInHierarchy() && splash->languageButtons.size() > 2)
            Tap(*splash->languageButtons[2]);
        nextActionTime = engine.GameTime() + 0.5;
        return;
    }
    GamePage* page = host.Game();
    if (!page)
        return;
    BoardPlay& play = page->Play();
    LevelCompletion& completion = page->Completion();
    if (page->ResourceProblem().Shown()) {
        Fail("the game cannot start: " + page->ResourceProblem().resourceFileText->text->text +
             " is damaged");
        return;
    }
    if (page->PageState() == 0) {
        if (page->startButton->ActiveInHierarchy() && page->startButton->button->enabled)
            Tap(*page->startButton);
        nextActionTime = engine.GameTime() + 0.5;
        return;
    }

    if (completion.successSonPanel->ActiveInHierarchy()) {
        // The dialog after the last level: nothing is left to play.
        report("all levels finished");
        finishedList = true;
        done = true;
        return;
    }
    if (completion.successPanel->ActiveInHierarchy()) {
        // The completion dialog: its next button comes in after a few seconds.
        View* next = completion.completeNextButton;
        if (next->ActiveInHierarchy() && next->scale.x > 0.99f)
            Tap(*next);
        else if (completion.completeHomeButton->ActiveInHierarchy())
            Tap(*completion.completeHomeButton);
        nextActionTime = engine.GameTime() + 0.5;
        return;
    }
    if (play.LevelNumber() != levelNumber) {
        levelNumber = play.LevelNumber();
        levelWords = static_cast<int>(play.CurrentLevel().words.size());
        levelStartFrame = engine.FrameCount();
        levelStartTime = engine.GameTime();
        swipesThisLevel = 0;
        searchedThisLevel = false;
    }
    if (engine.GameTime() - levelStartTime > LEVEL_TIME_LIMIT) {
        Fail("level " + std::to_string(levelNumber) + " was not finished within " +
             std::to_string(static_cast<int>(LEVEL_TIME_LIMIT)) + " simulated seconds");
        return;
    }
    const BoardModel& board = play.Model();
    if (!BoardAtRest(play) || board.kalanKelimeler.empty())
        return;

    const Hints& hints = page->HintButtons();
    if (useSearch && !searchedThisLevel) {
        searchedThisLevel = true;
        Tap(*hints.searchLetterButton);
        nextActionTime = engine.GameTime() + SWIPE_PAUSE;
        return;
    }
    // A word the search is revealing is left for last, so its marks stay on the board a while;
    // when it is the only one that can be swiped now, it is swiped.
    LetterGrid grid = board.CurrentLetterGrid();
    int minimumRun = MinimumRunLength(page->Context().user_language);
    std::vector<std::string> candidates = board.kalanKelimeler;
    if (hints.LocatedShown() > 0) {
        std::string located;
        for (int tile : hints.LocatedTiles())
            located += board.tiles[tile].letter;
        std::erase(candidates, located);
    }
    auto match = FindRemainingWord(grid, candidates, minimumRun);
    if (!match)
        match = FindRemainingWord(grid, board.kalanKelimeler, minimumRun);
    if (!match)
        return; // a dead board regenerates by itself
    const WordRun& run = match->run;
    auto screenOf = [&](Cell cell) {
        return engine.Space().WorldToScreen(
            play.CellPosition(cell.row * board.constcolumn + cell.column));
    };
    Vec2 from = screenOf(run.At(0));
    Vec2 to = screenOf(run.At(run.length - 1));
    input.QueueDrag(from, to, 2 + 2 * run.length);
    ++swipesThisLevel;

    if (board.kalanKelimeler.size() == 1) {
        // This swipe ends the level.
        ++played;
        char line[160];
        std::snprintf(line, sizeof line, "level %d: %d words, %lld frames, %.2f s", levelNumber,
                      levelWords, engine.FrameCount() - levelStartFrame + 3 + 2 * run.length,
                      engine.GameTime() - levelStartTime);
        report(line);
        levelNumber = -1;
        if (played >= levels)
            done = true;
    }
    nextActionTime = engine.GameTime() + SWIPE_PAUSE;
}

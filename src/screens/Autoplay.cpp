/*
 * Plays the game by itself through queued input, as taps and drags or as key presses alone. Each
 * Step makes at most one decision from what is on screen, then waits until the queue is empty and
 * nextActionTime has passed. Levels are played through PlayBoard; when a daily puzzle is asked
 * for, the phase then leads StepDaily from the home page through the calendar to the reward. Fail
 * and the normal endings set done, after which Step does nothing.
 */
#include "screens/Autoplay.h"

#include "board/CursorMoves.h"
#include "board/RunSearch.h"
#include "engine/Engine.h"
#include "engine/LocalDate.h"
#include "screens/GamePage.h"
#include "screens/ScreenHost.h"
#include "screens/SplashScreen.h"

#include <algorithm>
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

// A target that the focus order does not contain queues nothing; callers that poll simply try
// again on a later step.
void Autoplay::Tap(const View& view) {
    if (!keysOnly) {
        input.QueueTap(engine.Space().WorldToScreen(view.WorldPosition()));
        return;
    }
    // The Tabs and the Enter go in one frame: the focus order they walk is the one seen now.
    std::vector<View*> order = KeyFocus::Reachable(engine.Root(), engine.Space());
    auto target = std::find(order.begin(), order.end(), &view);
    if (target == order.end())
        return;
    int count = static_cast<int>(order.size());
    int wanted = static_cast<int>(target - order.begin());
    auto at = std::find(order.begin(), order.end(), engine.FocusedButton());
    int from = at == order.end() ? -1 : static_cast<int>(at - order.begin());
    // Counts the Tabs each way round the ring and takes the shorter, forwards on a tie. With 5
    // buttons, focus on 1 and target 4, forwards is 3 and backwards (1-4+5)%5 = 2, so two
    // Shift+Tabs are sent. Without focus the first Tab lands on button 0, or on the last one with
    // Shift, so target 4 takes one Shift+Tab. A target already in focus needs only the Enter.
    int forwards = from < 0 ? wanted + 1 : (wanted - from + count) % count;
    int backwards = from < 0 ? count - wanted : (from - wanted + count) % count;
    bool back = backwards < forwards;
    std::vector<PlatformEvent> keys;
    for (int i = 0; i < (back ? backwards : forwards); ++i) {
        PlatformEvent tab{PlatformEvent::Kind::Key, {}};
        tab.key = {Key::Tab, back};
        keys.push_back(tab);
    }
    PlatformEvent enter{PlatformEvent::Kind::Key, {}};
    enter.key = {Key::Enter, false};
    keys.push_back(enter);
    input.QueueFrame(std::move(keys));
}

// Returns the number of keys queued for the word, or 0 when no word was entered: either the cursor
// had to be shown first, and a later step plans again, or the run has failed.
int Autoplay::QueueWordKeys(const BoardPlay& play, const WordRun& run) {
    const BoardModel& board = play.Model();
    if (!play.Cursor().Shown()) {
        input.QueueKey(Key::Right); // the first press only shows the cursor
        return 0;
    }
    auto cellOf = [&](Cell cell) { return cell.row * board.constcolumn + cell.column; };
    int first = cellOf(run.At(0));
    std::vector<std::pair<int, int>> path = CursorPath(board, play.Cursor().Cell(), first);
    // An empty path is also what a cursor already on the first cell gives, so only an empty path
    // from elsewhere is a failure.
    if (path.empty() && play.Cursor().Cell() != first) {
        Fail("the cursor cannot reach cell " + std::to_string(first) + " by the arrows");
        return 0;
    }
    auto arrow = [](int dRow, int dColumn) {
        return dRow < 0 ? Key::Up : dRow > 0 ? Key::Down : dColumn < 0 ? Key::Left : Key::Right;
    };
    std::vector<KeyPress> keys;
    for (auto [dRow, dColumn] : path)
        keys.push_back({arrow(dRow, dColumn), false});
    // The first Enter starts the selection, the arrows extend it and the last Enter ends it. Three
    // steps to reach a five-letter word make 3+1+4+1 = 9 keys.
    keys.push_back({Key::Enter, false});
    for (int i = 1; i < run.length; ++i)
        keys.push_back({arrow(run.rowStep, run.columnStep), false});
    keys.push_back({Key::Enter, false});
    for (const KeyPress& key : keys)
        input.QueueKey(key.key, key.shift);
    return static_cast<int>(keys.size());
}

// True once every tile sits where the model says it is. Swiping earlier could hit a moving or
// vanishing tile, because the word search reads the model while a drag aims at cell positions.
bool Autoplay::BoardAtRest(const BoardPlay& play) const {
    const BoardModel& board = play.Model();
    const std::vector<float>& cellsX = play.CellsX();
    const std::vector<float>& cellsY = play.CellsY();
    // The size comparison also protects the loop below, which indexes the position lists by the
    // model's cell numbers.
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
        // A negative entry is an empty cell. For the others, model and tile must name each other,
        // and the tile must lie within half a unit of its cell on both axes.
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
    // Acting while input is still queued would decide on a screen that the earlier input is about
    // to change.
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
    // Cards and rewards come before page and board; when one of them uses the step, nothing else
    // happens in it.
    if (!page || CardStep() || RewardStep(*page))
        return;
    if (phase != Phase::Levels) {
        StepDaily(*page);
        return;
    }
    LevelCompletion& completion = page->Completion();
    if (page->ResourceProblem().Shown()) {
        Fail("the game cannot start: " + page->ResourceProblem().resourceFileText->text->text +
             " is damaged");
        return;
    }
    if (page->PageState() == 0) {
        if (TourSettings(*page))
            return;
        if (page->startButton->ActiveInHierarchy() && page->startButton->button->enabled)
            Tap(*page->startButton);
        nextActionTime = engine.GameTime() + 0.5;
        return;
    }

    // Tested before the ordinary completion dialog, because it ends the run instead of leading to
    // another level.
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
        // The button is pressed only once it has scaled almost to full size; until then the home
        // button is used if it is showing.
        if (next->ActiveInHierarchy() && next->scale.x > 0.99f)
            Tap(*next);
        else if (completion.completeHomeButton->ActiveInHierarchy())
            Tap(*completion.completeHomeButton);
        nextActionTime = engine.GameTime() + 0.5;
        return;
    }
    // A level counts as played when its last swipe is queued, not when its dialog appears.
    if (PlayBoard(*page) == Move::LastSwiped) {
        ++played;
        if (played >= levels)
            LevelsDone();
    }
}

// With no levels to play the run heads for the home page at once; otherwise LevelsDone makes that
// switch after the last level.
void Autoplay::PlayDaily() {
    daily = true;
    if (levels <= 0)
        phase = Phase::ToHome;
}

void Autoplay::LevelsDone() {
    if (daily)
        phase = Phase::ToHome;
    else
        done = true;
}

Autoplay::Move Autoplay::PlayBoard(GamePage& page) {
    BoardPlay& play = page.Play();
    // A new level number or mode means a new board, so the counters and the clock start over.
    if (play.LevelNumber() != levelNumber || play.LoadMode() != levelMode) {
        levelNumber = play.LevelNumber();
        levelMode = play.LoadMode();
        levelWords = static_cast<int>(play.CurrentLevel().words.size());
        levelStartFrame = engine.FrameCount();
        levelStartTime = engine.GameTime();
        swipesThisLevel = 0;
        searchedThisLevel = false;
    }
    // Checked before the board is tested for rest, so a board that never settles also ends in a
    // failure instead of an endless wait.
    if (engine.GameTime() - levelStartTime > LEVEL_TIME_LIMIT) {
        Fail("level " + std::to_string(levelNumber) + " was not finished within " +
             std::to_string(static_cast<int>(LEVEL_TIME_LIMIT)) + " simulated seconds");
        return Move::Waiting;
    }
    const BoardModel& board = play.Model();
    if (!BoardAtRest(play) || board.kalanKelimeler.empty())
        return Move::Waiting;
    if (PassTutorial(page) || TourSettings(page))
        return Move::Waiting;

    if (VideoOnGamePage(page))
        return Move::Waiting;
    const Hints& hints = page.HintButtons();
    // The flag is set before the tap, so the search is used once per level. Returning here lets
    // its effect show before a word is chosen.
    if (useSearch && !searchedThisLevel) {
        searchedThisLevel = true;
        Tap(*hints.searchLetterButton);
        nextActionTime = engine.GameTime() + SWIPE_PAUSE;
        return Move::Swiped;
    }
    // A word the search is revealing is left for last, so its marks stay on the board a while;
    // when it is the only one that can be swiped now, it is swiped.
    LetterGrid grid = board.CurrentLetterGrid();
    int minimumRun = MinimumRunLength(page.Context().user_language);
    std::vector<std::string> candidates = board.kalanKelimeler;
    // The located tiles' letters are joined into a word and taken out of the candidates: with CAT
    // and DOG left and C, A, T located, DOG is looked for first. If DOG cannot be swiped, the
    // second search takes the full list and may return CAT.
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
        return Move::Waiting; // a dead board regenerates by itself
    const WordRun& run = match->run;
    int inputFrames;
    if (keysOnly) {
        inputFrames = QueueWordKeys(play, run);
        if (inputFrames == 0)
            return Move::Waiting;
    } else {
        auto screenOf = [&](Cell cell) {
            return engine.Space().WorldToScreen(
                play.CellPosition(cell.row * board.constcolumn + cell.column));
        };
        Vec2 from = screenOf(run.At(0));
        Vec2 to = screenOf(run.At(run.length - 1));
        // The drag runs straight from the first to the last letter, with two steps per letter so
        // that cells between are not jumped over. Five letters give 12 steps, counted as 13
        // frames.
        input.QueueDrag(from, to, 2 + 2 * run.length);
        inputFrames = 3 + 2 * run.length;
    }
    ++swipesThisLevel;
    nextActionTime = engine.GameTime() + SWIPE_PAUSE;
    // The swipe is only queued, so its word is still in the list: a size of 1 means that this is
    // the last word.
    if (board.kalanKelimeler.size() > 1)
        return Move::Swiped;

    // This swipe ends the level.
    if (play.LoadMode() != -2) {
        char line[160];
        // The queued input has not run yet, so its frames are added: a level begun at frame 1000
        // and ending now at 1300 with a 13-frame drag reports 313. The seconds run only up to this
        // moment.
        std::snprintf(line, sizeof line, "level %d: %d words, %lld frames, %.2f s", levelNumber,
                      levelWords, engine.FrameCount() - levelStartFrame + inputFrames,
                      engine.GameTime() - levelStartTime);
        report(line);
    }
    // Makes the next call start its counters afresh, even for a board with the same number and
    // mode.
    levelNumber = -1;
    return Move::LastSwiped;
}

// One step of the daily puzzle's phases. Each phase acts only when its screen is ready and
// otherwise returns unchanged, to be tried again.
void Autoplay::StepDaily(GamePage& page) {
    // The default wait of half a second; PlayBoard replaces it with the shorter swipe pause when
    // it makes a move.
    nextActionTime = engine.GameTime() + 0.5;
    LevelCompletion& completion = page.Completion();
    DailyCalendar& calendar = page.Calendar();
    HeaderBar& header = page.Header();
    const std::string& language = page.Context().user_language;
    switch (phase) {
    case Phase::ToHome:
        // Through the last level's dialog to the next board, and back home from there.
        if (page.PageState() == 0 && page.homePagePanel->ActiveInHierarchy()) {
            phase = Phase::Calendar;
        } else if (completion.successPanel->ActiveInHierarchy()) {
            View* next = completion.completeNextButton;
            // The home button is preferred, as it leads there directly; the next button means
            // going through another board and its back button.
            if (completion.completeHomeButton->ActiveInHierarchy())
                Tap(*completion.completeHomeButton);
            else if (next->ActiveInHierarchy() && next->scale.x > 0.99f)
                Tap(*next);
        } else if (page.PageState() == 1 && header.backButton->ActiveInHierarchy() &&
                   page.Play().BuildCount() > 0) {
            Tap(*header.backButton);
        }
        return;
    case Phase::Calendar:
        if (!calendar.dailyPuzzleButton->ActiveInHierarchy()) {
            Fail("the home page shows no daily puzzle button (language " + language + ", level " +
                 std::to_string(page.Context().db->getUserLevel(language)) +
                 "; the calendar is for tr, es and ru from level 7)");
            return;
        }
        Tap(*calendar.dailyPuzzleButton);
        phase = Phase::CalendarOpen;
        return;
    case Phase::CalendarOpen:
        if (!calendar.dailyPuzzlePanel->ActiveInHierarchy() || calendar.Building())
            return;
        // A visible dailyLevelPlayButton is taken as the sign that today's puzzle is done, so
        // there is nothing to play.
        if (calendar.dailyLevelPlayButton->ActiveInHierarchy()) {
            Fail("today's daily puzzle (" + FormatIsoDate(page.Context().Today()) +
                 ") is already solved");
            return;
        }
        Tap(*calendar.dailyPuzzlePlayButton);
        phase = Phase::Daily;
        return;
    case Phase::Daily:
        // Still on the home page after the play button was pressed and the wait has passed: no
        // board was opened.
        if (page.PageState() == 0) {
            Fail("the daily list of " + language + " has no puzzle for " +
                 FormatIsoDate(page.Context().Today()));
            return;
        }
        // Read while the board is up and kept for the report, which is written after the reward is
        // collected.
        dailyWords = static_cast<int>(page.Play().CurrentLevel().words.size());
        if (PlayBoard(page) == Move::LastSwiped)
            phase = Phase::Reward;
        return;
    case Phase::Reward: {
        View* panel = calendar.dailyTebriklerPanel;
        // Waits for the panel to scale in before its buttons are pressed.
        if (!panel->ActiveInHierarchy() || panel->scale.x < 0.99f)
            return;
        View* coin = calendar.dailyCollectCoinButton;
        View* star = calendar.dailyCollectStarButton;
        View* collect = coin->ActiveInHierarchy() ? coin : star;
        // The phase moves on only with a tap on an enabled button, so a button still disabled is
        // tried again.
        if (collect->ActiveInHierarchy() && collect->button->enabled) {
            Tap(*collect);
            phase = Phase::Collected;
        }
        return;
    }
    case Phase::Collected: {
        // The panel closing shows that the reward was taken; only then is LastReward read. A
        // positive value is reported as coins, anything else as a star.
        if (calendar.dailyTebriklerPanel->ActiveInHierarchy())
            return;
        int coins = calendar.LastReward();
        std::string reward = coins > 0 ? "+" + std::to_string(coins) + " coins" : "a star";
        report("daily " + FormatIsoDate(page.Context().Today()) + ": " +
               std::to_string(dailyWords) + " words, " + reward);
        done = true;
        return;
    }
    // Step handles this phase itself and does not call here in it.
    case Phase::Levels:
        return;
    }
}

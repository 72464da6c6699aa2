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

bool Autoplay::BoardAtRest(const GamePage& page) const {
    if (page.ilksefer == 0 || page.movebitti != 0 || page.IsSwipeTyping ||
        page.holdrealid.size() != page.letterstransformx.size())
        return false;
    // Tiles of a found word keep their place (and catch presses) until they vanish.
    for (const auto& tile : page.LetterButton)
        if (tile->Buttonid == -1 && tile->view->scale.x > 0)
            return false;
    for (std::size_t cell = 0; cell < page.holdrealid.size(); ++cell) {
        int tile = page.holdrealid[cell];
        if (tile < 0)
            continue;
        const LetterClass& letter = *page.LetterButton[tile];
        if (!letter.enabled || letter.Buttonid != static_cast<int>(cell))
            return false;
        Vec2 at = letter.view->WorldPosition();
        if (std::fabs(at.x - page.letterstransformx[cell]) > 0.5f ||
            std::fabs(at.y - page.letterstransformy[cell]) > 0.5f)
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
    if (page->stateback == 0) {
        if (page->startButton->ActiveInHierarchy() && page->startButton->button->enabled)
            Tap(*page->startButton);
        nextActionTime = engine.GameTime() + 0.5;
        return;
    }

    if (page->successPanel->ActiveInHierarchy()) {
        // The completion dialog: its next button comes in after a few seconds.
        View* next = page->completeNextButton;
        if (next->ActiveInHierarchy() && next->scale.x > 0.99f)
            Tap(*next);
        else if (page->completeHomeButton->ActiveInHierarchy())
            Tap(*page->completeHomeButton);
        nextActionTime = engine.GameTime() + 0.5;
        return;
    }
    if (page->userlevelno != levelNumber) {
        levelNumber = page->userlevelno;
        levelWords = static_cast<int>(page->templogo.words.size());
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
    if (!BoardAtRest(*page) || page->kalanKelimeler.empty())
        return;

    if (useSearch && !searchedThisLevel) {
        searchedThisLevel = true;
        Tap(*page->searchLetterButton);
        nextActionTime = engine.GameTime() + SWIPE_PAUSE;
        return;
    }
    // A word the search is revealing is left for last, so its marks stay on the board a while.
    std::vector<std::string> candidates = page->kalanKelimeler;
    if (page->buldumkelimebuttonidindex > 0 && candidates.size() > 1) {
        std::string located;
        for (int tile : page->buldumkelimebuttonid)
            located += page->LetterButton[tile]->Letter();
        std::erase(candidates, located);
    }
    auto match = FindRemainingWord(page->CurrentLetterGrid(), candidates,
                                   MinimumRunLength(page->user_language));
    if (!match)
        return; // a dead board regenerates by itself
    const WordRun& run = match->run;
    auto screenOf = [&](Cell cell) {
        int index = cell.row * page->constcolumn + cell.column;
        return engine.Space().WorldToScreen(
            {page->letterstransformx[index], page->letterstransformy[index]});
    };
    Vec2 from = screenOf(run.At(0));
    Vec2 to = screenOf(run.At(run.length - 1));
    input.QueueDrag(from, to, 2 + 2 * run.length);
    ++swipesThisLevel;

    if (page->kalanKelimeler.size() == 1) {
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

#pragma once

#include "engine/InjectingBackend.h"

#include <functional>
#include <string>

class Engine;
class BoardPlay;
class GamePage;
class ScreenHost;
class View;
struct WordRun;

// The bot: passes the splash and the home page, then finds a remaining word on the board with
// the board rules and swipes it with pointer events, level after level. Between swipes it
// checks that every tile stands on its cell. It reads each tutorial step a moment and presses
// its OK button, as a new player does. On the way it opens the gift boxes and collects,
// collects the returning player's gold, closes advertisement cards, visits the shop once, and
// declines video offers unless told to watch them. With the daily puzzle it then goes home,
// opens the calendar, plays today's puzzle the same way and collects the reward.
class Autoplay {
public:
    Autoplay(Engine& engine, ScreenHost& host, InjectingBackend& input, int levels,
             std::function<void(const std::string&)> report);

    // Presses the letter search once on the first board of every level, as a player might.
    bool useSearch = false;
    // After the first word it finds, opens the settings, switches music and sound off and on,
    // changes the language on the language panel and plays on in the new language.
    bool tourSettings = false;
    // After the levels: today's daily puzzle from the calendar, reported in one line.
    void PlayDaily();
    // Watches every video it is offered to the end and checks that the balance rose by its
    // coins; otherwise it declines the offers.
    bool watchVideos = false;
    // Plays with the keyboard alone: Tab to a button and Enter to press it, the arrows to move
    // the board's cursor and to select, Enter to submit. No pointer event is sent.
    bool keysOnly = false;

    // Looks at the screen and queues the next input; call once before every frame.
    void Step();
    bool Done() const { return done; }
    bool Failed() const { return !failure.empty(); }
    const std::string& Failure() const { return failure; }
    int LevelsPlayed() const { return played; }
    // Whether the levels are played and only the daily puzzle is left.
    bool OnDailyPuzzle() const { return phase != Phase::Levels; }
    // Whether the run ended at the dialog after the level list's last level.
    bool FinishedList() const { return finishedList; }

private:
    enum class Phase { Levels, ToHome, Calendar, CalendarOpen, Daily, Reward, Collected };
    enum class Move { Waiting, Swiped, LastSwiped };

    void StepDaily(GamePage& page);
    // The next swipe on the board of the level shown.
    Move PlayBoard(GamePage& page);
    void LevelsDone();
    bool BoardAtRest(const BoardPlay& play) const;
    // One action of the settings tour; false once the tour has nothing left to do.
    bool TourSettings(GamePage& page);
    // Presses OK on a tutorial step after reading it; true while a step holds the bot.
    bool PassTutorial(GamePage& page);
    // " (frame N)" for a report line, so scripts can find the moment again.
    std::string AtFrame() const;
    // The cards, the gift, the gold, the shop and the videos (AutoplayRewards.cpp); true when it
    // acted or waits for one of them.
    bool RewardStep(GamePage& page);
    bool CardStep();
    bool VideoOnGamePage(GamePage& page);
    void WatchVideo(GamePage& page, const View& button, const char* where);
    void Pause(double seconds);
    // Whether the panel, seen for the first time just now or lately, is still being read.
    bool Reading(const View* panel);
    // Presses the button: a tap, or with keysOnly the Tab presses that bring the focus to it
    // and Enter (nothing while no key can reach it).
    void Tap(const View& view);
    // The keys that play the run: cursor to its first cell, Enter, arrows along it, Enter. The
    // number of frames they take; 0 when the cursor had to be shown first or cannot get there.
    int QueueWordKeys(const BoardPlay& play, const WordRun& run);
    void Fail(const std::string& why);

    Engine& engine;
    ScreenHost& host;
    InjectingBackend& input;
    int levels;
    std::function<void(const std::string&)> report;

    int played = 0;
    bool done = false;
    bool finishedList = false;
    std::string failure;
    int levelNumber = -1;
    int levelMode = -1;
    int levelWords = 0;
    long long levelStartFrame = 0;
    double levelStartTime = 0;
    double nextActionTime = 0;
    int swipesThisLevel = 0;
    bool searchedThisLevel = false;
    double readingSince = -1;     // when the tutorial step in view was first seen
    bool swipedUnderStep = false; // the level-1 step was read and the swiping began
    int tourStep = 0;
    std::string tourLanguage;
    bool daily = false;
    Phase phase = Phase::Levels;
    int dailyWords = 0;

    int giftsOpened = 0;
    int cardsClosed = 0;
    bool shopVisited = false;
    bool shopOpen = false;
    int videoLevel = -1;    // the level whose game-page video was watched
    int videoExpected = -1; // the balance a watched video must reach, -1 for none pending
    double videoCheckTime = 0;
    const View* readPanel = nullptr;
    double readUntil = 0;
};

#pragma once

#include "engine/InjectingBackend.h"

#include <functional>
#include <string>

class Engine;
class BoardPlay;
class GamePage;
class ScreenHost;

// The bot: passes the splash and the home page, then finds a remaining word on the board with
// the board rules and swipes it with pointer events, level after level. Between swipes it
// checks that every tile stands on its cell. It reads each tutorial step a moment and presses
// its OK button, as a new player does. With the daily puzzle it then goes home, opens the
// calendar, plays today's puzzle the same way and collects the reward.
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

    // Looks at the screen and queues the next input; call once before every frame.
    void Step();
    bool Done() const { return done; }
    bool Failed() const { return !failure.empty(); }
    const std::string& Failure() const { return failure; }
    int LevelsPlayed() const { return played; }
    // Whether the levels are played and only the daily puzzle is left.
    bool OnDailyPuzzle() const { return phase != Phase::Levels; }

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
    void Tap(const View& view);
    void Fail(const std::string& why);

    Engine& engine;
    ScreenHost& host;
    InjectingBackend& input;
    int levels;
    std::function<void(const std::string&)> report;

    int played = 0;
    bool done = false;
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
};

#pragma once

#include "engine/InjectingBackend.h"

#include <functional>
#include <string>

class Engine;
class BoardPlay;
class ScreenHost;

// The bot: passes the splash and the home page, then finds a remaining word on the board with
// the board rules and swipes it with pointer events, level after level. Between swipes it
// checks that every tile stands on its cell.
class Autoplay {
public:
    Autoplay(Engine& engine, ScreenHost& host, InjectingBackend& input, int levels,
             std::function<void(const std::string&)> report);

    // Presses the letter search once on the first board of every level, as a player might.
    bool useSearch = false;

    // Looks at the screen and queues the next input; call once before every frame.
    void Step();
    bool Done() const { return done; }
    bool Failed() const { return !failure.empty(); }
    const std::string& Failure() const { return failure; }
    int LevelsPlayed() const { return played; }
    // Whether the run ended at the dialog after the level list's last level.
    bool FinishedList() const { return finishedList; }

private:
    bool BoardAtRest(const BoardPlay& play) const;
    void Tap(const View& view);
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
    int levelWords = 0;
    long long levelStartFrame = 0;
    double levelStartTime = 0;
    double nextActionTime = 0;
    int swipesThisLevel = 0;
    bool searchedThisLevel = false;
};

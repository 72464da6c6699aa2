#pragma once

#include "engine/InjectingBackend.h"

#include <functional>
#include <string>

class Engine;
class BoardPlay;
class GamePage;
class ScreenHost;
class View;

// The bot: passes the splash and the home page, then finds a remaining word on the board with
// the board rules and swipes it with pointer events, level after level. Between swipes it
// checks that every tile stands on its cell. On the way it opens the gift boxes and collects,
// collects the returning player's gold, closes advertisement cards, visits the shop once, and
// declines video offers unless told to watch them.
class Autoplay {
public:
    Autoplay(Engine& engine, ScreenHost& host, InjectingBackend& input, int levels,
             std::function<void(const std::string&)> report);

    // Presses the letter search once on the first board of every level, as a player might.
    bool useSearch = false;
    // Watches every video it is offered to the end and checks that the balance rose by its
    // coins; otherwise it declines the offers.
    bool watchVideos = false;

    // Looks at the screen and queues the next input; call once before every frame.
    void Step();
    bool Done() const { return done; }
    bool Failed() const { return !failure.empty(); }
    const std::string& Failure() const { return failure; }
    int LevelsPlayed() const { return played; }

private:
    bool BoardAtRest(const BoardPlay& play) const;
    // The cards, the gift, the gold, the shop and the videos (AutoplayRewards.cpp); true when it
    // acted or waits for one of them.
    bool RewardStep(GamePage& page);
    bool CardStep();
    bool VideoOnGamePage(GamePage& page);
    void WatchVideo(GamePage& page, const View& button, const char* where);
    void Pause(double seconds);
    // Whether the panel, seen for the first time just now or lately, is still being read.
    bool Reading(const View* panel);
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
    int levelWords = 0;
    long long levelStartFrame = 0;
    double levelStartTime = 0;
    double nextActionTime = 0;
    int swipesThisLevel = 0;
    bool searchedThisLevel = false;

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

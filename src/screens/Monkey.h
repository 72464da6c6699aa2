#pragma once

#include "engine/InjectingBackend.h"
#include "screens/MonkeyWatch.h"

#include <cstdint>
#include <functional>
#include <random>
#include <string>

class Engine;
class ScreenHost;
class View;

// Seeded random input, weighted towards what a player does: taps on the visible enabled
// buttons and on panels, drags along rows and columns of the board, bursts of keys (arrows,
// Space and Enter, Escape, Tab and Shift+Tab, F11), now and then a key inside a frame of pointer
// events, the back key, pause and resume, window resizes and pauses of the hand. After every frame
// MonkeyWatch checks the game.
class Monkey {
public:
    // `resize` changes the screen's pixel size.
    Monkey(Engine& engine, ScreenHost& host, InjectingBackend& input, std::uint64_t seed,
           long long events, std::function<void(Vec2)> resize);
    ~Monkey();
    Monkey(const Monkey&) = delete;
    Monkey& operator=(const Monkey&) = delete;

    // Queues the next input when the last has been delivered; call before every frame.
    void Step();
    // Checks the game after a frame; a failure ends the run.
    void AfterFrame();
    // The game asked to quit (the back key on the home page): the player starts it again.
    void QuitAsked();

    bool Done() const { return sent >= events || Failed(); }
    bool Failed() const { return !failure.empty(); }
    // "seed S, event E: what went wrong".
    const std::string& Failure() const { return failure; }
    long long EventsSent() const { return sent; }
    long long Relaunches() const { return relaunches; }

private:
    int Roll(int low, int high) { return std::uniform_int_distribution<int>(low, high)(rng); }
    void Queue(std::vector<PlatformEvent> frame);
    bool TapButton();
    void TapAnywhere();
    bool DragOverBoard();
    void Resize();
    void PressKeys();
    PlatformEvent RandomKey();
    // Now and then puts a key press among a frame's pointer events.
    void MixKey(std::vector<PlatformEvent>& frame);

    Engine& engine;
    ScreenHost& host;
    InjectingBackend& input;
    std::uint64_t seed;
    long long events;
    std::function<void(Vec2)> resize;
    std::mt19937_64 rng;
    MonkeyWatch watch;

    long long sent = 0;
    long long relaunches = 0;
    int idleFrames = 0;
    bool paused = false;
    bool relaunchPending = false;
    std::string failure;
};

#pragma once

#include "engine/Engine.h"
#include "engine/FakeDeviceServices.h"
#include "engine/HeadlessBackend.h"
#include "screens/GamePage.h"
#include "screens/ScreenHost.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

#include <memory>
#include <string>
#include <vector>

// A level for a fixture list: rows of the board from the top, and the words in record order.
struct FixtureLevel {
    std::vector<std::string> rows;
    std::vector<std::string> words;
    std::string subject = "Test";
};

// A pointer event at its time, in seconds after the gesture starts.
struct TimedPointer {
    double at;
    PlatformEvent::Kind kind;
    Vec2 screen;
};

// Selects the shipped level lists and dictionaries instead of fixtures.
struct ShippedLevels {};

// The real scenes, pictures and sounds with fixture level lists and dictionaries, a headless
// engine on a simulated clock, and the screen host, driven through pointer events.
class GameHarness {
public:
    // `levels` become the level list and `dictionary` the dictionary of English and of the
    // device language.
    GameHarness(const std::vector<FixtureLevel>& levels, const std::vector<std::string>& dictionary,
                std::string deviceLanguage = "en");
    // The shipped level lists, daily puzzles and dictionaries of every language.
    GameHarness(ShippedLevels, std::string deviceLanguage = "en");
    ~GameHarness();

    // Makes `level` today's daily puzzle of `language`; before OpenGame.
    void SetTodaysPuzzle(const std::string& language, const FixtureLevel& level);

    // Closes the game and opens it again on the same data folder, as a restart of the program.
    void Restart();

    void RunFrames(int frames);
    void RunSeconds(double seconds);
    // From the splash to the home page of the game screen.
    void OpenGame();
    // Presses the start button and waits until the board stands.
    void StartLevel();
    void WaitForBoard();
    // Presses the tutorial's OK button while its step asks for it (levels 2 and 3).
    void PassTutorial();

    // Drags from one board cell to another through the real input path, then lets the
    // board settle.
    void Swipe(int fromCell, int toCell, int steps = 8, double settleSeconds = 1.5);
    void Press(int cell);
    void MoveTo(int cell);
    void PressWorld(Vec2 world);
    void MoveToWorld(Vec2 world);
    void Release();
    // Delivers the events with the frames that follow them, as a window hands over whatever
    // arrived since the last frame: several may share one frame.
    void Gesture(const std::vector<TimedPointer>& events);
    void Tap(const View& view);
    void Back();
    // The application sent to the background (true) or brought back (false).
    void SendPause(bool paused);
    // Moves the device's date by whole days.
    void MoveDate(int days);

    GamePage& Page() const;
    Vec2 CellScreen(int cell) const;
    // Clips played on the effects channel since the last ClearSounds.
    std::vector<std::string> Effects() const;
    void ClearSounds() { soundMark = backend.Sounds().Records().size(); }
    std::string Board() const; // the board text, "0" for empty cells

    TempDir dir;
    TempDir data;
    FakeDeviceServices device;
    LogCapture log;
    std::unique_ptr<ScreenHost> host;

private:
    void Build();
    void Queue(PlatformEvent::Kind kind, Vec2 screen);

public:
    HeadlessBackend backend{{540, 1170}};

    std::unique_ptr<Engine> engine;

private:
    std::size_t soundMark = 0;
};

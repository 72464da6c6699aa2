#pragma once

#include "engine/Backend.h"
#include "engine/DeviceServices.h"
#include "engine/HeadlessBackend.h"
#include "engine/ProgramOptions.h"
#include "engine/sdl/SdlFonts.h"
#include "engine/sdl/SdlOffscreenRenderer.h"
#include "engine/sdl/SdlWindowBackend.h"

#include <filesystem>

class SimulatedClock;
#include <memory>
#include <string>

// What a run of the program draws on: the window, or the headless driver with an offscreen
// renderer when a screenshot is asked for. Chosen from the options at start.
class Platform {
public:
    Platform(const ProgramOptions& options, const std::filesystem::path& resources);

    Backend& backend() { return *active; }
    // Advances the simulated clock of a headless run by one frame; in the window, waits for the
    // next refresh unless the last frame took that long.
    void AdvanceFrame();
    // Frames drawn so far: in the window those that differed from the one on screen.
    long long FramesDrawn() const { return window ? window->FramesPresented() : headlessFrames; }
    // Gives a headless run's screen a new size in pixels; the window keeps its own.
    void Resize(Vec2 pixels);
    // Writes the last frame; false, with a message on stderr, when it cannot.
    bool SaveScreenshot(const std::string& file);

    static constexpr double HEADLESS_FRAME = 1.0 / 60;

private:
    SdlFonts fonts;
    std::unique_ptr<HeadlessBackend> headless;
    std::unique_ptr<SdlOffscreenRenderer> offscreen;
    std::unique_ptr<SdlWindowBackend> window;
    Backend* active = nullptr;
    long long headlessFrames = 0;
};

// Creates the data folder, opens the log file there (rotating the earlier runs' logs), writes
// the start line and moves a database left in the older doubled folder.
// A monkey run's log reads its times from `clock`.
void StartGameLog(const ProgramOptions& options, const SimulatedClock* clock = nullptr);

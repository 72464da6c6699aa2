/*
 * Runs the game on either a headless backend or a real window, chosen once in the constructor; the
 * other pointer stays null, and the methods test it to pick their path. It also starts the log
 * file in the data folder.
 */
#include "Platform.h"

#include "engine/DataFolder.h"
#include "engine/DebugLog.h"
#include "engine/SimulatedClock.h"
#include "engine/SystemDeviceServices.h"

Platform::Platform(const ProgramOptions& o, const std::filesystem::path& resources)
    : fonts(o.font, FontOpening::InBackground) {
    if (o.headless) {
        headless = std::make_unique<HeadlessBackend>(
            Vec2{static_cast<float>(o.windowWidth), static_cast<float>(o.windowHeight)});
        // The offscreen renderer is made only when a screenshot is asked for; other headless runs
        // have none.
        if (!o.screenshot.empty()) {
            offscreen = std::make_unique<SdlOffscreenRenderer>(headless->ScreenPixels(), fonts);
            headless->SetRenderer(offscreen.get());
        }
        active = headless.get();
    } else {
        window =
            std::make_unique<SdlWindowBackend>(o.windowWidth, o.windowHeight, fonts, resources);
        active = window.get();
    }
    fonts.Ready(); // a font that cannot be opened ends the start here
}

void Platform::AdvanceFrame() {
    if (headless) {
        headless->Advance(HEADLESS_FRAME);
        if (offscreen)
            ++headlessFrames;
    } else {
        window->WaitForNextFrame();
    }
}

// In a window this does nothing.
void Platform::Resize(Vec2 pixels) {
    if (headless)
        headless->SetScreenPixels(pixels);
}

bool Platform::SaveScreenshot(const std::string& file) {
    // A headless run without an offscreen renderer has no window either, so it ends as a failure
    // and is logged.
    bool ok = offscreen ? offscreen->SavePng(file) : window && window->SavePng(file);
    if (!ok)
        DebugLog("zephyra: cannot write the screenshot " + file);
    return ok;
}

void StartGameLog(const ProgramOptions& o, const SimulatedClock* clock) {
    std::filesystem::path folder = SystemDeviceServices(o.dataDir, "", nullptr).DataFolder();
    std::filesystem::path logFile = folder / LOG_FILE_NAME;
    DebugLogFileLimits limits;
    // A simulated clock also drives the log's time.
    if (clock)
        limits.now = [clock] { return clock->Now(); };
    bool opened = OpenDebugLogFile(logFile.string(), limits);
    DebugLog("Zephyra " ZEPHYRA_VERSION " starting; data folder " + folder.string());
    if (!opened)
        DebugLog("log file " + logFile.string() + ": cannot be opened; logging to stderr only");
    // Runs after the log is opened, so its message can reach the file; an empty result means there
    // is nothing to report.
    if (std::string moved = MoveDoubledFolderDatabase(folder); !moved.empty())
        DebugLog(moved);
}

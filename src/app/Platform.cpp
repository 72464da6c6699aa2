#include "Platform.h"

#include "engine/DebugLog.h"

#include <cstdio>

Platform::Platform(const ProgramOptions& o, const std::filesystem::path& resources)
    : fonts(o.font) {
    if (o.headless) {
        headless = std::make_unique<HeadlessBackend>(
            Vec2{static_cast<float>(o.windowWidth), static_cast<float>(o.windowHeight)});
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

bool Platform::SaveScreenshot(const std::string& file) {
    bool ok = offscreen ? offscreen->SavePng(file) : window && window->SavePng(file);
    if (!ok)
        std::fprintf(stderr, "zephyra: cannot write the screenshot %s\n", file.c_str());
    return ok;
}

void StartDebugLog(DeviceServices& device) {
    std::filesystem::path logFile = device.DataFolder() / "zephyra.log";
    if (!OpenDebugLogFile(logFile.string()))
        DebugLog("log file " + logFile.string() + ": cannot be opened; logging to stderr only");
    DebugLog("Zephyra " ZEPHYRA_VERSION " starting; device language '" + device.SystemLanguage() +
             "', data folder " + device.DataFolder().string());
}

#pragma once

#include "engine/AudioOutput.h"
#include "engine/DrawList.h"
#include "engine/Geometry.h"
#include "engine/PlatformEvent.h"

#include <vector>

// A platform the frame loop runs on: the SDL window or the headless driver. Chosen at run time.
class Backend {
public:
    virtual ~Backend() = default;
    // Appends the events since the last call.
    virtual void PollEvents(std::vector<PlatformEvent>& out) = 0;
    // Monotonic real seconds.
    virtual double RealSeconds() = 0;
    virtual Vec2 ScreenPixels() const = 0;
    virtual AudioOutput& Audio() = 0;
    // Where frames are drawn; null draws nothing (a headless run without screenshots).
    virtual FrameRenderer* Renderer() = 0;
    // Switches a desktop window between full screen and its window; elsewhere nothing happens.
    virtual void ToggleFullscreen() {}
};

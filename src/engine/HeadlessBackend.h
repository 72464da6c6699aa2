#pragma once

#include "engine/Backend.h"
#include "engine/RecordingAudio.h"

#include <deque>
#include <vector>

// The backend without a window: the driver advances a simulated clock, queues pointer and key input
// frame by frame, reads the recorded sounds, and may plug in an offscreen renderer.
class HeadlessBackend : public Backend {
public:
    explicit HeadlessBackend(Vec2 screenPixels = {540, 1170});

    void PollEvents(std::vector<PlatformEvent>& out) override;
    double RealSeconds() override { return now; }
    Vec2 ScreenPixels() const override { return pixels; }
    AudioOutput& Audio() override { return audio; }
    FrameRenderer* Renderer() override { return renderer; }
    void ToggleFullscreen() override { ++fullscreenToggles; }

    void Advance(double seconds) { now += seconds; }
    void SetRenderer(FrameRenderer* value) { renderer = value; }
    void SetScreenPixels(Vec2 value) { pixels = value; }

    // Events delivered with the next poll.
    void Queue(PlatformEvent e);
    // A press at from, moves through steps frames to to, and a release there: one step a frame.
    void QueueDrag(Vec2 from, Vec2 to, int steps);
    void QueueTap(Vec2 at);
    // A press at the first point, a move to each later one and a release at the last, perFrame
    // events to a frame: a fast swipe whose events pile up between two frames.
    void QueuePath(const std::vector<Vec2>& points, int perFrame);
    // Wheel notches at a screen point in a frame of their own (positive away from the user).
    void QueueWheel(Vec2 at, float notches) {
        frames.push_back({{PlatformEvent::Kind::Wheel, at, notches}});
    }
    // Key presses, each in a frame of its own after those already queued.
    void QueueKeys(const std::vector<KeyPress>& keys);
    bool HasQueuedInput() const { return !frames.empty(); }
    const RecordingAudio& Sounds() const { return audio; }
    // How often the game asked for full screen to be switched.
    int FullscreenToggles() const { return fullscreenToggles; }

private:
    std::vector<PlatformEvent>& Frame(size_t index);

    double now = 0;
    Vec2 pixels;
    RecordingAudio audio;
    FrameRenderer* renderer = nullptr;
    int fullscreenToggles = 0;
    std::deque<std::vector<PlatformEvent>> frames;
};

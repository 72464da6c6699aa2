#pragma once

#include "engine/Backend.h"

#include <deque>
#include <vector>

// Wraps a backend and adds scripted pointer and key input after its own events, one batch a frame:
// the autoplay bot drives the window or the headless run through the real input path.
class InjectingBackend : public Backend {
public:
    explicit InjectingBackend(Backend& inner) : inner(&inner) {}

    void PollEvents(std::vector<PlatformEvent>& out) override {
        inner->PollEvents(out);
        if (!frames.empty()) {
            for (const PlatformEvent& e : frames.front())
                Count(e);
            out.insert(out.end(), frames.front().begin(), frames.front().end());
            frames.pop_front();
        }
    }
    double RealSeconds() override { return inner->RealSeconds(); }
    Vec2 ScreenPixels() const override { return inner->ScreenPixels(); }
    AudioOutput& Audio() override { return inner->Audio(); }
    FrameRenderer* Renderer() override { return inner->Renderer(); }
    void ToggleFullscreen() override { inner->ToggleFullscreen(); }

    // A press at from, moves through steps frames to to, and a release there.
    void QueueDrag(Vec2 from, Vec2 to, int steps) {
        using Kind = PlatformEvent::Kind;
        frames.push_back({{Kind::PointerDown, from}});
        for (int i = 1; i <= steps; ++i)
            frames.push_back({{Kind::PointerMove, Lerp(from, to, float(i) / float(steps))}});
        frames.push_back({{Kind::PointerUp, to}});
    }
    void QueueTap(Vec2 at) { QueueDrag(at, at, 1); }
    // Wheel notches at a screen point in a frame of their own (positive away from the user).
    void QueueWheel(Vec2 at, float notches) {
        frames.push_back({{PlatformEvent::Kind::Wheel, at, notches}});
    }
    // A key press in a frame of its own.
    void QueueKey(Key key, bool shift = false) {
        PlatformEvent e{PlatformEvent::Kind::Key, {}};
        e.key = {key, shift};
        frames.push_back({e});
    }
    void QueueBack() { frames.push_back({{PlatformEvent::Kind::Back, {}}}); }
    // Events delivered together in one frame after those already queued.
    void QueueFrame(std::vector<PlatformEvent> events) { frames.push_back(std::move(events)); }
    bool HasQueuedInput() const { return !frames.empty(); }

    // The scripted events delivered so far, by kind.
    long long PointerEventsSent() const { return pointerSent; }
    long long KeyPressesSent() const { return keysSent; }

private:
    void Count(const PlatformEvent& e) {
        using Kind = PlatformEvent::Kind;
        if (e.kind == Kind::Key)
            ++keysSent;
        else if (e.kind == Kind::PointerDown || e.kind == Kind::PointerMove ||
                 e.kind == Kind::PointerUp || e.kind == Kind::Wheel)
            ++pointerSent;
    }

    Backend* inner;
    long long pointerSent = 0;
    long long keysSent = 0;
    std::deque<std::vector<PlatformEvent>> frames;
};

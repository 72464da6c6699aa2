/*
 * Feeds scripted input to the engine from a queue holding one batch of events per frame; each poll
 * hands over the front batch and removes it. Taps, drags, paths and keys go behind whatever is
 * already queued, while Queue adds to the very next batch. The recorded audio reads the same
 * simulated clock as the engine.
 */
#include "engine/HeadlessBackend.h"

#include <algorithm>

HeadlessBackend::HeadlessBackend(Vec2 screenPixels)
    : pixels(screenPixels), audio([this] { return now; }) {}

std::vector<PlatformEvent>& HeadlessBackend::Frame(size_t index) {
    while (frames.size() <= index) {
        frames.emplace_back();
    }
    return frames[index];
}

void HeadlessBackend::PollEvents(std::vector<PlatformEvent>& out) {
    if (frames.empty()) {
        return;
    }
    out.insert(out.end(), frames.front().begin(), frames.front().end());
    frames.pop_front();
}

void HeadlessBackend::Queue(PlatformEvent e) {
    Frame(0).push_back(e);
}

void HeadlessBackend::QueueDrag(Vec2 from, Vec2 to, int steps) {
    using Kind = PlatformEvent::Kind;
    // Taken once, because each Frame call below lengthens the queue. With steps = 4 the press is
    // in batch start, the moves in start + 1 to start + 4 and the release in start + 5.
    size_t start = frames.size();
    Frame(start).push_back({Kind::PointerDown, from});
    for (int i = 1; i <= steps; ++i) {
        Frame(start + i).push_back({Kind::PointerMove, Lerp(from, to, float(i) / steps)});
    }
    Frame(start + steps + 1).push_back({Kind::PointerUp, to});
}

void HeadlessBackend::QueueTap(Vec2 at) {
    using Kind = PlatformEvent::Kind;
    size_t start = frames.size();
    Frame(start).push_back({Kind::PointerDown, at});
    Frame(start + 1).push_back({Kind::PointerUp, at});
}

void HeadlessBackend::QueuePath(const std::vector<Vec2>& points, int perFrame) {
    using Kind = PlatformEvent::Kind;
    if (points.empty()) {
        return;
    }
    perFrame = std::max(perFrame, 1);
    std::vector<PlatformEvent> events{{Kind::PointerDown, points.front()}};
    for (size_t i = 1; i < points.size(); ++i) {
        events.push_back({Kind::PointerMove, points[i]});
    }
    events.push_back({Kind::PointerUp, points.back()});
    size_t start = frames.size();
    for (size_t i = 0; i < events.size(); ++i) {
        // With perFrame = 3, events 0 to 2 share the first batch and event 3 opens the next.
        Frame(start + i / size_t(perFrame)).push_back(events[i]);
    }
}

void HeadlessBackend::QueueKeys(const std::vector<KeyPress>& keys) {
    for (const KeyPress& key : keys) {
        PlatformEvent e{PlatformEvent::Kind::Key, {}};
        e.key = key;
        frames.push_back({e});
    }
}

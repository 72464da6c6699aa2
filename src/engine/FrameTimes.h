#pragma once

#include <array>
#include <string>

// Frame durations kept as a fixed histogram (0.1 ms bins up to 100 ms, one overflow bin), so a
// run of any length holds the same memory; gives the count, a percentile, the maximum and the
// number of frames over the long-frame limit.
class FrameTimes {
public:
    void Add(double milliseconds);

    long long Count() const { return count; }
    double Max() const { return max; }
    // The upper edge of the bin holding the given share (0..1] of frames, never above the
    // maximum; 0 with no frames.
    double Percentile(double share) const;
    // Frames that took longer than LONG_FRAME_MS (two frames at 60 Hz).
    long long LongFrames() const { return longFrames; }
    // "N frames, p50 W ms, p99 X ms, max Y ms, Z over 33 ms".
    std::string Summary() const;

    static constexpr double LONG_FRAME_MS = 33.0;

private:
    static constexpr int BINS = 1000;
    static constexpr double BIN_MS = 0.1;
    std::array<long long, BINS + 1> bins{};
    long long count = 0;
    long long longFrames = 0;
    double max = 0;
};

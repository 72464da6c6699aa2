/*
 * Counts durations into bins and finds percentiles by a running sum over them, so those are
 * precise to one bin while the maximum stays exact.
 */
#include "engine/FrameTimes.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

void FrameTimes::Add(double milliseconds) {
    milliseconds = std::max(milliseconds, 0.0);
    int bin = std::min(BINS, static_cast<int>(milliseconds / BIN_MS));
    ++bins[static_cast<size_t>(bin)];
    ++count;
    if (milliseconds > LONG_FRAME_MS) {
        ++longFrames;
    }
    max = std::max(max, milliseconds);
}

double FrameTimes::Percentile(double share) const {
    if (count == 0) {
        return 0;
    }
    // A share of 0.99 over 10 frames asks for ceil(9.9) = 10, the slowest.
    long long wanted = std::max(1LL, static_cast<long long>(std::ceil(share * count)));
    long long seen = 0;
    for (int i = 0; i < BINS; ++i) {
        seen += bins[static_cast<size_t>(i)];
        if (seen >= wanted) {
            return std::min(max, (i + 1) * BIN_MS);
        }
    }
    // Reached when the wanted frame lies in the overflow bin, which has no upper edge.
    return max;
}

std::string FrameTimes::Summary() const {
    char text[128];
    std::snprintf(text, sizeof text,
                  "%lld frames, p50 %.1f ms, p99 %.1f ms, max %.1f ms, %lld over %.0f ms", count,
                  Percentile(0.5), Percentile(0.99), max, longFrames, LONG_FRAME_MS);
    return text;
}

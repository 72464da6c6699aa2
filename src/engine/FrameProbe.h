/*
 * Times a frame's steps in static state the whole program shares; Begin clears it and must precede
 * the frame's Mark calls.
 */
#pragma once
// Scratch: per-step frame timer.
#include <chrono>
#include <string>
struct FrameProbe {
    static inline double marks[16];
    static inline int n = 0;
    static inline std::chrono::steady_clock::time_point t0;
    static inline double svgMs, pngMs, textMs, uploadMs; static inline std::string misses;
    static double Now() { return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count(); }
    static void Begin() { svgMs = pngMs = textMs = uploadMs = 0; misses.clear(); n = 0; for (double& m : marks) m = -1; t0 = std::chrono::steady_clock::now(); }
    static void Mark(int i) {
        marks[i] = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
        // Marking 0 and then 3 gives n = 4, with slots 1 and 2 still at -1.
        if (i + 1 > n) n = i + 1;
    }
};

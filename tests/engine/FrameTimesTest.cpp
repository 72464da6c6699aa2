/*
 * Checks the frame time counter: its count, percentiles, maximum, long frames and the one-line
 * summary made from them.
 */
#include "engine/FrameTimes.h"

#include <gtest/gtest.h>

TEST(FrameTimesTest, EmptyHasNoFigures) {
    FrameTimes t;
    EXPECT_EQ(t.Count(), 0);
    EXPECT_EQ(t.Percentile(0.99), 0);
    EXPECT_EQ(t.Max(), 0);
    EXPECT_EQ(t.Summary(), "0 frames, p50 0.0 ms, p99 0.0 ms, max 0.0 ms, 0 over 33 ms");
}

TEST(FrameTimesTest, PercentileMaxAndLongFrames) {
    FrameTimes t;
    for (int i = 0; i < 98; ++i) {
        t.Add(5.04);
    }
    t.Add(20.0);
    t.Add(33.0); // at the limit: not long
    t.Add(33.2);
    t.Add(250.0); // beyond the histogram
    EXPECT_EQ(t.Count(), 102);
    // A percentile reads as the upper edge of a 0.1 ms step, so 5.04 gives 5.1. For 0.99, 0.99 *
    // 102 = 100.98 reaches the 101st sample in order, 33.2, which gives 33.3.
    EXPECT_NEAR(t.Percentile(0.5), 5.1, 1e-9);
    EXPECT_NEAR(t.Percentile(0.97), 20.1, 1e-9);
    EXPECT_NEAR(t.Percentile(0.99), 33.3, 1e-9);
    EXPECT_EQ(t.Percentile(1.0), 250.0);
    EXPECT_EQ(t.Max(), 250.0);
    EXPECT_EQ(t.LongFrames(), 2);
    EXPECT_EQ(t.Summary(), "102 frames, p50 5.1 ms, p99 33.3 ms, max 250.0 ms, 2 over 33 ms");
}

TEST(FrameTimesTest, PercentileNeverAboveTheMaximum) {
    FrameTimes t;
    t.Add(4.01);
    // The edge of the step would be 4.1, so the result is held down to the largest time added.
    EXPECT_EQ(t.Percentile(0.99), 4.01);
    t.Add(-1); // a clock step backwards counts as an instant frame
    EXPECT_EQ(t.Count(), 2);
    EXPECT_EQ(t.Percentile(0.5), 0.1);
}

#include "engine/HeapTrimmer.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

struct TrimCase {
    const char* name;
    std::vector<std::size_t> released; // bytes let go, one call each
    int trims;                         // trims expected after them, every 100 bytes
};

class HeapTrimmerTest : public testing::TestWithParam<TrimCase> {};

TEST_P(HeapTrimmerTest, TrimsOncePerThresholdOfBytesReleased) {
    const TrimCase& c = GetParam();
    int calls = 0;
    HeapTrimmer trimmer(100, [&] { ++calls; });
    for (std::size_t bytes : c.released) {
        trimmer.Released(bytes);
    }
    EXPECT_EQ(calls, c.trims);
    EXPECT_EQ(trimmer.Trims(), c.trims);
}

INSTANTIATE_TEST_SUITE_P(
    Releases, HeapTrimmerTest,
    testing::Values(TrimCase{"Nothing", {}, 0}, TrimCase{"BelowTheThreshold", {40, 59}, 0},
                    TrimCase{"ReachingItExactly", {40, 60}, 1},
                    // A count past the threshold starts again from nothing, not from the excess.
                    TrimCase{"OneLargeRelease", {250}, 1},
                    TrimCase{"CountStartsAgainAfterATrim", {250, 60, 39}, 1},
                    TrimCase{"ManySmallReleases", std::vector<std::size_t>(50, 10), 5}),
    [](const testing::TestParamInfo<TrimCase>& info) { return info.param.name; });

} // namespace

#include "engine/LruCache.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

struct LruCacheTest : testing::Test {
    std::vector<int> released;
    LruCache<std::string, int> cache{100, [this](int& v) { released.push_back(v); }};
};

TEST_F(LruCacheTest, DropsTheLeastRecentlyUsedPastTheBudget) {
    cache.Insert("background", 1, 40);
    cache.Insert("icon", 2, 40);
    cache.NextRound();
    ASSERT_NE(cache.Find("background"), nullptr); // used every frame: stays
    cache.Insert("tween size", 3, 40);
    EXPECT_EQ(released, std::vector<int>{2});
    EXPECT_EQ(cache.Find("icon"), nullptr);
    EXPECT_EQ(*cache.Find("background"), 1);
    EXPECT_EQ(cache.Bytes(), 80u);
    EXPECT_EQ(cache.Size(), 2u);
}

TEST_F(LruCacheTest, KeepsWhatTheCurrentRoundUsesEvenPastTheBudget) {
    cache.Insert("small", 1, 10);
    cache.NextRound();
    cache.Insert("huge", 2, 500);
    EXPECT_EQ(released, std::vector<int>{1});
    cache.NextRound();
    ASSERT_NE(cache.Find("huge"), nullptr);
    cache.Insert("panel", 3, 60); // one frame needs both: nothing is dropped
    EXPECT_TRUE(released == std::vector<int>{1});
    EXPECT_EQ(cache.Bytes(), 560u);
    cache.NextRound();
    cache.Insert("small", 4, 10); // the next frame needs neither: the older goes first
    EXPECT_EQ(released, (std::vector<int>{1, 2}));
    EXPECT_EQ(cache.Bytes(), 70u);
}

TEST_F(LruCacheTest, MakingRoomDropsWhatTheInsertWouldHaveDroppedBeforeIt) {
    cache.Insert("old panel", 1, 40);
    cache.Insert("icon", 2, 30);
    cache.NextRound();
    ASSERT_NE(cache.Find("icon"), nullptr); // drawn this round: stays
    cache.MakeRoom(50);
    EXPECT_EQ(released, std::vector<int>{1}); // before the new picture exists
    EXPECT_EQ(cache.Bytes(), 30u);
    cache.Insert("new panel", 3, 50);
    EXPECT_EQ(released, std::vector<int>{1}); // nothing more to drop once it is in
    EXPECT_EQ(cache.Bytes(), 80u);
    cache.MakeRoom(500); // more than the budget: only this round's entries stay
    EXPECT_EQ(released, std::vector<int>{1});
    cache.NextRound();
    cache.MakeRoom(500);
    EXPECT_EQ(released, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(cache.Bytes(), 0u);
}

TEST_F(LruCacheTest, ReplacingAndClearingReleaseEveryValueOnce) {
    cache.Insert("a", 1, 30);
    cache.Insert("a", 2, 50);
    EXPECT_EQ(released, std::vector<int>{1});
    EXPECT_EQ(cache.Bytes(), 50u);
    cache.Insert("b", 3, 10);
    cache.Clear();
    EXPECT_EQ(released, (std::vector<int>{1, 3, 2}));
    EXPECT_EQ(cache.Size(), 0u);
    EXPECT_EQ(cache.Bytes(), 0u);
}

} // namespace

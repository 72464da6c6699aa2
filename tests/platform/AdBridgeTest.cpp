/*
 * Checks the static ad wrappers against a recording host: the name and arguments each one sends,
 * how text answers become integers, and what a failed call leaves behind. A wrapper passes its
 * call to the host set with SetHost, which records it and gives a prepared answer or failure. A
 * failure ends as a log line and a neutral result, 0 or an empty string.
 */
#include "platform/KestrelAdapter.h"
#include "platform/RecordingAdHost.h"
#include "support/LogCapture.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

class AdBridge : public testing::Test {
protected:
    RecordingAdHost host;
    LogCapture log;
    // The host pointer is static and shared by all tests. It is set after the members are built
    // and cleared before they are destroyed, so it never points to a dead host.
    AdBridge() { KestrelAdapter::SetHost(&host); }
    ~AdBridge() override { KestrelAdapter::SetHost(nullptr); }
};

TEST_F(AdBridge, EachWrapperSendsItsNameAndArgumentsInOrder) {
    using A = std::vector<AdArgument>;
    // The sent name can differ from the wrapper's: ShowNativeReward sends "ShowNativeAdReward" and
    // GetNativeTrigger2 sends "GetTiming_trigger2". A NativeType travels as its number: Normal is
    // 0, Inter 1 and LBanner 6.
    const struct {
        std::function<void()> call;
        const char* name;
        A args;
    } cases[] = {
        {[] { KestrelAdapter::ShowInterstitial(); }, "ShowInterstitial", {}},
        {[] { KestrelAdapter::ShowRewardVideoAd(); }, "ShowRewardVideoAd", {}},
        {[] { KestrelAdapter::ShowNativeReward("", NativeType::Inter, 4); },
         "ShowNativeAdReward",
         {std::string(), 1, 4}},
        {[] { KestrelAdapter::ShowNativeAdCallback("n", NativeType::Normal, 9); },
         "ShowNativeAdCallback",
         {std::string("n"), 0, 9}},
        {[] { KestrelAdapter::ShowNativeAd(3, 500); }, "ShowNativeAd", {3, 500}},
        {[] { KestrelAdapter::ShowNativeAd("x", NativeType::LBanner, 2); },
         "ShowNativeAd",
         {std::string("x"), 6, 2}},
        {[] { KestrelAdapter::ShowNativeOrInter("y"); }, "ShowNativeOrInter", {std::string("y")}},
        {[] { KestrelAdapter::HideNativeAd(); }, "HideNativeAd", {}},
        {[] { KestrelAdapter::HideNativeAd("z"); }, "HideNativeAd", {std::string("z")}},
        {[] { KestrelAdapter::ShowBanner(5); }, "ShowBanner", {5}},
        {[] { KestrelAdapter::ShowBanner("b", 1); }, "ShowBanner", {std::string("b"), 1}},
        {[] { KestrelAdapter::HideBanner(); }, "HideBanner", {}},
        {[] { KestrelAdapter::HideBanner("b"); }, "HideBanner", {std::string("b")}},
        {[] { KestrelAdapter::LoadInterstitial(); }, "LoadInterstitial", {}},
        {[] { KestrelAdapter::LoadRewardVideoAd(); }, "LoadRewardVideoAd", {}},
        {[] { KestrelAdapter::IsNativeShowing("q"); }, "IsNativeShowing", {std::string("q")}},
        {[] { KestrelAdapter::GetTiming_trigger(); }, "GetTiming_trigger", {}},
        {[] { KestrelAdapter::GetIsOpenBanner(); }, "GetIsOpenBanner", {}},
        {[] { KestrelAdapter::GetIsOpenGameAD(); }, "GetIsOpenGameAD", {}},
        {[] { KestrelAdapter::GetSkipCloseTime(); }, "GetSkipCloseTime", {}},
        {[] { KestrelAdapter::GetNativeTrigger2(); }, "GetTiming_trigger2", {}},
    };
    for (const auto& c : cases) {
        // Cleared on each pass, so a size of 1 shows that one wrapper makes exactly one call.
        host.calls.clear();
        c.call();
        ASSERT_EQ(host.calls.size(), 1u) << c.name;
        EXPECT_EQ(host.calls[0].method, c.name);
        EXPECT_EQ(host.calls[0].args, c.args) << c.name;
    }
}

TEST_F(AdBridge, IntegerQueriesAreZeroWhenTheAnswerDoesNotParse) {
    // Apart from surrounding white space and one sign, the whole text must be a number that fits
    // an int: " 42\n" gives 42, but "12ms" gives 0 instead of 12, and 99999999999 is too large and
    // gives 0.
    const std::pair<const char*, int> answers[] = {
        {"1", 1},   {"3000", 3000}, {" 42\n", 42}, {"-7", -7},         {"+8", 8},  {"", 0},
        {"abc", 0}, {"12ms", 0},    {"1.5", 0},    {"99999999999", 0}, {"+-1", 0},
    };
    for (const auto& [text, value] : answers) {
        host.answers["GetSkipCloseTime"] = text;
        EXPECT_EQ(KestrelAdapter::GetSkipCloseTime(), value) << '"' << text << '"';
    }
}

TEST_F(AdBridge, AFailedCallIsLoggedOnceAndNotRetried) {
    host.failures["ShowRewardVideoAd"] = "no activity";
    host.failures["GetIsOpenGameAD"] = "no such method";
    // An answer is prepared as well, so the 0 below shows that a failure wins over it.
    host.answers["GetIsOpenGameAD"] = "1";
    KestrelAdapter::ShowRewardVideoAd();
    EXPECT_EQ(KestrelAdapter::GetIsOpenGameAD(), 0);
    EXPECT_EQ(KestrelAdapter::GetJavaValue("GetIsOpenGameAD", {}), "");
    EXPECT_EQ(host.CountOf("ShowRewardVideoAd"), 1);
    ASSERT_EQ(log.lines.size(), 3u);
    // The blank after the colon is a no-break space, U+00A0.
    EXPECT_EQ(log.lines[0], "callSdk error:\xC2\xA0no activity");
    // The escape \xA0 ends at the n, which is no hex digit; a message starting with a to f would
    // need the literal split there.
    EXPECT_EQ(log.lines[1], "callSdk error:\xC2\xA0no such method");
}

TEST_F(AdBridge, WithoutAHostEveryCallFailsAndLogs) {
    KestrelAdapter::SetHost(nullptr);
    KestrelAdapter::ShowInterstitial();
    // Only the log line tells this 0 from a real answer of 0.
    EXPECT_EQ(KestrelAdapter::IsNativeShowing(""), 0);
    ASSERT_EQ(log.lines.size(), 2u);
    EXPECT_EQ(log.lines[0].rfind("callSdk error:\xC2\xA0", 0), 0u) << log.lines[0];
    EXPECT_NE(log.lines[0].find("ShowInterstitial"), std::string::npos);
}

} // namespace

#pragma once

#include "platform/AdHost.h"
#include "platform/NativeType.h"

#include <string>
#include <string_view>
#include <vector>

// The bridge to the ad service: each wrapper calls one host method by name. A failing call is
// logged as "callSdk error:" and the message, then does nothing (queries answer ""); nothing
// is retried.
class KestrelAdapter {
public:
    // The host every call goes to; null makes every call fail.
    static void SetHost(AdHost* host);
    static AdHost* Host();

    static void CallJavaFunc(const std::string& javaFuncName, const std::vector<AdArgument>& args);
    static std::string GetJavaValue(const std::string& javaFuncName,
                                    const std::vector<AdArgument>& args);

    static void ShowInterstitial();
    static void ShowRewardVideoAd();
    static void ShowNativeReward(const std::string& nativeId, NativeType nType, int pos);
    static void ShowNativeAdCallback(const std::string& nativeId, NativeType nType, int pos);
    static void ShowNativeAd(int pos, int delay);
    static void ShowNativeAd(const std::string& nativeId, NativeType nType, int pos);
    static void ShowNativeOrInter(const std::string& nativeId);
    static void HideNativeAd();
    static void HideNativeAd(const std::string& nativeId);
    static void ShowBanner(int pos);
    static void ShowBanner(const std::string& bannerId, int pos);
    static void HideBanner();
    static void HideBanner(const std::string& bannerId);
    static void LoadInterstitial();
    static void LoadRewardVideoAd();

    // Integer queries: the answer as a decimal integer, 0 when it does not parse.
    static int IsNativeShowing(const std::string& nativeId);
    static int GetTiming_trigger();
    static int GetIsOpenBanner();
    static int GetIsOpenGameAD();
    static int GetSkipCloseTime(); // milliseconds
    static int GetNativeTrigger2();

    // A 32-bit decimal integer with optional sign and surrounding blanks; 0 for anything else.
    static int ParseInteger(std::string_view text);

    // The failure log's start; the blank after the colon is a no-break space.
    static constexpr std::string_view ERROR_PREFIX = "callSdk error:\u00A0";
};

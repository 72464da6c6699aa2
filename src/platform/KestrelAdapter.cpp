/*
 * Forwards the game's advertisement requests to whichever AdHost is set, as a method name and a
 * list of arguments. Every wrapper ends in Call, where a thrown std::exception becomes a log line
 * and an empty answer, so game code needs no handling of its own. Queries then pass the text
 * through ParseInteger. SetHost has to run first, as until then each call takes the failure path.
 */
#include "platform/KestrelAdapter.h"

#include "engine/DebugLog.h"

#include <charconv>
#include <exception>
#include <stdexcept>

namespace {

// Shared by all the static methods and not owned: nothing here deletes it, so whoever sets it must
// keep it alive or set null before destroying it.
AdHost* host = nullptr;

int32_t Code(NativeType type) {
    return static_cast<int32_t>(type);
}

// Runs the call; a failure is logged and answers "".
std::string Call(const std::string& name, const std::vector<AdArgument>& args) {
    try {
        // Thrown inside the try so that a missing host is logged in the same way as a failing one.
        if (!host)
            throw std::runtime_error("no ad host for " + name);
        return host->Invoke(name, args);
    } catch (const std::exception& e) {
        DebugLog(std::string(KestrelAdapter::ERROR_PREFIX) + e.what());
    }
    return {};
}

int Query(const std::string& name, const std::vector<AdArgument>& args = {}) {
    // A failed call gives "" and so 0, which a caller cannot tell from a host that answered "0".
    return KestrelAdapter::ParseInteger(Call(name, args));
}

} // namespace

void KestrelAdapter::SetHost(AdHost* value) {
    host = value;
}

AdHost* KestrelAdapter::Host() {
    return host;
}

void KestrelAdapter::CallJavaFunc(const std::string& javaFuncName,
                                  const std::vector<AdArgument>& args) {
    Call(javaFuncName, args);
}

std::string KestrelAdapter::GetJavaValue(const std::string& javaFuncName,
                                         const std::vector<AdArgument>& args) {
    return Call(javaFuncName, args);
}

void KestrelAdapter::ShowInterstitial() {
    CallJavaFunc("ShowInterstitial", {});
}
void KestrelAdapter::ShowRewardVideoAd() {
    CallJavaFunc("ShowRewardVideoAd", {});
}
void KestrelAdapter::ShowNativeReward(const std::string& nativeId, NativeType nType, int pos) {
    // The order and kinds of the braced values are what the host checks: text, integer, integer.
    // Code turns the enum into the int32_t that AdArgument can hold.
    CallJavaFunc("ShowNativeAdReward", {nativeId, Code(nType), pos});
}
void KestrelAdapter::ShowNativeAdCallback(const std::string& nativeId, NativeType nType, int pos) {
    CallJavaFunc("ShowNativeAdCallback", {nativeId, Code(nType), pos});
}
void KestrelAdapter::ShowNativeAd(int pos, int delay) {
    CallJavaFunc("ShowNativeAd", {pos, delay});
}
void KestrelAdapter::ShowNativeAd(const std::string& nativeId, NativeType nType, int pos) {
    CallJavaFunc("ShowNativeAd", {nativeId, Code(nType), pos});
}
void KestrelAdapter::ShowNativeOrInter(const std::string& nativeId) {
    CallJavaFunc("ShowNativeOrInter", {nativeId});
}
void KestrelAdapter::HideNativeAd() {
    CallJavaFunc("HideNativeAd", {});
}
void KestrelAdapter::HideNativeAd(const std::string& nativeId) {
    CallJavaFunc("HideNativeAd", {nativeId});
}
void KestrelAdapter::ShowBanner(int pos) {
    CallJavaFunc("ShowBanner", {pos});
}
void KestrelAdapter::ShowBanner(const std::string& bannerId, int pos) {
    CallJavaFunc("ShowBanner", {bannerId, pos});
}
void KestrelAdapter::HideBanner() {
    CallJavaFunc("HideBanner", {});
}
void KestrelAdapter::HideBanner(const std::string& bannerId) {
    CallJavaFunc("HideBanner", {bannerId});
}
void KestrelAdapter::LoadInterstitial() {
    CallJavaFunc("LoadInterstitial", {});
}
void KestrelAdapter::LoadRewardVideoAd() {
    CallJavaFunc("LoadRewardVideoAd", {});
}

int KestrelAdapter::IsNativeShowing(const std::string& nativeId) {
    return Query("IsNativeShowing", {nativeId});
}
int KestrelAdapter::GetTiming_trigger() {
    return Query("GetTiming_trigger");
}
int KestrelAdapter::GetIsOpenBanner() {
    return Query("GetIsOpenBanner");
}
int KestrelAdapter::GetIsOpenGameAD() {
    return Query("GetIsOpenGameAD");
}
int KestrelAdapter::GetSkipCloseTime() {
    return Query("GetSkipCloseTime");
}
int KestrelAdapter::GetNativeTrigger2() {
    // The host's name for this query differs from the wrapper's.
    return Query("GetTiming_trigger2");
}

int KestrelAdapter::ParseInteger(std::string_view text) {
    auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    // from_chars does not accept a plus sign, so it is removed by hand. The check after it stops
    // "+-5" from being read as -5.
    if (text.starts_with('+')) {
        text.remove_prefix(1);
        if (text.starts_with('-'))
            return 0;
    }
    int32_t value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Trailing characters and overflow both give 0: "12a" stops before the a, and "2147483648" is
    // one too large for 32 bits. An empty text fails here too, while " +42 " arrives as "42" and
    // passes.
    if (ec != std::errc{} || end != text.data() + text.size())
        return 0;
    return value;
}

#pragma once

#include "engine/Engine.h"
#include "engine/Lifetime.h"
#include "platform/AdCallbackQueue.h"
#include "platform/NativeType.h"

#include <functional>
#include <string>

// The game's one ad manager: paces interstitial requests, forwards requests through
// KestrelAdapter and runs the ad service's callbacks on the main thread, once per frame.
// The first manager created becomes Instance and lives for the whole run (screen reloads
// included); a manager made while one lives stays inert.
class PelicanManager {
public:
    PelicanManager(Engine& engine, AdCallbackQueue& callbacks);
    ~PelicanManager();
    PelicanManager(const PelicanManager&) = delete;
    PelicanManager& operator=(const PelicanManager&) = delete;

    // The live manager, or null before one is made.
    static PelicanManager* Instance;
    bool IsInstance() const { return Instance == this; }

    // Logs the start; preloading is the ad service's business, so it requests nothing.
    void Start();

    // An interstitial request: none in the first 5 s of real time, and Inter requests at
    // most once a second. pos is not used.
    void ShowNative(NativeType nativeType, int pos);
    // 0: at once; above 0: after that many game seconds; below 0: nothing.
    void ShowInterstitial(float waitforseconds);
    // Asks for a rewarded video. A non-empty action replaces the stored one; the first "1"
    // that answers runs completed, a "0" runs rewardFailed, and either answer disarms both.
    void ShowReward(std::function<void()> completed, std::function<void()> rewardFailed);
    void ShowNativeReward(std::function<void()> completed, std::function<void()> rewardFailed);
    void ShowNativeNormalNeedCallback(int pos);
    bool IsNativeShowing(const std::string& nativeId);
    void ShowNative(const std::string& nativeId, NativeType type, int pos);
    void ShowNativeOrInter(const std::string& nativeId);
    void HideNative();
    void HideNative(const std::string& nativeId);
    void ShowBanner(int pos);
    void HideBanner();
    // Only while isOpenBanner is on.
    void ShowBanner(const std::string& bannerId, int pos);
    void HideBanner(const std::string& bannerId);

    // Callbacks of the ad service (normally delivered from the queue).
    void SuccessReward(const std::string& result);
    // "1": after skipCloseTime ms, opens the reward popup of the view named
    // "PelicanRewardManager" if such a view is active.
    void SuccessNativeCallback(const std::string& result);

    // Whether a rewarded video asked for has not been answered yet.
    bool RewardPending() const { return rewardArmed; }

    float lastShowNaitveTime = 0; // seconds before the next Inter request may pass
    int skipCloseTime = 0;        // milliseconds
    bool isOpenBanner = false;

    static constexpr double STARTUP_QUIET_SECONDS = 5;
    static constexpr float INTER_SPACING_SECONDS = 1;

private:
    void Update();
    void Deliver(const AdCallback& callback);
    void StoreActions(std::function<void()> completed, std::function<void()> rewardFailed);

    Engine& engine;
    AdCallbackQueue& callbacks;
    Lifetime lifetime;
    std::function<void()> videoCallback;
    std::function<void()> videoCallbackFailed;
    bool rewardArmed = false;
};

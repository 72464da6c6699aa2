/*
 * Carries ad requests from the game to KestrelAdapter and brings the ad service's answers back.
 * Some requests pass a gate first, such as the time limits on interstitials; the answers wait in
 * the AdCallbackQueue until the frame handler takes them and passes each to the method it names. A
 * rewarded request meets its answer through one stored pair of actions and the rewardArmed flag,
 * so a single request is tracked at a time. The frame handler and the delayed work are tied to
 * lifetime.
 */
#include "platform/PelicanManager.h"

#include "engine/DebugLog.h"
#include "engine/Extends.h"
#include "platform/KestrelAdapter.h"
#include "platform/PelicanRewardManager.h"

PelicanManager* PelicanManager::Instance = nullptr;

PelicanManager::PelicanManager(Engine& engine, AdCallbackQueue& callbacks)
    : engine(engine), callbacks(callbacks) {
    if (Instance) {
        lifetime.End(); // a second manager does nothing at all
        return;
    }
    Instance = this;
    engine.AddFrameHandler(lifetime, [this] { Update(); });
}

// An inert second manager must leave Instance alone when it goes, hence the comparison.
PelicanManager::~PelicanManager() {
    if (Instance == this)
        Instance = nullptr;
}

void PelicanManager::Start() {
    if (IsInstance())
        DebugLog("PelicanManagerLog: ShowBanner;LoadInterstitial;LoadRewardVideoAd");
}

// The spacing counts down in unscaled time, so slowing or stopping game time does not stretch it.
// It may end slightly below zero, which the tests read as expired.
void PelicanManager::Update() {
    if (lastShowNaitveTime > 0)
        lastShowNaitveTime -= engine.UnscaledDeltaTime();
    for (const AdCallback& callback : callbacks.TakeAll())
        Deliver(callback);
}

void PelicanManager::Deliver(const AdCallback& callback) {
    if (callback.method == "SuccessReward")
        SuccessReward(callback.result);
    else if (callback.method == "SuccessNativeCallback")
        SuccessNativeCallback(callback.result);
    else
        DebugLog("PelicanManagerLog: the ad service called an unknown method " + callback.method);
}

void PelicanManager::ShowNative(NativeType nativeType, int) {
    if (engine.RealTime() < STARTUP_QUIET_SECONDS)
        return;
    // Only Inter requests check and restart the spacing. With frames of 0.25 s, an Inter request
    // sets it to 1 and further ones are dropped, not postponed, until four frames have brought it
    // to 0; other types go straight through.
    if (nativeType == NativeType::Inter) {
        if (lastShowNaitveTime > 0)
            return;
        lastShowNaitveTime = INTER_SPACING_SECONDS;
    }
    ShowInterstitial(0);
}

void PelicanManager::ShowInterstitial(float waitforseconds) {
    DebugLog("PelicanManagerLog: ShowInterstitial");
    if (waitforseconds == 0)
        KestrelAdapter::ShowInterstitial();
    else if (waitforseconds > 0)
        Extends::DelayDo(
            engine.routines, lifetime, [] { KestrelAdapter::ShowInterstitial(); }, waitforseconds);
}

// An empty action leaves the stored one in place, while the flag is armed either way, so a request
// without actions still uses up its answer.
void PelicanManager::StoreActions(std::function<void()> completed,
                                  std::function<void()> rewardFailed) {
    if (completed)
        videoCallback = std::move(completed);
    if (rewardFailed)
        videoCallbackFailed = std::move(rewardFailed);
    rewardArmed = true;
}

void PelicanManager::ShowReward(std::function<void()> completed,
                                std::function<void()> rewardFailed) {
    DebugLog("PelicanManagerLog: ShowReward");
    // The actions are stored before the request goes out, so they are in place whenever the answer
    // comes.
    StoreActions(std::move(completed), std::move(rewardFailed));
    KestrelAdapter::ShowRewardVideoAd();
}

void PelicanManager::ShowNativeReward(std::function<void()> completed,
                                      std::function<void()> rewardFailed) {
    StoreActions(std::move(completed), std::move(rewardFailed));
    DebugLog("PelicanManagerLog: ShowNativeReward");
    KestrelAdapter::ShowNativeReward("", NativeType::Inter, 4);
}

void PelicanManager::ShowNativeNormalNeedCallback(int pos) {
    if (IsNativeShowing("")) {
        DebugLog("PelicanManagerLog ShowNative NativeType.Timing ID:[] is showing");
        return;
    }
    KestrelAdapter::ShowNativeAdCallback("", NativeType::Normal, pos);
    DebugLog("PelicanManagerLog ShowNative NativeType.Timing ID:[]");
}

// The adapter answers with a number; anything but 1 counts as not showing.
bool PelicanManager::IsNativeShowing(const std::string& nativeId) {
    return KestrelAdapter::IsNativeShowing(nativeId) == 1;
}

void PelicanManager::ShowNative(const std::string& nativeId, NativeType type, int pos) {
    KestrelAdapter::ShowNativeAd(nativeId, type, pos);
}

void PelicanManager::ShowNativeOrInter(const std::string& nativeId) {
    KestrelAdapter::ShowNativeOrInter(nativeId);
}

void PelicanManager::HideNative() {
    DebugLog("PelicanManagerLog: HideNative");
    KestrelAdapter::HideNativeAd();
}

void PelicanManager::HideNative(const std::string& nativeId) {
    DebugLog("PelicanManagerLog: HideNative");
    KestrelAdapter::HideNativeAd(nativeId);
}

void PelicanManager::ShowBanner(int pos) {
    DebugLog("PelicanManagerLog: ShowBanner");
    KestrelAdapter::ShowBanner(pos);
}

void PelicanManager::HideBanner() {
    DebugLog("PelicanManagerLog: HideBanner");
    KestrelAdapter::HideBanner();
}

// Only this overload looks at isOpenBanner; the one taking just a position and both HideBanner
// methods work with the switch off.
void PelicanManager::ShowBanner(const std::string& bannerId, int pos) {
    if (!isOpenBanner)
        return;
    DebugLog("PelicanManagerLog: ShowBanner:" + bannerId);
    KestrelAdapter::ShowBanner(bannerId, pos);
}

void PelicanManager::HideBanner(const std::string& bannerId) {
    DebugLog("PelicanManagerLog: HideBanner:" + bannerId);
    KestrelAdapter::HideBanner(bannerId);
}

void PelicanManager::SuccessReward(const std::string& result) {
    DebugLog("PelicanManagerLog CallBack:SuccessReward");
    // Any other text is no answer: the request stays armed and keeps its actions.
    if (result != "1" && result != "0")
        return;
    if (!rewardArmed) {
        // A repeated or late answer: the request it belonged to was answered already.
        DebugLog("PelicanManagerLog: SuccessReward " + result +
                 " answers no pending request; nothing runs");
        return;
    }
    // Disarm before running, so an action that asks for another video arms it afresh.
    auto action = result == "1" ? std::move(videoCallback) : std::move(videoCallbackFailed);
    // Both actions go, including the one not chosen, so a leftover cannot run on the answer to a
    // later request. A moved-from std::function has an unspecified state, so it is cleared
    // explicitly too.
    videoCallback = nullptr;
    videoCallbackFailed = nullptr;
    rewardArmed = false;
    if (action)
        action();
}

void PelicanManager::SuccessNativeCallback(const std::string& result) {
    if (result != "1")
        return;
    Engine* e = &engine;
    // The view is looked up when the delay ends, not now, because it may have gone or appeared
    // meanwhile; without a carrier or its component nothing opens.
    auto open = [e] {
        View* carrier = e->Root().Find(PelicanRewardManager::VIEW_NAME);
        if (PelicanRewardManager* popup = carrier ? PelicanRewardManager::On(*carrier) : nullptr)
            popup->ShowPelicanReward();
    };
    // Milliseconds become seconds here: a skipCloseTime of 1500 waits 1.5 s. The float divisor
    // keeps the fraction that integer division would drop.
    Extends::DelayDo(engine.routines, lifetime, open, skipCloseTime / 1000.0f);
}

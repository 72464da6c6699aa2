/*
 * Answers the ad service's methods on the desktop by showing cards inside the game. Invoke checks
 * the name and argument kinds, then opens a house card or a video card, hides a native one or
 * answers a query at once. Update runs each frame, counts the open card down and takes the input
 * away from the game. At most one card is up: a video replaces a house card, and a house card is
 * refused while either shows. Outcomes go into the callback queue and are not returned by Invoke.
 */
#include "platform/DesktopAdHost.h"

#include "engine/DebugLog.h"
#include "engine/ViewBinder.h"

#include <cmath>
#include <map>
#include <set>
#include <stdexcept>

namespace {

// The argument kinds each method takes: 'i' a 32-bit integer, 's' a text, in order.
const std::map<std::string, std::set<std::string>, std::less<>> SIGNATURES = {
    {"ShowInterstitial", {""}},      {"ShowRewardVideoAd", {""}},
    {"ShowNativeAdReward", {"sii"}}, {"ShowNativeAdCallback", {"sii"}},
    {"ShowNativeAd", {"ii", "sii"}}, {"ShowNativeOrInter", {"s"}},
    {"HideNativeAd", {"", "s"}},     {"ShowBanner", {"i", "si"}},
    {"HideBanner", {"", "s"}},       {"LoadInterstitial", {""}},
    {"LoadRewardVideoAd", {""}},     {"IsNativeShowing", {"s"}},
    {"GetTiming_trigger", {""}},     {"GetIsOpenBanner", {""}},
    {"GetIsOpenGameAD", {""}},       {"GetSkipCloseTime", {""}},
    {"GetTiming_trigger2", {""}},
};

// Spells the argument list as one letter per argument, to be looked up in SIGNATURES: a text and
// two integers give "sii", and no arguments give "", which is why methods without arguments list
// an empty string.
std::string KindsOf(const std::vector<AdArgument>& args) {
    std::string kinds;
    for (const AdArgument& a : args)
        kinds += std::holds_alternative<int32_t>(a) ? 'i' : 's';
    return kinds;
}

// The close button's look while it cannot close yet.
constexpr Colour WAITING_TINT{0.78f, 0.76f, 0.74f, 1};

void SetText(View* v, const std::string& text) {
    // A view without a text component is skipped, so such a view in the scene loses its wording
    // but does not stop the card.
    if (v && v->text)
        v->text->text = text;
}

} // namespace

DesktopAdHost::DesktopAdHost(Engine& engine, View& overlay, AdCallbackQueue& callbacks,
                             DesktopAdSettings settings, std::function<std::string()> language,
                             ProductSettings product)
    : engine(engine), overlay(overlay), callbacks(callbacks), settings(settings),
      language(std::move(language)), lclz(std::move(product)) {
    ViewBinder binder(overlay, "scenes/ads.json");
    binder.Bind(houseCard, "houseCard")
        .Bind(houseCardIcon, "houseCardIcon")
        .Bind(houseCardTitle, "houseCardTitle")
        .Bind(houseCardBody, "houseCardBody")
        .Bind(houseCardLabel, "houseCardLabel")
        .Bind(houseCardCloseButton, "houseCardCloseButton")
        .Bind(houseCardCloseText, "houseCardCloseText")
        .Bind(videoCard, "videoCard")
        .Bind(videoCardTitle, "videoCardTitle")
        .Bind(videoCardBody, "videoCardBody")
        .Bind(videoCardHint, "videoCardHint")
        .Bind(videoCardRing, "videoCardRing")
        .Bind(videoCardCountdown, "videoCardCountdown")
        .Bind(videoCardCloseButton, "videoCardCloseButton");
    // Has to come before the loop below, which dereferences two of the bound views.
    binder.Check();
    for (View* b : {houseCardCloseButton, videoCardCloseButton})
        if (!b->button)
            throw std::runtime_error("scenes/ads.json: view " + b->name + " is not a button");
    // The listeners hold a raw this, and the buttons belong to the scene and may outlive the host.
    // The weak pointer expires with lifetime, after which a click does nothing.
    std::weak_ptr<void> alive = lifetime.Watch();
    houseCardCloseButton->button->AddListener([this, alive] {
        if (!alive.expired())
            CloseHouseCard();
    });
    videoCardCloseButton->button->AddListener([this, alive] {
        if (!alive.expired())
            CloseVideo();
    });
    houseCard->SetActive(false);
    videoCard->SetActive(false);
    engine.AddFrameHandler(lifetime, [this] { Update(); });
}

DesktopAdHost::~DesktopAdHost() = default;

std::string DesktopAdHost::Text(std::string_view key) const {
    // Uses the language stored when the card opened, so the close label of an open card stays in
    // the same language as its title.
    return lclz.getString(key, shownLanguage);
}

bool DesktopAdHost::HouseCardShowing() const {
    return houseCard->ActiveSelf();
}

bool DesktopAdHost::VideoShowing() const {
    return videoCard->ActiveSelf();
}

std::string DesktopAdHost::Invoke(const std::string& method, const std::vector<AdArgument>& args) {
    auto signature = SIGNATURES.find(method);
    if (signature == SIGNATURES.end())
        throw std::runtime_error("the desktop ad service has no method " + method);
    // Only the kinds are checked. The ids, positions and delays themselves have no effect on the
    // cards.
    if (!signature->second.contains(KindsOf(args)))
        throw std::runtime_error(method + " was called with arguments (" + KindsOf(args) +
                                 ") it does not take");
    if (method == "ShowInterstitial" || method == "ShowNativeOrInter") {
        ShowHouseCard(false, false);
    } else if (method == "ShowNativeAd") {
        ShowHouseCard(true, false);
    } else if (method == "ShowNativeAdCallback") {
        ShowHouseCard(true, true);
    } else if (method == "ShowRewardVideoAd" || method == "ShowNativeAdReward") {
        ShowVideo();
    } else if (method == "HideNativeAd") {
        // An interstitial stays up here, since it was opened with cardIsNative false. The wish for
        // a callback is dropped before hiding, so a card hidden by the game posts no
        // SuccessNativeCallback.
        if (HouseCardShowing() && cardIsNative) {
            nativeWantsCallback = false;
            houseCard->SetActive(false);
        }
    } else if (method == "IsNativeShowing") {
        return HouseCardShowing() && cardIsNative ? "1" : "0";
    } else if (method == "GetIsOpenGameAD") {
        return settings.interstitials ? "1" : "0";
    } else if (method == "GetSkipCloseTime") {
        // Settings hold seconds and the answer is in milliseconds: 3 becomes "3000".
        return std::to_string(std::lround(settings.skipSeconds * 1000));
    } else if (method.starts_with("Get")) {
        // Must stay after the two Get methods above that have real answers, because the prefix
        // would match them too.
        return "0"; // no timed advertisements and no banners on the desktop
    }
    // Banners and preloading mean nothing here: the cards are always at hand.
    return {};
}

void DesktopAdHost::ShowHouseCard(bool asNative, bool wantsCallback) {
    // A refused request changes nothing and posts nothing, and the card already open keeps its own
    // callback wish.
    if (!settings.interstitials || HouseCardShowing() || VideoShowing())
        return;
    shownLanguage = language ? language() : "en";
    // card remembers the last one shown, so the rotation carries on from it. It starts as
    // LevelMap, which makes the first card the daily puzzle for "tr" and the language card for
    // "en".
    card = NextHouseCard(card, shownLanguage);
    HouseCardLook look = LookOf(card);
    SetText(houseCardLabel, Text("adHouseLabel"));
    SetText(houseCardTitle, Text(look.titleKey));
    SetText(houseCardBody, Text(look.bodyKey));
    if (houseCardIcon->image)
        houseCardIcon->image->sprite = std::string(look.sprite);
    cardIsNative = asNative;
    nativeWantsCallback = wantsCallback;
    skipLeft = settings.skipSeconds;
    // Sets the button up before the card becomes visible, so no old state of it is seen.
    UpdateHouseCloseButton();
    houseCard->SetActive(true);
    DebugLog("DesktopAdHost: house card " + std::string(look.titleKey) + " in " + shownLanguage);
}

void DesktopAdHost::UpdateHouseCloseButton() {
    bool closable = skipLeft <= 0;
    houseCardCloseButton->button->enabled = closable;
    if (houseCardCloseButton->image)
        houseCardCloseButton->image->colour = closable ? Colour{1, 1, 1, 1} : WAITING_TINT;
    // Rounding up keeps the number at 1 or more while the button is still locked: 2.4 seconds left
    // shows "3", 0.2 shows "1".
    SetText(houseCardCloseText,
            closable ? Text("adClose") : std::to_string(static_cast<int>(std::ceil(skipLeft))));
}

void DesktopAdHost::CloseHouseCard() {
    // Guards the back key as well as the button, since Update calls this without looking at
    // skipLeft.
    if (!HouseCardShowing() || skipLeft > 0)
        return;
    houseCard->SetActive(false);
    if (nativeWantsCallback)
        callbacks.Post("SuccessNativeCallback", "1");
    nativeWantsCallback = false;
}

void DesktopAdHost::ShowVideo() {
    if (VideoShowing())
        return; // the one shown answers for both requests
    if (HouseCardShowing()) {
        // Hidden directly and not through CloseHouseCard, which would refuse during the skip time
        // and would post the native callback.
        houseCard->SetActive(false);
        nativeWantsCallback = false;
    }
    shownLanguage = language ? language() : "en";
    SetText(videoCardTitle, Text("adVideoTitle"));
    SetText(videoCardBody, Text("adVideoBody"));
    SetText(videoCardHint, Text("adVideoHint"));
    videoLeft = settings.videoSeconds;
    SetText(videoCardCountdown, std::to_string(static_cast<int>(std::ceil(videoLeft))));
    if (videoCardRing->image)
        videoCardRing->image->fillAmount = 1;
    videoCard->SetActive(true);
}

void DesktopAdHost::FinishVideo(const char* result) {
    // Hiding first makes VideoShowing false, so a later CloseVideo cannot post a second answer for
    // the same video.
    videoCard->SetActive(false);
    callbacks.Post("SuccessReward", result);
}

void DesktopAdHost::CloseVideo() {
    if (VideoShowing())
        FinishVideo("0");
}

void DesktopAdHost::Update() {
    // Screens loaded later hang after the overlay; the cards stay in front of them.
    if (View* canvas = overlay.Parent(); canvas && canvas->Children().back().get() != &overlay)
        overlay.SetAsLastSibling();
    // Both are read once, before anything below can close a card.
    bool house = HouseCardShowing(), video = VideoShowing();
    if (!house && !video)
        return;
    // A card covers the whole screen: the board and the back key are not the game's meanwhile.
    bool back = engine.input.backPressed;
    // The back key was copied above because the cards still need it after the keys are consumed.
    // Input is taken even while the game is paused, when only the countdown stops.
    engine.input.ConsumeKeys();
    engine.input.ConsumePointer();
    float dt = engine.Paused() ? 0 : engine.UnscaledDeltaTime();
    if (house) {
        if (skipLeft > 0) {
            skipLeft -= dt;
            UpdateHouseCloseButton();
        }
        if (back)
            CloseHouseCard();
    }
    if (video) {
        videoLeft -= dt;
        // Back is tested before the countdown, so pressing it in the very frame the video would
        // end still answers "0".
        if (back) {
            CloseVideo();
        } else if (videoLeft <= 0) {
            FinishVideo("1");
        } else {
            SetText(videoCardCountdown, std::to_string(static_cast<int>(std::ceil(videoLeft))));
            if (videoCardRing->image)
                videoCardRing->image->fillAmount = videoLeft / settings.videoSeconds;
        }
    }
}

#pragma once

#include "engine/Engine.h"
#include "engine/Lifetime.h"
#include "localization/Localizable.h"
#include "platform/AdCallbackQueue.h"
#include "platform/AdHost.h"
#include "platform/HouseCards.h"

#include <functional>
#include <string>

// How the desktop's own advertisements behave.
struct DesktopAdSettings {
    bool interstitials = true; // off: no house card ever shows; rewarded videos stay
    float skipSeconds = 3;     // a house card can be closed after this long
    float videoSeconds = 5;    // a rewarded video's countdown
};

// The ad service of the desktop game: an interstitial or native advertisement is a house card,
// a rewarded video a card with a countdown, both drawn as views of scenes/ads.json over the
// screen. Watched to the end a video answers SuccessReward("1"), closed early "0". Cards count
// real time, and stand still while the game is paused.
class DesktopAdHost : public AdHost {
public:
    // overlay: the ads scene's tree under the canvas; language: the player's language, asked
    // each time a card opens. Throws SceneError naming a missing view.
    DesktopAdHost(Engine& engine, View& overlay, AdCallbackQueue& callbacks,
                  DesktopAdSettings settings, std::function<std::string()> language,
                  ProductSettings product = {});
    ~DesktopAdHost() override;

    std::string Invoke(const std::string& method, const std::vector<AdArgument>& args) override;

    void SetInterstitialsEnabled(bool value) { settings.interstitials = value; }
    bool InterstitialsEnabled() const { return settings.interstitials; }
    bool HouseCardShowing() const;
    bool VideoShowing() const;
    HouseCard ShownCard() const { return card; }
    // What the player's close buttons do; a house card does not close before its skip time.
    void CloseHouseCard();
    void CloseVideo();

    View* houseCard = nullptr;
    View* houseCardIcon = nullptr;
    View* houseCardTitle = nullptr;
    View* houseCardBody = nullptr;
    View* houseCardLabel = nullptr;
    View* houseCardCloseButton = nullptr;
    View* houseCardCloseText = nullptr;
    View* videoCard = nullptr;
    View* videoCardTitle = nullptr;
    View* videoCardBody = nullptr;
    View* videoCardHint = nullptr;
    View* videoCardRing = nullptr;
    View* videoCardCountdown = nullptr;
    View* videoCardCloseButton = nullptr;

private:
    void Update();
    void ShowHouseCard(bool asNative, bool wantsCallback);
    void ShowVideo();
    void FinishVideo(const char* result);
    void UpdateHouseCloseButton();
    std::string Text(std::string_view key) const;

    Engine& engine;
    View& overlay;
    AdCallbackQueue& callbacks;
    DesktopAdSettings settings;
    std::function<std::string()> language;
    Localizable lclz;
    Lifetime lifetime;
    std::string shownLanguage;
    HouseCard card = HouseCard::LevelMap;
    bool cardIsNative = false;
    bool nativeWantsCallback = false;
    float skipLeft = 0;
    float videoLeft = 0;
};

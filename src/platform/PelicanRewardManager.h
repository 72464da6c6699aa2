#pragma once

#include "engine/View.h"

#include <functional>
#include <string>
#include <string_view>

// The reward popup the ad service can trigger, a component of the view named
// "PelicanRewardManager". It credits nothing: its amounts only reach the debug log.
class PelicanRewardManager {
public:
    static constexpr const char* VIEW_NAME = "PelicanRewardManager";

    // Binds the popup "PelicanReward" and its buttons "Continue", "Reward" and "CloseBtn" under
    // carrier and hides the popup. text gives the popup's texts by key as it opens. Throws
    // SceneError naming a missing view.
    explicit PelicanRewardManager(View& carrier,
                                  std::function<std::string(std::string_view key)> text = {});
    ~PelicanRewardManager();
    PelicanRewardManager(const PelicanRewardManager&) = delete;
    PelicanRewardManager& operator=(const PelicanRewardManager&) = delete;

    // The component carried by this view, or null.
    static PelicanRewardManager* On(const View& view);

    // Shows the popup; when it already shows, hides the native advertisement instead.
    void ShowPelicanReward();
    void GetContinue();
    // Asks for a rewarded video whose completion closes the popup.
    void GetReward();
    void Close();
    // True while the popup is hidden.
    bool CheckCanShowReward() const;

    View* PelicanReward = nullptr;
    View* Continue = nullptr;
    View* Reward = nullptr;
    View* CloseBtn = nullptr;

private:
    void ApplyTexts();

    View& carrier;
    std::function<std::string(std::string_view)> text;
    Lifetime lifetime;
};

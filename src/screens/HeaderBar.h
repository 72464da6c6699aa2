#pragma once

#include "engine/Ease.h"
#include "engine/Routine.h"

#include <string>

class ControllerContext;
class View;
class ViewBinder;

// The frame around both pages: the background picture, the top bar with the level title, the
// coin counter and the header buttons, and the warning bar that slides down from it.
class HeaderBar {
public:
    HeaderBar(ControllerContext& context, ViewBinder& binder);

    // "LEVEL n" with the player's stored level.
    std::string LevelTitle() const;
    void SetTitle(const std::string& text);
    // The counter shows the stored balance.
    void ShowStoredCoins();
    void SetBackground(const std::string& sprite);
    // Has a picture the background will show made ahead, off the frame: later (the next level's
    // city, kept on disk) or, with `soon`, within seconds (held ready for its first frame).
    void PrepareBackground(const std::string& sprite, bool soon = false);
    // Starts showWarning; it outlives the level it was shown in.
    void ShowWarning(const std::string& warning);
    Routine showWarning(std::string warning);

    View* backgroundImage = nullptr;
    View* topBarPanel = nullptr;
    View* levelText = nullptr;
    View* coinText = nullptr;
    View* userCoinImage = nullptr;
    View* shopCoinPanel = nullptr;
    View* backButton = nullptr;
    View* settingsButton = nullptr;
    View* levelsButton = nullptr;
    View* shopButton = nullptr;
    View* warningPanel = nullptr;
    View* warningText = nullptr;
    // Where the warning bar rests, out of sight above the top bar.
    float tuteskiyer = 0;

private:
    ControllerContext& context;
    Ease animationEase = Ease::InSine;
};

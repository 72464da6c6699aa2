#pragma once

#include "screens/ScreenController.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

class ControllerContext;
class HeaderBar;
class LevelPlay;
class ScreenNavigator;
class TutorialOverlay;
class View;
class ViewBinder;

// The settings panel with its music, sound and notification switches, each stored at once, and
// the language panel opened from it: choosing a language stores it and loads the game screen
// again in that language, with that language's own level, coins and lists. The panel's second
// page holds the display options (reduced motion, colour-blind palette, text size): each takes
// effect at once and is saved to the display options file.
class Settings : public ScreenController {
public:
    Settings(ControllerContext& context, HeaderBar& header, LevelPlay& play,
             ScreenNavigator& navigator, TutorialOverlay& tutorial, ViewBinder& binder);

    void SettingsButtonClick();
    void MusicButtonClick();
    void SoundButtonClick();
    void NotificationButtonClick();
    void CloseSettings();
    void LanguageButtonClick();
    void CloseLanguage();
    // Button `buttonIndex` of the language panel; a position beyond the nine selects English.
    void LangSelectButtonClick(int buttonIndex);

    // The second page, and back to the first.
    void DisplayOptionsButtonClick();
    void CloseDisplayOptions();
    void ReducedMotionButtonClick();
    void ColourBlindButtonClick();
    // The text size buttons, smallest first (the text scales 1, 1.25 and 1.5).
    void TextSizeButtonClick(int sizeIndex);
    bool DisplayOptionsShown() const;

    // Told after a display option changed (and was applied to the engine), so views drawn in the
    // palette's colours can repaint.
    std::function<void()> displayChanged;

    bool HandleBack() override;
    bool HasOpenPanel() const override;
    bool BlocksBoard() const override;
    void OnLevelOpening() override { onGamePage = true; }
    void OnHomePage() override { onGamePage = false; }

    View* settingsPanel = nullptr;
    View* languagePanel = nullptr;
    View* musicButton = nullptr;
    View* soundButton = nullptr;
    View* notificationButton = nullptr;
    View* languageButton = nullptr; // opens the language panel
    View* closeSetButton = nullptr;
    View* closeLangButton = nullptr;
    View* shopPagePanel = nullptr;
    std::vector<View*> languageButtons;
    View* settingsCard = nullptr; // the first page
    View* displayCard = nullptr;  // the second page
    View* displayOptionsButton = nullptr;
    View* displayBackButton = nullptr;
    View* reducedMotionButton = nullptr;
    View* colourBlindButton = nullptr;
    std::array<View*, 3> textSizeButtons{};

private:
    void ShowSwitch(View* button, int value);
    // The music of the page shown: the game page's on channel 5, the home page's on channel 0.
    void ApplyMusic();
    // The display page's switches and the chosen text size as the engine has them.
    void ShowDisplayOptions();
    // Applies a change of the display options: redraw, the hook, then the file.
    void DisplayOptionsChanged(bool motionChosen);
    void ShowPage(bool display);

    ControllerContext& context;
    HeaderBar& header;
    LevelPlay& play;
    ScreenNavigator& navigator;
    TutorialOverlay& tutorial;
    bool onGamePage = false; // a level is shown (the screen's state 1)
};

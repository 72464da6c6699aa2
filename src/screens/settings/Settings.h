#pragma once

#include "screens/ScreenController.h"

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
// again in that language, with that language's own level, coins and lists.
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

private:
    void ShowSwitch(View* button, int value);
    // The music of the page shown: the game page's on channel 5, the home page's on channel 0.
    void ApplyMusic();

    ControllerContext& context;
    HeaderBar& header;
    LevelPlay& play;
    ScreenNavigator& navigator;
    TutorialOverlay& tutorial;
    bool onGamePage = false; // a level is shown (the screen's state 1)
};

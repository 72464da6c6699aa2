#pragma once

#include "screens/ScreenController.h"

#include <vector>

class LevelPlay;
class ScreenNavigator;
class View;
class ViewBinder;

// Stand-in for the tutorial, the settings and the language change until they are built: their
// handlers log that they are not available and the tutorial shows nothing. It owns their
// panels and keeps the tutorial's per-level flags.
class PendingTutorialSettings : public ScreenController {
public:
    PendingTutorialSettings(LevelPlay& play, ScreenNavigator& navigator, ViewBinder& binder);

    void SettingsButtonClick();
    void MusicButtonClick();
    void SoundButtonClick();
    void NotificationButtonClick();
    void CloseSettings();
    void CloseLanguage();
    void LanguageButtonClick();
    void LangSelectButtonClick(int buttonIndex);
    void TutorialOkButtonClick();
    void HideTutorial();
    void CheckTutorial();

    // Board play reports: a new level, the tiles landed, a word settled, the level ended.
    void ResetForLevel();
    void OnBoardBuilt();
    void OnBoardSettled() { tutorialWordButtonid.clear(); }
    void OnLevelEnded() { tutorialcontrol = false; }

    bool HandleBack() override;
    bool HasOpenPanel() const override;
    bool BlocksBoard() const override;
    void OnHomePage() override { HideTutorial(); }

    View* tutorialPanel = nullptr;
    View* settingsPanel = nullptr;
    View* languagePanel = nullptr;
    std::vector<View*> languageButtons;

private:
    LevelPlay& play;
    ScreenNavigator& navigator;

    bool tutorialcontrol = false; // the board of a level is up and the tutorial may drive it
    bool playhandbitti = true;
    std::vector<int> tutorialWordButtonid;
};

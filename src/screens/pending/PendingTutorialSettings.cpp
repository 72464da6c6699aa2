#include "screens/pending/PendingTutorialSettings.h"

#include "engine/ViewBinder.h"
#include "screens/ControllerContext.h"
#include "screens/ScreenNavigator.h"
#include "screens/boardplay/LevelPlay.h"
#include "screens/pending/Pending.h"

#include <string>

PendingTutorialSettings::PendingTutorialSettings(LevelPlay& play, ScreenNavigator& navigator,
                                                 ViewBinder& binder)
    : play(play), navigator(navigator) {
    binder.Bind(tutorialPanel, "tutorialPanel")
        .Bind(settingsPanel, "settingsPanel")
        .Bind(languagePanel, "languagePanel");
    for (int i = 0; i < 9; ++i)
        if (View* button = binder.Find("languageButton" + std::to_string(i)))
            languageButtons.push_back(button);
}

void PendingTutorialSettings::SettingsButtonClick() {
    Pending("SettingsButtonClick");
}
void PendingTutorialSettings::MusicButtonClick() {
    Pending("MusicButtonClick");
}
void PendingTutorialSettings::SoundButtonClick() {
    Pending("SoundButtonClick");
}
void PendingTutorialSettings::NotificationButtonClick() {
    Pending("NotificationButtonClick");
}
void PendingTutorialSettings::CloseSettings() {
    Pending("CloseSettings");
}
void PendingTutorialSettings::CloseLanguage() {
    Pending("CloseLanguage");
}
void PendingTutorialSettings::LanguageButtonClick() {
    Pending("LanguageButtonClick");
}
void PendingTutorialSettings::LangSelectButtonClick(int) {
    Pending("LangSelectButtonClick");
}
void PendingTutorialSettings::TutorialOkButtonClick() {
    Pending("TutorialOkButtonClick");
}

// The tutorial overlay is not built yet, so there is nothing to hide or show.
void PendingTutorialSettings::HideTutorial() {}
void PendingTutorialSettings::CheckTutorial() {}

void PendingTutorialSettings::ResetForLevel() {
    tutorialWordButtonid.clear();
    tutorialcontrol = false;
    playhandbitti = true;
}

void PendingTutorialSettings::OnBoardBuilt() {
    tutorialcontrol = true;
    if (play.LevelNumber() <= 3)
        tutorialWordButtonid.clear();
    if (play.LoadMode() != -2)
        CheckTutorial();
}

bool PendingTutorialSettings::HandleBack() {
    if (!IsShown(settingsPanel) && !IsShown(languagePanel))
        return false;
    Show(settingsPanel, false);
    Show(languagePanel, false);
    navigator.RestoreHeader();
    return true;
}

bool PendingTutorialSettings::HasOpenPanel() const {
    return IsShown(settingsPanel);
}

bool PendingTutorialSettings::BlocksBoard() const {
    return (IsShown(tutorialPanel) && play.LevelNumber() != 1) || IsShown(settingsPanel);
}

/*
 * Runs the settings panel with its switches, and the language panel. A switch is changed in the
 * database first, then read back into the context and drawn from there, so stored, live and shown
 * values agree. The header bar is shared with other screens, so opening and closing a panel also
 * switches its buttons. onGamePage, set by the level and home page events, decides which music
 * channel is meant and which header buttons return. Choosing a language ends with a fresh load of
 * the game screen.
 */
#include "screens/settings/Settings.h"

#include "engine/AudioChannel.h"
#include "engine/DebugLog.h"
#include "engine/View.h"
#include "engine/ViewBinder.h"
#include "screens/Captions.h"
#include "screens/ControllerContext.h"
#include "screens/HeaderBar.h"
#include "screens/SceneLoader.h"
#include "screens/ScreenNavigator.h"
#include "screens/boardplay/LevelPlay.h"
#include "screens/tutorial/TutorialOverlay.h"

Settings::Settings(ControllerContext& context, HeaderBar& header, LevelPlay& play,
                   ScreenNavigator& navigator, TutorialOverlay& tutorial, ViewBinder& binder)
    : context(context), header(header), play(play), navigator(navigator), tutorial(tutorial) {
    binder.Bind(settingsPanel, "settingsPanel")
        .Bind(languagePanel, "languagePanel")
        .Bind(musicButton, "musicButton")
        .Bind(soundButton, "soundButton")
        .Bind(notificationButton, "notificationButton")
        .Bind(languageButton, "languageButton")
        .Bind(closeSetButton, "closeSetButton")
        .Bind(closeLangButton, "closeLangButton")
        .Bind(shopPagePanel, "shopPagePanel")
        .Bind(settingsCard, "settingsCard")
        .Bind(displayCard, "displayCard")
        .Bind(displayOptionsButton, "displayOptionsButton")
        .Bind(displayBackButton, "displayBackButton")
        .Bind(reducedMotionButton, "reducedMotionButton")
        .Bind(colourBlindButton, "colourBlindButton")
        .Bind(textSizeButtons[0], "textSizeNormalButton")
        .Bind(textSizeButtons[1], "textSizeLargeButton")
        .Bind(textSizeButtons[2], "textSizeLargestButton");
    // Looks for languageButton0 upwards, one for each language code. A name that isn't found is
    // left out, so a place in the vector equals the number in the name only if no earlier button
    // is missing.
    for (int i = 0; i < static_cast<int>(LANGUAGE_BUTTON_CODES.size()); ++i)
        if (View* button = binder.Find("languageButton" + std::to_string(i)))
            languageButtons.push_back(button);
}

// Accepts a missing button or one without an image; any value but 0 counts as on.
void Settings::ShowSwitch(View* button, int value) {
    if (button && button->image)
        button->image->sprite = value != 0 ? "onImage" : "offImage";
}

void Settings::SettingsButtonClick() {
    context.PlayEffect("buttonSound");
    ShowSwitch(musicButton, context.user_music);
    ShowSwitch(soundButton, context.user_sound);
    ShowSwitch(notificationButton, context.user_notification);
    Show(header.shopCoinPanel, false);
    header.SetTitle(context.Text("settings"));
    Show(header.shopButton, false);
    Show(header.settingsButton, false);
    Show(header.levelsButton, false);
    Show(header.backButton, true);
    // Chosen before the panel appears, so it opens on the first page even if it was last closed on
    // the display page.
    ShowPage(false);
    Show(settingsPanel, true);
    tutorial.HideTutorial();
}

void Settings::ApplyMusic() {
    // Only the channel of the page on screen is started or stopped.
    AudioChannel& music = context.audio(onGamePage ? 5 : 0);
    if (context.user_music != 0)
        music.Play();
    else
        music.Stop();
}

void Settings::MusicButtonClick() {
    context.PlayEffect("buttonSound");
    // The update takes no value: the database changes its own setting, and the next line fetches
    // the result.
    context.db->updateUserMusic();
    context.user_music = context.db->getUserMusic();
    ShowSwitch(musicButton, context.user_music);
    // Has to follow the refresh of user_music, which it reads.
    ApplyMusic();
}

void Settings::SoundButtonClick() {
    // The sound switch always clicks: turning sound off is heard once more.
    context.audio(1).PlayOneShot(context.scene.Sound("buttonSound"));
    context.db->updateUserSound();
    context.user_sound = context.db->getUserSound();
    ShowSwitch(soundButton, context.user_sound);
}

void Settings::NotificationButtonClick() {
    context.PlayEffect("buttonSound");
    context.db->updateUserNotification();
    context.user_notification = context.db->getUserNotification();
    ShowSwitch(notificationButton, context.user_notification);
}

void Settings::CloseSettings() {
    context.PlayEffect("buttonSound");
    Show(settingsPanel, false);
    Show(shopPagePanel, false);
    for (View* view : {header.shopCoinPanel, header.levelText, header.shopButton,
                       header.settingsButton, header.levelsButton})
        Show(view, true);
    header.SetTitle(header.LevelTitle());
    Show(header.backButton, onGamePage);
    // Must come after the loop, which has just shown the levels button: in a level it is hidden
    // again and the back button is shown, on the home page the other way round.
    Show(header.levelsButton, !onGamePage);
}

// The settings panel isn't hidden here. CloseLanguage therefore returns to it, while HandleBack
// closes both panels together.
void Settings::LanguageButtonClick() {
    context.PlayEffect("buttonSound");
    for (View* view : {header.shopCoinPanel, header.levelText, header.shopButton,
                       header.settingsButton, header.levelsButton})
        Show(view, false);
    Show(header.backButton, true);
    Show(languagePanel, true);
}

void Settings::CloseLanguage() {
    context.PlayEffect("buttonSound");
    Show(languagePanel, false);
    for (View* view : {header.shopCoinPanel, header.levelText, header.shopButton,
                       header.settingsButton, header.levelsButton})
        Show(view, true);
    Show(header.backButton, false);
}

// The language is stored before the reload, so the new screen can start in it.
void Settings::LangSelectButtonClick(int buttonIndex) {
    context.PlayEffect("buttonSound");
    std::string code = LanguageCodeOfButton(buttonIndex);
    LogoDb& db = *context.db;
    db.updateUserLanguage(code);
    context.user_language = db.getUserLanguage();
    DebugLog("LangSelectButtonClick: the game screen loads again in \"" + context.user_language +
             "\"");
    // What the level saved stays in the database under its own language.
    play.LeaveLevel();
    // Comes last: the load replaces the game screen, so nothing of this object should be used
    // after it.
    SceneLoader(context.host.loadScreen).LoadGamePage();
}

// Returns true when the back action was used up here. From the display page it takes two steps:
// the first goes back to the first page, the second closes the panel and restores the header.
bool Settings::HandleBack() {
    if (DisplayOptionsShown()) {
        CloseDisplayOptions();
        return true;
    }
    if (!IsShown(settingsPanel) && !IsShown(languagePanel))
        return false;
    Show(settingsPanel, false);
    Show(languagePanel, false);
    navigator.RestoreHeader();
    return true;
}

// The display page needs no test of its own, since it only counts as shown while the settings
// panel is.
bool Settings::HasOpenPanel() const {
    return IsShown(settingsPanel) || IsShown(languagePanel);
}

bool Settings::BlocksBoard() const {
    return IsShown(settingsPanel) || IsShown(languagePanel);
}

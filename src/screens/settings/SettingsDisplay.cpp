/*
 * Shows and changes the display options on the second page of the settings panel. The engine's
 * AccessOptions hold the live values: a click changes them there, and DisplayOptionsChanged then
 * redraws the page from them, calls the hook and saves the file. If saving fails, the option still
 * applies to this run and the player is warned.
 */
#include "engine/DebugLog.h"
#include "engine/DisplaySettingsFile.h"
#include "engine/View.h"
#include "screens/ControllerContext.h"
#include "screens/HeaderBar.h"
#include "screens/settings/Settings.h"

// The second page of the settings panel: the display options.

void Settings::ShowPage(bool display) {
    Show(settingsCard, !display);
    Show(displayCard, display);
}

// Both tests are needed: closing the settings hides the panel but doesn't switch the card back.
bool Settings::DisplayOptionsShown() const {
    return IsShown(settingsPanel) && IsShown(displayCard);
}

void Settings::DisplayOptionsButtonClick() {
    context.PlayEffect("buttonSound");
    // Drawn before the page is shown, so it appears with the current values.
    ShowDisplayOptions();
    ShowPage(true);
}

void Settings::CloseDisplayOptions() {
    context.PlayEffect("buttonSound");
    ShowPage(false);
}

void Settings::ShowDisplayOptions() {
    const AccessOptions& access = context.engine.access;
    ShowSwitch(reducedMotionButton, access.reducedMotion ? 1 : 0);
    ShowSwitch(colourBlindButton, access.colourBlindPalette ? 1 : 0);
    // The scale in use may lie between the three offered, so the nearest is marked: 1.3 selects
    // 1.25. The result is one of TEXT_SCALES, which makes the exact comparison below work.
    float chosen = NearestTextScale(access.textScale);
    for (std::size_t i = 0; i < textSizeButtons.size(); ++i) {
        View* button = textSizeButtons[i];
        if (!button)
            continue;
        bool selected = TEXT_SCALES[i] == chosen;
        // The choice shows by shape (a check mark) as well as by colour.
        if (button->image)
            button->image->sprite = selected ? "buttonPrimary" : "buttonSecondary";
        if (View* mark = button->FindChild("selectedMark"))
            mark->SetActive(selected);
    }
}

void Settings::ReducedMotionButtonClick() {
    context.PlayEffect("buttonSound");
    AccessOptions& access = context.engine.access;
    access.reducedMotion = !access.reducedMotion;
    DisplayOptionsChanged(true);
}

void Settings::ColourBlindButtonClick() {
    context.PlayEffect("buttonSound");
    AccessOptions& access = context.engine.access;
    access.colourBlindPalette = !access.colourBlindPalette;
    DisplayOptionsChanged(false);
}

void Settings::TextSizeButtonClick(int sizeIndex) {
    context.PlayEffect("buttonSound");
    if (sizeIndex < 0 || sizeIndex >= static_cast<int>(TEXT_SCALES.size()))
        return;
    context.engine.access.textScale = TEXT_SCALES[static_cast<std::size_t>(sizeIndex)];
    DisplayOptionsChanged(false);
}

void Settings::DisplayOptionsChanged(bool motionChosen) {
    ShowDisplayOptions();
    if (displayChanged)
        displayChanged();
    const std::filesystem::path& file = context.host.displaySettingsFile;
    // Without a file path the change lasts for this run only.
    if (file.empty())
        return;
    const AccessOptions& access = context.engine.access;
    // Reduced motion is stored only once the player chose it; until then it follows the desktop.
    StoredDisplaySettings stored = ReadDisplaySettings(file).settings;
    // Only these fields of the settings just read are replaced, so changing the text size keeps an
    // earlier choice of reduced motion.
    stored.colourBlindPalette = access.colourBlindPalette;
    stored.textScale = access.textScale;
    if (motionChosen)
        stored.reducedMotion = access.reducedMotion;
    // The result holds a message only when writing failed.
    if (std::optional<std::string> problem = WriteDisplaySettings(file, stored)) {
        DebugLog(*problem);
        header.ShowWarning(context.Text("displayNotSaved"));
    }
}

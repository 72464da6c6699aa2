/*
 * Tells the player that the level list cannot be used, names the file and leaves quitting as the
 * way out. The captions are filled in the player's language before the panel is shown, and both
 * the quit button and the back key end in QuitButtonClick.
 */
#include "screens/DamagedResourcePanel.h"

#include "engine/DebugLog.h"
#include "engine/ViewBinder.h"
#include "screens/Captions.h"
#include "screens/ControllerContext.h"

DamagedResourcePanel::DamagedResourcePanel(ControllerContext& context, ViewBinder& binder)
    : context(context) {
    binder.Bind(resourcePanel, "resourcePanel")
        .Bind(resourceTitleText, "resourceTitleText")
        .Bind(resourceMessageText, "resourceMessageText")
        .Bind(resourceFileText, "resourceFileText")
        .Bind(resourceInfoText, "resourceInfoText")
        .Bind(resourceQuitButton, "resourceQuitButton");
}

void DamagedResourcePanel::ShowLevelListProblem(const std::filesystem::path& file) {
    SetCaption(resourceTitleText, context.Text("resTitle"));
    SetCaption(resourceMessageText, context.Text("resLevelList"));
    SetCaption(resourceFileText, file.string());
    SetCaption(resourceInfoText, context.Text("resInfo"));
    SetCaption(resourceQuitButton, context.Text("dbQuit"));
    Show(resourcePanel, true);
}

bool DamagedResourcePanel::Shown() const {
    return IsShown(resourcePanel);
}

void DamagedResourcePanel::QuitButtonClick() {
    // No path is kept in the class, so the log takes it from the caption, which has to be filled
    // by then.
    DebugLog("the player quit on the damaged resource " + resourceFileText->text->text);
    context.host.device.Quit();
}

// While the panel is hidden the key is left to others.
bool DamagedResourcePanel::HandleBack() {
    if (!Shown())
        return false;
    QuitButtonClick();
    return true;
}

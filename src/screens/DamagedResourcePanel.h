#pragma once

#include "screens/ScreenController.h"

#include <filesystem>

class ControllerContext;
class View;
class ViewBinder;

// The game screen's answer to a shipped file it cannot play with (an empty or unreadable level
// list): a panel over the whole window naming the file, whose only way on is to quit. Nothing
// is stored while it shows.
class DamagedResourcePanel : public ScreenController {
public:
    DamagedResourcePanel(ControllerContext& context, ViewBinder& binder);

    // Shows the panel for `file` in the player's language.
    void ShowLevelListProblem(const std::filesystem::path& file);
    void QuitButtonClick();
    bool Shown() const;

    bool HandleBack() override;
    bool HasOpenPanel() const override { return Shown(); }
    bool BlocksBoard() const override { return Shown(); }

    View* resourcePanel = nullptr;
    View* resourceTitleText = nullptr;
    View* resourceMessageText = nullptr;
    View* resourceFileText = nullptr;
    View* resourceInfoText = nullptr;
    View* resourceQuitButton = nullptr;

private:
    ControllerContext& context;
};

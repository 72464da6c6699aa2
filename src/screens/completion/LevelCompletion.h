#pragma once

#include "engine/Routine.h"
#include "screens/ScreenController.h"
#include "screens/completion/LevelRecap.h"

#include <array>
#include <functional>

class ControllerContext;
class HeaderBar;
class LevelPlay;
class ScreenNavigator;
class View;
class ViewBinder;

// Where the completion flow hands over to subsystems built elsewhere.
struct CompletionHooks {
    std::function<int()> bucketPayout;         // the level's extra words to store in the bucket
    std::function<void()> levelEnded;          // the level's last word is gone
    std::function<void()> dialogShown;         // a completion dialog covers the game page
    std::function<void()> showGift;            // "next" on a gift level of the main game
    std::function<void()> dailySolved;         // a daily puzzle is solved (showAdmobInterstitial)
    std::function<void(int coins)> offerVideo; // the dialog offers a video for `coins`
};

// Level completion: the level end (stored level, milestone coins, bucket words and the saved
// board's removal, in one change), the completion dialog with its recap of the level's words,
// the dialog after the last level and their three buttons.
class LevelCompletion : public ScreenController {
public:
    LevelCompletion(ControllerContext& context, HeaderBar& header, LevelPlay& play,
                    ScreenNavigator& navigator, ViewBinder& binder);

    CompletionHooks hooks;

    void LevelEnd();
    Routine DialogSuccess();
    Routine DialogSuccessSon();
    void completeNextButtonClick();
    void completeRestartButtonClick();
    void completeHomeButtonClick();
    void LeaveCompletion();

    // Board play reports: a new level clears the end flag; the board's bottom margin.
    void ResetForLevel() {
        levelbitti = 0;
        levelEnded = false;
        paidCoins = 0;
    }
    void Layout(float bottom);
    // Whether a completion dialog is up.
    bool DialogShown() const;

    void OnLevelOpening() override;

    // The recap of the level just ended in the completion dialog and in the daily puzzle's
    // congratulation card.
    const LevelRecap& DialogRecap() const { return dialogRecap; }
    const LevelRecap& DailyRecap() const { return dailyRecap; }

    View* successPanel = nullptr;
    View* levelSuccessPanel = nullptr;
    View* levelProgressPanel = nullptr;
    View* successProgressIcImage = nullptr;
    View* successProgressWordText = nullptr;
    View* successProgressCoinAmountText = nullptr;
    View* successProgressRotateImage = nullptr;
    View* subjectSuccessText = nullptr;
    View* completeCoinPanel = nullptr;
    View* completeCoinText = nullptr;
    View* completeCoinImage = nullptr;
    View* successBackgroundImage = nullptr;
    View* congratsPanel = nullptr;
    View* completeNextButton = nullptr;
    View* completeRestartButton = nullptr;
    View* completeHomeButton = nullptr;
    View* watchVideoCoinText = nullptr;
    View* watchVideoButton = nullptr;
    View* watchVideoPanel = nullptr;
    View* anchorNextButtonPanel = nullptr;
    View* successSonPanel = nullptr;
    View* successSonKupaImage = nullptr;
    View* successSonInfoText = nullptr;
    View* successRecapPanel = nullptr;
    View* dailyRecapPanel = nullptr;

private:
    ControllerContext& context;
    HeaderBar& header;
    LevelPlay& play;
    ScreenNavigator& navigator;

    int levelbitti = 0;      // the stored level was raised for this level
    bool levelEnded = false; // LevelEnd has run for this level
    int paidCoins = 0;       // the milestone coins the level end stored
    LevelRecap dialogRecap;
    LevelRecap dailyRecap;
    const std::array<int, 4> gift_array{3, 7, 13, 19};
    const std::array<int, 4> watchvideo_array{4, 9, 14, 17};
};

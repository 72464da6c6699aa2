#pragma once

#include "screens/ScreenController.h"

class ControllerContext;
class HeaderBar;
class ScreenNavigator;
class View;
class ViewBinder;

// Stand-in for the level map and the daily calendar until they are built: their handlers log
// that they are not available; it owns their panels and the home page's daily puzzle button.
class PendingMapCalendar : public ScreenController {
public:
    PendingMapCalendar(ControllerContext& context, HeaderBar& header, ScreenNavigator& navigator,
                       ViewBinder& binder);

    void DailyPuzzleButtonClick();
    void LevelsButtonClick();
    void CenterButtonClick();
    void DailyPlayButtonClick();
    void DailyCollectCoinButtonClick();
    void DailyCollectStarButtonClick();

    bool HandleBack() override;
    bool HasOpenPanel() const override;
    void OnLevelOpening() override;
    void OnHomePage() override;

    View* levelsPanel = nullptr;
    View* dailyPuzzlePanel = nullptr;
    View* dailyPuzzleButton = nullptr;
    View* dailyPuzzleNewText = nullptr;

private:
    ControllerContext& context;
    HeaderBar& header;
    ScreenNavigator& navigator;
};

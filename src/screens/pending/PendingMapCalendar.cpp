#include "screens/pending/PendingMapCalendar.h"

#include "engine/ViewBinder.h"
#include "screens/ControllerContext.h"
#include "screens/HeaderBar.h"
#include "screens/ScreenNavigator.h"
#include "screens/pending/Pending.h"

PendingMapCalendar::PendingMapCalendar(ControllerContext& context, HeaderBar& header,
                                       ScreenNavigator& navigator, ViewBinder& binder)
    : context(context), header(header), navigator(navigator) {
    binder.Bind(levelsPanel, "levelsPanel")
        .Bind(dailyPuzzlePanel, "dailyPuzzlePanel")
        .Bind(dailyPuzzleButton, "dailyPuzzleButton")
        .Bind(dailyPuzzleNewText, "dailyPuzzleNewText");
}

void PendingMapCalendar::DailyPuzzleButtonClick() {
    Pending("DailyPuzzleButtonClick");
}
void PendingMapCalendar::LevelsButtonClick() {
    Pending("LevelsButtonClick");
}
void PendingMapCalendar::CenterButtonClick() {
    Pending("CenterButtonClick");
}
void PendingMapCalendar::DailyPlayButtonClick() {
    Pending("DailyPlayButtonClick");
}
void PendingMapCalendar::DailyCollectCoinButtonClick() {
    Pending("DailyCollectCoinButtonClick");
}
void PendingMapCalendar::DailyCollectStarButtonClick() {
    Pending("DailyCollectStarButtonClick");
}

bool PendingMapCalendar::HandleBack() {
    if (IsShown(dailyPuzzlePanel)) {
        Show(dailyPuzzlePanel, false);
        Show(header.shopButton, true);
        navigator.LoadHomePage();
        return true;
    }
    if (IsShown(levelsPanel)) {
        Show(levelsPanel, false);
        navigator.RestoreHeader();
        return true;
    }
    return false;
}

bool PendingMapCalendar::HasOpenPanel() const {
    // Only the map: the calendar's back action leads to the home page by itself.
    return IsShown(levelsPanel);
}

void PendingMapCalendar::OnLevelOpening() {
    Show(levelsPanel, false);
    Show(dailyPuzzlePanel, false);
}

void PendingMapCalendar::OnHomePage() {
    Show(dailyPuzzlePanel, false);
    dailyPuzzleButton->button->enabled = true;
    const std::string& language = context.user_language;
    Show(dailyPuzzleButton, HasDailyPuzzles(language) && context.db->getUserLevel(language) >= 7);
}

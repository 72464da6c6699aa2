#pragma once

#include "engine/Lifetime.h"
#include "engine/Routine.h"
#include "engine/RoutineScheduler.h"
#include "screens/ScreenController.h"
#include "screens/calendar/DayClass.h"

#include <optional>
#include <string>
#include <vector>

class ControllerContext;
class HeaderBar;
class LevelPlay;
class ScreenNavigator;
class View;
class ViewBinder;

// The daily puzzle calendar: the month in week rows with the solved days, the progress towards
// the monthly coin rewards, the play button for today's puzzle, and the congratulation panel
// after a solve with its coin or star flight. Its routines belong to the open calendar.
class DailyCalendar : public ScreenController {
public:
    DailyCalendar(ControllerContext& context, HeaderBar& header, LevelPlay& play,
                  ScreenNavigator& navigator, ViewBinder& binder);

    // The home page's daily puzzle button: clears other months' days and shows this month.
    void DailyPuzzleButtonClick();
    Routine AddMonthPanel();
    // Plays today's puzzle, or warns and goes home when the list has none for today.
    void DailyPlayButtonClick();
    // A daily puzzle was solved (its day is stored): the calendar comes back with the reward.
    void OnDailySolved();
    Routine DialogSuccessDailyPuzzle();
    void DailyCollectCoinButtonClick();
    void DailyCollectStarButtonClick();
    // The localized name of the current month.
    std::string GetMonthName() const;

    bool HandleBack() override;
    bool HasOpenPanel() const override;
    bool BlocksBoard() const override;
    void OnLevelOpening() override;
    void OnHomePage() override;

    // Read by the tests and the bot.
    const std::vector<View*>& WeekRows() const { return monthPanelList; }
    const std::vector<DayClass>& Days() const { return dayPanelList; }
    const std::vector<int>& SolvedDays() const { return solvedPuzzleDayList; }
    // The coins the last solve paid (0 for a star).
    int LastReward() const { return dailypuzzlekazanilanaltin; }
    bool Building() const { return building; }

    View* dailyPuzzlePanel = nullptr;
    View* dailyPuzzleButton = nullptr;
    View* dailyPuzzleNewText = nullptr;
    View* monthPanel = nullptr;
    View* monthText = nullptr;
    View* dailyProgressIcImage = nullptr;
    View* dailyProgressRatioText = nullptr;
    View* dailyProgressStarImage = nullptr;
    View* dailyPuzzle50GoldImage = nullptr;
    View* dailyPuzzle100GoldImage = nullptr;
    View* dailyPuzzle200GoldImage = nullptr;
    View* dailyPuzzle500GoldImage = nullptr;
    View* dailyPlayButtonDayText = nullptr;
    View* dailyPuzzlePlayButton = nullptr;
    View* dailyLevelPlayButton = nullptr;
    View* dailyWarningPanel = nullptr;
    View* dailyTebriklerPanel = nullptr;
    View* dailyTebriklerText = nullptr;
    View* dailyCoinPanel = nullptr;
    View* dailyCoinImage = nullptr;
    View* dailyCoinText = nullptr;
    View* dailyCollectCoinButton = nullptr;
    View* dailyStarPanel = nullptr;
    View* dailyStarImage = nullptr;
    View* dailyCollectStarButton = nullptr;

private:
    // Destroys the week rows and day cells and forgets them.
    void DestroyMonth();
    void ClosePage();
    void AddDayCell(View& row, int d, int today);
    void AddPlaceholder(View& row);
    int RewardOf(const char* key) const;
    void ShrinkCongratulation(float delay);

    ControllerContext& context;
    HeaderBar& header;
    LevelPlay& play;
    ScreenNavigator& navigator;
    View* homePagePanel = nullptr;
    View* gamePagePanel = nullptr;

    std::vector<View*> monthPanelList;
    std::vector<DayClass> dayPanelList;
    std::vector<int> solvedPuzzleDayList;
    int dailypuzzlekazanilanaltin = 0;
    int user_coin_for_daily_puzzle = 0;
    // Alive while the calendar is open: the month's build watches it.
    std::optional<Lifetime> page;
    std::optional<RoutineId> dialogRoutine;
    // The level's solve was handled: a second report of the same level end pays nothing.
    bool solveHandled = false;
    bool building = false;
};

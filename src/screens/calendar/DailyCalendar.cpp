/*
 * Runs the daily puzzle calendar: it builds the month, starts today's puzzle, and pays and
 * presents the reward after a solve. The calendar is opened by the home page button or by the
 * dialog after a solve; both close the old page, create a new page lifetime and start
 * AddMonthPanel under it. OnDailySolved stores the coins first and leaves the amount and the old
 * balance in members, which the dialog and the collect button read later. Opening a level or the
 * home page stops a pending dialog and closes the calendar.
 */
#include "screens/calendar/DailyCalendar.h"

#include "content/LevelChoice.h"
#include "engine/AudioChannel.h"
#include "engine/DebugLog.h"
#include "engine/Tweens.h"
#include "engine/ViewBinder.h"
#include "screens/Captions.h"
#include "screens/ControllerContext.h"
#include "screens/HeaderBar.h"
#include "screens/ScreenNavigator.h"
#include "screens/boardplay/LevelPlay.h"
#include "screens/calendar/MonthGrid.h"
#include "screens/coins/CollectCoins.h"

#include <algorithm>
#include <charconv>

namespace {

constexpr Colour FUTURE_DAY_COLOUR{0.72f, 0.76f, 0.88f, 1};

} // namespace

DailyCalendar::DailyCalendar(ControllerContext& context, HeaderBar& header, LevelPlay& play,
                             ScreenNavigator& navigator, ViewBinder& binder)
    : context(context), header(header), play(play), navigator(navigator) {
    // Some views have other names in the scene than their members here: monthPanel is
    // "dailyWeeksPanel" and monthText is "dailyMonthText".
    binder.Bind(dailyPuzzlePanel, "dailyPuzzlePanel")
        .Bind(dailyPuzzleButton, "dailyPuzzleButton")
        .Bind(dailyPuzzleNewText, "dailyPuzzleNewText")
        .Bind(monthPanel, "dailyWeeksPanel")
        .Bind(monthText, "dailyMonthText")
        .Bind(dailyProgressIcImage, "dailyProgressIcImage")
        .Bind(dailyProgressRatioText, "dailyProgressRatioText")
        .Bind(dailyProgressStarImage, "dailyProgressStarImage")
        .Bind(dailyPuzzle50GoldImage, "dailyPuzzle50GoldImage")
        .Bind(dailyPuzzle100GoldImage, "dailyPuzzle100GoldImage")
        .Bind(dailyPuzzle200GoldImage, "dailyPuzzle200GoldImage")
        .Bind(dailyPuzzle500GoldImage, "dailyPuzzle500GoldImage")
        .Bind(dailyPlayButtonDayText, "dailyPlayButtonDayText")
        .Bind(dailyPuzzlePlayButton, "dailyPuzzlePlayButton")
        .Bind(dailyLevelPlayButton, "dailyLevelPlayButton")
        .Bind(dailyWarningPanel, "dailyWarningPanel")
        .Bind(dailyTebriklerPanel, "dailyTebriklerPanel")
        .Bind(dailyTebriklerText, "dailyTebriklerText")
        .Bind(dailyCoinPanel, "dailyCoinPanel")
        .Bind(dailyCoinImage, "dailyCoinImage")
        .Bind(dailyCoinText, "dailyCoinText")
        .Bind(dailyCollectCoinButton, "dailyCollectCoinButton")
        .Bind(dailyStarPanel, "dailyStarPanel")
        .Bind(dailyStarImage, "dailyStarImage")
        .Bind(dailyCollectStarButton, "dailyCollectStarButton")
        .Bind(homePagePanel, "homePagePanel")
        .Bind(gamePagePanel, "gamePagePanel");
}

std::string DailyCalendar::GetMonthName() const {
    return context.GetMonthName(context.Today().month);
}

// Reads a reward amount from the text table. The whole text must be a number: "50" gives 50, while
// "50 coins", an empty text or a value too large for int is logged and gives 0, which pays nothing
// and leads to the star dialog.
int DailyCalendar::RewardOf(const char* key) const {
    std::string text = context.Text(key);
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size()) {
        DebugLog(std::string("daily reward \"") + key + "\" is not a number: \"" + text + "\"");
        return 0;
    }
    return value;
}

void DailyCalendar::DailyPuzzleButtonClick() {
    // Stays disabled until OnHomePage enables it again, so a second press cannot open the calendar
    // twice.
    dailyPuzzleButton->button->enabled = false;
    context.PlayEffect("buttonSound");
    for (View* view :
         {header.shopButton, homePagePanel, header.settingsButton, header.levelsButton})
        Show(view, false);
    Show(header.backButton, true);
    Show(dailyPuzzlePanel, true);
    dailyPuzzlePlayButton->button->enabled = true;
    Show(dailyTebriklerPanel, false);
    context.db->checkNewMonth(context.user_language);
    // ClosePage also shows the background picture, so it has to come before that picture is hidden
    // below.
    ClosePage();
    page.emplace();
    // The calendar covers the background picture: not drawing it keeps its frames cheap.
    Show(header.backgroundImage, false);
    context.engine.routines.Start(*page, AddMonthPanel(), "AddMonthPanel");
}

void DailyCalendar::DestroyMonth() {
    for (View* row : monthPanelList)
        row->Destroy();
    for (DayClass& day : dayPanelList)
        day.cell->Destroy();
    monthPanelList.clear();
    dayPanelList.clear();
}

// Builds the month over several frames, one week row per frame, with building set until the end.
// It must run under page: closing the calendar between two rows destroys the views that this
// routine would go on filling.
Routine DailyCalendar::AddMonthPanel() {
    building = true;
    DestroyMonth();

    LocalDate now = context.Today();
    // Only this month's days count, each once, whatever else the table holds.
    solvedPuzzleDayList =
        context.db->getDailyPuzzleDayList(context.user_language, now.month, now.year);
    MonthGrid grid = MonthGrid::Of(now.year, now.month);
    int daysinmonth = grid.daysInMonth;
    int today = now.day;
    int solved = static_cast<int>(solvedPuzzleDayList.size());

    dailyProgressIcImage->image->fillAmount =
        static_cast<float>(solved) / static_cast<float>(daysinmonth);
    dailyProgressRatioText->text->text = std::to_string(solved) + "/" + std::to_string(daysinmonth);
    // Each gold image stands for a reward still to be earned and goes once its count is reached.
    // The last one asks for the whole month, so its count varies with the month's length.
    Show(dailyPuzzle50GoldImage, solved < 2);
    Show(dailyPuzzle100GoldImage, solved < 10);
    Show(dailyPuzzle200GoldImage, solved < 20);
    Show(dailyPuzzle500GoldImage, solved != daysinmonth);

    bool todaySolved = std::find(solvedPuzzleDayList.begin(), solvedPuzzleDayList.end(), today) !=
                       solvedPuzzleDayList.end();
    // A solved day swaps the daily play button for the warning and a button with the current level
    // number.
    Show(dailyPuzzlePlayButton, !todaySolved);
    Show(dailyLevelPlayButton, todaySolved);
    Show(dailyWarningPanel, todaySolved);
    if (todaySolved)
        SetCaption(dailyLevelPlayButton,
                   context.Text("level") + " " +
                       std::to_string(context.db->getUserLevel(context.user_language)));

    View* row = context.scene.Instantiate("weekRow", *monthPanel);
    row->scale = {1, 1};
    monthPanelList.push_back(row);
    co_await NextFrame{};

    int day = 1;
    // The first row is padded up to the weekday of the 1st. With firstWeekday 3, columns 1 and 2
    // get placeholders and days 1 to 5 fill columns 3 to 7.
    for (int column = 1; column <= 7; ++column) {
        if (column < grid.firstWeekday || day > daysinmonth)
            AddPlaceholder(*row);
        else
            AddDayCell(*row, day++, today);
    }
    // Here placed counts the days after the first row, and each multiple of 7 opens a new row. In
    // a month of 30 days with 5 in the first row, 25 remain: rows open at 0, 7, 14 and 21, and the
    // last holds 4 days.
    for (int placed = 0; day <= daysinmonth; ++placed) {
        if (placed % 7 == 0) {
            row = context.scene.Instantiate("weekRow", *monthPanel);
            row->scale = {1, 1};
            monthPanelList.push_back(row);
            co_await NextFrame{};
        }
        AddDayCell(*row, day++, today);
    }
    // Fills the last row up to seven children, so that it has as many cells as the full weeks; the
    // 4 days of the example get 3 placeholders.
    while (static_cast<int>(row->Children().size()) < 7)
        AddPlaceholder(*row);

    dailyPlayButtonDayText->text->text = std::to_string(today);
    monthText->text->text = GetMonthName();
    header.SetTitle(GetMonthName() + " " + std::to_string(today));
    building = false;
}

void DailyCalendar::AddDayCell(View& row, int d, int today) {
    View* cell = context.scene.Instantiate("dayCell", row);
    cell->scale = {1, 1};
    DayClass day(*cell);
    day.DayText->text->text = std::to_string(d);
    // Days to come stand on the panel itself, the others on their number background.
    day.DayText->text->colour = d > today ? FUTURE_DAY_COLOUR : day.DayText->text->colour;
    bool solved = std::find(solvedPuzzleDayList.begin(), solvedPuzzleDayList.end(), d) !=
                  solvedPuzzleDayList.end();
    // A past day or today shows an empty star until it is solved; a day to come has none.
    Show(day.DayStarImage, solved || d <= today);
    day.DayStarImage->image->sprite = solved ? "images/daily_star_full" : "images/daily_star_bos";
    Show(day.DayImage, d <= today);
    day.DayImage->image->sprite =
        d == today ? "images/daily_number_back_active" : "images/daily_number_back";
    dayPanelList.push_back(day);
}

void DailyCalendar::AddPlaceholder(View& row) {
    View* cell = context.scene.Instantiate("dayPlaceholder", row);
    cell->scale = {1, 1};
}

void DailyCalendar::DailyPlayButtonClick() {
    // Enabled again when the calendar is next opened, by its button or by the dialog after a
    // solve.
    dailyPuzzlePlayButton->button->enabled = false;
    context.PlayEffect("buttonSound");
    int key = DateKey(context.Today());
    const std::vector<Logo>& puzzles = context.DailyPuzzleListForSelectedLanguage();
    // The daily puzzles carry their date key in the level field, so today's puzzle is found by
    // comparing that field with today's key.
    auto count = std::count_if(puzzles.begin(), puzzles.end(),
                               [key](const Logo& puzzle) { return puzzle.level == key; });
    if (count > 0) {
        play.LeaveLevel();
        play.OpenLevel(-2);
        return;
    }
    header.ShowWarning(context.Text("update"));
    navigator.LoadHomePage();
}

void DailyCalendar::OnDailySolved() {
    // Holds from the first report until OnLevelOpening clears it, so the reward of one level is
    // not paid twice.
    if (solveHandled)
        return;
    solveHandled = true;
    // The reward is stored at once, before the dialog: leaving during its wait loses nothing.
    LogoDb& db = *context.db;
    LocalDate now = context.Today();
    int days = MonthGrid::Of(now.year, now.month).daysInMonth;
    // The solved day must already be stored, as this count has to include it.
    int solved = static_cast<int>(
        db.getDailyPuzzleDayList(context.user_language, now.month, now.year).size());
    dailypuzzlekazanilanaltin = 0;
    // The counts are compared for equality, so a reward falls due on the very solve that reaches
    // it: the 10th solve pays "dailypuzzle100", while the 11th pays nothing and gets a star.
    if (solved == days)
        dailypuzzlekazanilanaltin = RewardOf("dailypuzzle500");
    else if (solved == 2)
        dailypuzzlekazanilanaltin = RewardOf("dailypuzzle50");
    else if (solved == 10)
        dailypuzzlekazanilanaltin = RewardOf("dailypuzzle100");
    else if (solved == 20)
        dailypuzzlekazanilanaltin = RewardOf("dailypuzzle200");
    // Read before the payment, so this is the balance without the reward; the coin flight is given
    // both numbers.
    user_coin_for_daily_puzzle = db.getUserCoin(context.user_language);
    if (dailypuzzlekazanilanaltin > 0)
        db.updateUserCoin(dailypuzzlekazanilanaltin, context.user_language);

    if (dialogRoutine)
        context.engine.routines.Stop(*dialogRoutine);
    // Runs under context.lifetime and not under page, because the dialog itself closes the old
    // page and creates a new one.
    dialogRoutine = context.engine.routines.Start(context.lifetime, DialogSuccessDailyPuzzle(),
                                                  "DialogSuccessDailyPuzzle");
}

// Waits 0.6 s, then leaves the level, rebuilds the calendar and pops up the congratulation. The
// month is read afresh, so the day just solved appears with its full star behind the panel.
Routine DailyCalendar::DialogSuccessDailyPuzzle() {
    co_await WaitSeconds{0.6};
    DebugLog("dialogsuccesdailypuzzle");
    play.LeaveLevel();
    Show(gamePagePanel, false);
    Show(dailyPuzzlePanel, true);
    header.shopButton->button->enabled = false;
    Show(header.settingsButton, false);
    Show(header.levelsButton, false);
    Show(header.backButton, true);
    dailyPuzzlePlayButton->button->enabled = true;

    ClosePage();
    page.emplace();
    Show(header.backgroundImage, false);
    context.engine.routines.Start(*page, AddMonthPanel(), "AddMonthPanel");
    dailyTebriklerText->text->text = context.Text("congs1");

    // An amount of 0 means a solve without a coin reward, and the star takes the place of the
    // coins.
    bool milestone = dailypuzzlekazanilanaltin > 0;
    Show(dailyTebriklerPanel, true);
    Show(dailyCoinPanel, milestone);
    Show(dailyCollectCoinButton, milestone);
    Show(dailyStarPanel, !milestone);
    Show(dailyCollectStarButton, !milestone);
    if (milestone) {
        dailyCollectCoinButton->button->enabled = true;
        dailyCoinText->text->text = "+" + std::to_string(dailypuzzlekazanilanaltin);
    } else {
        dailyCollectStarButton->button->enabled = true;
        // Collecting a star hides this image, so it has to be shown again for the next one.
        Show(dailyStarImage, true);
    }
    dailyTebriklerPanel->scale = {0, 0};
    Tweens::Scale(context.engine.tweens, *dailyTebriklerPanel, 1, 0.5f);
}

// Shrinks the panel for 0.5 s after the delay and deactivates it at the end, so the shrinking
// stays visible. The delay leaves time for the flight: 1.5 s for coins, 0.5 s for a star.
void DailyCalendar::ShrinkCongratulation(float delay) {
    View* panel = dailyTebriklerPanel;
    Tweens::Scale(context.engine.tweens, *panel, 0, 0.5f).SetDelay(delay).OnComplete([panel] {
        // The daily congratulation closes, not the level dialog's coin panel.
        panel->SetActive(false);
    });
}

// This is display only: the coins were stored in OnDailySolved. The button is disabled so that the
// flight cannot be started twice, and the next milestone dialog enables it again.
void DailyCalendar::DailyCollectCoinButtonClick() {
    CollectCoins::CollectCoinSound(context, 0, 0.8f);
    dailyCollectCoinButton->button->enabled = false;
    CollectCoins(context, *dailyCoinImage, *header.userCoinImage, *dailyCoinPanel, *header.coinText,
                 dailypuzzlekazanilanaltin, user_coin_for_daily_puzzle, 0,
                 CollectCoins::CANVAS_SCALE_FACTOR);
    ShrinkCongratulation(1.5f);
}

void DailyCalendar::DailyCollectStarButtonClick() {
    if (context.user_sound == 1) {
        AudioChannel& slide = context.audio(3);
        slide.SetClip(context.scene.Sound("coinSlideSound"));
        slide.Play();
    }
    dailyCollectStarButton->button->enabled = false;
    // A copy flies: the panel's own star stays for the next solve.
    View* star = dailyPuzzlePanel->AddChild(dailyStarImage->Clone());
    // The copy has a different parent from the original's, so it takes over the world position and
    // scale to start where the star was seen.
    star->SetWorldPosition(dailyStarImage->WorldPosition());
    star->scale = dailyStarImage->WorldScale();
    Show(dailyStarImage, false);
    CollectCoins(context, *star, *dailyProgressStarImage);
    ShrinkCongratulation(0.5f);
}

// Closes the page and is also called before a new one is opened, so it must work with nothing
// open: reset on an empty page and a pass over empty lists do nothing.
void DailyCalendar::ClosePage() {
    Show(header.backgroundImage, true);
    // Ending the lifetime comes before DestroyMonth, so that the build is not left running on
    // destroyed rows.
    page.reset();
    // A build cut short never reaches its own last line, so the flag is cleared here.
    building = false;
    DestroyMonth();
}

bool DailyCalendar::HandleBack() {
    // With the calendar closed, false tells the caller that the back press was not used here.
    if (!IsShown(dailyPuzzlePanel))
        return false;
    ClosePage();
    Show(dailyPuzzlePanel, false);
    Show(header.shopButton, true);
    navigator.LoadHomePage();
    return true;
}

bool DailyCalendar::HasOpenPanel() const {
    return IsShown(dailyPuzzlePanel);
}

bool DailyCalendar::BlocksBoard() const {
    return IsShown(dailyPuzzlePanel);
}

// Stops a dialog that is still waiting, which would otherwise leave the newly opened level, and
// clears solveHandled so that this level's solve can be rewarded.
void DailyCalendar::OnLevelOpening() {
    if (dialogRoutine)
        context.engine.routines.Stop(*dialogRoutine);
    dialogRoutine.reset();
    solveHandled = false;
    ClosePage();
    Show(dailyPuzzlePanel, false);
}

void DailyCalendar::OnHomePage() {
    if (dialogRoutine)
        context.engine.routines.Stop(*dialogRoutine);
    dialogRoutine.reset();
    ClosePage();
    Show(dailyPuzzlePanel, false);
    dailyPuzzleButton->button->enabled = true;
    const std::string& language = context.user_language;
    // The button needs both a language with daily puzzles and a user level of 7 or more.
    Show(dailyPuzzleButton, HasDailyPuzzles(language) && context.db->getUserLevel(language) >= 7);
}

/*
 * Plays the daily puzzle calendar through a running game: a fixture game is opened, usually on a
 * fixed date, days are stored as solved in the database, and views and database are read back
 * after taps and swipes. SpanishGame builds the game, and OpenCalendar has to run before a test
 * reads rows or days. SolveToday expects the calendar to be open already, while SolveSecondDay
 * opens it itself. The device clock decides which day is today, and the solved days in the
 * database decide the progress text, the buttons and the reward.
 */
#include "content/LevelChoice.h"
#include "screens/calendar/MonthGrid.h"
#include "support/GameHarness.h"

#include <gtest/gtest.h>

namespace {

// A one-word daily puzzle for every listed day.
std::string DailyList(const std::vector<LocalDate>& days) {
    // The level field holds the DateKey of the day instead of a level number, which ties each
    // puzzle to its date. The board is one row of three cells, so a swipe from cell 0 to cell 2
    // spells CAT.
    std::string json = "{\"logosarray\":[";
    for (std::size_t i = 0; i < days.size(); ++i)
        json += (i ? "," : "") +
                std::string("{\"generated_set\":\"CAT\",\"words\":[\"CAT\"],\"row\":1,\"column\":3,"
                            "\"subject\":\"Pets\",\"level\":") +
                std::to_string(DateKey(days[i])) + "}";
    return json + "]}";
}

void SetToday(GameHarness& game, const LocalDate& day) {
    // tm counts years from 1900 and months from 0, so March 14, 2026 is stored as 126, 2 and 14.
    // The other fields, such as the weekday and the hour, keep their values.
    game.device.now.tm_year = day.year - 1900;
    game.device.now.tm_mon = day.month - 1;
    game.device.now.tm_mday = day.day;
}

// A Spanish game on the home page on `today`, at stored level `level`, whose daily list holds
// `puzzles`.
std::unique_ptr<GameHarness> SpanishGame(const LocalDate& today,
                                         const std::vector<LocalDate>& puzzles, int level = 7) {
    auto game = std::make_unique<GameHarness>(
        std::vector<FixtureLevel>(30, FixtureLevel{{"CAT"}, {"CAT"}, "Pets"}),
        std::vector<std::string>{"CAT"}, "es");
    // The puzzle list and the date are set before the game opens, so they are in place from its
    // first frame.
    game->dir.Write("dailyPuzzleDatabase/DailyPuzzleListES.json", DailyList(puzzles));
    SetToday(*game, today);
    game->OpenGame();
    // A new player is at level 1, so level 7 takes six raises. The home page is loaded after them
    // so that its calendar button reflects the new level.
    for (int i = 1; i < level; ++i)
        game->Page().Context().db->updateUserLevel("es");
    game->Page().LoadHomePage();
    return game;
}

void OpenCalendar(GameHarness& game) {
    ASSERT_TRUE(game.Page().Calendar().dailyPuzzleButton->ActiveInHierarchy());
    game.Tap(*game.Page().Calendar().dailyPuzzleButton);
    // The calendar is built across frames, and tests read its rows and days right after this call,
    // so building has to be over within these 8 frames.
    game.RunFrames(8);
    ASSERT_FALSE(game.Page().Calendar().Building());
}

// With March 2 already solved, plays today's puzzle (March 14) from the calendar, waiting
// `settleSeconds` after the word.
void SolveSecondDay(GameHarness& game, double settleSeconds) {
    GamePage& page = game.Page();
    page.Context().db->addDailyPuzzleSolvedDay(2, 3, 2026, "es");
    OpenCalendar(game);
    game.Tap(*page.Calendar().dailyPuzzlePlayButton);
    game.WaitForBoard();
    // The settle time decides how far the end of the level has got: after 1.5 seconds the
    // congratulation panel is up, while 0.2 seconds lets a test leave before it.
    game.Swipe(0, 2, 4, settleSeconds);
}

// From the open calendar: plays today's puzzle and waits for the congratulation panel.
void SolveToday(GameHarness& game) {
    game.Tap(*game.Page().Calendar().dailyPuzzlePlayButton);
    game.WaitForBoard();
    // Load mode -2 is the daily puzzle. A test can also pass it to LoadGamePage to reach the board
    // without the calendar.
    ASSERT_EQ(game.Page().Play().LoadMode(), -2);
    game.Swipe(0, 2, 4, 2.0);
}

int Placeholders(const View& row, bool leading) {
    int count = 0;
    const auto& cells = row.Children();
    for (std::size_t i = 0; i < cells.size(); ++i) {
        // Counts inward from one end and stops at the first real day, so only the unbroken run at
        // that edge counts. With leading false, i = 0 is the last cell.
        const View& cell = *cells[leading ? i : cells.size() - 1 - i];
        if (cell.name != "dayPlaceholder")
            break;
        ++count;
    }
    return count;
}

} // namespace

TEST(DailyCalendar, WeeksRunFromMondayToSunday) {
    struct Case {
        LocalDate today;
        int leading, trailing, rows;
    };
    // Placeholders fill the month up to whole weeks. February 2027 starts on a Monday and has 28
    // days, so it needs 4 rows and no placeholder. March 2026 starts on a Sunday, so 6 + 31 + 5 =
    // 42 cells make 6 rows.
    for (const Case& c : {Case{{2027, 2, 10}, 0, 0, 4}, Case{{2026, 2, 10}, 6, 1, 5},
                          Case{{2026, 3, 10}, 6, 5, 6}, Case{{2026, 5, 10}, 4, 0, 5}}) {
        SCOPED_TRACE(FormatIsoDate(c.today));
        MonthGrid grid = MonthGrid::Of(c.today.year, c.today.month);
        EXPECT_EQ(grid.LeadingPlaceholders(), c.leading);
        EXPECT_EQ(grid.TrailingPlaceholders(), c.trailing);
        EXPECT_EQ(grid.Weeks(), c.rows);
        // The numbers just checked on the computed grid must also hold for the rows on screen. The
        // puzzle list is empty, so days are drawn even when they have no puzzle.
        auto game = SpanishGame(c.today, {});
        OpenCalendar(*game);
        const DailyCalendar& calendar = game->Page().Calendar();
        ASSERT_EQ(static_cast<int>(calendar.WeekRows().size()), c.rows);
        for (const View* row : calendar.WeekRows())
            EXPECT_EQ(row->Children().size(), 7u);
        EXPECT_EQ(Placeholders(*calendar.WeekRows().front(), true), c.leading);
        EXPECT_EQ(Placeholders(*calendar.WeekRows().back(), false), c.trailing);
        EXPECT_EQ(static_cast<int>(calendar.Days().size()), grid.daysInMonth);
        EXPECT_EQ(calendar.Days().front().DayText->text->text, "1");
    }
}

TEST(DailyCalendar, DaysShowTheirStateAndTodayDecidesTheButton) {
    struct Case {
        std::vector<int> solved; // days of March 2026 stored before opening
        bool todaySolved;
        const char* ratio;
        bool marker50, marker100;
    };
    // Day 3 stored twice counts once, so {3, 3, 5} gives 2/31. The 50 marker is gone at two solved
    // days, the count at which that reward is paid, while the 100 marker stays.
    for (const Case& c :
         {Case{{}, false, "0/31", true, true}, Case{{3, 14}, true, "2/31", false, true},
          Case{{3, 3, 5}, false, "2/31", false, true}}) {
        SCOPED_TRACE(c.ratio);
        auto game = SpanishGame({2026, 3, 14}, {{2026, 3, 14}});
        LogoDb& db = *game->Page().Context().db;
        for (int day : c.solved)
            db.addDailyPuzzleSolvedDay(day, 3, 2026, "es");
        OpenCalendar(*game);
        const DailyCalendar& calendar = game->Page().Calendar();
        EXPECT_EQ(calendar.dailyProgressRatioText->text->text, c.ratio);
        EXPECT_EQ(calendar.dailyPuzzle50GoldImage->ActiveSelf(), c.marker50);
        EXPECT_EQ(calendar.dailyPuzzle100GoldImage->ActiveSelf(), c.marker100);
        EXPECT_TRUE(calendar.dailyPuzzle500GoldImage->ActiveSelf());
        // Once today's puzzle is solved, the level button and the warning panel take the place of
        // the play button.
        EXPECT_EQ(calendar.dailyPuzzlePlayButton->ActiveSelf(), !c.todaySolved);
        EXPECT_EQ(calendar.dailyLevelPlayButton->ActiveSelf(), c.todaySolved);
        EXPECT_EQ(calendar.dailyWarningPanel->ActiveSelf(), c.todaySolved);
        EXPECT_EQ(calendar.dailyPlayButtonDayText->text->text, "14");
        EXPECT_EQ(game->Page().Header().levelText->text->text,
                  game->Page().Context().GetMonthName(3) + " 14");
        for (const DayClass& day : calendar.Days()) {
            int d = std::stoi(day.DayText->text->text);
            bool solved = std::find(c.solved.begin(), c.solved.end(), d) != c.solved.end();
            // Today and the days before it carry a star, with a different sprite for solved and
            // unsolved days. Later days have neither a star nor a number background. Day 14 keeps
            // the active background even when it is solved.
            EXPECT_EQ(day.DayStarImage->ActiveSelf(), solved || d <= 14) << d;
            if (day.DayStarImage->ActiveSelf()) {
                EXPECT_EQ(day.DayStarImage->image->sprite,
                          solved ? "images/daily_star_full" : "images/daily_star_bos")
                    << d;
            }
            EXPECT_EQ(day.DayImage->ActiveSelf(), d <= 14) << d;
            if (d <= 14) {
                EXPECT_EQ(day.DayImage->image->sprite,
                          d == 14 ? "images/daily_number_back_active" : "images/daily_number_back")
                    << d;
            }
        }
    }
}

TEST(DailyCalendar, ADayWithoutAPuzzleWarnsAndGoesHome) {
    // The list has puzzles for the days on both sides of March 14, so opening a neighbouring day's
    // puzzle instead would fail the test. The failed attempt must not store a solved day either.
    auto game = SpanishGame({2026, 3, 14}, {{2026, 3, 13}, {2026, 3, 15}});
    OpenCalendar(*game);
    game->Tap(*game->Page().Calendar().dailyPuzzlePlayButton);
    game->RunSeconds(1);
    GamePage& page = game->Page();
    EXPECT_EQ(page.PageState(), 0);
    EXPECT_TRUE(page.homePagePanel->ActiveSelf());
    EXPECT_FALSE(page.Calendar().dailyPuzzlePanel->ActiveSelf());
    EXPECT_EQ(page.Header().warningText->text->text, page.Context().Text("update"));
    EXPECT_TRUE(page.Context().db->getDailyPuzzleDayList("es").empty());
}

TEST(DailyCalendar, MilestoneSolvesPayCoinsAndOthersAStar) {
    struct Case {
        LocalDate today;
        std::vector<LocalDate> earlier;
        int coins; // 0: a star
    };
    auto daysOf = [](int year, int month, int from, int to) {
        std::vector<LocalDate> days;
        for (int d = from; d <= to; ++d)
            days.push_back({year, month, d});
        return days;
    };
    // Only distinct days of the current month count. These four entries hold one such day, March
    // 3, so today is the second solve and pays 50. Counting all four would make it the fifth.
    std::vector<LocalDate> repeatedAndOtherMonth = {
        {2026, 2, 1}, {2026, 2, 2}, {2026, 3, 3}, {2026, 3, 3}};
    // The reward depends on the number of days solved, today included: the 2nd pays 50, the 10th
    // 100, the 20th 200 and the last one of a full month 500, here 28 of 28 in February 2027. The
    // 4th is no milestone and gives a star.
    for (const Case& c : {Case{{2026, 3, 14}, daysOf(2026, 3, 1, 1), 50},
                          Case{{2026, 3, 14}, daysOf(2026, 3, 1, 9), 100},
                          Case{{2026, 3, 24}, daysOf(2026, 3, 1, 19), 200},
                          Case{{2027, 2, 28}, daysOf(2027, 2, 1, 27), 500},
                          Case{{2026, 3, 14}, daysOf(2026, 3, 1, 3), 0},
                          Case{{2026, 3, 14}, repeatedAndOtherMonth, 50}}) {
        SCOPED_TRACE(FormatIsoDate(c.today) + " after " + std::to_string(c.earlier.size()));
        auto game = SpanishGame(c.today, {c.today});
        GamePage& page = game->Page();
        LogoDb& db = *page.Context().db;
        for (const LocalDate& day : c.earlier)
            db.addDailyPuzzleSolvedDay(day.day, day.month, day.year, "es");
        OpenCalendar(*game);
        SolveToday(*game);
        DailyCalendar& calendar = page.Calendar();
        ASSERT_TRUE(calendar.dailyTebriklerPanel->ActiveSelf());
        EXPECT_FLOAT_EQ(calendar.dailyTebriklerPanel->scale.x, 1);
        EXPECT_EQ(calendar.dailyCoinPanel->ActiveSelf(), c.coins > 0);
        EXPECT_EQ(calendar.dailyStarPanel->ActiveSelf(), c.coins == 0);
        // A new player has 100 coins. The reward is already in the database while the panel is up,
        // so collecting it may only bring the header up to date. The stored sum is checked again
        // afterwards to catch a second payment.
        EXPECT_EQ(db.getUserCoin("es"), 100 + c.coins) << "paid before the flight";
        if (c.coins > 0) {
            EXPECT_EQ(calendar.dailyCoinText->text->text, "+" + std::to_string(c.coins));
        }
        View* collect =
            c.coins > 0 ? calendar.dailyCollectCoinButton : calendar.dailyCollectStarButton;
        game->Tap(*collect);
        game->RunSeconds(3);
        EXPECT_FALSE(calendar.dailyTebriklerPanel->ActiveSelf());
        EXPECT_TRUE(calendar.dailyPuzzlePanel->ActiveSelf());
        EXPECT_EQ(page.Header().coinText->text->text, std::to_string(100 + c.coins));
        EXPECT_EQ(db.getUserCoin("es"), 100 + c.coins) << "paid once";
        EXPECT_FALSE(calendar.dailyStarImage->IsDestroyed()) << "the next solve needs its star";
        EXPECT_TRUE(calendar.dailyLevelPlayButton->ActiveSelf()) << "today is solved";
    }
}

TEST(DailyCalendar, EarlierMonthsAreDroppedOnlyWhenTheCalendarOpens) {
    auto game = SpanishGame({2026, 3, 14}, {{2026, 3, 14}});
    GamePage& page = game->Page();
    LogoDb& db = *page.Context().db;
    db.addDailyPuzzleSolvedDay(27, 2, 2026, "es");
    // Mode -2 opens the puzzle without the calendar, so February 27 is still stored beside March
    // 14 after the solve. Without a month argument the day list covers both months, which is how
    // the leftover day becomes visible.
    page.LoadGamePage(-2);
    game->WaitForBoard();
    game->Swipe(0, 2, 4, 2.0);
    EXPECT_EQ(db.getDailyPuzzleDayList("es"), (std::vector<int>{27, 14}));
    game->Back();
    ASSERT_TRUE(page.homePagePanel->ActiveSelf());
    OpenCalendar(*game);
    EXPECT_EQ(db.getDailyPuzzleDayList("es"), (std::vector<int>{14}));
}

TEST(DailyCalendar, APuzzleSolvedAfterMidnightCountsForTheDayItWasOpened) {
    auto game = SpanishGame({2026, 1, 31}, {{2026, 1, 31}, {2026, 2, 1}});
    OpenCalendar(*game);
    game->Tap(*game->Page().Calendar().dailyPuzzlePlayButton);
    game->WaitForBoard();
    // The date changes while the board is open. The solve must be stored under January 31, so
    // February stays empty and its first day can still be played.
    SetToday(*game, {2026, 2, 1});
    game->Swipe(0, 2, 4, 2.0);
    LogoDb& db = *game->Page().Context().db;
    EXPECT_EQ(db.getDailyPuzzleDayList("es", 1, 2026), (std::vector<int>{31}));
    EXPECT_TRUE(db.getDailyPuzzleDayList("es", 2, 2026).empty());
    EXPECT_TRUE(game->Page().Calendar().dailyPuzzlePlayButton->ActiveSelf())
        << "February's first puzzle is still to play";
}

TEST(DailyCalendar, TheButtonShowsForTheThreeLanguagesFromLevelSeven) {
    struct Case {
        const char* language;
        int level;
        bool shown;
    };
    // Spanish at levels 6 and 7 marks the level limit, and English at level 7 shows that the level
    // alone is not enough.
    for (const Case& c : {Case{"es", 6, false}, Case{"es", 7, true}, Case{"en", 7, false}}) {
        auto game = std::make_unique<GameHarness>(
            std::vector<FixtureLevel>(30, FixtureLevel{{"CAT"}, {"CAT"}, "Pets"}),
            std::vector<std::string>{"CAT"}, c.language);
        game->OpenGame();
        for (int i = 1; i < c.level; ++i)
            game->Page().Context().db->updateUserLevel(c.language);
        game->Page().LoadHomePage();
        EXPECT_EQ(game->Page().Calendar().dailyPuzzleButton->ActiveSelf(), c.shown)
            << c.language << " at level " << c.level;
    }
}

TEST(DailyCalendar, TheBackKeyClosesTheCalendarWithoutQuitting) {
    auto game = SpanishGame({2026, 3, 14}, {{2026, 3, 14}});
    OpenCalendar(*game);
    EXPECT_FALSE(game->Page().Header().backgroundImage->ActiveSelf())
        << "hidden under the calendar";
    game->Back();
    game->RunFrames(2);
    GamePage& page = game->Page();
    EXPECT_EQ(game->device.quits, 0);
    EXPECT_TRUE(page.homePagePanel->ActiveSelf());
    EXPECT_FALSE(page.Calendar().dailyPuzzlePanel->ActiveSelf());
    EXPECT_TRUE(page.Header().backgroundImage->ActiveSelf());
    // Closing also takes down the week rows, so none are left in the month panel for the next
    // opening.
    EXPECT_TRUE(page.Calendar().WeekRows().empty());
    EXPECT_TRUE(page.Calendar().monthPanel->Children().empty());
}

TEST(DailyCalendar, ALevelEndReportedTwicePaysOnce) {
    auto game = SpanishGame({2026, 3, 14}, {{2026, 3, 14}});
    GamePage& page = game->Page();
    LogoDb& db = *page.Context().db;
    SolveSecondDay(*game, 1.5);
    ASSERT_TRUE(page.Calendar().dailyTebriklerPanel->ActiveSelf());
    // The repeated report must neither pay nor store again: the coins stay at 100 + 50 = 150, and
    // March 14 appears once in the list, which keeps the ratio at 2/31.
    page.Completion().LevelEnd(); // a late second report of the same end
    game->RunSeconds(2);
    EXPECT_EQ(db.getUserCoin("es"), 150) << "the second solved day pays 50 once";
    EXPECT_EQ(db.getDailyPuzzleDayList("es", 3, 2026), (std::vector<int>{2, 14}));
    EXPECT_EQ(page.Calendar().dailyProgressRatioText->text->text, "2/31");
}

TEST(DailyCalendar, LeavingBeforeTheCongratulationKeepsTheCoins) {
    auto game = SpanishGame({2026, 3, 14}, {{2026, 3, 14}});
    GamePage& page = game->Page();
    LogoDb& db = *page.Context().db;
    SolveSecondDay(*game, 0.2);
    game->Tap(*page.Header().backButton);
    // These 2 seconds outlast the 1.5 after which the panel is up when the player stays, so a
    // congratulation still pending would have shown by now. The coins are kept because they do not
    // wait for that panel.
    game->RunSeconds(2);
    EXPECT_TRUE(page.homePagePanel->ActiveSelf());
    EXPECT_FALSE(page.Calendar().dailyPuzzlePanel->ActiveSelf()) << "no dialog over the home page";
    EXPECT_EQ(db.getUserCoin("es"), 150);
}

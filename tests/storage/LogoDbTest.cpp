/*
 * Exercises LogoDb against a real SQLite file, my_db.s3db, in a temporary folder. Tests act
 * through the fixture's LogoDb, while Poke and LanguageOfRow open the same file on a raw
 * connection to plant values or to read rows behind the class's back. Tests that need a filled
 * User table call FirstRun first; the others start from empty tables on purpose. The date comes
 * from a callback that reads the fixture's own field, so a test can move the calendar without
 * waiting.
 */
#include "storage/LogoDb.h"

#include "storage/DatabaseError.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

#include <fstream>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sstream>

namespace {

// The month and year matter to the tests of solved days: rows of March 2025 count as current,
// everything else they insert as old.
constexpr LocalDate TODAY{2025, 3, 14};

// The first-run routine of the splash screen: every slot row, the gold date, the language.
void FirstRun(LogoDb& db, std::string_view language) {
    // The order of the slots decides the row ids that the tests rely on: "af" lands in row 2, "en"
    // in row 9 and "zh" in row 38.
    for (std::string_view code : LogoDb::SLOT_LANGUAGES)
        db.addUser(code);
    db.addGunlukAltin();
    // With the slot rows already in place the language change finds 38 rows and has none to add.
    db.updateUserLanguage(language);
}

// Runs SQL on the file directly, as a damaged or hand-edited database would hold it.
void Poke(const std::filesystem::path& file, const std::string& sql) {
    sqlite3* db = nullptr;
    // A fatal assertion leaves only this helper, not the calling test, and it compiles only
    // because the function returns void.
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    char* error = nullptr;
    // This check is non-fatal so that the message is still freed and the connection closed when
    // the SQL fails.
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error), SQLITE_OK)
        << (error ? error : "");
    sqlite3_free(error);
    sqlite3_close(db);
}

// Gives the language column exactly as stored, without the checks that getUserLanguage applies. A
// missing row gives an empty string, which fails the comparisons made here.
std::string LanguageOfRow(const std::filesystem::path& file, int id) {
    sqlite3* db = nullptr;
    sqlite3_open(file.c_str(), &db);
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(db, "SELECT language FROM User WHERE id = ?", -1, &statement, nullptr);
    sqlite3_bind_int(statement, 1, id);
    std::string language;
    if (sqlite3_step(statement) == SQLITE_ROW)
        language = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
    // The statement has to go first: sqlite3_close refuses to close a connection that still has an
    // unfinalized statement.
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return language;
}

class LogoDbTest : public ::testing::Test {
protected:
    // Declaration order matters here. The database and the file path are built from this folder,
    // and destruction runs in reverse, so the connection closes before the folder object goes
    // away.
    TempDir dir;
    LocalDate today = TODAY;
    // The callback captures the fixture and reads the date at each call, so assigning a new date
    // in a test takes effect at once.
    LogoDb db{dir.path, [this] { return today; }};
    std::filesystem::path file = dir.path / "my_db.s3db";
};

} // namespace

TEST_F(LogoDbTest, FreshInstallHasEverySlotRowAndTheChosenLanguage) {
    EXPECT_EQ(db.getUserCount(), 0);
    FirstRun(db, "de");
    EXPECT_EQ(db.getUserCount(), 38);
    // Row 9 keeps its own code although "de" was chosen: the chosen language goes into row 1, and
    // the rows after it keep naming their slots.
    EXPECT_EQ(LanguageOfRow(file, 9), "en");
    EXPECT_EQ(db.getUserCoin("en"), 100);
    EXPECT_EQ(db.getUserLanguage(), "de");
    EXPECT_EQ(LanguageOfRow(file, 38), "zh");
    // Row 1 still carries the Turkish progress.
    EXPECT_EQ(db.getUserLevel("tr"), 1);
    EXPECT_EQ(db.getUserFreeSearch("tr"), 3);
    EXPECT_EQ(db.getUserFreeShuffle("tr"), 3);
    EXPECT_EQ(db.getUserBucket("tr"), 0);
    EXPECT_EQ(db.getUserSound(), 1);
    EXPECT_EQ(db.getUserMusic(), 1);
    EXPECT_EQ(db.getUserNotification(), 1);
    EXPECT_EQ(db.getAltinTarih(), "2025-03-14");
}

TEST_F(LogoDbTest, LanguageChangesAddNoRowsAndKeepCoinsApart) {
    FirstRun(db, "en");
    db.updateUserCoin(-30, "en");
    // Both directions are covered, including a return to "tr", whose slot is the same row 1 that
    // stores the chosen language.
    for (const char* language : {"tr", "en", "tr"}) {
        db.updateUserLanguage(language);
        EXPECT_EQ(db.getUserLanguage(), language);
        EXPECT_EQ(db.getUserCount(), 38);
    }
    // 100 - 30 = 70 for English, while the Turkish balance keeps its starting 100 through three
    // language changes.
    EXPECT_EQ(db.getUserCoin("en"), 70);
    EXPECT_EQ(db.getUserCoin("tr"), 100);
    // 70 - 80 would be -10; the read brings it up to 0.
    db.updateUserCoin(-80, "en");
    EXPECT_EQ(db.getUserCoin("en"), 0) << "a balance the callers let go below 0 reads as 0";
}

TEST_F(LogoDbTest, ADatabaseWithOnlyRowOneGainsTheOtherSlotsOnce) {
    db.addUser("tr");
    // Choosing the language that row 1 already stands for adds nothing, so the count stays at 1.
    db.updateUserLanguage("tr");
    EXPECT_EQ(db.getUserCount(), 1);
    // A language without a row of its own brings in the 37 missing slots together, not just its
    // own row. The later changes find them present and leave the count at 38.
    db.updateUserLanguage("ru");
    EXPECT_EQ(db.getUserCount(), 38);
    // getUserSira maps a language code to its row id, so this shows that the added rows sit at the
    // ids the class looks them up by.
    EXPECT_EQ(LanguageOfRow(file, LogoDb::getUserSira("ru")), "ru");
    EXPECT_EQ(LanguageOfRow(file, 2), "af");
    db.updateUserLanguage("de");
    db.updateUserLanguage("tr");
    EXPECT_EQ(db.getUserCount(), 38);
}

TEST_F(LogoDbTest, AHostileLanguageCodeIsOnlyEverABoundValue) {
    FirstRun(db, "tr");
    // Capture begins after the first run, so the final check on the log counts only lines caused
    // by the calls below.
    LogCapture log;
    // Pasted into SQL text, the quote would end the string literal and the rest would run as a
    // statement. Bound as a parameter, it is plain text.
    const std::string hostile = "x'); DROP TABLE User; --";
    db.updateUserLanguage(hostile);
    EXPECT_EQ(db.getUserCount(), 38) << "no rows added for a code outside the slots";
    EXPECT_EQ(db.getUserLanguage(), "tr");
    // A code outside the slots has no row, so the answer is the creation value of 100.
    EXPECT_EQ(db.getUserCoin(hostile), 100);
    // Saved levels, unlike User rows, accept any language text as their key, and the same text
    // finds the level again without touching "tr".
    db.saveLevel("AB", {"AB"}, 5, hostile);
    EXPECT_TRUE(db.checkIfLevelSaved(5, hostile));
    EXPECT_FALSE(db.checkIfLevelSaved(5, "tr"));
    EXPECT_FALSE(log.lines.empty());
}

TEST_F(LogoDbTest, MissingRowsAnswerTheCreationValueAndSaySo) {
    LogCapture log;
    EXPECT_EQ(db.getUserCoin("en"), 100);
    EXPECT_EQ(db.getUserLevel("xx"), 1);
    EXPECT_EQ(db.getUserSound(), 1);
    EXPECT_EQ(db.getSavedLevelMatrix(4, "en"), "");
    // Fatal, because the lines below index into the log and would run past its end if it were
    // shorter.
    ASSERT_GE(log.lines.size(), 4u);
    EXPECT_EQ(log.lines[0], "getUserCoin: no row for User id 9; using the creation value");
    // The lines come in the order of the reads. An unknown code is reported differently from a
    // known slot whose row is missing, as with "en" and id 9 above.
    EXPECT_NE(log.lines[1].find("\"xx\" is not a language code"), std::string::npos);
}

TEST_F(LogoDbTest, TogglesTurnOneIntoZeroAndAnythingElseIntoOne) {
    FirstRun(db, "tr");
    // 5 stands for a damaged flag. It must not be flipped arithmetically: it counts as not on, so
    // the toggle gives 1, just as for 0.
    for (int stored : {0, 1, 5}) {
        Poke(file, "UPDATE User SET sound = " + std::to_string(stored) +
                       ", music = " + std::to_string(stored) +
                       ", notification = " + std::to_string(stored) + " WHERE id = 1");
        db.updateUserSound();
        db.updateUserMusic();
        db.updateUserNotification();
        int expected = stored == 1 ? 0 : 1;
        EXPECT_EQ(db.getUserSound(), expected) << stored;
        EXPECT_EQ(db.getUserMusic(), expected) << stored;
        EXPECT_EQ(db.getUserNotification(), expected) << stored;
    }
}

TEST_F(LogoDbTest, ProgressCountersPerLanguage) {
    FirstRun(db, "es");
    db.updateUserLevel("es");
    db.updateUserLevel("es");
    db.updateUserFreeSearch(-1, "es");
    db.updateUserFreeShuffle(2, "es");
    db.updateUserBucket("es", 7);
    db.updateUserBucket("es", 5);
    db.updateUserCoin(40, "es");
    // From the creation values: level 1 + 1 + 1 = 3, searches 3 - 1 = 2, shuffles 3 + 2 = 5 and
    // bucket 0 + 7 + 5 = 12.
    EXPECT_EQ(db.getUserLevel("es"), 3);
    EXPECT_EQ(db.getUserFreeSearch("es"), 2);
    EXPECT_EQ(db.getUserFreeShuffle("es"), 5);
    EXPECT_EQ(db.getUserBucket("es"), 12);
    // This call stores the number in place of the old one, whereas updateUserBucket adds: 12
    // becomes 4, not 16.
    db.updateUserBucketforRemainder("es", 4);
    EXPECT_EQ(db.getUserBucket("es"), 4);

    // The reset restarts level, searches and shuffles but keeps the coins (100 + 40 = 140) and the
    // bucket, which has a reset of its own.
    db.resetTables("es");
    EXPECT_EQ(db.getUserLevel("es"), 1);
    EXPECT_EQ(db.getUserFreeSearch("es"), 5) << "a restart grants 5 searches, not 3";
    EXPECT_EQ(db.getUserFreeShuffle("es"), 3);
    EXPECT_EQ(db.getUserCoin("es"), 140);
    EXPECT_EQ(db.getUserBucket("es"), 4);
    db.resetUserBucket("es");
    EXPECT_EQ(db.getUserBucket("es"), 0);
    EXPECT_EQ(db.getUserLevel("tr"), 1) << "other languages untouched";
}

TEST_F(LogoDbTest, SavedLevelsAreReplacedAndSplitAtCommas) {
    db.saveLevel("AB0CD0", {"ABC", "DE"}, 5, "en");
    // Same level and language as the save before, so it must replace the grid and the words rather
    // than add to them.
    db.saveLevel("XY0000", {"XY", "QRS", "T"}, 5, "en");
    db.saveLevel("ONE", {"ONE"}, 6, "en");
    db.saveLevel("NONE", {}, 7, "en");
    EXPECT_EQ(db.getSavedLevelMatrix(5, "en"), "XY0000");
    EXPECT_EQ(db.getSavedLevelRemainWords(5, "en"), (std::vector<std::string>{"XY", "QRS", "T"}));
    EXPECT_EQ(db.getSavedLevelRemainWords(6, "en"), (std::vector<std::string>{"ONE"}));
    EXPECT_FALSE(db.checkIfLevelSaved(7, "en")) << "an empty word list stores nothing";
    EXPECT_FALSE(db.checkIfLevelSaved(5, "de"));
    db.deleteSavedLevel(5, "en");
    EXPECT_FALSE(db.checkIfLevelSaved(5, "en"));
    EXPECT_TRUE(db.checkIfLevelSaved(6, "en"));

    sqlite3* raw = nullptr;
    sqlite3_open(file.c_str(), &raw);
    sqlite3_stmt* count = nullptr;
    sqlite3_prepare_v2(raw, "SELECT COUNT(*) FROM SaveLevel", -1, &count, nullptr);
    sqlite3_step(count);
    // Only level 6 is left. A leftover from the first save of level 5, or a row for the empty list
    // of level 7, would raise the count.
    EXPECT_EQ(sqlite3_column_int(count, 0), 1);
    sqlite3_finalize(count);
    sqlite3_close(raw);
}

TEST_F(LogoDbTest, ANewMonthClearsOnlyThatLanguagesSolvedDays) {
    struct Case {
        int month, year;
        bool kept;
    };
    // Month and year both have to match today: March 2024 is cleared just like February 2025, and
    // only March 2025 stays.
    for (const Case& c : {Case{2, 2025, false}, Case{3, 2024, false}, Case{3, 2025, true}}) {
        Poke(file, "DELETE FROM DailyPuzzle");
        // With no solved day stored, month and year both read as 0.
        EXPECT_EQ(db.getDailyPuzzleMonthYear("tr"), (std::array<int, 2>{0, 0}));
        db.addDailyPuzzleSolvedDay(3, c.month, c.year, "tr");
        // A repeated day is stored again, which is why the kept list below is {3, 3, 1}, in order
        // of insertion.
        db.addDailyPuzzleSolvedDay(3, c.month, c.year, "tr");
        db.addDailyPuzzleSolvedDay(1, c.month, c.year, "tr");
        // Far older than the Turkish rows, yet it must survive, since the check is run for "tr"
        // alone.
        db.addDailyPuzzleSolvedDay(9, 1, 2020, "ru");
        EXPECT_EQ(db.getDailyPuzzleMonthYear("tr"), (std::array<int, 2>{c.month, c.year}));
        db.checkNewMonth("tr");
        EXPECT_EQ(db.getDailyPuzzleDayList("tr"),
                  c.kept ? (std::vector<int>{3, 3, 1}) : std::vector<int>{})
            << c.month << "/" << c.year;
        EXPECT_EQ(db.getDailyPuzzleDayList("ru"), (std::vector<int>{9}));
    }
}

TEST_F(LogoDbTest, ANewMonthKeepsTheCurrentMonthsDaysWhateverRowComesFirst) {
    // Today is 14 March 2025: a late February row before or after March's rows goes alone.
    for (bool februaryFirst : {true, false}) {
        Poke(file, "DELETE FROM DailyPuzzle");
        if (februaryFirst)
            db.addDailyPuzzleSolvedDay(28, 2, 2025, "tr");
        db.addDailyPuzzleSolvedDay(2, 3, 2025, "tr");
        db.addDailyPuzzleSolvedDay(2, 3, 2025, "tr");
        // Same month, wrong year: it must stay out of the March 2025 query and disappear in the
        // monthly check.
        db.addDailyPuzzleSolvedDay(9, 3, 2024, "tr");
        if (!februaryFirst)
            db.addDailyPuzzleSolvedDay(28, 2, 2025, "tr");
        db.addDailyPuzzleSolvedDay(1, 3, 2025, "tr");
        db.addDailyPuzzleSolvedDay(20, 2, 2025, "ru");
        EXPECT_EQ(db.getDailyPuzzleDayList("tr", 3, 2025), (std::vector<int>{1, 2}))
            << "distinct days of the month, in order";
        EXPECT_EQ(db.getDailyPuzzleDayList("tr", 2, 2025), (std::vector<int>{28}));
        db.checkNewMonth("tr");
        // Without a month the list gives one entry per row in stored order, so the repeated 2
        // shows that the check removed no current row.
        EXPECT_EQ(db.getDailyPuzzleDayList("tr"), (std::vector<int>{2, 2, 1}));
        EXPECT_EQ(db.getDailyPuzzleDayList("ru"), (std::vector<int>{20}));
    }
}

TEST_F(LogoDbTest, TheGoldDateIsCreatedWhenMissingAndUpdated) {
    // No first run happened here, so this read itself creates the row with today's date.
    EXPECT_EQ(db.getAltinTarih(), "2025-03-14");
    today = {2025, 4, 2};
    // A stored date does not follow the calendar; it moves only when updateTarih is called.
    EXPECT_EQ(db.getAltinTarih(), "2025-03-14");
    db.updateTarih();
    EXPECT_EQ(db.getAltinTarih(), "2025-04-02");
}

TEST_F(LogoDbTest, ConnectionsShareTheFile) {
    FirstRun(db, "nl");
    LogoDb other(dir.path, [] { return TODAY; });
    // The write goes through a second connection, and the fixture's one must see 100 + 25 = 125
    // rather than a remembered balance.
    other.updateUserCoin(25, "nl");
    EXPECT_EQ(db.getUserCoin("nl"), 125);
    EXPECT_EQ(other.getUserLanguage(), "nl");
}

TEST(LogoDbFile, AFileThatIsNotADatabaseIsReportedAndLeftAlone) {
    TempDir dir;
    const std::string content = "these are somebody's notes, not a database\n";
    auto file = dir.Write("my_db.s3db", content);
    try {
        LogoDb db(dir.path);
        // Reached only if the constructor did not throw. FAIL records the failure and returns from
        // the test.
        FAIL() << "opened a text file as the database";
    } catch (const DatabaseError& error) {
        EXPECT_EQ(error.file, file);
        EXPECT_NE(std::string(error.what()).find("file is not a database"), std::string::npos)
            << error.what();
    }
    // The file is read back to show that the failed open wrote nothing into it.
    std::ifstream in(file);
    std::stringstream kept;
    kept << in.rdbuf();
    EXPECT_EQ(kept.str(), content);
}

TEST(LogoDbFile, ADataFolderThatCannotBeCreatedIsReported) {
    TempDir dir;
    // A regular file cannot have a folder below it, so creating "data" there has to fail on any
    // platform.
    auto blocker = dir.Write("not-a-folder", "x");
    EXPECT_THROW(LogoDb(blocker / "data"), DatabaseError);
}

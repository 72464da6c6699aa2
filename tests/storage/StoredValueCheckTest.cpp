/*
 * Plants damaged values in the database through RunSql and checks what LogoDb makes of them. SetUp
 * fills the first-run rows; each test then overwrites columns from a second connection and reads
 * them back through the class. Numbers are expected to be brought into their range, and unusable
 * languages or dates to be replaced by a fallback. Where the log is captured, it must name the row
 * and the stored value.
 */
#include "StorageTestSupport.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

#include <algorithm>
#include <functional>

namespace {

class StoredValueCheckTest : public ::testing::Test {
protected:
    void SetUp() override { FillFirstRun(db, "en"); }

    TempDir dir;
    // The device language "de" differs from the "en" chosen in SetUp, so a fallback cannot be
    // mistaken for the earlier choice.
    LogoDb db{dir.path, [] { return LocalDate{2025, 3, 14}; }, "de"};
    std::filesystem::path file = dir.path / "my_db.s3db";
};

// One damaged column: how to plant it, how to read it through LogoDb, the number expected and the
// text the log must show.
struct StoredCase {
    const char* assignment; // SET clause on the English row (id 9) or row 1
    int id;
    std::function<int(LogoDb&)> read;
    int expected;
    const char* logged; // the value as the log line names it
};

int Coin(LogoDb& db) {
    return db.getUserCoin("en");
}
int Level(LogoDb& db) {
    return db.getUserLevel("en");
}

} // namespace

TEST_F(StoredValueCheckTest, EveryStoredIntegerIsTakenIntoItsRangeWithOneLogLine) {
    // Numbers outside the range go to its nearest end, 1099511627776 to 1,000,000,000 and -5 coins
    // to 0. Fractions lose their decimals, 2.75 giving 2. Text, NULL and blobs give the lowest
    // value, 1 for a level and 0 for the rest. A flag of 5 reads as 0.
    const StoredCase cases[] = {
        {"coin = -5", 9, Coin, 0, "-5"},
        {"coin = 2.75", 9, Coin, 2, "2.75"},
        {"coin = 'lots'", 9, Coin, 0, "'lots'"},
        {"coin = NULL", 9, Coin, 0, "NULL"},
        {"coin = 1099511627776", 9, Coin, 1'000'000'000, "1099511627776"},
        {"level = 0", 9, Level, 1, "0"},
        {"level = -5", 9, Level, 1, "-5"},
        {"level = 1099511627776", 9, Level, 1'000'000'000, "1099511627776"},
        {"level = 'three'", 9, Level, 1, "'three'"},
        {"level = NULL", 9, Level, 1, "NULL"},
        {"level = x'00ff'", 9, Level, 1, "a blob of 2 bytes"},
        {"free_search = -1", 9, [](LogoDb& d) { return d.getUserFreeSearch("en"); }, 0, "-1"},
        {"free_shuffle = 1e300", 9, [](LogoDb& d) { return d.getUserFreeShuffle("en"); },
         1'000'000'000, "1e+300"},
        {"bucket = -20", 9, [](LogoDb& d) { return d.getUserBucket("en"); }, 0, "-20"},
        {"sound = 5", 1, [](LogoDb& d) { return d.getUserSound(); }, 0, "5"},
        {"music = NULL", 1, [](LogoDb& d) { return d.getUserMusic(); }, 0, "NULL"},
    };
    for (const StoredCase& c : cases) {
        RunSql(file, std::string("UPDATE User SET ") + c.assignment +
                         " WHERE id = " + std::to_string(c.id));
        LogCapture log;
        EXPECT_EQ(c.read(db), c.expected) << c.assignment;
        // The second read must give the same number without logging again, which the line count
        // below confirms.
        EXPECT_EQ(c.read(db), c.expected) << c.assignment;
        ASSERT_EQ(log.lines.size(), 1u) << c.assignment << ": one line, not one per read";
        EXPECT_NE(log.lines[0].find("User row " + std::to_string(c.id)), std::string::npos)
            << log.lines[0];
        EXPECT_NE(log.lines[0].find(std::string("stored value ") + c.logged), std::string::npos)
            << log.lines[0];
        // Puts the creation values back, so the next case has a single damaged column.
        RunSql(file, "UPDATE User SET coin = 100, level = 1, free_search = 3, free_shuffle = 3, "
                     "bucket = 0, sound = 1, music = 1");
    }
}

TEST_F(StoredValueCheckTest, ALanguageTheGameDoesNotPlayBecomesTheDevicesOwn) {
    for (const char* stored : {"'xx'", "'ko'", "NULL", "42", "''"}) {
        RunSql(file, std::string("UPDATE User SET language = ") + stored + " WHERE id = 1");
        LogCapture log;
        EXPECT_EQ(db.getUserLanguage(), "de") << stored;
        ASSERT_EQ(log.lines.size(), 1u) << stored;
        EXPECT_NE(log.lines[0].find("User row 1 language"), std::string::npos) << log.lines[0];
    }
    TempDir other;
    // "pt" is not a language the game plays, so the device cannot supply the fallback and English
    // is used instead.
    LogoDb noGameLanguage(other.path, SystemToday, "pt");
    FillFirstRun(noGameLanguage, "en");
    RunSql(other.path / "my_db.s3db", "UPDATE User SET language = 'xx' WHERE id = 1");
    EXPECT_EQ(noGameLanguage.getUserLanguage(), "en");
}

TEST_F(StoredValueCheckTest, TheLevelIsKeptWithinTheLevelList) {
    struct Case {
        long long stored;
        int levelCount, expected;
    };
    // The upper end is one past the last level: with 300 levels, 500 becomes 301 and 301 itself
    // stays. An empty list gives 0 + 1 = 1, so 7 becomes 1.
    for (const Case& c : {Case{500, 300, 301}, Case{301, 300, 301}, Case{12, 300, 12},
                          Case{0, 300, 1}, Case{7, 0, 1}}) {
        RunSql(file, "UPDATE User SET level = " + std::to_string(c.stored) + " WHERE id = 9");
        EXPECT_EQ(db.getUserLevel("en", c.levelCount), c.expected) << c.stored;
    }
}

TEST_F(StoredValueCheckTest, ChangesStartFromTheCheckedValue) {
    RunSql(file, "UPDATE User SET coin = -50, level = 'x', bucket = NULL WHERE id = 9");
    // The change is added to the corrected value, not the stored one: -50 counts as 0, so 25 is
    // written rather than -25. Likewise level 'x' counts as 1 and becomes 2, and a NULL bucket
    // becomes 3.
    db.updateUserCoin(25, "en");
    db.updateUserLevel("en");
    db.updateUserBucket("en", 3);
    // Read straight from the file, because getUserCoin would correct a bad value and hide what was
    // written.
    EXPECT_EQ(QueryInt(file, "SELECT coin FROM User WHERE id = 9"), 25);
    EXPECT_EQ(QueryInt(file, "SELECT level FROM User WHERE id = 9"), 2);
    EXPECT_EQ(QueryInt(file, "SELECT bucket FROM User WHERE id = 9"), 3);
}

TEST_F(StoredValueCheckTest, DailyDaysAndTheGoldDateAreChecked) {
    db.addDailyPuzzleSolvedDay(3, 3, 2025, "en");
    RunSql(file, "INSERT INTO DailyPuzzle (gun, ay, yil, language) VALUES (40, 3, 2025, 'en'), "
                 "('x', 3, 2025, 'en')");
    // Day 40 is lowered to 31 and the text day becomes 1. The rows stay in the list, in stored
    // order.
    EXPECT_EQ(db.getDailyPuzzleDayList("en"), (std::vector<int>{3, 31, 1}));
    RunSql(file, "DELETE FROM DailyPuzzle; INSERT INTO DailyPuzzle (gun, ay, yil, language) "
                 "VALUES (1, 13, -4, 'en')");
    // Month 13 is lowered to 12 and year -4 raised to 1.
    EXPECT_EQ(db.getDailyPuzzleMonthYear("en"), (std::array<int, 2>{12, 1}));
    // A day that does not exist, plain text, NULL, an integer and a date without zero padding are
    // all refused, and today's date is given instead.
    for (const char* stored : {"'2025-02-30'", "'yesterday'", "NULL", "20250301", "'2025-3-1'"}) {
        RunSql(file, std::string("UPDATE RetentionGold SET tarih = ") + stored + " WHERE id = 1");
        EXPECT_EQ(db.getAltinTarih(), "2025-03-14") << stored;
    }
    // A well-formed date differing from today shows that valid values pass through unchanged.
    RunSql(file, "UPDATE RetentionGold SET tarih = '2024-12-31' WHERE id = 1");
    EXPECT_EQ(db.getAltinTarih(), "2024-12-31");
}

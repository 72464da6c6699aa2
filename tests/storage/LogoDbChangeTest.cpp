/*
 * Checks that LogoDb stores each change whole or not at all, and that changes refused by a full
 * disk wait and are tried again. The fixture puts English in the middle of level 5; triggers and a
 * page limit then make chosen writes fail. Results are mostly read by path, apart from the object
 * under test, so they show what reached the file. The set-up tests cover a database that cannot be
 * created and one that has to change its journal mode.
 */
#include "StorageTestSupport.h"
#include "storage/DatabaseError.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

#include <algorithm>

namespace {

// A database in play: English at level 5 with a half-played board of level 5.
class LogoDbChangeTest : public ::testing::Test {
protected:
    void SetUp() override {
        FillFirstRun(db, "en");
        RunSql(file, "UPDATE User SET level = 5, coin = 100, bucket = 7 WHERE id = 9");
        db.saveLevel("AB0CD0", {"AB", "CD"}, 5, "en");
        // No notice may be left over from the set-up, or a test would take it for its own.
        ASSERT_FALSE(db.TakeWriteNotice());
    }

    // Lets the file grow by no page from now on, as a full disk would.
    void FillTheDisk() {
        // The page limit belongs to a connection and is not stored in the file, so it must be set
        // through `db` and not through RunSql(). Pages already in the file remain usable: only a
        // change that needs new ones fails.
        auto pages = db.getDbCommand("PRAGMA page_count");
        pages.Step();
        db.getDbCommand("PRAGMA max_page_count = " + std::to_string(pages.ColumnInt(0))).Execute();
    }
    void FreeTheDisk() { db.getDbCommand("PRAGMA max_page_count = 1000000").Execute(); }

    // Touches every value that Stored() reads, so a change that is only half stored shows up in at
    // least one of them.
    LevelEndRecord FinishedLevelFive() const {
        LevelEndRecord record;
        record.language = "en";
        record.level = 5;
        record.raiseLevel = true;
        record.coins = 25;
        record.bucketWords = 3;
        record.deleteSavedBoard = true;
        record.dailySolved = LocalDate{2025, 3, 14};
        return record;
    }

    // Level, coins, bucket, saved boards of level 5 and solved days, as the file holds them.
    std::array<long long, 5> Stored() const {
        return {QueryInt(file, "SELECT level FROM User WHERE id = 9"),
                QueryInt(file, "SELECT coin FROM User WHERE id = 9"),
                QueryInt(file, "SELECT bucket FROM User WHERE id = 9"),
                QueryInt(file, "SELECT COUNT(*) FROM SaveLevel WHERE level = 5"),
                QueryInt(file, "SELECT COUNT(*) FROM DailyPuzzle")};
    }

    // Members are built in this order and destroyed in reverse: the folder exists before the
    // database opens and is removed after it has closed. The fixed clock makes today the day of
    // the solved puzzle.
    TempDir dir;
    LogoDb db{dir.path, [] { return LocalDate{2025, 3, 14}; }};
    std::filesystem::path file = dir.path / "my_db.s3db";
    const std::array<long long, 5> before{5, 100, 7, 1, 0};
    // Follows from `before` and the finished level: level 5 + 1, coins 100 + 25, bucket 7 + 3, the
    // saved board gone and one solved day.
    const std::array<long long, 5> after{6, 125, 10, 0, 1};
};

} // namespace

TEST_F(LogoDbChangeTest, ALevelEndIsStoredWhole) {
    db.recordLevelEnd(FinishedLevelFive());
    EXPECT_EQ(Stored(), after);
    // Only the level is compared after the repeat; coins and bucket are not part of this check.
    db.recordLevelEnd(FinishedLevelFive());
    EXPECT_EQ(Stored()[0], 6) << "the level passes the finished one, never twice";
}

TEST_F(LogoDbChangeTest, ALevelEndThatFailsHalfwayLeavesNothingBehind) {
    // The removal of the saved board, late in the change, is refused.
    RunSql(file, "CREATE TRIGGER refuse BEFORE DELETE ON SaveLevel BEGIN SELECT RAISE(ABORT, "
                 "'refused'); END");
    LogCapture log;
    db.recordLevelEnd(FinishedLevelFive());
    EXPECT_EQ(Stored(), before);
    // A refusal by the database is reported as Failed, unlike the full disk below, whose changes
    // are kept for later.
    EXPECT_EQ(db.TakeWriteNotice(), SaveProblem::Failed);
    EXPECT_EQ(db.PendingChanges(), 0u) << "a change that can never succeed is not retried";
    EXPECT_FALSE(log.lines.empty());
}

TEST_F(LogoDbChangeTest, ALevelEndOnAFullDiskIsKeptAndStoredWithTheNextChange) {
    // The level end's last step needs a new page; the disk has none.
    RunSql(file, "CREATE TRIGGER grow AFTER INSERT ON DailyPuzzle BEGIN INSERT INTO SaveLevel "
                 "(matrix) VALUES (zeroblob(200000)); END");
    // The limit comes after the trigger, since storing the trigger may itself need a page.
    FillTheDisk();
    db.recordLevelEnd(FinishedLevelFive());
    EXPECT_EQ(Stored(), before);
    EXPECT_EQ(db.WriteProblem(), SaveProblem::DiskFull);
    EXPECT_EQ(db.TakeWriteNotice(), SaveProblem::DiskFull);
    EXPECT_FALSE(db.TakeWriteNotice()) << "told once";
    EXPECT_EQ(db.PendingChanges(), 1u);

    db.updateUserCoin(5, "en"); // still full: both wait, in order
    EXPECT_EQ(Stored(), before);
    EXPECT_EQ(db.PendingChanges(), 2u);
    EXPECT_FALSE(db.TakeWriteNotice()) << "not told again while the disk stays full";

    RunSql(file, "DROP TRIGGER grow");
    FreeTheDisk();
    // Any later change gives the waiting ones another try; this one touches none of the values
    // compared below.
    db.updateTarih();
    EXPECT_EQ(db.PendingChanges(), 0u);
    auto expected = after;
    // Both waiting changes must have arrived: 100 + 25 from the level end and 5 from the coin
    // update make 130.
    expected[1] += 5;
    EXPECT_EQ(Stored(), expected);
    EXPECT_EQ(db.WriteProblem(), SaveProblem::None);
    // A notice that holds None is not the same as no notice: it reports the recovery, while an
    // empty result means there is nothing to tell.
    EXPECT_EQ(db.TakeWriteNotice(), SaveProblem::None) << "the player hears it works again";
}

TEST_F(LogoDbChangeTest, NestedChangesShareOneTransaction) {
    RunSql(file, "CREATE TRIGGER refuse BEFORE INSERT ON RetentionGold BEGIN SELECT "
                 "RAISE(ABORT, 'refused'); END");
    TempDir other;
    LogoDb fresh(other.path);
    // The trigger refuses the gold row, and the users written in the same first run have to be
    // rolled back with it.
    RunSql(other.path / "my_db.s3db", "CREATE TRIGGER refuse BEFORE INSERT ON RetentionGold "
                                      "BEGIN SELECT RAISE(ABORT, 'refused'); END");
    FillFirstRun(fresh, "tr");
    EXPECT_EQ(fresh.getUserCount(), 0) << "38 users without a gold row are not stored either";
    RunSql(other.path / "my_db.s3db", "DROP TRIGGER refuse");
    // The failed attempt must leave nothing that stops a second one, which now stores all 38
    // users.
    FillFirstRun(fresh, "tr");
    EXPECT_EQ(fresh.getUserCount(), 38);
}

TEST(LogoDbSetUp, ANewFileThatCannotBeSetUpLeavesNoFileBehind) {
    TempDir dir;
    // The write-ahead log cannot be created where a folder stands in its way.
    std::filesystem::create_directories(dir.path / "my_db.s3db-wal");
    // SQLite names its log after the database with -wal added, so the folder blocks it. The
    // constructor has to remove the file it began but leave the folder alone.
    EXPECT_THROW(LogoDb{dir.path}, DatabaseError);
    EXPECT_FALSE(std::filesystem::exists(dir.path / "my_db.s3db"));
    EXPECT_TRUE(std::filesystem::is_directory(dir.path / "my_db.s3db-wal"));
}

TEST(LogoDbSetUp, AnExistingFileIsSwitchedToTheWriteAheadLogAndStaysReadable) {
    TempDir dir;
    auto file = dir.path / "my_db.s3db";
    RunSql(file, "PRAGMA journal_mode = DELETE");
    {
        // The inner scope closes the database, so the checks below see only what was saved in the
        // file.
        LogoDb db(dir.path);
        FillFirstRun(db, "fr");
    }
    sqlite3* raw = nullptr;
    ASSERT_EQ(sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    sqlite3_stmt* mode = nullptr;
    // Write-ahead mode is recorded in the file itself, so even a plain read-only connection
    // reports it.
    sqlite3_prepare_v2(raw, "PRAGMA journal_mode", -1, &mode, nullptr);
    ASSERT_EQ(sqlite3_step(mode), SQLITE_ROW);
    EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(mode, 0)), "wal");
    // The statement has to be finalized first; sqlite3_close() refuses a connection with open
    // statements.
    sqlite3_finalize(mode);
    sqlite3_close(raw);
    EXPECT_EQ(QueryInt(file, "SELECT COUNT(*) FROM User"), 38);
}

TEST_F(LogoDbChangeTest, KeptChangesAreTriedOnceMoreWhenTheDatabaseCloses) {
    auto other = std::make_unique<LogoDb>(dir.path);
    // Captures `other` by reference because the pointer is later given a new database, whose
    // connection needs its own limit.
    auto limitGrowth = [&other] {
        auto pages = other->getDbCommand("PRAGMA page_count");
        pages.Step();
        other->getDbCommand("PRAGMA max_page_count = " + std::to_string(pages.ColumnInt(0)))
            .Execute();
    };
    limitGrowth();
    other->saveLevel(std::string(100000, 'B'), {"B"}, 9, "en");
    ASSERT_EQ(other->PendingChanges(), 1u);
    // Space is available again, but no further change follows, so only the closing can store the
    // waiting board.
    other->getDbCommand("PRAGMA max_page_count = 1000000").Execute();
    other.reset();
    EXPECT_EQ(QueryInt(file, "SELECT COUNT(*) FROM SaveLevel WHERE level = 9"), 1);

    LogCapture log;
    other = std::make_unique<LogoDb>(dir.path);
    limitGrowth();
    other->saveLevel(std::string(300000, 'C'), {"C"}, 10, "en");
    // This time the limit still holds while the database closes. The last try fails as well, and
    // the loss must at least appear in the log, which is why the capture starts earlier.
    other.reset();
    EXPECT_EQ(QueryInt(file, "SELECT COUNT(*) FROM SaveLevel WHERE level = 10"), 0);
    EXPECT_NE(std::find(log.lines.begin(), log.lines.end(),
                        "saveLevel: lost: the database could not take it"),
              log.lines.end());
}

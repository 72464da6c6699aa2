// The writer and the checker of the storage kill test (scripts/storage-kill-test.sh).
//
//   zephyra-storage-writer write DIR   plays levels through LogoDb until it is killed
//   zephyra-storage-writer check DIR   checks the file; prints the stored level; exit 1 on a fault
//
// Every change the writer makes keeps these true, so a change stored in part shows:
//   the User table holds 0 or 38 rows (the first start is one change);
//   coin + free_search = 103 + 10 * (level - 1)   (a level end pays 10; a hint moves 5 coins
//                                                  into free searches in one change);
//   bucket = level - 1, and level - 1 solved days;
//   no saved board of a level below the stored one, at most one of the stored level.
#include "engine/DebugLog.h"
#include "storage/LogoDb.h"

#include <cstdio>
#include <sqlite3.h>
#include <string>

namespace {

// Plays one level per round until the process is killed or a change fails to be stored. It keeps
// no state of its own between rounds: the level is read back from the database, so a restarted
// writer goes on from what survived.
int Write(const std::filesystem::path& folder) {
    LogoDb db(folder);
    // Only an empty User table gets the first-run setup. All of it sits in one Change, so a kill
    // in the middle must leave no rows at all, not some of them.
    if (db.getUserCount() == 0)
        db.Change("first run", [&db] {
            for (std::string_view code : LogoDb::SLOT_LANGUAGES)
                db.addUser(code);
            db.addGunlukAltin();
            db.updateUserLanguage("en");
        });
    for (;;) {
        int level = db.getUserLevel("en");
        // Saves the same level three times with boards of 60, 61 and 62 letters. The checker
        // accepts at most one board of the current level, so each save has to replace the one
        // before.
        for (int word = 0; word < 3; ++word)
            db.saveLevel(std::string(60 + word, 'A' + level % 26), {"CAT", "DOG"}, level, "en");
        // Takes 5 coins and gives 5 free searches, so their sum stays the same; a hint stored by
        // half would leave the sum 5 off.
        db.Change("hint", [&db] {
            db.updateUserCoin(-5, "en");
            db.updateUserFreeSearch(5, "en");
        });
        LevelEndRecord record;
        record.language = "en";
        record.level = level;
        record.raiseLevel = true;
        record.coins = 10;
        record.bucketWords = 1;
        record.deleteSavedBoard = true;
        // Month stays in 1 to 12 and day in 1 to 28, so the date is real in any month: level 1
        // gives 2 February, level 28 gives 1 May.
        record.dailySolved = LocalDate{2026, 1 + level % 12, 1 + level % 28};
        db.recordLevelEnd(record);
        // Playing on with a change still pending would blur what a later kill did, so the writer
        // stops with an error instead.
        if (db.PendingChanges() > 0) {
            std::fprintf(stderr, "storage-writer: a change was not stored\n");
            return 1;
        }
    }
}

// Returns the first column of the first row as an integer. A statement that fails or gives no row
// yields -1, which no COUNT can return.
long long Query(sqlite3* db, const char* sql) {
    sqlite3_stmt* statement = nullptr;
    long long value = -1;
    if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) == SQLITE_OK &&
        sqlite3_step(statement) == SQLITE_ROW)
        value = sqlite3_column_int64(statement, 0);
    // Does nothing for a null statement, so a failed prepare needs no branch of its own.
    sqlite3_finalize(statement);
    return value;
}

// Closes the connection, so callers return its result at once and leave db alone afterwards. The
// text is copied into a string before the call, so a message from sqlite3_errmsg outlives the
// close.
int Fault(sqlite3* db, const std::string& what) {
    std::printf("fault: %s\n", what.c_str());
    sqlite3_close(db);
    return 1;
}

// Goes from the outside in: file, integrity, tables, row counts, then the sums that tie coins,
// bucket, days and boards to the level. A missing file, no tables and no users all print level 0,
// as a kill before the first stored change may leave any of them.
int Check(const std::filesystem::path& folder) {
    std::filesystem::path file = folder / "my_db.s3db";
    if (!std::filesystem::exists(file)) {
        std::printf("level 0\n");
        return 0;
    }
    sqlite3* db = nullptr;
    // Read and write access lets SQLite roll back or recover what the killed writer left half
    // done. Without the create flag a missing file would be an error, not a new empty database.
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK)
        return Fault(db, "cannot open: " + std::string(sqlite3_errmsg(db)));
    sqlite3_stmt* integrity = nullptr;
    sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &integrity, nullptr);
    // A sound database gives the single row "ok"; otherwise the first row describes a problem, and
    // that row is enough for the fault.
    std::string verdict = sqlite3_step(integrity) == SQLITE_ROW
                              ? reinterpret_cast<const char*>(sqlite3_column_text(integrity, 0))
                              : sqlite3_errmsg(db);
    sqlite3_finalize(integrity);
    if (verdict != "ok")
        return Fault(db, "integrity_check: " + verdict);
    long long tables = Query(db, "SELECT COUNT(*) FROM sqlite_master WHERE type = 'table' AND "
                                 "name IN ('User', 'DailyPuzzle', 'SaveLevel', 'RetentionGold')");
    if (tables == 0) {
        std::printf("level 0\n");
        sqlite3_close(db);
        return 0;
    }
    // One to three tables mean that creating them was cut in part.
    if (tables != 4)
        return Fault(db, std::to_string(tables) + " of the 4 tables");
    long long users = Query(db, "SELECT COUNT(*) FROM User");
    if (users == 0) {
        std::printf("level 0\n");
        sqlite3_close(db);
        return 0;
    }
    if (users != 38)
        return Fault(db, std::to_string(users) + " user rows: the first start was cut in part");
    // Id 9 has to be the row of "en", the one language the writer plays; the checks below compare
    // that row with the other tables.
    long long level = Query(db, "SELECT level FROM User WHERE id = 9");
    long long coins = Query(db, "SELECT coin + free_search FROM User WHERE id = 9");
    long long bucket = Query(db, "SELECT bucket FROM User WHERE id = 9");
    long long days = Query(db, "SELECT COUNT(*) FROM DailyPuzzle");
    long long staleBoards = Query(db, "SELECT COUNT(*) FROM SaveLevel WHERE level < (SELECT level "
                                      "FROM User WHERE id = 9)");
    long long currentBoards = Query(db, "SELECT COUNT(*) FROM SaveLevel WHERE level = (SELECT "
                                        "level FROM User WHERE id = 9)");
    long long gold = Query(db, "SELECT COUNT(*) FROM RetentionGold");
    // At level 3 two levels have ended, so the sum must be 103 + 20 = 123. Coins and searches are
    // added because hints only move value between them.
    if (coins != 103 + 10 * (level - 1))
        return Fault(db, "level " + std::to_string(level) + " with coins and searches " +
                             std::to_string(coins));
    // At level 3 both must be 2; a level end stored in part would put one of them out of step.
    if (bucket != level - 1 || days != level - 1)
        return Fault(db, "level " + std::to_string(level) + " with bucket " +
                             std::to_string(bucket) + " and " + std::to_string(days) + " days");
    // No board of the current level is right just after a level end, and one is right once the
    // writer has saved it.
    if (staleBoards != 0 || currentBoards > 1)
        return Fault(db, std::to_string(staleBoards) + " boards of finished levels, " +
                             std::to_string(currentBoards) + " of the current one");
    if (gold != 1)
        return Fault(db, std::to_string(gold) + " gold rows");
    std::printf("level %lld\n", level);
    sqlite3_close(db);
    return 0;
}

} // namespace

// Returns 2 for wrong usage, 1 for a fault or an exception, and 0 for a database that passes the
// check.
int main(int argc, char** argv) {
    if (argc != 3 || (std::string(argv[1]) != "write" && std::string(argv[1]) != "check")) {
        std::fprintf(stderr, "usage: zephyra-storage-writer write|check DIR\n");
        return 2;
    }
    // Drops the log lines, leaving the level or fault as the tool's own output.
    SetDebugLogSink([](std::string_view) {});
    try {
        // The word was tested above, so whatever is not "write" is "check".
        return std::string(argv[1]) == "write" ? Write(argv[2]) : Check(argv[2]);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "storage-writer: %s\n", error.what());
        return 1;
    }
}

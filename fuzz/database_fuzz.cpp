// Any database image is checked at start-up and, when the game may use it, read and changed
// by the game's own operations: every value is taken as a valid one or refused with a
// DatabaseError, never more. The image is loaded in memory; nothing touches a file.
#include "engine/DebugLog.h"
#include "storage/DatabaseCheck.h"
#include "storage/DatabaseError.h"
#include "storage/LogoDb.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <sqlite3.h>

namespace {

// Ends the process at once instead of throwing, so no catch block can swallow a broken promise and
// the fuzzer records the input as a crash.
void Expect(bool condition) {
    if (!condition)
        __builtin_trap();
}

// Holds every value to its allowed range. A DatabaseError from a read is not caught here but
// passes up to the entry point, where it counts as a proper refusal.
void RunTheGamesReads(LogoDb& db) {
    Expect(db.getUserCount() >= 0);
    std::string language = db.getUserLanguage();
    Expect(LogoDb::getUserSira(language) > 0);
    for (const char* code : {"tr", "en", "ru"}) {
        Expect(db.getUserLevel(code) >= 1);
        int level = db.getUserLevel(code, 300);
        // The limit passed in is 300, yet 301 is accepted: the level may stand one past the limit.
        Expect(level >= 1 && level <= 301);
        Expect(db.getUserCoin(code) >= 0);
        Expect(db.getUserFreeSearch(code) >= 0 && db.getUserFreeShuffle(code) >= 0);
        Expect(db.getUserBucket(code) >= 0);
        // The two results are dropped: it is enough that the reads return or throw DatabaseError.
        if (db.checkIfLevelSaved(level, code)) {
            db.getSavedLevelMatrix(level, code);
            db.getSavedLevelRemainWords(level, code);
        }
        for (int day : db.getDailyPuzzleDayList(code))
            Expect(day >= 1 && day <= 31);
        auto [month, year] = db.getDailyPuzzleMonthYear(code);
        Expect(month >= 0 && month <= 12 && year >= 0);
    }
    for (int on : {db.getUserSound(), db.getUserMusic(), db.getUserNotification()})
        Expect(on == 0 || on == 1);
    // Exactly ten entries are expected, whatever the image held.
    Expect(db.getAltinTarih().size() == 10);
}

void RunTheGamesChanges(LogoDb& db) {
    db.updateUserCoin(25, "en");
    db.saveLevel("CAT0DOG0", {"CAT", "DOG"}, 5, "en");
    LevelEndRecord record;
    record.language = "en";
    // The level comes from the image, so the record matches the stored progress instead of a fixed
    // number.
    record.level = db.getUserLevel("en");
    record.raiseLevel = true;
    record.coins = 25;
    record.bucketWords = 2;
    record.deleteSavedBoard = true;
    db.recordLevelEnd(record);
    db.checkNewMonth("en");
    db.updateUserSound();
    db.TakeWriteNotice();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // A static initialiser runs once per process, so the sink is not set again for each input.
    static const bool quiet = (SetDebugLogSink([](std::string_view) {}), true);
    (void)quiet;
    sqlite3* connection = nullptr;
    if (sqlite3_open(":memory:", &connection) != SQLITE_OK)
        __builtin_trap();
    sqlite3_db_config(connection, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
    // SQLite frees and may resize this buffer, so it must come from its own allocator. One byte is
    // asked for when the input is empty, because a request for zero bytes returns null.
    auto* image = static_cast<unsigned char*>(sqlite3_malloc64(size ? size : 1));
    if (size)
        std::memcpy(image, data, size);
    if (sqlite3_deserialize(connection, "main", image, static_cast<sqlite3_int64>(size),
                            static_cast<sqlite3_int64>(size),
                            SQLITE_DESERIALIZE_FREEONCLOSE | SQLITE_DESERIALIZE_RESIZEABLE) !=
        SQLITE_OK) {
        // With FREEONCLOSE a failed deserialize has already freed the image, so only the
        // connection is closed; freeing the image too would be a double free.
        sqlite3_close(connection);
        return 0;
    }
    DatabaseCheck check = CheckDatabase(connection, true);
    if (!IsUsable(check.state)) {
        sqlite3_close(connection);
        return 0;
    }
    try {
        LogoDb db(
            connection, "fuzz.s3db",
            [] {
                // A fixed day makes an input behave the same whenever it is replayed.
                return LocalDate{2026, 12, 25};
            },
            "de");
        RunTheGamesReads(db);
        RunTheGamesChanges(db);
        // What the changes wrote must pass the same range checks as the image did.
        RunTheGamesReads(db);
    } catch (const DatabaseError&) {
    }
    return 0;
}

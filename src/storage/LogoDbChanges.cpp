#include "engine/DebugLog.h"
#include "storage/DatabaseCheck.h"
#include "storage/DatabaseError.h"
#include "storage/DatabaseSchema.h"
#include "storage/LogoDb.h"

#include <sqlite3.h>
#include <utility>

LogoDb::LogoDb(const std::filesystem::path& dataFolder, TodaySource today,
               std::string deviceLanguage)
    : SqliteHelper(dataFolder), today(std::move(today)), deviceLanguage(std::move(deviceLanguage)) {
    SetUp(createdFile);
}

LogoDb::LogoDb(sqlite3* connection, std::filesystem::path name, TodaySource today,
               std::string deviceLanguage)
    : SqliteHelper(connection, std::move(name)), today(std::move(today)),
      deviceLanguage(std::move(deviceLanguage)) {
    SetUp(false);
}

LogoDb::~LogoDb() {
    if (pending.empty())
        return;
    try {
        FlushPending();
    } catch (...) {
    }
    for (const PendingChange& change : pending)
        DebugLog(std::string(change.operation) + ": lost: the database could not take it");
}

void LogoDb::Exec(const char* sql) {
    getDbCommand(sql).Execute();
}

void LogoDb::SetUp(bool created) {
    DatabaseCheck check = CheckDatabase(db_connection, true);
    if (!IsUsable(check.state)) {
        DebugLog(db_connection_string.string() + ": " + check.detail + "; the file is left alone");
        // Only an empty file this connection created itself is removed again.
        if (created)
            RemoveCreatedFile();
        throw DatabaseError(db_connection_string, check.detail, SQLITE_NOTADB);
    }
    try {
        // Write-ahead log with synchronous=NORMAL: a commit is atomic and survives a crash or
        // kill of the program at any moment; only a power loss may drop the last commits, and
        // never damages the file. It takes the fsync off every change.
        if (check.state == DatabaseState::New)
            getDbCommand("PRAGMA journal_mode = WAL").Execute();
        else if (sqlite3_db_readonly(db_connection, "main") == 0)
            getDbCommand("PRAGMA journal_mode = WAL").Execute();
        Exec("PRAGMA synchronous = NORMAL");
        if (check.state == DatabaseState::New) {
            Exec("BEGIN IMMEDIATE");
            for (const TableSchema& table : DatabaseTables())
                getDbCommand(table.create).Execute();
            Exec("COMMIT");
        }
    } catch (const DatabaseError& error) {
        if (check.state == DatabaseState::New) {
            DebugLog(std::string("cannot set up ") + error.what());
            if (created)
                RemoveCreatedFile();
            throw;
        }
        // An existing file keeps its journal mode; changes will say whether they can be stored.
        DebugLog(std::string("keeping the journal mode of ") + error.what());
    }
    if (const char* name = sqlite3_db_filename(db_connection, "main");
        name && *name && sqlite3_db_readonly(db_connection, "main") == 0) {
        // The log is copied back on a thread of its own rather than by the commit that fills it.
        checkpointer = std::make_unique<WalCheckpointer>(name);
        checkpointer->Attach(db_connection);
    }
    writeProblem = ProbeWritable(db_connection, db_connection_string);
    if (writeProblem != SaveProblem::None) {
        DebugLog(db_connection_string.string() + ": changes cannot be stored (" +
                 SaveProblemTextKey(writeProblem) + ")");
        notice = writeProblem;
    }
}

void LogoDb::Change(const char* operation, std::function<void()> change) {
    if (changeDepth > 0) {
        change();
        return;
    }
    pending.push_back({operation, std::move(change)});
    FlushPending();
}

void LogoDb::FlushPending() {
    while (!pending.empty()) {
        PendingChange& next = pending.front();
        ++changeDepth;
        try {
            Exec("BEGIN IMMEDIATE");
            next.run();
            Exec("COMMIT");
            --changeDepth;
        } catch (const DatabaseError& error) {
            --changeDepth;
            if (!sqlite3_get_autocommit(db_connection))
                sqlite3_exec(db_connection, "ROLLBACK", nullptr, nullptr, nullptr);
            if (!IsPassingWriteFailure(error.code)) {
                // The file takes other changes; only this one is lost, and the player hears of it.
                notice = SaveProblem::Failed;
                DebugLog(std::string(next.operation) + ": not stored, dropped: " + error.what());
                pending.pop_front();
                continue;
            }
            // Told when it starts or changes, not at every change while it lasts.
            SaveProblem problem = SaveProblemOf(error.code);
            if (problem != writeProblem)
                notice = problem;
            writeProblem = problem;
            DebugLog(std::string(next.operation) + ": not stored yet (" +
                     std::to_string(pending.size()) + " kept for the next try): " + error.what());
            return;
        } catch (...) {
            --changeDepth;
            if (!sqlite3_get_autocommit(db_connection))
                sqlite3_exec(db_connection, "ROLLBACK", nullptr, nullptr, nullptr);
            pending.pop_front();
            throw;
        }
        pending.pop_front();
    }
    if (writeProblem != SaveProblem::None) {
        DebugLog(db_connection_string.string() + ": changes are stored again");
        writeProblem = SaveProblem::None;
        notice = SaveProblem::None;
    }
}

std::optional<SaveProblem> LogoDb::TakeWriteNotice() {
    return std::exchange(notice, std::nullopt);
}

void LogoDb::recordLevelEnd(const LevelEndRecord& record) {
    Change("recordLevelEnd", [this, record] {
        int slot = SlotOrLog("recordLevelEnd", record.language);
        if (record.raiseLevel) {
            int stored = ReadUserInt("recordLevelEnd", KEY_LEVEL, slot, 1, {1});
            // Never down, and the same outcome if this change is run again after a failure.
            SetUserColumn("recordLevelEnd", KEY_LEVEL, slot, std::max(stored, record.level + 1));
        }
        if (record.coins != 0)
            AddToUserColumn("recordLevelEnd", KEY_COIN, slot, record.coins, {0});
        if (record.bucketWords != 0)
            AddToUserColumn("recordLevelEnd", KEY_BUCKET, slot, record.bucketWords, {0});
        if (record.deleteSavedBoard)
            deleteSavedLevel(record.level, record.language);
        if (record.dailySolved)
            addDailyPuzzleSolvedDay(record.dailySolved->day, record.dailySolved->month,
                                    record.dailySolved->year, record.language);
    });
}

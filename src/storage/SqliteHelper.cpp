/*
 * Owns one SQLite connection from opening to closing and hands out statements on it. A failed
 * opening throws DatabaseError and leaves no handle open. LogoDb sets the file up afterwards and,
 * when that fails on a file created here, calls RemoveCreatedFile, which ends the connection for
 * good.
 */
#include "storage/SqliteHelper.h"

#include "engine/DebugLog.h"
#include "storage/DatabaseCheck.h"
#include "storage/DatabaseError.h"

#include <sqlite3.h>

SqliteHelper::SqliteHelper(const std::filesystem::path& dataFolder)
    : db_connection_string(dataFolder / database_name) {
    DebugLog("db_connection_string" + db_connection_string.string());
    std::error_code error;
    std::filesystem::create_directories(dataFolder, error);
    if (error)
        throw DatabaseError(db_connection_string,
                            "cannot create the data folder: " + error.message());
    // An existing file of zero length counts as created too, so a failed setup may remove it.
    createdFile = !std::filesystem::exists(db_connection_string, error) ||
                  std::filesystem::file_size(db_connection_string, error) == 0;
    // In a folder that takes no new files the progress can still be read and played.
    int code = !createdFile && !FolderIsWritable(db_connection_string)
                   ? OpenInReadOnlyFolder(db_connection_string, &db_connection)
                   : sqlite3_open_v2(db_connection_string.c_str(), &db_connection,
                                     SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (code != SQLITE_OK) {
        // SQLite usually hands back a handle even when opening fails; text and code must be copied
        // from it before it is closed.
        std::string message = db_connection ? sqlite3_errmsg(db_connection) : sqlite3_errstr(code);
        int extended = db_connection ? sqlite3_extended_errcode(db_connection) : code;
        sqlite3_close(db_connection);
        db_connection = nullptr;
        throw DatabaseError(db_connection_string, message, extended);
    }
    // Several owners open the same file; wait briefly rather than fail on a passing lock.
    sqlite3_busy_timeout(db_connection, 2000);
}

// Takes ownership: the destructor closes the adopted connection.
SqliteHelper::SqliteHelper(sqlite3* connection, std::filesystem::path name)
    : db_connection_string(std::move(name)), db_connection(connection) {}

SqliteHelper::~SqliteHelper() {
    // Closes once the last statement still held somewhere is finalized.
    sqlite3_close_v2(db_connection);
}

SqliteStatement SqliteHelper::getDbCommand(std::string_view sql) const {
    return SqliteStatement(db_connection, db_connection_string, sql);
}

// Counts the rows of the latest finished INSERT, UPDATE or DELETE on this connection, so read it
// before running another.
int SqliteHelper::Changes() const {
    return sqlite3_changes(db_connection);
}

void SqliteHelper::RemoveCreatedFile() {
    // Closed before the files are removed, and set to null so that the destructor's close does
    // nothing.
    sqlite3_close(db_connection);
    db_connection = nullptr;
    if (!createdFile)
        return;
    std::error_code error;
    auto removeFile = [&error](const std::filesystem::path& file) {
        // Failures land in error and are ignored, so the caller can still throw its own
        // DatabaseError.
        if (std::filesystem::is_regular_file(file, error))
            std::filesystem::remove(file, error);
    };
    removeFile(db_connection_string);
    for (const char* suffix : DATABASE_COMPANIONS)
        removeFile(db_connection_string.string() + suffix);
}

#pragma once

#include "storage/SqliteStatement.h"

#include <filesystem>
#include <string>

struct sqlite3;

// Owns one connection to "my_db.s3db" in the persistent data folder (a setting), open for
// the object's lifetime. Opening never deletes or replaces an existing file.
class SqliteHelper {
public:
    // Throws DatabaseError naming the file when it cannot be opened.
    explicit SqliteHelper(const std::filesystem::path& dataFolder);
    virtual ~SqliteHelper();
    SqliteHelper(const SqliteHelper&) = delete;
    SqliteHelper& operator=(const SqliteHelper&) = delete;

    // A new statement on the open connection; the caller binds, runs and drops it.
    SqliteStatement getDbCommand(std::string_view sql) const;

    static constexpr const char* database_name = "my_db.s3db";
    const std::filesystem::path db_connection_string;

protected:
    // Rows changed by the last statement.
    int Changes() const;

    sqlite3* db_connection = nullptr;
};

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
    // Adopts an open connection (a database image in memory); `name` stands for the file in
    // messages.
    SqliteHelper(sqlite3* connection, std::filesystem::path name);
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
    // Closes the connection and removes the file this object created, with its journals;
    // used when the new file could not even be set up, so no empty file stays behind.
    void RemoveCreatedFile();

    sqlite3* db_connection = nullptr;
    // Whether the file was missing (or empty) before this connection opened it.
    bool createdFile = false;
};

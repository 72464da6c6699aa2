#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

// The storage class of a value as SQLite holds it.
enum class StoredType { Integer, Real, Text, Blob, Null };

// One prepared statement with bound parameters; finalized when destroyed.
// Every failure raises DatabaseError naming the database file.
class SqliteStatement {
public:
    SqliteStatement(sqlite3* connection, const std::filesystem::path& file, std::string_view sql);
    ~SqliteStatement();
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;

    // Parameters are numbered from 1, as in SQL.
    SqliteStatement& Bind(int index, std::int64_t value);
    SqliteStatement& Bind(int index, std::string_view value);

    // Advances to the next result row; false when there is none.
    bool Step();
    // Runs a statement that returns no rows.
    void Execute();

    std::int64_t ColumnInt(int column) const;
    std::string ColumnText(int column) const;
    double ColumnDouble(int column) const;
    StoredType ColumnType(int column) const;
    bool ColumnIsNull(int column) const;

private:
    [[noreturn]] void Fail(int code) const;

    sqlite3* connection;
    sqlite3_stmt* statement = nullptr;
    const std::filesystem::path& file;
};

/*
 * Turns SQLite's prepared-statement calls into an object whose error codes become exceptions
 * through Fail. The constructor compiles the SQL, Bind fills parameters and returns the statement
 * for chaining, and Step moves to a row that the Column methods then read. Columns count from 0,
 * unlike parameters, and are valid to read only after Step has returned true. The connection must
 * stay open as long as the object lives.
 */
#include "storage/SqliteStatement.h"

#include "storage/DatabaseError.h"

#include <sqlite3.h>

SqliteStatement::SqliteStatement(sqlite3* connection, const std::filesystem::path& file,
                                 std::string_view sql)
    : connection(connection), file(file) {
    // A failed prepare leaves the handle null, so nothing leaks although the destructor does not
    // run when a constructor throws.
    int code = sqlite3_prepare_v2(connection, sql.data(), static_cast<int>(sql.size()), &statement,
                                  nullptr);
    if (code != SQLITE_OK)
        Fail(code);
}

SqliteStatement::~SqliteStatement() {
    sqlite3_finalize(statement);
}

// The text describes the connection's most recent failed call, so it has to be read before that
// connection is used again.
void SqliteStatement::Fail(int code) const {
    const char* message = sqlite3_errmsg(connection);
    int extended = sqlite3_extended_errcode(connection);
    throw DatabaseError(file, message ? message : sqlite3_errstr(code),
                        extended != SQLITE_OK ? extended : code);
}

SqliteStatement& SqliteStatement::Bind(int index, std::int64_t value) {
    int code = sqlite3_bind_int64(statement, index, value);
    if (code != SQLITE_OK)
        Fail(code);
    return *this;
}

SqliteStatement& SqliteStatement::Bind(int index, std::string_view value) {
    // SQLITE_TRANSIENT makes SQLite copy the bytes, so the caller's text may be gone by the time
    // Step runs.
    int code = sqlite3_bind_text(statement, index, value.data(), static_cast<int>(value.size()),
                                 SQLITE_TRANSIENT);
    if (code != SQLITE_OK)
        Fail(code);
    return *this;
}

bool SqliteStatement::Step() {
    int code = sqlite3_step(statement);
    if (code == SQLITE_ROW)
        return true;
    if (code == SQLITE_DONE)
        return false;
    Fail(code);
}

void SqliteStatement::Execute() {
    while (Step()) {
    }
}

std::int64_t SqliteStatement::ColumnInt(int column) const {
    return sqlite3_column_int64(statement, column);
}

std::string SqliteStatement::ColumnText(int column) const {
    const unsigned char* text = sqlite3_column_text(statement, column);
    // Asked after sqlite3_column_text, which may convert the value and so change its length.
    int bytes = sqlite3_column_bytes(statement, column);
    return text ? std::string(reinterpret_cast<const char*>(text), static_cast<std::size_t>(bytes))
                : std::string();
}

double SqliteStatement::ColumnDouble(int column) const {
    return sqlite3_column_double(statement, column);
}

StoredType SqliteStatement::ColumnType(int column) const {
    switch (sqlite3_column_type(statement, column)) {
    case SQLITE_INTEGER:
        return StoredType::Integer;
    case SQLITE_FLOAT:
        return StoredType::Real;
    case SQLITE_TEXT:
        return StoredType::Text;
    case SQLITE_BLOB:
        return StoredType::Blob;
    default:
        return StoredType::Null;
    }
}

bool SqliteStatement::ColumnIsNull(int column) const {
    return sqlite3_column_type(statement, column) == SQLITE_NULL;
}

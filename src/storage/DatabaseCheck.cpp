/*
 * Decides whether a SQLite file can serve as the game's storage, and moves one out of the way when
 * asked. CheckDatabaseFile opens and closes its own connection, while CheckDatabase works on one
 * the caller owns; both pass it to Check, which compares the contents with DatabaseTables(). The
 * verdict is a state plus a text for the log, and IsUsable reduces the state to yes or no.
 * ProbeWritable answers a separate question, about permissions and disk space, and
 * KeepDatabaseAside renames a file together with its journals.
 */
#include "storage/DatabaseCheck.h"

#include "storage/DatabaseError.h"
#include "storage/DatabaseSchema.h"
#include "storage/SqliteStatement.h"

#include <algorithm>
#include <cstdio>
#include <sqlite3.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace {

// Room a change needs at least: a few pages of write-ahead log and the checkpoint.
constexpr unsigned long long MIN_FREE_BYTES = 256 * 1024;

// The order of the tests decides the verdict: a file with an unknown table is Foreign even if some
// of the game's tables are missing too, and Incomplete is reported only once every table found is
// known.
DatabaseCheck Check(sqlite3* connection, const std::filesystem::path& name, bool quickCheck) {
    try {
        if (quickCheck) {
            SqliteStatement check(connection, name, "PRAGMA quick_check");
            if (!check.Step())
                return {DatabaseState::Damaged, "the integrity check gave no answer"};
            // A sound database answers with the single row "ok". Otherwise the rows describe
            // problems, and the first is enough for the log.
            std::string first = check.ColumnText(0);
            if (first != "ok")
                return {DatabaseState::Damaged, "integrity check: " + first};
        }
        std::vector<std::string> tables;
        // SQLite's own tables must not count as foreign: AUTOINCREMENT makes it create
        // sqlite_sequence. The underscore is escaped because LIKE would otherwise let it match any
        // character.
        SqliteStatement list(connection, name,
                             "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT "
                             "LIKE 'sqlite\\_%' ESCAPE '\\' ORDER BY name");
        while (list.Step())
            tables.push_back(list.ColumnText(0));
        if (tables.empty())
            return {DatabaseState::New, ""};
        for (const std::string& table : tables) {
            const auto& ours = DatabaseTables();
            if (std::none_of(ours.begin(), ours.end(),
                             [&](const TableSchema& t) { return t.name == table; }))
                return {DatabaseState::Foreign, "table " + table + " is not the game's"};
        }
        for (const TableSchema& table : DatabaseTables()) {
            if (std::find(tables.begin(), tables.end(), table.name) == tables.end())
                return {DatabaseState::Incomplete,
                        "table " + std::string(table.name) + " is missing"};
            std::vector<std::string> columns;
            SqliteStatement info(connection, name, "SELECT name FROM pragma_table_info(?)");
            info.Bind(1, table.name);
            while (info.Step())
                columns.push_back(info.ColumnText(0));
            // Only absent columns matter: additional ones, and the declared types, are not looked
            // at.
            for (std::string_view column : table.columns)
                if (std::find(columns.begin(), columns.end(), column) == columns.end())
                    return {DatabaseState::Incomplete, "column " + std::string(column) +
                                                           " of table " + std::string(table.name) +
                                                           " is missing"};
        }
        return {DatabaseState::Ours, ""};
    } catch (const DatabaseError& error) {
        // SQLite opens files lazily, so a file that is no database usually passes the open call
        // and fails here, at the first statement.
        return {DatabaseState::Damaged, error.reason};
    }
}

// Appends to the whole name instead of replacing the extension, as SQLite does: "a.s3db" gives
// "a.s3db-wal".
std::filesystem::path WithSuffix(const std::filesystem::path& file, const char* suffix) {
    return std::filesystem::path(file.string() + suffix);
}

} // namespace

bool FolderIsWritable(const std::filesystem::path& file) {
    // A bare file name has an empty parent path, which access() would reject, so the current
    // folder stands in.
    std::filesystem::path folder = file.parent_path().empty() ? "." : file.parent_path();
    return access(folder.c_str(), W_OK) == 0;
}

int OpenInReadOnlyFolder(const std::filesystem::path& file, sqlite3** connection) {
    std::string uri = "file:";
    for (char c : std::filesystem::absolute(file).string()) {
        // These three characters have a meaning in a URI: "/d/a#1.db" must become "/d/a%231.db",
        // or the name would end at the "#". The buffer holds the percent sign, two hex digits and
        // the terminator.
        if (c == '%' || c == '?' || c == '#') {
            char escaped[4];
            std::snprintf(escaped, sizeof escaped, "%%%02X", static_cast<unsigned char>(c));
            uri += escaped;
        } else {
            uri += c;
        }
    }
    // With immutable set, SQLite takes no locks and looks for no changes, so the file must not be
    // modified while this connection is open.
    uri += "?immutable=1";
    return sqlite3_open_v2(uri.c_str(), connection, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI,
                           nullptr);
}

bool IsUsable(DatabaseState state) {
    return state == DatabaseState::Missing || state == DatabaseState::New ||
           state == DatabaseState::Ours;
}

DatabaseCheck CheckDatabase(sqlite3* connection, bool quickCheck) {
    // The name is null or empty for an in-memory or temporary database; it only labels the
    // statements.
    const char* file = sqlite3_db_filename(connection, "main");
    return Check(connection, file && *file ? file : ":memory:", quickCheck);
}

DatabaseCheck CheckDatabaseFile(const std::filesystem::path& file) {
    std::error_code error;
    if (!std::filesystem::exists(file, error))
        return {DatabaseState::Missing, ""};
    if (!std::filesystem::is_regular_file(file, error))
        return {DatabaseState::Damaged, "not a regular file"};
    // Read-write without create, so that SQLite may roll back a journal a crash left behind,
    // as any reader would; read-only when the file cannot be written.
    sqlite3* connection = nullptr;
    int code = FolderIsWritable(file)
                   ? sqlite3_open_v2(file.c_str(), &connection, SQLITE_OPEN_READWRITE, nullptr)
                   : OpenInReadOnlyFolder(file, &connection);
    // A failed open can still hand back a connection, which has to be closed before the pointer is
    // reused. Closing a null pointer does nothing.
    if (code != SQLITE_OK) {
        sqlite3_close(connection);
        connection = nullptr;
        code = sqlite3_open_v2(file.c_str(), &connection, SQLITE_OPEN_READONLY, nullptr);
    }
    if (code != SQLITE_OK) {
        // The message belongs to the connection, so it is copied before the close. Without a
        // connection, only the code can be translated.
        std::string message = connection ? sqlite3_errmsg(connection) : sqlite3_errstr(code);
        sqlite3_close(connection);
        return {DatabaseState::Damaged, message};
    }
    // Waits up to two seconds for another connection's lock instead of failing at once.
    sqlite3_busy_timeout(connection, 2000);
    DatabaseCheck result = Check(connection, file, true);
    sqlite3_close(connection);
    return result;
}

SaveProblem ProbeWritable(sqlite3* connection, const std::filesystem::path& file) {
    if (sqlite3_db_readonly(connection, "main") == 1)
        return SaveProblem::ReadOnly;
    // The journal is created beside the file, so the folder must take new files.
    if (!FolderIsWritable(file))
        return SaveProblem::ReadOnly;
    std::filesystem::path folder = file.parent_path().empty() ? "." : file.parent_path();
    std::error_code error;
    // A file that does not exist yet is no obstacle here, since the folder has already been found
    // to take new files.
    if (std::filesystem::exists(file, error) && access(file.c_str(), W_OK) != 0)
        return SaveProblem::ReadOnly;
    // The cast makes the product 64 bits wide. With 4096-byte blocks, 63 free ones give 258048
    // bytes and count as full, while 64 give exactly 262144 and pass. If statvfs itself fails, no
    // problem is reported.
    struct statvfs space {};
    if (statvfs(folder.c_str(), &space) == 0 &&
        static_cast<unsigned long long>(space.f_bavail) * space.f_frsize < MIN_FREE_BYTES)
        return SaveProblem::DiskFull;
    return SaveProblem::None;
}

// No connection may be open on the file while it is renamed.
std::filesystem::path KeepDatabaseAside(const std::filesystem::path& file, const LocalDate& today) {
    std::string stem = file.stem().string() + "-kept-" + FormatIsoDate(today);
    std::string extension = file.extension().string();
    std::filesystem::path target;
    std::error_code error;
    // For "a.s3db" the names tried are "a-kept-<date>.s3db", then "a-kept-<date>-2.s3db" and so
    // on. A leftover journal also makes a name taken, because SQLite would pair it with the kept
    // file; the test matters since a POSIX rename silently replaces its target.
    for (int n = 1;; ++n) {
        target = file.parent_path() / (stem + (n > 1 ? "-" + std::to_string(n) : "") + extension);
        bool taken = std::filesystem::exists(target, error);
        for (const char* suffix : DATABASE_COMPANIONS)
            taken = taken || std::filesystem::exists(WithSuffix(target, suffix), error);
        if (!taken)
            break;
    }
    // The main file goes first: if this fails, its journals are still beside it under the matching
    // names.
    std::filesystem::rename(file, target, error);
    if (error)
        throw DatabaseError(file, "cannot rename to " + target.filename().string() + ": " +
                                      error.message());
    // A journal left beside a new file would be applied to it: its companions go along.
    for (const char* suffix : DATABASE_COMPANIONS) {
        std::filesystem::path companion = WithSuffix(file, suffix);
        if (std::filesystem::exists(companion, error)) {
            std::filesystem::rename(companion, WithSuffix(target, suffix), error);
            if (error)
                throw DatabaseError(companion, "cannot rename: " + error.message());
        }
    }
    return target;
}

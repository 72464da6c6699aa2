#pragma once

#include "engine/LocalDate.h"
#include "storage/SaveProblem.h"

#include <filesystem>
#include <string>

struct sqlite3;

// What a database file holds, as far as the game is concerned.
enum class DatabaseState {
    Missing,    // no file yet: the first start creates it
    New,        // an empty database (no tables): ours to fill
    Ours,       // the four tables with their columns
    Damaged,    // not readable as a database, or its integrity check fails
    Foreign,    // holds tables that are not the game's
    Incomplete, // the game's tables, but one of them or one of their columns is missing
};

struct DatabaseCheck {
    DatabaseState state;
    std::string detail; // for the log: what is wrong, empty when nothing is
};

// Whether the game may write to a database in this state.
bool IsUsable(DatabaseState state);

// Checks an open connection: `PRAGMA quick_check` when asked, then the tables and columns.
DatabaseCheck CheckDatabase(sqlite3* connection, bool quickCheck);

// Checks the file at start-up without creating it or changing what it holds.
DatabaseCheck CheckDatabaseFile(const std::filesystem::path& file);

// Whether the file and its folder can take changes now: a read-only file or folder, or a disk
// without room for a change, each found without writing anything.
SaveProblem ProbeWritable(sqlite3* connection, const std::filesystem::path& file);

// Renames the file, with its journal files, to "<stem>-kept-<yyyy-MM-dd>[-N].s3db" beside it
// and returns the new name. Never deletes anything; throws DatabaseError when it cannot rename.
std::filesystem::path KeepDatabaseAside(const std::filesystem::path& file, const LocalDate& today);

// Opens an existing file read-only for a folder that takes no new files: as immutable, since
// the write-ahead log's index could not be created beside it. SQLite's result code.
int OpenInReadOnlyFolder(const std::filesystem::path& file, sqlite3** connection);

// Whether new files can be made in the folder of `file`.
bool FolderIsWritable(const std::filesystem::path& file);

// The journal files SQLite keeps beside a database file.
inline constexpr const char* DATABASE_COMPANIONS[] = {"-journal", "-wal", "-shm"};

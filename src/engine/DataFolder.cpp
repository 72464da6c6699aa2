/*
 * Picks the data folder from the environment and moves a database out of the nested folder. The
 * move goes database first, then its companion files, and file system failures come back as text
 * for the log because the error_code overloads do not throw.
 */
#include "engine/DataFolder.h"

#include <cstdlib>
#include <system_error>

std::filesystem::path DefaultDataFolder() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    if (xdg && *xdg)
        return std::filesystem::path(xdg) / "zephyra";
    if (home && *home)
        return std::filesystem::path(home) / ".local" / "share" / "zephyra";
    return {};
}

std::string MoveDoubledFolderDatabase(const std::filesystem::path& folder) {
    namespace fs = std::filesystem;
    fs::path oldFolder = folder / "zephyra";
    fs::path oldFile = oldFolder / DATABASE_FILE_NAME;
    fs::path newFile = folder / DATABASE_FILE_NAME;
    std::error_code error;
    if (!fs::is_regular_file(oldFile, error))
        return {};
    // Checked before the rename, which on POSIX would silently replace the existing file.
    if (fs::exists(newFile, error))
        return "data folder: left the older database " + oldFile.string() + " where it is, since " +
               newFile.string() + " exists";
    fs::rename(oldFile, newFile, error);
    if (error)
        return "data folder: cannot move " + oldFile.string() + " to " + newFile.string() + ": " +
               error.message();
    // A hot journal belongs to its database: if it cannot follow, the database goes back.
    for (const char* suffix : {"-journal", "-wal", "-shm"}) {
        // The companions carry the database's full name plus a suffix, such as my_db.s3db-journal;
        // absent ones are skipped.
        fs::path journal = oldFolder / (std::string(DATABASE_FILE_NAME) + suffix);
        if (!fs::exists(journal, error))
            continue;
        fs::rename(journal, folder / journal.filename(), error);
        if (error) {
            // The text is saved first because the rename back overwrites error.
            std::string reason = error.message();
            fs::rename(newFile, oldFile, error);
            return "data folder: cannot move " + journal.string() + " into " + folder.string() +
                   ": " + reason + "; the older database stays in " + oldFolder.string();
        }
    }
    return "data folder: moved the database " + oldFile.string() + " to " + newFile.string();
}

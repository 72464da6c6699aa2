#pragma once

#include <filesystem>
#include <string>

// The file names the game keeps in its data folder.
inline constexpr const char* LOG_FILE_NAME = "zephyra.log";
inline constexpr const char* DATABASE_FILE_NAME = "my_db.s3db";

// $XDG_DATA_HOME/zephyra, or ~/.local/share/zephyra when XDG_DATA_HOME is unset or empty;
// empty when neither it nor HOME is set. Creates nothing.
std::filesystem::path DefaultDataFolder();

// Earlier window builds kept the database one folder deeper, in FOLDER/zephyra. Moves that
// database (with its journal files) into FOLDER once, never over one already there, and returns
// the log line saying what happened, or "" when there was nothing to move.
std::string MoveDoubledFolderDatabase(const std::filesystem::path& folder);

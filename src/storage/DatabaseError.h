#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

// A database file that cannot be opened, read or written: names the file and SQLite's message.
class DatabaseError : public std::runtime_error {
public:
    DatabaseError(const std::filesystem::path& file, const std::string& message)
        : std::runtime_error(file.string() + ": " + message), file(file) {}
    std::filesystem::path file;
};

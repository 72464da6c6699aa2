#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

// A database file that cannot be opened, read or written: names the file and SQLite's message.
// `code` is SQLite's extended result code, 0 when the fault is not SQLite's own.
class DatabaseError : public std::runtime_error {
public:
    DatabaseError(const std::filesystem::path& file, const std::string& message, int code = 0)
        : std::runtime_error(file.string() + ": " + message), file(file), reason(message),
          code(code) {}
    std::filesystem::path file;
    std::string reason; // the message without the file's name
    int code;
};

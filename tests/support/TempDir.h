#pragma once

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

// A fresh folder below the system temp dir, removed with everything in it at scope end.
class TempDir {
public:
    TempDir() {
        std::random_device device;
        path = std::filesystem::temp_directory_path() /
               ("zephyra-test-" + std::to_string(device()) + std::to_string(device()));
        std::filesystem::create_directories(path);
    }
    ~TempDir() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    // Writes `text` to the file at `relative` below the folder, creating parent folders.
    std::filesystem::path Write(const std::string& relative, const std::string& text) const {
        std::filesystem::path file = path / relative;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
        return file;
    }

    std::filesystem::path path;
};

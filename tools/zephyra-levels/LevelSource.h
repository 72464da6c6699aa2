#pragma once

#include "engine/LocalDate.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// One level as a designer wrote it in content/levels/<code>.txt or content/daily/<code>.txt.
struct SourceLevel {
    int line = 0;                  // in the file, from 1
    int number = 0;                // the level number (position among the levels, from 1)
    std::optional<LocalDate> date; // daily puzzles only
    std::string subject;
    std::vector<std::string> words;
    std::optional<int> rows; // a fixed board size, when the designer gave one
    std::optional<int> columns;
};

struct SourceProblem {
    int line = 0;
    std::string problem;
};

struct SourceFile {
    std::vector<SourceLevel> levels;
    std::vector<SourceProblem> problems; // lines that could not be read, in file order
};

// The largest board the game lays out.
inline constexpr int MAX_ROWS = 8;
inline constexpr int MAX_COLUMNS = 10;

// Reads a level list source ("SUBJECT | WORDS [| RxC]") or, with `daily`, a daily puzzle source
// ("yyyy-mm-dd | SUBJECT | WORDS [| RxC]"). Blank lines and lines starting with # are skipped.
// Only the form is checked here; words are checked against the language's rules later.
SourceFile ParseSource(const std::string& text, bool daily);

// The whole file; nothing when it does not exist. Throws std::runtime_error naming the file
// when it exists but cannot be read.
std::optional<std::string> ReadFileText(const std::filesystem::path& file);

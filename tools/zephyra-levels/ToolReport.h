#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <utility>
#include <vector>

// One thing wrong, with where it is: "file:line (level N)" or "file: level N".
struct Failure {
    std::string where;
    std::string problem;
};

// Counts for the summary of one list.
struct ListTally {
    std::size_t levels = 0;
    std::size_t words = 0;
    std::map<std::pair<int, int>, std::size_t> sizes; // (rows, columns) -> levels

    void Add(int rows, int columns, std::size_t wordCount);
    // "300 levels, 2410 words, boards 4x5: 12, 5x6: 40"
    std::string Text() const;
};

// Prints the failures to stderr, at most `limit` of them per place prefix, and says how many
// more there were.
void PrintFailures(const std::vector<Failure>& failures, std::size_t limitPerFile = 50);

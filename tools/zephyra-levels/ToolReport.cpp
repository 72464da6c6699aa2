/*
 * Sums up a list's levels, words and board sizes as one line of text, and prints failures to
 * stderr with a cap per file, so that one bad file can't bury the others.
 */
#include "ToolReport.h"

#include <cstdio>

void ListTally::Add(int rows, int columns, std::size_t wordCount) {
    ++levels;
    words += wordCount;
    ++sizes[{rows, columns}];
}

std::string ListTally::Text() const {
    std::string text = std::to_string(levels) + (levels == 1 ? " level, " : " levels, ") +
                       std::to_string(words) + (words == 1 ? " word" : " words");
    if (!sizes.empty()) {
        text += ", boards";
        bool first = true;
        // The map is ordered by rows, then columns, so the sizes come out sorted whatever order
        // the levels were added in.
        for (const auto& [size, count] : sizes) {
            text += (first ? " " : ", ") + std::to_string(size.first) + "x" +
                    std::to_string(size.second) + ": " + std::to_string(count);
            first = false;
        }
    }
    return text;
}

void PrintFailures(const std::vector<Failure>& failures, std::size_t limitPerFile) {
    std::map<std::string, std::size_t> perFile;
    std::map<std::string, std::size_t> hidden;
    std::vector<std::string> order;
    for (const Failure& failure : failures) {
        // The file is what precedes the first colon or space: "a.txt:12 (level 3)" and "a.txt:
        // level 3" both count under "a.txt".
        std::string file = failure.where.substr(0, failure.where.find_first_of(": "));
        if (++perFile[file] > limitPerFile) {
            // Only a file's first hidden failure puts it in `order`, so each gets one closing
            // line, in the order the files passed the limit.
            if (hidden[file]++ == 0)
                order.push_back(file);
            continue;
        }
        std::fprintf(stderr, "%s: %s\n", failure.where.c_str(), failure.problem.c_str());
    }
    for (const std::string& file : order)
        std::fprintf(stderr, "%s: %zu more failures not shown\n", file.c_str(), hidden[file]);
}

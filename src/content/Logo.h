#pragma once

#include <string>
#include <vector>

// One level or one daily puzzle, in the fields and order of the JSON resources.
struct Logo {
    std::string generated_set; // row x column code points, row by row from the top, "0" empty
    std::vector<std::string> words;
    int row = 0;
    int column = 0;
    std::string subject;
    int level = 0; // daily lists: the date key of the puzzle's day; level lists: unused

    bool operator==(const Logo&) const = default;
};

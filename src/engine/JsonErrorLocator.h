#pragma once

#include <cstddef>
#include <string_view>

// Where a JSON text first goes wrong, as a 1-based line and column; for messages only, after
// the real parser has rejected the text.
struct JsonErrorPosition {
    size_t line = 1;
    size_t column = 1;
};

JsonErrorPosition LocateJsonError(std::string_view text);

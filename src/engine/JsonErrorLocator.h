#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Where a JSON text first goes wrong and why; for messages only, after the real parser has
// rejected the text. Lines and columns are 1-based, columns in characters.
struct JsonErrorPosition {
    size_t line = 1;
    size_t column = 1;
    std::string problem; // such as "the text ends inside a string"; "" for a valid text
};

JsonErrorPosition LocateJsonError(std::string_view text);

// "line L, column C" of a byte offset into a text.
std::string JsonPosition(std::string_view text, size_t offset);

// "line L, column C: PROBLEM" for a text the parser refused.
std::string DescribeJsonError(std::string_view text);

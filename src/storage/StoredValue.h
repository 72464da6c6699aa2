#pragma once

#include "storage/SqliteStatement.h"

#include <cstdint>
#include <string>

// The values a stored integer column may hold. The upper bound keeps every sum the game makes
// of a stored value and a reward within an int.
struct ValueRange {
    std::int64_t min;
    std::int64_t max = 1'000'000'000;
};

// A stored value read as an integer within a range: integers and reals are clamped to the
// nearest bound, text, blobs and NULL (which have no nearest integer) become the lower bound.
struct CheckedValue {
    int value;
    bool changed; // false when the stored value was already a valid integer
};

CheckedValue CheckStoredInt(const SqliteStatement& statement, int column, ValueRange range);

// The stored value as a log line shows it: 42, 2.5, 'text', NULL or a blob's size.
std::string DescribeStored(const SqliteStatement& statement, int column);

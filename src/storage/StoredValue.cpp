/*
 * Reads a column of the current row by the type actually stored, since SQLite may keep another
 * type than the column declares. One function forces the value into a bounded int, the other words
 * it for a log line.
 */
#include "storage/StoredValue.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

CheckedValue CheckStoredInt(const SqliteStatement& statement, int column, ValueRange range) {
    switch (statement.ColumnType(column)) {
    case StoredType::Integer: {
        std::int64_t stored = statement.ColumnInt(column);
        // Clamped in 64 bits before the cast: 5000000000 under the default maximum becomes
        // 1000000000 instead of wrapping. The bounds themselves must fit an int.
        std::int64_t value = std::clamp(stored, range.min, range.max);
        return {static_cast<int>(value), value != stored};
    }
    case StoredType::Real: {
        double stored = statement.ColumnDouble(column);
        if (std::isnan(stored))
            return {static_cast<int>(range.min), true};
        // The fraction is dropped toward zero, so 2.9 gives 2. Even 2.0 is reported as changed,
        // because the column did not hold an integer.
        double value = std::clamp(std::trunc(stored), static_cast<double>(range.min),
                                  static_cast<double>(range.max));
        return {static_cast<int>(value), true};
    }
    default:
        return {static_cast<int>(range.min), true};
    }
}

std::string DescribeStored(const SqliteStatement& statement, int column) {
    constexpr std::size_t SHOWN = 40;
    switch (statement.ColumnType(column)) {
    case StoredType::Integer:
        return std::to_string(statement.ColumnInt(column));
    case StoredType::Real: {
        char text[32];
        std::snprintf(text, sizeof text, "%.15g", statement.ColumnDouble(column));
        return text;
    }
    case StoredType::Text: {
        std::string text = statement.ColumnText(column);
        if (text.size() > SHOWN)
            text = text.substr(0, SHOWN) + "...";
        return "'" + text + "'";
    }
    case StoredType::Blob:
        return "a blob of " + std::to_string(statement.ColumnText(column).size()) + " bytes";
    case StoredType::Null:
        break;
    }
    return "NULL";
}

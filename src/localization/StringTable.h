#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

// One row of a text table: an ASCII key, matched case-sensitively, and its UTF-8 text.
struct StringEntry {
    std::string_view key;
    std::string_view text;
};

// Sorts the rows by key at compile time so lookups can bisect; a key written twice stops the
// build instead of silently shadowing the other row.
template <std::size_t N>
consteval std::array<StringEntry, N> MakeStringTable(std::array<StringEntry, N> rows) {
    std::sort(rows.begin(), rows.end(),
              [](const StringEntry& a, const StringEntry& b) { return a.key < b.key; });
    for (std::size_t i = 1; i < N; ++i)
        if (rows[i - 1].key == rows[i].key)
            throw "a text table defines a key twice";
    return rows;
}

// The text of `key` in rows sorted by MakeStringTable, or nothing when the table lacks the key.
inline std::optional<std::string_view> FindString(std::span<const StringEntry> rows,
                                                  std::string_view key) {
    auto row = std::lower_bound(rows.begin(), rows.end(), key,
                                [](const StringEntry& e, std::string_view k) { return e.key < k; });
    if (row == rows.end() || row->key != key)
        return std::nullopt;
    return row->text;
}

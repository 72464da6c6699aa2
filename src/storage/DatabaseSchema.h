#pragma once

#include <array>
#include <string_view>
#include <vector>

// One of the game's four tables: its name, the statement that creates it and its columns.
struct TableSchema {
    std::string_view name;
    std::string_view create;
    std::vector<std::string_view> columns;
};

// The four tables in creation order.
const std::array<TableSchema, 4>& DatabaseTables();

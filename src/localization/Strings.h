#pragma once

#include "localization/StringTable.h"

#include <optional>
#include <span>
#include <string_view>

// The nine compiled text tables. `getString` gives a table's own text for a key, or nothing
// when the table leaves the key to the Turkish master table; `Entries` lists its rows sorted
// by key. Texts may hold the placeholders of ProductSettings, which Localizable fills in.

class StringsTR {
public:
    static std::optional<std::string_view> getString(std::string_view key);
    static std::span<const StringEntry> Entries();
};

class StringsEN {
public:
    static std::optional<std::string_view> getString(std::string_view key);
    static std::span<const StringEntry> Entries();
};

class StringsDE {
public:
    static std::optional<std::string_view> getString(std::string_view key);
    static std::span<const StringEntry> Entries();
};

class StringsES {
public:
    static std::optional<std::string_view> getString(std::string_view key);
    static std::span<const StringEntry> Entries();
};

class StringsFR {
public:
    static std::optional<std::string_view> getString(std::string_view key);
    static std::span<const StringEntry> Entries();
};

class StringsIT {
public:
    static std::optional<std::string_view> getString(std::string_view key);
    static std::span<const StringEntry> Entries();
};

class StringsJA {
public:
    static std::optional<std::string_view> getString(std::string_view key);
    static std::span<const StringEntry> Entries();
};

class StringsNL {
public:
    static std::optional<std::string_view> getString(std::string_view key);
    static std::span<const StringEntry> Entries();
};

class StringsRU {
public:
    static std::optional<std::string_view> getString(std::string_view key);
    static std::span<const StringEntry> Entries();
};

#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Board text is counted, split and reversed by Unicode code point, never by byte.
namespace utf8 {

// The code points of `text` as one string each, or nothing when `text` is not valid UTF-8.
std::optional<std::vector<std::string>> Split(std::string_view text);

// Number of code points, or nothing when `text` is not valid UTF-8.
std::optional<std::size_t> Length(std::string_view text);

// `text` with its code points in reverse order (invalid UTF-8 comes back unchanged).
std::string Reverse(std::string_view text);

// The code points of `text`, or nothing when `text` is not valid UTF-8.
std::optional<std::u32string> Decode(std::string_view text);

std::string Join(const std::vector<std::string>& parts, std::string_view separator = "");

} // namespace utf8

/*
 * Decides which characters count as letters in each game language. ForLanguage turns away unknown
 * codes, Contains tests one code point by range or extra letters, and Spells applies it to a whole
 * word. Lower-case Latin and Cyrillic letters are not accepted.
 */
#include "content/Alphabet.h"

#include "content/Languages.h"
#include "content/Utf8.h"

#include <algorithm>

namespace {

constexpr std::u32string_view TURKISH_EXTRA = U"ÇĞİÖŞÜ";
constexpr std::u32string_view GERMAN_EXTRA = U"ÄÖÜ";
constexpr std::u32string_view SPANISH_EXTRA = U"Ñ";

bool IsLatinCapital(char32_t c) {
    return c >= U'A' && c <= U'Z';
}

} // namespace

std::optional<Alphabet> Alphabet::ForLanguage(std::string_view language) {
    if (!IsGameLanguage(language))
        return std::nullopt;
    // The alphabet keeps a view of the code, not a copy, so the caller's string must outlive it.
    return Alphabet(language);
}

bool Alphabet::Contains(char32_t c) const {
    if (language == "ja")
        return (c >= U'ぁ' && c <= U'ゖ') || c == U'ー';
    if (language == "ru")
        return c >= U'А' && c <= U'Я';
    if (language == "tr")
        return (IsLatinCapital(c) && c != U'Q' && c != U'W' && c != U'X') ||
               TURKISH_EXTRA.find(c) != std::u32string_view::npos;
    if (IsLatinCapital(c))
        return true;
    if (language == "de")
        return GERMAN_EXTRA.find(c) != std::u32string_view::npos;
    if (language == "es")
        return SPANISH_EXTRA.find(c) != std::u32string_view::npos;
    return false;
}

bool Alphabet::Spells(std::string_view word) const {
    auto letters = utf8::Decode(word);
    // The empty test is needed because all_of is true for an empty range.
    return letters && !letters->empty() &&
           std::all_of(letters->begin(), letters->end(), [&](char32_t c) { return Contains(c); });
}

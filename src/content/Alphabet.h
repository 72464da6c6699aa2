#pragma once

#include <optional>
#include <string_view>

// The letters a board of one language may show, one code point per tile.
class Alphabet {
public:
    // The alphabet of a game language, or nothing for any other code.
    static std::optional<Alphabet> ForLanguage(std::string_view language);

    bool Contains(char32_t letter) const;

    // Whether every code point of the UTF-8 `word` is a letter of this alphabet (false for
    // malformed UTF-8 and for the empty word).
    bool Spells(std::string_view word) const;

private:
    explicit Alphabet(std::string_view language) : language(language) {}

    std::string_view language;
};

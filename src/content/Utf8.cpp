/*
 * Splits, counts, reverses and decodes UTF-8 text by code point. SequenceLength both validates a
 * sequence and gives its length, and the other functions advance through the text by that length.
 * One malformed sequence makes Split, Length and Decode return nothing for the whole text.
 */
#include "content/Utf8.h"

namespace utf8 {
namespace {

// Length in bytes of the well-formed sequence starting at text[i], or 0.
std::size_t SequenceLength(std::string_view text, std::size_t i) {
    // Plain char may be signed, which would spoil the comparisons below.
    auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    unsigned char lead = byte(i);
    std::size_t length;
    char32_t minimum;
    char32_t value;
    if (lead < 0x80)
        return 1;
    if ((lead & 0xE0) == 0xC0) {
        length = 2, minimum = 0x80, value = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, minimum = 0x800, value = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, minimum = 0x10000, value = lead & 0x07;
    } else {
        return 0;
    }
    // Must come before the loop, which would otherwise read past the end of a cut-off sequence.
    if (i + length > text.size())
        return 0;
    for (std::size_t k = 1; k < length; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80)
            return 0;
        // For the bytes C3 A9 the lead gives 3, and 3 * 64 + 0x29 is 233, U+00E9.
        value = (value << 6) | (byte(i + k) & 0x3F);
    }
    // Refuses overlong forms (C0 80 would decode to 0, below the minimum 0x80), surrogates and
    // values past the last code point.
    if (value < minimum || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF))
        return 0;
    return length;
}

} // namespace

std::optional<std::vector<std::string>> Split(std::string_view text) {
    std::vector<std::string> parts;
    parts.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        std::size_t length = SequenceLength(text, i);
        if (length == 0)
            return std::nullopt;
        parts.emplace_back(text.substr(i, length));
        i += length;
    }
    return parts;
}

std::optional<std::size_t> Length(std::string_view text) {
    std::size_t count = 0;
    for (std::size_t i = 0; i < text.size(); ++count) {
        std::size_t length = SequenceLength(text, i);
        if (length == 0)
            return std::nullopt;
        i += length;
    }
    return count;
}

std::string Reverse(std::string_view text) {
    auto parts = Split(text);
    if (!parts)
        return std::string(text);
    std::string reversed;
    reversed.reserve(text.size());
    for (auto it = parts->rbegin(); it != parts->rend(); ++it)
        reversed += *it;
    return reversed;
}

std::optional<std::u32string> Decode(std::string_view text) {
    std::u32string decoded;
    for (std::size_t i = 0; i < text.size();) {
        std::size_t length = SequenceLength(text, i);
        if (length == 0)
            return std::nullopt;
        auto lead = static_cast<unsigned char>(text[i]);
        // The shift leaves the payload bits of the lead: 0x1F for two bytes, 0x0F for three, 0x07
        // for four. A single byte is taken whole, as the shift would drop one of its bits.
        char32_t value = length == 1 ? lead : lead & (0x7F >> length);
        for (std::size_t k = 1; k < length; ++k)
            value = (value << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        decoded += value;
        i += length;
    }
    return decoded;
}

std::string Join(const std::vector<std::string>& parts, std::string_view separator) {
    std::string joined;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (i > 0)
            joined += separator;
        joined += parts[i];
    }
    return joined;
}

} // namespace utf8

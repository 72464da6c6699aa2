/*
 * Parses colour markup in one pass over the text's bytes. A stack holds the open colours with the
 * base colour at the bottom, and each literal byte joins the last line in the colour on top. A tag
 * that fails a check falls through and is added as text, byte by byte.
 */
#include "engine/TextMarkup.h"

namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

// Neighbouring bytes of one colour share a run, even across a tag that changes nothing. lines must
// hold at least one line.
void Append(std::vector<TextLine>& lines, char c, Colour colour) {
    TextLine& line = lines.back();
    if (line.empty() || !(line.back().colour == colour)) {
        line.push_back({{}, colour});
    }
    line.back().text.push_back(c);
}

} // namespace

std::optional<Colour> ParseHexColour(std::string_view hex) {
    if ((hex.size() != 7 && hex.size() != 9) || hex[0] != '#') {
        return std::nullopt;
    }
    float parts[4] = {1, 1, 1, 1};
    // Two digits make one channel: "#ff8000" gives 1, 128/255 and 0, and alpha keeps its 1.
    for (size_t i = 1, k = 0; i < hex.size(); i += 2, ++k) {
        int hi = HexDigit(hex[i]), lo = HexDigit(hex[i + 1]);
        if (hi < 0 || lo < 0) {
            return std::nullopt;
        }
        parts[k] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
    return Colour{parts[0], parts[1], parts[2], parts[3]};
}

std::vector<TextLine> ParseMarkup(std::string_view text, Colour base) {
    std::vector<TextLine> lines(1);
    std::vector<Colour> stack{base};
    constexpr std::string_view OPEN = "<color=";
    constexpr std::string_view CLOSE = "</color>";
    size_t i = 0;
    while (i < text.size()) {
        char c = text[i];
        if (c == '\n') {
            lines.emplace_back();
            ++i;
            continue;
        }
        if (c == '<') {
            std::string_view rest = text.substr(i);
            if (rest.starts_with(OPEN)) {
                size_t end = rest.find('>');
                if (end != std::string_view::npos) {
                    auto colour = ParseHexColour(rest.substr(OPEN.size(), end - OPEN.size()));
                    if (colour) {
                        // Only the base alpha scales a tag's alpha, not that of an enclosing tag.
                        colour->a *= base.a;
                        stack.push_back(*colour);
                        i += end + 1;
                        continue;
                    }
                }
            } else if (rest.starts_with(CLOSE) && stack.size() > 1) {
                // The size check keeps the base colour on the stack, so a stray closing tag stays
                // as text.
                stack.pop_back();
                i += CLOSE.size();
                continue;
            }
        }
        Append(lines, c, stack.back());
        ++i;
    }
    return lines;
}

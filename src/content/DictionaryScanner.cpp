/*
 * Reads the dictionary text in one forward pass with a single cursor, position. Scan checks the
 * encoding and starts Run, which walks the expected shape with Peek, Expect and ReadString and
 * inserts each word as soon as it is read. It ends in one of three ways: done, a syntax error, or
 * otherShape for text left to the general parser. Words inserted before an error or a change of
 * shape stay in the set.
 */
#include "content/DictionaryScanner.h"

#include <simdjson.h>

namespace {

class Scanner {
public:
    Scanner(std::string_view text, WordSet& words) : text(text), words(words) {}

    std::optional<DictionaryScanner::SyntaxError> error;
    bool otherShape = false;

    void Run() {
        Expect('{');
        if (!error && Peek() == '}') {
            otherShape = true;
            return;
        }
        std::string key;
        if (!ReadString(key))
            return;
        if (key != "wordsarray") {
            otherShape = true;
            return;
        }
        Expect(':');
        Expect('[');
        if (error)
            return;
        if (Peek() != ']') {
            // One buffer serves all the words; ReadString clears it before each.
            std::string word;
            while (true) {
                char next = Peek();
                if (next == '{' || next == '[' || next == '-' || (next >= '0' && next <= '9') ||
                    next == 't' || next == 'f' || next == 'n') {
                    // A number, object or literal in the array: the general parser names it.
                    otherShape = true;
                    return;
                }
                if (!ReadString(word))
                    return;
                words.Insert(word);
                // After a comma the loop demands another string, so ["a",] fails with "expected a
                // string".
                if (Peek() == ',') {
                    ++position;
                    continue;
                }
                break;
            }
        }
        Expect(']');
        if (!error && Peek() == ',') {
            otherShape = true; // more members after the array
            return;
        }
        Expect('}');
        if (!error && Peek() != '\0')
            Fail("unexpected text after the dictionary");
    }

private:
    // The next non-blank character without taking it; '\0' at the end.
    char Peek() {
        // The cursor really moves past the blanks, so an error raised next points at the offending
        // character.
        while (position < text.size() && (text[position] == ' ' || text[position] == '\n' ||
                                          text[position] == '\r' || text[position] == '\t'))
            ++position;
        return position < text.size() ? text[position] : '\0';
    }

    // Does nothing once an error is set, so calls can be chained and checked once at the end.
    void Expect(char wanted) {
        if (error)
            return;
        if (Peek() != wanted) {
            Fail(std::string("expected '") + wanted + "'");
            return;
        }
        ++position;
    }

    void Fail(std::string problem) {
        // Keeps the first error; later ones would only be its consequences.
        if (!error)
            error = DictionaryScanner::SyntaxError{position, std::move(problem)};
    }

    static int HexValue(char c) {
        if (c >= '0' && c <= '9')
            return c - '0';
        if (c >= 'a' && c <= 'f')
            return c - 'a' + 10;
        if (c >= 'A' && c <= 'F')
            return c - 'A' + 10;
        return -1;
    }

    // The cursor moves only when all four digits are good. "00E9" gives 233.
    bool ReadHex4(unsigned& value) {
        if (position + 4 > text.size())
            return false;
        value = 0;
        for (int i = 0; i < 4; ++i) {
            int digit = HexValue(text[position + i]);
            if (digit < 0)
                return false;
            value = value * 16 + static_cast<unsigned>(digit);
        }
        position += 4;
        return true;
    }

    // Splits the code point into groups of 6 bits behind a lead byte that tells the length. U+00E9
    // becomes C3 A9 and U+20AC becomes E2 82 AC. Surrogates must be ruled out by the caller, as
    // ReadEscape does.
    static void AppendUtf8(std::string& out, char32_t c) {
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (c >> 18));
            out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }

    // Called with the cursor just after the backslash. A break inside the switch leads to the
    // shared failure at the bottom; a good escape returns directly. At the end of the text the
    // '\0' lands in the default case.
    bool ReadEscape(std::string& out) {
        char c = position < text.size() ? text[position++] : '\0';
        switch (c) {
        case '"':
            out += '"';
            return true;
        case '\\':
            out += '\\';
            return true;
        case '/':
            out += '/';
            return true;
        case 'b':
            out += '\b';
            return true;
        case 'f':
            out += '\f';
            return true;
        case 'n':
            out += '\n';
            return true;
        case 'r':
            out += '\r';
            return true;
        case 't':
            out += '\t';
            return true;
        case 'u': {
            unsigned unit = 0;
            if (!ReadHex4(unit))
                break;
            char32_t code = unit;
            if (unit >= 0xD800 && unit <= 0xDBFF) {
                unsigned low = 0;
                if (text.substr(position, 2) != "\\u" || (position += 2, !ReadHex4(low)) ||
                    low < 0xDC00 || low > 0xDFFF)
                    break;
                // Each half carries 10 bits: D83D and DE00 give 0x10000 + 0xF400 + 0x200 =
                // U+1F600.
                code = 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00);
            } else if (unit >= 0xDC00 && unit <= 0xDFFF) {
                break;
            }
            AppendUtf8(out, code);
            return true;
        }
        default:
            break;
        }
        Fail("malformed escape in a string");
        return false;
    }

    // Copies whole stretches between escapes instead of single characters. For "a\nb" it appends
    // a, lets ReadEscape add the line break, then restarts the stretch at b. Looking for quotes
    // and backslashes byte by byte works because every byte of a multi-byte UTF-8 character is
    // 0x80 or higher.
    bool ReadString(std::string& out) {
        if (Peek() != '"') {
            Fail("expected a string");
            return false;
        }
        ++position;
        out.clear();
        std::size_t start = position;
        while (position < text.size()) {
            char c = text[position];
            if (c == '"') {
                out.append(text.substr(start, position - start));
                ++position;
                return true;
            }
            // Without the cast, bytes of non-ASCII letters would be negative where char is signed
            // and be refused as control characters.
            if (static_cast<unsigned char>(c) < 0x20) {
                Fail("control character in a string");
                return false;
            }
            if (c == '\\') {
                out.append(text.substr(start, position - start));
                ++position;
                if (!ReadEscape(out))
                    return false;
                start = position;
                continue;
            }
            ++position;
        }
        Fail("unterminated string");
        return false;
    }

    std::string_view text;
    WordSet& words;
    std::size_t position = 0;
};

} // namespace

std::optional<DictionaryScanner::SyntaxError>
DictionaryScanner::Scan(std::string_view text, WordSet& words, bool& otherShape) {
    otherShape = false;
    // Checked once for the whole text, so ReadString can copy bytes without looking at the
    // encoding.
    if (!simdjson::validate_utf8(text.data(), text.size()))
        return SyntaxError{0, "the text is not valid UTF-8"};
    Scanner scanner(text, words);
    scanner.Run();
    otherShape = scanner.otherShape && !scanner.error;
    return scanner.error;
}

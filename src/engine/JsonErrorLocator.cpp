/*
 * Finds where a JSON text first breaks the grammar and puts that place into words. A single cursor
 * runs over the text by recursive descent; the first failing check records a message and false
 * travels back up through the nested calls, so the cursor stays on the offence. The cursor's byte
 * offset is then turned into a line and column by counting from the start of the text. For a valid
 * text the position is its end and the problem stays empty.
 */
#include "engine/JsonErrorLocator.h"

#include <cctype>
#include <cstring>

namespace {

// A strict JSON scanner that stops at the first offence.
struct Scanner {
    std::string_view s;
    size_t i = 0;
    bool failed = false;

    void Ws() {
        // strchr also matches the terminating zero of its list, so the last test keeps a zero byte
        // in the text from passing as white space.
        while (i < s.size() && std::strchr(" \t\r\n", s[i]) && s[i]) {
            ++i;
        }
    }
    std::string problem;

    // Records the first offence; running out of text is the usual one (a truncated file).
    bool Fail(const char* what) {
        // With the cursor at the end of the text, `what` is ignored and the message is built from
        // `ending`. So `ending` has to be set before each check that may run out of text.
        if (!failed)
            problem = i >= s.size() ? std::string("the text ends ") + ending : what;
        failed = true;
        return false;
    }
    const char* ending = "where a value should start";
    bool Lit(std::string_view word) {
        if (s.substr(i, word.size()) != word) {
            // "tru" at the end of the text is a truncated word and moves the cursor to the end,
            // which selects the "text ends" message. "trux" is no prefix of "true", so the cursor
            // stays on its first letter.
            if (word.starts_with(s.substr(i)))
                i = s.size(); // cut off inside the word
            return Fail("not a JSON value (true, false and null are the only words)");
        }
        i += word.size();
        return true;
    }
    bool String() {
        // The caller has seen the opening quote, so it is skipped unchecked. On success the cursor
        // is just past the closing quote.
        ++i;
        ending = "inside a string";
        while (i < s.size()) {
            unsigned char c = static_cast<unsigned char>(s[i]);
            if (c == '"') {
                ++i;
                return true;
            }
            if (c < 0x20) {
                return Fail("a control character (such as a line break) inside a string");
            }
            if (c >= 0x80) {
                // The lead byte gives the length of the character: 0xC3 gives 2, 0xE2 gives 3,
                // 0xF0 gives 4. Continuation bytes and 0xC0 or 0xC1 give 0. Bytes from 0xF5 up
                // land in the 3 branch and are refused by the separate test below.
                size_t length = c >= 0xF0 && c < 0xF5 ? 4 : c >= 0xE0 ? 3 : c >= 0xC2 ? 2 : 0;
                // Each following byte must have the form 10xxxxxx. Setting the length to 0 marks
                // the failure and ends the loop too.
                for (size_t k = 1; k < length; ++k)
                    if (i + k >= s.size() || (static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80)
                        length = 0;
                if (length == 0 || c >= 0xF5)
                    return Fail("a byte that is not UTF-8 inside a string");
                i += length;
                continue;
            }
            if (c == '\\') {
                // Steps onto the escaped character, which the shared step below then passes. This
                // is what keeps an escaped quote from closing the string.
                ++i;
                if (i >= s.size() || !std::strchr("\"\\/bfnrtu", s[i])) {
                    return Fail("an unknown escape after a backslash");
                }
            }
            ++i;
        }
        // The cursor is at the end here, so the empty message is replaced by the one about the
        // text ending inside a string.
        return Fail("");
    }
    bool Number() {
        size_t start = i;
        if (s[i] == '-') {
            ++i;
        }
        while (i < s.size() &&
               (std::isdigit(static_cast<unsigned char>(s[i])) || std::strchr(".eE+-", s[i]))) {
            ++i;
        }
        return i > start ? true : Fail("a malformed number");
    }
    // Reads one value with all it contains. True leaves the cursor just past the value, false
    // leaves it at the offence.
    bool Value(int depth) {
        Ws();
        ending = "where a value should start";
        // Each array or object level is one more recursive call, so the limit bounds the stack
        // that a deeply nested text can use.
        if (depth > 512) {
            return Fail("more than 512 nested arrays and objects");
        }
        if (i >= s.size()) {
            return Fail("");
        }
        char c = s[i];
        if (c == '{' || c == '[') {
            char close = c == '{' ? '}' : ']';
            ++i;
            Ws();
            // The empty container is accepted only here. After a comma the loop demands another
            // member or element, so "[1,]" fails at the bracket.
            if (i < s.size() && s[i] == close) {
                ++i;
                return true;
            }
            for (;;) {
                if (c == '{') {
                    Ws();
                    ending = "where a member name should start";
                    if (i >= s.size() || s[i] != '"') {
                        return Fail("expected a member name in double quotes");
                    }
                    if (!String()) {
                        return false;
                    }
                    Ws();
                    // String() has changed `ending`, so it is set again for a text cut off after
                    // the name.
                    ending = "before the ':' after a member name";
                    if (i >= s.size() || s[i] != ':') {
                        return Fail("expected ':' after the member name");
                    }
                    ++i;
                }
                if (!Value(depth + 1)) {
                    return false;
                }
                Ws();
                if (i < s.size() && s[i] == ',') {
                    ++i;
                    continue;
                }
                if (i < s.size() && s[i] == close) {
                    ++i;
                    return true;
                }
                // The nested Value() left its own wording in `ending`; without this a cut after
                // "[1" would be reported as a missing value.
                ending = c == '{' ? "inside an object: it is not closed with '}'"
                                  : "inside an array: it is not closed with ']'";
                return Fail(c == '{' ? "expected ',' or '}' after a member"
                                     : "expected ',' or ']' after an element");
            }
        }
        if (c == '"') {
            return String();
        }
        if (c == 't') {
            return Lit("true");
        }
        if (c == 'f') {
            return Lit("false");
        }
        if (c == 'n') {
            return Lit("null");
        }
        if (c == '-' || std::isdigit(static_cast<unsigned char>(c))) {
            return Number();
        }
        return Fail("a character that starts no JSON value");
    }
};

} // namespace

namespace {

// Line and column (in characters, counting UTF-8 lead bytes) of a byte offset.
JsonErrorPosition PositionOf(std::string_view text, size_t offset) {
    JsonErrorPosition pos;
    for (size_t k = 0; k < offset && k < text.size(); ++k) {
        if (text[k] == '\n') {
            ++pos.line;
            pos.column = 1;
        } else if ((static_cast<unsigned char>(text[k]) & 0xC0) != 0x80) {
            ++pos.column;
        }
    }
    return pos;
}

} // namespace

JsonErrorPosition LocateJsonError(std::string_view text) {
    Scanner scan;
    scan.s = text;
    // Only a complete value is checked for trailing text; after a failure the cursor must not
    // move, since it marks the offence.
    if (scan.Value(0)) {
        scan.Ws();
        if (scan.i < text.size())
            scan.Fail("text after the end of the JSON value");
    }
    JsonErrorPosition pos = PositionOf(text, scan.i);
    pos.problem = scan.problem;
    return pos;
}

std::string JsonPosition(std::string_view text, size_t offset) {
    JsonErrorPosition pos = PositionOf(text, offset);
    return "line " + std::to_string(pos.line) + ", column " + std::to_string(pos.column);
}

std::string DescribeJsonError(std::string_view text) {
    JsonErrorPosition pos = LocateJsonError(text);
    return "line " + std::to_string(pos.line) + ", column " + std::to_string(pos.column) +
           (pos.problem.empty() ? "" : ": " + pos.problem);
}

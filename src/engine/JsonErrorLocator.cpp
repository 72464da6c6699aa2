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
        while (i < s.size() && std::strchr(" \t\r\n", s[i]) && s[i]) {
            ++i;
        }
    }
    bool Fail() {
        failed = true;
        return false;
    }
    bool Lit(std::string_view word) {
        if (s.substr(i, word.size()) != word) {
            return Fail();
        }
        i += word.size();
        return true;
    }
    bool String() {
        ++i;
        while (i < s.size()) {
            unsigned char c = static_cast<unsigned char>(s[i]);
            if (c == '"') {
                ++i;
                return true;
            }
            if (c < 0x20) {
                return Fail();
            }
            if (c == '\\') {
                ++i;
                if (i >= s.size() || !std::strchr("\"\\/bfnrtu", s[i])) {
                    return Fail();
                }
            }
            ++i;
        }
        return Fail();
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
        return i > start ? true : Fail();
    }
    bool Value(int depth) {
        Ws();
        if (i >= s.size() || depth > 512) {
            return Fail();
        }
        char c = s[i];
        if (c == '{' || c == '[') {
            char close = c == '{' ? '}' : ']';
            ++i;
            Ws();
            if (i < s.size() && s[i] == close) {
                ++i;
                return true;
            }
            for (;;) {
                if (c == '{') {
                    Ws();
                    if (i >= s.size() || s[i] != '"' || !String()) {
                        return Fail();
                    }
                    Ws();
                    if (i >= s.size() || s[i] != ':') {
                        return Fail();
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
                return Fail();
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
        return Fail();
    }
};

} // namespace

JsonErrorPosition LocateJsonError(std::string_view text) {
    Scanner scan{text};
    if (scan.Value(0)) {
        scan.Ws();
        // Trailing content after the document is the offence then.
    }
    JsonErrorPosition pos;
    for (size_t k = 0; k < scan.i && k < text.size(); ++k) {
        if (text[k] == '\n') {
            ++pos.line;
            pos.column = 1;
        } else if ((static_cast<unsigned char>(text[k]) & 0xC0) != 0x80) {
            ++pos.column;
        }
    }
    return pos;
}

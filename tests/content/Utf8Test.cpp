/*
 * Checks that utf8::Length, Reverse, Split and Join work on whole code points, and that Length and
 * Split return no value for malformed text.
 */
#include "content/Utf8.h"

#include <gtest/gtest.h>

TEST(Utf8, SplitsAndReversesByCodePoint) {
    struct Case {
        const char* text;
        std::size_t length;
        const char* reversed;
    };
    for (const Case& c : {Case{"ŞEKER", 5, "REKEŞ"}, Case{"ぴーなっつ", 5, "つっなーぴ"},
                          Case{"ДОЖДЬ", 5, "ЬДЖОД"}, Case{"", 0, ""}}) {
        // Stops the test if Length fails, before the Split result below is dereferenced.
        ASSERT_EQ(utf8::Length(c.text), c.length) << c.text;
        EXPECT_EQ(utf8::Reverse(c.text), c.reversed) << c.text;
        EXPECT_EQ(utf8::Join(*utf8::Split(c.text)), c.text);
    }
}

TEST(Utf8, RejectsMalformedText) {
    for (const char* bad : {"\xC3", "A\xFF", "\xE0\x80\x80", "\xED\xA0\x80"}) {
        EXPECT_FALSE(utf8::Length(bad).has_value()) << "accepted a malformed sequence";
        EXPECT_FALSE(utf8::Split(bad).has_value());
    }
}

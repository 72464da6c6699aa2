/*
 * Compares ParseMarkup's lines of coloured runs with expected ones, and checks which strings
 * ParseHexColour accepts.
 */
#include "engine/TextMarkup.h"

#include <gtest/gtest.h>

namespace {

const Colour BLACK{0, 0, 0, 1};
const Colour RED{1, 0, 0, 1};

struct MarkupCase {
    const char* text;
    std::vector<TextLine> expected;
};

class TextMarkup : public testing::TestWithParam<MarkupCase> {};

// Each newline starts a new line and an open colour carries over it. A tag with an unreadable
// colour stays in the text, closing tag included, and empty text still gives one empty line.
TEST_P(TextMarkup, SplitsLinesAndColours) {
    EXPECT_EQ(ParseMarkup(GetParam().text, BLACK), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TextMarkup,
    testing::Values(
        MarkupCase{"plain", {{{"plain", BLACK}}}},
        MarkupCase{"a<color=#ff0000>b</color>c", {{{"a", BLACK}, {"b", RED}, {"c", BLACK}}}},
        MarkupCase{"x\n<color=#FF0000>y\nz</color>", {{{"x", BLACK}}, {{"y", RED}}, {{"z", RED}}}},
        MarkupCase{"<color=#00ff0080>g</color>", {{{"g", {0, 1, 0, 128 / 255.0f}}}}},
        MarkupCase{"<color=red>k</color>", {{{"<color=red>k</color>", BLACK}}}},
        MarkupCase{"<color=#ff0000>open", {{{"open", RED}}}},
        MarkupCase{"ĞÜŞ<color=#ff0000>Ж</color>日", {{{"ĞÜŞ", BLACK}, {"Ж", RED}, {"日", BLACK}}}},
        MarkupCase{"", {{}}}));

// Five digits, letters beyond f and a missing # each give no colour.
TEST(TextMarkupColour, RejectsMalformedHex) {
    EXPECT_FALSE(ParseHexColour("#12345").has_value());
    EXPECT_FALSE(ParseHexColour("#gg0000").has_value());
    EXPECT_FALSE(ParseHexColour("ff0000").has_value());
    EXPECT_EQ(ParseHexColour("#0000ff"), (Colour{0, 0, 1, 1}));
}

} // namespace

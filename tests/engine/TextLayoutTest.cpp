/*
 * Checks text layout with a measurer simple enough to work out each break and size by hand. Markup
 * is parsed into coloured runs, LayOutText breaks and shrinks them to a box, and the result is
 * compared as plain lines, a pixel size and an overflow flag. Further tests count measurer calls
 * to see when the cache lays out again, and step an engine to read the text command a view ends up
 * drawing.
 */
#include "engine/TextLayout.h"

#include "EngineFixture.h"
#include "engine/TextMeasurer.h"

#include <gtest/gtest.h>

namespace {

// Every code point is half the pixel size wide; lines are 1.25 sizes apart.
class HalfEmMeasurer : public TextMeasurer {
public:
    float Width(std::string_view utf8, int pixels) override {
        float n = 0;
        for (unsigned char c : utf8) {
            // UTF-8 continuation bytes start with the bits 10, so only the first byte of a code
            // point counts: a three-byte kana adds 1.
            n += (c & 0xC0) != 0x80 ? 1 : 0;
        }
        ++calls;
        return n * float(pixels) / 2;
    }
    float LineHeight(int pixels) override { return float(pixels) * 1.25f; }
    // Goes up with each width asked for, which lets the cache test tell a stored layout from a new
    // one.
    int calls = 0;
};

// Joins each line's runs and drops their colours, so a table row can list its lines as plain
// strings.
std::vector<std::string> Texts(const TextFit& fit) {
    std::vector<std::string> out;
    for (const TextLine& line : fit.lines) {
        std::string s;
        for (const TextRun& r : line) {
            s += r.text;
        }
        out.push_back(s);
    }
    return out;
}

// The request holds the wanted pixel size, the smallest size allowed, whether to wrap, and the box
// in pixels. A smallest size of 0 turns shrinking off: the text stays at 20 px and reports an
// overflow instead.
struct FitCase {
    const char* name;
    const char* text;
    TextFitRequest request;
    std::vector<std::string> lines;
    int pixels;
    bool overflows;
};

class TextFitting : public testing::TestWithParam<FitCase> {};

// Twenty characters in a 100 px box need 20 × size / 2 ≤ 100, hence 10 px; with a minimum of 14
// they stay 140 px wide and overflow. When wrapping, "aaa bbb ccc" would be 110 px, so the break
// falls after "bbb" and its space is dropped. In the last row three lines at 17 px take two steps
// of 21.25 plus 17, 59.5 of the 60 px height, where 18 px would take 63.
TEST_P(TextFitting, LaysOutAsAsked) {
    HalfEmMeasurer m;
    const FitCase& c = GetParam();
    TextFit fit = LayOutText(ParseMarkup(c.text, {}), c.request, m);
    EXPECT_EQ(Texts(fit), c.lines);
    EXPECT_EQ(fit.pixels, c.pixels);
    EXPECT_EQ(fit.overflows, c.overflows);
    // The reported extent must cover the widest line, measured at the size finally chosen and not
    // the one requested.
    for (const TextLine& line : fit.lines) {
        float w = 0;
        for (const TextRun& r : line) {
            w += m.Width(r.text, fit.pixels);
        }
        EXPECT_LE(w, fit.extent.x + 1e-3);
    }
}

// At 20 px a code point is 10 px wide: a 100 px box holds ten.
INSTANTIATE_TEST_SUITE_P(
    Cases, TextFitting,
    testing::Values(
        FitCase{"FitsAsItIs", "short one", {20, 0, false, {100, 30}}, {"short one"}, 20, false},
        FitCase{"TooWideWithoutFitting",
                "far too long a line",
                {20, 0, false, {100, 30}},
                {"far too long a line"},
                20,
                true},
        FitCase{"WrapsAtSpaces",
                "aaa bbb ccc dddd",
                {20, 0, true, {100, 200}},
                {"aaa bbb", "ccc dddd"},
                20,
                false},
        FitCase{"KeepsExplicitBreaks",
                "aa\nbb  cc",
                {20, 0, true, {100, 200}},
                {"aa", "bb  cc"},
                20,
                false},
        FitCase{"CutsAWordTooLongForALine",
                "abcdefghijklmn xy",
                {20, 0, true, {100, 200}},
                {"abcdefghij", "klmn xy"},
                20,
                false},
        FitCase{"WrapsJapaneseAnywhere",
                "あいうえおかきくけこさし",
                {20, 0, true, {100, 200}},
                {"あいうえおかきくけこ", "さし"},
                20,
                false},
        FitCase{"KeepsClosingMarksOffALineStart",
                "あいうえおかきくけこ。さ",
                {20, 0, true, {100, 200}},
                {"あいうえおかきくけ", "こ。さ"},
                20,
                false},
        FitCase{"WrapsTooManyLinesForTheBox",
                "aaa bbb ccc ddd",
                {20, 0, true, {100, 30}},
                {"aaa bbb", "ccc ddd"},
                20,
                true},
        FitCase{"ShrinksToTheLargestSizeThatFits",
                "twenty characters!!!",
                {20, 8, false, {100, 30}},
                {"twenty characters!!!"},
                10,
                false},
        FitCase{"StopsShrinkingAtTheMinimum",
                "twenty characters!!!",
                {20, 14, false, {100, 30}},
                {"twenty characters!!!"},
                14,
                true},
        FitCase{"WrapsBeforeShrinking",
                "aaaa bbbb",
                {20, 10, true, {100, 60}},
                {"aaaa bbbb"},
                20,
                false},
        FitCase{"ShrinksUntilTheWrappedLinesFit",
                "aaaa bbbb cccc dddd eeee",
                {20, 6, true, {100, 60}},
                {"aaaa bbbb", "cccc dddd", "eeee"},
                17,
                false}),
    [](const auto& info) { return std::string(info.param.name); });

// A 60 px box holds six characters at 20 px. "ab cd" takes five and " ef" would make eight, so the
// break falls inside the red run and splits it in two.
TEST(TextFittingColours, RunsKeepTheirColoursAcrossLineBreaks) {
    HalfEmMeasurer m;
    Colour red{1, 0, 0, 1}, base{0, 0, 0, 1};
    TextFit fit = LayOutText(ParseMarkup("ab <color=#ff0000>cd ef</color> gh", base),
                             {20, 0, true, {60, 200}}, m);
    ASSERT_EQ(Texts(fit), (std::vector<std::string>{"ab cd", "ef gh"}));
    ASSERT_EQ(fit.lines[0].size(), 2u);
    EXPECT_EQ(fit.lines[0][1], (TextRun{"cd", red}));
    EXPECT_EQ(fit.lines[1][0], (TextRun{"ef", red}));
    // The space before "gh" lies outside the tag and stays with the base colour, while the one at
    // the line break is gone.
    EXPECT_EQ(fit.lines[1][1], (TextRun{" gh", base}));
}

// Both measurers return the same widths, so a stale layout would look right; only the call counts
// show whether the text was measured again.
TEST(TextLayoutCacheTest, MeasuresATextOnceAndAgainForANewBoxOrMeasurer) {
    HalfEmMeasurer m, other;
    TextLayoutCache cache;
    cache.SetMeasurer(&m);
    TextFitRequest r{20, 8, true, {100, 100}};
    cache.Fit("some words to wrap", {}, r);
    int first = m.calls;
    cache.Fit("some words to wrap", {}, r);
    EXPECT_EQ(m.calls, first);
    r.box.x = 80;
    cache.Fit("some words to wrap", {}, r);
    EXPECT_GT(m.calls, first);
    // Layouts made with the old measurer must not survive the switch, even though text, colour and
    // box are unchanged.
    cache.SetMeasurer(&other);
    cache.Fit("some words to wrap", {}, r);
    EXPECT_GT(other.calls, 0);
}

class TextViewDrawing : public EngineFixture {
protected:
    HalfEmMeasurer measurer;
    View* label = nullptr;

    TextViewDrawing() {
        engine.buildDrawListHeadless = true;
        engine.textMeasurer = &measurer;
        // 400 x 100 units are 200 x 50 pixels; a 40-unit font is 20 pixels.
        label = Add(engine.Root(), "label", {400, 100});
        label->text = TextFacet{};
        label->text->fontSize = 40;
    }
    // Steps one frame first, so that changes just made to the label are in the draw list, then
    // returns its first text command. Read the result before the next step, which builds a new
    // list. Throwing when there is none fails the test with a clear message.
    const DrawCommand& TextCommand() {
        Step(0.016);
        for (const DrawCommand& c : engine.LastDrawList()) {
            if (c.kind == DrawKind::Text) {
                return c;
            }
        }
        throw std::runtime_error("no text drawn");
    }
};

// The text has 35 characters, 350 px at 20 px. A 200 px line holds 20, which "many words that
// need" fills exactly, and the rest fits on the second.
TEST_F(TextViewDrawing, AWrappingViewDrawsTheLaidOutLines) {
    label->text->text = "many words that need two lines here";
    label->text->wrap = true;
    const DrawCommand& c = TextCommand();
    EXPECT_EQ(c.lines.size(), 2u);
    EXPECT_EQ(c.fontPixels, 20);
}

// Forty characters are 400 px wide at 20 px and exactly 200 px at 10 px, which is also the minimum
// allowed here.
TEST_F(TextViewDrawing, AShrinkingViewDrawsAtTheSizeThatFits) {
    label->text->text = "forty characters, twice as wide as a box";
    label->text->minFontSize = 10;
    EXPECT_EQ(TextCommand().fontPixels, 10);
    label->text->minFontSize = 0;
    EXPECT_EQ(TextCommand().fontPixels, 20) << "a view without a minimum keeps its size";
}

// Larger text: the chosen size where the rectangle has room, else a step smaller, never below
// the size the text has at scale 1. The box is 200 x 50 pixels and the font 20 pixels.
TEST_F(TextViewDrawing, LargerTextGrowsWhereItFitsAndNeverShrinksBelowItsSize) {
    struct Case {
        float scale;
        int characters;
        float minFontSize;
        float boxHeight; // units
        int pixels;
    };
    // At scale 1.5 the font wants 30 px. 13 characters take 195 px and fit; 15 would take 225 px,
    // so they drop to 25 px and 187.5; 18 are still too wide at 25 px and go to 20. Thirty
    // overflow even at 20 px but stay there, unless a minimum of 10 lets them shrink to 13 px, 195
    // px wide. In the last row the box is 25 px high, and 92 % of that is 23.
    const Case cases[] = {
        {1.5f, 5, 0, 100, 30},  {1.5f, 13, 0, 100, 30},  {1.5f, 15, 0, 100, 25},
        {1.5f, 18, 0, 100, 20}, {1.5f, 30, 0, 100, 20},  {1.5f, 30, 10, 100, 13},
        {1.25f, 5, 0, 100, 25}, {1.25f, 17, 0, 100, 20}, {1.0f, 5, 0, 100, 20},
        {1.5f, 5, 0, 50, 23}, // at most 92 % of the box's height
    };
    for (const Case& c : cases) {
        engine.access.textScale = c.scale;
        label->text->text = std::string(static_cast<std::size_t>(c.characters), 'x');
        label->text->minFontSize = c.minFontSize;
        label->sizeDelta = {400, c.boxHeight};
        EXPECT_EQ(TextCommand().fontPixels, c.pixels)
            << c.characters << " characters at scale " << c.scale;
    }
}

} // namespace

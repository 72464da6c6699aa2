#include "content/GenerateLetterMatrix.h"

#include "content/Utf8.h"
#include "support/LogCapture.h"
#include "support/ScopedRandomBytes.h"

#include <gtest/gtest.h>

namespace {

using Rows = std::vector<std::string>;

Rows RowsOf(const LetterMatrix& matrix) {
    Rows rows;
    for (const auto& row : matrix)
        rows.push_back(utf8::Join(row));
    return rows;
}

LetterMatrix MatrixOf(const Rows& rows) {
    LetterMatrix matrix;
    for (const auto& row : rows)
        matrix.push_back(*utf8::Split(row));
    return matrix;
}

Rows Lay(std::vector<std::uint8_t> bytes, std::vector<std::string> words, int rows, int columns) {
    ScopedRandomBytes random(std::move(bytes));
    return RowsOf(GenerateLetterMatrix().Generate(words, rows, columns));
}

std::size_t BytesUsed(const ScopedRandomBytes& random) {
    return static_cast<const ScriptedRandomBytes&>(*random.source).Used();
}

} // namespace

TEST(Between, MapsOneByteOntoTheRange) {
    struct Case {
        int minimum, maximum;
        std::uint8_t byte;
        int expected;
    };
    const Case cases[] = {
        {0, 1, 0, 0},   {0, 1, 127, 0}, {0, 1, 128, 1}, {0, 1, 255, 1}, {1, 5, 204, 4},
        {1, 5, 205, 5}, {1, 5, 255, 5}, {5, 4, 0, 5},   {5, 4, 255, 5}, {5, 3, 0, 5},
        {5, 3, 1, 4},   {5, 3, 255, 4}, {3, 3, 200, 3},
    };
    for (const Case& c : cases) {
        ScopedRandomBytes random(std::vector<std::uint8_t>{c.byte});
        EXPECT_EQ(GenerateLetterMatrix::Between(c.minimum, c.maximum), c.expected)
            << "Between(" << c.minimum << ", " << c.maximum << ") with byte " << int(c.byte);
    }
}

TEST(Generate, LaysTheFirstWordCentredInTheBottomRow) {
    // One word draws no random number at all: an empty script would throw otherwise.
    EXPECT_EQ(Lay({}, {"ABCD"}, 2, 7), (Rows{"0000000", "0ABCD00"}));
    EXPECT_EQ(Lay({}, {"ABCD"}, 2, 8), (Rows{"00000000", "00ABCD00"}));
    EXPECT_EQ(Lay({}, {"ŞEKER"}, 1, 6), (Rows{"ŞEKER0"}));
}

TEST(Generate, ReversesAtMostTheCappedNumberOfWords) {
    // Every byte 255: each reversal draw says yes, every choice takes its upper end. With three
    // words the cap is one, so SUN is laid forwards and no reversal draw is made for it.
    ScopedRandomBytes random(std::vector<std::uint8_t>(7, 255));
    EXPECT_EQ(RowsOf(GenerateLetterMatrix().Generate({"CAT", "DOG", "SUN"}, 4, 5)),
              (Rows{"00000", "00GS0", "00OU0", "CADNT"}));
    EXPECT_EQ(BytesUsed(random), 7u);

    // Two words: cap 0, DOG is never reversed and no draw is made.
    ScopedRandomBytes two(std::vector<std::uint8_t>(3, 255));
    EXPECT_EQ(RowsOf(GenerateLetterMatrix().Generate({"CAT", "DOG"}, 4, 5)),
              (Rows{"00000", "000D0", "000O0", "0CAGT"}));
    EXPECT_EQ(BytesUsed(two), 3u);
}

TEST(Generate, PlacesOntoAnExistingColumn) {
    // Vertical, not between, column Between(0,2) = 1, then the row decides: on top of the
    // stack (byte 0) or pushed under it (byte 255).
    EXPECT_EQ(Lay({255, 0, 128, 0}, {"ABC", "DE"}, 3, 3), (Rows{"0D0", "0E0", "ABC"}));
    EXPECT_EQ(Lay({255, 0, 128, 255}, {"ABC", "DE"}, 3, 3), (Rows{"0B0", "0D0", "AEC"}));
}

TEST(Generate, InsertsHorizontallyIntoTheBottomRowAndRecentres) {
    // XYZ overlaps the right end of the run; the columns it covers rise by one row.
    EXPECT_EQ(Lay({0, 255}, {"AB", "XYZ"}, 2, 6), (Rows{"00AB00", "00XYZ0"}));
    // At column 0 the margins become 0 and 2, so the whole board moves right by one.
    EXPECT_EQ(Lay({0, 0}, {"AB", "XYZ"}, 2, 6), (Rows{"000A00", "0XYZB0"}));
}

TEST(Generate, LeavesOutAWordThatFindsNoPlace) {
    LogCapture log;
    ScopedRandomBytes random(std::vector<std::uint8_t>(9, 0));
    EXPECT_EQ(RowsOf(GenerateLetterMatrix().Generate({"AB", "CD", "EF"}, 2, 2)),
              (Rows{"CD", "AB"}));
    EXPECT_EQ(BytesUsed(random), 9u);
    EXPECT_EQ(log.lines, (std::vector<std::string>{"***** BULUNMAYAN KELİME ******",
                                                   "EF KELİMESİ İÇİN HİÇ YER BULAMADIM",
                                                   "***** BULUNMAYAN KELİME ******"}));
}

TEST(Generate, RunsOutOfScriptedBytesAsAnError) {
    ScopedRandomBytes random(std::vector<std::uint8_t>{255});
    EXPECT_THROW(GenerateLetterMatrix().Generate({"CAT", "DOG"}, 4, 5), RandomBytesExhausted);
}

TEST(Generate, RejectsInputOutsideItsLimits) {
    GenerateLetterMatrix generator;
    EXPECT_THROW(generator.Generate({}, 4, 4), std::invalid_argument);
    EXPECT_THROW(generator.Generate(std::vector<std::string>(15, "AB"), 8, 10),
                 std::invalid_argument);
    EXPECT_THROW(generator.Generate({"TOOLONG"}, 8, 4), std::invalid_argument);
    EXPECT_THROW(generator.Generate({"AB", ""}, 4, 4), std::invalid_argument);
    EXPECT_THROW(generator.Generate({"AB", "T0AT"}, 4, 4), std::invalid_argument)
        << "0 is the empty-cell mark";
    EXPECT_THROW(generator.Generate({"AB"}, 0, 4), std::invalid_argument);
}

TEST(PlacementSteps, NewColumnShiftsLeftWhenTheRunTouchesTheRightEdge) {
    ScopedRandomBytes random(std::vector<std::uint8_t>{0});
    LetterMatrix matrix = MatrixOf({"0000", "0000", "0ABC"});
    GenerateLetterMatrix().CalculateVerticalBetween({"X", "Y"}, 1, 3, 0, matrix, 3, 4);
    EXPECT_EQ(RowsOf(matrix), (Rows{"0000", "0X00", "AYBC"}));
}

TEST(PlacementSteps, RecentringShiftsByHalfTheMarginDifference) {
    struct Case {
        const char* bottom;
        const char* expected;
    };
    const Case cases[] = {
        {"000AB", "00AB0"},   // d = 3: left by 1
        {"0000AB", "00AB00"}, // d = 4: left by 2
        {"ABC000", "0ABC00"}, // d = -3: right by 1
        {"00AB0", "00AB0"},   // d = 1: unchanged
        {"0AB00", "0AB00"},   // d = -1: unchanged
    };
    for (const Case& c : cases) {
        LetterMatrix matrix = MatrixOf({c.bottom});
        int columns = static_cast<int>(matrix[0].size());
        GenerateLetterMatrix::Recentre(matrix, 1, columns);
        EXPECT_EQ(RowsOf(matrix), Rows{c.expected}) << c.bottom;
    }
    // Upper rows move with the bottom row.
    LetterMatrix matrix = MatrixOf({"000C0", "000AB"});
    GenerateLetterMatrix::Recentre(matrix, 2, 5);
    EXPECT_EQ(RowsOf(matrix), (Rows{"00C00", "00AB0"}));
}

TEST(Generate, KeepsEveryLetterOnSeededBoards) {
    // Stacks rest on the bottom row and the bottom row is one run, whatever the bytes.
    const std::vector<std::string> words = {"KITCHEN", "SPOON", "FORK",  "PLATE", "BOWL",
                                            "CUP",     "KNIFE", "GLASS", "PAN",   "POT",
                                            "OVEN",    "JUG",   "LID",   "TRAY"};
    for (std::uint64_t seed = 1; seed <= 200; ++seed) {
        LogCapture log;
        ScopedRandomBytes random(std::make_shared<SeededRandomBytes>(seed));
        LetterMatrix matrix = GenerateLetterMatrix().Generate(words, 8, 10);
        std::size_t letters = 0;
        for (int c = 0; c < 10; ++c) {
            bool stack = false;
            for (int r = 0; r < 8; ++r) {
                bool letter = matrix[r][c] != "0";
                EXPECT_FALSE(stack && !letter) << "gap in column " << c << " seed " << seed;
                stack = stack || letter;
                letters += letter;
            }
        }
        auto bottom = utf8::Join(matrix[7]);
        auto first = bottom.find_first_not_of('0');
        auto last = bottom.find_last_not_of('0');
        EXPECT_EQ(bottom.substr(first, last - first + 1).find('0'), std::string::npos)
            << "broken bottom row " << bottom << " seed " << seed;
        std::size_t missing = log.lines.size() / 3;
        std::size_t expected = 0;
        for (const auto& w : words)
            expected += w.size();
        if (missing == 0)
            EXPECT_EQ(letters, expected) << "seed " << seed;
        else
            EXPECT_LT(letters, expected) << "seed " << seed;
    }
}

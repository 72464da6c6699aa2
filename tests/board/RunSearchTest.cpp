/*
 * Pins down how words are looked up on a letter grid: the straight runs that spell a given word,
 * and the first word of a list that still lies on the board. The order of results is part of the
 * contract, rows before columns, so the tables compare whole runs and not just whether a word was
 * found. Found runs are also read back through Spelled, which ties their start and direction to
 * the letters.
 */
#include "board/RunSearch.h"

#include "BoardFixtures.h"

#include <gtest/gtest.h>

TEST(FindWordRuns, FindsStraightRunsInSwipeOrder) {
    struct Case {
        const char* name;
        BoardRows board;
        const char* word;
        std::vector<WordRun> runs;
    };
    // A run is its start cell, its row and column step, and its length. For a reversed word it
    // begins at the word's first letter: CAT in TACX starts at column 2 and steps by -1, so
    // following the run spells the word forwards.
    const Case cases[] = {
        {"forwards in a row", {"0000", "XCAT"}, "CAT", {{{1, 1}, 0, 1, 3}}},
        {"reversed in a row: swiped right to left", {"0000", "TACX"}, "CAT", {{{1, 2}, 0, -1, 3}}},
        {"downwards in a column", {"C0", "A0", "TX"}, "CAT", {{{0, 0}, 1, 0, 3}}},
        {"reversed in a column: swiped upwards", {"0T", "XA", "XC"}, "CAT", {{{2, 1}, -1, 0, 3}}},
        {"broken by an empty cell", {"CA0T", "0000"}, "CAT", {}},
        {"touching the last column and the bottom row", {"000", "CAT"}, "CAT", {{{1, 0}, 0, 1, 3}}},
        {"rows before columns, each line from its start",
         {"CATC", "AXXA", "TXXT"},
         "CAT",
         {{{0, 0}, 0, 1, 3}, {{0, 0}, 1, 0, 3}, {{0, 3}, 1, 0, 3}}},
        {"a palindrome is one run, not two", {"ABA"}, "ABA", {{{0, 0}, 0, 1, 3}}},
        {"hiragana, two letters",
         {"0ね", "ここ", "ねこ"},
         "ねこ",
         {{{2, 0}, 0, 1, 2}, {{2, 0}, -1, 0, 2}, {{0, 1}, 1, 0, 2}}},
        {"a word longer than the board", {"CA", "TX"}, "CAT", {}},
    };
    for (const Case& c : cases) {
        LetterGrid grid = GridOf(c.board);
        auto runs = FindWordRuns(grid, c.word);
        EXPECT_EQ(runs, c.runs) << c.name;
        for (const WordRun& run : runs)
            EXPECT_EQ(Spelled(grid, run), c.word) << c.name;
        // FindWord must give the first run of the full list, or nothing when the list is empty.
        if (c.runs.empty())
            EXPECT_FALSE(FindWord(grid, c.word)) << c.name;
        else
            EXPECT_EQ(FindWord(grid, c.word), c.runs.front()) << c.name;
    }
}

TEST(FindRemainingWord, FindsTheFirstWordLeftOnTheBoard) {
    struct Case {
        const char* name;
        BoardRows board;
        std::vector<std::string> remaining;
        int minimum;
        std::optional<RunMatch> match;
    };
    // The index in a match counts in the remaining list, and the place on the board decides before
    // the list order: with DOG in a column and CAT in a row, CAT wins as word 1 though DOG is
    // listed first.
    const Case cases[] = {
        {"dead board", {"TCA", "GDO"}, {"CAT", "DOG"}, 3, std::nullopt},
        {"rows before columns",
         {"D000", "O000", "GCAT"},
         {"DOG", "CAT"},
         3,
         RunMatch{1, {{2, 1}, 0, 1, 3}}},
        {"a column when no row holds a word",
         {"D00", "OCA", "GXT"},
         {"DOG", "CAT"},
         3,
         RunMatch{0, {{0, 0}, 1, 0, 3}}},
        {"reversed word, run in reading order",
         {"000", "GOD"},
         {"CAT", "DOG"},
         3,
         RunMatch{1, {{1, 2}, 0, -1, 3}}},
        {"no run across an empty cell", {"DO0G"}, {"DOG"}, 3, std::nullopt},
        {"two letters are not tested outside Japanese", {"0AB"}, {"AB"}, 3, std::nullopt},
        {"two letters are tested in Japanese",
         {"0いえ"},
         {"いえ"},
         2,
         RunMatch{0, {{0, 1}, 0, 1, 2}}},
        {"a longer run still counts in Japanese",
         {"さかな"},
         {"さかな"},
         2,
         RunMatch{0, {{0, 0}, 0, 1, 3}}},
        {"a run inside a longer line", {"XXDOGXX"}, {"DOG"}, 3, RunMatch{0, {{0, 2}, 0, 1, 3}}},
        {"nothing left to find", {"DOG"}, {}, 3, std::nullopt},
    };
    for (const Case& c : cases) {
        LetterGrid grid = GridOf(c.board);
        auto match = FindRemainingWord(grid, c.remaining, c.minimum);
        // Ends the test on a mismatch, so that past this point a filled match means c.match can be
        // read too.
        ASSERT_EQ(match.has_value(), c.match.has_value()) << c.name;
        if (!match)
            continue;
        EXPECT_EQ(match->wordIndex, c.match->wordIndex) << c.name;
        EXPECT_EQ(match->run, c.match->run) << c.name;
        EXPECT_EQ(Spelled(grid, match->run), c.remaining[match->wordIndex]) << c.name;
    }
}

TEST(MinimumRunLength, IsTwoOnlyInJapanese) {
    EXPECT_EQ(MinimumRunLength("ja"), 2);
    for (const char* language : {"tr", "en", "de", "es", "fr", "it", "nl", "ru"})
        EXPECT_EQ(MinimumRunLength(language), 3) << language;
}

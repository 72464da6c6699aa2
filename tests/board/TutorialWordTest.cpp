/*
 * Checks the cells returned for tracing one remaining word on the board, in the order of its
 * letters. Columns are searched before rows, the reverse of FindRemainingWord, and the answer is
 * empty when no word of sufficient length lies in a straight unbroken line.
 */
#include "board/TutorialWord.h"

#include "BoardFixtures.h"
#include "board/RunSearch.h"

#include <gtest/gtest.h>

TEST(TutorialWord, TracesTheFirstStraightRemainingWordColumnsFirst) {
    struct Case {
        const char* name;
        BoardRows board;
        std::vector<std::string> remaining;
        const char* language;
        std::vector<int> cells;
    };
    // A cell is row times column count plus column. On the four-column board CAT runs down column
    // 3 from row 1, giving 1 * 4 + 3 = 7, then 11 and 15, and it wins over DOG in row 0.
    const Case cases[] = {
        {"a row word", {"XCAT", "QQQQ"}, {"CAT"}, "en", {1, 2, 3}},
        {"reversed in a row: traced from the end of its run", {"TACX"}, {"CAT"}, "en", {2, 1, 0}},
        {"down a column", {"CX", "AX", "TX"}, {"CAT"}, "en", {0, 2, 4}},
        {"reversed in a column: traced upwards", {"XT", "XA", "XC"}, {"CAT"}, "en", {5, 3, 1}},
        {"a column word before an earlier row word",
         {"DOG0", "000C", "000A", "000T"},
         {"DOG", "CAT"},
         "en",
         {7, 11, 15}},
        {"the left column before the right one", {"CC", "AA", "TT"}, {"CAT"}, "en", {0, 2, 4}},
        {"a gap breaks the run", {"CA0T"}, {"CAT"}, "en", {}},
        {"a gap breaks a column run", {"C", "0", "A", "T"}, {"CAT"}, "en", {}},
        {"no remaining word lies straight", {"CA", "TX"}, {"CAT"}, "en", {}},
        {"two letters are too short outside Japanese", {"ATX"}, {"AT"}, "en", {}},
        {"two-letter words in Japanese", {"いぬ", "00"}, {"いぬ"}, "ja", {0, 1}},
        {"a reversed two-letter Japanese word", {"0こ", "0ね"}, {"ねこ"}, "ja", {3, 1}},
        {"nothing left to find", {"CAT"}, {}, "en", {}},
        {"an empty board", {}, {"CAT"}, "en", {}},
    };
    for (const Case& c : cases) {
        LetterGrid grid = GridOf(c.board);
        EXPECT_EQ(getWordforTutorial(grid, c.remaining, MinimumRunLength(c.language)), c.cells)
            << c.name;
    }
}

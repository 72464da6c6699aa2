/*
 * Runs the board solver on small hand-made boards and on boards laid by the generator, and checks
 * its verdict in two ways. A claimed solution is played back step by step through the board's own
 * operations, so it has to work and not just be reported. A board that cannot be cleared must end
 * with no steps and without the gave-up mark, which separates a finished search from one cut short
 * by its budget.
 */
#include "board/ClearSolver.h"

#include "BoardFixtures.h"
#include "board/RunSearch.h"
#include "content/GenerateLetterMatrix.h"
#include "support/LogCapture.h"
#include "support/ScopedRandomBytes.h"

#include <gtest/gtest.h>

namespace {

// Plays the solver's steps on the board and reports whether each one swipes its word and the
// board ends empty.
::testing::AssertionResult Replays(LetterGrid grid, const std::vector<std::string>& words,
                                   const ClearResult& result) {
    if (result.steps.size() != words.size())
        return ::testing::AssertionFailure()
               << result.steps.size() << " steps for " << words.size() << " words";
    // With the counts equal and a repeated index refused below, getting through the loop means
    // that each word was used exactly once.
    std::vector<bool> used(words.size(), false);
    for (const ClearStep& step : result.steps) {
        if (step.wordIndex >= words.size() || used[step.wordIndex])
            return ::testing::AssertionFailure() << "word " << step.wordIndex << " found twice";
        used[step.wordIndex] = true;
        std::string spelled = Spelled(grid, step.run);
        if (spelled != words[step.wordIndex])
            return ::testing::AssertionFailure()
                   << "the run spells " << spelled << ", not " << words[step.wordIndex];
        RemoveFoundWord(grid, step.run);
        // Has to follow the removal, because later steps are given in the coordinates of the
        // closed-up board. Taking CAB out of ABCABC leaves AB, a gap of three columns and C, and
        // that C must move to column 2 before ABC can be swiped.
        CheckEmptyColumn(grid);
        if (!IsSettled(grid))
            return ::testing::AssertionFailure() << "the board did not settle";
    }
    if (!IsCleared(grid))
        return ::testing::AssertionFailure() << "tiles are left on the board";
    return ::testing::AssertionSuccess();
}

} // namespace

TEST(SolveBoard, DecidesWhetherABoardCanBeCleared) {
    struct Case {
        const char* name;
        BoardRows board;
        std::vector<std::string> words;
        int minimum;
        bool cleared;
    };
    const Case cases[] = {
        {"stacked words on a settled board", {"D000", "O000", "GCAT"}, {"CAT", "DOG"}, 3, true},
        {"a reversed word", {"000", "TAC"}, {"CAT"}, 3, true},
        {"letters scrambled: nothing to swipe", {"CDT", "AOG"}, {"CAT", "DOG"}, 3, false},
        {"a tile is left over", {"CATX"}, {"CAT"}, 3, false},
        {"only found after a column closes", {"ABCABC"}, {"CAB", "ABC"}, 3, true},
        {"a two-letter word outside Japanese counts as a dead board", {"AB"}, {"AB"}, 3, false},
        {"a two-letter word in Japanese", {"いえ"}, {"いえ"}, 2, true},
        {"letters bent around a corner", {"0T", "CA"}, {"CAT"}, 3, false},
    };
    for (const Case& c : cases) {
        LetterGrid grid = GridOf(c.board);
        ClearResult result = SolveBoard(grid, c.words, c.minimum);
        EXPECT_EQ(result.cleared, c.cleared) << c.name;
        // An unsolvable board must also finish within the default budget, so a false cleared means
        // that the search ran to its end.
        EXPECT_FALSE(result.gaveUp) << c.name;
        if (c.cleared)
            EXPECT_TRUE(Replays(grid, c.words, result)) << c.name;
        else
            EXPECT_TRUE(result.steps.empty()) << c.name;
    }
}

TEST(SolveBoard, BacktracksFromAFindThatLeadsNowhere) {
    // ABC lies twice, and taking either copy leaves a board with no CAB; only CAB in the
    // middle, found first, leaves ABC once the gap closes.
    LetterGrid grid = GridOf({"ABCABC"});
    ClearResult result = SolveBoard(grid, {"CAB", "ABC"}, 3);
    ASSERT_TRUE(result.cleared);
    ASSERT_EQ(result.steps.size(), 2u);
    EXPECT_EQ(result.steps[0].wordIndex, 0u);
    EXPECT_EQ(result.steps[0].run, (WordRun{{0, 2}, 0, 1, 3}));
    EXPECT_EQ(result.steps[1].run, (WordRun{{0, 0}, 0, 1, 3}));
    // The direct route passes three boards, the full one, ABC and the empty one, so a higher count
    // shows that a dead end was entered as well.
    EXPECT_GT(result.statesVisited, 3u);
}

TEST(SolveBoard, GivesUpWhenTheBudgetRunsOut) {
    // The last argument is the budget. The test above clears this same board without it, so the
    // failure here comes from the limit alone.
    ClearResult result = SolveBoard(GridOf({"ABCABC"}), {"CAB", "ABC"}, 3, 1);
    EXPECT_FALSE(result.cleared);
    EXPECT_TRUE(result.gaveUp);
}

TEST(SolveBoard, ClearsBoardsTheGeneratorLays) {
    // The generator builds boards backwards from the solved state, so every board on which it
    // placed all words must be clearable under the same rules.
    const std::vector<std::vector<std::string>> wordSets = {
        {"CAT", "DOG", "SUN"},
        {"APPLE", "PEAR", "PLUM", "FIG", "LIME", "KIWI"},
        {"RED", "BLUE", "GREEN", "BLACK", "WHITE", "PINK", "GREY", "GOLD", "TEAL", "NAVY"},
        {"ÇAY", "KAHVE", "SÜT", "AYRAN", "ŞERBET", "BOZA", "SU", "LİMON", "SODA", "ŞIRA", "SALEP",
         "KIMIZ", "MEYVE", "SUYU"},
    };
    LogCapture quiet;
    int laid = 0;
    for (std::uint64_t seed = 1; seed <= 60; ++seed) {
        ScopedRandomBytes random(std::make_shared<SeededRandomBytes>(seed));
        for (const auto& words : wordSets) {
            LetterGrid grid = GenerateLetterMatrix().Generate(words, 8, 10);
            // Counted in code points because a cell holds one letter: ÇAY is four bytes in UTF-8
            // but fills three cells.
            std::size_t letters = 0;
            for (const auto& word : words)
                letters += utf8::Length(word).value();
            std::size_t tiles = 0;
            for (const auto& row : grid)
                for (const auto& cell : row)
                    tiles += IsEmptyCell(cell) ? 0 : 1;
            if (tiles != letters)
                continue; // a word was left out
            ++laid;
            // Two is needed for SU in the last set; with a minimum of three that word would not be
            // looked for and its boards would count as dead.
            ClearResult result = SolveBoard(grid, words, 2);
            EXPECT_TRUE(result.cleared) << "seed " << seed << ", " << words.size() << " words";
            EXPECT_TRUE(Replays(grid, words, result)) << "seed " << seed;
        }
    }
    // Four sets on 60 seeds give 240 boards. The floor keeps the test from passing when skipped
    // boards leave little to solve.
    EXPECT_GT(laid, 150);
}

/*
 * Pins down the rules for word lists: the difficulty curve itself, the curve rules over a whole
 * list, and the list rules on repeats, nesting, the tutorial word and daily puzzles. The helpers
 * build levels from generated words that do not collide, so a finding points at what the test
 * planted. A test usually runs a checker over the list and cuts the findings down to one rule,
 * because the same fixture may break others too. Findings name a level by its index in the list,
 * so record 99 is level 100.
 */
#include "zephyra-levels/ListRules.h"

#include "zephyra-levels/CurveRules.h"
#include "zephyra-levels/DifficultyCurve.h"
#include "zephyra-levels/TutorialWord.h"

#include <gtest/gtest.h>

namespace {

// A level with only its words; the list rules look at nothing else but level 1's board.
Logo Level(std::vector<std::string> words) {
    Logo logo;
    logo.words = std::move(words);
    return logo;
}

// A word of `length` capitals numbered `n`: distinct numbers give distinct words, and words of
// one length never contain each other.
std::string Word(int n, int length) {
    // Writes n in base 26 from the last letter backwards and leaves the rest as 'A': n = 27 with
    // length 3 gives "ABB". Keep n below 26 to the power of length, as higher digits are dropped
    // and the word would repeat an earlier one.
    std::string word(static_cast<std::size_t>(length), 'A');
    for (int i = length - 1; i >= 0 && n > 0; --i, n /= 26)
        word[static_cast<std::size_t>(i)] = static_cast<char>('A' + n % 26);
    return word;
}

// `count` levels of fresh words: level L gets `words(L)` words of `length(L)` letters.
std::vector<Logo> FreshLevels(int count, const std::function<int(int)>& words,
                              const std::function<int(int)>& length) {
    std::vector<Logo> logos;
    // The counter runs on across levels instead of starting again, so levels share no words and
    // the repeat rules stay quiet.
    int next = 0;
    for (int level = 1; level <= count; ++level) {
        std::vector<std::string> list;
        for (int w = 0; w < words(level); ++w)
            list.push_back(Word(next++, length(level)));
        logos.push_back(Level(std::move(list)));
    }
    return logos;
}

// Keeps the checker's order, so tests can compare findings by position. Levels built without a
// board also break the tutorial rule, for example, and that finding must not count against the
// rule under test.
std::vector<ListFinding> Only(const std::vector<ListFinding>& findings, ListRule rule) {
    std::vector<ListFinding> only;
    for (const ListFinding& finding : findings)
        if (finding.rule == rule)
            only.push_back(finding);
    return only;
}

// The curve's own word count, five letters a word: a list the curve rules accept.
std::vector<Logo> CurveLevels(int count) {
    return FreshLevels(count, TargetWordCount, [](int) { return 5; });
}

} // namespace

TEST(DifficultyCurve, CitiesWordCountsAndBoardProgress) {
    struct Case {
        int level;
        int city;
        int words;
        double progress;
    };
    // The rows sit on both sides of each change. City 1 has 15 levels and the others 50, so city 8
    // starts at 16 + 6 * 50 = 316. Up to level 300 progress is (level - 1) / 299; from 301 on it
    // runs from 0.5 to 1 within a city, so level 301, the 36th of city 7 (266 to 315), gives 0.5 +
    // 0.5 * 35 / 49.
    const Case cases[] = {
        {1, 1, 3, 0.0},
        {15, 1, 3, 14 / 299.0},
        {16, 2, 3, 15 / 299.0},
        {38, 2, 3, 37 / 299.0},
        {39, 2, 4, 38 / 299.0},
        {65, 2, 4, 64 / 299.0},
        {66, 3, 4, 65 / 299.0},
        {300, 7, 10, 1.0},
        {301, 7, 11, 0.5 + 0.5 * 35 / 49},
        {315, 7, 12, 1.0},
        {316, 8, 7, 0.5},
        {324, 8, 7, 0.5 + 0.5 * 8 / 49},
        {325, 8, 8, 0.5 + 0.5 * 9 / 49},
        {365, 8, 12, 1.0},
        {1516, 32, 7, 0.5},
        {1565, 32, 12, 1.0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CityOfLevel(c.level), c.city) << "level " << c.level;
        EXPECT_EQ(TargetWordCount(c.level), c.words) << "level " << c.level;
        EXPECT_NEAR(BoardProgress(c.level), c.progress, 1e-9) << "level " << c.level;
    }
    EXPECT_EQ(CityFirstLevel(1), 1);
    EXPECT_EQ(CityLastLevel(1), 15);
    EXPECT_EQ(CityFirstLevel(8), 316);
    EXPECT_EQ(CityLastLevel(8), 365);
    EXPECT_EQ(CityLastLevel(CITY_COUNT), MAP_LEVELS);
    EXPECT_EQ(MAP_LEVELS, 1565);
}

TEST(ListRules, WordsComingBack) {
    struct Case {
        const char* name;
        std::vector<Logo> logos;
        ListRule rule;
        std::vector<std::size_t> records; // the records with a finding of `rule`
        const char* message;              // a text the first finding holds
    };
    // Level 101 comes 100 levels after level 1; level 100 only 99.
    auto spaced = [](std::size_t at, std::vector<std::string> words) {
        // The list is exactly `at` levels long, so its last level lies at - 1 levels after level
        // 1. The levels between hold generated words, which leaves APPLE as the one word that
        // comes back.
        std::vector<Logo> logos = CurveLevels(static_cast<int>(at));
        logos.front() = Level({"APPLE", "PEAR", "PLUM"});
        logos.back() = Level(std::move(words));
        return logos;
    };
    // The five uses lie exactly 100 levels apart, a distance the repeat gap accepts, so only their
    // number breaks a rule. The fifth use needs level 401.
    std::vector<Logo> fiveTimes = CurveLevels(401);
    for (std::size_t at : {0, 100, 200, 300, 400})
        fiveTimes[at].words[0] = "APPLE";
    // The shared-words cases set the limit at more than half of a level's words from one earlier
    // level: 2 of 3 is reported, 2 of 4 is not. In the third case APPLE comes from level 1 and
    // PLUM from level 2, so each accounts for just 1 of 3; the two are not added up.
    const Case cases[] = {
        {"two of three words from one level",
         {Level({"APPLE", "PEAR", "PLUM"}), Level({"ROSE", "LILY"}),
          Level({"APPLE", "PLUM", "FIG"})},
         ListRule::SharedWords,
         {2},
         "\"APPLE\" and \"PLUM\" (2 of its 3 words) were all in level 1"},
        {"half of the words from one level",
         {Level({"APPLE", "PEAR", "PLUM"}), Level({"APPLE", "PLUM", "FIG", "LIME"})},
         ListRule::SharedWords,
         {},
         ""},
        {"the words from different levels",
         {Level({"APPLE", "PEAR"}), Level({"PLUM", "LIME"}), Level({"APPLE", "PLUM", "FIG"})},
         ListRule::SharedWords,
         {},
         ""},
        {"a word back after 99 levels",
         spaced(100, {"APPLE", "ROSE", "LILY"}),
         ListRule::RepeatGap,
         {99},
         "\"APPLE\" was already in level 1, 99 levels earlier"},
        {"a word back after 100 levels",
         spaced(101, {"APPLE", "ROSE", "LILY"}),
         ListRule::RepeatGap,
         {},
         ""},
        {"a word five times",
         fiveTimes,
         ListRule::RepeatCount,
         {400},
         "\"APPLE\" appears for the 5th time (before: levels 1, 101, 201, 301)"},
    };
    for (const Case& c : cases) {
        auto findings = Only(CheckLevelList(c.logos, "en"), c.rule);
        // A finding without a record becomes SIZE_MAX, an index no case lists, so it shows up as a
        // mismatch.
        std::vector<std::size_t> records;
        for (const ListFinding& finding : findings)
            records.push_back(finding.record.value_or(SIZE_MAX));
        EXPECT_EQ(records, c.records) << c.name;
        if (!findings.empty()) {
            EXPECT_NE(findings.front().problem.find(c.message), std::string::npos)
                << c.name << ": " << findings.front().problem;
        }
    }
}

TEST(ListRules, WordsInsideWordsOfOneLevel) {
    struct Case {
        std::vector<std::string> words;
        std::vector<std::string> problems;
    };
    // CAT, ACT and TAC share their letters, and ИГРА and ГРАЙ share the run ГРА, yet none holds
    // another whole, so they pass. RED three times still gives one finding, worded as a duplicate
    // and not as containment.
    const Case cases[] = {
        {{"SUN", "MOON", "SUNFLOWER"},
         {"\"SUNFLOWER\" contains \"SUN\"; a level never holds a word inside another"}},
        {{"EARRING", "RING"},
         {"\"EARRING\" contains \"RING\"; a level never holds a word inside another"}},
        {{"ПАРК", "ПАР"}, {"\"ПАРК\" contains \"ПАР\"; a level never holds a word inside another"}},
        {{"CAT", "CAR", "ACT", "TAC"}, {}},
        {{"さくら", "さくらんぼ"},
         {"\"さくらんぼ\" contains \"さくら\"; a level never holds a word inside another"}},
        {{"ИГРА", "ЙОГА", "ГРАЙ"}, {}},
        {{"RED", "BLUE", "RED", "RED"}, {"\"RED\" is listed twice"}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> problems;
        for (const ListFinding& finding :
             Only(CheckDailyList({Level(c.words)}), ListRule::Containment))
            problems.push_back(finding.problem);
        EXPECT_EQ(problems, c.problems) << c.words.front();
    }
}

TEST(ListRules, TutorialWordReadsForwardsOnLevelOne) {
    EXPECT_EQ(TutorialWord("en"), "OCEAN");
    EXPECT_EQ(TutorialWord("tr"), "ŞEKER");
    EXPECT_EQ(TutorialWord("ja"), "ぴーなっつ");
    EXPECT_EQ(TutorialWord("xx"), std::nullopt);

    struct Case {
        const char* name;
        std::string board; // 2x5, row by row from the top
        std::vector<std::string> words;
        const char* problem; // empty when level 1 passes
    };
    // The first five characters are the top row, the last five the bottom one. In the second case
    // OCEAN is among the words and its letters are on the board, so direction alone makes it fail.
    const Case cases[] = {
        {"left to right in the bottom row", "00000OCEAN", {"OCEAN"}, ""},
        {"right to left", "00000NAECO", {"OCEAN"}, "\"OCEAN\" does not read forwards"},
        {"not among the words", "00000WAVES", {"WAVES"}, "does not hold \"OCEAN\""},
    };
    for (const Case& c : cases) {
        Logo first = Level(c.words);
        first.generated_set = c.board;
        first.row = 2;
        first.column = 5;
        auto findings = Only(CheckLevelList({first}, "en"), ListRule::Tutorial);
        if (std::string(c.problem).empty()) {
            // The text after << is built only when the check fails, so front() is not reached on
            // an empty list.
            EXPECT_TRUE(findings.empty()) << c.name << ": " << findings.front().problem;
            continue;
        }
        ASSERT_EQ(findings.size(), 1u) << c.name;
        EXPECT_EQ(findings.front().record, 0u) << c.name;
        EXPECT_NE(findings.front().problem.find(c.problem), std::string::npos)
            << c.name << ": " << findings.front().problem;
    }

    // Top down counts; bottom up does not.
    const LetterGrid down = {{"S", "0"}, {"U", "0"}, {"N", "X"}};
    EXPECT_TRUE(ReadsForwards(down, "SUN"));
    EXPECT_FALSE(ReadsForwards(down, "NUS"));
    EXPECT_FALSE(ReadsForwards(down, "SUNX"));
}

TEST(CurveRules, WordCountsNearTheCurve) {
    std::vector<Logo> logos = CurveLevels(320);
    logos[0].words.resize(6, ""); // level 1 asks for 3: 1 to 5
    logos[299].words.resize(7);   // level 300 asks for 10: 8 to 12
    logos[315].words.resize(10);  // level 316 asks for 7: 5 to 9
    logos[316].words.resize(5);   // level 317: 5 is still accepted
    // Growing a list leaves blank words, so the changed levels are filled anew. Each one owns 20
    // numbers from 100000 + i * 20 and holds at most 10 words, so no word is used twice.
    for (std::size_t i : {0, 299, 315, 316})
        for (std::size_t w = 0; w < logos[i].words.size(); ++w)
            logos[i].words[w] = Word(100000 + static_cast<int>(i * 20 + w), 6);
    std::vector<ListFinding> findings;
    CurveFindings(logos, findings);
    auto counts = Only(findings, ListRule::WordCount);
    ASSERT_EQ(counts.size(), 3u);
    EXPECT_EQ(counts[0].record, 0u);
    EXPECT_EQ(counts[0].problem, "has 6 words; the curve asks for 3 at level 1 (1 to 5 accepted)");
    EXPECT_EQ(counts[1].record, 299u);
    EXPECT_EQ(counts[2].record, 315u);
    EXPECT_EQ(counts[2].problem,
              "has 10 words; the curve asks for 7 at level 316 (5 to 9 accepted)");
}

TEST(CurveRules, WordLengthGrowsOverTheFirstThreeHundredLevels) {
    struct Case {
        const char* name;
        std::function<int(int)> length;
        std::vector<std::string> blocks; // the blocks found shorter
    };
    // The rule compares average lengths over blocks of 50 levels, each with the block before it.
    // In the fourth case blocks three to six are as short as block two, yet only block two is
    // listed, as the later ones are no shorter than their own predecessor. In the third case 10 of
    // the 50 levels in block two lose a letter, which moves its average by well under one.
    const Case cases[] = {
        {"steady", [](int) { return 5; }, {}},
        {"growing by blocks", [](int level) { return 3 + (level - 1) / 50; }, {}},
        {"a drop of 0.3 letters allowed",
         [](int level) { return level <= 50 ? 5 : (level <= 60 ? 4 : 5); },
         {}},
        {"a drop of one letter in the second block",
         [](int level) { return level <= 50 ? 6 : 5; },
         {"levels 51 to 100"}},
        {"a drop in the last block",
         [](int level) { return level <= 250 ? 6 : 4; },
         {"levels 251 to 300"}},
        // Levels after 300 are the cities' business, and a block not yet whole is not judged.
        {"shorter after level 300", [](int level) { return level <= 300 ? 6 : 3; }, {}},
    };
    for (const Case& c : cases) {
        std::vector<Logo> logos = FreshLevels(340, TargetWordCount, c.length);
        std::vector<ListFinding> findings;
        CurveFindings(logos, findings);
        std::vector<std::string> blocks;
        for (const ListFinding& finding : Only(findings, ListRule::WordLength))
            blocks.push_back(finding.levels);
        EXPECT_EQ(blocks, c.blocks) << c.name;
    }
    std::vector<Logo> partial =
        FreshLevels(120, TargetWordCount, [](int level) { return level <= 100 ? 6 : 3; });
    std::vector<ListFinding> findings;
    CurveFindings(partial, findings);
    EXPECT_TRUE(Only(findings, ListRule::WordLength).empty());
}

TEST(CurveRules, EveryCityAfterLevelThreeHundredEndsHarder) {
    // City 8 holds levels 316 to 365, city 9 levels 366 to 415.
    auto harder = [](int level) { return 4 + ((level - 16) % 50) / 10; };
    struct Case {
        const char* name;
        int levels;
        std::function<int(int)> words;
        std::function<int(int)> length;
        std::size_t findings;
        const char* message;
    };
    // The last ten levels must beat the first ten in both averages, and a tie is reported. In the
    // second case city 7 (266 to 315) has a flat 9 words too, yet one finding is expected: a city
    // that begins before level 301 is not judged.
    const Case cases[] = {
        {"longer words and more of them at the end", 415, TargetWordCount, harder, 0, ""},
        {"the same words a level", 365, [](int) { return 9; }, harder, 1,
         "its last 10 levels average 9.00 words a level, not more than the 9.00 of its first 10"},
        {"the same word length", 365, TargetWordCount, [](int) { return 5; }, 1,
         "its last 10 levels average 5.00 letters a word, not more than the 5.00 of its first 10"},
        {"a city not yet whole", 400, TargetWordCount, harder, 0, ""},
    };
    for (const Case& c : cases) {
        std::vector<Logo> logos = FreshLevels(c.levels, c.words, c.length);
        std::vector<ListFinding> findings;
        CurveFindings(logos, findings);
        auto cities = Only(findings, ListRule::CityCurve);
        ASSERT_EQ(cities.size(), c.findings) << c.name;
        if (!cities.empty()) {
            EXPECT_EQ(cities.front().levels, "city 8 (levels 316 to 365)") << c.name;
            EXPECT_NE(cities.front().problem.find(c.message), std::string::npos)
                << c.name << ": " << cities.front().problem;
        }
    }
}

TEST(ListRules, DailyPuzzlesLookBackOneHundredDays) {
    std::vector<Logo> days = CurveLevels(102);
    // Puts the day in the millions and the month in the ten-thousands: i = 101 adds 17 * 1000000
    // and 3 * 10000 and gives 18042026. Taking 28 days a month keeps each number a real day, but
    // it skips some, so distances here count puzzles, not calendar days.
    for (std::size_t i = 0; i < days.size(); ++i)
        days[i].level =
            1012026 + static_cast<int>(i % 28) * 1000000 + static_cast<int>(i / 28) * 10000;
    days[0].words = {"APPLE", "PEAR", "PLUM"};
    days[1].words = {"ROSE", "LILY", "IRIS"};
    // The 102nd puzzle repeats the 1st, 101 days before, and then the 2nd, 100 days before.
    days[101].words = {"APPLE", "PEAR", "PLUM", "FIG"};
    // Three of the four words come from one puzzle, which is over half, so only the distance of
    // 101 keeps this quiet.
    auto findings = Only(CheckDailyList(days), ListRule::SharedWords);
    EXPECT_TRUE(findings.empty());
    days[101].words = {"ROSE", "LILY", "FIG"};
    findings = Only(CheckDailyList(days), ListRule::SharedWords);
    ASSERT_EQ(findings.size(), 1u);
    EXPECT_EQ(findings.front().record, 101u);
    EXPECT_NE(findings.front().problem.find("were all in the puzzle of"), std::string::npos)
        << findings.front().problem;
    // A calendar keeps no level order: no word-count curve, no repeat rules.
    EXPECT_TRUE(
        Only(CheckDailyList({Level({"APPLE"}), Level({"APPLE"})}), ListRule::RepeatGap).empty());
}

TEST(ListRules, FiguresCountWordsAndLevelsOverEachLimit) {
    // Level 3 takes 2 of its 4 words from level 2, exactly half, so shared words stay at 0, while
    // SUN inside SUNNY counts once. OCEAN is listed in level 1 but has no board to be read on.
    std::vector<Logo> logos = {Level({"OCEAN", "WAVE", "SHELL"}), Level({"PEAR", "PLUM", "FIG"}),
                               Level({"PEAR", "PLUM", "SUN", "SUNNY"})};
    auto findings = CheckLevelList(logos, "en");
    ListFigures figures = FiguresOf(logos, findings);
    EXPECT_EQ(figures.distinctWords, 8u);
    EXPECT_EQ(figures.repeatedWords, 2u);
    // Level 3: PEAR and PLUM both back too soon, yet one level over the repeat gap.
    EXPECT_EQ(figures.overLimit[ListRule::RepeatGap], 1u);
    EXPECT_EQ(figures.overLimit[ListRule::Containment], 1u);
    EXPECT_EQ(figures.overLimit[ListRule::SharedWords], 0u);
    EXPECT_EQ(figures.overLimit[ListRule::Tutorial], 1u); // level 1 has no board here
    std::string text = FiguresText(figures, false);
    EXPECT_NE(text.find("8 distinct words, 2 repeated; levels over the limits: shared words 0, "
                        "repeat gap 1, repeat count 0, word in word 1, tutorial word 1"),
              std::string::npos)
        << text;
}

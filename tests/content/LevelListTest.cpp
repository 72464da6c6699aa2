/*
 * Checks the reading of level lists, daily puzzles and word lists from JSON, and the choice of a
 * level from them. Small helpers build the list texts, so a case can damage one detail and look
 * for the message it causes. Readers return nothing for a language code they do not serve, and
 * throw a ResourceError naming the file when a text is absent or malformed. A daily puzzle is
 * chosen by a date packed into one number, a normal level by its position.
 */
#include "content/GetLogo.h"
#include "content/LevelChoice.h"
#include "content/WordList.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace {

// Puts set and words into the JSON as they are, without escaping; words is a whole JSON array, not
// a single word.
std::string Record(const std::string& set, int row, int column, int level = 0,
                   const std::string& words = R"(["AB"])") {
    return R"({"generated_set":")" + set + R"(","words":)" + words + R"(,"row":)" +
           std::to_string(row) + R"(,"column":)" + std::to_string(column) +
           R"(,"subject":"Test","level":)" + std::to_string(level) + "}";
}

std::string List(const std::vector<std::string>& records) {
    std::string json = R"({"logosarray":[)";
    for (std::size_t i = 0; i < records.size(); ++i)
        json += (i ? "," : "") + records[i];
    return json + "]}";
}

// Other exception types pass through and fail the test. If nothing is thrown, the returned text
// holds no file name, so the caller's check for one fails too.
std::string ErrorOf(const std::string& json) {
    try {
        GetLogo::Parse(json, "database/LogoListXX.json");
    } catch (const ResourceError& error) {
        return error.what();
    }
    return "no error";
}

} // namespace

TEST(DateKey, WritesDayMonthYearAsOneNumber) {
    // Day times 1000000 plus month times 10000 plus year: 1000000 + 110000 + 2024 = 1112024. A
    // leading zero of the day is lost, so these keys have seven or eight digits.
    EXPECT_EQ(DateKey({2024, 11, 1}), 1112024);
    EXPECT_EQ(DateKey({2024, 11, 10}), 10112024);
    EXPECT_EQ(DateKey({2024, 3, 5}), 5032024);
    EXPECT_EQ(DateKey({2025, 12, 17}), 17122025);
}

TEST(DateKey, ReadsBackOnlyRealDays) {
    struct Case {
        int key;
        std::optional<LocalDate> date;
    };
    // The refused keys include numbers that split cleanly but name no day: 29022027 is 29 February
    // of a common year, 1132026 has month 13, and 12026 is month 1 of 2026 with day 0.
    for (const Case& c :
         {Case{5032024, LocalDate{2024, 3, 5}}, Case{31122028, LocalDate{2028, 12, 31}},
          Case{29022028, LocalDate{2028, 2, 29}}, Case{29022027, std::nullopt},
          Case{32012026, std::nullopt}, Case{1132026, std::nullopt}, Case{12026, std::nullopt},
          Case{-5032024, std::nullopt}, Case{7, std::nullopt}})
        EXPECT_EQ(DateOfKey(c.key), c.date) << c.key;
}

TEST(LevelChoice, PicksByPositionAndDailyByLastMatchingDate) {
    std::vector<Logo> levels(3);
    for (int i = 0; i < 3; ++i)
        levels[i].subject = "level " + std::to_string(i + 1);
    // Positions count from 1, so 3 is the last of the three levels, and both 4 and 0 give a null
    // pointer.
    EXPECT_EQ(ChooseLevel(levels, 3)->subject, "level 3");
    EXPECT_EQ(ChooseLevel(levels, 4), nullptr) << "past the last level the game is finished";
    EXPECT_EQ(ChooseLevel(levels, 0), nullptr);

    std::vector<Logo> daily(4);
    // For a daily puzzle the last field, the level number elsewhere, holds its date key.
    daily[0] = {"A", {"A"}, 1, 1, "first", 1112024};
    daily[1] = {"B", {"B"}, 1, 1, "tenth", 10112024};
    daily[2] = {"C", {"C"}, 1, 1, "first again", 1112024};
    daily[3] = {"D", {"D"}, 1, 1, "other", 2112024};
    // Records 0 and 2 share the key 1112024, and the later one in the list wins.
    EXPECT_EQ(ChooseDailyPuzzle(daily, {2024, 11, 1})->subject, "first again");
    EXPECT_EQ(ChooseDailyPuzzle(daily, {2024, 11, 10})->subject, "tenth");
    EXPECT_EQ(ChooseDailyPuzzle(daily, {2024, 11, 3}), nullptr);
}

TEST(GetLogo, ReadsRecordsInFileOrderCountingCellsByCodePoint) {
    TempDir dir;
    // The first set has six code points, matching 2 x 3, but 16 bytes, so counting bytes would
    // refuse this record.
    dir.Write("database/LogoListJA.json",
              List({Record("ぴーなっつ0", 2, 3, 7, R"(["ぴーなっつ"])"), Record("AB", 1, 2)}));
    TextResources resources(dir.path);
    auto levels = GetLogo(resources).LoadLogoList("ja");
    ASSERT_TRUE(levels);
    ASSERT_EQ(levels->size(), 2u);
    EXPECT_EQ((*levels)[0], (Logo{"ぴーなっつ0", {"ぴーなっつ"}, 2, 3, "Test", 7}));
    EXPECT_EQ((*levels)[1].generated_set, "AB");
}

TEST(GetLogo, ReadsNothingForCodesOutsideTheNine) {
    TempDir dir; // empty: a read would fail
    TextResources resources(dir.path);
    GetLogo reader(resources);
    for (const char* code : {"EN", "pt", "", "tr; DROP TABLE User"})
        EXPECT_FALSE(reader.LoadLogoList(code)) << code;
    // The daily reader turns down en without a read, while for ru, in a test below, it does look
    // for a file.
    EXPECT_FALSE(reader.LoadDailyPuzzleList("en"));
    EXPECT_FALSE(WordList(resources).LoadWordList("EN"));
}

TEST(GetLogo, ReportsTheFileAndLevelOfABadRecord) {
    struct Case {
        std::string json;
        std::string expected;
    };
    // Messages count levels from 1. In the first case the second record has 3 characters for 1 x 2
    // cells, so level 2 is named. A quoted number is not converted, so a row given as "1" counts
    // as the wrong type.
    const Case cases[] = {
        {List({Record("AB", 1, 2), Record("ABC", 1, 2)}),
         "level 2: \"generated_set\" holds 3 characters, not row x column = 2"},
        {List(
             {R"({"generated_set":"AB","words":["AB"],"row":"1","column":2,"subject":"S","level":0})"}),
         "level 1: \"row\" is not an integer"},
        {List(
             {R"({"generated_set":"AB","words":"AB","row":1,"column":2,"subject":"S","level":0})"}),
         "level 1: \"words\" is not an array"},
        {List({R"({"generated_set":"AB","words":["AB"],"row":1,"column":2,"level":0})"}),
         "level 1: \"subject\" is missing"},
        {List({Record("", 0, 0)}), "level 1: the board size 0x0 has no cells"},
        {R"({"logosarray":[)" + Record("AB", 1, 2) + ",", "invalid JSON"},
        {R"({"levels":[]})", "invalid JSON"},
        {"not json", "invalid JSON"},
        {"", "invalid JSON"},
        {"   ", "invalid JSON"},
    };
    for (const Case& c : cases) {
        std::string message = ErrorOf(c.json);
        EXPECT_NE(message.find("database/LogoListXX.json: "), std::string::npos) << message;
        EXPECT_NE(message.find(c.expected), std::string::npos) << message;
    }
}

TEST(GetLogo, ReportsAMissingResourceByFile) {
    TempDir dir;
    TextResources resources(dir.path);
    try {
        GetLogo(resources).LoadDailyPuzzleList("ru");
        FAIL() << "a missing list was accepted";
    } catch (const ResourceError& error) {
        EXPECT_EQ(error.file, dir.path / "dailyPuzzleDatabase/DailyPuzzleListRU.json");
        EXPECT_NE(std::string(error.what()).find("missing"), std::string::npos);
    }
}

TEST(WordList, HoldsEachWordOnceWithExactCase) {
    TempDir dir;
    dir.Write("wordlists/tr.json", R"({"wordsarray":["ŞEKER","ELMA","ŞEKER","elma","İ\u0130"]})");
    TextResources resources(dir.path);
    auto words = WordList(resources).LoadWordList("tr");
    ASSERT_TRUE(words);
    // Five entries with ŞEKER twice leave four; ELMA and elma count as two words.
    EXPECT_EQ(words->Size(), 4u);
    EXPECT_TRUE(words->Contains("ŞEKER"));
    EXPECT_TRUE(words->Contains("elma"));
    EXPECT_TRUE(words->Contains("İİ")) << "escapes are decoded";
    EXPECT_FALSE(words->Contains("Elma"));
    EXPECT_FALSE(words->Contains("ŞEKE"));
}

TEST(WordList, RejectsANonStringWord) {
    try {
        WordList::Parse(R"({"wordsarray":["A",7]})", "wordlists/en.json");
        FAIL() << "a number was taken for a word";
    } catch (const ResourceError& error) {
        EXPECT_STREQ(error.what(), "wordlists/en.json: word 2 of \"wordsarray\" is not a string");
    }
}

TEST(WordSet, GrowsAndKeepsInsertionOrder) {
    WordSet set;
    for (int i = 0; i < 5000; ++i)
        EXPECT_TRUE(set.Insert("W" + std::to_string(i)));
    EXPECT_FALSE(set.Insert("W42"));
    EXPECT_EQ(set.Size(), 5000u);
    EXPECT_TRUE(set.Contains("W4999"));
    EXPECT_FALSE(set.Contains("W5000"));
    EXPECT_FALSE(set.Contains(""));
    EXPECT_EQ(set.Words()[17], "W17");
}

TEST(WordList, ReadsEscapesAndReportsSyntaxErrorsByPosition) {
    // The last word is a surrogate pair: its two escapes together stand for one code point,
    // U+1F600, whose UTF-8 form is the four bytes checked below.
    WordSet words = WordList::Parse(
        " {\n \"wordsarray\" : [ \"A\\\"B\", \"\\u00c7\\u0130\" ,\"\\ud83d\\ude00\"]\n}\n",
        "wordlists/en.json");
    EXPECT_TRUE(words.Contains("A\"B"));
    EXPECT_TRUE(words.Contains("Çİ"));
    EXPECT_TRUE(words.Contains("\xF0\x9F\x98\x80"));

    struct Case {
        const char* json;
        const char* message;
    };
    // Columns count from 1 and point at the offending character: in the first case the 15
    // characters up to the opening bracket, the quoted A and the comma take 19 places, so the
    // closing bracket is column 20.
    const Case cases[] = {
        {R"({"wordsarray":["A",]})", "at line 1, column 20: a character that starts no JSON value"},
        {"{\"wordsarray\":[\"A\"]}\n x",
         "at line 2, column 2: text after the end of the JSON value"},
        {R"({"wordsarray":["A\q"]})", "at line 1, column 19: an unknown escape after a backslash"},
        {"{\"wordsarray\":[\"\xC3\"]}", "at line 1, column 17: a byte that is not UTF-8"},
        {R"({"wordsarray":["A")", "the text ends inside an array: it is not closed with ']'"},
        {R"({"words":["A"]})", "not an object with a \"wordsarray\" array"},
        {"", "invalid JSON"},
        {"[1,2", "invalid JSON"},
    };
    for (const Case& c : cases) {
        try {
            WordList::Parse(c.json, "wordlists/en.json");
            ADD_FAILURE() << "accepted " << c.json;
        } catch (const ResourceError& error) {
            EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
        }
    }
    // Other members are the general parser's: still read, the words found.
    EXPECT_TRUE(WordList::Parse(R"({"version":2,"wordsarray":["OK"]})", "x").Contains("OK"));
}

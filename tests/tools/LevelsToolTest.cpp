/*
 * Runs the level tool as a separate process on small folders of made-up content and judges it by
 * exit code, printed text and the JSON lists it leaves behind. The build tests write text sources,
 * build them and read the lists back through GetLogo::Parse, in several cases following up with a
 * check of the same folder. The check tests write the JSON lists by hand, either sound or with a
 * chosen fault. Faults are kept in tables of cases, and each case gets its own folder so that no
 * file reaches the next one. Exit code 0 stands for success, 1 for faulty or missing content and 2
 * for a refused command line.
 */
#include "content/GetLogo.h"
#include "support/RunCommand.h"
#include "support/TempDir.h"
#include "zephyra-levels/LevelRules.h"
#include "zephyra-levels/TutorialWord.h"

#include <cctype>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>

namespace {

// Runs zephyra-levels with its root in `dir`.
CommandResult Levels(const TempDir& dir, const std::string& arguments) {
    // The single quotes keep a path with spaces together as one shell word. `arguments` stays
    // unquoted so that the shell splits text such as "build en es" into separate arguments.
    return RunCommand(std::string("'") + ZEPHYRA_LEVELS_EXE + "' " + arguments + " --root '" +
                      dir.path.string() + "'");
}

// A file that cannot be opened gives an empty string rather than an error, so a caller that
// compares two results must also check that they are not empty.
std::string ReadAll(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Level 1 holds the English tutorial word, OCEAN.
const char* EN_LEVELS = "# the sea first\n"
                        "The sea | OCEAN WAVE SHELL\n"
                        "\n"
                        "Fruit | PEAR PLUM FIG LIME | 5x6\n"
                        "Harbour | SAILOR ANCHOR HARBOUR FISH TIDE\n";

// One level record; the board text is row by row from the top.
std::string Record(const std::string& board, const std::string& words, int rows, int columns,
                   int level = 1) {
    // Both texts are pasted in without escaping, so `words` must already hold quoted JSON strings
    // separated by commas. The board "000CAT" with 2 rows and 3 columns means an empty row above
    // CAT. The length is not compared with rows x columns here, which lets a case break that rule
    // on purpose.
    return "{\"generated_set\": \"" + board + "\", \"words\": [" + words +
           "], \"row\": " + std::to_string(rows) + ", \"column\": " + std::to_string(columns) +
           ", \"subject\": \"Test\", \"level\": " + std::to_string(level) + "}";
}

// Keeps the records in the order given. A record's own level value is independent of its place in
// the list, and the daily cases use that to store a date key there.
std::string List(const std::vector<std::string>& records) {
    std::string text = "{\"logosarray\": [";
    for (std::size_t i = 0; i < records.size(); ++i)
        text += (i ? ", " : "") + records[i];
    return text + "]}";
}

// A list of one record, which takes the default level number 1.
std::string ListJson(const std::string& board, const std::string& words, int rows, int columns) {
    return List({Record(board, words, rows, columns)});
}

// The command fails (exit code 1) and its output names every one of `expected`.
void ExpectFailureNaming(const CommandResult& result, const std::string& name,
                         const std::vector<const char*>& expected) {
    // These expectations do not stop the test, so one run reports every missing text of a case
    // together with the tool's output.
    EXPECT_EQ(result.exitCode, 1) << name << "\n" << result.output;
    for (const char* text : expected)
        EXPECT_NE(result.output.find(text), std::string::npos)
            << name << ": no \"" << text << "\" in\n"
            << result.output;
}

} // namespace

TEST(LevelsBuild, LaysEveryLevelIntoAListThatPassesCheck) {
    TempDir dir;
    dir.Write("content/levels/en.txt", EN_LEVELS);
    CommandResult build = Levels(dir, "build en");
    ASSERT_EQ(build.exitCode, 0) << build.output;
    // The three levels have 3 + 4 + 5 = 12 words; the comment line and the empty line of the
    // source are not counted.
    EXPECT_NE(build.output.find("3 levels, 12 words"), std::string::npos) << build.output;

    auto file = dir.path / "resources/database/LogoListEN.json";
    auto logos = GetLogo::Parse(ReadAll(file), file);
    // Must stop the test on failure, because the lines below index into the list.
    ASSERT_EQ(logos.size(), 3u);
    EXPECT_EQ(logos[0].words, (std::vector<std::string>{"OCEAN", "WAVE", "SHELL"}));
    EXPECT_EQ(logos[0].subject, "The sea");
    // The source fixes this board as 5x6, which is rows first and columns second.
    EXPECT_EQ(logos[1].row, 5);
    EXPECT_EQ(logos[1].column, 6);
    // Levels are numbered from 1 in source order, without a gap for the skipped lines.
    for (std::size_t i = 0; i < logos.size(); ++i)
        EXPECT_EQ(logos[i].level, static_cast<int>(i + 1));
    // Level 1 takes the curve's first board; level 3's 27 letters need a larger one.
    EXPECT_EQ(logos[0].row, 4);
    // Level 1 has 5 + 4 + 5 = 14 letters for these 4 x 5 = 20 cells.
    EXPECT_EQ(logos[0].column, 5);
    EXPECT_GE(logos[2].row * logos[2].column, 35);

    // Checks the folder just built, so the builder and the checker have to agree on the rules.
    // This includes the one that level 1 holds OCEAN readable forwards.
    CommandResult check = Levels(dir, "check en");
    EXPECT_EQ(check.exitCode, 0) << check.output;
    EXPECT_NE(check.output.find("en levels"), std::string::npos) << check.output;
}

// Two folders with equal sources are built with a different number of jobs and with the languages
// named in a different order. Neither may change a byte of the output, so a layout must not depend
// on which job finishes first or on random numbers shared between languages.
TEST(LevelsBuild, SameInputGivesTheSameOutput) {
    TempDir first;
    TempDir second;
    const std::string daily = "2026-01-01 | Frutas | PERA UVA LIMON\n"
                              "2026-01-02 | Colores | ROJO AZUL VERDE NEGRO\n";
    for (const TempDir* dir : {&first, &second}) {
        dir->Write("content/levels/en.txt", EN_LEVELS);
        dir->Write("content/levels/es.txt", "Frutas | PERA UVA LIMON\n");
        dir->Write("content/daily/es.txt", daily);
    }
    ASSERT_EQ(Levels(first, "build en es --jobs 1").exitCode, 0);
    ASSERT_EQ(Levels(second, "build es en --jobs 8").exitCode, 0);
    for (const char* output :
         {"resources/database/LogoListEN.json", "resources/database/LogoListES.json",
          "resources/dailyPuzzleDatabase/DailyPuzzleListES.json"}) {
        std::string a = ReadAll(first.path / output);
        // Two missing files would both read as empty and compare equal, so this rules that out
        // first.
        EXPECT_FALSE(a.empty()) << output;
        EXPECT_EQ(a, ReadAll(second.path / output)) << output;
    }
    auto file = first.path / "resources/dailyPuzzleDatabase/DailyPuzzleListES.json";
    auto puzzles = GetLogo::Parse(ReadAll(file), file);
    ASSERT_EQ(puzzles.size(), 2u);
    // The key is day x 1000000 + month x 10000 + year: 1000000 + 10000 + 2026 = 1012026. The day
    // has no leading zero.
    EXPECT_EQ(puzzles[0].level, 1012026); // the date key of 1 January 2026
    EXPECT_EQ(puzzles[1].level, 2012026);
}

TEST(LevelsBuild, ReportsBadSourceLinesAndWritesNothing) {
    struct Case {
        const char* name;
        const char* file;
        const char* text;
        std::vector<const char*> expected; // texts the output must contain
    };
    // Each source has one fault, with the rest kept valid so that the message can only come from
    // that fault. On the 2x5 board, for example, GREEN just fits the 5 columns, but the 3 + 4 + 5
    // = 12 letters exceed its 10 cells. YELLOW has 6 letters against the 5 columns of a 4x5 board.
    // The number after the file name is the source line, counted from 1, so a fault on the second
    // line must be reported as 2.
    const Case cases[] = {
        {"a line without the separator",
         "content/levels/en.txt",
         "Colours | RED BLUE GREEN\nFruit PEAR PLUM FIG\n",
         {"content/levels/en.txt:2", "expected"}},
        {"a word outside the alphabet",
         "content/levels/en.txt",
         "Colours | RED BLUE GREEN\nCafé | CAFÉ TEA\n",
         {"content/levels/en.txt:2 (level 2)", "\"CAFÉ\"", "\"É\""}},
        {"a word too short",
         "content/levels/en.txt",
         "Colours | RED BLUE GO\n",
         {"content/levels/en.txt:1", "\"GO\"", "shorter than 3"}},
        {"a word wider than a fixed board",
         "content/levels/en.txt",
         "Colours | RED BLUE YELLOW | 4x5\n",
         {"\"YELLOW\"", "5 columns"}},
        {"too many words",
         "content/levels/en.txt",
         "Lots | ONE TWO SIX TEN RED TAN SUN CAT DOG PIG COW HEN OWL ANT BEE\n",
         {"has 15 words"}},
        {"a board size out of range",
         "content/levels/en.txt",
         "Colours | RED BLUE | 9x12\n",
         {"9x12", "outside"}},
        {"more letters than a fixed board holds",
         "content/levels/en.txt",
         "Colours | RED BLUE GREEN | 2x5\n",
         {"do not fit on a 2x5 board"}},
        {"a word listed twice",
         "content/levels/en.txt",
         "Colours | RED BLUE RED\n",
         {"\"RED\" is listed twice"}},
        {"a daily date twice",
         "content/daily/es.txt",
         "2026-01-01 | Frutas | PERA UVA LIMON\n2026-01-01 | Colores | ROJO AZUL VERDE\n",
         {"content/daily/es.txt:2", "2026-01-01 already has the puzzle of line 1"}},
        {"a day that does not exist",
         "content/daily/es.txt",
         "2026-02-30 | Frutas | PERA UVA LIMON\n",
         {"\"2026-02-30\" is not a date"}},
    };
    for (const Case& c : cases) {
        TempDir dir;
        // The kind of case follows from its path. A daily case builds Spanish and the others
        // English, and the expected output file is chosen to match.
        bool daily = std::string(c.file).find("daily") != std::string::npos;
        // Gives the daily cases a sound level source, so that the daily file holds the only fault.
        if (daily)
            dir.Write("content/levels/es.txt", "Frutas | PERA UVA LIMON\n");
        dir.Write(c.file, c.text);
        // An output from an earlier build must survive a failed one untouched.
        auto output = dir.path / (daily ? "resources/dailyPuzzleDatabase/DailyPuzzleListES.json"
                                        : "resources/database/LogoListEN.json");
        // Write wants a path below the folder, so the folder's own part is taken off again.
        dir.Write(output.lexically_relative(dir.path).string(), "earlier");
        ExpectFailureNaming(Levels(dir, daily ? "build es" : "build en"), c.name, c.expected);
        EXPECT_EQ(ReadAll(output), "earlier") << c.name;
        // The old output must be the only entry left in its folder; a temporary file from an
        // abandoned write would show up here.
        for (const auto& entry : std::filesystem::directory_iterator(output.parent_path()))
            EXPECT_EQ(entry.path(), output) << c.name << ": a stray file";
    }
}

// A plain build covers all languages and fails on a missing source. When languages are named, a
// missing source is only reported as skipped and the others are still built.
TEST(LevelsBuild, MissingSourcesFailUnlessLanguagesAreNamed) {
    TempDir dir;
    dir.Write("content/levels/en.txt", EN_LEVELS);
    // Only English has a source here, so the missing files named below belong to other languages:
    // a level source for German and a daily source for Turkish.
    CommandResult all = Levels(dir, "build");
    EXPECT_EQ(all.exitCode, 1);
    EXPECT_NE(all.output.find("content/levels/de.txt: the file is missing"), std::string::npos)
        << all.output;
    EXPECT_NE(all.output.find("content/daily/tr.txt: the file is missing"), std::string::npos)
        << all.output;

    CommandResult named = Levels(dir, "build en de");
    EXPECT_EQ(named.exitCode, 0) << named.output;
    EXPECT_NE(named.output.find("skipped: content/levels/de.txt is missing"), std::string::npos)
        << named.output;
    // The skipped language must not keep the English list from being written.
    EXPECT_TRUE(std::filesystem::exists(dir.path / "resources/database/LogoListEN.json"));
}

TEST(LevelsCheck, ReportsEachFaultWithFileLevelAndReason) {
    struct Case {
        const char* name;
        const char* file;
        std::string text;
        std::vector<const char*> expected;
    };
    const char* LEVELS = "resources/database/LogoListEN.json";
    const char* DAILY = "resources/dailyPuzzleDatabase/DailyPuzzleListES.json";
    const std::string sol = "\"SOL\"";
    // The texts matter more than the exit code, which is 1 for every fault. In "CDTAOG" the rows
    // are CDT and AOG: all letters of CAT and DOG are there, but neither word stands in a straight
    // line, so the board cannot be cleared. In the daily cases "level 2" is the place in the list
    // while the date comes from the key: 32012026 would be day 32 of January, and 28022026
    // followed by 2032026 leaves out 1 March, as 2026 is no leap year. The faulty dictionary
    // expects six messages from one run, so checking must go on after the first.
    const Case cases[] = {
        {"a board that cannot be cleared",
         LEVELS,
         ListJson("CDTAOG", "\"CAT\", \"DOG\"", 2, 3),
         {"LogoListEN.json: level 1", "cannot be cleared"}},
        {"a board with a letter too many",
         LEVELS,
         ListJson("00XCAT", "\"CAT\"", 2, 3),
         {"level 1", "extra X"}},
        {"a word with a comma",
         LEVELS,
         ListJson("0000CA,T", "\"CA,T\"", 2, 4),
         {"level 1", "contains \",\""}},
        {"a lower-case word", LEVELS, ListJson("000cat", "\"cat\"", 2, 3), {"level 1", "\"c\""}},
        {"a word wider than the board",
         LEVELS,
         ListJson("0CA0TS", "\"CATS\"", 2, 3),
         {"level 1", "more than the board's 3 columns"}},
        {"too many words",
         LEVELS,
         ListJson("000CAT",
                  "\"CAT\", \"CAT\", \"CAT\", \"CAT\", \"CAT\", \"CAT\", \"CAT\", "
                  "\"CAT\", \"CAT\", \"CAT\", \"CAT\", \"CAT\", \"CAT\", \"CAT\", \"CAT\"",
                  2, 3),
         {"level 1", "has 15 words"}},
        {"a board text of the wrong length",
         LEVELS,
         ListJson("0CAT", "\"CAT\"", 2, 3),
         {"LogoListEN.json", "level 1", "row x column"}},
        {"the second level faulty",
         LEVELS,
         List({Record("000CAT", "\"CAT\"", 2, 3), Record("000CTA", "\"CAT\"", 2, 3, 2)}),
         {"LogoListEN.json: level 2", "cannot be cleared"}},
        {"not JSON", LEVELS, "{\"logosarray\": [", {"LogoListEN.json", "invalid JSON"}},
        {"a daily day twice",
         DAILY,
         List({Record("000SOL", sol, 2, 3, 1012026), Record("000SOL", sol, 2, 3, 1012026)}),
         {"DailyPuzzleListES.json: level 2", "2026-01-01 already has level 1"}},
        {"a daily key that is no day",
         DAILY,
         List({Record("000SOL", sol, 2, 3, 1012026), Record("000SOL", sol, 2, 3, 32012026)}),
         {"DailyPuzzleListES.json: level 2", "32012026 is not the date key of a real day"}},
        {"a day left out",
         DAILY,
         List({Record("000SOL", sol, 2, 3, 28022026), Record("000SOL", sol, 2, 3, 2032026)}),
         {"DailyPuzzleListES.json: no puzzle for 2026-03-01"}},
        {"a dictionary with faults",
         "resources/wordlists/en.json",
         "{\"wordsarray\": [\"CAT\", \"DOG\", \"CAT\", \"dog\", \"CAFÉ\", \"GO\", "
         "\"ABCDEFGHIJK\", 7]}",
         {"en.json: word 3: \"CAT\" is listed twice", "word 4: \"dog\" is not in upper case",
          "word 5: \"CAFÉ\" has \"É\"", "word 6: \"GO\" has 2 letters",
          "word 7: \"ABCDEFGHIJK\" has 11 letters", "word 8: is not a string"}},
        {"a dictionary of another form",
         "resources/wordlists/en.json",
         "{\"wordsarray\": [\"CAT\"], \"extra\": 1}",
         {"en.json", "only member"}},
    };
    for (const Case& c : cases) {
        TempDir dir;
        bool daily = std::string(c.file) == DAILY;
        // Daily and dictionary cases also get a level list of the same language, so that it is
        // present beside the file under test. A case on the level list itself writes only that
        // file.
        if (daily)
            dir.Write("resources/database/LogoListES.json", ListJson("000SOL", sol, 2, 3));
        else if (std::string(c.file) != LEVELS)
            dir.Write(LEVELS, ListJson("000CAT", "\"CAT\"", 2, 3));
        dir.Write(c.file, c.text);
        ExpectFailureNaming(Levels(dir, daily ? "check es" : "check en"), c.name, c.expected);
    }
}

TEST(LevelsCheck, PassesSoundResourcesAndNeedsThemAllWithoutLanguages) {
    TempDir dir;
    // VERANO is the Spanish tutorial word and stands forwards on level 1. AMOR is laid as ROMA on
    // level 2, which shows that other words may read backwards.
    dir.Write(
        "resources/database/LogoListES.json",
        List({Record("VERANO", "\"VERANO\"", 1, 6), Record("000000ROMA", "\"AMOR\"", 2, 5, 2)}));
    // The two days follow each other across the end of a year, although the key falls from
    // 31122026 to 1012027. Days therefore have to be compared as dates and not as plain numbers.
    dir.Write("resources/dailyPuzzleDatabase/DailyPuzzleListES.json",
              List({Record("000SOL", "\"SOL\"", 2, 3, 31122026),
                    Record("000000ROMA", "\"AMOR\"", 2, 5, 1012027)}));
    // AÑO has to pass because Ñ belongs to the Spanish alphabet, unlike the É that the English
    // dictionary refuses.
    dir.Write("resources/wordlists/es.json",
              "{\"wordsarray\": [\"SOL\", \"AMOR\", \"AÑO\", \"VERANO\"]}");
    CommandResult named = Levels(dir, "check es");
    EXPECT_EQ(named.exitCode, 0) << named.output;
    EXPECT_NE(named.output.find("es levels      2 levels, 2 words"), std::string::npos)
        << named.output;

    // Without a named language the check wants the files of all languages, so the same sound
    // Spanish folder now fails over the German list.
    CommandResult all = Levels(dir, "check");
    EXPECT_EQ(all.exitCode, 1) << all.output;
    EXPECT_NE(all.output.find("resources/database/LogoListDE.json: the file is missing"),
              std::string::npos)
        << all.output;
}

TEST(LevelsTool, RefusesBadCommandLines) {
    TempDir dir;
    // Covers an unknown language, a language code in upper case, a job count of zero, an unknown
    // option and a job count that is not a number. The folder is empty, so exit code 2 instead of
    // 1 also shows that the command line is refused before content is looked for.
    for (const char* arguments :
         {"build xx", "check EN", "build --jobs 0", "check --frobnicate", "build --jobs many"}) {
        CommandResult result = Levels(dir, arguments);
        EXPECT_EQ(result.exitCode, 2) << arguments << "\n" << result.output;
        EXPECT_NE(result.output.find("Usage: zephyra-levels"), std::string::npos) << arguments;
    }
}

// Japanese allows words of two kana such as ねこ, where an English word of two letters is refused as
// too short. Kana take several bytes each in UTF-8, so lengths and board cells have to be counted
// in letters.
TEST(LevelsBuild, LaysJapaneseBoardsOfKanaWithTwoLetterWords) {
    TempDir dir;
    dir.Write("content/levels/ja.txt",
              "おやつ | ぴーなっつ あめ もち\nどうぶつ | ねこ いぬ うさぎ\n");
    CommandResult build = Levels(dir, "build ja");
    ASSERT_EQ(build.exitCode, 0) << build.output;
    auto file = dir.path / "resources/database/LogoListJA.json";
    auto logos = GetLogo::Parse(ReadAll(file), file);
    ASSERT_EQ(logos.size(), 2u);
    EXPECT_EQ(logos[1].words, (std::vector<std::string>{"ねこ", "いぬ", "うさぎ"}));
    CommandResult check = Levels(dir, "check ja");
    EXPECT_EQ(check.exitCode, 0) << check.output;

    // Replaces the earlier source. ネコ is the same word in katakana, which the Japanese board
    // alphabet does not contain, and the message must name the first such letter.
    dir.Write("content/levels/ja.txt", "どうぶつ | ネコ いぬ\n");
    CommandResult katakana = Levels(dir, "build ja");
    EXPECT_EQ(katakana.exitCode, 1);
    EXPECT_NE(katakana.output.find("\"ネ\", which is not a letter of the ja board alphabet"),
              std::string::npos)
        << katakana.output;
}

TEST(LevelsBuild, LaysEveryLanguagesTutorialWordForwardsOnLevelOne) {
    struct Case {
        const char* language;
        const char* level; // level 1, holding the word its "tutorialswipe" text names
        const char* word;
    };
    // Every row holds its language's tutorial word as the first of three words. A change to a
    // language's tutorial word has to be made here as well, or this test no longer covers the word
    // the player is asked to swipe.
    const Case cases[] = {
        {"tr", "Tatlılar | ŞEKER BAL LOKUM", "ŞEKER"},
        {"en", "The sea | OCEAN WAVE SHELL", "OCEAN"},
        {"de", "Am Meer | MEER WELLE BOOT", "MEER"},
        {"es", "Vacaciones | VERANO PLAYA SOL", "VERANO"},
        {"fr", "Couleurs | JAUNE ROUGE VERT", "JAUNE"},
        {"it", "Colori | BIANCO ROSSO NERO", "BIANCO"},
        {"ja", "おやつ | ぴーなっつ せんべい くっきー", "ぴーなっつ"},
        {"nl", "Windstreken | OOST WEST ZUID", "OOST"},
        {"ru", "Погода | ДОЖДЬ СНЕГ ВЕТЕР", "ДОЖДЬ"},
    };
    for (const Case& c : cases) {
        TempDir dir;
        dir.Write(std::string("content/levels/") + c.language + ".txt",
                  std::string(c.level) + "\n");
        CommandResult build = Levels(dir, std::string("build ") + c.language);
        ASSERT_EQ(build.exitCode, 0) << c.language << "\n" << build.output;
        std::string code = c.language;
        // The list's file name carries the language code in upper case, "tr" giving
        // LogoListTR.json. The cast is needed because toupper is undefined for negative char
        // values.
        for (char& letter : code)
            letter = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
        auto file = dir.path / ("resources/database/LogoList" + code + ".json");
        auto logos = GetLogo::Parse(ReadAll(file), file);
        ASSERT_EQ(logos.size(), 1u) << c.language;
        // Tests the built board directly, so that the result does not rest on the checker alone.
        EXPECT_TRUE(ReadsForwards(GridOf(logos[0]), c.word))
            << c.language << ": " << logos[0].generated_set;
        CommandResult check = Levels(dir, std::string("check ") + c.language);
        // The checker must agree by counting no tutorial faults. Only this figure is compared
        // here; the exit code is not.
        EXPECT_NE(check.output.find("tutorial word 0"), std::string::npos) << c.language << "\n"
                                                                           << check.output;
    }
}

TEST(LevelsCheck, NamesLanguageLevelAndWordsOfEveryListRule) {
    struct Case {
        const char* name;
        const char* file;
        std::string text;
        std::vector<const char*> expected;
    };
    const char* LEVELS = "resources/database/LogoListEN.json";
    const char* DAILY = "resources/dailyPuzzleDatabase/DailyPuzzleListES.json";
    const std::string ocean = Record("OCEAN", "\"OCEAN\"", 1, 5);
    // Apart from the two tutorial cases, the English lists start with OCEAN on level 1, which
    // keeps the tutorial rule quiet while another rule is tested. Level 3 repeats both words of
    // level 2 and so breaks two rules at once: too many shared words, and a word that returns
    // after only 1 level. The closing figures count levels and not messages, so repeat gap is 1
    // although both CAT and DOG return. A daily finding names the date beside the place in the
    // list, 2012026 becoming 2026-01-02.
    const Case cases[] = {
        {"the tutorial word missing",
         LEVELS,
         List({Record("000CAT", "\"CAT\"", 2, 3)}),
         {"LogoListEN.json: level 1 (en): does not hold \"OCEAN\""}},
        {"the tutorial word reversed",
         LEVELS,
         List({Record("NAECO", "\"OCEAN\"", 1, 5)}),
         {"level 1 (en): the tutorial word \"OCEAN\" does not read forwards"}},
        {"most words of an earlier level",
         LEVELS,
         List({ocean, Record("CATDOG", "\"CAT\", \"DOG\"", 1, 6, 2),
               Record("CATDOG", "\"CAT\", \"DOG\"", 1, 6, 3)}),
         {"level 3 (en): \"CAT\" and \"DOG\" (2 of its 2 words) were all in level 2",
          "level 3 (en): \"CAT\" was already in level 2, 1 level earlier",
          "levels over the limits: shared words 1, repeat gap 1"}},
        {"a word inside another",
         LEVELS,
         List({ocean, Record("SUNNYSUN", "\"SUNNY\", \"SUN\"", 1, 8, 2)}),
         {"level 2 (en): \"SUNNY\" contains \"SUN\"", "word in word 1"}},
        {"a daily puzzle inside another",
         DAILY,
         List({Record("SOLSOLEADO", "\"SOLEADO\", \"SOL\"", 1, 10, 2012026)}),
         {"DailyPuzzleListES.json: level 1 (es, 2026-01-02): \"SOLEADO\" contains \"SOL\""}},
    };
    for (const Case& c : cases) {
        TempDir dir;
        bool daily = std::string(c.file) == DAILY;
        // Puts a level list that meets the tutorial rule next to the daily list, leaving the daily
        // puzzle as the only fault.
        if (daily)
            dir.Write("resources/database/LogoListES.json",
                      List({Record("VERANO", "\"VERANO\"", 1, 6)}));
        dir.Write(c.file, c.text);
        ExpectFailureNaming(Levels(dir, daily ? "check es" : "check en"), c.name, c.expected);
    }
}

// A list written before the list rules is reported with its figures, not failed, while its
// language is named in content/levels-awaiting-rewrite.txt; the tutorial rule still holds.
TEST(LevelsCheck, ListsAwaitingRewriteAreCountedNotFailed) {
    // Level 1 is sound, so that the repeated words of level 3 are the only findings in this list.
    const std::string ocean = Record("OCEAN", "\"OCEAN\"", 1, 5);
    const std::string repeated = List({ocean, Record("CATDOG", "\"CAT\", \"DOG\"", 1, 6, 2),
                                       Record("CATDOG", "\"CAT\", \"DOG\"", 1, 6, 3)});
    struct Case {
        const char* name;
        std::string levels;
        const char* awaiting;
        int exitCode;
        const char* expected;
    };
    // The first three cases use the same list, so only the awaiting file decides the result:
    // naming en turns the failure into a count, naming de changes nothing for English. The 3
    // findings fit one for the shared words and one each for the return of CAT and DOG. The last
    // case names en too, yet still fails, because the reversed tutorial word is not among the
    // rules that can wait.
    const Case cases[] = {
        {"enforced", repeated, "", 1, "level 3 (en): \"CAT\" and \"DOG\""},
        {"awaiting rewrite", repeated, "# before the rules\nen\n", 0,
         "awaiting rewrite (content/levels-awaiting-rewrite.txt): 3 list-rule findings not "
         "enforced"},
        {"another language awaiting", repeated, "de\n", 1, "level 3 (en): \"CAT\""},
        {"tutorial rule still holds", List({Record("NAECO", "\"OCEAN\"", 1, 5)}), "en\n", 1,
         "the tutorial word \"OCEAN\" does not read forwards"},
    };
    for (const Case& c : cases) {
        TempDir dir;
        dir.Write("resources/database/LogoListEN.json", c.levels);
        if (*c.awaiting)
            dir.Write("content/levels-awaiting-rewrite.txt", c.awaiting);
        // The check is run for English in each case, also in the one where the awaiting file names
        // German.
        CommandResult result = Levels(dir, "check en");
        EXPECT_EQ(result.exitCode, c.exitCode) << c.name << "\n" << result.output;
        EXPECT_NE(result.output.find(c.expected), std::string::npos)
            << c.name << ": no \"" << c.expected << "\" in\n"
            << result.output;
    }
}

/*
 * Runs the built game as a separate process and judges it by its exit code, printed output, log,
 * database and screenshot file. Run points the game at a data folder inside the fixture's
 * temporary folder; runs within one test share that folder unless the test deletes it. Two tests
 * depend on the sharing: a short run creates the database, SQL then changes the player's row, and
 * a second run continues from there. The monkey test calls RunCommand directly because each of its
 * runs needs a data folder of its own.
 */
#include "support/RunCommand.h"
#include "support/TempDir.h"

#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <sqlite3.h>

namespace {

// The path comes from the build as a macro. Run changes the folder before starting the program, so
// the path must also work from elsewhere.
const std::string GAME = ZEPHYRA_GAME_EXE;

// The game program run as a user would, from an unrelated folder with its own data folder.
class GameProgram : public testing::Test {
protected:
    // The pieces are joined into one shell command, so a single string can carry several options.
    // The environment text stands right before the program, which lets it be a variable assignment
    // or an env command.
    CommandResult Run(const std::string& arguments, const std::string& environment = "") {
        return RunCommand("cd " + dir.path.string() + " && " + environment + " " + GAME +
                          " --data-dir " + (dir.path / "data").string() + " " + arguments);
    }
    // A log that does not exist reads as an empty string, so a search in it fails the expectation
    // instead of stopping the test.
    std::string Log(const std::string& name = "zephyra.log") {
        std::ifstream in(dir.path / "data" / name);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    TempDir dir;
};

// Each case expects exit code 2 and a message that names the option and the value given. The frame
// count 99999999999999 exceeds the largest 32-bit int, 2147483647, and has to be refused rather
// than cut down. The temporary folder itself serves as a folder that exists but holds no
// resources.
TEST_F(GameProgram, RefusesBadOptionsNamingTheRealProblem) {
    struct Case {
        std::string arguments;
        int exitCode;
        std::string message;
    };
    const Case cases[] = {
        {"--headless --config-dir " + (dir.path / "plain").string(), 2,
         "--config-dir " + (dir.path / "plain").string() + ": is not a folder"},
        {"--headless --frames 99999999999999", 2,
         "--frames 99999999999999 is too big: at most 2147483647"},
        {"--headless --font /tmp", 2, "--font /tmp: is a folder, not a font file"},
        {"--headless --font /nonexistent.ttf", 2, "--font /nonexistent.ttf: no such file"},
        {"--headless --resources /nonexistent", 2, "--resources /nonexistent: no such folder"},
        {"--headless --resources " + dir.path.string(), 2,
         "--resources " + dir.path.string() + ": not a resources folder"},
        {"--bogus", 2, "unknown option '--bogus'"},
    };
    // The cases above only hold the path as text; the file has to exist before the first run, or
    // the refusal would be about a missing folder.
    dir.Write("plain", "");
    for (const Case& c : cases) {
        CommandResult result = Run(c.arguments);
        EXPECT_EQ(result.exitCode, c.exitCode) << c.arguments << "\n" << result.output;
        EXPECT_NE(result.output.find("zephyra: " + c.message), std::string::npos)
            << c.arguments << "\n"
            << result.output;
    }
    // What went wrong after the start is in the log too, each line with its time.
    EXPECT_NE(Log().find(" zephyra: --resources " + dir.path.string()), std::string::npos) << Log();
}

// The three lines are a known setting with a bad value, a valid one, and one that is no setting.
// The messages must give line numbers 1 and 3, which shows that reading goes on after the first
// bad line.
TEST_F(GameProgram, ADamagedDisplayOptionsFileIsNamedAndTheGameRunsWithDefaults) {
    std::filesystem::path file =
        dir.Write("config/display.ini", "textScale = 7\nreducedMotion = true\nnonsense\n");
    CommandResult result =
        Run("--headless --frames 30 --config-dir " + (dir.path / "config").string());
    EXPECT_EQ(result.exitCode, 0) << result.output;
    for (const std::string& message :
         {"display settings " + file.string() +
              " line 1: textScale \"7\" is not one of 1, 1.25, 1.5; using 1",
          "display settings " + file.string() + " line 3: \"nonsense\" is not a setting"}) {
        // Each message is looked for in both places, since a player may see only the terminal or
        // only the log.
        EXPECT_NE(result.output.find(message), std::string::npos) << result.output;
        EXPECT_NE(Log().find(message), std::string::npos);
    }
    // Reading it changes nothing: the file is only written when an option changes in the game.
    std::ifstream in(file);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()),
              "textScale = 7\nreducedMotion = true\nnonsense\n");
}

// Both variables are removed because either one could lead the program to a desktop session, and
// the result would then depend on the machine running the test. The exit code is 1 here, while
// refused options give 2.
TEST_F(GameProgram, WithoutADisplayTheWindowIsRefusedNamingHeadless) {
    CommandResult result = Run("--frames 2", "env -u DISPLAY -u WAYLAND_DISPLAY");
    EXPECT_EQ(result.exitCode, 1) << result.output;
    EXPECT_NE(result.output.find("run with --headless"), std::string::npos) << result.output;
}

// Run starts the program in the temporary folder, so the empty folder made here lies exactly where
// a lookup relative to the working folder would find it. Reaching the home page shows that the
// real resources were loaded.
TEST_F(GameProgram, FindsItsResourcesBesideItselfNotInTheWorkingFolder) {
    // An empty resources/scenes in the working folder once broke the installed game.
    std::filesystem::create_directories(dir.path / "resources" / "scenes");
    CommandResult result = Run("--headless --device-language en --frames 30");
    EXPECT_EQ(result.exitCode, 0) << result.output;
    EXPECT_NE(Log().find("first home page frame"), std::string::npos) << Log();
}

TEST_F(GameProgram, HelpAndVersionFollowTheConvention) {
    CommandResult help = Run("-h");
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_NE(help.output.find("Usage: zephyra [OPTION]..."), std::string::npos);
    EXPECT_NE(help.output.find("zephyra.log in the data folder"), std::string::npos);
    // The version output is compared whole, so any extra line fails the test. The macro must be a
    // string literal, as it is joined to its neighbours at compile time.
    CommandResult version = Run("--version");
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_EQ(version.output, "zephyra " ZEPHYRA_VERSION "\n");
}

// Each option set lists texts that must appear in the output and texts that must not. Without
// options no line may mention a video, with --autoplay-videos they must be watched from three
// places, and with --no-ads the house card must stay away while gifts still come.
TEST_F(GameProgram, TheBotPlaysThroughGiftsCardsTheShopAndVideos) {
    struct Case {
        const char* options;
        std::vector<const char*> seen;
        std::vector<const char*> unseen;
    };
    for (const Case& c :
         {Case{"", {"gift 1: ", "house card closed", "shop opened", "shop closed"}, {"video"}},
          Case{"--autoplay-videos",
               {"video watched from the game page for 100 coins",
                "video watched from the completion dialog", "video watched from the shop"},
               {}},
          Case{"--no-ads", {"gift 1: "}, {"house card"}}}) {
        // Every case starts from a new game; otherwise the bot would carry on from the levels and
        // coins the previous case left.
        std::filesystem::remove_all(dir.path / "data");
        CommandResult result =
            Run(std::string("--headless --device-language en --autoplay 8 ") + c.options);
        EXPECT_EQ(result.exitCode, 0) << c.options << "\n" << result.output;
        for (const char* line : c.seen)
            EXPECT_NE(result.output.find(line), std::string::npos) << c.options << ": " << line;
        for (const char* line : c.unseen)
            EXPECT_EQ(result.output.find(line), std::string::npos) << c.options << ": " << line;
    }
}

// The first run asks for five levels but has to end once the requested view shows, so the output
// must not reach level 4. The second waits for a view that does not appear within its 60 frames
// and must fail with exit code 1.
TEST_F(GameProgram, AScreenshotOnAViewIsTakenWhenItShowsOrTheRunFails) {
    std::string shot = (dir.path / "gift.png").string();
    CommandResult gift = Run("--headless --device-language en --autoplay 5 --screenshot " + shot +
                             " --screenshot-on giftAfterClickPanel");
    EXPECT_EQ(gift.exitCode, 0) << gift.output;
    EXPECT_TRUE(std::filesystem::file_size(shot) > 0);
    EXPECT_EQ(gift.output.find("level 4:"), std::string::npos) << "the run ended at the gift";

    // The second run starts without the progress saved by the first.
    std::filesystem::remove_all(dir.path / "data");
    CommandResult never =
        Run("--headless --device-language en --frames 60 --screenshot-on nothing");
    EXPECT_EQ(never.exitCode, 1);
    EXPECT_NE(never.output.find("--screenshot-on: the view 'nothing' did not show"),
              std::string::npos)
        << never.output;
}

} // namespace

// Asks for five levels when at most two remain, and expects the bot to report the end and exit
// with 0. The first run is there to create the database and its rows; sqlite3_open alone would
// make an empty file in which the UPDATE fails.
TEST_F(GameProgram, TheBotStopsCleanlyAfterTheLastLevel) {
    ASSERT_EQ(Run("--headless --frames 5 --device-language en").exitCode, 0);
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open((dir.path / "data" / "my_db.s3db").c_str(), &db), SQLITE_OK);
    // The English slot one level before the end of the shipped list of 1565.
    EXPECT_EQ(
        sqlite3_exec(db, "UPDATE User SET level = 1564 WHERE id = 9", nullptr, nullptr, nullptr),
        SQLITE_OK);
    // Closed before the game starts, so the test's connection cannot hold a lock on the file. An
    // UPDATE that matches no row also succeeds, so it is the level 1565 line below that proves the
    // row was changed.
    sqlite3_close(db);
    CommandResult result = Run("--headless --autoplay 5");
    EXPECT_EQ(result.exitCode, 0) << result.output;
    EXPECT_NE(result.output.find("level 1565:"), std::string::npos) << result.output;
    EXPECT_NE(result.output.find("all levels finished"), std::string::npos) << result.output;
}

// Expects a line with three words for each of levels 1 to 3 and none for level 4, so the bot stops
// at the number asked. The closing text includes the comma before the 0, so a count such as 10
// pointer events would not match.
TEST_F(GameProgram, TheKeyboardBotPlaysLevelsWithTheKeysAlone) {
    CommandResult result = Run("--headless --device-language en --autoplay-keys 3");
    EXPECT_EQ(result.exitCode, 0) << result.output;
    for (int level = 1; level <= 3; ++level)
        EXPECT_NE(result.output.find("level " + std::to_string(level) + ": 3 words, "),
                  std::string::npos)
            << result.output;
    EXPECT_EQ(result.output.find("level 4:"), std::string::npos) << result.output;
    EXPECT_NE(result.output.find(" key presses, 0 pointer events"), std::string::npos)
        << result.output;
}

TEST_F(GameProgram, TheBotWithTheLetterSearchFinishesEveryLevel) {
    // Levels where the searched word was once held back although nothing else could be swiped.
    struct Case {
        const char* language;
        int levels;
    };
    for (const Case& c : {Case{"en", 3}, Case{"de", 2}, Case{"it", 1}}) {
        // A new data folder makes each language start at level 1, so the number of levels asked
        // for is also the number of the last level expected in the output.
        std::filesystem::remove_all(dir.path / "data");
        CommandResult result = Run("--headless --autoplay-search --autoplay " +
                                   std::to_string(c.levels) + " --device-language " + c.language);
        EXPECT_EQ(result.exitCode, 0) << c.language << "\n" << result.output;
        EXPECT_NE(result.output.find("level " + std::to_string(c.levels) + ":"), std::string::npos)
            << c.language << "\n"
            << result.output;
    }
}

// With no coins and no free searches the first hint cannot be paid for, which should open the
// shop. Starting at level 8 with two levels to play, the line for level 9 shows that the bot
// closed the shop and went on.
TEST_F(GameProgram, TheBotClosesTheShopAHintItCannotPayForOpens) {
    ASSERT_EQ(Run("--headless --frames 5 --device-language en").exitCode, 0);
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open((dir.path / "data" / "my_db.s3db").c_str(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, "UPDATE User SET coin = 0, free_search = 0, level = 8 WHERE id = 9",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);
    CommandResult result = Run("--headless --autoplay-search --autoplay 2");
    EXPECT_EQ(result.exitCode, 0) << result.output;
    EXPECT_NE(result.output.find("shop opened by a hint"), std::string::npos) << result.output;
    EXPECT_NE(result.output.find("level 9:"), std::string::npos) << result.output;
}

namespace {

// Every row of the game's tables, in order, as text.
std::string DatabaseRows(const std::filesystem::path& file) {
    sqlite3* db = nullptr;
    std::string rows;
    if (sqlite3_open(file.c_str(), &db) != SQLITE_OK)
        return "cannot open " + file.string();
    // Sorting by id makes the text independent of the order in which rows lie in the file, so two
    // databases with equal rows give equal text.
    for (const char* table : {"User", "SaveLevel", "DailyPuzzle", "RetentionGold"}) {
        std::string sql = std::string("SELECT * FROM ") + table + " ORDER BY id";
        sqlite3_exec(
            db, sql.c_str(),
            [](void* out, int columns, char** values, char**) {
                // SQLite hands back the address of rows as the first argument, which is how a
                // lambda without captures can append to it.
                auto& text = *static_cast<std::string*>(out);
                for (int i = 0; i < columns; ++i)
                    text += std::string(values[i] ? values[i] : "NULL") + "|";
                text += "\n";
                // A result other than 0 would abort the query after this row.
                return 0;
            },
            &rows, nullptr);
    }
    sqlite3_close(db);
    return rows;
}

} // namespace

// Plays the same seed twice in separate new data folders and compares table rows and logs. Seeds
// that finish no level are skipped after one run, so the test makes at most 41 runs: 40 first ones
// and one repeat.
TEST_F(GameProgram, TheMonkeyWithOneSeedLeavesTheSameDatabaseAndLog) {
    // The database and log of a run, the data folder's name replaced.
    auto runMonkey = [&](int seed, const std::string& name) {
        std::filesystem::path data = dir.path / name;
        std::string number = std::to_string(seed);
        CommandResult result = RunCommand(GAME + " --data-dir " + data.string() + " --monkey " +
                                          number + " --events 5000 --device-language en");
        EXPECT_EQ(result.exitCode, 0) << result.output;
        // A drag may overshoot the count by a few events.
        EXPECT_NE(result.output.find("monkey: seed " + number + ": 50"), std::string::npos)
            << result.output;
        std::ifstream in(data / "zephyra.log");
        std::string log{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        // The two folders have different names, which would make equal logs differ. The loop ends
        // because DATA does not contain the path being replaced.
        for (std::size_t at; (at = log.find(data.string())) != std::string::npos;)
            log.replace(at, data.string().size(), "DATA");
        return std::pair{DatabaseRows(data / "my_db.s3db"), log};
    };
    // The first seed whose run finishes a level, so the comparison covers a level's writes;
    // which seed that is moves whenever the game's screens change.
    for (int seed = 1; seed <= 40; ++seed) {
        auto first = runMonkey(seed, "seed" + std::to_string(seed));
        // This text in the log is taken as the sign of a finished level.
        if (first.second.find("Tebrikler") == std::string::npos)
            continue;
        auto second = runMonkey(seed, "again" + std::to_string(seed));
        EXPECT_EQ(first.first, second.first) << "seed " << seed;
        EXPECT_EQ(first.second, second.second) << "seed " << seed;
        // One compared seed is enough; the failure below is reached only when none of the 40
        // qualified.
        return;
    }
    FAIL() << "no seed of 1 to 40 finished a level in 5000 events";
}

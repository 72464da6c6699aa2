#include "support/RunCommand.h"
#include "support/TempDir.h"

#include <fstream>
#include <gtest/gtest.h>
#include <iterator>

namespace {

const std::string GAME = ZEPHYRA_GAME_EXE;

// The game program run as a user would, from an unrelated folder with its own data folder.
class GameProgram : public testing::Test {
protected:
    CommandResult Run(const std::string& arguments, const std::string& environment = "") {
        return RunCommand("cd " + dir.path.string() + " && " + environment + " " + GAME +
                          " --data-dir " + (dir.path / "data").string() + " " + arguments);
    }
    std::string Log(const std::string& name = "zephyra.log") {
        std::ifstream in(dir.path / "data" / name);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    TempDir dir;
};

TEST_F(GameProgram, RefusesBadOptionsNamingTheRealProblem) {
    struct Case {
        std::string arguments;
        int exitCode;
        std::string message;
    };
    const Case cases[] = {
        {"--headless --frames 99999999999999", 2,
         "--frames 99999999999999 is too big: at most 2147483647"},
        {"--headless --font /tmp", 2, "--font /tmp: is a folder, not a font file"},
        {"--headless --font /nonexistent.ttf", 2, "--font /nonexistent.ttf: no such file"},
        {"--headless --resources /nonexistent", 2, "--resources /nonexistent: no such folder"},
        {"--headless --resources " + dir.path.string(), 2,
         "--resources " + dir.path.string() + ": not a resources folder"},
        {"--bogus", 2, "unknown option '--bogus'"},
    };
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

TEST_F(GameProgram, WithoutADisplayTheWindowIsRefusedNamingHeadless) {
    CommandResult result = Run("--frames 2", "env -u DISPLAY -u WAYLAND_DISPLAY");
    EXPECT_EQ(result.exitCode, 1) << result.output;
    EXPECT_NE(result.output.find("run with --headless"), std::string::npos) << result.output;
}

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
    CommandResult version = Run("--version");
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_EQ(version.output, "zephyra " ZEPHYRA_VERSION "\n");
}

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

TEST_F(GameProgram, AScreenshotOnAViewIsTakenWhenItShowsOrTheRunFails) {
    std::string shot = (dir.path / "gift.png").string();
    CommandResult gift = Run("--headless --device-language en --autoplay 5 --screenshot " + shot +
                             " --screenshot-on giftAfterClickPanel");
    EXPECT_EQ(gift.exitCode, 0) << gift.output;
    EXPECT_TRUE(std::filesystem::file_size(shot) > 0);
    EXPECT_EQ(gift.output.find("level 4:"), std::string::npos) << "the run ended at the gift";

    std::filesystem::remove_all(dir.path / "data");
    CommandResult never =
        Run("--headless --device-language en --frames 60 --screenshot-on nothing");
    EXPECT_EQ(never.exitCode, 1);
    EXPECT_NE(never.output.find("--screenshot-on: the view 'nothing' did not show"),
              std::string::npos)
        << never.output;
}

} // namespace

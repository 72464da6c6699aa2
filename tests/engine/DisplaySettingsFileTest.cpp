/*
 * Covers the display settings from the text of the file to the options the game uses. Parsing
 * turns text into settings plus a list of problems, and the file tests add reading from disk and
 * replacing the file in one step. Later tests combine the stored motion choice with the desktop's
 * answer, and check how that answer is obtained from another program's output. Bad input never
 * fails a read here: the affected values fall back to defaults and a message explains why.
 */
#include "engine/DisplaySettingsFile.h"

#include "engine/DesktopMotion.h"
#include "support/TempDir.h"

#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

// Used to show the unexpected messages when an assertion fails.
std::string Joined(const std::vector<std::string>& lines) {
    std::string all;
    for (const std::string& line : lines)
        all += line + "\n";
    return all;
}

struct ParseCase {
    const char* text;
    bool palette;
    // No value means the file does not state a choice, which is different from false: the
    // desktop's setting may then decide.
    std::optional<bool> motion;
    float scale;
    const char* problem; // part of the only message expected, "" for none
};

class DisplaySettingsParse : public testing::TestWithParam<ParseCase> {};

TEST_P(DisplaySettingsParse, ReadsValuesAndRefusesBadOnes) {
    const ParseCase& c = GetParam();
    DisplaySettingsRead read = ParseDisplaySettings(c.text, "display.ini");
    EXPECT_EQ(read.settings.colourBlindPalette, c.palette);
    EXPECT_EQ(read.settings.reducedMotion, c.motion);
    EXPECT_FLOAT_EQ(read.settings.textScale, c.scale);
    // An empty string cannot be searched for usefully, as find would match it anywhere, so a case
    // without a problem checks that the list is empty.
    if (std::string(c.problem).empty()) {
        EXPECT_TRUE(read.problems.empty()) << Joined(read.problems);
    } else {
        ASSERT_EQ(read.problems.size(), 1u) << Joined(read.problems);
        EXPECT_NE(read.problems[0].find("display settings display.ini"), std::string::npos);
        EXPECT_NE(read.problems[0].find(c.problem), std::string::npos) << read.problems[0];
    }
}

// A bad line costs only its own setting: after "reducedMotion = maybe" the text scale of 1.5 still
// counts. When a setting is repeated the last value wins, here 1.25, and the repeat is reported.
// Bytes that are not text discard the whole file, including the valid 1.5 read before them. Line
// numbers start at 1 and count blank lines.
INSTANTIATE_TEST_SUITE_P(
    Cases, DisplaySettingsParse,
    testing::Values(ParseCase{"", false, std::nullopt, 1.0f, ""},
                    ParseCase{"colourBlindPalette = true\nreducedMotion=false\ntextScale = 1.25\n",
                              true, false, 1.25f, ""},
                    ParseCase{"# comment\r\n\r\n  textScale=1.5\r\nreducedMotion = on\r\n", false,
                              true, 1.5f, ""},
                    ParseCase{"textScale = 7\n", false, std::nullopt, 1.0f,
                              "line 1: textScale \"7\" is not one of 1, 1.25, 1.5; using 1"},
                    ParseCase{"textScale = 1.25x\n", false, std::nullopt, 1.0f,
                              "line 1: textScale"},
                    ParseCase{"textScale = nan\n", false, std::nullopt, 1.0f, "is not one of"},
                    ParseCase{"textScale = -1.5\n", false, std::nullopt, 1.0f, "is not one of"},
                    ParseCase{"reducedMotion = maybe\ntextScale=1.5\n", false, std::nullopt, 1.5f,
                              "line 1: reducedMotion \"maybe\" is neither true nor false"},
                    ParseCase{"colourBlindPalette\n", false, std::nullopt, 1.0f,
                              "line 1: \"colourBlindPalette\" is not a setting"},
                    ParseCase{"\ncolour = blue\n", false, std::nullopt, 1.0f,
                              "line 2: unknown setting \"colour\""},
                    ParseCase{"textScale = 1.5\ntextScale = 1.25\n", false, std::nullopt, 1.25f,
                              "line 2: textScale is set twice"},
                    ParseCase{"textScale = 1.5\n\x01\xff\xfe\n", false, std::nullopt, 1.0f,
                              "damaged (not a text file); using the defaults"}));

TEST(DisplaySettingsFile, ANulByteMeansADamagedFile) {
    // The length is passed because a string built from the literal alone would end at the NUL: 16
    // characters of text plus the NUL make 17.
    DisplaySettingsRead read = ParseDisplaySettings(std::string("textScale = 1.5\n\0", 17), "f");
    ASSERT_EQ(read.problems.size(), 1u);
    EXPECT_EQ(read.problems[0],
              "display settings f: damaged (not a text file); using the defaults");
    EXPECT_FLOAT_EQ(read.settings.textScale, 1.0f);
}

TEST(DisplaySettingsFile, ManyBadLinesAreCountedNotListed) {
    std::string text;
    for (int i = 0; i < 40; ++i)
        text += "garbage line\n";
    DisplaySettingsRead read = ParseDisplaySettings(text, "f");
    // The first five problems are listed and the sixth entry sums up the rest: 40 - 5 = 35.
    ASSERT_EQ(read.problems.size(), 6u);
    EXPECT_EQ(read.problems.back(), "display settings f: 35 more problems");
}

TEST(DisplaySettingsFile, WritesAtomicallyAndReadsBack) {
    TempDir dir;
    // Neither of the two folders exists yet, so the first write has to create them.
    std::filesystem::path file = dir.path / "config" / "zephyra" / DISPLAY_SETTINGS_FILE_NAME;
    EXPECT_TRUE(ReadDisplaySettings(file).problems.empty()) << "a missing file is no problem";
    // The second entry has no motion choice and follows one that is true; reading back no value
    // shows that nothing of the earlier file survives a write.
    for (const StoredDisplaySettings& stored : {StoredDisplaySettings{true, true, 1.5f},
                                                StoredDisplaySettings{false, std::nullopt, 1.25f},
                                                StoredDisplaySettings{true, false, 1.0f}}) {
        // No value means success; otherwise the result is the message to show.
        ASSERT_EQ(WriteDisplaySettings(file, stored), std::nullopt);
        DisplaySettingsRead read = ReadDisplaySettings(file);
        EXPECT_TRUE(read.problems.empty()) << Joined(read.problems);
        EXPECT_EQ(read.settings.colourBlindPalette, stored.colourBlindPalette);
        EXPECT_EQ(read.settings.reducedMotion, stored.reducedMotion);
        EXPECT_FLOAT_EQ(read.settings.textScale, stored.textScale);
    }
    // Only the file itself is left: the temporary file was renamed over it.
    int entries = 0;
    for ([[maybe_unused]] const auto& entry :
         std::filesystem::directory_iterator(file.parent_path()))
        ++entries;
    EXPECT_EQ(entries, 1);
}

TEST(DisplaySettingsFile, AFailedWriteKeepsTheOldFileAndSaysWhy) {
    TempDir dir;
    std::filesystem::path file = dir.path / DISPLAY_SETTINGS_FILE_NAME;
    ASSERT_EQ(WriteDisplaySettings(file, {true, true, 1.5f}), std::nullopt);
    // A folder where the temporary file would go: the write fails before touching the file.
    std::filesystem::path blocked = file;
    // Must match the temporary name that WriteDisplaySettings builds, the file name with ".tmp"
    // and the process id. If that scheme changes, the write below succeeds and the test fails.
    blocked += ".tmp" + std::to_string(::getpid());
    // The entry inside keeps the folder from being removed as an empty one would be.
    std::filesystem::create_directories(blocked / "x");
    std::optional<std::string> problem = WriteDisplaySettings(file, {false, false, 1.0f});
    ASSERT_TRUE(problem);
    EXPECT_NE(problem->find("display settings " + file.string() + ": cannot write"),
              std::string::npos)
        << *problem;
    // True comes from the first write; the failed one would have stored false.
    EXPECT_TRUE(ReadDisplaySettings(file).settings.colourBlindPalette);

    // The parent of this path is a regular file, so no folder can be created there.
    std::filesystem::path underFile = dir.Write("plain", "") / DISPLAY_SETTINGS_FILE_NAME;
    problem = WriteDisplaySettings(underFile, {});
    ASSERT_TRUE(problem);
    EXPECT_NE(problem->find("cannot create the folder"), std::string::npos) << *problem;
}

TEST(DisplaySettingsFile, UnreadableFilesGiveTheDefaultsWithAMessage) {
    TempDir dir;
    std::filesystem::create_directories(dir.path / "folder.ini");
    // 100 * 1024 = 102400 bytes, the size quoted in the expected message. The content is one long
    // comment, so the size alone is what gets it refused.
    std::filesystem::path big = dir.Write("big.ini", std::string(100 * 1024, '#'));
    struct Case {
        std::filesystem::path file;
        const char* problem;
    };
    for (const Case& c : {Case{dir.path / "folder.ini", ": not a regular file; using the defaults"},
                          Case{big, ": damaged: 102400 bytes is too large"}}) {
        DisplaySettingsRead read = ReadDisplaySettings(c.file);
        ASSERT_EQ(read.problems.size(), 1u) << c.file;
        // Position 0 means the message must start with this text; whatever follows it is free.
        EXPECT_EQ(read.problems[0].find("display settings " + c.file.string() + c.problem), 0u)
            << read.problems[0];
        EXPECT_FLOAT_EQ(read.settings.textScale, 1.0f);
    }
    if (::geteuid() != 0) { // root reads whatever the mode says
        std::filesystem::path locked = dir.Write("locked.ini", "textScale = 1.5\n");
        ::chmod(locked.c_str(), 0);
        DisplaySettingsRead read = ReadDisplaySettings(locked);
        ASSERT_EQ(read.problems.size(), 1u);
        EXPECT_NE(read.problems[0].find(": cannot open it: "), std::string::npos);
        EXPECT_FLOAT_EQ(read.settings.textScale, 1.0f);
    }
}

TEST(DisplaySettingsFile, ThePlayersMotionChoiceWinsOverTheDesktop) {
    struct Case {
        std::optional<bool> stored, desktop;
        bool reduced;
    };
    // The desktop counts only when nothing is stored: a stored false beats a desktop that asks for
    // reduced motion. With neither answer, motion stays on.
    for (const Case& c :
         {Case{std::nullopt, std::nullopt, false}, Case{std::nullopt, true, true},
          Case{false, true, false}, Case{true, false, true}, Case{true, std::nullopt, true}}) {
        StoredDisplaySettings stored{true, c.stored, 1.25f};
        AccessOptions options = ResolveAccessOptions(stored, c.desktop);
        EXPECT_EQ(options.reducedMotion, c.reduced);
        EXPECT_TRUE(options.colourBlindPalette);
        EXPECT_FLOAT_EQ(options.textScale, 1.25f);
    }
}

TEST(DisplaySettingsFile, ConfigFolderFollowsXdgThenHome) {
    const char* savedXdg = std::getenv("XDG_CONFIG_HOME");
    const char* savedHome = std::getenv("HOME");
    // The values are copied because setenv may invalidate what getenv returned. From here on the
    // two pointers serve only to tell whether a variable was set.
    std::string xdg = savedXdg ? savedXdg : "", home = savedHome ? savedHome : "";
    ::setenv("XDG_CONFIG_HOME", "/cfg", 1);
    ::setenv("HOME", "/home/p", 1);
    EXPECT_EQ(DefaultConfigFolder(), std::filesystem::path("/cfg/zephyra"));
    ::setenv("XDG_CONFIG_HOME", "", 1);
    // An empty XDG_CONFIG_HOME counts as unset, so HOME is used.
    EXPECT_EQ(DefaultConfigFolder(), std::filesystem::path("/home/p/.config/zephyra"));
    ::unsetenv("HOME");
    EXPECT_TRUE(DefaultConfigFolder().empty());
    // The checks above are EXPECT rather than ASSERT, so a failure still reaches these lines and
    // later tests get their environment back.
    savedXdg ? ::setenv("XDG_CONFIG_HOME", xdg.c_str(), 1) : ::unsetenv("XDG_CONFIG_HOME");
    savedHome ? ::setenv("HOME", home.c_str(), 1) : ::unsetenv("HOME");
}

TEST(DesktopMotion, ReadsTheAnimationsAnswer) {
    struct Case {
        const char* answer;
        std::optional<bool> reduced;
    };
    // The answer says whether animations are enabled, so it is inverted: "false" means reduced
    // motion. Surrounding white space is ignored, but quotes or any other text give no answer
    // rather than a guess.
    for (const Case& c : {Case{"true\n", false}, Case{"false\n", true}, Case{"  false ", true},
                          Case{"", std::nullopt}, Case{"'false'", std::nullopt},
                          Case{"No such schema", std::nullopt}})
        EXPECT_EQ(ReducedMotionFromAnimations(c.answer), c.reduced) << c.answer;
}

TEST(DesktopMotion, AnyFailureOfTheProgramMeansNoAnswer) {
    using namespace std::chrono_literals;
    // The output is returned unchanged, with its final line break.
    EXPECT_EQ(ProgramOutput({"echo", "false"}, 5s), "false\n");
    // Arguments reach the program as they are, without a shell to read them.
    EXPECT_EQ(ProgramOutput({"echo", "a;b", "$HOME"}, 5s), "a;b $HOME\n");
    EXPECT_EQ(ProgramOutput({"zephyra-no-such-program"}, 5s), std::nullopt);
    // Here "false" is the program of that name, which prints nothing and exits with a failure
    // status.
    EXPECT_EQ(ProgramOutput({"false"}, 5s), std::nullopt);
    EXPECT_EQ(ProgramOutput({}, 5s), std::nullopt);
    EXPECT_EQ(ProgramOutput({"yes"}, 5s), std::nullopt) << "endless output is cut off";
    // The short limit keeps the test quick: the caller gets its result without waiting out the 30
    // seconds.
    EXPECT_EQ(ProgramOutput({"sleep", "30"}, 50ms), std::nullopt) << "a hung program is killed";
}

} // namespace

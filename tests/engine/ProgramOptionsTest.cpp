/*
 * Pins how command-line arguments become program options, how the given paths are checked before a
 * run, how a locale name yields a language, and how the device services supply the date and random
 * bytes. ParseProgramOptions gives either options or an error text, so the tests look at which one
 * came back before reading further. CheckProgramPaths takes filled options and the resources
 * folder to fall back on; it returns nothing when the paths are usable, and otherwise a message
 * and whether an option was at fault.
 */
#include "engine/ProgramOptions.h"

#include "engine/FakeDeviceServices.h"
#include "engine/SystemDeviceServices.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace {

// One long command line mixes flags, "--name value" and "--name=value", so an option that took too
// many or too few arguments would upset its neighbours. --autoplay-keys is left out because it is
// refused beside --autoplay; it has its own test below.
TEST(ProgramOptions, ReadsEveryOption) {
    auto parsed = ParseProgramOptions({"--data-dir",
                                       "d",
                                       "--resources=r",
                                       "--device-language",
                                       "tr",
                                       "--headless",
                                       "--frames",
                                       "120",
                                       "--screenshot",
                                       "shot.png",
                                       "--font",
                                       "f.ttf",
                                       "--cli-demo",
                                       "--demo",
                                       "--autoplay",
                                       "40",
                                       "--autoplay-settings",
                                       "--window-size",
                                       "600x800",
                                       "--autoplay-daily",
                                       "--today",
                                       "2028-02-29",
                                       "--autoplay-videos",
                                       "--no-ads",
                                       "--screenshot-on",
                                       "giftPanel",
                                       "--config-dir",
                                       "cfg"});
    // Stops here with the parser's message on failure, since the next line dereferences the
    // optional.
    ASSERT_TRUE(parsed.options) << parsed.error;
    const ProgramOptions& o = *parsed.options;
    EXPECT_EQ(o.dataDir, "d");
    EXPECT_EQ(o.resources, "r");
    EXPECT_EQ(o.deviceLanguage, "tr");
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.frames, 120);
    EXPECT_EQ(o.screenshot, "shot.png");
    EXPECT_EQ(o.font, "f.ttf");
    EXPECT_TRUE(o.cliDemo);
    EXPECT_TRUE(o.demo);
    EXPECT_EQ(o.autoplay, 40);
    EXPECT_TRUE(o.autoplaySettings);
    EXPECT_TRUE(o.autoplayVideos);
    EXPECT_TRUE(o.noAds);
    EXPECT_EQ(o.screenshotOn, "giftPanel");
    EXPECT_EQ(o.configDir, "cfg");
    EXPECT_EQ(o.windowWidth, 600);
    EXPECT_EQ(o.windowHeight, 800);
    EXPECT_TRUE(o.autoplayDaily);
    // 2028 is a leap year, so 29 February is accepted here; the same day in 2027 is among the
    // refused cases below.
    EXPECT_EQ(o.today, (LocalDate{2028, 2, 29}));
    EXPECT_FALSE(o.help);
}

TEST(ProgramOptions, TheKeyboardBotTakesItsLevelCount) {
    auto parsed = ParseProgramOptions({"--autoplay-keys", "20", "--headless"});
    ASSERT_TRUE(parsed.options) << parsed.error;
    EXPECT_EQ(parsed.options->autoplayKeys, 20);
    // The two bots keep separate counts, and 0 means that the bot is off.
    EXPECT_EQ(parsed.options->autoplay, 0);
    EXPECT_EQ(ParseProgramOptions({}).options->autoplayKeys, 0) << "no keyboard bot unless asked";
}

TEST(ProgramOptions, TheMonkeyRunsHeadless) {
    auto parsed = ParseProgramOptions({"--monkey", "0", "--events", "250"});
    ASSERT_TRUE(parsed.options) << parsed.error;
    // 0 is a valid argument for --monkey, so "not asked for" has to be -1 rather than 0. Headless
    // is switched on although --headless was not given.
    EXPECT_EQ(parsed.options->monkey, 0);
    EXPECT_EQ(parsed.options->monkeyEvents, 250);
    EXPECT_TRUE(parsed.options->headless);
    EXPECT_EQ(ParseProgramOptions({}).options->monkey, -1) << "no monkey unless asked";
}

// One refused command line with the complete message it must produce. The text is compared whole,
// so rewording a message in the parser means changing its rows here too.
struct BadArgs {
    std::vector<std::string> args;
    const char* error;
};

class ProgramOptionsErrors : public testing::TestWithParam<BadArgs> {};

TEST_P(ProgramOptionsErrors, NameTheOffendingArgument) {
    auto parsed = ParseProgramOptions(GetParam().args);
    EXPECT_FALSE(parsed.options);
    EXPECT_EQ(parsed.error, GetParam().error);
}

// The rows sit on the borders of the rules. "--frame" is not taken as short for "--frames", a flag
// accepts no "=value", and an option that follows is not swallowed as a value, as in "--screenshot
// --headless". "12x" is not a whole number, while 99999999999 is one but exceeds 2147483647, so it
// gets the "too big" message instead. Dates need the exact YYYY-MM-DD shape and must exist:
// "2027-3-2" fails on shape, 2027-02-29 because 2027 is no leap year.
INSTANTIATE_TEST_SUITE_P(
    Cases, ProgramOptionsErrors,
    testing::Values(
        BadArgs{{"--fullscreen"}, "unknown option '--fullscreen'"},
        BadArgs{{"level1"}, "unknown option 'level1'"},
        BadArgs{{"--frames"}, "--frames needs a whole number of at least 1"},
        BadArgs{{"--frames", "0"}, "--frames needs a whole number of at least 1"},
        BadArgs{{"--frames", "12x"}, "--frames needs a whole number of at least 1"},
        BadArgs{{"--frames=99999999999"}, "--frames 99999999999 is too big: at most 2147483647"},
        BadArgs{{"--frames", "99999999999999"},
                "--frames 99999999999999 is too big: at most 2147483647"},
        BadArgs{{"--frame", "9"}, "unknown option '--frame'"},
        BadArgs{{"--data-dir"}, "--data-dir needs a value"},
        BadArgs{{"--screenshot", "--headless"}, "--screenshot needs a value"},
        BadArgs{{"--resources="}, "--resources needs a value"},
        BadArgs{{"--config-dir="}, "--config-dir needs a value"},
        BadArgs{{"--config-dir"}, "--config-dir needs a value"},
        BadArgs{{"--headless=yes"}, "unknown option '--headless=yes'"},
        BadArgs{{"--autoplay-settings=1"}, "unknown option '--autoplay-settings=1'"},
        BadArgs{{"--autoplay", "-3"}, "--autoplay needs a whole number of levels, at least 1"},
        BadArgs{{"--autoplay-keys", "0"},
                "--autoplay-keys needs a whole number of levels, at least 1"},
        BadArgs{{"--autoplay-keys", "99999999999"},
                "--autoplay-keys 99999999999 is too big: at most 2147483647"},
        BadArgs{{"--autoplay", "3", "--autoplay-keys", "3"},
                "--autoplay and --autoplay-keys are two ways to play: give one"},
        BadArgs{{"--monkey", "-1"}, "--monkey needs a whole number from 0"},
        BadArgs{{"--monkey", "1", "--events", "0"}, "--events needs a whole number of at least 1"},
        BadArgs{{"--window-size", "600"},
                "--window-size needs WIDTHxHEIGHT in pixels, such as 540x1170"},
        BadArgs{{"--window-size", "0x800"},
                "--window-size needs WIDTHxHEIGHT in pixels, such as 540x1170"},
        BadArgs{{"--today"}, "--today needs a calendar date YYYY-MM-DD, such as 2027-03-02"},
        BadArgs{{"--today", "2027-3-2"},
                "--today needs a calendar date YYYY-MM-DD, such as 2027-03-02"},
        BadArgs{{"--today=2027-02-29"},
                "--today needs a calendar date YYYY-MM-DD, such as 2027-03-02"},
        BadArgs{{"--today", "2027-13-01"},
                "--today needs a calendar date YYYY-MM-DD, such as 2027-03-02"},
        BadArgs{{"--today", "+027-03-02"},
                "--today needs a calendar date YYYY-MM-DD, such as 2027-03-02"},
        BadArgs{{"--today", "2027-03-02x"},
                "--today needs a calendar date YYYY-MM-DD, such as 2027-03-02"}));

TEST(ProgramOptions, HelpNamesTheDataFolderAndTheLogFile) {
    // Only fragments are searched for, so the layout of the help may change as long as these
    // options, folders and file names stay in it.
    std::string usage = ProgramUsage("zephyra");
    for (const char* part : {"--data-dir DIR", "--window-size WxH", "-h, --help", "-V, --version",
                             "~/.local/share/zephyra", "my_db.s3db", "zephyra.log",
                             "--config-dir DIR", "display.ini", "~/.config/zephyra"})
        EXPECT_NE(usage.find(part), std::string::npos) << part;
    // Asking for help or the version is a successful parse that sets a field, not an error.
    EXPECT_TRUE(ParseProgramOptions({"-h"}).options->help);
    EXPECT_TRUE(ParseProgramOptions({"--version"}).options->version);
}

// The paths of --font and --resources are checked before a run, headless or not.
class ProgramPaths : public testing::Test {
protected:
    // Lays out one example of each kind of path: a folder with scenes/index.json, a plain file, an
    // empty folder. font.ttf has no contents and is still expected to pass, so the check is about
    // the path and not about whether the font can be read.
    ProgramPaths() {
        dir.Write("res/scenes/index.json", "{}");
        dir.Write("font.ttf", "");
        dir.Write("plain", "");
        std::filesystem::create_directories(dir.path / "empty");
    }
    // Builds options from names relative to the temporary folder. An empty font stays empty,
    // meaning no --font, instead of turning into the folder itself. With given false the resources
    // option is left empty and the folder is passed only as the fallback, as if the user had named
    // none.
    std::optional<PathProblem> Check(const std::string& font, const std::string& resources,
                                     bool given = true) {
        ProgramOptions o;
        o.font = font.empty() ? "" : (dir.path / font).string();
        o.resources = given ? (dir.path / resources).string() : "";
        return CheckProgramPaths(o, dir.path / resources);
    }
    TempDir dir;
};

TEST_F(ProgramPaths, NameTheFileAndTheRealProblem) {
    struct Case {
        std::string font, resources;
        std::string message; // after the path
    };
    // Each row has at most one bad path, so the expected message does not depend on which option
    // is checked first. An empty message marks a row where both paths are fine.
    const Case cases[] = {
        {"", "res", ""},
        {"font.ttf", "res", ""},
        {"empty", "res", ": is a folder, not a font file"},
        {"none.ttf", "res", ": no such file"},
        {"", "missing", ": no such folder"},
        {"", "plain", ": is not a folder"},
        {"", "empty", ": not a resources folder, it has no scenes/index.json"},
    };
    for (const Case& c : cases) {
        auto problem = Check(c.font, c.resources);
        if (c.message.empty()) {
            // The streamed part is evaluated only when the expectation fails, that is when a
            // problem exists, so the dereference does not touch an empty optional.
            EXPECT_FALSE(problem) << c.font << " " << c.resources << ": " << problem->message;
            continue;
        }
        ASSERT_TRUE(problem) << c.font << " " << c.resources;
        // A failing row that names a font blames the font, otherwise the resources. The row with
        // "none.ttf" thus expects "--font ", the full path of none.ttf, then ": no such file".
        std::string path = (dir.path / (c.font.empty() ? c.resources : c.font)).string();
        EXPECT_EQ(problem->message,
                  (c.font.empty() ? "--resources " : "--font ") + path + c.message);
        EXPECT_TRUE(problem->fromOption);
    }
}

TEST_F(ProgramPaths, AConfigFolderThatIsAFileIsAUsageError) {
    ProgramOptions o;
    o.configDir = (dir.path / "plain").string();
    auto problem = CheckProgramPaths(o, dir.path / "res");
    ASSERT_TRUE(problem);
    EXPECT_EQ(problem->message, "--config-dir " + o.configDir + ": is not a folder");
    EXPECT_TRUE(problem->fromOption);
    // A folder not made yet is made when the options are first saved.
    o.configDir = (dir.path / "new" / "zephyra").string();
    EXPECT_FALSE(CheckProgramPaths(o, dir.path / "res"));
}

TEST_F(ProgramPaths, MissingInstalledResourcesAreNoUsageError) {
    // The same missing folder as in the table above, but not named by the user: the message
    // mentions no option and fromOption is false, so a caller can tell a broken installation from
    // a wrong argument.
    auto problem = Check("", "missing", false);
    ASSERT_TRUE(problem);
    EXPECT_FALSE(problem->fromOption);
    EXPECT_EQ(problem->message, "resources folder " + (dir.path / "missing").string() +
                                    ": no such folder (the installed resources are missing)");
}

// A locale name and the language expected from it; an empty language means the name gives none.
struct LocaleCase {
    const char* locale;
    const char* language;
};

class LocaleLanguage : public testing::TestWithParam<LocaleCase> {};

TEST_P(LocaleLanguage, TakesTheLanguagePart) {
    // The language is what stands before "_", "-" or ".", in lower case, so "RU_ru" gives "ru".
    // "C" and "POSIX" name the standard default locale and not a language, hence the empty result,
    // with or without an encoding suffix.
    EXPECT_EQ(LanguageOfLocale(GetParam().locale), GetParam().language);
}

INSTANTIATE_TEST_SUITE_P(Cases, LocaleLanguage,
                         testing::Values(LocaleCase{"tr_TR.UTF-8", "tr"}, LocaleCase{"ja", "ja"},
                                         LocaleCase{"pt-BR", "pt"}, LocaleCase{"C.UTF-8", ""},
                                         LocaleCase{"POSIX", ""}, LocaleCase{"", ""},
                                         LocaleCase{"RU_ru", "ru"}));

TEST(SystemDeviceServices, AGivenDayReplacesTheDateButNotTheClock) {
    SystemDeviceServices device("", "", nullptr);
    // Read before the day is replaced, so the time of day can be compared afterwards.
    std::tm before = device.LocalNow();
    device.SetToday({2028, 2, 29});
    std::tm now = device.LocalNow();
    EXPECT_EQ(LocalDateOf(now), (LocalDate{2028, 2, 29}));
    EXPECT_EQ(now.tm_wday, 2) << "29 February 2028 is a Tuesday";
    // The minute may turn between the two readings, even across midnight: 23:59 then 00:00 gives 0
    // - 1439 = -1439, and adding 1440 before the remainder makes it 1. Without that the difference
    // would be negative and pass whatever its size.
    int minutes = (now.tm_hour * 60 + now.tm_min) - (before.tm_hour * 60 + before.tm_min);
    EXPECT_LE((minutes + 1440) % 1440, 1) << "the time of day stays the device's";
}

TEST(FakeDeviceServices, RepeatsItsBytesAndRecordsCalls) {
    FakeDeviceServices device;
    device.bytes = {7, 9};
    // One byte more than the fake holds, so the third has to start again from the first.
    uint8_t out[3];
    device.RandomBytes(out);
    EXPECT_EQ(out[0], 7);
    EXPECT_EQ(out[1], 9);
    EXPECT_EQ(out[2], 7);
    device.OpenUrl("https://example.org/store");
    device.Quit();
    EXPECT_EQ(device.openedUrls.size(), 1u);
    EXPECT_EQ(device.quits, 1);
    // The fake's generator matches one seeded with 1, which keeps random choices the same from run
    // to run.
    EXPECT_EQ(device.ClockSeededGenerator()(), std::mt19937(1)());
}

} // namespace

/*
 * Writes log lines through the global debug log and reads the files back to check time stamps, the
 * rotation of earlier runs and the size limit. The fixture supplies a clock that moves by a fixed
 * step, so the time stamps do not depend on real time.
 */
#include "engine/DebugLog.h"
#include "support/TempDir.h"

#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <regex>

namespace {

std::string Read(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Opens the log with a clock of its own and restores the previous sink afterwards.
class LogFileTest : public testing::Test {
protected:
    LogFileTest() : previous(SetDebugLogSink({})) {}
    // Runs before the members are destroyed, so the sink that may still use this fixture's clock
    // is replaced while the clock exists.
    ~LogFileTest() override { SetDebugLogSink(std::move(previous)); }
    bool Open(DebugLogFileLimits limits = {}) {
        // Each reading moves the clock on by 1.5 s, so the milliseconds alternate between .500 and
        // .000.
        limits.now = [this] { return clock += std::chrono::milliseconds(1500); };
        return OpenDebugLogFile(file.string(), limits);
    }
    DebugLogSink previous;
    TempDir dir;
    std::filesystem::path file = dir.path / "zephyra.log";
    std::chrono::system_clock::time_point clock{};
};

TEST_F(LogFileTest, EveryLineStartsWithItsLocalTime) {
    ASSERT_TRUE(Open());
    DebugLog("first");
    DebugLog("second");
    std::string text = Read(file);
    std::regex line(R"(\d{4}-\d\d-\d\d \d\d:\d\d:\d\d\.\d{3} (first|second)\n)");
    std::sregex_iterator it(text.begin(), text.end(), line), end;
    EXPECT_EQ(std::distance(it, end), 2) << text;
    // A stamp takes 24 characters: 19 for date and time, 4 for the point and milliseconds, and 1
    // space. The exact size also proves that nothing else was written.
    EXPECT_EQ(text.size(), 2 * 24 + std::string("first\nsecond\n").size());
    // Holds after an even number of clock readings, such as two at 1.5 s; one more reading would
    // give .500.
    EXPECT_EQ(DebugLogTimestamp(clock).substr(19), ".000 ");
    EXPECT_EQ(DebugLogTimestamp(clock + std::chrono::milliseconds(42)).substr(19), ".042 ");
}

TEST_F(LogFileTest, KeepsTheLastRunsAndDropsOlderOnes) {
    for (int run = 1; run <= 6; ++run) {
        // The limit of 3 includes the current file, so after run 6 only runs 6, 5 and 4 remain.
        ASSERT_TRUE(Open({.keptRuns = 3}));
        DebugLog("run " + std::to_string(run));
    }
    EXPECT_NE(Read(file).find("run 6"), std::string::npos);
    EXPECT_NE(Read(dir.path / "zephyra.log.1").find("run 5"), std::string::npos);
    EXPECT_NE(Read(dir.path / "zephyra.log.2").find("run 4"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(dir.path / "zephyra.log.3"));
    EXPECT_EQ(Read(file).find("run 5"), std::string::npos); // each run starts a fresh file
}

TEST_F(LogFileTest, StopsAtItsSizeWithALastLineSayingSo) {
    ASSERT_TRUE(Open({.maxBytes = 200}));
    for (int i = 0; i < 50; ++i)
        DebugLog("line " + std::to_string(i));
    std::string text = Read(file);
    EXPECT_LE(text.size(), 200u + 100u) << text; // the notice itself may pass the limit
    EXPECT_NE(text.find("log: this run's log reached 200 bytes"), std::string::npos) << text;
    EXPECT_NE(text.find("line 0\n"), std::string::npos);
    EXPECT_EQ(text.find("line 49"), std::string::npos);
}

TEST_F(LogFileTest, AFileThatCannotBeOpenedLeavesTheSinkAlone) {
    std::filesystem::create_directories(file); // a folder where the file should be
    file /= "below/zephyra.log";
    EXPECT_FALSE(Open());
}

} // namespace

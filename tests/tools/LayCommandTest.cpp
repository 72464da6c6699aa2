/*
 * Runs the level tool's lay command with its random bytes read from a file, so that each board can
 * be compared letter by letter. One test pins the output of runs that succeed, the other the exit
 * code and message of runs that are refused.
 */
#include "support/RunCommand.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace {

CommandResult Lay(const std::string& arguments) {
    return RunCommand(std::string(ZEPHYRA_LEVELS_EXE) + " lay " + arguments);
}

} // namespace

TEST(LayCommand, PrintsTheBoardAndTheGeneratorsLog) {
    TempDir dir;
    auto bytes = dir.Write("bytes", std::string(9, '\0'));
    // AB and CD fill all four cells, so EF finds no place; the run still exits with 0.
    auto result = Lay("--rows 2 --columns 2 --random-bytes " + bytes.string() + " AB CD EF");
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.output, "CD\nAB\n***** BULUNMAYAN KELİME ******\n"
                             "EF KELİMESİ İÇİN HİÇ YER BULAMADIM\n"
                             "***** BULUNMAYAN KELİME ******\n");

    // The explicit length keeps the bytes after the embedded zero. ABC lies along the bottom row,
    // and DE stands in the middle column, lifting B to the top.
    auto reproduced = dir.Write("two", std::string("\xff\x00\x80\xff", 4));
    result = Lay("--rows 3 --columns 3 --random-bytes " + reproduced.string() + " ABC DE");
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.output, "0B0\n0D0\nAEC\n");
}

TEST(LayCommand, RefusesBadInputWithAMessage) {
    TempDir dir;
    auto few = dir.Write("few", std::string(3, '\0'));
    struct Case {
        std::string arguments;
        int exitCode;
        std::string message;
    };
    // Exit code 2 marks a refused command line, 1 a run that fails on its bytes or words.
    const Case cases[] = {
        {"--rows 2 --columns 2 --random-bytes " + few.string() + " AB CD EF", 1,
         "ran out after 3 bytes"},
        {"--rows 2 --columns 2 --random-bytes " + (dir.path / "none").string() + " AB", 1,
         "cannot read the random bytes"},
        {"--rows 0 --columns 2 --random-bytes " + few.string() + " AB", 2, "--rows must be"},
        {"--rows 2 --columns 99999999999 --random-bytes " + few.string() + " AB", 2,
         "--columns must be"},
        {"--rows 2 --columns 2 --random-bytes " + few.string() + " ABC", 1, "wider than 2"},
        {"--rows 2 --columns 2 --random-bytes " + few.string(), 2, "give 1 to 14 words"},
        {"--rows 2 --columns 2 --bytes x AB", 2, "unknown option '--bytes'"},
    };
    for (const Case& c : cases) {
        auto result = Lay(c.arguments);
        EXPECT_EQ(result.exitCode, c.exitCode) << c.arguments << "\n" << result.output;
        EXPECT_NE(result.output.find(c.message), std::string::npos) << result.output;
    }
}

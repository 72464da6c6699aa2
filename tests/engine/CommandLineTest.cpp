/*
 * Runs argument lists through a CommandLine built by Sample and compares the outcome's status,
 * error and operands, along with the variables the options write to. One table holds the command
 * lines that are accepted and another those that are refused with an exact message. The remaining
 * tests cover parsing twice in one process and the layout of the usage text.
 */
#include "engine/CommandLine.h"

#include <gtest/gtest.h>

namespace {

// A program with one option of each kind, as the four programs declare theirs.
struct Sample {
    bool quiet = false;
    std::string out;
    int count = 0;

    // The options write into this object's fields, so the Sample must outlive the CommandLine it
    // returns. A test reads the fields after Parse to see what was stored.
    CommandLine Line() {
        return CommandLine("sample", "[OPTION]... FILE...",
                           {FlagOption("quiet", "say less", quiet),
                            TextOption("out", "FILE", "where to write", out),
                            NumberOption("count", "N", "how many", count, 1, 100,
                                         "a whole number from 1 to 100")});
    }
};

using Status = CommandLineOutcome::Status;

// The arguments of one accepted command line and what must follow from them. An option that is not
// given keeps its field's initial value, which is why count is 0 in many cases although 0 is
// outside its range.
struct Accepted {
    std::vector<std::string> args;
    Status status;
    bool quiet;
    std::string out;
    int count;
    std::vector<std::string> operands;
};

class CommandLineAccepts : public testing::TestWithParam<Accepted> {};

TEST_P(CommandLineAccepts, TheConventionOfEveryProgram) {
    Sample sample;
    CommandLineOutcome outcome = sample.Line().Parse(GetParam().args);
    EXPECT_EQ(outcome.status, GetParam().status) << outcome.error;
    EXPECT_EQ(sample.quiet, GetParam().quiet);
    EXPECT_EQ(sample.out, GetParam().out);
    EXPECT_EQ(sample.count, GetParam().count);
    EXPECT_EQ(outcome.operands, GetParam().operands);
}

// Options and operands may be mixed, and the operands keep their order. Help ends the parse where
// it stands: in "--quiet --help --bogus" the flag is already stored and the unknown option is not
// reported.
INSTANTIATE_TEST_SUITE_P(
    Cases, CommandLineAccepts,
    testing::Values(
        Accepted{{"--out=a.png", "--count", "7", "x"}, Status::Run, false, "a.png", 7, {"x"}},
        Accepted{{"x", "--quiet", "y", "--out", "b"}, Status::Run, true, "b", 0, {"x", "y"}},
        // After "--" everything is an operand, even what looks like an option.
        Accepted{{"--quiet", "--", "--count", "-h"}, Status::Run, true, "", 0, {"--count", "-h"}},
        Accepted{{"--out", "-"}, Status::Run, false, "-", 0, {}},
        Accepted{{"-h"}, Status::Help, false, "", 0, {}},
        Accepted{{"--quiet", "--help", "--bogus"}, Status::Help, true, "", 0, {}},
        Accepted{{"-V"}, Status::Version, false, "", 0, {}},
        Accepted{{"--version"}, Status::Version, false, "", 0, {}}));

// The message is compared whole, so any change of wording in the parser has to be made here too.
struct Refused {
    std::vector<std::string> args;
    std::string error;
};

class CommandLineRefuses : public testing::TestWithParam<Refused> {};

TEST_P(CommandLineRefuses, WithAMessageNamingTheArgument) {
    Sample sample;
    CommandLineOutcome outcome = sample.Line().Parse(GetParam().args);
    EXPECT_EQ(outcome.status, Status::Error);
    EXPECT_EQ(outcome.error, GetParam().error);
}

// A number above the range gets the "too big" message quoting what was typed, even with more
// digits than an int can hold. Zero, trailing letters and a huge negative number get the general
// range message instead. A following option is not swallowed as a value, so "--out --quiet" counts
// as a missing one.
INSTANTIATE_TEST_SUITE_P(
    Cases, CommandLineRefuses,
    testing::Values(
        Refused{{"--bogus"}, "unknown option '--bogus'"}, Refused{{"-q"}, "unknown option '-q'"},
        // getopt_long would take these abbreviations; a later option could make
        // them mean something else, so only full names count.
        Refused{{"--qui"}, "unknown option '--qui'"},
        Refused{{"--ou=x"}, "unknown option '--ou=x'"},
        Refused{{"--co", "3"}, "unknown option '--co'"},
        Refused{{"--quiet=yes"}, "unknown option '--quiet=yes'"},
        Refused{{"--out"}, "--out needs a value"}, Refused{{"--out="}, "--out needs a value"},
        Refused{{"--out", "--quiet"}, "--out needs a value"},
        Refused{{"--count", "0"}, "--count needs a whole number from 1 to 100"},
        Refused{{"--count=5x"}, "--count needs a whole number from 1 to 100"},
        Refused{{"--count", "-99999999999999"}, "--count needs a whole number from 1 to 100"},
        Refused{{"--count", "101"}, "--count 101 is too big: at most 100"},
        Refused{{"--count=99999999999999999999"},
                "--count 99999999999999999999 is too big: at most 100"}));

TEST(CommandLine, ParsesAgainAfterAnEarlierParse) {
    // getopt_long keeps global state; a second parse must not start where the first ended.
    Sample first;
    // The parse is cut short by the unknown option after a good one, which leaves arguments half
    // read before the second parse.
    EXPECT_EQ(first.Line().Parse({"--count", "3", "--bogus"}).status, Status::Error);
    Sample second;
    CommandLineOutcome outcome = second.Line().Parse({"--count", "4", "a"});
    EXPECT_EQ(outcome.status, Status::Run) << outcome.error;
    EXPECT_EQ(second.count, 4);
    EXPECT_EQ(outcome.operands, std::vector<std::string>{"a"});
}

TEST(CommandLine, UsageListsEveryOptionAligned) {
    Sample sample;
    CommandLine line = sample.Line();
    line.description = "Does a thing.";
    line.epilogue = "More.\n";
    // The help column starts two spaces after the longest entry, "--out FILE" with 10 characters,
    // so "--quiet" with 7 is padded by 5. Options without a short letter are indented to line up
    // with "--help". Usage adds the line break after the description, whereas the epilogue brings
    // its own.
    EXPECT_EQ(line.Usage(), "Usage: sample [OPTION]... FILE...\n"
                            "Does a thing.\n"
                            "Options:\n"
                            "      --quiet     say less\n"
                            "      --out FILE  where to write\n"
                            "      --count N   how many\n"
                            "  -h, --help      show this help and exit\n"
                            "  -V, --version   show the version and exit\n"
                            "More.\n");
}

} // namespace

/*
 * Checks that broken JSON is reported by line, column and a plain description of the problem. The
 * table feeds short texts straight to LocateJsonError. The tests after it go through
 * GetLogo::Parse, which puts the same position into the ResourceError it throws, and which gives a
 * different message for valid JSON of the wrong shape.
 */
#include "engine/JsonErrorLocator.h"

#include "content/GetLogo.h"
#include "content/WordList.h"

#include <gtest/gtest.h>

namespace {

struct Fault {
    std::string text;
    size_t line, column;
    // Empty for a valid text, whose position is then its end: the 13 characters of the first case
    // give column 14.
    std::string problem;
};

class JsonErrorLocatorCases : public testing::TestWithParam<Fault> {};

TEST_P(JsonErrorLocatorCases, NamesThePlaceAndTheProblem) {
    JsonErrorPosition pos = LocateJsonError(GetParam().text);
    EXPECT_EQ(pos.line, GetParam().line) << GetParam().text;
    EXPECT_EQ(pos.column, GetParam().column) << GetParam().text;
    EXPECT_EQ(pos.problem, GetParam().problem) << GetParam().text;
}

// A word cut off by the end, as in [tru, counts as a cut at column 5, while the finished but wrong
// word in [nul] is reported where it starts, at column 2. Cases are named by index, so one
// inserted in the middle renumbers those after it.
INSTANTIATE_TEST_SUITE_P(
    Cases, JsonErrorLocatorCases,
    testing::Values(
        Fault{R"({"a": [1, 2]})", 1, 14, ""},
        Fault{"{\"a\": [1,\n \"b", 2, 4, "the text ends inside a string"},
        Fault{"{\"a\": [1,\n", 2, 1, "the text ends where a value should start"},
        Fault{"[{\"a\": 1}", 1, 10, "the text ends inside an array: it is not closed with ']'"},
        Fault{"{\"a\": 1", 1, 8, "the text ends inside an object: it is not closed with '}'"},
        Fault{"{\"a\" 1}", 1, 6, "expected ':' after the member name"},
        Fault{"{a: 1}", 1, 2, "expected a member name in double quotes"},
        Fault{"[1 2]", 1, 4, "expected ',' or ']' after an element"},
        Fault{"[tru", 1, 5, "the text ends where a value should start"},
        Fault{"[nul]", 1, 2, "not a JSON value (true, false and null are the only words)"},
        Fault{"[\"é\x01\"]", 1, 4, "a control character (such as a line break) inside a string"},
        Fault{"[\"\\q\"]", 1, 4, "an unknown escape after a backslash"},
        Fault{"[\"A\xC3(\"]", 1, 4, "a byte that is not UTF-8 inside a string"},
        Fault{"[\"A\xE2\x82", 1, 4, "a byte that is not UTF-8 inside a string"},
        Fault{"[1] x", 1, 5, "text after the end of the JSON value"},
        Fault{"", 1, 1, "the text ends where a value should start"},
        // Columns count characters, not bytes.
        Fault{"[\"ÇĞÜ\", ?]", 1, 9, "a character that starts no JSON value"}),
    [](const testing::TestParamInfo<Fault>& info) { return std::to_string(info.index); });

// A level list cut off by a full disk or a broken copy: the message points at the cut, not at
// the first character.
TEST(JsonErrorLocator, ATruncatedLevelListNamesTheCut) {
    std::string record = R"({"generated_set": "AB", "words": ["AB"], "row": 1, "column": 2, )"
                         R"("subject": "S", "level": 1})";
    std::string full = "{\"logosarray\": [\n" + record + ",\n" + record + "\n]}";
    struct Cut {
        size_t keep;
        std::string where;
    };
    const Cut cuts[] = {
        {full.size() - 2, "at line 4, column 1: the text ends inside an array"},
        {full.rfind("\"S\"") + 2, "at line 3, column 78: the text ends inside a string"},
        {full.rfind(" 1}"), "at line 3, column 89: the text ends where a value should start"},
    };
    for (const Cut& cut : cuts) {
        try {
            GetLogo::Parse(full.substr(0, cut.keep), "LogoListEN.json");
            // Reached only when Parse returns, so a cut list that is accepted fails the test.
            ADD_FAILURE() << "a list cut to " << cut.keep << " bytes was read";
        } catch (const ResourceError& e) {
            // Looks for a part of the message, since the reason may go on, as it does for the
            // unclosed array.
            EXPECT_NE(std::string(e.what()).find("invalid JSON " + cut.where), std::string::npos)
                << e.what();
        }
    }
}

TEST(JsonErrorLocator, AValidTextOfTheWrongShapeIsNotCalledTruncated) {
    try {
        GetLogo::Parse(R"({"levels": []})", "LogoListEN.json");
        ADD_FAILURE() << "read a list without logosarray";
    } catch (const ResourceError& e) {
        EXPECT_NE(std::string(e.what()).find("expected an object with a \"logosarray\" array"),
                  std::string::npos)
            << e.what();
    }
}

} // namespace

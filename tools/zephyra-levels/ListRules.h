#pragma once

#include "content/Logo.h"

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The rules a whole level list or daily list obeys beyond each level's own words and board:
// how words come back, words inside words, the tutorial word and the difficulty curve.

// The rule a finding breaks; the check's summary counts the levels over each.
enum class ListRule {
    SharedWords, // more than half of a level's words were in one earlier level
    RepeatGap,   // a word back within 100 levels
    RepeatCount, // a word more than 4 times in the list
    Containment, // a word inside another word of the same level, or twice
    Tutorial,    // level 1 without the tutorial word reading forwards
    WordCount,   // a word count off the curve
    WordLength,  // a block of levels whose words got shorter
    CityCurve,   // a city whose end is not harder than its start
};

// The summary's name of a rule.
const char* RuleName(ListRule rule);

struct ListFinding {
    ListRule rule = ListRule::SharedWords;
    std::optional<std::size_t> record; // the record's index; nothing for a run of levels
    std::string levels;                // the run of levels, "levels 51 to 100", when no record
    std::string problem;
};

// A word may come back this many levels later at the soonest, and appear this many times.
inline constexpr int REPEAT_GAP = 100;
inline constexpr int MAX_APPEARANCES = 4;
// A daily puzzle is compared with the puzzles of this many days before it.
inline constexpr int DAILY_WINDOW = 100;

// Every finding of a main level list of `language`, in the order of the records.
std::vector<ListFinding> CheckLevelList(const std::vector<Logo>& logos, std::string_view language);

// Every finding of a daily list: words inside words, and no puzzle taking more than half of its
// words from one puzzle of the 100 before it.
std::vector<ListFinding> CheckDailyList(const std::vector<Logo>& logos);

// The figures of a list for the summary.
struct ListFigures {
    std::size_t distinctWords = 0;
    std::size_t repeatedWords = 0;             // distinct words in more than one record
    std::map<ListRule, std::size_t> overLimit; // levels (or runs of levels) per rule broken
};

ListFigures FiguresOf(const std::vector<Logo>& logos, const std::vector<ListFinding>& findings);

// "812 distinct words, 402 repeated; over the limits: shared words 3, repeat gap 0, ..."
std::string FiguresText(const ListFigures& figures, bool daily);

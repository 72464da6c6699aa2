/*
 * Measures a level list against the difficulty curve and appends a finding for each departure.
 * Three passes read the same list in turn: single levels against their target word count, blocks
 * of growth levels against the block before, and the last levels of a city against its first.
 * Findings already in the vector are kept, and new ones come grouped by pass. Records are indexed
 * from 0 while levels count from 1, so the passes convert between the two.
 */
#include "CurveRules.h"

#include "DifficultyCurve.h"
#include "content/GenerateLetterMatrix.h"
#include "content/Utf8.h"

#include <algorithm>
#include <cstdio>

namespace {

struct Means {
    double words = 0;  // words a level
    double length = 0; // letters a word
};

// The means over the records [first, last] (indices).
Means MeansOf(const std::vector<Logo>& logos, std::size_t first, std::size_t last) {
    std::size_t words = 0;
    std::size_t letters = 0;
    for (std::size_t i = first; i <= last; ++i) {
        // A word whose length cannot be determined as UTF-8 counts one letter per byte, so the
        // mean stays defined for faulty lists.
        words += logos[i].words.size();
        for (const std::string& word : logos[i].words)
            letters += utf8::Length(word).value_or(word.size());
    }
    Means means;
    // Both ends are inclusive, hence the + 1; callers must pass first <= last and last below the
    // list's size.
    means.words = double(words) / double(last - first + 1);
    // Records without words give a mean length of 0 instead of a division by zero.
    means.length = words ? double(letters) / double(words) : 0;
    return means;
}

std::string Fixed(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", value);
    return text;
}

std::string LevelRange(int first, int last) {
    return "levels " + std::to_string(first) + " to " + std::to_string(last);
}

void WordCountFindings(const std::vector<Logo>& logos, std::vector<ListFinding>& findings) {
    for (std::size_t i = 0; i < logos.size(); ++i) {
        int level = static_cast<int>(i) + 1;
        int target = TargetWordCount(level);
        // At level 1 the target is 3, so 1 to 5 words pass; at level 300 it is 10, so 8 to 12
        // pass. The upper limit never exceeds what the generator can lay.
        int low = std::max(1, target - WORD_COUNT_TOLERANCE);
        int high = std::min(GenerateLetterMatrix::MAX_WORDS, target + WORD_COUNT_TOLERANCE);
        int count = static_cast<int>(logos[i].words.size());
        if (count < low || count > high)
            findings.push_back({ListRule::WordCount, i, "",
                                "has " + std::to_string(count) + " words; the curve asks for " +
                                    std::to_string(target) + " at level " + std::to_string(level) +
                                    " (" + std::to_string(low) + " to " + std::to_string(high) +
                                    " accepted)"});
    }
}

void BlockLengthFindings(const std::vector<Logo>& logos, std::vector<ListFinding>& findings) {
    // The division drops an unfinished block: a list of 120 levels has 2 whole blocks, so only
    // levels 51 to 100 are compared, with levels 1 to 50. Longer lists stop at 6 blocks.
    std::size_t whole = std::min<std::size_t>(logos.size(), GROWTH_LEVELS) / GROWTH_BLOCK_LEVELS;
    for (std::size_t block = 1; block < whole; ++block) {
        std::size_t first = block * GROWTH_BLOCK_LEVELS;
        Means before = MeansOf(logos, first - GROWTH_BLOCK_LEVELS, first - 1);
        Means now = MeansOf(logos, first, first + GROWTH_BLOCK_LEVELS - 1);
        // With 5.20 letters in the block before, a mean of 4.95 still passes and 4.80 is reported.
        if (now.length >= before.length - LENGTH_DROP_TOLERANCE)
            continue;
        int level = static_cast<int>(first) + 1;
        // A finding about a range has no single record, so the index stays empty and the text
        // names the levels instead.
        findings.push_back(
            {ListRule::WordLength, std::nullopt, LevelRange(level, level + GROWTH_BLOCK_LEVELS - 1),
             "the words average " + Fixed(now.length) + " letters, more than " +
                 Fixed(LENGTH_DROP_TOLERANCE) + " below the " + Fixed(before.length) + " of " +
                 LevelRange(level - GROWTH_BLOCK_LEVELS, level - 1) +
                 "; word length grows over the first " + std::to_string(GROWTH_LEVELS) +
                 " levels"});
    }
}

void CityFindings(const std::vector<Logo>& logos, std::vector<ListFinding>& findings) {
    // Level 300 falls in city 7 (levels 266 to 315), which still belongs partly to the growth
    // levels, so the comparison starts at city 8, levels 316 to 365. The loop ends at the first
    // city the list does not fill.
    for (int city = CityOfLevel(GROWTH_LEVELS) + 1;; ++city) {
        int first = CityFirstLevel(city);
        int last = CityLastLevel(city);
        if (last > static_cast<int>(logos.size()))
            break;
        // For city 8 these are indices 315 to 324 (levels 316 to 325) and 355 to 364 (levels 356
        // to 365).
        Means start = MeansOf(logos, first - 1, first + CITY_EDGE_LEVELS - 2);
        Means end = MeansOf(logos, last - CITY_EDGE_LEVELS, last - 1);
        std::string edges = "its last " + std::to_string(CITY_EDGE_LEVELS) + " levels average ";
        std::string what = "city " + std::to_string(city) + " (" + LevelRange(first, last) + ")";
        // Equal means are reported as well, and the two measures are tested separately, so one
        // city can give two findings.
        if (end.words <= start.words)
            findings.push_back({ListRule::CityCurve, std::nullopt, what,
                                edges + Fixed(end.words) + " words a level, not more than the " +
                                    Fixed(start.words) + " of its first " +
                                    std::to_string(CITY_EDGE_LEVELS) +
                                    "; a city ends harder than it starts"});
        if (end.length <= start.length)
            findings.push_back({ListRule::CityCurve, std::nullopt, what,
                                edges + Fixed(end.length) + " letters a word, not more than the " +
                                    Fixed(start.length) + " of its first " +
                                    std::to_string(CITY_EDGE_LEVELS) +
                                    "; a city ends harder than it starts"});
    }
}

} // namespace

void CurveFindings(const std::vector<Logo>& logos, std::vector<ListFinding>& findings) {
    WordCountFindings(logos, findings);
    BlockLengthFindings(logos, findings);
    CityFindings(logos, findings);
}

/*
 * Checks a finished list for rules that mostly span several levels, such as words coming back too
 * soon or too many shared with one earlier level. An index from each word to the records holding
 * it is built first, and the shared-word and repeat checks search it instead of comparing all
 * pairs of records. Each check appends to one list of findings, which is then sorted by record.
 * The level list gets the full set of checks, the daily list only containment and shared words.
 * The figures are counted afterwards from the same records and findings, then written as one line
 * of text.
 */
#include "ListRules.h"

#include "CurveRules.h"
#include "LevelRules.h"
#include "TutorialWord.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <set>
#include <unordered_map>

namespace {

std::string Quoted(std::string_view text) {
    return "\"" + std::string(text) + "\"";
}

// "\"A\", \"B\" and \"C\""
std::string QuotedList(const std::vector<std::string>& words) {
    std::string text;
    for (std::size_t i = 0; i < words.size(); ++i) {
        if (i > 0)
            text += i + 1 == words.size() ? " and " : ", ";
        text += Quoted(words[i]);
    }
    return text;
}

std::string Ordinal(std::size_t n) {
    std::string suffix = "th";
    // Numbers ending in 11, 12 or 13 keep "th" whatever their last digit: 21 gives "21st", but 111
    // gives "111th".
    if (n % 100 < 11 || n % 100 > 13) {
        if (n % 10 == 1)
            suffix = "st";
        else if (n % 10 == 2)
            suffix = "nd";
        else if (n % 10 == 3)
            suffix = "rd";
    }
    return std::to_string(n) + suffix;
}

// The earlier appearances of a word that the shared-words rule looks at.
constexpr std::ptrdiff_t LOOK_BACK = 64;

// The records each word appears in, in list order.
using Appearances = std::unordered_map<std::string, std::vector<std::size_t>>;

// Each word's record numbers are strictly ascending, because the records are visited in order and
// `seen` drops a repeat within one record. The binary searches in SharedWordFindings and
// RepeatFindings depend on that order.
Appearances AppearancesOf(const std::vector<Logo>& logos) {
    Appearances appearances;
    for (std::size_t i = 0; i < logos.size(); ++i) {
        std::set<std::string> seen;
        for (const std::string& word : logos[i].words)
            if (seen.insert(word).second)
                appearances[word].push_back(i);
    }
    return appearances;
}

// More than half of a record's words in one earlier record, looking back at most `window`
// records. `name` names an earlier record for the message.
void SharedWordFindings(const std::vector<Logo>& logos, const Appearances& appearances,
                        std::size_t window, const std::function<std::string(std::size_t)>& name,
                        std::vector<ListFinding>& findings) {
    for (std::size_t i = 0; i < logos.size(); ++i) {
        // Holds the words not yet handled; erasing fails the second time a word comes up, so a
        // duplicate cannot count twice towards the shared total.
        std::set<std::string> words(logos[i].words.begin(), logos[i].words.end());
        std::unordered_map<std::size_t, std::vector<std::string>> shared; // record -> words
        for (const std::string& word : logos[i].words) {
            if (!words.erase(word))
                continue; // listed twice: its own finding
            // Looking back over a word's latest appearances only keeps a list that repeats one
            // word throughout from taking quadratic time; such a list fails the repeat count.
            const auto& at = appearances.at(word);
            // The index must be built from this same list. Record i is then in the word's own
            // entry, so the search lands exactly on it and everything before it is an earlier
            // record.
            auto self = std::lower_bound(at.begin(), at.end(), i);
            // Steps back at most LOOK_BACK entries without passing the beginning: of 100 earlier
            // appearances the latest 64 are looked at, of 10 all ten.
            auto from = self - std::min<std::ptrdiff_t>(self - at.begin(), LOOK_BACK);
            // The window is a distance in records, not in appearances of the word.
            for (auto earlier = from; earlier != self; ++earlier)
                if (i - *earlier <= window)
                    shared[*earlier].push_back(word);
        }
        std::size_t worst = 0;
        std::size_t most = 0;
        // The map has no fixed order, so a tie goes to the earliest record; otherwise the message
        // could name a different level from run to run.
        for (const auto& [earlier, common] : shared)
            if (common.size() > most || (common.size() == most && earlier < worst)) {
                worst = earlier;
                most = common.size();
            }
        std::size_t count = logos[i].words.size();
        // Exactly half is allowed: 2 shared of 4 words pass, 3 of 5 do not. With nothing shared
        // `most` is 0 and the loop moves on, so `worst` is used below only when it names a real
        // record.
        if (2 * most <= count)
            continue;
        findings.push_back(
            {ListRule::SharedWords, i, "",
             QuotedList(shared[worst]) + " (" + std::to_string(most) + " of its " +
                 std::to_string(count) + " words) were all in " + name(worst) +
                 "; at most half of a level's words may come from one earlier level"});
    }
}

// Looks up each word's place among its own appearances to judge both the distance to the previous
// one and the total so far. One word can break both rules in the same record and then gets two
// findings.
void RepeatFindings(const std::vector<Logo>& logos, const Appearances& appearances,
                    std::vector<ListFinding>& findings) {
    for (std::size_t i = 0; i < logos.size(); ++i) {
        std::set<std::string> seen;
        for (const std::string& word : logos[i].words) {
            if (!seen.insert(word).second)
                continue;
            const auto& at = appearances.at(word);
            auto self = std::lower_bound(at.begin(), at.end(), i);
            // The number of earlier records that hold this word; 0 means this is its first
            // appearance.
            std::size_t index = static_cast<std::size_t>(self - at.begin());
            if (index == 0)
                continue;
            std::size_t previous = at[index - 1];
            // A distance of exactly REPEAT_GAP is accepted. With `previous` 4 and i 9 the message
            // says level 5, 5 levels earlier, since levels are shown counting from 1.
            if (i - previous < static_cast<std::size_t>(REPEAT_GAP))
                findings.push_back(
                    {ListRule::RepeatGap, i, "",
                     Quoted(word) + " was already in level " + std::to_string(previous + 1) + ", " +
                         std::to_string(i - previous) + (i - previous == 1 ? " level" : " levels") +
                         " earlier; a word comes back only after " + std::to_string(REPEAT_GAP) +
                         " levels"});
            // With MAX_APPEARANCES records already before it, this one is over the limit, and so
            // is each later one, which gets its own finding. The message lists the first
            // MAX_APPEARANCES levels and shows any further ones as "...".
            if (index >= static_cast<std::size_t>(MAX_APPEARANCES)) {
                std::string before;
                for (std::size_t k = 0; k < static_cast<std::size_t>(MAX_APPEARANCES); ++k)
                    before += (k ? ", " : "") + std::to_string(at[k] + 1);
                if (index > static_cast<std::size_t>(MAX_APPEARANCES))
                    before += ", ...";
                findings.push_back({ListRule::RepeatCount, i, "",
                                    Quoted(word) + " appears for the " + Ordinal(index + 1) +
                                        " time (before: levels " + before +
                                        "); a word appears at most " +
                                        std::to_string(MAX_APPEARANCES) + " times in the list"});
            }
        }
    }
}

void ContainmentFindings(const std::vector<Logo>& logos, std::vector<ListFinding>& findings) {
    for (std::size_t i = 0; i < logos.size(); ++i) {
        // Each word once, so that a word listed many times is reported once.
        std::vector<std::string> words;
        // Words already reported as duplicates, so that one listed three times still gives a
        // single finding.
        std::set<std::string> twice;
        for (const std::string& word : logos[i].words) {
            if (std::find(words.begin(), words.end(), word) == words.end())
                words.push_back(word);
            else if (twice.insert(word).second)
                findings.push_back(
                    {ListRule::Containment, i, "", Quoted(word) + " is listed twice"});
        }
        for (std::size_t a = 0; a < words.size(); ++a) {
            for (std::size_t b = a + 1; b < words.size(); ++b) {
                // UTF-8 is self-synchronising: a byte match is a match of whole code points.
                const std::string& longer =
                    words[a].size() >= words[b].size() ? words[a] : words[b];
                // Compares addresses, not text, to learn which of the two words `longer` refers
                // to. On equal length it is the first; the words are distinct, so neither can then
                // contain the other.
                const std::string& shorter = &longer == &words[a] ? words[b] : words[a];
                // An empty word would be found inside every other word, so it is left out.
                if (!shorter.empty() && longer.find(shorter) != std::string::npos)
                    findings.push_back({ListRule::Containment, i, "",
                                        Quoted(longer) + " contains " + Quoted(shorter) +
                                            "; a level never holds a word inside another"});
            }
        }
    }
}

// Concerns the first record alone and reports at most one problem: no tutorial word in the text,
// the word absent from the level, or the word not reading forwards on the board. Direction is
// examined only once the word is known to be in the level.
void TutorialFindings(const std::vector<Logo>& logos, std::string_view language,
                      std::vector<ListFinding>& findings) {
    // Without a first record there is nothing to attach a finding to, and front() below needs one.
    if (logos.empty())
        return;
    auto word = TutorialWord(language);
    if (!word) {
        findings.push_back(
            {ListRule::Tutorial, 0, "", "the \"tutorialswipe\" text names no word for level 1"});
        return;
    }
    const Logo& first = logos.front();
    if (std::find(first.words.begin(), first.words.end(), *word) == first.words.end())
        findings.push_back({ListRule::Tutorial, 0, "",
                            "does not hold " + Quoted(*word) +
                                ", the word the \"tutorialswipe\" text asks a new player to "
                                "swipe"});
    else if (!ReadsForwards(GridOf(first), *word))
        findings.push_back({ListRule::Tutorial, 0, "",
                            "the tutorial word " + Quoted(*word) +
                                " does not read forwards (left to right or top down) on the "
                                "board"});
}

} // namespace

const char* RuleName(ListRule rule) {
    // There is no default case, so a compiler that warns about unhandled enumerators can point out
    // a new rule that has no name here.
    switch (rule) {
    case ListRule::SharedWords:
        return "shared words";
    case ListRule::RepeatGap:
        return "repeat gap";
    case ListRule::RepeatCount:
        return "repeat count";
    case ListRule::Containment:
        return "word in word";
    case ListRule::Tutorial:
        return "tutorial word";
    case ListRule::WordCount:
        return "word count";
    case ListRule::WordLength:
        return "shorter blocks";
    case ListRule::CityCurve:
        return "flat cities";
    }
    return "";
}

// Runs the checks in a fixed order that survives the sort: findings for the same record stay in
// the order in which the checks added them.
std::vector<ListFinding> CheckLevelList(const std::vector<Logo>& logos, std::string_view language) {
    std::vector<ListFinding> findings;
    Appearances appearances = AppearancesOf(logos);
    TutorialFindings(logos, language, findings);
    ContainmentFindings(logos, findings);
    // No two records are as far apart as the list is long, so this window takes in every earlier
    // level.
    SharedWordFindings(
        logos, appearances, logos.size(),
        [](std::size_t record) { return "level " + std::to_string(record + 1); }, findings);
    RepeatFindings(logos, appearances, findings);
    CurveFindings(logos, findings);
    std::stable_sort(findings.begin(), findings.end(),
                     [](const ListFinding& a, const ListFinding& b) {
                         // Findings without a record get the largest possible key and come last.
                         return a.record.value_or(SIZE_MAX) < b.record.value_or(SIZE_MAX);
                     });
    return findings;
}

std::vector<ListFinding> CheckDailyList(const std::vector<Logo>& logos) {
    std::vector<ListFinding> findings;
    ContainmentFindings(logos, findings);
    // DAILY_WINDOW counts records back in the list, not calendar days.
    SharedWordFindings(
        logos, AppearancesOf(logos), DAILY_WINDOW,
        [&logos](std::size_t record) {
            // The day comes first here, unlike the year-first key in ParseSource: 9032025 has the
            // year 2025, the month 903 % 100 = 3 and the day 9, and is printed as 2025-03-09.
            int key = logos[record].level; // day, two-digit month, four-digit year
            char date[16];
            std::snprintf(date, sizeof date, "%04d-%02d-%02d", key % 10000, key / 10000 % 100,
                          key / 1000000);
            return std::string("the puzzle of ") + date + " (level " + std::to_string(record + 1) +
                   ")";
        },
        findings);
    std::stable_sort(findings.begin(), findings.end(),
                     [](const ListFinding& a, const ListFinding& b) {
                         return a.record.value_or(SIZE_MAX) < b.record.value_or(SIZE_MAX);
                     });
    return findings;
}

ListFigures FiguresOf(const std::vector<Logo>& logos, const std::vector<ListFinding>& findings) {
    ListFigures figures;
    for (const auto& [word, records] : AppearancesOf(logos)) {
        ++figures.distinctWords;
        // Counts words found in at least two records; a word listed twice in a single record does
        // not count as repeated.
        if (records.size() > 1)
            ++figures.repeatedWords;
    }
    std::set<std::pair<ListRule, std::string>> counted;
    for (const ListFinding& finding : findings) {
        // A record counts once per rule however many findings it has, so two words that break the
        // repeat gap in one level add 1. Findings without a record are told apart by their
        // `levels` text instead.
        std::string key = finding.record ? std::to_string(*finding.record) : finding.levels;
        if (counted.emplace(finding.rule, key).second)
            ++figures.overLimit[finding.rule];
    }
    return figures;
}

std::string FiguresText(const ListFigures& figures, bool daily) {
    std::string text = std::to_string(figures.distinctWords) + " distinct words, " +
                       std::to_string(figures.repeatedWords) + " repeated; " +
                       (daily ? "puzzles" : "levels") + " over the limits:";
    const ListRule level[] = {ListRule::SharedWords, ListRule::RepeatGap, ListRule::RepeatCount,
                              ListRule::Containment, ListRule::Tutorial,  ListRule::WordCount,
                              ListRule::WordLength,  ListRule::CityCurve};
    // These are the rules CheckDailyList applies; a rule added there has to be added here to show
    // up in the text.
    const ListRule calendar[] = {ListRule::SharedWords, ListRule::Containment};
    bool first = true;
    auto add = [&](ListRule rule) {
        auto found = figures.overLimit.find(rule);
        text += std::string(first ? " " : ", ") + RuleName(rule) + " " +
                std::to_string(found == figures.overLimit.end() ? 0 : found->second);
        first = false;
    };
    if (daily)
        for (ListRule rule : calendar)
            add(rule);
    else
        for (ListRule rule : level)
            add(rule);
    return text;
}

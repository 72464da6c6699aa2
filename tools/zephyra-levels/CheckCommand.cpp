/*
 * Checks the shipped JSON lists and dictionaries and prints a verdict for each file. All files are
 * read first, on one thread, and give tasks: one per level and one per dictionary. The tasks run
 * in parallel and write only into their own slots. A single thread then adds the rules that look
 * at a whole list, compares level words with the dictionary of their language, and prints.
 * Failures decide the exit code; notes, such as words outside the dictionary, do not.
 */
#include "DictionaryCheck.h"
#include "DifficultyCurve.h"
#include "LevelCommands.h"
#include "LevelRules.h"
#include "LevelSource.h"
#include "ListRules.h"
#include "Progress.h"
#include "ToolOptions.h"
#include "ToolReport.h"
#include "content/GetLogo.h"
#include "content/ResourcePaths.h"
#include "engine/LocalDate.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <set>

namespace {

namespace fs = std::filesystem;

constexpr const char* DESCRIPTION =
    "Validates the shipped level lists, daily puzzle lists and dictionaries under resources/:\n"
    "their JSON form, every level's words and board, that each board can be cleared by play,\n"
    "and one daily puzzle per day.";

enum class Kind { Levels, Daily, Dictionary };

// One shipped file of one language.
struct FileCheck {
    std::string language;
    Kind kind = Kind::Levels;
    std::string file; // relative to the root
    // Set for a file that is missing in a subset run; it is then reported as skipped, not failed.
    bool skipped = false;
    std::vector<Logo> logos;
    // Has one entry per logo, sized in LoadList before the tasks start, so each task fills its own
    // entry without a lock. An empty entry means that the level passed.
    std::vector<std::vector<std::string>> recordProblems; // by record
    // Stays null until the dictionary task has run, and for good when the file could not be read.
    std::shared_ptr<DictionaryReport> dictionary;
    // Filled by one thread only, while loading and while summing up; the tasks put their findings
    // in the two fields above.
    std::vector<Failure> failures;
};

const char* KindName(Kind kind) {
    switch (kind) {
    case Kind::Levels:
        return "levels";
    case Kind::Daily:
        return "daily";
    case Kind::Dictionary:
        return "dictionary";
    }
    return "";
}

// The day of a date key (day, two-digit month, four-digit year), or nothing.
std::optional<LocalDate> DateOfKey(int key) {
    // 1010000 splits into day 1, month 01, year 0000. Smaller keys, negative ones included, have
    // no day or month to split off.
    if (key < 1010000)
        return std::nullopt;
    // For 5032026 the parts are 5032026 % 10000 = 2026, 503 % 100 = 3 and 5032026 / 1000000 = 5,
    // so 5 March 2026.
    LocalDate date{key % 10000, key / 10000 % 100, key / 1000000};
    // The year takes exactly four digits, so 1010999, with the year 0999, is refused.
    if (date.year < 1000 || !IsValidDate(date))
        return std::nullopt;
    return date;
}

// Steps the day and leaves month lengths and leap years to IsValidDate: 28 February 2026 goes to
// the 29th, which is not valid, and so to 1 March. 31 December goes on to month 13 and from there
// to 1 January of the next year. The given date must be a real day.
LocalDate NextDay(LocalDate date) {
    ++date.day;
    if (!IsValidDate(date)) {
        date.day = 1;
        if (++date.month > 12) {
            date.month = 1;
            ++date.year;
        }
    }
    return date;
}

std::string Joined(const std::vector<std::string>& words) {
    std::string text;
    for (const std::string& word : words)
        text += (text.empty() ? "" : ", ") + word;
    return text;
}

// Where a list rule was broken: the level (with its day in a daily list) or the run of levels,
// and the language.
std::string ListWhere(const FileCheck& check, const ListFinding& finding) {
    // A record index counts from 0 but is shown from 1, so record 4 of an "en" list reads "level 5
    // (en)". A daily key that is no real day just leaves the date out here; CheckDays reports it.
    std::string where = check.file + ": ";
    if (!finding.record)
        return where + finding.levels + " (" + check.language + ")";
    where += "level " + std::to_string(*finding.record + 1) + " (" + check.language;
    if (check.kind == Kind::Daily)
        if (auto date = DateOfKey(check.logos[*finding.record].level))
            where += ", " + FormatIsoDate(*date);
    return where + ")";
}

// Languages whose main level list predates the list rules, one code a line in
// content/levels-awaiting-rewrite.txt: their list-rule findings are counted and shown, not failed,
// until the rewritten list lands and its line is deleted. The tutorial rule holds for every list.
constexpr const char* AWAITING_REWRITE = "content/levels-awaiting-rewrite.txt";

// A missing file gives an empty set, so every list is then held to all the rules.
std::set<std::string> LanguagesAwaitingRewrite(const fs::path& root) {
    std::set<std::string> codes;
    std::ifstream in(root / AWAITING_REWRITE);
    std::string line;
    while (std::getline(in, line)) {
        // Cuts off a comment. Without a '#', find returns npos and the whole line stays.
        line = line.substr(0, line.find('#'));
        // Removes all white space, a carriage return included, so " de # note" ends as "de".
        // Taking the character as unsigned keeps bytes above 127 valid for isspace.
        std::erase_if(line, [](unsigned char c) { return std::isspace(c); });
        if (!line.empty())
            codes.insert(line);
    }
    return codes;
}

// Puts the year first, so comparing numbers compares days: 5 March 2026 becomes 20260305. The date
// keys of the lists start with the day and do not sort this way.
int Ordinal(const LocalDate& date) {
    return date.year * 10000 + date.month * 100 + date.day;
}

// Loads a level or daily list into `check`; problems of form become failures.
void LoadList(const fs::path& root, FileCheck& check, bool mayBeMissing) {
    std::optional<std::string> text;
    try {
        text = ReadFileText(root / check.file);
    } catch (const std::exception& error) {
        check.failures.push_back({check.file, error.what()});
        return;
    }
    if (!text) {
        if (mayBeMissing)
            check.skipped = true;
        else
            check.failures.push_back({check.file, "the file is missing"});
        return;
    }
    try {
        // Parse stops at the first problem of form, so a broken file gives one failure and no
        // logos to check.
        check.logos = GetLogo::Parse(*text, check.file);
    } catch (const ResourceError& error) {
        std::string message = error.what();
        std::string prefix = check.file + ": ";
        // The failure already carries the file name, so a message that begins with it would show
        // it twice.
        if (message.starts_with(prefix))
            message.erase(0, prefix.size());
        check.failures.push_back({check.file, message});
        return;
    }
    if (check.logos.empty())
        check.failures.push_back({check.file, "the list holds no levels"});
    // Keeps recordProblems in step with logos, which the level tasks and the summary rely on.
    check.recordProblems.resize(check.logos.size());
}

// One record a day, each key a real day, and no day left out between the first and the last.
void CheckDays(FileCheck& check) {
    std::map<int, std::size_t> days; // ordinal -> record
    for (std::size_t i = 0; i < check.logos.size(); ++i) {
        std::string where = check.file + ": level " + std::to_string(i + 1);
        auto date = DateOfKey(check.logos[i].level);
        // A bad key is reported and left out of the map, so it cannot distort the search for gaps.
        if (!date) {
            check.failures.push_back({where, "\"level\" " + std::to_string(check.logos[i].level) +
                                                 " is not the date key of a real day"});
            continue;
        }
        // The first record of a day keeps its place; a later one fails and names the first,
        // counted from 1.
        auto [at, fresh] = days.emplace(Ordinal(*date), i);
        if (!fresh)
            check.failures.push_back({where, FormatIsoDate(*date) + " already has level " +
                                                 std::to_string(at->second + 1)});
    }
    // With no real day there is no first or last to walk between, and reading the ends of an empty
    // map would be undefined.
    if (days.empty())
        return;
    // Undoes Ordinal: 20260305 gives 2026, then 202603 % 100 = 3, then 5.
    auto toDate = [](int ordinal) {
        return LocalDate{ordinal / 10000, ordinal / 100 % 100, ordinal % 100};
    };
    LocalDate last = toDate(days.rbegin()->first);
    // Walks day by day and stops short of the last, which is in the map anyway. Puzzles for 1 and
    // 4 March alone give two failures, for the 2nd and the 3rd.
    for (LocalDate day = toDate(days.begin()->first); Ordinal(day) < Ordinal(last);
         day = NextDay(day))
        if (!days.count(Ordinal(day)))
            check.failures.push_back({check.file, "no puzzle for " + FormatIsoDate(day)});
}

} // namespace

// Returns 0 when nothing failed, 1 for any failure and 2 for a wrong command line.
int RunCheck(int argc, char** argv) {
    std::string problem;
    auto options = ParseToolOptions(argc, argv, problem);
    if (!options) {
        std::fprintf(stderr, "zephyra-levels check: %s\n%s", problem.c_str(),
                     ToolUsage("check", DESCRIPTION).c_str());
        return 2;
    }
    if (options->help) {
        std::fputs(ToolUsage("check", DESCRIPTION).c_str(), stdout);
        return 0;
    }
    if (options->version) {
        std::puts("zephyra-levels " ZEPHYRA_VERSION);
        return 0;
    }
    auto started = std::chrono::steady_clock::now();

    // Filled completely before the tasks are made. They hold references to its elements, so adding
    // one later would leave them dangling.
    std::vector<FileCheck> checks;
    for (const std::string& code : options->languages) {
        auto paths = ResourcePathsFor(code);
        auto add = [&](Kind kind, std::string_view path) {
            FileCheck check;
            check.language = code;
            check.kind = kind;
            check.file = "resources/" + std::string(path) + ".json";
            checks.push_back(std::move(check));
        };
        add(Kind::Dictionary, paths->dictionary);
        add(Kind::Levels, paths->levelList);
        if (paths->dailyPuzzleList)
            add(Kind::Daily, *paths->dailyPuzzleList);
    }

    // Read everything first, so that the progress bar knows the whole amount of work.
    std::vector<std::function<void()>> tasks;
    // Holds the texts until the tasks have run. It has its full size from the start, since the
    // dictionary tasks keep references into it.
    std::vector<std::string> dictionaryTexts(checks.size());
    for (std::size_t c = 0; c < checks.size(); ++c) {
        FileCheck& check = checks[c];
        if (check.kind != Kind::Dictionary) {
            LoadList(options->root, check, options->subset);
            for (std::size_t i = 0; i < check.logos.size(); ++i) {
                tasks.push_back([&check, i] {
                    const Logo& logo = check.logos[i];
                    auto problems = WordProblems(logo.words, check.language, logo.column);
                    // The board is examined only when the words pass, so the reasons for one level
                    // come from one of the two checks, not both.
                    if (problems.empty())
                        problems = BoardProblems(logo, check.language);
                    check.recordProblems[i] = std::move(problems);
                });
            }
            continue;
        }
        // A dictionary is only read here; parsing it is left to its task, so that the slow part
        // can run beside the others.
        std::optional<std::string> text;
        try {
            text = ReadFileText(options->root / check.file);
        } catch (const std::exception& error) {
            check.failures.push_back({check.file, error.what()});
            continue;
        }
        if (!text) {
            if (options->subset)
                check.skipped = true;
            else
                check.failures.push_back({check.file, "the file is missing"});
            continue;
        }
        dictionaryTexts[c] = std::move(*text);
        tasks.push_back([&check, &text = dictionaryTexts[c]] {
            check.dictionary = std::make_shared<DictionaryReport>(
                CheckDictionary(text, check.language, check.file));
        });
    }
    {
        // The block waits for all tasks and destroys the bar, so the results are complete and
        // nothing else draws when printing starts.
        ProgressBar progress("check", tasks.size());
        ParallelFor(tasks.size(), options->jobs, [&](std::size_t t) {
            tasks[t]();
            progress.Advance();
        });
    }

    // Points into the reports owned by checks, which must stay in place while this map is used. A
    // language whose dictionary could not be read has no entry, and its words are then not
    // compared.
    std::map<std::string, const WordSet*> dictionaries;
    for (const FileCheck& check : checks)
        if (check.dictionary)
            dictionaries[check.language] = &check.dictionary->words;

    const std::set<std::string> awaitingRewrite = LanguagesAwaitingRewrite(options->root);
    std::vector<Failure> failures;
    std::size_t totalLevels = 0;
    // Runs in the order in which the files were added, so the output does not depend on which
    // thread finished first.
    for (FileCheck& check : checks) {
        std::string name = check.language + " " + KindName(check.kind);
        if (check.skipped) {
            std::printf("%-14s skipped: %s is missing\n", name.c_str(), check.file.c_str());
            continue;
        }
        std::string detail;
        std::string figures;
        if (check.kind == Kind::Dictionary) {
            // Without a report the reading failure is already in the list, and only the verdict is
            // printed.
            if (check.dictionary) {
                check.failures.insert(check.failures.end(), check.dictionary->failures.begin(),
                                      check.dictionary->failures.end());
                detail = std::to_string(check.dictionary->words.Size()) + " words";
            }
        } else {
            if (check.kind == Kind::Daily)
                CheckDays(check);
            bool daily = check.kind == Kind::Daily;
            auto findings =
                daily ? CheckDailyList(check.logos) : CheckLevelList(check.logos, check.language);
            // Daily lists are never excused, and for a waiting level list a Tutorial finding still
            // fails.
            bool awaiting = !daily && awaitingRewrite.contains(check.language);
            std::size_t notEnforced = 0;
            for (const ListFinding& finding : findings) {
                if (awaiting && finding.rule != ListRule::Tutorial)
                    ++notEnforced;
                else
                    check.failures.push_back({ListWhere(check, finding), finding.problem});
            }
            if (!check.logos.empty())
                figures = FiguresText(FiguresOf(check.logos, findings), daily);
            if (notEnforced > 0)
                figures += "; awaiting rewrite (" + std::string(AWAITING_REWRITE) +
                           "): " + std::to_string(notEnforced) + " list-rule findings not enforced";
            // Writers fill the map city by city; the count tells them how far they are.
            const std::size_t mapLevels = MAP_LEVELS;
            std::size_t count = check.logos.size();
            // Tells how far the list is from filling the map, but adds no failure. A list of
            // exactly mapLevels adds nothing, and an empty list has failed already.
            if (!daily && count > 0 && count < mapLevels)
                figures += "; the map needs " + std::to_string(mapLevels - count) +
                           " more of its " + std::to_string(mapLevels) + " levels";
            else if (!daily && count > mapLevels)
                figures += "; " + std::to_string(count - mapLevels) +
                           " levels lie past the map's last city";
            ListTally tally;
            std::size_t outsideDictionary = 0;
            std::vector<std::string> examples;
            auto dictionary = dictionaries.find(check.language);
            for (std::size_t i = 0; i < check.logos.size(); ++i) {
                const Logo& logo = check.logos[i];
                tally.Add(logo.row, logo.column, logo.words.size());
                for (const std::string& reason : check.recordProblems[i])
                    check.failures.push_back(
                        {check.file + ": level " + std::to_string(i + 1), reason});
                // Counts each use, so a word missing from the dictionary and used in two levels
                // counts twice. The first five go in as examples; from the sixth on the note ends
                // in ", ...".
                if (dictionary != dictionaries.end())
                    for (const std::string& word : logo.words)
                        if (!dictionary->second->Contains(word) && ++outsideDictionary <= 5)
                            examples.push_back(word);
            }
            // Files that were skipped or could not be parsed add nothing to this total.
            totalLevels += tally.levels;
            if (!check.logos.empty())
                detail = tally.Text();
            // Only a note: the count goes into the printed line and leaves the verdict as it is.
            if (outsideDictionary > 0)
                detail += "; note: " + std::to_string(outsideDictionary) +
                          " level words are not in the dictionary (" + Joined(examples) +
                          (outsideDictionary > examples.size() ? ", ..." : "") + ")";
        }
        std::string verdict = check.failures.empty()
                                  ? "ok"
                                  : std::to_string(check.failures.size()) +
                                        (check.failures.size() == 1 ? " failure" : " failures");
        // A file that could not be read has no detail, so the colon is left out and the verdict
        // stands alone.
        std::printf("%-14s %s%s%s\n", name.c_str(), detail.c_str(), detail.empty() ? "" : ": ",
                    verdict.c_str());
        if (!figures.empty())
            std::printf("%-14s %s\n", "", figures.c_str());
        failures.insert(failures.end(), check.failures.begin(), check.failures.end());
    }
    // Pushes out the buffered lines per file before the failures follow.
    std::fflush(stdout);
    PrintFailures(failures);
    double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::printf("check: %zu levels, %zu failures, %.2f s on %u threads\n", totalLevels,
                failures.size(), seconds, options->jobs);
    return failures.empty() ? 0 : 1;
}

/*
 * Turns the text sources of levels and daily puzzles into the JSON lists of the game. Sources are
 * read one after another, their levels are flattened into one task list and laid on several
 * threads, and a single thread then gathers the results in source order and writes the files. A
 * ListBuild carries one list through these steps. Problems are collected as failures instead of
 * ending the run, so one run shows them for all lists, and any failure makes the command return 1.
 */
#include "LevelCommands.h"
#include "LevelJson.h"
#include "LevelLayer.h"
#include "LevelSource.h"
#include "Progress.h"
#include "ToolOptions.h"
#include "ToolReport.h"
#include "TutorialWord.h"
#include "content/LevelChoice.h"
#include "content/ResourcePaths.h"
#include "engine/DebugLog.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <set>

namespace {

namespace fs = std::filesystem;

constexpr const char* DESCRIPTION =
    "Lays every level of content/levels/<code>.txt and every daily puzzle of\n"
    "content/daily/<code>.txt with the game's generator and writes\n"
    "resources/database/LogoList<CODE>.json and\n"
    "resources/dailyPuzzleDatabase/DailyPuzzleList<CODE>.json. A list with any failure is\n"
    "not written.";

// One list to build: the levels or the daily puzzles of one language.
struct ListBuild {
    std::string language;
    bool daily = false;
    std::string source; // relative to the root
    std::string output;
    // Such a list counts neither as written nor as failed.
    bool skipped = false;
    std::vector<SourceLevel> levels;
    // Runs parallel to levels: laid[i] is the result for levels[i]. It gets its full size before
    // the threads start, so each task writes its own slot without a lock.
    std::vector<LaidLevel> laid;
    // Gathers reading, laying and writing problems; a single entry holds back the output file.
    std::vector<Failure> failures;
    bool written = false;
};

// Names the source line, then the day or the number, as in "content/levels/en.txt:12 (level 7)".
std::string Where(const ListBuild& list, const SourceLevel& level) {
    std::string where = list.source + ":" + std::to_string(level.line);
    if (level.date)
        return where + " (" + FormatIsoDate(*level.date) + ")";
    return where + " (level " + std::to_string(level.number) + ")";
}

// Reads and parses a source into `list`; a missing file is skipped when `mayBeMissing`.
void ReadSource(const fs::path& root, ListBuild& list, bool mayBeMissing) {
    std::optional<std::string> text;
    try {
        text = ReadFileText(root / list.source);
    } catch (const std::exception& error) {
        list.failures.push_back({list.source, error.what()});
        return;
    }
    // No text means a missing file; other reading errors arrive as exceptions above.
    if (!text) {
        if (mayBeMissing)
            list.skipped = true;
        else
            list.failures.push_back({list.source, "the file is missing"});
        return;
    }
    // Levels that parsed are kept even when other lines have problems, so their laying failures
    // show in the same run.
    SourceFile parsed = ParseSource(*text, list.daily);
    for (const SourceProblem& problem : parsed.problems)
        list.failures.push_back(
            {list.source + ":" + std::to_string(problem.line), problem.problem});
    for (SourceLevel& level : parsed.levels) {
        std::set<std::string> seen;
        bool repeated = false;
        for (const std::string& word : level.words) {
            // The insert fails for a word already seen: CAT, DOG, CAT reports the second CAT. The
            // loop goes on, so further repeats are reported too, and the level is not laid.
            if (!seen.insert(word).second) {
                list.failures.push_back(
                    {Where(list, level), "the word \"" + word + "\" is listed twice"});
                repeated = true;
            }
        }
        // Moved only here, since Where still needs the level inside the loop.
        if (!repeated)
            list.levels.push_back(std::move(level));
    }
    // Moving levels out leaves the size of parsed.levels as it was, so this still tells whether
    // the file held any. With problems already listed, this message would add nothing.
    if (parsed.levels.empty() && parsed.problems.empty())
        list.failures.push_back({list.source, "the file holds no levels"});
}

} // namespace

// Returns 0 when no list failed, 1 for any failure and 2 for a wrong command line. Skipped lists
// do not count as failures.
int RunBuild(int argc, char** argv) {
    std::string problem;
    auto options = ParseToolOptions(argc, argv, problem);
    if (!options) {
        std::fprintf(stderr, "zephyra-levels build: %s\n%s", problem.c_str(),
                     ToolUsage("build", DESCRIPTION).c_str());
        return 2;
    }
    if (options->help) {
        std::fputs(ToolUsage("build", DESCRIPTION).c_str(), stdout);
        return 0;
    }
    if (options->version) {
        std::puts("zephyra-levels " ZEPHYRA_VERSION);
        return 0;
    }
    auto started = std::chrono::steady_clock::now();
    // A word the generator cannot place is caught by the letter check and retried; its log
    // lines would only drown the summary.
    DebugLogSink previousSink = SetDebugLogSink([](std::string_view) {});

    std::vector<ListBuild> lists;
    for (const std::string& code : options->languages) {
        auto paths = ResourcePathsFor(code);
        ListBuild levels;
        levels.language = code;
        levels.source = "content/levels/" + code + ".txt";
        levels.output = "resources/" + std::string(paths->levelList) + ".json";
        lists.push_back(std::move(levels));
        // Not every language has daily puzzles; without a path no daily list is set up, so nothing
        // is reported missing.
        if (paths->dailyPuzzleList) {
            ListBuild daily;
            daily.language = code;
            daily.daily = true;
            daily.source = "content/daily/" + code + ".txt";
            daily.output = "resources/" + std::string(*paths->dailyPuzzleList) + ".json";
            lists.push_back(std::move(daily));
        }
    }
    // One flat list lets the threads share the work across languages. Lists of 2 and 3 levels give
    // (0,0), (0,1), (1,0), (1,1), (1,2).
    std::vector<std::pair<std::size_t, std::size_t>> tasks; // (list, level)
    for (std::size_t l = 0; l < lists.size(); ++l) {
        ReadSource(options->root, lists[l], options->subset);
        // Must happen before the tasks run: growing the vector later would move slots that other
        // threads are writing.
        lists[l].laid.resize(lists[l].levels.size());
        for (std::size_t i = 0; i < lists[l].levels.size(); ++i)
            tasks.emplace_back(l, i);
    }

    {
        // The inner block destroys the bar before the summary is printed.
        ProgressBar progress("build", tasks.size());
        ParallelFor(tasks.size(), options->jobs, [&](std::size_t t) {
            auto [l, i] = tasks[t];
            ListBuild& list = lists[l];
            const SourceLevel& level = list.levels[i];
            // A daily puzzle is numbered by its date key, far too large to serve as a place on the
            // difficulty curve, so it takes the fixed DAILY_CURVE_LEVEL there. A plain level uses
            // its own number for both.
            int number = level.date ? DateKey(*level.date) : level.number;
            int curveLevel = level.date ? DAILY_CURVE_LEVEL : level.number;
            // The tutorial asks a new player to swipe this word of level 1 as it reads.
            std::optional<std::string> forward;
            // Asked for only when the tutorial word is among the words of level 1; otherwise the
            // level is laid without a forward word.
            if (!list.daily && level.number == 1)
                if (auto word = TutorialWord(list.language);
                    word &&
                    std::find(level.words.begin(), level.words.end(), *word) != level.words.end())
                    forward = word;
            // An exception becomes a problem of this one level, so the other tasks go on and
            // nothing is thrown out of the task.
            try {
                list.laid[i] = LayLevel(level, list.language, list.daily ? "daily" : "levels",
                                        number, curveLevel, forward);
            } catch (const std::exception& error) {
                list.laid[i].problems = {std::string("laying failed: ") + error.what()};
            }
            progress.Advance();
        });
    }
    // The sink goes back only after all tasks are done, as the sink is shared by the threads.
    SetDebugLogSink(std::move(previousSink));

    std::vector<Failure> failures;
    std::size_t totalLevels = 0;
    std::size_t totalAttempts = 0;
    for (ListBuild& list : lists) {
        ListTally tally;
        std::vector<Logo> logos;
        // Walks by index, not by the order in which threads finished, so the written list keeps
        // the order of the source.
        for (std::size_t i = 0; i < list.levels.size(); ++i) {
            const LaidLevel& laid = list.laid[i];
            // Counts the attempts of failed levels as well.
            totalAttempts += laid.attempts;
            for (const std::string& reason : laid.problems)
                list.failures.push_back({Where(list, list.levels[i]), reason});
            if (laid.problems.empty()) {
                tally.Add(laid.logo.row, laid.logo.column, laid.logo.words.size());
                logos.push_back(laid.logo);
            }
        }
        std::string name = list.language + (list.daily ? " daily" : " levels");
        if (list.skipped) {
            std::printf("%-10s skipped: %s is missing\n", name.c_str(), list.source.c_str());
            continue;
        }
        // A partly laid list never replaces an existing file, because the failures of reading and
        // laying are all in by now.
        if (list.failures.empty()) {
            try {
                WriteFileAtomically(options->root / list.output, LevelListJson(logos));
                list.written = true;
            } catch (const std::exception& error) {
                // Added before the outcome text is made, so a failed write is shown as not
                // written.
                list.failures.push_back({list.output, error.what()});
            }
        }
        // Includes levels laid for a list that was not written.
        totalLevels += tally.levels;
        std::string outcome = list.written
                                  ? "-> " + list.output
                                  : "not written, " + std::to_string(list.failures.size()) +
                                        (list.failures.size() == 1 ? " failure" : " failures");
        // A list without usable levels shows its outcome alone, without a row of zero counts.
        std::string counts = list.levels.empty() && !list.written ? "" : tally.Text() + " ";
        std::printf("%-10s %s%s\n", name.c_str(), counts.c_str(), outcome.c_str());
        failures.insert(failures.end(), list.failures.begin(), list.failures.end());
    }
    // Sends the buffered summary out first, so it stands ahead of the failures.
    std::fflush(stdout);
    PrintFailures(failures);
    double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::printf("build: %zu levels laid in %zu attempts, %zu failures, %.2f s on %u threads\n",
                totalLevels, totalAttempts, failures.size(), seconds, options->jobs);
    return failures.empty() ? 0 : 1;
}

// The shipped dictionaries read by the game's reader (simdjson's on-demand API through
// WordList::Parse) and as a plain newline list of the same words, in one run; the goal is
// within 2x of the newline list. After the runs it prints each ratio.
#include "content/Languages.h"
#include "content/WordList.h"
#include "content/WordSet.h"
#include "engine/TextResources.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>
#include <string>

namespace {

TextResources& Resources() {
    static TextResources resources(ZEPHYRA_SOURCE_DIR "/resources");
    return resources;
}

const std::string& Json(const std::string& code) {
    static std::map<std::string, std::string> texts;
    auto [it, added] = texts.try_emplace(code);
    if (added)
        it->second = Resources().ReadText("wordlists/" + code);
    return it->second;
}

// The same words one a line, made outside the timed loop.
const std::string& Lines(const std::string& code) {
    static std::map<std::string, std::string> texts;
    auto [it, added] = texts.try_emplace(code);
    if (added) {
        WordSet words = WordList::Parse(Json(code), code);
        for (std::string_view word : words.Words())
            it->second.append(word).push_back('\n');
    }
    return it->second;
}

void OnDemand(benchmark::State& state, std::string code) {
    const std::string& text = Json(code);
    for (auto _ : state) {
        WordSet words = WordList::Parse(text, code);
        benchmark::DoNotOptimize(words.Size());
        state.counters["words"] = static_cast<double>(words.Size());
    }
}

void NewlineList(benchmark::State& state, std::string code) {
    const std::string& text = Lines(code);
    for (auto _ : state) {
        WordSet words;
        words.Reserve(text.size() / 12, text.size());
        std::string_view rest(text);
        for (std::size_t end; (end = rest.find('\n')) != std::string_view::npos;
             rest.remove_prefix(end + 1))
            words.Insert(rest.substr(0, end));
        benchmark::DoNotOptimize(words.Size());
        state.counters["words"] = static_cast<double>(words.Size());
    }
}

// Keeps each run's time per iteration for the summary.
class SummaryReporter : public benchmark::ConsoleReporter {
public:
    // CPU time by benchmark name, the median of repetitions: on a shared machine the wall
    // clock also counts the time other processes had the core.
    std::map<std::string, double> seconds;

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            if (!run.error_occurred && (run.run_type == Run::RT_Iteration || median))
                seconds[run.run_name.function_name] = run.GetAdjustedCPUTime();
        }
        ConsoleReporter::ReportRuns(runs);
    }
};

} // namespace

int main(int argc, char** argv) {
    for (std::string_view language : GAME_LANGUAGES) {
        std::string code(language);
        benchmark::RegisterBenchmark(("OnDemand/" + code).c_str(), OnDemand, code)
            ->Unit(benchmark::kMillisecond)
            ->MinWarmUpTime(0.3); // first touches of fresh memory would count otherwise
        benchmark::RegisterBenchmark(("NewlineList/" + code).c_str(), NewlineList, code)
            ->Unit(benchmark::kMillisecond)
            ->MinWarmUpTime(0.3); // first touches of fresh memory would count otherwise
    }
    benchmark::Initialize(&argc, argv);
    SummaryReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\n%-4s %12s   (time as a multiple of the newline list's)\n", "", "on-demand");
    for (std::string_view language : GAME_LANGUAGES) {
        std::string code(language);
        double lines = reporter.seconds["NewlineList/" + code];
        if (lines <= 0)
            continue;
        std::printf("%-4s %11.2fx\n", code.c_str(), reporter.seconds["OnDemand/" + code] / lines);
    }
    benchmark::Shutdown();
    return 0;
}

// The shipped dictionaries read three ways in one run: the game's DictionaryScanner, simdjson's
// on-demand API, and a plain newline list of the same words (the goal: within 2x of it). After
// the runs it prints each reader's time as a multiple of the newline list's.
#include "content/DictionaryScanner.h"
#include "content/Languages.h"
#include "content/WordSet.h"
#include "engine/TextResources.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>
#include <simdjson.h>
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

// The same words one a line, made from a scanner pass outside the timed loop.
const std::string& Lines(const std::string& code) {
    static std::map<std::string, std::string> texts;
    auto [it, added] = texts.try_emplace(code);
    if (added) {
        WordSet words;
        bool otherShape = false;
        DictionaryScanner::Scan(Json(code), words, otherShape);
        for (std::string_view word : words.Words())
            it->second.append(word).push_back('\n');
    }
    return it->second;
}

void Scanner(benchmark::State& state, std::string code) {
    const std::string& text = Json(code);
    for (auto _ : state) {
        WordSet words;
        words.Reserve(text.size() / 12, text.size());
        bool otherShape = false;
        auto error = DictionaryScanner::Scan(text, words, otherShape);
        if (error || otherShape)
            state.SkipWithError("the scanner refused the dictionary");
        benchmark::DoNotOptimize(words.Size());
        state.counters["words"] = static_cast<double>(words.Size());
    }
}

void OnDemand(benchmark::State& state, std::string code) {
    const std::string& text = Json(code);
    simdjson::ondemand::parser parser;
    for (auto _ : state) {
        WordSet words;
        words.Reserve(text.size() / 12, text.size());
        // The resource reader leaves padding after the text, so simdjson reads it in place.
        simdjson::padded_string_view view(text.data(), text.size(), text.capacity());
        simdjson::ondemand::document document = parser.iterate(view);
        for (auto element : document.get_object()["wordsarray"].get_array())
            words.Insert(std::string_view(element.get_string()));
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
    std::map<std::string, double> seconds; // by benchmark name, the median of repetitions

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            if (!run.error_occurred && (run.run_type == Run::RT_Iteration || median))
                seconds[run.run_name.str()] = run.GetAdjustedRealTime();
        }
        ConsoleReporter::ReportRuns(runs);
    }
};

} // namespace

int main(int argc, char** argv) {
    for (std::string_view language : GAME_LANGUAGES) {
        std::string code(language);
        benchmark::RegisterBenchmark(("Scanner/" + code).c_str(), Scanner, code)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("OnDemand/" + code).c_str(), OnDemand, code)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("NewlineList/" + code).c_str(), NewlineList, code)
            ->Unit(benchmark::kMillisecond);
    }
    benchmark::Initialize(&argc, argv);
    SummaryReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\n%-4s %12s %12s   (time as a multiple of the newline list)\n", "", "scanner",
                "on-demand");
    for (std::string_view language : GAME_LANGUAGES) {
        std::string code(language);
        double lines = reporter.seconds["NewlineList/" + code];
        if (lines <= 0)
            continue;
        std::printf("%-4s %11.2fx %11.2fx\n", code.c_str(),
                    reporter.seconds["Scanner/" + code] / lines,
                    reporter.seconds["OnDemand/" + code] / lines);
    }
    benchmark::Shutdown();
    return 0;
}

// Loading figures of the content code: the dictionary against a plain newline list, the level
// list, and the generator on the largest board.
#include "content/GenerateLetterMatrix.h"
#include "content/GetLogo.h"
#include "content/WordList.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

struct Fixture {
    std::filesystem::path folder;
    std::filesystem::path dictionaryJson;
    std::filesystem::path dictionaryLines;
    std::filesystem::path levelList;
    std::size_t wordCount = 0;

    // Writes the three files once. The fixed seed makes the words and boards the same on every
    // run, so timings can be compared.
    Fixture() {
        folder = std::filesystem::temp_directory_path() / "zephyra-bench-content";
        std::filesystem::create_directories(folder);
        std::filesystem::create_directories(folder / "wordlists");
        dictionaryJson = folder / "wordlists/tr.json";
        // A plain newline list despite its extension: the benchmark asks ReadText for
        // "wordlists/tr-lines", in the same form as a JSON list.
        dictionaryLines = folder / "wordlists/tr-lines.json";
        levelList = folder / "levels.json";

        // 300,000 distinct upper-case words of 3 to 10 letters, Turkish letters included.
        static const char* LETTERS[] = {"A", "B", "C", "Ç", "D", "E", "F", "G", "Ğ", "H",
                                        "I", "İ", "K", "L", "M", "N", "O", "Ö", "P", "R",
                                        "S", "Ş", "T", "U", "Ü", "V", "Y", "Z"};
        // Letters are strings because Ç, Ğ, İ and others take more than one byte in UTF-8; the
        // length drawn below counts letters, not bytes.
        SeededRandomBytes random(2024);
        WordSet unique;
        std::string json = "{\"wordsarray\":[";
        std::string lines;
        while (unique.Size() < 300000) {
            std::string word;
            // The remainder is 0 to 7, so lengths run from 3 to 10: a byte of 13 gives 3 + 5 = 8
            // letters.
            int length = 3 + random.NextByte() % 8;
            for (int i = 0; i < length; ++i)
                word += LETTERS[random.NextByte() % 28];
            // A duplicate is skipped before either text grows, so both files hold the same words
            // in the same order.
            if (!unique.Insert(word))
                continue;
            // The set already counts this word, so the size is 1 for the first one, which gets no
            // comma.
            json += (unique.Size() > 1 ? ",\"" : "\"") + word + "\"";
            lines += word + "\n";
        }
        wordCount = unique.Size();
        std::ofstream(dictionaryJson) << json << "]}";
        std::ofstream(dictionaryLines) << lines;

        // 1,600 levels of 8 x 10 boards with 10 words each.
        std::string levels = "{\"logosarray\":[";
        for (int level = 1; level <= 1600; ++level) {
            std::string set;
            // Cells 0, 7, 14 and so on up to 77 become "0", 12 of the 80; the others get a random
            // letter. The words listed below are not laid out among them.
            for (int cell = 0; cell < 80; ++cell)
                set += cell % 7 == 0 ? "0" : LETTERS[random.NextByte() % 28];
            levels += std::string(level > 1 ? "," : "") + "{\"generated_set\":\"" + set +
                      "\",\"words\":[\"ELMA\",\"ARMUT\",\"KİRAZ\",\"ÜZÜM\",\"İNCİR\","
                      "\"ERİK\",\"KAVUN\",\"KARPUZ\",\"MUZ\",\"AYVA\"],\"row\":8,\"column\":10,"
                      "\"subject\":\"Meyveler\",\"level\":" +
                      std::to_string(level) + "}";
        }
        std::ofstream(levelList) << levels << "]}";
    }
    ~Fixture() { std::filesystem::remove_all(folder); }
};

// The first call builds the fixture and later calls share it; its destructor removes the folder
// when the program ends.
Fixture& Data() {
    static Fixture fixture;
    return fixture;
}

// Resident memory of the process in MiB.
double ResidentMiB() {
    // The second field of statm is the resident size in pages, counted here as 4096 bytes each, so
    // 256 pages make 1 MiB. If the file can't be read, the result is 0.
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * 4096.0 / (1 << 20);
}

std::string ReadAll(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    // Calling str() on an rvalue stream lets C++20 move the buffer out instead of copying the
    // whole text.
    return std::move(text).str();
}

void DictionaryFromJson(benchmark::State& state) {
    TextResources resources(Data().folder);
    {
        // What one loaded dictionary keeps resident, measured outside the timed loop.
        double before = ResidentMiB();
        // The set must still be alive at the second reading. The difference is taken for the whole
        // process, so it also includes memory the allocator kept after loading.
        WordSet kept = *WordList(resources).LoadWordList("tr");
        state.counters["resident_MiB"] = ResidentMiB() - before;
    }
    for (auto _ : state) {
        WordSet words = *WordList(resources).LoadWordList("tr");
        benchmark::DoNotOptimize(words.Size());
        state.counters["words"] = static_cast<double>(words.Size());
        state.counters["set_MiB"] = static_cast<double>(words.MemoryBytes()) / (1 << 20);
    }
}
BENCHMARK(DictionaryFromJson)->Unit(benchmark::kMillisecond);

void DictionaryFromNewlineList(benchmark::State& state) {
    TextResources resources(Data().folder);
    for (auto _ : state) {
        std::string text = resources.ReadText("wordlists/tr-lines");
        WordSet words;
        // Both sizes are estimated from the text's length: 1,200,000 bytes reserve 100,000 for the
        // first argument and 1,200,000 for the second.
        words.Reserve(text.size() / 12, text.size());
        std::string_view rest(text);
        // Each pass takes the text up to the next newline and then drops it with its newline. Text
        // after the last newline would be left out, so the writer ends every word with one.
        for (std::size_t end; (end = rest.find('\n')) != std::string_view::npos;
             rest.remove_prefix(end + 1))
            words.Insert(rest.substr(0, end));
        benchmark::DoNotOptimize(words.Size());
    }
}
BENCHMARK(DictionaryFromNewlineList)->Unit(benchmark::kMillisecond);

void LevelListFromJson(benchmark::State& state) {
    for (auto _ : state) {
        // The file is read again in each iteration, so the figure covers reading as well as
        // parsing.
        auto levels = GetLogo::Parse(ReadAll(Data().levelList), Data().levelList);
        benchmark::DoNotOptimize(levels.data());
        state.counters["levels"] = static_cast<double>(levels.size());
    }
}
BENCHMARK(LevelListFromJson)->Unit(benchmark::kMillisecond);

void Generate14WordsOn8x10(benchmark::State& state) {
    const std::vector<std::string> words = {"KITCHEN", "SPOON", "FORK",  "PLATE", "BOWL",
                                            "CUP",     "KNIFE", "GLASS", "PAN",   "POT",
                                            "OVEN",    "JUG",   "LID",   "TRAY"};
    // Seeding on each call of this function starts every measurement from the same random
    // sequence. The words have 58 letters in all for 80 cells.
    GenerateLetterMatrix::SetRandomSource(std::make_shared<SeededRandomBytes>(7));
    GenerateLetterMatrix generator;
    for (auto _ : state)
        benchmark::DoNotOptimize(generator.Generate(words, 8, 10));
}
BENCHMARK(Generate14WordsOn8x10)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();

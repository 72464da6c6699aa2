#include "CommandLine.h"
#include "Commands.h"
#include "content/GenerateLetterMatrix.h"
#include "content/Utf8.h"
#include "engine/DebugLog.h"

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr const char* USAGE =
    "usage: zephyra-levels lay --rows R --columns C --random-bytes FILE WORD...\n"
    "Lays the words as the game's generator does, taking one byte of FILE per random number,\n"
    "and prints the board (one row a line, 0 for an empty cell) and the generator's log.\n";

// Board sides the game can show; larger values are refused rather than allocated.
constexpr int MAX_SIDE = 32;

int UsageError(const std::string& problem) {
    std::fprintf(stderr, "zephyra-levels lay: %s\n%s", problem.c_str(), USAGE);
    return 2;
}

} // namespace

int RunLay(int argc, char** argv) {
    std::optional<int> rows;
    std::optional<int> columns;
    std::string bytesFile;
    std::vector<std::string> words;
    for (int i = 0; i < argc; ++i) {
        std::string_view arg = argv[i];
        auto value = [&]() -> std::optional<std::string_view> {
            if (i + 1 >= argc)
                return std::nullopt;
            return std::string_view(argv[++i]);
        };
        if (arg == "--help" || arg == "-h") {
            std::fputs(USAGE, stdout);
            return 0;
        } else if (arg == "--rows" || arg == "--columns") {
            auto text = value();
            if (!text)
                return UsageError(std::string(arg) + " needs a number");
            auto number = ParseBoundedInt(*text, 1, MAX_SIDE);
            if (!number)
                return UsageError(std::string(arg) + " must be a whole number from 1 to " +
                                  std::to_string(MAX_SIDE) + ", not \"" + std::string(*text) +
                                  "\"");
            (arg == "--rows" ? rows : columns) = number;
        } else if (arg == "--random-bytes") {
            auto text = value();
            if (!text)
                return UsageError("--random-bytes needs a file");
            bytesFile = *text;
        } else if (arg.starts_with("--")) {
            return UsageError("unknown option " + std::string(arg));
        } else {
            if (!utf8::Length(arg) || arg.empty())
                return UsageError("the word \"" + std::string(arg) + "\" is not valid UTF-8 text");
            words.emplace_back(arg);
        }
    }
    if (!rows || !columns || bytesFile.empty())
        return UsageError("--rows, --columns and --random-bytes are required");
    if (words.empty() || words.size() > GenerateLetterMatrix::MAX_WORDS)
        return UsageError("give 1 to 14 words, not " + std::to_string(words.size()));

    std::shared_ptr<ScriptedRandomBytes> bytes;
    try {
        bytes = std::make_shared<ScriptedRandomBytes>(ScriptedRandomBytes::FromFile(bytesFile));
    } catch (const std::exception& error) {
        std::fprintf(stderr, "zephyra-levels lay: %s\n", error.what());
        return 1;
    }

    std::vector<std::string> log;
    auto previousSink = SetDebugLogSink([&](std::string_view line) { log.emplace_back(line); });
    auto previousSource = GenerateLetterMatrix::SetRandomSource(bytes);
    int status = 0;
    try {
        LetterMatrix matrix = GenerateLetterMatrix().Generate(words, *rows, *columns);
        for (const auto& row : matrix)
            std::printf("%s\n", utf8::Join(row).c_str());
        for (const auto& line : log)
            std::printf("%s\n", line.c_str());
    } catch (const RandomBytesExhausted& error) {
        std::fprintf(stderr, "zephyra-levels lay: %s: %s\n", bytesFile.c_str(), error.what());
        status = 1;
    } catch (const std::invalid_argument& error) {
        std::fprintf(stderr, "zephyra-levels lay: %s\n", error.what());
        status = 1;
    }
    GenerateLetterMatrix::SetRandomSource(std::move(previousSource));
    SetDebugLogSink(std::move(previousSink));
    return status;
}

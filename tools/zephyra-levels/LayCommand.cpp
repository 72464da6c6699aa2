/*
 * Runs the board generator once with random bytes read from a file, so that its draws can be
 * replayed. The options are parsed into local variables, the words are checked and the bytes are
 * loaded before the generator is touched. The program-wide log sink and random source are then
 * replaced for the one call and put back afterwards. Boards and log go to standard output,
 * problems to standard error.
 */
#include "CommandLine.h"
#include "Commands.h"
#include "content/GenerateLetterMatrix.h"
#include "content/Utf8.h"
#include "engine/CommandLine.h"
#include "engine/DebugLog.h"

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr const char* DESCRIPTION =
    "Lays the words as the game's generator does, taking one byte of FILE per random number,\n"
    "and prints the board (one row a line, 0 for an empty cell) and the generator's log.";

// Board sides the game can show; larger values are refused rather than allocated.
constexpr int MAX_SIDE = 32;

// The number of board rows or columns, 1 to MAX_SIDE.
CommandOption SideOption(const std::string& name, std::optional<int>& target) {
    // The callback keeps a reference to target, which must therefore outlive the parsing, but its
    // own copy of name. The text it returns is the problem; an empty one accepts the value.
    return {name, 0, "N", "board " + name + ", 1 to " + std::to_string(MAX_SIDE),
            [name, &target](const std::string& text) {
                if (text.empty())
                    return "--" + name + " needs a number";
                // Texts such as "0", "33" or "8x" leave the target empty, even if an earlier use
                // of the option had set it.
                target = ParseBoundedInt(text, 1, MAX_SIDE);
                if (!target)
                    return "--" + name + " must be a whole number from 1 to " +
                           std::to_string(MAX_SIDE) + ", not \"" + text + "\"";
                return std::string{};
            }};
}

} // namespace

int RunLay(int argc, char** argv) {
    std::optional<int> rows;
    std::optional<int> columns;
    std::string bytesFile;
    std::vector<std::string> words;
    CommandLine line(
        "zephyra-levels lay", "--rows R --columns C --random-bytes FILE WORD...",
        {SideOption("rows", rows), SideOption("columns", columns),
         TextOption("random-bytes", "FILE", "the random bytes, one per draw", bytesFile)});
    line.description = DESCRIPTION;
    // Returns the exit code for a usage error, so that callers can report and leave in one
    // statement.
    auto UsageError = [&line](const std::string& problem) {
        std::fprintf(stderr, "zephyra-levels lay: %s\n%s", problem.c_str(), line.Usage().c_str());
        return 2;
    };
    // The arguments start after the subcommand's name, so argv[0] is already an option or a word.
    CommandLineOutcome outcome = line.Parse(std::vector<std::string>(argv, argv + argc));
    switch (outcome.status) {
    case CommandLineOutcome::Status::Help:
        std::fputs(line.Usage().c_str(), stdout);
        return 0;
    case CommandLineOutcome::Status::Version:
        std::puts("zephyra-levels " ZEPHYRA_VERSION);
        return 0;
    case CommandLineOutcome::Status::Error:
        return UsageError(outcome.error);
    case CommandLineOutcome::Status::Run:
        break;
    }
    for (const std::string& arg : outcome.operands) {
        if (!utf8::Length(arg) || arg.empty())
            return UsageError("the word \"" + arg + "\" is not valid UTF-8 text");
        words.push_back(arg);
    }
    // Tested only after the parse outcome, so that help and version work without the required
    // options.
    if (!rows || !columns || bytesFile.empty())
        return UsageError("--rows, --columns and --random-bytes are required");
    if (words.empty() || words.size() > GenerateLetterMatrix::MAX_WORDS)
        return UsageError("give 1 to 14 words, not " + std::to_string(words.size()));

    std::shared_ptr<ScriptedRandomBytes> bytes;
    // Loading happens before the sink and source are replaced, so this early return has nothing to
    // restore.
    try {
        bytes = std::make_shared<ScriptedRandomBytes>(ScriptedRandomBytes::FromFile(bytesFile));
    } catch (const std::exception& error) {
        std::fprintf(stderr, "zephyra-levels lay: %s\n", error.what());
        return 1;
    }

    std::vector<std::string> log;
    // The sink writes into the local log, so it must be removed before this function returns.
    // Lines are held back to be printed after the board.
    auto previousSink = SetDebugLogSink([&](std::string_view line) { log.emplace_back(line); });
    auto previousSource = GenerateLetterMatrix::SetRandomSource(bytes);
    int status = 0;
    try {
        // Printing starts only once a whole board exists; if the generator throws, neither board
        // nor log is shown.
        LetterMatrix matrix = GenerateLetterMatrix().Generate(words, *rows, *columns);
        for (const auto& row : matrix)
            std::printf("%s\n", utf8::Join(row).c_str());
        for (const auto& line : log)
            std::printf("%s\n", line.c_str());
    } catch (const RandomBytesExhausted& error) {
        // Names the byte file, since the draws ran past its end; the handler below covers
        // arguments that were refused.
        std::fprintf(stderr, "zephyra-levels lay: %s: %s\n", bytesFile.c_str(), error.what());
        status = 1;
    } catch (const std::invalid_argument& error) {
        std::fprintf(stderr, "zephyra-levels lay: %s\n", error.what());
        status = 1;
    }
    // Reached after success and after the failures handled above, so later code finds the earlier
    // source and sink again.
    GenerateLetterMatrix::SetRandomSource(std::move(previousSource));
    SetDebugLogSink(std::move(previousSink));
    return status;
}

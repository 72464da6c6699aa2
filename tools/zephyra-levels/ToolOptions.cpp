/*
 * Turns the arguments of a command into checked options and builds its usage text. Both paths get
 * their option table from one function, so what is parsed and what is described stay the same.
 * Parsing fills in the options through callbacks, then checks the operands as language codes, and
 * last resolves the defaults for languages and threads.
 */
#include "ToolOptions.h"

#include "content/Languages.h"
#include "engine/CommandLine.h"

#include <algorithm>
#include <charconv>
#include <thread>

namespace {

// Far more threads than any machine has cores is a typing error, not a wish.
constexpr unsigned MAX_JOBS = 1024;

// The callbacks keep a reference to `options` and write to it during parsing, so it must outlive
// the returned CommandLine. They return an empty string to accept a value, or else the message for
// the user.
CommandLine ToolCommandLine(std::string_view command, ToolOptions& options) {
    CommandOption root{"root", 0, "DIR", "the repository root (default: the current folder)",
                       [&options](const std::string& value) {
                           if (value.empty())
                               return std::string("--root needs a folder");
                           options.root = value;
                           return std::string{};
                       }};
    CommandOption jobs{"jobs", 0, "N", "worker threads (default: one per core)",
                       [&options](const std::string& text) {
                           unsigned value = 0;
                           auto [end, error] =
                               std::from_chars(text.data(), text.data() + text.size(), value);
                           // `from_chars` stops at the first character that is no digit, so "8x"
                           // yields 8 with `end` before the x; comparing `end` with the end of the
                           // text rejects it. 1024 passes, 1025 does not.
                           if (text.empty() || error != std::errc() ||
                               end != text.data() + text.size() || value < 1 || value > MAX_JOBS)
                               return "--jobs needs a whole number from 1 to " +
                                      std::to_string(MAX_JOBS) + ", not \"" + text + "\"";
                           options.jobs = value;
                           return std::string{};
                       }};
    return CommandLine("zephyra-levels " + std::string(command), "[OPTION]... [LANGUAGE]...",
                       {root, jobs});
}

} // namespace

std::optional<ToolOptions> ParseToolOptions(int argc, char** argv, std::string& problem) {
    ToolOptions options;
    CommandLineOutcome outcome =
        ToolCommandLine("", options).Parse(std::vector<std::string>(argv, argv + argc));
    using Status = CommandLineOutcome::Status;
    if (outcome.status == Status::Error) {
        problem = outcome.error;
        return std::nullopt;
    }
    options.help = outcome.status == Status::Help;
    options.version = outcome.status == Status::Version;
    for (const std::string& arg : outcome.operands) {
        if (!IsGameLanguage(arg)) {
            problem = "\"" + arg + "\" is not a language code (tr, en, de, es, fr, it, ja, nl, ru)";
            return std::nullopt;
        }
    }
    const std::vector<std::string>& named = outcome.operands;
    options.subset = !named.empty();
    // Walking the game's table rather than the operands keeps the game's order whatever order the
    // user typed, and a code named twice is added once.
    for (std::string_view code : GAME_LANGUAGES)
        if (!options.subset || std::find(named.begin(), named.end(), code) != named.end())
            options.languages.emplace_back(code);
    // Zero can only mean that --jobs was absent, since the parser refuses 0.
    // `hardware_concurrency` may itself return 0 when the count is unknown, hence the floor of 1.
    if (options.jobs == 0)
        options.jobs = std::max(1u, std::thread::hardware_concurrency());
    return options;
}

std::string ToolUsage(std::string_view command, std::string_view description) {
    // The option table has to be bound to some options object, even though only its texts are
    // wanted here.
    ToolOptions unused;
    CommandLine line = ToolCommandLine(command, unused);
    line.description = std::string(description);
    line.epilogue =
        "Operands:\n"
        "  LANGUAGE  tr, en, de, es, fr, it, ja, nl or ru; without any, all nine, and\n"
        "            a missing file is a failure; with some, a missing file is skipped\n";
    return line.Usage();
}

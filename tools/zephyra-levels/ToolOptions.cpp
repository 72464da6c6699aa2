#include "ToolOptions.h"

#include "content/Languages.h"

#include <algorithm>
#include <charconv>
#include <thread>

namespace {

// Far more threads than any machine has cores is a typing error, not a wish.
constexpr unsigned MAX_JOBS = 1024;

} // namespace

std::optional<ToolOptions> ParseToolOptions(int argc, char** argv, std::string& problem) {
    ToolOptions options;
    std::vector<std::string> named;
    for (int i = 0; i < argc; ++i) {
        std::string_view arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            options.help = true;
        } else if (arg == "--root") {
            if (i + 1 >= argc || std::string_view(argv[i + 1]).empty()) {
                problem = "--root needs a folder";
                return std::nullopt;
            }
            options.root = argv[++i];
        } else if (arg == "--jobs") {
            std::string_view text = i + 1 < argc ? std::string_view(argv[++i]) : "";
            unsigned jobs = 0;
            auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), jobs);
            if (text.empty() || error != std::errc() || end != text.data() + text.size() ||
                jobs < 1 || jobs > MAX_JOBS) {
                problem = "--jobs needs a whole number from 1 to " + std::to_string(MAX_JOBS) +
                          ", not \"" + std::string(text) + "\"";
                return std::nullopt;
            }
            options.jobs = jobs;
        } else if (arg.starts_with("-")) {
            problem = "unknown option " + std::string(arg);
            return std::nullopt;
        } else if (!IsGameLanguage(arg)) {
            problem = "\"" + std::string(arg) +
                      "\" is not a language code (tr, en, de, es, fr, it, ja, nl, ru)";
            return std::nullopt;
        } else {
            named.emplace_back(arg);
        }
    }
    options.subset = !named.empty();
    for (std::string_view code : GAME_LANGUAGES)
        if (!options.subset || std::find(named.begin(), named.end(), code) != named.end())
            options.languages.emplace_back(code);
    if (options.jobs == 0)
        options.jobs = std::max(1u, std::thread::hardware_concurrency());
    return options;
}

std::string ToolUsage(std::string_view command, std::string_view description) {
    return "usage: zephyra-levels " + std::string(command) +
           " [--root DIR] [--jobs N] [LANGUAGE...]\n" + std::string(description) +
           "\n"
           "  --root DIR   the repository root (default: the current folder)\n"
           "  --jobs N     worker threads (default: one per core)\n"
           "  LANGUAGE     tr, en, de, es, fr, it, ja, nl or ru; without any, all nine, and a\n"
           "               missing file is a failure; with some, a missing file is skipped\n";
}

/*
 * Turns a list of option descriptions into a getopt_long table, runs the parse and hands each
 * value to its option's apply function, which checks it and writes the caller's variable. An apply
 * function answers with a message, and a non-empty one ends the parse as an error. Parse also
 * rejects abbreviated names of the listed options, which getopt_long itself would accept. Usage
 * renders the same descriptions as help text, so both stay in step.
 */
#include "engine/CommandLine.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <getopt.h>
#include <limits>

namespace {

// getopt_long reports a long option by this value plus its index, a short one by its letter.
constexpr int LONG_BASE = 1000;

std::string Dashed(const CommandOption& o) {
    return "--" + o.name;
}

} // namespace

// The option keeps a reference to target, so the variable must outlive every Parse call that may
// apply it.
CommandOption FlagOption(std::string name, std::string help, bool& target) {
    return {std::move(name), 0, "", std::move(help), [&target](const std::string&) {
                target = true;
                return std::string{};
            }};
}

CommandOption TextOption(std::string name, std::string valueName, std::string help,
                         std::string& target) {
    // Built before name is moved into the option; the lambda then holds its own copy.
    std::string message = "--" + name + " needs a value";
    return {std::move(name), 0, std::move(valueName), std::move(help),
            [&target, message](const std::string& value) {
                if (value.empty())
                    return message;
                target = value;
                return std::string{};
            }};
}

CommandOption NumberOption(std::string name, std::string valueName, std::string help, int& target,
                           int minimum, int maximum, std::string needs) {
    std::string dashed = "--" + name;
    return {std::move(name), 0, std::move(valueName), std::move(help),
            [&target, minimum, maximum, dashed, needs](const std::string& value) {
                // Read wide so that a number beyond int is "too big", not malformed.
                long long number = 0;
                const char* end = value.data() + value.size();
                auto [stop, error] = std::from_chars(value.data(), end, number);
                // On overflow from_chars still stops after the last digit but leaves number at 0.
                // So digits holds for 99999999999999999999, and the error code rather than number
                // marks it as too big.
                bool digits = !value.empty() && stop == end;
                // With a range of 1 to 10, "11" is reported as too big, while "0", "-5" and "12x"
                // get the "needs" message. The check for '-' sends hugely negative values there as
                // well.
                if (digits && (error == std::errc::result_out_of_range || number > maximum) &&
                    value[0] != '-')
                    return dashed + " " + value + " is too big: at most " + std::to_string(maximum);
                if (!digits || error != std::errc{} || number < minimum)
                    return dashed + " needs " + needs;
                target = static_cast<int>(number);
                return std::string{};
            }};
}

CommandLine::CommandLine(std::string program, std::string synopsis,
                         std::vector<CommandOption> options)
    : program(std::move(program)), synopsis(std::move(synopsis)), options(std::move(options)) {}

// Options take effect as they are met, so those before a bad one, or before --help, have already
// changed their targets when this returns.
CommandLineOutcome CommandLine::Parse(const std::vector<std::string>& args) const {
    using Status = CommandLineOutcome::Status;
    std::vector<option> table;
    std::string shortOptions = ":hV"; // ':' first: a missing value is told apart from an unknown
    for (size_t i = 0; i < options.size(); ++i) {
        const CommandOption& o = options[i];
        int has = o.valueName.empty() ? no_argument : required_argument;
        // An option without a letter gets its index plus LONG_BASE: the one at index 2 reports
        // 1002, which indexOf turns back into 2. The base lies above every letter, so the two
        // kinds cannot collide.
        int value = o.shortName ? o.shortName : LONG_BASE + static_cast<int>(i);
        table.push_back({o.name.c_str(), has, nullptr, value});
        if (o.shortName)
            shortOptions += std::string(1, o.shortName) + (o.valueName.empty() ? "" : ":");
    }
    table.push_back({"help", no_argument, nullptr, 'h'});
    table.push_back({"version", no_argument, nullptr, 'V'});
    table.push_back({nullptr, 0, nullptr, 0});

    // getopt_long permutes its argv, so it works on copies.
    std::vector<std::string> storage;
    storage.reserve(args.size() + 1);
    // getopt_long starts reading at index 1, so the program name has to fill index 0.
    storage.push_back(program);
    storage.insert(storage.end(), args.begin(), args.end());
    // Pointers are taken only after storage has its final content; growing it later could move the
    // strings and leave them dangling.
    std::vector<char*> argv;
    for (std::string& s : storage)
        argv.push_back(s.data());
    argv.push_back(nullptr);
    int argc = static_cast<int>(storage.size());

    auto indexOf = [&](int value) -> int {
        if (value >= LONG_BASE)
            return value - LONG_BASE;
        for (size_t i = 0; i < options.size(); ++i)
            if (options[i].shortName == value)
                return static_cast<int>(i);
        return -1;
    };

    CommandLineOutcome outcome;
    optind = 0; // 0 makes glibc start afresh, forgetting any earlier parse
    // Silences getopt's own message on stderr, since the outcome carries the error.
    opterr = 0;
    for (;;) {
        int longIndex = -1;
        int c = getopt_long(argc, argv.data(), shortOptions.c_str(), table.data(), &longIndex);
        if (c == -1)
            break;
        const char* last = argv[static_cast<size_t>(optind - 1)];
        // optopt is 0 for an unknown long name and holds the option's value when a flag is wrongly
        // given one, as in --flag=x; both cases quote the whole argument. An unknown letter is
        // quoted alone, so a bad x within a cluster such as -axb is reported as '-x'.
        if (c == '?') {
            bool ourShort = optopt > 0 && optopt < LONG_BASE && indexOf(optopt) >= 0;
            std::string token =
                optopt > 0 && optopt < LONG_BASE && !ourShort && optopt != 'h' && optopt != 'V'
                    ? std::string("-") + static_cast<char>(optopt)
                    : std::string(last);
            outcome.status = Status::Error;
            outcome.error = "unknown option '" + token + "'";
            return outcome;
        }
        if (c == 'h' || c == 'V') {
            outcome.status = c == 'h' ? Status::Help : Status::Version;
            return outcome;
        }
        // For ':' (value missing) the option is found in optopt, and value stays empty so that
        // apply supplies the message.
        int index = indexOf(c == ':' ? optopt : c);
        const CommandOption& o = options[static_cast<size_t>(index)];
        std::string value;
        if (c != ':' && !o.valueName.empty()) {
            // This compares pointers, not text: optarg is the start of the last argument only when
            // the value stood alone, as in "--out x". In "--out=x" it points into the middle, and
            // the name is in that same argument.
            bool separate = optarg == last;
            const char* token = separate ? argv[static_cast<size_t>(optind - 2)] : last;
            // Long names count only in full: "--head" is no abbreviation of "--headless".
            std::string_view given(token);
            if (given.starts_with("--") &&
                given.substr(0, given.find('=')) != std::string_view(Dashed(o))) {
                outcome.status = Status::Error;
                outcome.error = "unknown option '" + std::string(given) + "'";
                return outcome;
            }
            // "--out --headless" forgot the value rather than meaning a file named so.
            if (!(separate && std::strncmp(optarg, "--", 2) == 0))
                value = optarg;
        } else if (c != ':' && std::string_view(last).starts_with("--") && last != Dashed(o)) {
            outcome.status = Status::Error;
            outcome.error = "unknown option '" + std::string(last) + "'";
            return outcome;
        }
        std::string problem = o.apply(value);
        // A message from apply wins; this catches an option whose apply accepts "" although it
        // takes a value.
        if (problem.empty() && value.empty() && !o.valueName.empty())
            problem = Dashed(o) + " needs a value";
        if (!problem.empty()) {
            outcome.status = Status::Error;
            outcome.error = problem;
            return outcome;
        }
    }
    for (int i = optind; i < argc; ++i)
        outcome.operands.emplace_back(argv[static_cast<size_t>(i)]);
    return outcome;
}

std::string CommandLine::Usage() const {
    struct Line {
        std::string left, help;
    };
    std::vector<Line> lines;
    for (const CommandOption& o : options) {
        // Four spaces take the place of "-x, ", so long names line up whether or not there is a
        // letter.
        std::string left = o.shortName ? std::string("-") + o.shortName + ", " : "    ";
        left += Dashed(o) + (o.valueName.empty() ? "" : " " + o.valueName);
        lines.push_back({left, o.help});
    }
    lines.push_back({"-h, --help", "show this help and exit"});
    lines.push_back({"-V, --version", "show the version and exit"});
    size_t width = 0;
    for (const Line& l : lines)
        width = std::max(width, l.left.size());
    std::string text = "Usage: " + program + " " + synopsis + "\n";
    if (!description.empty())
        text += description + "\n";
    text += "Options:\n";
    // Pads the left column to the widest entry plus two. If "-V, --version" is the widest at 13
    // characters, "-h, --help" with 10 is followed by 5 spaces.
    for (const Line& l : lines)
        text += "  " + l.left + std::string(width - l.left.size() + 2, ' ') + l.help + "\n";
    text += epilogue;
    return text;
}

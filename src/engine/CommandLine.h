#pragma once

#include <functional>
#include <string>
#include <vector>

// One option of a program: its long name (without dashes), an optional one-letter form, the
// name of its value (empty for a flag), its help line, and what it does with its value.
struct CommandOption {
    std::string name;
    char shortName = 0;
    std::string valueName;
    std::string help;
    // Takes the value (always "" for a flag; "" too when a value is missing) and returns a
    // message for a bad one, or "" when accepted.
    std::function<std::string(const std::string& value)> apply;
};

// An option that sets `target` to true.
CommandOption FlagOption(std::string name, std::string help, bool& target);
// An option that stores a non-empty text in `target`.
CommandOption TextOption(std::string name, std::string valueName, std::string help,
                         std::string& target);
// An option taking a whole number in [minimum, maximum]; `needs` completes "--NAME needs ..."
// for a missing or malformed value, and a value beyond maximum is reported as too big.
CommandOption NumberOption(std::string name, std::string valueName, std::string help, int& target,
                           int minimum, int maximum, std::string needs);

// What the command line asks for.
struct CommandLineOutcome {
    enum class Status { Run, Help, Version, Error };
    Status status = Status::Run;
    std::string error;                 // for Error: the message, without the program's name
    std::vector<std::string> operands; // the arguments that are not options, in order
};

// The convention every Zephyra program follows, built on getopt_long: -h/--help, -V/--version,
// --opt=value and --opt value, -- ends the options, long names only in full.
class CommandLine {
public:
    CommandLine(std::string program, std::string synopsis, std::vector<CommandOption> options);

    // Applies the options in order; stops at the first bad one.
    CommandLineOutcome Parse(const std::vector<std::string>& args) const;
    // "Usage: PROGRAM SYNOPSIS", the description, one aligned line per option, the epilogue.
    std::string Usage() const;

    std::string description; // printed below the usage line
    std::string epilogue;    // printed after the options

private:
    std::string program;
    std::string synopsis;
    std::vector<CommandOption> options;
};

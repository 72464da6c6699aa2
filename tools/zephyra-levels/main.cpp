/*
 * Entry point that picks a command by its first argument and hands it the rest. Help and version
 * are answered here, and a command's own result becomes the exit status. A missing or unknown
 * command prints the usage to stderr and exits with 2, while requested help goes to stdout with 0.
 */
#include "Commands.h"
#include "LevelCommands.h"

#include <cstdio>
#include <string_view>

namespace {

constexpr const char* USAGE = "Usage: zephyra-levels COMMAND [OPTION]...\n"
                              "Commands:\n"
                              "  lay     lay words on a board with given random bytes\n"
                              "  build   lay the level sources into the shipped lists\n"
                              "  check   validate the shipped lists and dictionaries\n"
                              "Options:\n"
                              "  -h, --help     show this help and exit\n"
                              "  -V, --version  show the version and exit\n"
                              "Run zephyra-levels COMMAND --help for the options of a command.\n";

struct Command {
    std::string_view name;
    int (*run)(int argc, char** argv);
};

// The usage text above lists the commands separately, so a new entry needs a line there too.
constexpr Command COMMANDS[] = {
    {"lay", RunLay},
    {"build", RunBuild},
    {"check", RunCheck},
};

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fputs(USAGE, stderr);
        return 2;
    }
    std::string_view name = argv[1];
    if (name == "--help" || name == "-h") {
        std::fputs(USAGE, stdout);
        return 0;
    }
    if (name == "--version" || name == "-V") {
        // The two literals are joined at compile time, so ZEPHYRA_VERSION must be defined as a
        // quoted string.
        std::puts("zephyra-levels " ZEPHYRA_VERSION);
        return 0;
    }
    // The command receives neither the program name nor its own: "zephyra-levels check tr" passes
    // a count of 1 and "tr" first.
    for (const Command& command : COMMANDS)
        if (command.name == name)
            return command.run(argc - 2, argv + 2);
    // No command matched, so the dash only decides which wording the error gets.
    if (name.starts_with("-")) {
        std::fprintf(stderr, "zephyra-levels: unknown option '%.*s'\n%s",
                     static_cast<int>(name.size()), name.data(), USAGE);
        return 2;
    }
    std::fprintf(stderr, "zephyra-levels: unknown command \"%.*s\"\n%s",
                 static_cast<int>(name.size()), name.data(), USAGE);
    return 2;
}

#include "app/CliDemo.h"

#include <cstdio>
#include <string_view>

int main(int argc, char** argv) {
    std::filesystem::path resources = ZEPHYRA_RESOURCES_DIR;
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        if (arg == "--version") {
            std::puts("zephyra " ZEPHYRA_VERSION);
            return 0;
        }
        if (arg == "--resources" && i + 1 < argc) {
            resources = argv[++i];
        } else if (arg != "--cli-demo") {
            std::fprintf(stderr, "usage: zephyra [--cli-demo] [--resources DIR] [--version]\n");
            return 2;
        }
    }
    return RunCliDemo(resources);
}

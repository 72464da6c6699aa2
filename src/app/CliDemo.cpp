/*
 * Prints the program's name and version, then reports success.
 */
#include "CliDemo.h"

#include <cstdio>

int RunCliDemo() {
    std::puts("Zephyra " ZEPHYRA_VERSION);
    return 0;
}

#include <cstdio>

int main() {
    std::puts("Zephyra " ZEPHYRA_VERSION);
    return 0;
}

#include <cstdio>

int main() {
    std::puts("zephyra-levels");
    return 0;
}

#include <cstdio>

int main() {
    std::puts("kalvinor-cli");
    return 0;
}

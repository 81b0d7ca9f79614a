#include "cli/commands.h"

#include <cstdio>

namespace kalvinor::cli {

int runFare(const Args&) {
    std::fprintf(stderr, "kalvinor-cli fare: not available yet\n");
    return 2;
}

} // namespace kalvinor::cli

#include "cli/commands.h"

#include <cstdio>

namespace kalvinor::cli {

int runRoute(const Args&) {
    std::fprintf(stderr, "kalvinor-cli route: not available yet\n");
    return 2;
}

} // namespace kalvinor::cli

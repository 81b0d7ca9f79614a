#include "cli/commands.h"

#include <cstdio>

namespace kalvinor::cli {

int runInfo(const Args&) {
    std::fprintf(stderr, "kalvinor-cli info: not available yet\n");
    return 2;
}

} // namespace kalvinor::cli

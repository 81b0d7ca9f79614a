#include "cli/commands.h"

#include <cstdio>

namespace kalvinor::cli {

int runConnections(const Args&) {
    std::fprintf(stderr, "kalvinor-cli connections: not available yet\n");
    return 2;
}

} // namespace kalvinor::cli

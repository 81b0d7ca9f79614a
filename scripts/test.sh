#!/usr/bin/env bash
# Sets up, builds and runs the whole test suite (the GUI tests run offscreen).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake --preset debug
cmake --build --preset debug
QT_QPA_PLATFORM=offscreen ctest --preset debug --timeout 600 -j2
# Every fuzz target briefly (clang 14, ASan, UBSan); scripts/fuzz.sh runs them longer.
scripts/fuzz.sh --seconds 20

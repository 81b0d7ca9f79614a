#!/usr/bin/env bash
# Sets up, checks the formatting, builds and runs the whole test suite (the GUI
# tests run offscreen), runs the core, CLI and tool tests again under
# AddressSanitizer and UBSan, builds the programs and benchmarks optimised (as
# scripts/run.sh and measuring do) and runs the fuzz targets briefly. The
# benchmarks are compiled, not run.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
step() { printf '\n== %s (%s)\n' "$1" "$(date +%T)"; }

step "format"
scripts/check_format.sh

step "debug build (benchmarks included) and tests"
cmake --preset debug -DKALVINOR_BUILD_BENCHMARKS=ON
cmake --build --preset debug
QT_QPA_PLATFORM=offscreen ctest --preset debug --timeout 600 -j2

step "asan build and tests (core, CLI, tools)"
cmake --preset asan -DKALVINOR_BUILD_GUI=OFF
cmake --build --preset asan
ctest --preset asan --timeout 900 -j2

step "release build of the programs and benchmarks (warnings only the optimiser finds fail here)"
cmake --preset release
cmake --build --preset release --target kalvinor kalvinor-cli search_benchmark map_render_benchmark

step "fuzz targets, 15 s each, about 4 minutes (clang 14, ASan, UBSan; scripts/fuzz.sh runs them longer)"
scripts/fuzz.sh --seconds 15

step "done"

#!/usr/bin/env bash
# Builds the libFuzzer targets of fuzz/ (the fuzz preset: clang 14, ASan, UBSan)
# and runs each one on its corpus, seeded from data/ and fuzz/seeds/.
#
#   scripts/fuzz.sh [--seconds N] [--runs N] [--no-build] [TARGET...]
#
# --seconds N  run each target N seconds (default 30); --runs N  N executions each.
# Without TARGET every target runs, one after the other. The corpus grows in
# build/fuzz/corpus/TARGET (kept between runs, so longer runs build on shorter
# ones); a crash, a leak or a hang (over 10 s for one input) is saved in
# build/fuzz/artifacts/TARGET/ and fails the script. The last line per target
# gives the executions and the corpus size.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=30
runs=""
build=1
targets=()
while [ $# -gt 0 ]; do
  case "$1" in
    --seconds) seconds="$2"; shift 2 ;;
    --runs) runs="$2"; shift 2 ;;
    --no-build) build=0; shift ;;
    -h|--help) sed -n '2,13p' "$0"; exit 0 ;;
    *) targets+=("$1"); shift ;;
  esac
done

if [ "$build" = 1 ]; then
  if [ ! -f build/fuzz/build.ninja ]; then
    launcher=()
    if command -v ccache >/dev/null; then launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache); fi
    cmake --preset fuzz "${launcher[@]}" >/dev/null
  fi
  cmake --build --preset fuzz
fi

list=build/fuzz/fuzz/targets.txt
if [ ${#targets[@]} -eq 0 ]; then
  mapfile -t targets < <(cut -f1 "$list")
fi

limit=(-max_total_time="$seconds")
if [ -n "$runs" ]; then limit=(-runs="$runs"); fi

# Qt's font set-up keeps its allocations for the whole run.
export LSAN_OPTIONS="suppressions=$PWD/fuzz/lsan.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"

failed=0
for t in "${targets[@]}"; do
  args=$(awk -F'\t' -v t="$t" '$1 == t { print $2 }' "$list")
  corpus=build/fuzz/corpus/$t
  artifacts=build/fuzz/artifacts/$t/
  mkdir -p "$corpus" "$artifacts"
  log=build/fuzz/$t.log
  # shellcheck disable=SC2086 # the target's options are separate words
  if build/fuzz/fuzz/"$t" "${limit[@]}" -timeout=10 -rss_limit_mb=4096 -print_final_stats=1 \
      -artifact_prefix="$artifacts" $args "$corpus" build/fuzz/fuzz/seeds/"$t" >"$log" 2>&1; then
    execs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
    units=$(sed -n 's/^.*DONE.*corp: \([0-9]*\).*$/\1/p' "$log" | tail -1)
    echo "$t: ${execs:-?} executions, no crash (corpus ${units:-?} inputs)"
  else
    echo "$t: FAILED, see $log and $artifacts"
    tail -30 "$log"
    failed=1
  fi
done
exit $failed

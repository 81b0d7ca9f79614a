#!/usr/bin/env bash
# Fails when a tracked C++ file is not formatted as .clang-format says
# (clang-format 14); `scripts/check_format.sh --fix` formats them instead.
set -euo pipefail
cd "$(dirname "$0")/.."
mapfile -t files < <(git ls-files '*.h' '*.cpp')
if [ "${1:-}" = "--fix" ]; then
  clang-format -i "${files[@]}"
  exit 0
fi
if ! clang-format --dry-run --Werror "${files[@]}" 2>/tmp/kalvinor-format.log; then
  grep -E '^[^ ].*(warning|error):' /tmp/kalvinor-format.log | cut -d: -f1 | sort -u |
    sed 's/^/not formatted: /'
  echo "run scripts/check_format.sh --fix (clang-format 14)"
  exit 1
fi

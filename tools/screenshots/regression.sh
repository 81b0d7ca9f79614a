#!/bin/sh
# Screenshots that must not change when the code is restructured: the main
# window, a connections list, a selected connection and the train list, taken
# by scripted runs on a copy of data/ at 1024 × 768.
#   tools/screenshots/regression.sh make BUILD_DIR OUT_DIR
#   tools/screenshots/regression.sh compare BEFORE_DIR AFTER_DIR
# "compare" exits 1 when a picture differs anywhere but in the parts that change
# from run to run (the main window's clock, the train list's animated sketch label).
set -eu
root=$(cd "$(dirname "$0")/../.." && pwd)
mode=${1:?make or compare}
case "$mode" in
make)
  build=${2:-$root/build/debug}
  out=${3:?output folder}
  date=2026-01-15 # a Thursday inside the bundled timetable's validity
  copy=$(mktemp -d)
  trap 'rm -rf "$copy"' EXIT
  cp "$root"/data/* "$copy"/
  mkdir -p "$out"
  run() { # name arguments...
    name=$1
    shift
    QT_QPA_PLATFORM=offscreen "$build/src/gui/kalvinor" --data "$copy" --today "$date" \
      --geometry 1024x768 "$@" --screenshot "$out/$name.png"
  }
  run main_window --lang ro
  run connections --lang ro --from "Bucuresti Nord" --to "Cluj Napoca" --date "$date"
  run connection_selected --lang en --from Constanta --to "Timisoara Nord" --date "$date" \
    --select 3
  run train_list --lang ro --trains --train "IR 1580"
  ;;
compare)
  before=${2:?before folder}
  after=${3:?after folder}
  /usr/bin/python3 "$root/tools/screenshots/compare_images.py" "$before" "$after"
  ;;
*)
  echo "usage: $0 make BUILD_DIR OUT_DIR | compare BEFORE_DIR AFTER_DIR" >&2
  exit 2
  ;;
esac

#!/bin/sh
# Screenshots of the connections window for two real queries on the bundled
# data, at 1024 × 768 and 1920 × 1080, in Romanian and English:
#   tools/screenshots/connections_window.sh [BUILD_DIR] [OUT_DIR]
# The program runs on a copy of data/, since start-up may swap its timetables.
set -eu
root=$(cd "$(dirname "$0")/../.." && pwd)
build=${1:-$root/build/debug}
out=${2:-$root/docs/screenshots}
date=2027-01-12 # a Tuesday inside the bundled timetable's validity
copy=$(mktemp -d)
trap 'rm -rf "$copy"' EXIT
cp "$root"/data/* "$copy"/
mkdir -p "$out"
shoot() { # name from to geometry lang [page]
  QT_QPA_PLATFORM=offscreen "$build/src/gui/kalvinor" --data "$copy" --today "$date" \
    --geometry "$4" --lang "$5" --from "$2" --to "$3" --date "$date" --page "${6:-1}" \
    --screenshot "$out/connections_$1_$5_$4.png"
}
for geometry in 1024x768 1920x1080; do
  for lang in ro en; do
    shoot bucuresti_cluj "Bucuresti Nord" "Cluj Napoca" "$geometry" "$lang"
    shoot constanta_timisoara "Constanta" "Timisoara Nord" "$geometry" "$lang"
  done
done

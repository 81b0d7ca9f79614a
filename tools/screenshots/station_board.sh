#!/bin/sh
# Screenshots of the station board (Brasov, with a train described) at 1024 × 768
# and 1920 × 1080 in Romanian and English, and PNGs of printed pages: connections
# 1 and 3 of a query and the first page of the board of Brasov.
#   tools/screenshots/station_board.sh [BUILD_DIR] [OUT_DIR]
# The program runs on a copy of data/, since start-up may swap its timetables.
set -eu
root=$(cd "$(dirname "$0")/../.." && pwd)
build=${1:-$root/build/debug}
out=${2:-$root/docs/screenshots}
date=2026-01-15 # a Thursday inside the bundled timetable's validity
copy=$(mktemp -d)
trap 'rm -rf "$copy"' EXIT
cp "$root"/data/* "$copy"/
mkdir -p "$out"
k() { QT_QPA_PLATFORM=offscreen "$build/src/gui/kalvinor" --data "$copy" --today "$date" "$@"; }
for geometry in 1024x768 1920x1080; do
  for lang in ro en; do
    k --geometry "$geometry" --lang "$lang" --board Brasov --board-mode departures \
      --select 12 --screenshot "$out/station_board_${lang}_${geometry}.png"
  done
done
k --geometry 1024x768 --from "Bucuresti Nord" --to "Cluj Napoca" --date "$date" --print "1,3" \
  --print-pdf "$copy/connections.pdf"
pdftoppm -png -r 100 -f 1 -l 1 -singlefile "$copy/connections.pdf" "$out/printed_connections"
k --geometry 1024x768 --board Brasov --print-pdf "$copy/board.pdf"
pdftoppm -png -r 100 -f 1 -l 1 -singlefile "$copy/board.pdf" "$out/printed_station_board"

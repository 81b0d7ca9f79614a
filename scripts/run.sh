#!/usr/bin/env bash
# Sets up, builds and starts Kalvinor on the bundled data. The data is copied
# once into a writable per-user folder: the program renames timetable files at
# start and its editors rewrite files, so it never runs on the source tree.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake --preset release
cmake --build --preset release --target kalvinor
DATA_HOME="${XDG_DATA_HOME:-$HOME/.local/share}/kalvinor/data"
if [ ! -f "$DATA_HOME/NUMGSIRUESN.DAT" ]; then
  mkdir -p "$DATA_HOME"
  cp -r data/. "$DATA_HOME/"
  echo "Installed the bundled data into $DATA_HOME"
fi
exec build/release/src/gui/kalvinor --data "$DATA_HOME" "$@"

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
# A newer bundled dataset (a checkout of a later version) replaces the copy;
# otherwise the copy, with whatever the program did to it, is kept.
stamp=$(cat data/* | sha256sum | cut -d' ' -f1)
if [ ! -f "$DATA_HOME/.bundled" ] || [ "$(cat "$DATA_HOME/.bundled")" != "$stamp" ]; then
  rm -rf "$DATA_HOME.new"
  mkdir -p "$DATA_HOME.new"
  cp -r data/. "$DATA_HOME.new/"
  echo "$stamp" > "$DATA_HOME.new/.bundled"
  rm -rf "$DATA_HOME"
  mv "$DATA_HOME.new" "$DATA_HOME"
  echo "Installed the bundled data into $DATA_HOME"
fi
exec build/release/src/gui/kalvinor --data "$DATA_HOME" "$@"

#!/usr/bin/env bash
# Sets up, builds and starts Kalvinor on the bundled data. The program runs on
# the user's own copy of the data, never on the source tree (it renames
# timetable files at start and its editors rewrite files): the first run copies
# data/ into ${XDG_DATA_HOME:-~/.local/share}/kalvinor/data; when data/ changes,
# only the files the user has not changed are brought up to date, and nothing
# is ever deleted (kalvinor-cli user-data, the same logic as the installed program's).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake --preset release
cmake --build --preset release --target kalvinor kalvinor-cli
DATA_HOME=$(build/release/src/cli/kalvinor-cli user-data --installed data)
exec build/release/src/gui/kalvinor --data "$DATA_HOME" "$@"

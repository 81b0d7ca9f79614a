#!/bin/sh
# Screenshots of the administrator's password dialog, the train editor
# with a real train loaded, the fare and via editors, the map with the
# via editor's zone grid and the map editors over the map, on a copy of the
# bundled data:
#   tools/screenshots/maintenance.sh [BUILD_DIR] [OUT_DIR]
# The settings go to a temporary folder, so the default password applies.
set -eu
root=$(cd "$(dirname "$0")/../.." && pwd)
build=${1:-$root/build/debug}
out=${2:-$root/docs/screenshots}
copy=$(mktemp -d)
trap 'rm -rf "$copy"' EXIT
mkdir "$copy/data" "$copy/config"
cp "$root"/data/* "$copy/data"/
mkdir -p "$out"
k="env QT_QPA_PLATFORM=offscreen XDG_CONFIG_HOME=$copy/config $build/src/gui/kalvinor --data $copy/data --today 2026-03-04 --geometry 1024x768"
$k --password-dialog --screenshot "$out/password_dialog.png"
echo 7069 | $k --editor trains --train "IR 72" --screenshot "$out/train_editor.png"
echo 7069 | $k --editor segments --segment 279 --screenshot "$out/segment_editor.png"
echo 7069 | $k --editor graphics --segment 279 --screenshot "$out/graphic_corrections.png"
echo 7069 | $k --editor fares --screenshot "$out/fare_editor.png"
echo 7069 | $k --editor vias --screenshot "$out/via_editor.png"
echo 7069 | $k --editor vias --capture-main --screenshot "$out/via_editor_zone_grid.png"

#!/bin/sh
# Runs a command inside a D-Bus session of its own that has a fresh, unlocked
# keyring (gnome-keyring's Secret Service), all in a temporary home that is
# removed afterwards.
set -u
tmp=$(mktemp -d)
mkdir -m 700 "$tmp/run" "$tmp/home"
HOME="$tmp/home" XDG_RUNTIME_DIR="$tmp/run" XDG_DATA_HOME="$tmp/home/.local/share" \
  XDG_CONFIG_HOME="$tmp/home/.config" XDG_CACHE_HOME="$tmp/home/.cache" \
  dbus-run-session -- sh -c \
  'printf keyring-test | gnome-keyring-daemon --unlock --components=secrets >/dev/null && "$@"' \
  sh "$@"
status=$?
rm -rf "$tmp"
exit $status

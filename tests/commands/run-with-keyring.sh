#!/usr/bin/env bash
# Runs a command against a real Secret Service of its own: a private session bus and a
# throw-away login keyring, unlocked, that vanish when the command ends. Needs no display and
# works as root; the user's own keyring is never touched.
#   tests/commands/run-with-keyring.sh <command> [arguments...]
set -euo pipefail

if [ $# -eq 0 ]; then
  echo "usage: $0 <command> [arguments...]" >&2
  exit 2
fi

scratch=$(mktemp -d "${TMPDIR:-/tmp}/norvane-keyring.XXXXXX")
trap 'rm -rf "$scratch"' EXIT
mkdir -m 700 "$scratch/runtime"
mkdir "$scratch/data" "$scratch/config" "$scratch/cache"

# The keyring daemon's control socket lives in XDG_RUNTIME_DIR: one per run, so that runs in
# parallel never meet.
export XDG_DATA_HOME="$scratch/data" XDG_RUNTIME_DIR="$scratch/runtime"
export XDG_CONFIG_HOME="$scratch/config" XDG_CACHE_HOME="$scratch/cache"
export NO_AT_BRIDGE=1
unset DISPLAY WAYLAND_DISPLAY DBUS_SESSION_BUS_ADDRESS GNOME_KEYRING_CONTROL SSH_AUTH_SOCK

# The keyring daemon leaves with the bus, and dbus-run-session ends the bus with the command.
status=0
dbus-run-session -- bash -c '
  printf %s throwaway-test-keyring | gnome-keyring-daemon --unlock --components=secrets >/dev/null
  exec "$@"' run-with-keyring "$@" || status=$?
exit "$status"

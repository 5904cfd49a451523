#!/usr/bin/env bash
# Runs a command against a real Secret Service of its own: a private session bus and a
# throw-away login keyring, unlocked, that vanish when the command ends. Needs no display and
# works as root; the user's own keyring is never touched.
#   tests/commands/run-with-keyring.sh [--without-login-keyring] <command> [arguments...]
# --without-login-keyring: the Secret Service runs, but the user has no keyring yet.
set -euo pipefail

login_keyring=yes
if [ "${1:-}" = --without-login-keyring ]; then
  login_keyring=no
  shift
fi
if [ $# -eq 0 ]; then
  echo "usage: $0 [--without-login-keyring] <command> [arguments...]" >&2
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
# Tests that lock the keyring unlock it again with this password.
export NORVANE_TEST_KEYRING_PASSWORD=throwaway-test-keyring
export NO_AT_BRIDGE=1 NORVANE_LOGIN_KEYRING=$login_keyring
unset DISPLAY WAYLAND_DISPLAY DBUS_SESSION_BUS_ADDRESS GNOME_KEYRING_CONTROL SSH_AUTH_SOCK

# The daemons' chatter (fd limits as root, failed prompts with no display) would bury the
# command's output: it goes to a log that is shown only when the command fails.
export NORVANE_KEYRING_LOG="$scratch/daemons.log"
cat >"$scratch/quiet-dbus-daemon" <<'QUIET'
#!/bin/sh
exec dbus-daemon "$@" 2>>"$NORVANE_KEYRING_LOG"
QUIET
chmod +x "$scratch/quiet-dbus-daemon"

# The keyring daemon runs in the foreground as our child, so that it is ours to stop: left to
# itself it may outlive its bus.
status=0
dbus-run-session --dbus-daemon="$scratch/quiet-dbus-daemon" -- bash -c '
  if [ "$NORVANE_LOGIN_KEYRING" = yes ]; then
    printf %s "$NORVANE_TEST_KEYRING_PASSWORD" |
      gnome-keyring-daemon --foreground --unlock --components=secrets \
        >/dev/null 2>>"$NORVANE_KEYRING_LOG" &
  else
    gnome-keyring-daemon --foreground --components=secrets \
      </dev/null >/dev/null 2>>"$NORVANE_KEYRING_LOG" &
  fi
  keyring=$!
  # Until the daemon owns its name, a client would have the bus start a second one.
  for _ in $(seq 200); do
    dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
      org.freedesktop.DBus.NameHasOwner string:org.freedesktop.secrets 2>/dev/null |
      grep -q "boolean true" && break
    sleep 0.025
  done
  status=0
  "$@" || status=$?
  kill "$keyring" 2>/dev/null || true
  wait "$keyring" 2>/dev/null || true
  exit "$status"' run-with-keyring "$@" || status=$?
if [ "$status" -ne 0 ] && [ -s "$scratch/daemons.log" ]; then
  echo "--- session bus and keyring daemon said:" >&2
  cat "$scratch/daemons.log" >&2
fi
exit "$status"

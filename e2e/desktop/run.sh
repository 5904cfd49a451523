#!/usr/bin/env bash
# Drives the real desktop window: a virtual display, a private D-Bus session with a keyring,
# WebKitWebDriver, and the automation build of the host. The suite runs twice, side by side: with
# an unlocked keyring, and the locked-keyring file with a keyring whose unlock prompt never
# completes (most of that run waits for a call's bound). Each run has its own display, bus,
# keyring, driver and exit log; only the first starts the stand-in. Every run of the application
# must end by itself with status 0.
#   e2e/desktop/run.sh [build-dir]
set -euo pipefail
cd "$(dirname "$0")/../.."
build_dir=$(realpath "${1:-build}")
export NORVANE_APP_UNDER_TEST="$build_dir/src/norvane-automation"
export NORVANE_APP_BINARY="$PWD/e2e/desktop/record-exit"
export NORVANE_PRODUCT_BINARY="$build_dir/src/norvane"
export NORVANE_CLOSE_WINDOW="$build_dir/tests/helpers/close_window"
export NORVANE_UNLOCK_KEYRING="$build_dir/tests/helpers/unlock_keyring"
artifacts=$PWD/e2e/artifacts
exit_log="$artifacts/app-exits.log"
mkdir -p "$artifacts"
: >"$exit_log"

# suite <name> <with-keyring options...> -- <vitest arguments...>
# Its application exits go to app-exits.<name>.log, its driver's output to webdriver.<name>.log.
suite() {
  local name=$1 options=()
  shift
  while [ "$1" != -- ]; do options+=("$1"); shift; done
  shift
  : >"$artifacts/app-exits.$name.log"
  : >"$artifacts/webdriver.$name.log"
  NORVANE_EXIT_LOG="$artifacts/app-exits.$name.log" \
    ./scripts/with-keyring --display "${options[@]}" \
    ./scripts/with-webdriver --log "$artifacts/webdriver.$name.log" \
    npx vitest run --config e2e/desktop/vitest.config.ts "$@"
}

# The locked run's output waits in its log until the main run has ended, then follows live.
locked_output=$(mktemp)
trap 'rm -f "$locked_output"' EXIT
suite locked --locked -- e2e/desktop/locked-keyring.test.ts >"$locked_output" 2>&1 &
locked=$!
status=0
suite main -- --exclude e2e/desktop/locked-keyring.test.ts || status=1
tail -n +1 -s 0.5 -f --pid="$locked" "$locked_output"
wait "$locked" || status=1

# One line per run of the application, the main run's first.
cat "$artifacts/app-exits.main.log" "$artifacts/app-exits.locked.log" >"$exit_log"
if grep -qv '^0$' "$exit_log"; then
  echo "the application did not end cleanly; exit statuses, one per run:" >&2
  tr '\n' ' ' <"$exit_log" >&2
  echo >&2
  status=1
fi
exit "$status"

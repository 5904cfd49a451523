#!/usr/bin/env bash
# Drives the real desktop window: a virtual display, a private D-Bus session with a keyring,
# WebKitWebDriver, and the automation build of the host. The suite runs twice: with an unlocked
# keyring, and the locked-keyring file with a keyring whose unlock prompt never completes. Every
# run of the application must end by itself with status 0.
#   e2e/desktop/run.sh [build-dir]
set -euo pipefail
cd "$(dirname "$0")/../.."
build_dir=$(realpath "${1:-build}")
export NORVANE_APP_UNDER_TEST="$build_dir/src/norvane-automation"
export NORVANE_APP_BINARY="$PWD/e2e/desktop/record-exit"
export NORVANE_PRODUCT_BINARY="$build_dir/src/norvane"
export NORVANE_CLOSE_WINDOW="$build_dir/tests/helpers/close_window"
export NORVANE_UNLOCK_KEYRING="$build_dir/tests/helpers/unlock_keyring"
export NORVANE_EXIT_LOG="$PWD/e2e/artifacts/app-exits.log"
mkdir -p e2e/artifacts
: >"$NORVANE_EXIT_LOG"

# suite <with-keyring options...> -- <vitest arguments...>
suite() {
  local options=()
  while [ "$1" != -- ]; do options+=("$1"); shift; done
  shift
  ./scripts/with-keyring --display "${options[@]}" \
    ./scripts/with-webdriver --log e2e/artifacts/webdriver.log \
    npx vitest run --config e2e/desktop/vitest.config.ts "$@"
}

: >e2e/artifacts/webdriver.log
status=0
suite -- --exclude e2e/desktop/locked-keyring.test.ts || status=1
suite --locked -- e2e/desktop/locked-keyring.test.ts || status=1

if grep -qv '^0$' "$NORVANE_EXIT_LOG"; then
  echo "the application did not end cleanly; exit statuses, one per run:" >&2
  tr '\n' ' ' <"$NORVANE_EXIT_LOG" >&2
  echo >&2
  status=1
fi
exit "$status"

#!/usr/bin/env bash
# Drives the real desktop window: a virtual display, a private D-Bus session with an unlocked
# keyring, WebKitWebDriver, and the automation build of the host.
set -euo pipefail
cd "$(dirname "$0")/../.."
build_dir=${1:-build}
export NORVANE_APP_BINARY="$PWD/$build_dir/src/norvane-automation"
mkdir -p e2e/artifacts
exec ./scripts/with-keyring --display bash -c '
  port=$((4500 + RANDOM % 400))
  WebKitWebDriver --port=$port >e2e/artifacts/webdriver.log 2>&1 &
  driver=$!
  trap "kill $driver 2>/dev/null" EXIT
  for _ in $(seq 50); do curl -sf http://127.0.0.1:$port/status >/dev/null && break; sleep 0.1; done
  WEBDRIVER_URL=http://127.0.0.1:$port npx vitest run --config e2e/desktop/vitest.config.ts
'

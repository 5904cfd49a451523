#!/usr/bin/env bash
# Cross-builds the Windows pieces with mingw-w64 and runs their tests under Wine, in a prefix of
# their own that is thrown away afterwards:
#   - the Credential Manager backend with the shared store and dispatcher tests,
#   - the commands across two processes (a value written by one is read by the next),
#   - the executable's resources from norvane.rc (icon group, version block, manifest).
# The last line is "N passed, N failed"; the exit status is non-zero when anything failed.
#   windows/build-and-test.sh [build directory, default build-windows]
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
out=$(realpath -m "${1:-$root/build-windows}")
# The posix thread model gives GoogleTest the std::mutex it needs.
CXX=x86_64-w64-mingw32-g++-posix
WINDRES=x86_64-w64-mingw32-windres
GTEST=/usr/src/googletest/googletest

mkdir -p "$out/include" "$out/obj"
ln -sfn /usr/include/nlohmann "$out/include/nlohmann"
flags=(-std=c++23 -O1 -Wall -Wextra -Wpedantic -Werror -DUNICODE -D_UNICODE
  -I"$root/src" -I"$root/tests/commands" -isystem "$out/include" -isystem "$GTEST/include")

echo "== building in $out"
# GoogleTest does not change between runs: build it once per build directory, unoptimised (its
# own code is not under test, and optimising it would only slow the build).
if [ ! -f "$out/obj/gtest-all.o" ]; then
  "$CXX" -std=c++23 -O0 -isystem "$GTEST/include" -I"$GTEST" \
    -c "$GTEST/src/gtest-all.cc" -o "$out/obj/gtest-all.o" &
  "$CXX" -std=c++23 -O1 -isystem "$GTEST/include" \
    -c "$GTEST/src/gtest_main.cc" -o "$out/obj/gtest_main.o" &
fi

# The test files of commands_tests.exe compile as one unit: GoogleTest's and nlohmann-json's
# templates made most of each file's compile time, instantiated again in every file. GCC warns of
# a test fixture in an anonymous namespace once its file is included in another.
tests=(
  tests/commands/blocking_call_queue_test.cpp
  tests/commands/command_dispatcher_test.cpp
  tests/commands/credential_entry_test.cpp
  tests/commands/credential_error_test.cpp
  tests/commands/utf8_test.cpp
  tests/commands/windows_credential_store_test.cpp
)
unity=$out/commands_tests_unity.cpp
for source in "${tests[@]}"; do echo "#include \"$root/$source\""; done >"$unity"
"$CXX" "${flags[@]}" -Wno-subobject-linkage -c "$unity" -o "$out/obj/commands_tests_unity.o" &

sources=(
  src/lib/blocking_call_queue.cpp
  src/lib/command_dispatcher.cpp
  src/lib/secure_commands.cpp
  src/lib/credentials/credential_entry.cpp
  src/lib/credentials/credential_error.cpp
  src/lib/credentials/utf8.cpp
  src/lib/credentials/windows_credential_store.cpp
  tests/commands/credential_probe.cpp
  windows/tests/resources_test.cpp
)
object() { echo "$out/obj/$(echo "$1" | tr / _).o"; }
for source in "${sources[@]}"; do
  "$CXX" "${flags[@]}" -c "$root/$source" -o "$(object "$source")" &
done

# The icon group: six PNG images packed into one .ico for windres.
pack_icon() {
  local ico=$1 sizes=(16 24 32 48 64 256) offset count=6 size bytes
  le() { local value=$1 width=$2 i; for ((i = 0; i < width; i++)); do
    printf "\\x$(printf %02x $(((value >> (8 * i)) & 255)))"; done; }
  {
    le 0 2; le 1 2; le $count 2
    offset=$((6 + 16 * count))
    for size in "${sizes[@]}"; do
      bytes=$(stat -c %s "$root/windows/icons/icon-$size.png")
      le $((size % 256)) 1; le $((size % 256)) 1; le 0 1; le 0 1; le 1 2; le 32 2
      le "$bytes" 4; le "$offset" 4
      offset=$((offset + bytes))
    done
    for size in "${sizes[@]}"; do cat "$root/windows/icons/icon-$size.png"; done
  } >"$ico"
}
pack_icon "$out/norvane.ico"
cp "$root/windows/norvane.manifest" "$out/"
"$WINDRES" -I"$out" -i "$root/windows/norvane.rc" -o "$out/obj/norvane-resources.o"

status=0
for job in $(jobs -p); do wait "$job" || status=1; done
[ "$status" -eq 0 ] || { echo "build failed"; echo "0 passed, 1 failed"; exit 1; }

link() { # executable objects...
  local exe=$1; shift
  "$CXX" "$@" -static -o "$out/$exe" -ladvapi32 -lversion
}
store_objects=()
for source in "${sources[@]:0:7}"; do store_objects+=("$(object "$source")"); done
link commands_tests.exe "${store_objects[@]}" "$out/obj/commands_tests_unity.o" \
  "$out/obj/gtest-all.o" "$out/obj/gtest_main.o"
link credential_probe.exe "${store_objects[@]}" "$(object tests/commands/credential_probe.cpp)"
link resources_test.exe "$(object windows/tests/resources_test.cpp)" \
  "$out/obj/norvane-resources.o" "$out/obj/gtest-all.o" "$out/obj/gtest_main.o"

prefix=$(mktemp -d "${TMPDIR:-/tmp}/norvane-wine.XXXXXX")
export WINEPREFIX=$prefix WINEARCH=win64 WINEDEBUG=-all
cleanup() {
  wineserver -k >/dev/null 2>&1 || true
  wineserver -w >/dev/null 2>&1 || true
  rm -rf "$prefix"
}
trap cleanup EXIT
trap 'exit 1' INT TERM HUP
# One wineserver for the whole stage: without it the server and wine's own helper processes
# (services, explorer, ...) exit after each call and start again, seconds a call. They outlive
# the call that started them, so no call's output is a pipe (a helper holding it open would leave
# `$(...)` waiting forever): each call writes to a file, read once the call is done, and the
# timeout bounds every call. The exit trap stops the server with every wine process and removes
# the prefix.
wineserver -p >/dev/null 2>&1 </dev/null
timeout 300 wineboot -i >/dev/null 2>&1 </dev/null || true
wine_output=$prefix/output.txt
run_wine() { # stderr-too|stdout-only command arguments... (prints the output, returns its status)
  local status=0 mode=$1; shift
  if [ "$mode" = stderr-too ]; then
    timeout 120 wine "$@" </dev/null >"$wine_output" 2>&1 || status=$?
  else
    timeout 120 wine "$@" </dev/null >"$wine_output" 2>/dev/null || status=$?
  fi
  tr -d '\r' <"$wine_output"
  return "$status"
}

passed=0
failed=0
run_gtest() { # executable
  local output count status=0
  echo "== $1"
  # Brief output: the details of failures and the summary only. Brief output has no "N tests,
  # listed below" summary: each failed test is its own "[  FAILED  ] Suite.Name (N ms)" line.
  output=$(run_wine stderr-too "$out/$1" --gtest_brief=1 --gtest_color=no) || status=$?
  grep -v -E '^(Running main|wine: )' <<<"$output" || true
  count=$(sed -n 's/^\[  PASSED  \] \([0-9]*\) tests\?\.$/\1/p' <<<"$output")
  passed=$((passed + ${count:-0}))
  count=$(grep -c -E '^\[  FAILED  \] [^ ]+ \([0-9]+ ms\)$' <<<"$output") || true
  failed=$((failed + count))
  # No summary, or a failed exit that no test line accounts for (a crash after the tests).
  if ! grep -q '^\[  PASSED  \]' <<<"$output" || { [ "$status" -ne 0 ] && [ "$count" -eq 0 ]; }; then
    echo "$output" | tail -20
    failed=$((failed + 1))
  fi
}
probe_step() { # name expected command arguments
  local actual
  actual=$(run_wine stdout-only "$out/credential_probe.exe" "$3" "$4") || true
  if [ "$actual" = "$2" ]; then
    echo "[       OK ] $1"
    passed=$((passed + 1))
  else
    echo "[  FAILED  ] $1: expected '$2', got '$actual'"
    failed=$((failed + 1))
  fi
}

run_gtest commands_tests.exe
echo "== credential_probe.exe, one process per call"
session='{"_id":"u1","name":"Ad\u00e1ez\u1eb9","balance":"\u20a612,500"}'
probe_step "PersistenceAcrossProcesses.Write" 'resolved null' secure_set \
  "{\"key\":\"user_json\",\"value\":$(printf %s "$session" | sed 's/"/\\"/g; s/^/"/; s/$/"/')}"
probe_step "PersistenceAcrossProcesses.ReadInTheNextProcess" \
  "resolved $(printf %s "$session" | sed 's/"/\\"/g; s/^/"/; s/$/"/')" secure_get '{"key":"user_json"}'
probe_step "PersistenceAcrossProcesses.Delete" 'resolved null' secure_delete '{"key":"user_json"}'
probe_step "PersistenceAcrossProcesses.GoneInTheNextProcess" 'resolved null' secure_get \
  '{"key":"user_json"}'
probe_step "UnknownCommandIsDeclined" 'declined' secure_gets '{"key":"user_json"}'
run_gtest resources_test.exe

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]

#!/usr/bin/env bash
# Runs every case of the shipped-settings test: each number of every shipped
# settings file of both plug-ins, changed to each hostile value in turn, one
# job through the built host (the tests run a fixed sample of these cases).
# Builds the sanitizer build first, then runs the cases in JOBS parallel
# shards (default 4) and prints the number of cases run and those that failed.
#
#   bash scripts/settings-cases.sh            # every case
#   JOBS=6 bash scripts/settings-cases.sh
set -euo pipefail
cd "$(dirname "$0")/.."
build=${LQN_BUILD_DIR:-build/test}
jobs=${JOBS:-4}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DLQN_SANITIZE=ON -DLQN_BUILD_BENCH=ON >/dev/null
cmake --build "$build" -j "$(nproc)" --target test_shipped_settings
program="$build/tests/plugins/ShippedSettings/test_shipped_settings"
logs=$(mktemp -d)
trap 'rm -rf "$logs"' EXIT
export LQN_ALL_SETTINGS_CASES=1 GTEST_TOTAL_SHARDS=$jobs
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS=suppressions=$PWD/tests/lsan.supp
pids=()
for ((shard = 0; shard < jobs; shard++)); do
  GTEST_SHARD_INDEX=$shard "$program" --gtest_filter='Cases/ShippedSettings.*' --gtest_brief=1 \
    >"$logs/$shard.txt" 2>&1 &
  pids+=($!)
done
status=0
for pid in "${pids[@]}"; do wait "$pid" || status=1; done
cat "$logs"/*.txt | grep -E '^\[  FAILED  \] Cases|Failure|^  |^Expected|^Value of' || true
ran=$(cat "$logs"/*.txt | grep -hoE '^\[==========\] [0-9]+ tests' | awk '{n += $2} END {print n + 0}')
failed=$(cat "$logs"/*.txt | grep -cE '^\[  FAILED  \] Cases/[^ ]+ \(' || true)
echo "settings cases: $ran run, $failed failed"
[ "$failed" -eq 0 ] && [ "$status" -eq 0 ]

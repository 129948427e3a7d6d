#!/bin/sh
# Builds the drawing-record fuzz target with clang and runs it for a bounded
# time over a seed corpus of valid records.
#   scripts/fuzz-records.sh [seconds]      (default 60)
# Build in build-fuzz/, corpus in build-fuzz/corpus/; a crash leaves its
# input in build-fuzz/ and makes the script fail.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-60}
out=$root/build-fuzz

cmake -S "$root/tests/fuzz" -B "$out" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_COMPILER=clang++ >/dev/null
cmake --build "$out" --target fuzz_records record_seeds

rm -rf "$out/seeds"
mkdir -p "$out/seeds" "$out/corpus"
"$out/record_seeds" "$out/seeds"

# fontconfig keeps its allocations for the life of the process.
export LSAN_OPTIONS="suppressions=$root/tests/lsan.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
cd "$out"
./fuzz_records -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=4096 \
  -print_final_stats=1 corpus seeds

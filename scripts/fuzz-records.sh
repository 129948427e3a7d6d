#!/bin/sh
# Builds fuzz targets with clang and runs each for a bounded time over a seed
# corpus of valid input.
#   scripts/fuzz-records.sh [seconds] [records|sketches|seals|uninstall|all]   (default 60 records)
# records: drawing records, seeds made by record_seeds; sketches: drawing
# lines of sketches and structure drawings, seeds the sample project's files;
# seals: seal picture files loaded and drawn through the picture format
# "inb" and read by the seal file reader, and seal registers, seeds the
# sample project's seals; uninstall: install locations through the path
# routines of UninstAdjust, seeds a few CP932 paths and the values kept in
# tests/fuzz/seeds/uninstall; all: every target in turn, each for the
# seconds given.
# Build in build-fuzz/, corpus in build-fuzz/corpus-<target>/; a crash
# leaves its input in build-fuzz/ and makes the script fail.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-60}
target=${2:-records}
out=$root/build-fuzz

case $target in
  records|sketches|seals|uninstall) targets=$target ;;
  all) targets="records sketches seals uninstall" ;;
  *) echo "unknown target: $target" >&2; exit 2 ;;
esac

cmake -S "$root/tests/fuzz" -B "$out" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_COMPILER=clang++ >/dev/null
build_targets=record_seeds
for t in $targets; do build_targets="$build_targets fuzz_$t"; done
# shellcheck disable=SC2086  # one word per target
cmake --build "$out" --target $build_targets

# fontconfig keeps its allocations for the life of the process.
export LSAN_OPTIONS="suppressions=$root/tests/lsan.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"

run() {
  seeds=$out/seeds-$1
  rm -rf "$seeds"
  mkdir -p "$seeds" "$out/corpus-$1"
  max_len=4096
  case $1 in
    records) "$out/record_seeds" "$seeds" ;;
    sketches) cp "$root"/samples/Data/*/*.Rk1 "$root"/samples/Data/*/*.Kz1 "$seeds"/ ;;
    uninstall)
      # C:\Prog\\X, C:\表\\ソ\..\..\x (表 95 5C, ソ 83 5C), \\srv\share\X
      printf 'C:\\Prog\\\\X' >"$seeds/drive"
      printf 'C:\\\225\\\\\\\203\\\\..\\..\\x' >"$seeds/double-byte"
      printf '\\\\srv\\share\\X' >"$seeds/network"
      # and the values found mapping above the drive folder
      cp "$root"/tests/fuzz/seeds/uninstall/* "$seeds"/ ;;
    seals)
      cp "$root"/samples/EInkan/* "$seeds"/
      max_len=20000 ;;
  esac
  (cd "$out" && "./fuzz_$1" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len="$max_len" \
    -print_final_stats=1 "corpus-$1" "$seeds")
}

for t in $targets; do run "$t"; done

#!/usr/bin/env bash
# The host's whole print job of one plug-in on a generated project, run by
# two builds side by side (started together, so both meet the same load):
# CPU seconds (user + system), sheets, CPU per sheet, peak memory, and the
# second build's CPU time as a share of the first's. Each run keeps its host
# folder and registry file of its own below a private folder, so pairs may
# run side by side.
#
#   bench/host-job-pair.sh <first build dir> <second build dir> <LQN2100|LQN2000> <items> <points>
#
# Each build dir is a release build with benchmarks (-DLQN_BUILD_BENCH=ON).
set -euo pipefail
if [ $# -ne 5 ]; then
  echo "usage: $0 <first build> <second build> <plug-in code> <items> <points>" >&2
  exit 2
fi
first=$1 second=$2 code=$3 items=$4 points=$5
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
data=$("$second/bench/project_sample" "$work/project" "$items" "$points")
for n in 1 2; do
  build=$([ "$n" = 1 ] && echo "$first" || echo "$second")
  LQN_REGISTRY="$work/registry$n.txt" /usr/bin/time -f "%U %S %M" -o "$work/time$n" \
    "$build/host/app/lqnhost" --host-folder "$work/host$n" --output "$work/out$n.pdf" "$build/plugins/$code/$code.so" \
    "$data" >/dev/null &
done
wait
for n in 1 2; do
  read -r user sys kb < "$work/time$n"
  sheets=$(pdfinfo "$work/out$n.pdf" | awk '/^Pages:/ {print $2}')
  cpu=$(echo "$user + $sys" | bc -l)
  printf '%s %s %dx%d build %d: %.1f s CPU, %d sheets, %.2f ms a sheet, peak %.0f MB\n' "$code" \
    "$([ "$n" = 1 ] && echo "$first" || echo "$second")" "$items" "$points" "$n" "$cpu" "$sheets" \
    "$(echo "$cpu * 1000 / $sheets" | bc -l)" "$(echo "$kb / 1024" | bc -l)"
  echo "$cpu" > "$work/cpu$n"
done
printf '%s %dx%d: second build / first build CPU = %.3f\n' "$code" "$items" "$points" \
  "$(echo "$(cat "$work/cpu2") / $(cat "$work/cpu1")" | bc -l)"

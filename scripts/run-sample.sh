#!/usr/bin/env bash
# Installs what is missing, builds the host program lqnhost, the plug-ins
# LQN2100 and LQN2000 and the maintenance program UninstAdjust, and prints the
# sample project's earthwork data set with each plug-in: out/sample.pdf
# (LQN2100) and out/sample-LQN2000.pdf (LQN2000).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
build=${LQN_BUILD_DIR:-build/release}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DLQN_BUILD_TESTS=OFF
for target in LQN2100 LQN2000; do
  if ! ninja -C "$build" -t query "$target" >/dev/null 2>&1; then
    echo "run-sample.sh: this tree builds no plug-in $target (there is no CMake target $target)" >&2
    exit 1
  fi
done
cmake --build "$build" -j "$(nproc)" --target lqnhost LQN2100 LQN2000 UninstAdjust
mkdir -p out
for pair in LQN2100:out/sample.pdf LQN2000:out/sample-LQN2000.pdf; do
  code=${pair%%:*}
  pdf=${pair#*:}
  plugin=$(find "$build" -name "$code.so" -type f -print -quit)
  "$build/host/app/lqnhost" --output "$pdf" "$plugin" samples/Data/K001/earthwork.json
  echo "Printed the sample project with $code to $pdf"
done

#!/usr/bin/env bash
# Installs what is missing, builds the host program lqnhost, the plug-in
# LQN2100 and the maintenance program UninstAdjust, and prints the sample
# project's earthwork data set to out/sample.pdf.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
build=${LQN_BUILD_DIR:-build/release}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DLQN_BUILD_TESTS=OFF
if ! ninja -C "$build" -t query LQN2100 >/dev/null 2>&1; then
  echo "run-sample.sh: this tree builds no plug-in LQN2100 (there is no CMake target LQN2100)" >&2
  exit 1
fi
cmake --build "$build" -j "$(nproc)" --target lqnhost LQN2100 UninstAdjust
plugin=$(find "$build" -name LQN2100.so -type f -print -quit)
mkdir -p out
"$build/host/app/lqnhost" --output out/sample.pdf "$plugin" samples/Data/K001/earthwork.json
echo "Printed the sample project to out/sample.pdf"

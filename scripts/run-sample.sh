#!/usr/bin/env bash
# Installs what is missing, builds, and prints the sample project with the host.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
build=${LQN_BUILD_DIR:-build/release}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DLQN_BUILD_TESTS=OFF
cmake --build "$build" -j "$(nproc)"
echo "The host program is not built yet: there is no sample project to print."

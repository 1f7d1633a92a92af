#!/usr/bin/env bash
# Configures and builds into build/ (or $REKONTUR_BUILD).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${REKONTUR_BUILD:-$root/build}
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" --parallel "$(nproc)"

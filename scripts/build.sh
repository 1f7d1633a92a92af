#!/usr/bin/env bash
# Configures and builds into $REKONTUR_BUILD (default build/) with the build
# type $REKONTUR_BUILD_TYPE (default Release).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${REKONTUR_BUILD:-$root/build}
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE="${REKONTUR_BUILD_TYPE:-Release}" >/dev/null
cmake --build "$build" --parallel "$(nproc)"

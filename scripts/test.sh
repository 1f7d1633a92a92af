#!/usr/bin/env bash
# Installs what is missing, builds and runs every test.
# The tests build unoptimised and without debug information (build type
# Check, in build-check/ unless $REKONTUR_BUILD says otherwise), which keeps a
# clean build short; benchmarks are measured from the Release build of run.sh.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
export REKONTUR_BUILD=${REKONTUR_BUILD:-$root/build-check}
export REKONTUR_BUILD_TYPE=${REKONTUR_BUILD_TYPE:-Check}
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh"
cd "$REKONTUR_BUILD"
QT_QPA_PLATFORM=offscreen ctest --output-on-failure --parallel "$(nproc)" "$@"

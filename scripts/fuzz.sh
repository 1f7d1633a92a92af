#!/usr/bin/env bash
# Builds the fuzzing harnesses of fuzz/ (clang with libFuzzer,
# AddressSanitizer and UndefinedBehaviorSanitizer; in build-fuzz/ unless
# $REKONTUR_FUZZ_BUILD says otherwise) and runs every target, or the targets
# named, for SECONDS each (default 60):
#
#     scripts/fuzz.sh [SECONDS] [TARGET...]
#
# $REKONTUR_FUZZ_JOBS targets run side by side (default: the number of cores).
# New inputs go into build-fuzz/corpus/<target>/, kept between runs; the seed
# and regression corpora of fuzz/ are read, never written. A crash, a hang
# (over 2 s for one input) or an allocation over 1 GB is a fault: the input is
# written to build-fuzz/artifacts/<target>/ and the script fails. Each
# target's log is build-fuzz/logs/<target>.log.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-60}
[ $# -gt 0 ] && shift
build=${REKONTUR_FUZZ_BUILD:-$root/build-fuzz}
jobs=${REKONTUR_FUZZ_JOBS:-$(nproc)}

"$root/scripts/install-deps.sh" --fuzz
CC=clang CXX=clang++ cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Check -DREKONTUR_FUZZ=ON \
  -DREKONTUR_TESTS=OFF -DREKONTUR_BENCH=OFF >/dev/null
cmake --build "$build" --target fuzzers --parallel "$(nproc)"

targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for f in "$root"/fuzz/*_fuzzer.cpp; do
    name=$(basename "$f" _fuzzer.cpp)
    targets+=("$name")
  done
fi

# The longest input per target: larger than any file of its kind that still
# shows a fault, small enough for many runs a second.
max_len() {
  case $1 in
    settings_file|location_xml|pasted_block) echo 4096 ;;
    list_files|table_settings|default_rows|fragment) echo 8192 ;;
    *) echo 16384 ;;
  esac
}

# So that the 1 GB limit measures what an input makes the reader hold rather
# than the sanitizer's own bookkeeping: a small quarantine, and no stack kept
# per allocation (taken through the libraries built without frame pointers,
# those stacks are all different and their store grows without end).
export ASAN_OPTIONS=${ASAN_OPTIONS:-quarantine_size_mb=64:malloc_context_size=0}
mkdir -p "$build/logs"
run() {
  local target=$1
  local corpus="$build/corpus/$target" artifacts="$build/artifacts/$target"
  mkdir -p "$corpus" "$artifacts"
  local options=(-max_total_time="$seconds" -timeout=2 -rss_limit_mb=1024 -malloc_limit_mb=1024
                 -max_len="$(max_len "$target")" -artifact_prefix="$artifacts/" -print_final_stats=1)
  [ -f "$root/fuzz/dict/$target.dict" ] && options+=(-dict="$root/fuzz/dict/$target.dict")
  local folders=("$corpus")
  for folder in "$root/fuzz/regressions/$target" "$root/fuzz/corpus/$target"; do
    [ -d "$folder" ] && folders+=("$folder")
  done
  local status=0
  "$build/fuzz/fuzz_$target" "${options[@]}" "${folders[@]}" >"$build/logs/$target.log" 2>&1 || status=$?
  echo "$status" >"$build/logs/$target.status"
}

for target in "${targets[@]}"; do
  rm -f "$build/logs/$target.status"
  while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do
    wait -n || true
  done
  run "$target" &
done
wait

failed=0
printf '%-16s %12s %8s %8s  %s\n' target executions cov ft result
for target in "${targets[@]}"; do
  log="$build/logs/$target.log"
  status=$(cat "$build/logs/$target.status" 2>/dev/null || echo 1)
  runs=$(grep -a 'stat::number_of_executed_units' "$log" | awk '{print $2}' || true)
  last=$(grep -a -E '^#[0-9]+.*cov: ' "$log" | tail -1 || true)
  cov=$(sed -n 's/.*cov: \([0-9]*\).*/\1/p' <<<"$last")
  ft=$(sed -n 's/.*ft: \([0-9]*\).*/\1/p' <<<"$last")
  result=ok
  if [ "$status" -ne 0 ]; then
    result="FAULT (see $log)"
    failed=1
  fi
  printf '%-16s %12s %8s %8s  %s\n' "$target" "${runs:-?}" "${cov:-?}" "${ft:-?}" "$result"
done
exit $failed

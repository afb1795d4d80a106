#!/usr/bin/env bash
# Builds the fuzz targets (clang's libFuzzer with AddressSanitizer and
# UndefinedBehaviorSanitizer) into build/fuzz/ and runs each for SECONDS
# (default 60), seeded from bench/fuzz/corpus/<target>/. Prints per target how
# many inputs it ran and whether it found anything; the inputs it found are
# kept in build/fuzz/findings/<target>/. Fails when any target found something.
#   bash bench/fuzz/run.sh [SECONDS] [TARGET...]
# BRAMBLEDEN_FUZZ_BUILD names another build folder (an absolute path).
set -euo pipefail
cd "$(dirname "$0")/../.."
seconds=${1:-60}
shift || true
# Absolute: a target may work from a folder of its own.
build=${BRAMBLEDEN_FUZZ_BUILD:-$PWD/build/fuzz}
source=$PWD/bench/fuzz

cmake -S "$source" -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=clang++ >/dev/null
cmake --build "$build" -j "$(nproc)" >/dev/null

if [ $# -gt 0 ]; then
  targets=("$@")
else
  targets=()
  for seed in "$source"/corpus/*/; do targets+=("$(basename "$seed")"); done
fi

found=0
printf '%-18s %10s %8s  %s\n' target runs seconds result
for target in "${targets[@]}"; do
  # The corpus grows in the build folder; the seeds in the tree stay as written.
  corpus=$build/corpus/$target findings=$build/findings/$target log=$build/logs/$target.log
  mkdir -p "$corpus" "$findings" "$(dirname "$log")"
  rm -f "$findings"/*
  status=0
  # A unit slower than 25 s counts as a finding (a hang); so does running out of
  # memory, and memory an input leaves allocated (libFuzzer looks after each one;
  # what the libraries keep for the whole run, GIO's caches, is no finding).
  ASAN_OPTIONS=detect_leaks=1:leak_check_at_exit=0 UBSAN_OPTIONS=print_stacktrace=1 \
    "$build/$target" -max_total_time="$seconds" -timeout=25 -rss_limit_mb=2048 -print_final_stats=1 \
      -artifact_prefix="$findings/" "$corpus" "$source/corpus/$target" >"$log" 2>&1 || status=$?
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
  took=$(sed -n 's/^Done [0-9]* runs in \([0-9]*\) second.*/\1/p' "$log" | tail -1)
  kept=$(find "$findings" -type f | head -1)
  if [ "$status" -ne 0 ] || [ -n "$kept" ]; then
    found=1
    printf '%-18s %10s %8s  FOUND: %s (exit %s; %s)\n' "$target" "${runs:-?}" "${took:-?}" \
      "${kept:-no input kept}" "$status" "$log"
  else
    printf '%-18s %10s %8s  nothing found\n' "$target" "${runs:-?}" "${took:-$seconds}"
  fi
done
exit $found

#!/usr/bin/env bash
# pagegrab against curl: both fetch the same 256 MB answer from a server on
# 127.0.0.1:80 in one run; prints both throughputs and their ratio.
# Usage: bash bench/pagegrab/run.sh [build folder, default build] [rounds, default 5]
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${1:-build}
rounds=${2:-5}
if [ ! -f "$build/build.ninja" ]; then
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
cmake --build "$build" --target pagegrab_bench -j 2 >/dev/null
"$build/bench/pagegrab/pagegrab_bench" "$(command -v curl)" "$rounds"

#!/usr/bin/env bash
# Builds the Album benchmark and runs it: the pictures are drawn into a temporary
# folder, every figure is measured in a process of its own, and the folder goes at
# the end. Usage: bash bench/graphics/run.sh [build folder, default build] [steps]
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${1:-build}
if [ ! -f "$build/build.ninja" ]; then
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
cmake --build "$build" --target album_picture_bench -j 8 >/dev/null
"$build/bench/graphics/album_picture_bench" ${2:+"$2"}

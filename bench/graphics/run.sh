#!/bin/sh
# Writes a 10000 x 10000 PNG to a temporary folder and reads it as the Album does,
# under /usr/bin/time -v for the peak resident memory. Run from the build folder's
# parent: bench/graphics/run.sh [build folder]
set -e
build=${1:-build}
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
"$build/bench/graphics/album_picture_bench" write "$dir/large.png"
/usr/bin/time -v "$build/bench/graphics/album_picture_bench" read "$dir/large.png" 2>&1 |
    grep -E "read at|not read|Maximum resident|Elapsed"

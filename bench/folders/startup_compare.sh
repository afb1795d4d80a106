#!/usr/bin/env bash
# Runs the start-up comparison: the desktop against a bare Qt program and tint2, on
# one private Xvfb with a window manager. Installs tint2 and openbox with apt-get
# when they are missing. Usage: bench/folders/startup_compare.sh [build dir] [runs]
set -euo pipefail
build=${1:-build}
runs=${2:-7}
missing=()
for p in tint2 openbox; do
  command -v "$p" >/dev/null || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi
cmake --build "$build" --target startup_compare_bench bare_qt_window brambleden
"$build/bench/folders/startup_compare_bench" openbox "$runs"

#!/usr/bin/env bash
# Builds everything and runs every test. Headless: most tests use Qt's offscreen
# platform; the ones that need a real X server start a private Xvfb of their own.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh
cd build
ctest --output-on-failure --timeout 300 -j "$(nproc)"

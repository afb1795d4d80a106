#!/usr/bin/env bash
# Builds everything and runs every test. Headless: most tests use Qt's offscreen
# platform; the ones that need a real X server start a private Xvfb of their own,
# and the Windows builds run under Wine. Warnings are errors. Then the logic and
# window tests once more, built with AddressSanitizer and UndefinedBehaviorSanitizer
# (build-asan/), and with ThreadSanitizer (build-tsan/): scripts/test-sanitized.sh.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
# The Qt of the Windows desktop: built once into a cache folder outside the tree,
# then found there (scripts/windows-qt.sh says where).
bash scripts/windows-qt.sh >/dev/null
bash scripts/build.sh -DBRAMBLEDEN_WERROR=ON
status=0
(cd build && ctest --output-on-failure --timeout 300 -j "$(nproc)") || status=1
bash scripts/test-sanitized.sh address || status=1
bash scripts/test-sanitized.sh thread || status=1
# Every reader of outside input, fuzzed briefly (bench/fuzz/run.sh runs them longer).
bash bench/fuzz/run.sh "${BRAMBLEDEN_FUZZ_SECONDS:-10}" || status=1
exit "$status"

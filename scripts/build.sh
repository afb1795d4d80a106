#!/usr/bin/env bash
# Installs what is missing, then configures and builds everything into build/.
# The runnable program folder is build/app (the executable beside icone/, System/, Users/).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
cmake --build build -j "$(nproc)"

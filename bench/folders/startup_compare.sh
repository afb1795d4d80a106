#!/usr/bin/env bash
# Runs the start-up comparison: the desktop against a bare Qt program and tint2, on
# one private Xvfb with a window manager and a session bus of its own, as a login
# session has (without one, Qt programs first try to start a bus and wait for it).
# Installs tint2, openbox and the bus with apt-get when they are missing.
# Usage: bench/folders/startup_compare.sh [build dir] [runs]
set -euo pipefail
build=${1:-build}
runs=${2:-15}
missing=()
for p in tint2 openbox; do
  command -v "$p" >/dev/null || missing+=("$p")
done
command -v dbus-run-session >/dev/null || missing+=(dbus-bin dbus-daemon)
if [ ${#missing[@]} -gt 0 ]; then
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi
cmake --build "$build" --target startup_compare_bench bare_qt_window bare_qt_five_windows brambleden
# The programs measured talk on their error output at every start (tint2 about its
# launcher entries and icons, Qt about the runtime folder); only the figures matter.
quiet='tint2|[Ii]con path|QStandardPaths|Openbox-Message|dbus-daemon'
dbus-run-session -- "$build/bench/folders/startup_compare_bench" openbox "$runs" 2> >(grep -v -E "$quiet" >&2)

#!/usr/bin/env bash
# Builds Brambleden and starts it. With a display ($DISPLAY) it runs there. Without
# one it starts a private 1280x1024 Xvfb screen, runs the desktop in it, saves a
# screenshot of the running desktop and keeps running until Ctrl-C.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh
app="$PWD/build/app"

if [ -n "${DISPLAY:-}" ]; then
  cd "$app"
  exec ./brambleden
fi

display=""
for n in $(seq 90 140); do
  if [ ! -e "/tmp/.X11-unix/X$n" ] && [ ! -e "/tmp/.X$n-lock" ]; then display=":$n"; break; fi
done
[ -n "$display" ] || { echo "run-desktop: no free display number" >&2; exit 1; }

Xvfb "$display" -screen 0 1280x1024x24 -noreset -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
desktop=""
cleanup() {
  [ -n "$desktop" ] && kill "$desktop" 2>/dev/null || true
  kill "$xvfb" 2>/dev/null || true
}
trap cleanup EXIT
trap 'exit 130' INT TERM

export DISPLAY="$display"
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done

(cd "$app" && exec ./brambleden) &
desktop=$!

sleep 3
shot="$PWD/build/brambleden-screenshot.png"
"$PWD/build/tests/screenshot/brambleden_grab_screen" "$shot"
echo "Brambleden is running on the private display $display (1280x1024)."
echo "Screenshot of the desktop: $shot"
echo "Press Ctrl-C to stop."
wait "$desktop"

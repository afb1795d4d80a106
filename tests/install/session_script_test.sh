#!/usr/bin/env bash
# The log-in session script on a private X server, with stand-ins for the window
# manager and the desktop: which window manager it starts, that the desktop runs
# in the session with it, and that the session ends with the desktop's status
# and without the window manager it started.
# Usage: session_script_test.sh <brambleden-session>
set -euo pipefail
script=$1
work=$(mktemp -d)
xvfb_pid=
cleanup() {
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

# Xvfb picks a free display itself and names it once it accepts connections.
Xvfb -displayfd 3 -screen 0 640x480x24 -nolisten tcp -noreset 3>"$work/display" 2>/dev/null &
xvfb_pid=$!
for _ in $(seq 100); do
    [ -s "$work/display" ] && break
    sleep 0.1
done
DISPLAY=:$(cat "$work/display")
export DISPLAY
root=$(xwininfo -root | awk '/Window id:/ { print $4 }')

mkdir -p "$work/bin"
cp "$script" "$work/bin/brambleden-session"
export LOG=$work/log

# A window manager that names the root window as its check window while it runs.
cat >"$work/stub-wm" <<STUB
#!/bin/sh
echo "wm started\${*:+ \$*}" >>"\$LOG"
trap 'xprop -root -remove _NET_SUPPORTING_WM_CHECK; echo "wm stopped" >>"\$LOG"; exit 0' TERM
sleep 0.5 # a window manager takes a moment to take the screen
xprop -root -f _NET_SUPPORTING_WM_CHECK 32x -set _NET_SUPPORTING_WM_CHECK $root
while :; do sleep 0.1; done
STUB
# The desktop: notes whether it runs in the session and a window manager runs.
cat >"$work/bin/brambleden" <<'STUB'
#!/bin/sh
wm=none
xprop -root -notype -f _NET_SUPPORTING_WM_CHECK 32x ' $0\n' _NET_SUPPORTING_WM_CHECK | grep -q 0x && wm=some
echo "desktop $* session=${BRAMBLEDEN_SESSION:-} wm=$wm" >>"$LOG"
exit 3
STUB
chmod +x "$work/stub-wm" "$work/bin/brambleden" "$work/bin/brambleden-session"
# Openbox is given the session's configuration from the data folder.
mkdir -p "$work/openbox" "$work/share/brambleden"
cp "$work/stub-wm" "$work/openbox/openbox"
touch "$work/share/brambleden/openbox-rc.xml"

failures=0
# check <case> <window managers> <root's check window, or "">  <expected log>
check() {
    local name=$1 managers=$2 check_window=$3 expected=$4 status=0
    xprop -root -remove _NET_SUPPORTING_WM_CHECK 2>/dev/null
    if [ -n "$check_window" ]; then
        xprop -root -f _NET_SUPPORTING_WM_CHECK 32x -set _NET_SUPPORTING_WM_CHECK "$check_window"
    fi
    : >"$LOG"
    BRAMBLEDEN_WINDOW_MANAGERS=$managers timeout 20 "$work/bin/brambleden-session" --an-argument || status=$?
    sleep 0.3 # a window manager left running would go on logging
    local seen
    seen=$(cat "$LOG")
    if [ "$status" != 3 ] || [ "$seen" != "$expected" ]; then
        printf 'FAIL %s: exit %s, log:\n%s\nexpected:\n%s\n' "$name" "$status" "$seen" "$expected"
        failures=$((failures + 1))
    else
        echo "ok $name"
    fi
    local left
    left=$(pgrep -f "$work/stub-wm" || true)
    if [ -n "$left" ]; then
        echo "FAIL $name: the window manager still runs"
        failures=$((failures + 1))
        kill $left
    fi
}

started=$'wm started\ndesktop --an-argument session=1 wm=some\nwm stopped'
alone="desktop --an-argument session=1 wm=none"
check "no window manager runs: the first installed one is started" \
    "no-such-wm $work/stub-wm" "" "$started"
check "a window manager runs already: none is started" \
    "$work/stub-wm" "$root" "desktop --an-argument session=1 wm=some"
check "the check window named is gone: one is started" \
    "$work/stub-wm" 0x7fffff "$started"
check "none is installed: the desktop runs alone" \
    "no-such-wm" "" "$alone"
check "openbox gets the session's configuration" \
    "$work/openbox/openbox" "" \
    "wm started --config-file $work/bin/../share/brambleden/openbox-rc.xml${started#wm started}"
exit $((failures > 0))

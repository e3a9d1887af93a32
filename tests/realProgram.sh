#!/usr/bin/env bash
# Plays the real program on the current display, which must be 1280x800: from the splash to the games
# menu with the mouse, and out again with the back key.
set -euo pipefail

home=$(mktemp -d)
log=$home/log
mkdir -p "$home/data/kivo"
echo '{"rate": {"timesShowPopup": 100, "times": 0}, "register": {"registered": true}}' >"$home/data/kivo/data.json"
XDG_DATA_HOME=$home/data XDG_STATE_HOME=$home/state LC_ALL='' LC_MESSAGES=he_IL.UTF-8 SDL_AUDIODRIVER=dummy \
    timeout 120 "$1" 2>"$log" &
program=$!
trap 'kill $program 2>/dev/null || true; rm -rf "$home"' EXIT

# Waits until the log has a line that many times.
await() {
    until (($(grep -cxF "$1" "$log") >= ${2:-1})); do
        kill -0 $program 2>/dev/null || { echo "The program ended before \"$1\":" && cat "$log" && exit 1; }
        sleep 0.05
    done
}

await 'language::::iw'
await 'analytics: Main'
xdotool mousemove 200 270 click 1
await 'analytics: Screen: Redu'
xdotool key Escape
await 'analytics: Main' 2
xdotool key Escape key Escape
wait $program
grep -q '"wonPrize": false' "$home/data/kivo/data.json"
echo "The real program ran and closed."

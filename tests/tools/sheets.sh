#!/usr/bin/env bash
# The resource builder given as $1 trims, shares and orders frames, and redoes just what is out of date.
set -u
builder=$1
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
cd "$folder" || exit 1
mkdir -p assets/art/{lib,game} assets/words
echo '{}' | tee assets/words/speakers.json >assets/config.json

svg() { echo "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 20 10'>$2</svg>" >"assets/art/$1"; }
status=0
expect() {
    [[ $2 == *"$1"* ]] || { echo "expected \"$1\" in \"$2\"" && status=1; }
}
build() { "$builder" build assets out 2>&1 && echo succeeded; }

svg lib/dot.svg "<rect id='dot' x='4' y='2' width='6' height='3'/>"
svg game/a.svg "<use href='../lib/dot.svg#dot'/>"
echo '{"module": "s_tp", "image": "img/s.png", "frames": {"a": "a.svg", "a-on": {"like": "a"}}}' >assets/art/game/s.sheet.json
expect '2 of 2 built' "$(build)"
expect '"frameIndex":{"a":2,"a-on":1}' "$(<out/s_tp.json)"
expect '{"height":3,"sourceHeight":10,"sourceWidth":20,"sourceX":4,"sourceY":2,"width":6,"x":0,"y":0}],"sheetContentHeight":3,"sheetContentWidth":6' "$(<out/s_tp.json)"
expect '"sheetContentHeight":6,"sheetContentWidth":12' "$(<out/s_tp@2x.json)"

touch out/stray.png
expect '[succeeded]' "[$(build)]"
expect '[]' "[$(find out -name stray.png)]"

svg lib/dot.svg "<rect id='dot' width='7' height='3'/>"
expect '1 of 2 built' "$(build)"
expect '"sheetContentWidth":7' "$(<out/s_tp.json)"

svg lib/dot.svg "<rect id='renamed'/>"
expect 'dot.svg has no element "dot"]' "[$(build)]"
exit $status

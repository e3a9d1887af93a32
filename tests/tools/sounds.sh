#!/usr/bin/env bash
# The resource builder given as $1 reports faulty recipes, always makes the same sound of a good one,
# and prefers a recording to it.
set -u
builder=$1
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
mkdir -p "$folder"/assets/{sounds,snd,words}
cp "$(dirname "$0")/../../assets/words/speakers.json" "$folder/assets/words/"
echo '{}' | tee "$folder/assets/config.json" >"$folder/assets/sounds/instruments.json"
sound=$folder/resources/snd/test.mp3

status=0
fail() {
    echo "$1"
    status=1
}
build() {
    echo "{\"loudness\": -19, \"sounds\": {\"snd/test.mp3\": $1}}" >"$folder/assets/sounds/test.sounds.json"
    "$builder" build "$folder/assets" "$folder/resources" 2>&1
}

while IFS='|' read -r recipe expected; do
    outcome=$(build "$recipe") && fail "$recipe was accepted"
    [[ $outcome == *"$expected"* ]] || fail "$recipe: expected \"$expected\", got \"$outcome\""
done <<'CASES'
{"noise": true, "seconds": 1, "lowpass": 500}|unknown option "lowpass"
{"like": "tuba"}|no part is called "tuba"
{"tune": "C5 H5", "beat": 0.1, "on": {"buzz": -6, "seconds": 0.1}}|"H5" is not a note
{"noise": true, "seconds": 1, "level": 0}|is silent
CASES

hiss='{"noise": true, "seconds": 0.2}'
build "$hiss" && mv "$sound" "$folder/first.mp3"
build "$hiss" && cmp "$sound" "$folder/first.mp3" || fail "one recipe gave two sounds"

echo recording >"$folder/assets/snd/test.mp3"
build "$hiss" && cmp "$sound" "$folder/assets/snd/test.mp3" || fail "the recording was not used"
exit $status

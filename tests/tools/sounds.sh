#!/usr/bin/env bash
# The resource builder given as $1 reports faulty recipes, always makes the same sound of a good one,
# brings it to its loudness as a player decodes it, and prefers a recording to it, levelled alike.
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
# Builds the recipe $1 at the loudness $2, by default -19 LUFS.
build() {
    echo "{\"loudness\": ${2:--19}, \"sounds\": {\"snd/test.mp3\": $1}}" >"$folder/assets/sounds/test.sounds.json"
    "$builder" build "$folder/assets" "$folder/resources" 2>&1
}
# Fails unless the built sound's $1, loudness or peak, lies within 0.15 of $2.
expect() {
    local loudness peak
    read -r loudness peak _ < <("$builder" loudness "$sound")
    local measured=$loudness
    [[ $1 == peak ]] && measured=$peak
    awk -v m="$measured" -v e="$2" 'BEGIN { exit !(m > e - 0.15 && m < e + 0.15) }' ||
        fail "$3: its $1 is $measured, not $2"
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

# A steady 1 kHz tone is 3 dB less loud than its peak, also when it is shorter than a block of 400 ms.
# Silent blocks are left out, and so are those 10 LU below the mean of the rest. Only the blocks across a
# tone's edge count part of it, which makes two tones with a gap 0.71 dB softer, and a tone that falls by
# 20 dB 0.34 dB softer. Short fades keep the encoder from overshooting at the edges.
tone() {
    echo "{\"partials\": [[1, 0]], \"pitch\": 1000, \"seconds\": $1${2:-}}"
}
while IFS='|' read -r recipe peak; do
    build "$recipe" >/dev/null || fail "$recipe was refused"
    expect peak "$peak" "$recipe at -19 LUFS"
done <<CASES
$(tone 2)|-15.99
$(tone 0.25)|-15.99
{"mix": [$(tone 1 ', "fade": [0.005, 0.005], "at": [0, 2]')]}|-15.28
{"mix": [$(tone 2 ', "fade": [0, 0.005]'), $(tone 2 ', "fade": [0.005, 0], "at": 2, "gain": -20')]}|-15.65
CASES

# A recording takes the place of the hiss, and is levelled too.
build "$(tone 2)" -9 >/dev/null && mv "$sound" "$folder/assets/snd/test.mp3"
build "$hiss" >/dev/null || fail "the recording was refused"
expect loudness -19 "the recording"
expect peak -15.99 "the recording"

echo recording >"$folder/assets/snd/test.mp3"
[[ $(build "$hiss") == *"holds no MP3 audio"* ]] || fail "a recording that is no MP3 was accepted"
exit $status

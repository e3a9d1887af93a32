#!/usr/bin/env bash
# The resource builder given as $1 makes a voice only of a word that its speaker really reads, and levels
# a recording that replaces a voice as it levels the voices.
set -u
builder=$1
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
mkdir -p "$folder"/assets/{art,sounds,texts,words}
cp "$(dirname "$0")/../../assets/words/speakers.json" "$folder/assets/words/"
echo '{}' >"$folder/assets/config.json"

status=0
while IFS='|' read -r language word expected; do
    echo "{\"voices\": \"snd\", \"words\": {\"word\": {\"$language\": $word}}}" >"$folder/assets/words/test.words.json"
    rm -rf "$folder/resources"
    mkdir "$folder/resources"
    if outcome=$("$builder" build "$folder/assets" "$folder/resources" 2>&1); then
        outcome="made $(ls "$folder/resources/snd")"
    fi
    if [[ $outcome != *"$expected"* ]]; then
        echo "$language $word: expected \"$expected\", got \"$outcome\""
        status=1
    fi
done <<'CASES'
IN|"anjing"|made in_word.mp3
de|"--Strumpf"|made de_word.mp3
ja|{"written": "犬", "spoken": "いぬ"}|made ja_word.mp3
ja|"犬"|falls into English
de|"Hnd"|is spelled out
ru|"вгд"|is spelled out
es|"狗"|is spelled out
de|"."|is silent
en|"."|is silent
CASES

# A tone far louder than a voice becomes the recording of one, and is brought to the voice's loudness.
echo '{"voices": "snd", "words": {"word": {"IN": "anjing"}}}' >"$folder/assets/words/test.words.json"
echo '{}' >"$folder/assets/sounds/instruments.json"
echo '{"loudness": -12, "sounds": {"snd/tone.mp3": {"partials": [[1, 0]], "pitch": 1000, "seconds": 0.5}}}' \
    >"$folder/assets/sounds/tone.sounds.json"
voice=$folder/resources/snd/in_word.mp3
"$builder" build "$folder/assets" "$folder/resources" >/dev/null && cp "$voice" "$folder/spoken.mp3"
mkdir "$folder/assets/snd" && cp "$folder/resources/snd/tone.mp3" "$folder/assets/snd/in_word.mp3"
"$builder" build "$folder/assets" "$folder/resources" >/dev/null
read -r spoken _ < <("$builder" loudness "$folder/spoken.mp3")
read -r recorded _ < <("$builder" loudness "$voice")
if cmp -s "$voice" "$folder/spoken.mp3" ||
    ! awk -v a="$spoken" -v b="$recorded" 'BEGIN { exit !(a - b < 0.3 && b - a < 0.3) }'; then
    echo "the recording that replaced a voice of ${spoken:-?} LUFS is ${recorded:-missing}"
    status=1
fi
exit $status

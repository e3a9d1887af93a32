#!/usr/bin/env bash
# The resource builder given as $1 makes a voice only of a word that its speaker really reads.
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
exit $status

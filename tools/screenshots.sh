#!/usr/bin/env bash
# Makes the README's screenshots with the driver.
set -euo pipefail
cd "$(dirname "$0")/.."
mkdir -p docs/screenshots

# shoot NAME SCREEN COMMAND...
shoot() {
    printf '%s\n' "${@:3}" "shot docs/screenshots/$1.png" | build/kivo-drive --screen "$2" >/dev/null
}

small=600x400
shoot hub 1280x720 'wait 5100' back 'wait 100'
shoot counting $small 'enter zavu/count/sceneLevel' 'tap 1034 56' 'tap 600 590' 'wait 1100' 'tap 992 410' 'wait 1100'
shoot drawing $small 'enter zavu/draw/scenePlay' 'wait 600' 'tap 600 370' 'wait 400' 'tap 1034 56' 'wait 800' \
    'down 350 230' 'move 352 330' 'move 348 430' 'move 351 520' 'up 351 520'
shoot puzzle $small 'enter zavu/puzzle/scenePuzzle' 'wait 2000'
shoot memory $small 'enter zavu/memory/sceneMemory' 'tap 1144 56' 'tap 1160 400' 'wait 1100'
shoot flashcards $small 'enter flashcards/animals/sceneMenu' 'wait 11000'
shoot story $small 'enter story/shake/sceneStory' 'tap 600 120' 'wait 400'
shoot sleep $small 'enter utilities/dozzle/sceneMain'
shoot medal $small 'enter zavu/count/sceneLevel' 'enter prizes/scenePrizeCommon'
shoot languages $small 'enter meta/sceneMeta' 'enter sceneChangelanguage'

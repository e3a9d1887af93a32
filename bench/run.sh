#!/usr/bin/env bash
# Runs every benchmark, without a GPU or a sound card. Run ./test.sh first, to install and build.
set -euo pipefail
cd "$(dirname "$0")/.."

home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
export XDG_DATA_HOME=$home XDG_STATE_HOME=$home SDL_AUDIODRIVER=dummy
mkdir "$home/kivo"
echo '{"wonPrize": true, "rate": {"timesShowPopup": 100000, "times": 0}, "register": {"registered": true}}' >"$home/kivo/data.json"

for filter in '-^tours' '^tours'; do
    xvfb-run --auto-servernum --server-args '-screen 0 1280x800x24 -br' \
        sh -c "build/kivo-bench --benchmark_filter='$filter' 2>/dev/null"
done

#!/usr/bin/env bash
# In the resource tree $2, as the resource builder $1 decodes and measures it, every voice lies within
# 1.5 LU of the voices' median loudness, every sleep tune within 1 LU of the tunes', and no sound peaks
# at -3 dBFS or above.
set -uo pipefail
builder=$1
sounds=$2/snd
status=0

# Measures the files $2...; fails on a peak and, unless $1 is empty, on a loudness more than $1 LU off the
# files' median.
check() {
    local problems
    if ! problems=$("$builder" loudness "${@:2}" | sort -n | awk -v band="$1" '
        $2 >= -3 { print "peaks at " $2 " dBFS: " $3 }
        { loudness[NR] = $1; line[NR] = $0 }
        END {
            if (band == "")
                exit
            median = NR % 2 ? loudness[(NR + 1) / 2] : (loudness[NR / 2] + loudness[NR / 2 + 1]) / 2
            for (i = 1; i <= NR; ++i)
                if (loudness[i] < median - band || loudness[i] > median + band)
                    print "more than " band " LU off the median of " median " LUFS: " line[i]
        }') || [[ -n $problems ]]; then
        echo "$problems"
        status=1
    fi
}

check 1.5 "$sounds"/flashcards/*/*.mp3
check 1 "$sounds"/utilities/dozzle/*.mp3
mapfile -d '' others < <(find "$sounds/" -name '*.mp3' -not -path '*/flashcards/*' -not -path '*/dozzle/*' -print0)
check '' "${others[@]}"
exit $status

# What the sound and music bakers share. Both are called with the source and the Ogg file to write.
set -euo pipefail
export LC_ALL=C
# Repeatable noise, no dither, and no chatter.
export SOX_OPTS="-R -D -V1"

source_file=$(realpath "$1")
mkdir -p "$(dirname "$2")"
output=$(realpath "$2")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

soundfont=/usr/share/sounds/sf2/TimGM6mb.sf2
# Ogg encoding overshoots, so peaks stay this far under full scale.
ceiling=-3

calc() { awk "BEGIN { printf \"%.6f\", $1 }"; }

# perform SCORE WAV RATE: plays an ABC score, dry, and leaves its MIDI in score.mid.
perform() {
    local report
    report=$(abc2midi "$1" -o score.mid)
    if grep -E '^(Error|Warning)' <<<"$report" >&2; then
        echo "$source_file: the score has mistakes" >&2
        exit 1
    fi
    fluidsynth -niq -R0 -C0 -g 0.3 -r "$3" -O float -o synth.lock-memory=0 -F "$2" "$soundfont" score.mid
}

# fold_tail WAV SECONDS: makes a loop of that length by laying whatever sounds after its end over its beginning.
fold_tail() {
    sox "$1" head.wav pad 0 "$2" trim 0 "$2"
    sox "$1" tail.wav pad 0 "$2" trim "$2" "$2"
    sox -m head.wav tail.wav "$1"
}

# encode WAV MEASURE DECIBELS QUALITY: writes the output with that measure of `sox stats` brought to the level.
encode() {
    local gain
    # The running average needs a lead-in to see the start of a short sound.
    gain=$(sox "$1" -n pad 0.3 0.3 stats -w 0.05 2>&1 | awk -v measure="$2" -v level="$3" -v ceiling="$ceiling" '
        /^Pk lev/ { headroom = ceiling - $4 }
        index($0, measure) == 1 { wanted = level - $4 }
        END { print (wanted < headroom ? wanted : headroom) }')
    sox "$1" -C "$4" --comment "" clip.ogg gain "$gain"
    mv clip.ogg "$output"
}

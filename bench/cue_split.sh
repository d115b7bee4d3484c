#!/bin/sh
# Wall time of tonquil-cli convert for a 60-minute FLAC image cut by its CUE sheet into
# 15 tracks, against the same image converted as one file; one job per core, both to the
# same format, rounds interleaved, medians.
# Usage: bench/cue_split.sh [BUILD_DIR] [ROUNDS] [MINUTES] [FORMAT...]
set -eu
top=$(cd "$(dirname "$0")/.." && pwd)
. "$top/bench/lib.sh"
build=${1:-$top/build}
rounds=${2:-3}
minutes=${3:-60}
shift $(( $# < 3 ? $# : 3 ))
[ $# -gt 0 ] || set -- FLAC MP3
cli="$build/bin/tonquil-cli"
jobs=$(nproc)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_CONFIG_HOME="$work/config"

timed() {
    format=$1; out=$2; shift 2
    t0=$(now)
    "$cli" convert --format "$format" --jobs "$jobs" --output "$out" "$@" > /dev/null 2>&1
    since "$t0"
}

seconds=$((minutes * 60))
echo "Generating a ${minutes}-minute FLAC image and its sheet of 15 tracks..."
mkdir -p "$work/cd"
ffmpeg -nostdin -v error -y -f lavfi -i "sine=frequency=440:duration=$seconds" -f lavfi \
    -i "anoisesrc=r=44100:a=0.05:d=$seconds" -filter_complex "[0][1]amix=inputs=2,aformat=channel_layouts=stereo" \
    -ar 44100 "$work/cd/image.flac"
{
    echo 'PERFORMER "Bench"'
    echo 'TITLE "Sixty Minutes"'
    echo 'FILE "image.flac" WAVE'
    track_frames=$((seconds * 75 / 15))
    for t in $(seq 1 15); do
        start=$(( (t - 1) * track_frames + (t > 1 ? 37 : 0) ))
        printf '  TRACK %02d AUDIO\n    TITLE "Track %d"\n' "$t" "$t"
        if [ "$t" -gt 1 ]; then
            gap=$((start - 150))
            printf '    INDEX 00 %02d:%02d:%02d\n' $((gap / 75 / 60)) $((gap / 75 % 60)) $((gap % 75))
        fi
        printf '    INDEX 01 %02d:%02d:%02d\n' $((start / 75 / 60)) $((start / 75 % 60)) $((start % 75))
    done
} > "$work/cd/image.cue"

echo "jobs: $jobs, rounds: $rounds"
for format in "$@"; do
    : > "$work/$format.sheet"; : > "$work/$format.whole"
    for r in $(seq "$rounds"); do
        rm -rf "$work/out"; timed "$format" "$work/out" "$work/cd/image.cue" >> "$work/$format.sheet"
        made=$(ls "$work/out" | wc -l)
        [ "$made" -eq 15 ] || { echo "the sheet gave $made outputs, not 15" >&2; exit 1; }
        # The image given by itself is one entry.
        rm -rf "$work/out"; timed "$format" "$work/out" "$work/cd/image.flac" >> "$work/$format.whole"
    done
    sheet=$(median < "$work/$format.sheet"); whole=$(median < "$work/$format.whole")
    echo "$format: 15 tracks ${sheet} s, one file ${whole} s, ratio $(awk -v a="$sheet" -v b="$whole" 'BEGIN {printf "%.2f", a / b}')"
done

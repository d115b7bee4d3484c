#!/bin/sh
# Four different long WAVs to MP3 192k in one tonquil-cli run (each split into cores / 4
# segments) against xargs -P4 of plain ffmpeg, one process per file with the arguments
# tonquil-cli logs for it; tonquil-cli --no-split beside. Median wall time of ROUNDS
# (rounds interleaved), the ratio xargs/split, and the split run's peak memory.
# TASKSET=LIST runs every encode (xargs too) under taskset -c LIST.
# Usage: bench/split_four.sh [BUILD_DIR] [MINUTES] [ROUNDS]
set -eu
top=$(cd "$(dirname "$0")/.." && pwd)
. "$top/bench/lib.sh"
build=$(cd "${1:-$top/build}" && pwd)
minutes=${2:-60}
rounds=${3:-3}
cli="$build/bin/tonquil-cli"
ffmpeg="$build/bin/ffmpeg"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_CONFIG_HOME="$work/config" HOME="$work/home"
mkdir -p "$HOME" "$work/src"
opts="--format MP3 --bitrate 192 --samplerate 44100 --channels Stereo"

outputs() { # folder: how many MP3s it holds
    find "$1" -name '*.mp3' -size +0 | wc -l
}
timed_cli() {
    rm -rf "$work/out"
    t0=$(now)
    # shellcheck disable=SC2086 # opts holds this script's own fixed words
    pin "$cli" convert $opts --output "$work/out" "$@" -- "$work"/src/*.wav < /dev/null > /dev/null 2>&1 ||
        fail "tonquil-cli failed: $*"
    since "$t0"
    [ "$(outputs "$work/out")" -eq 4 ] || fail "tonquil-cli made $(outputs "$work/out") MP3s, not 4"
}
timed_xargs() {
    rm -rf "$work/xargs"; mkdir -p "$work/xargs"
    t0=$(now)
    pin xargs -0 -n "$count" -P 4 "$program" < "$work/vectors" > /dev/null 2>&1 || fail "xargs ffmpeg failed"
    since "$t0"
    [ "$(outputs "$work/xargs")" -eq 4 ] || fail "xargs made $(outputs "$work/xargs") MP3s, not 4"
}
logged_run() { # name [options]
    name=$1; shift
    rm -rf "$work/out"; : > "$work/mem.$name"
    # shellcheck disable=SC2086
    sampled "$work/mem.$name" "$work/log.$name" env TONQUIL_LOG=1 \
        "$cli" convert $opts --output "$work/out" "$@" -- "$work"/src/*.wav || fail "tonquil-cli failed: $*"
}

echo "Generating four $minutes-minute WAVs..."
for i in 1 2 3 4; do
    noise_wav $((minutes * 60)) "$work/src/long$i.wav" $((110 * i + 55)) "$i" &
done
wait
echo "cores: $(cores_line); $rounds rounds, median wall time"

# The whole encodes give each file's arguments: the program, then the vector xargs passes,
# its output named after the input in $work/xargs.
logged_run whole --no-split
sed -n 's/^tonquil: args:(\(.*\))$/\1/p' "$work/log.whole" |
    awk -v out="$work/xargs" '{
        n = split($0, a, ", ")
        print a[1] > "'"$work/program"'"
        for (i = 2; i < n; i++) {
            printf "%s\n", a[i]
            if (a[i - 1] == "-i") { base = a[i]; sub(/.*\//, "", base); sub(/\.wav$/, "", base) }
        }
        print out "/" base ".mp3"
        print "--"
    }' > "$work/vectors.lines"
[ "$(grep -cx -- -- "$work/vectors.lines")" -eq 4 ] || fail "the log holds $(grep -cx -- -- "$work/vectors.lines") args:(...), not 4"
count=$(awk '$0 == "--" {print NR - 1; exit}' "$work/vectors.lines")
awk -v n="$count" '$0 == "--" { if (k != n) bad = 1; k = 0; next } { k++ } END { exit bad }' "$work/vectors.lines" ||
    fail "the four vectors differ in length"
grep -vx -- -- "$work/vectors.lines" | tr '\n' '\0' > "$work/vectors"
program=$(sort -u "$work/program")
[ "$(echo "$program" | wc -l)" -eq 1 ] || fail "the four runs name different programs"
logged_run split
echo "segments: $(sed -n 's/^tonquil: \([0-9]*\) segments for .*\/\(.*\)$/\2: \1/p' "$work/log.split" | sort | paste -sd' ' -)"

three_way "xargs -P4 ffmpeg" timed_xargs "$rounds"
memory_line "split" "$work/mem.split"
memory_line "whole" "$work/mem.whole"

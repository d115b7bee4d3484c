#!/bin/sh
# One long WAV to FLAC: tonquil-cli (split into segments encoded at once, joined) against
# plain ffmpeg on the same file, median wall time of ROUNDS, the ratio, the run's peak
# memory, and a check that the output decodes to the source's samples. Then the length
# where splitting starts to pay: split against --no-split for a few short lengths.
# Usage: bench/split_flac.sh [BUILD_DIR] [MINUTES] [ROUNDS]
set -eu
top=$(cd "$(dirname "$0")/.." && pwd)
. "$top/bench/lib.sh"
build=${1:-$top/build}
minutes=${2:-60}
rounds=${3:-3}
cli="$build/bin/tonquil-cli"
ffmpeg="$build/bin/ffmpeg"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_CONFIG_HOME="$work/config"

source_of() { # seconds path
    "$ffmpeg" -nostdin -v error -y -f lavfi -i "anoisesrc=c=pink:r=44100:a=0.3:d=$1,aformat=channel_layouts=stereo" \
        -f lavfi -i "sine=frequency=220:sample_rate=44100:duration=$1" \
        -filter_complex "[0][1]amix=inputs=2" -c:a pcm_s16le "$2"
}
run_cli() { # source [options]
    src=$1; shift
    rm -rf "$work/out"; mkdir -p "$work/out"
    t0=$(now)
    "$cli" convert --format FLAC --output "$work/out" "$@" -- "$src" > /dev/null 2>&1
    since "$t0"
}
run_plain() {
    rm -f "$work/plain.flac"
    t0=$(now)
    "$ffmpeg" -nostdin -v error -i "$1" -vn -acodec flac -y "$work/plain.flac"
    since "$t0"
}
pcm_md5() { "$ffmpeg" -nostdin -v error -i "$1" -f s16le - | md5sum | cut -d' ' -f1; }

echo "Generating a $minutes-minute WAV..."
source_of $((minutes * 60)) "$work/long.wav"
echo "cores: $(nproc); $rounds rounds, median wall time:"
: > "$work/p"; : > "$work/s"
r=0
while [ $r -lt "$rounds" ]; do
    run_plain "$work/long.wav" >> "$work/p"
    run_cli "$work/long.wav" >> "$work/s"
    r=$((r + 1))
done
p=$(median < "$work/p"); s=$(median < "$work/s")
echo "  plain ffmpeg:         ${p} s"
echo "  tonquil-cli (split):  ${s} s"
echo "  speed-up plain/split: $(awk -v p="$p" -v s="$s" 'BEGIN {printf "%.2f", p / s}')x"
if [ "$(pcm_md5 "$work/long.wav")" = "$(pcm_md5 "$work/out/long.flac")" ]; then
    echo "  output decodes to the source's samples: yes"
else
    echo "  output decodes to the source's samples: NO"
fi
if [ -x /usr/bin/time ]; then
    rm -rf "$work/out"; mkdir -p "$work/out"
    /usr/bin/time -f "%M" -o "$work/rss" "$cli" convert --format FLAC --output "$work/out" -- "$work/long.wav" \
        > /dev/null 2>&1
    echo "  tonquil-cli peak RSS: $(cat "$work/rss") kB (its own process; each segment is one ffmpeg)"
fi
rm -f "$work/long.wav" "$work/plain.flac"; rm -rf "$work/out"

echo "Where splitting pays (tonquil-cli, split against --no-split, median of $rounds):"
for seconds in 30 60 120 240; do
    source_of "$seconds" "$work/short.wav"
    : > "$work/a"; : > "$work/b"
    r=0
    while [ $r -lt "$rounds" ]; do
        TONQUIL_SPLIT_MIN_SECONDS=1 run_cli "$work/short.wav" >> "$work/a"
        run_cli "$work/short.wav" --no-split >> "$work/b"
        r=$((r + 1))
    done
    a=$(median < "$work/a"); b=$(median < "$work/b")
    echo "  $seconds s: split ${a} s, whole ${b} s, whole/split $(awk -v a="$a" -v b="$b" 'BEGIN {printf "%.2f", b / a}')"
done

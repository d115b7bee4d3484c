#!/bin/sh
# Wall time of tonquil-cli convert with the run options:
#  1. 40 MP3 sources to MP3 with "Use Source": --copy-audio against encoding;
#  2. a second --skip-existing run over 1,000 already converted files;
#  3. --replaygain against the same run without it.
# Usage: bench/run_options.sh [BUILD_DIR] [ROUNDS]
set -eu
top=$(cd "$(dirname "$0")/.." && pwd)
. "$top/bench/lib.sh"
build=${1:-$top/build}
rounds=${2:-3}
cli="$build/bin/tonquil-cli"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_CONFIG_HOME="$work/config"

# Seconds of one convert run into a fresh folder $1 with the further arguments.
timed() {
    out=$1; shift
    t0=$(now)
    "$cli" convert --format MP3 --jobs 5 --output "$out" "$@" > /dev/null 2>&1
    since "$t0"
}

echo "Generating 40 MP3 sources of 60 s..."
mkdir -p "$work/mp3"
for i in $(seq 0 39); do
    ffmpeg -nostdin -v error -y -f lavfi -i "sine=frequency=$((300 + i * 10)):duration=60" \
        -ac 2 -ar 44100 -b:a 192k "$work/mp3/track$i.mp3"
done
for mode in encode copy; do
    : > "$work/$mode.times"
    for r in $(seq "$rounds"); do
        rm -rf "$work/out"
        extra=""; [ "$mode" = copy ] && extra="--copy-audio"
        timed "$work/out" --samplerate "Use Source" --bitrate "Use Source" --channels "Use Source" $extra \
            "$work/mp3" >> "$work/$mode.times"
    done
done
enc=$(median < "$work/encode.times"); cp=$(median < "$work/copy.times")
echo "1. 40 MP3 -> MP3, Use Source: encode ${enc} s, --copy-audio ${cp} s ($(awk -v a="$enc" -v b="$cp" 'BEGIN {printf "%.1f", a / b}')x faster)"

echo "Generating 1,000 FLAC sources of 1 s in 20 folders..."
for d in $(seq 0 19); do
    mkdir -p "$work/lib/album$d"
    for i in $(seq 0 49); do
        ffmpeg -nostdin -v error -y -f lavfi -i "sine=frequency=$((200 + i * 7)):duration=1" \
            -ac 2 -ar 44100 "$work/lib/album$d/t$i.flac"
    done
done
rm -rf "$work/lib-out"
first=$(timed "$work/lib-out" --keep-folders --skip-existing "$work/lib")
: > "$work/skip.times"
for r in $(seq "$rounds"); do
    timed "$work/lib-out" --keep-folders --skip-existing "$work/lib" >> "$work/skip.times"
done
echo "2. 1,000 files: first run ${first} s, second --skip-existing run $(median < "$work/skip.times") s"

echo "Generating 40 FLAC sources of 60 s..."
mkdir -p "$work/flac"
for i in $(seq 0 39); do
    ffmpeg -nostdin -v error -y -f lavfi -i "sine=frequency=$((300 + i * 10)):duration=60" \
        -ac 2 -ar 44100 "$work/flac/track$i.flac"
done
: > "$work/plain.times"; : > "$work/rg.times"
for r in $(seq "$rounds"); do
    rm -rf "$work/out"; timed "$work/out" "$work/flac" >> "$work/plain.times"
    rm -rf "$work/out"; timed "$work/out" --replaygain "$work/flac" >> "$work/rg.times"
done
plain=$(median < "$work/plain.times"); rg=$(median < "$work/rg.times")
echo "3. 40 FLAC -> MP3: plain ${plain} s, --replaygain ${rg} s ($(awk -v a="$plain" -v b="$rg" 'BEGIN {printf "%+.1f", (b / a - 1) * 100}')%)"

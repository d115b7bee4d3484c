#!/bin/sh
# Wall time of tonquil-cli convert against xargs -P ffmpeg with the identical argument
# vectors, the CLI's own CPU share, and the wall-time curve over the number of jobs.
# Usage: bench/convert_vs_xargs.sh [BUILD_DIR] [ROUNDS]
set -eu
top=$(cd "$(dirname "$0")/.." && pwd)
. "$top/bench/lib.sh"
build=${1:-$top/build}
rounds=${2:-3}
cli="$build/bin/tonquil-cli"
ffmpeg="$build/bin/ffmpeg"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_CONFIG_HOME="$work/config"

echo "Generating 40 sources of 60 s (FLAC, WAV, OGG, MP3)..."
mkdir -p "$work/src"
i=0
for ext in flac wav ogg mp3; do
    for n in 0 1 2 3 4 5 6 7 8 9; do
        ffmpeg -nostdin -v error -y -f lavfi -i "sine=frequency=$((300 + i * 10)):duration=60" \
            -ac 2 -ar 44100 "$work/src/track$i.$ext"
        i=$((i + 1))
    done
done

write_vectors
run_cli() {
    rm -rf "$work/out"; mkdir -p "$work/out"
    t0=$(now)
    TONQUIL_RUSAGE="$work/rusage" "$cli" convert --format MP3 --bitrate 192 --samplerate 44100 \
        --channels Stereo --jobs "$1" --output "$work/out" -- "$work"/src/* > /dev/null 2>&1
    since "$t0"
}

echo "Comparing at 5 jobs, $rounds rounds (median wall time):"
: > "$work/x5"; : > "$work/c5"; : > "$work/share"
r=0
while [ $r -lt "$rounds" ]; do
    run_xargs 5 >> "$work/x5"
    run_cli 5 >> "$work/c5"
    # rusage: self user+sys, children user+sys (seconds)
    awk '{printf "%.6f\n", ($1+$2)/($1+$2+$3+$4)*100}' "$work/rusage" >> "$work/share"
    r=$((r + 1))
done
x=$(median < "$work/x5"); c=$(median < "$work/c5"); s=$(median < "$work/share")
echo "  xargs -P5 ffmpeg:     ${x} s"
echo "  tonquil-cli --jobs 5: ${c} s"
echo "  ratio cli/xargs:      $(awk -v c="$c" -v x="$x" 'BEGIN {printf "%.3f", c / x}')"
echo "  CLI's own CPU share:  ${s} %"

echo "Wall time over jobs (tonquil-cli, xargs), median of $rounds:"
for j in 1 2 5 10; do
    : > "$work/cj"; : > "$work/xj"
    r=0
    while [ $r -lt "$rounds" ]; do run_cli $j >> "$work/cj"; run_xargs $j >> "$work/xj"; r=$((r + 1)); done
    echo "  jobs $j: cli $(median < "$work/cj") s, xargs $(median < "$work/xj") s"
done

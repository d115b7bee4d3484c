#!/bin/sh
# Library runs, median wall times of ROUNDS:
#  1. a default run (one job per core) and the former default of 5 jobs against
#     xargs -P$(nproc) ffmpeg with the identical argument vectors;
#  2. --verify at the default jobs against the same run without it;
#  3. a second --skip-existing --name-template run over 1,000 converted files, against a
#     second --skip-existing run without the template.
# Usage: bench/library_run.sh [BUILD_DIR] [ROUNDS] [SOURCES] [SECONDS]
set -eu
top=$(cd "$(dirname "$0")/.." && pwd)
. "$top/bench/lib.sh"
build=${1:-$top/build}
rounds=${2:-5}
count=${3:-40}
seconds=${4:-30}
cli="$build/bin/tonquil-cli"
ffmpeg="$build/bin/ffmpeg"
cores=$(nproc)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data"

ratio() { awk -v a="$1" -v b="$2" 'BEGIN {printf "%.3f", a / b}'; }

echo "Generating $count sources of $seconds s (FLAC, WAV), $cores cores..."
mkdir -p "$work/src"
i=0
while [ $i -lt "$count" ]; do
    ext=flac; [ $((i % 2)) -eq 1 ] && ext=wav
    ffmpeg -nostdin -v error -y -f lavfi -i "sine=frequency=$((300 + i * 10)):duration=$seconds" \
        -ac 2 -ar 44100 "$work/src/track$i.$ext"
    i=$((i + 1))
done

write_vectors
# One CLI run of the sources to MP3 at the same settings, with the further arguments.
run_cli() {
    rm -rf "$work/out"; mkdir -p "$work/out"
    t0=$(now)
    "$cli" convert --format MP3 --bitrate 192 --samplerate 44100 --channels Stereo \
        --output "$work/out" "$@" -- "$work"/src/* > /dev/null 2>&1
    since "$t0"
}

echo "Default run against xargs -P$cores, $rounds rounds, interleaved:"
for name in xargs.t auto five verify; do : > "$work/$name"; done
r=0
while [ $r -lt "$rounds" ]; do
    run_xargs "$cores" >> "$work/xargs.t"
    run_cli >> "$work/auto"
    run_cli --jobs 5 >> "$work/five"
    run_cli --verify >> "$work/verify"
    r=$((r + 1))
done
x=$(median < "$work/xargs.t"); a=$(median < "$work/auto"); f=$(median < "$work/five"); v=$(median < "$work/verify")
echo "  xargs -P$cores ffmpeg:          $x s"
echo "  tonquil-cli --jobs 5 (before): $f s  ratio $(ratio "$f" "$x")"
echo "  tonquil-cli default (after):   $a s  ratio $(ratio "$a" "$x")"
echo "  tonquil-cli default --verify:  $v s  ratio to default $(ratio "$v" "$a")"

echo "1,000 converted files, a second --skip-existing run:"
mkdir -p "$work/lib"
ffmpeg -nostdin -v error -y -f lavfi -i "sine=duration=0.5" -ac 1 "$work/seed.flac"
seq 0 999 | xargs -P "$cores" -I {} "$ffmpeg" -nostdin -v error -y -i "$work/seed.flac" -c copy \
    -metadata title="Song {}" -metadata artist="Artist" -metadata album="Album {}" \
    -metadata track={} "$work/lib/s-{}.flac"
template='{artist}/{album}/[{track:02} - ]{title}'
"$cli" convert --format MP3 --output "$work/libout" --name-template "$template" "$work/lib" > /dev/null 2>&1
"$cli" convert --format MP3 --output "$work/plainout" "$work/lib" > /dev/null 2>&1
: > "$work/tmpl"; : > "$work/plain"
r=0
while [ $r -lt "$rounds" ]; do
    t0=$(now)
    "$cli" convert --format MP3 --output "$work/libout" --skip-existing --name-template "$template" \
        "$work/lib" > /dev/null 2>&1
    since "$t0" >> "$work/tmpl"
    t0=$(now)
    "$cli" convert --format MP3 --output "$work/plainout" --skip-existing "$work/lib" > /dev/null 2>&1
    since "$t0" >> "$work/plain"
    r=$((r + 1))
done
t=$(median < "$work/tmpl"); p=$(median < "$work/plain")
echo "  outputs under the template: $(find "$work/libout" -name '*.mp3' | wc -l)"
echo "  --skip-existing --name-template: $t s"
echo "  --skip-existing alone:           $p s  ratio template/plain $(ratio "$t" "$p")"

#!/bin/sh
# First sync against convert --keep-folders of the same library, and an unchanged resync
# against rsync -a --dry-run --delete over trees of the same size; medians and ratios.
# Usage: bench/sync_vs_convert.sh [BUILD_DIR] [FILES] [ROUNDS]
set -eu
top=$(cd "$(dirname "$0")/.." && pwd)
. "$top/bench/lib.sh"
build=${1:-$top/build}
files=${2:-200}
rounds=${3:-3}
cli="$build/bin/tonquil-cli"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_CONFIG_HOME="$work/config" HOME="$work/home"
mkdir -p "$HOME"

echo "Generating $files FLAC sources of 1 s in 10 folders..."
i=0
while [ $i -lt "$files" ]; do
    mkdir -p "$work/lib/d$((i % 10))"
    ffmpeg -nostdin -v error -y -f lavfi -i "sine=frequency=$((200 + i)):duration=1" \
        "$work/lib/d$((i % 10))/t$i.flac"
    i=$((i + 1))
done
opts="--format MP3 --bitrate 192 --jobs auto"

: > "$work/sync"; : > "$work/conv"; : > "$work/resync"; : > "$work/rsync"
r=0
while [ $r -lt "$rounds" ]; do
    rm -rf "$work/out"; t0=$(now)
    "$cli" convert $opts --keep-folders --output "$work/out" "$work/lib" > /dev/null 2>&1
    since "$t0" >> "$work/conv"
    rm -rf "$work/dst"; t0=$(now)
    "$cli" sync $opts "$work/lib" "$work/dst" > /dev/null 2>&1
    since "$t0" >> "$work/sync"
    t0=$(now)
    "$cli" sync $opts "$work/lib" "$work/dst" > /dev/null 2>&1
    since "$t0" >> "$work/resync"
    t0=$(now)
    rsync -a --dry-run --delete "$work/lib/" "$work/out/" > /dev/null
    since "$t0" >> "$work/rsync"
    r=$((r + 1))
done
sync=$(median < "$work/sync"); conv=$(median < "$work/conv")
resync=$(median < "$work/resync"); rs=$(median < "$work/rsync")
echo "first sync     $sync s   convert --keep-folders $conv s   ratio $(awk -v a="$sync" -v b="$conv" 'BEGIN {printf "%.2f", a / b}')"
echo "unchanged sync $resync s   rsync --dry-run        $rs s   ratio $(awk -v a="$resync" -v b="$rs" 'BEGIN {printf "%.2f", a / b}')"

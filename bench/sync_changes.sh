#!/bin/sh
# Resyncs after changes, each with the transcoder's runs counted (a wrapper beside a copy
# of tonquil-cli): CHANGES tag-only changes against re-encoding those files with convert,
# CHANGES renames and CHANGES deleted sources (orphans counted in the trash); medians of
# ROUNDS over a library of FILES.
# Usage: bench/sync_changes.sh [BUILD_DIR] [FILES] [CHANGES] [ROUNDS]
set -eu
top=$(cd "$(dirname "$0")/.." && pwd)
. "$top/bench/lib.sh"
build=${1:-$top/build}
files=${2:-200}
changes=${3:-100}
rounds=${4:-3}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_CONFIG_HOME="$work/config" HOME="$work/home" XDG_DATA_HOME="$work/home/.local/share"
mkdir -p "$HOME" "$work/bin"
cp "$build/bin/tonquil-cli" "$work/bin/"
cli="$work/bin/tonquil-cli"
system_ffmpeg=$(command -v ffmpeg)
printf '#!/bin/sh\necho run >> "%s/runs"\nexec "%s" "$@"\n' "$work" "$system_ffmpeg" > "$work/bin/ffmpeg"
chmod +x "$work/bin/ffmpeg"
runs() { [ -f "$work/runs" ] && wc -l < "$work/runs" | tr -d ' ' || echo 0; }
# The count of one action in the JSON summary on standard input.
count() { grep '"summary"' | sed -n "s/.*\"$1\":\([0-9]*\).*/\1/p"; }

echo "Generating $files FLAC sources of 1 s in 10 folders..."
i=0
while [ $i -lt "$files" ]; do
    mkdir -p "$work/base/d$((i % 10))"
    ffmpeg -nostdin -v error -y -f lavfi -i "sine=frequency=$((200 + i)):duration=1" \
        -metadata title="Song $i" -metadata artist=Band "$work/base/d$((i % 10))/t$i.flac"
    i=$((i + 1))
done
opts="--format MP3 --bitrate 192 --jobs auto --json"

# One round: a fresh library and its first sync, then one kind of change ($1) and the
# timed resync. Prints "seconds runs count".
round() {
    rm -rf "$work/lib" "$work/dst" "$work/runs" "$XDG_DATA_HOME/Trash"
    cp -a "$work/base" "$work/lib"
    "$cli" sync $opts "$work/lib" "$work/dst" > /dev/null 2>&1
    rm -f "$work/runs"
    i=0
    while [ $i -lt "$changes" ]; do
        f="$work/lib/d$((i % 10))/t$i.flac"
        case $1 in
        tags)
            ffmpeg -nostdin -v error -y -i "$f" -c copy -metadata title="Retitled $i" "$work/tmp.flac"
            mv "$work/tmp.flac" "$f"
            ;;
        rename) mv "$f" "$work/lib/d$((i % 10))/renamed$i.flac" ;;
        delete) rm "$f" ;;
        esac
        i=$((i + 1))
    done
    extra=""
    [ "$1" = delete ] && extra="--allow-many-orphans"
    t0=$(now)
    "$cli" sync $opts $extra "$work/lib" "$work/dst" > "$work/out.jsonl" 2> /dev/null || true
    s=$(since "$t0")
    case $1 in
    tags) n=$(count retagged < "$work/out.jsonl") ;;
    rename) n=$(count moved < "$work/out.jsonl") ;;
    delete) n=$(ls "$XDG_DATA_HOME/Trash/files" 2> /dev/null | wc -l | tr -d ' ') ;;
    esac
    echo "$s $(runs) $n"
    if [ "$1" = tags ]; then
        # The same files encoded again, as a converter without memory would.
        rm -rf "$work/again"; i=0; : > "$work/list"
        while [ $i -lt "$changes" ]; do echo "$work/lib/d$((i % 10))/t$i.flac" >> "$work/list"; i=$((i + 1)); done
        t0=$(now)
        xargs -d '\n' "$cli" convert $opts --output "$work/again" < "$work/list" > /dev/null 2>&1
        since "$t0" >> "$work/reencode"
    fi
}

: > "$work/reencode"
for kind in tags rename delete; do
    : > "$work/$kind"; r=0
    while [ $r -lt "$rounds" ]; do round $kind >> "$work/$kind"; r=$((r + 1)); done
done
for kind in tags rename delete; do
    t=$(cut -d' ' -f1 < "$work/$kind" | median)
    maxruns=$(cut -d' ' -f2 < "$work/$kind" | sort -n | tail -1)
    counts=$(cut -d' ' -f3 < "$work/$kind" | sort -u | tr '\n' ' ')
    case $kind in
    tags)
        re=$(median < "$work/reencode")
        echo "$changes tag-only changes  $t s (retagged: $counts; transcoder runs $maxruns)   re-encoding them $re s   ratio $(awk -v a="$t" -v b="$re" 'BEGIN {printf "%.2f", a / b}')"
        ;;
    rename) echo "$changes renames           $t s (moved: $counts; transcoder runs $maxruns)" ;;
    delete) echo "$changes deleted sources   $t s (in the trash: $counts; transcoder runs $maxruns)" ;;
    esac
done

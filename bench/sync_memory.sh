#!/bin/sh
# Peak memory (maximum resident set, /usr/bin/time -v) of an unchanged resync of ROWS
# rows against one of a single row. The rows are made cheaply: empty sources and outputs
# with one modification time, and the database filled with sqlite3 in the rows a real
# sync writes (its fingerprint and placement taken from a real one-file sync), so the
# resync finds every source unchanged and opens none.
# Usage: bench/sync_memory.sh [BUILD_DIR] [ROWS]
set -eu
top=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$top/build}
rows=${2:-100000}
cli="$build/bin/tonquil-cli"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_CONFIG_HOME="$work/config" HOME="$work/home"
mkdir -p "$HOME" "$work/one"
opts="--format MP3 --bitrate 192"

ffmpeg -nostdin -v error -y -f lavfi -i "sine=duration=1" "$work/one/t.flac"
"$cli" sync $opts "$work/one" "$work/one-dst" > /dev/null 2>&1
fingerprint=$(sqlite3 "$work/one-dst/.tonquil-sync.db" "SELECT fingerprint FROM source LIMIT 1")
peak() { /usr/bin/time -v "$cli" sync $opts "$@" 2>&1 > /dev/null | sed -n 's/.*Maximum resident set size (kbytes): //p'; }
one=$(peak "$work/one" "$work/one-dst")

echo "Making $rows empty sources and outputs in 100 folders..."
awk -v n="$rows" -v w="$work" 'BEGIN {
    for (d = 0; d < 100; d++) printf "%s/lib/d%d\n%s/dst/lib/d%d\n", w, d, w, d
}' | xargs mkdir -p
awk -v n="$rows" -v w="$work" 'BEGIN {
    for (i = 0; i < n; i++) printf "%s/lib/d%d/t%d.flac\n%s/dst/lib/d%d/t%d.mp3\n", w, i % 100, i, w, i % 100, i
}' | xargs touch -d @1700000000
{
    echo "CREATE TABLE source (path TEXT PRIMARY KEY, size INTEGER, mtime INTEGER, audio_hash TEXT,"
    echo " tags_hash TEXT, output TEXT, output_size INTEGER, output_mtime INTEGER, fingerprint TEXT);"
    echo "CREATE TABLE meta (key TEXT PRIMARY KEY, value TEXT);"
    echo "ATTACH '$work/one-dst/.tonquil-sync.db' AS one; INSERT INTO meta SELECT * FROM one.meta; DETACH one;"
    echo "BEGIN;"
    awk -v n="$rows" -v w="$work" -v f="$fingerprint" 'BEGIN {
        for (i = 0; i < n; i++)
            printf "INSERT INTO source VALUES(\x27%s/lib/d%d/t%d.flac\x27,0,1700000000000000000,\x27%040d\x27,\x27%040d\x27,\x27lib/d%d/t%d.mp3\x27,0,1700000000000000000,\x27%s\x27);\n",
                w, i % 100, i, i, i, i % 100, i, f
    }'
    echo "COMMIT;"
} | sqlite3 "$work/dst/.tonquil-sync.db"
sqlite3 "$work/dst/.tonquil-sync.db" "PRAGMA journal_mode=WAL" > /dev/null

t0=$(date +%s.%N)
many=$(peak "$work/lib" "$work/dst")
t=$(awk -v a="$(date +%s.%N)" -v b="$t0" 'BEGIN {printf "%.2f", a - b}')
summary=$("$cli" sync $opts --json "$work/lib" "$work/dst" 2> /dev/null | tail -1)
echo "resync of $rows rows: peak $((many / 1024)) MiB in $t s; of 1 row: $((one / 1024)) MiB; ratio $(awk -v a="$many" -v b="$one" 'BEGIN {printf "%.2f", a / b}'), $(awk -v a="$many" -v b="$one" -v n="$rows" 'BEGIN {printf "%.1f", (a - b) * 1000 / n}') KiB per 1000 rows"
echo "$summary"

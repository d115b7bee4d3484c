#!/bin/sh
# Time and peak memory of `tonquil-cli tags` and `probe` on tag structures that claim too
# much (sparse files: they cost no disk), beside ffprobe's, and the median time of `tags` on 1,000-file folders: tagged,
# untagged, and Matroska (every file read through libavformat). A second CLI (an older
# build) is measured beside the first in the same run.
# Usage: bench/tags_hostile.sh [BUILD_DIR] [OTHER_CLI] [RUNS]
set -eu
top=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$top/build}" && pwd)
other=${2:-}
runs=${3:-11}
cli="$build/bin/tonquil-cli"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_CONFIG_HOME="$work/config"
cd "$work"

ff() { ffmpeg -nostdin -v error -y -f lavfi -i sine=d=2 "$@"; }
ff -ac 1 -ar 8000 base.wav
ff -c:a libmp3lame -b:a 64k base.mp3
python3 - <<'PY'
import struct
base = open('base.wav', 'rb').read()
for name, claimed in (('list_f0.wav', 0xF0000000), ('list_256m.wav', 256 << 20)):
    lst = b'LIST' + struct.pack('<I', claimed) + b'INFOINAM' + struct.pack('<I', 4) + b'abc\0'
    with open(name, 'wb') as f:
        f.write(base + lst)
        f.truncate(len(base) + 8 + claimed)
for name, size in (('pic250m.mp3', 250 << 20), ('pic60m.mp3', 60 << 20)):
    head = b'\0image/jpeg\0\x03\0'
    frame = b'APIC' + struct.pack('>I', len(head) + size) + b'\0\0' + head
    total = len(frame) + size
    ss = bytes([(total >> s) & 0x7F for s in (21, 14, 7, 0)])
    with open(name, 'wb') as f:
        f.write(b'ID3\x03\0\0' + ss + frame + b'\xff\xd8\xff\xe0')
        f.seek(10 + total)
        f.write(open('base.mp3', 'rb').read())
PY

echo "tags and probe on oversized tag structures, ffprobe as the floor (elapsed s, peak KB):"
for f in base.mp3 list_f0.wav list_256m.wav pic250m.mp3 pic60m.mp3; do
    for bin in "$cli" $other; do
        for command in tags probe; do
            /usr/bin/time -o time.txt -f "  $bin $command $f: %e s, %M KB" "$bin" $command "$f" \
                > /dev/null 2>&1 || true
            cat time.txt
        done
    done
    /usr/bin/time -f "  ffprobe $f: %e s, %M KB" ffprobe -v quiet -show_format "$f" > /dev/null || true
done

echo "Making 1,000-file folders..."
mkdir tagged untagged matroska src
tags="-metadata title=Song -metadata artist=Band -metadata album=Record"
for e in mp3 flac m4a ogg wav; do
    ff $tags "src/t.$e"
    ff -map_metadata -1 -fflags +bitexact -flags:a +bitexact "src/u.$e"
done
ff $tags src/t.mkv
for n in $(seq 0 199); do
    for e in mp3 flac m4a ogg wav; do
        cp "src/t.$e" "tagged/$n.$e"
        cp "src/u.$e" "untagged/$n.$e"
    done
done
for n in $(seq 0 999); do cp src/t.mkv "matroska/$n.mkv"; done

python3 - "$runs" "$cli" $other <<'PY'
import resource, statistics, subprocess, sys, time
runs, bins = int(sys.argv[1]), sys.argv[2:]
for d in ('tagged', 'untagged', 'matroska'):
    times = {b: [] for b in bins}
    for _ in range(runs):
        for b in bins:
            t = time.perf_counter()
            subprocess.run([b, 'tags', '--json', d], stdout=subprocess.DEVNULL)
            times[b].append(time.perf_counter() - t)
    line = ', '.join(f'{b}: {statistics.median(v) * 1000:.1f} ms' for b, v in times.items())
    print(f'tags on 1,000 files ({d}), median of {runs}: {line}')
PY

#!/bin/sh
# One long WAV (44.1 kHz stereo, pink noise and a tone) to MP3 192k, AAC (M4A) 192k, Opus
# 128k and FLAC: tonquil-cli (split into segments encoded at once, joined) against plain
# ffmpeg, one process with the arguments tonquil-cli logs for the same file, and
# tonquil-cli --no-split beside. Per format: the median wall time of ROUNDS (rounds
# interleaved), the speed-up plain/split, the peak memory of the split and of the whole
# run's process tree; then each output against the source: for the lossy ones the SNR
# and the largest 20 ms window error, overall and around the joins, split beside whole
# (bench_split_quality), for FLAC whether it decodes to the source's samples.
# TASKSET=LIST runs every encode (plain ffmpeg too) under taskset -c LIST.
# JOIN_REACH=SECONDS: how far from a planned cut a window counts as around it (0.2).
# Usage: bench/split_lossy.sh [BUILD_DIR] [MINUTES] [ROUNDS]
set -eu
top=$(cd "$(dirname "$0")/.." && pwd)
. "$top/bench/lib.sh"
build=$(cd "${1:-$top/build}" && pwd)
minutes=${2:-60}
rounds=${3:-3}
reach=${JOIN_REACH:-0.2}
cli="$build/bin/tonquil-cli"
ffmpeg="$build/bin/ffmpeg"
quality="$build/bin/bench_split_quality"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_CONFIG_HOME="$work/config" HOME="$work/home"
mkdir -p "$HOME" "$work/keep"
src="$work/long.wav"

# Per format: its options, its output's extension, its rate and the encoder's frame (the
# grid the cuts fall on; for Opus at 48 kHz from 44.1 kHz lcm(960, 160) = 960).
describe() {
    case $1 in
    MP3) opts="--bitrate 192 --samplerate 44100 --channels Stereo"; ext=mp3; rate=44100; frame=1152 ;;
    AAC) opts="--bitrate 192 --samplerate 44100 --channels Stereo"; ext=m4a; rate=44100; frame=1024 ;;
    Opus) opts="--bitrate 128 --samplerate 48000 --channels Stereo"; ext=opus; rate=48000; frame=960 ;;
    FLAC) opts=""; ext=flac; rate=44100; frame=4608 ;;
    esac
}
# Seconds of tonquil-cli converting the source to $format into a fresh $work/out.
timed_cli() {
    rm -rf "$work/out"
    t0=$(now)
    # shellcheck disable=SC2086 # opts holds this script's own fixed words
    pin "$cli" convert --format "$format" $opts --output "$work/out" "$@" -- "$src" < /dev/null > /dev/null 2>&1 ||
        fail "tonquil-cli failed: $format $*"
    since "$t0"
    [ -s "$work/out/long.$ext" ] || fail "tonquil-cli made no $ext"
}
timed_plain() {
    rm -f "$work/plain.$ext"
    t0=$(now)
    run_vector "$work/vector.$format" "$work/plain.$ext" || fail "plain ffmpeg failed: $format"
    since "$t0"
}
# A sampled, logged run of tonquil-cli into $work/out; its log in $work/log.$1.
sampled_cli() {
    run=$1; shift
    rm -rf "$work/out"; : > "$work/mem.$format.$run"
    # shellcheck disable=SC2086
    sampled "$work/mem.$format.$run" "$work/log.$format.$run" env TONQUIL_LOG=1 \
        "$cli" convert --format "$format" $opts --output "$work/out" "$@" -- "$src" ||
        fail "tonquil-cli failed: $format $*"
    [ -s "$work/out/long.$ext" ] || fail "tonquil-cli made no $ext"
}

echo "Generating a $minutes-minute WAV..."
noise_wav $((minutes * 60)) "$src"
samples=$(ffprobe -v error -select_streams a:0 -show_entries stream=duration_ts -of csv=p=0 "$src")
echo "cores: $(cores_line); $rounds rounds, median wall time; memory: the process tree's" \
    "RSS and PSS summed, sampled from /proc every 0.1 s in a run of its own"

for format in MP3 AAC Opus FLAC; do
    describe "$format"
    # The whole encode gives the arguments plain ffmpeg runs with, and the reference output.
    sampled_cli whole --no-split
    logged_args "$work/log.$format.whole" > "$work/vector.$format"
    grep -qxF -- "$src" "$work/vector.$format" || fail "no args:(...) for $src in the log of $format"
    mv "$work/out/long.$ext" "$work/keep/whole.$ext"
    sampled_cli split
    segments=$(logged_segments "$work/log.$format.split")
    echo "$segments" > "$work/segments.$format"
    mv "$work/out/long.$ext" "$work/keep/split.$ext"

    encoder=$(awk 'prev == "-acodec" {c = $0} prev == "-b:a" {b = $0} {prev = $0} END {print c " " b}' \
        "$work/vector.$format")
    echo "$format ($encoder, $segments segments):"
    three_way "plain ffmpeg" timed_plain "$rounds"
    [ "$segments" -gt 1 ] || echo "  NOT SPLIT: the log names no segments"
    memory_line "split" "$work/mem.$format.split"
    memory_line "--no-split" "$work/mem.$format.whole"
done
rm -rf "$work/out"; rm -f "$work"/plain.*

# Where the joins fall in the output (its rate): TQSegmentPlan::cut's points over the
# output's length on the frame grid, each with the windows within $reach s of it.
joins() { # segments rate frame
    awk -v s="$samples" -v c="$1" -v rate="$2" -v g="$3" -v reach="$reach" 'BEGIN {
        n = int(s * rate / 44100); b = int(n / g); if (c > b) c = b
        w = int(rate * 0.02 + 0.5); k = int(reach * rate / w)
        for (i = 1; i < c; i++) {
            j = int(b * i / c) * g
            for (d = -k; d <= k; d++) if (j + d * w >= 0) print j + d * w
        }
    }'
}
figures() { # the comparator's line
    awk '/^samples_ref=/ {
        for (i = 1; i <= NF; i++) { split($i, kv, "="); v[kv[1]] = kv[2] }
        printf "SNR %s dB, largest window %s dBFS at %s s, around the joins %s dBFS, samples %s",
            v["snr_db"], v["largest_window_dbfs"], v["at_s"], v["largest_join_window_dbfs"], v["samples_cand"]
        if (v["samples_cand"] != v["samples_ref"])
            printf " (SOURCE HAS %s: OFF BY %d)", v["samples_ref"], v["samples_cand"] - v["samples_ref"]
        print ""; next }
        { print "failed: " $0 }'
}
echo "Quality against the source (20 ms windows; around the joins: within $reach s of a planned cut):"
[ -x "$quality" ] || echo "  quality: (bench_split_quality not built)"
for format in MP3 AAC Opus; do
    [ -x "$quality" ] || break
    describe "$format"
    segments=$(cat "$work/segments.$format")
    joins "$segments" "$rate" "$frame" > "$work/joins"
    for kind in split whole; do
        # The positions are numbers this script made, one a line.
        # shellcheck disable=SC2046
        line=$("$quality" "$src" "$work/keep/$kind.$ext" $(cat "$work/joins") 2>&1 || true)
        printf '  %-5s %-6s %s\n' "$format" "$kind:" "$(echo "$line" | figures)"
    done
done
pcm_md5() { "$ffmpeg" -nostdin -v error -i "$1" -f s16le - | md5sum | cut -d' ' -f1; }
if [ "$(pcm_md5 "$src")" = "$(pcm_md5 "$work/keep/split.flac")" ]; then
    echo "  FLAC  split: decodes to the source's samples"
else
    echo "  FLAC  split: DOES NOT decode to the source's samples"
fi

# Helpers shared by the benchmark scripts; sourced, not run.

# The median of the numbers on standard input, one a line.
median() { sort -n | awk '{a[NR]=$1} END {print (NR%2) ? a[(NR+1)/2] : (a[NR/2]+a[NR/2+1])/2}'; }
now() { date +%s.%N; }
# Seconds since the time $1 (from now), three decimals.
since() { awk -v a="$(now)" -v b="$1" 'BEGIN {printf "%.3f\n", a - b}'; }

# The ffmpeg argument vectors, NUL-separated in $work/vectors, of converting every file in
# $work/src to MP3 at 192 kbps, 44100 Hz, stereo into $work/xargs.
write_vectors() {
    : > "$work/vectors"
    for f in "$work"/src/*; do
        base=$(basename "$f"); base=${base%.*}
        printf '%s\0' -i "$f" -vn -acodec libmp3lame -ar 44100.00 -b:a 192.00k -ac 2 -y "$work/xargs/$base.mp3" >> "$work/vectors"
    done
}
# Seconds of xargs -P $1 running $ffmpeg over those vectors into a fresh $work/xargs.
run_xargs() {
    rm -rf "$work/xargs"; mkdir -p "$work/xargs"
    t0=$(now)
    xargs -0 -n 13 -P "$1" "$ffmpeg" < "$work/vectors" 2> /dev/null
    since "$t0"
}

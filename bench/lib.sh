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

# Runs a command under taskset -c $TASKSET when that is set, else as it is.
pin() {
    if [ -n "${TASKSET:-}" ]; then taskset -c "$TASKSET" "$@"; else "$@"; fi
}
# The cores a pinned or unpinned run has, and how they were counted.
cores_line() {
    if [ -n "${TASKSET:-}" ]; then
        echo "$(pin nproc) (taskset -c $TASKSET)"
    else
        echo "$(nproc) (nproc)"
    fi
}

# The arguments of the first "args:(...)" line of a TONQUIL_LOG=1 log ($1), one a line,
# the output path (the last) left off.
logged_args() {
    sed -n 's/^tonquil: args:(\(.*\))$/\1/p' "$1" | head -n 1 |
        awk '{ n = split($0, a, ", "); for (i = 1; i < n; i++) print a[i] }'
}
# The segment count a TONQUIL_LOG=1 log ($1) states for its first split source, else 1.
logged_segments() {
    _n=$(sed -n 's/^tonquil: \([0-9][0-9]*\) segments for .*/\1/p' "$1" | head -n 1)
    echo "${_n:-1}"
}
# Runs the argument vector in the file $1 (one a line, as logged_args writes it) with the
# output $2 appended; stdin closed, output discarded.
run_vector() {
    _vector=$1; _output=$2
    set --
    while IFS= read -r _arg; do set -- "$@" "$_arg"; done < "$_vector"
    pin "$@" "$_output" < /dev/null > /dev/null 2>&1
}

# Memory of a process tree, sampled from /proc every 0.1 s: `sampled FILE LOG COMMAND...`
# runs the command (pinned; its standard error into LOG) and appends one line a sample to
# FILE: the tree's summed RSS and PSS, the root's RSS, the largest descendant's RSS (kB)
# and the tree's process count. PSS shares each page among the processes mapping it, so
# its sum does not count the libraries that all the ffmpeg processes map once each, as
# the RSS sum does.
sampled() {
    _samples=$1; _log=$2; shift 2
    # A simple command in the background, so that $! is the command's own process.
    if [ -n "${TASKSET:-}" ]; then
        taskset -c "$TASKSET" "$@" < /dev/null > /dev/null 2> "$_log" &
    else
        "$@" < /dev/null > /dev/null 2> "$_log" &
    fi
    _root=$!
    while ps -e -o pid=,ppid=,stat=,rss= | awk -v root="$_root" '
        { pid[NR] = $1; parent[$1] = $2; state[$1] = $3; rss[$1] = $4 }
        END {
            if (!(root in state) || state[root] ~ /^Z/) exit 1
            tree[root] = 1
            for (grew = 1; grew; ) {
                grew = 0
                for (i = 1; i <= NR; i++)
                    if (!(pid[i] in tree) && (parent[pid[i]] in tree)) { tree[pid[i]] = 1; grew = 1 }
            }
            for (p in tree) {
                sum += rss[p]; n++
                if (p != root && rss[p] > big) big = rss[p]
                f = "/proc/" p "/smaps_rollup"
                while ((getline line < f) > 0)
                    if (line ~ /^Pss:/) { split(line, w, " "); pss += w[2] }
                close(f)
            }
            printf "%d %d %d %d %d\n", sum, pss, rss[root], big, n
        }' >> "$_samples"; do
        sleep 0.1
    done
    _status=0
    wait "$_root" || _status=$?
    return $_status
}
# The largest of each column of a sampled() file: "RSS_SUM PSS_SUM ROOT LARGEST_CHILD PROCESSES".
sampled_peak() {
    awk '{ for (i = 1; i <= 5; i++) if ($i > m[i]) m[i] = $i }
         END { printf "%d %d %d %d %d\n", m[1], m[2], m[3], m[4], m[5] }' "$1"
}
# kB as MB, one decimal.
mb() { awk -v k="$1" 'BEGIN {printf "%.1f", k / 1024}'; }
# The peak of a sampled() file as one line, labelled $1.
memory_line() { # label samples
    # shellcheck disable=SC2046 # five numbers
    set -- "$1" $(sampled_peak "$2")
    echo "  peak memory, $1: $6 processes, RSS sum $(mb "$2") MB, PSS sum $(mb "$3") MB;" \
        "tonquil-cli $(mb "$4") MB, largest ffmpeg $(mb "$5") MB"
}
fail() { echo "$*" >&2; exit 1; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN {printf "%.2f", a / b}'; }

# Times the function $2 (the baseline, named $1) against timed_cli and timed_cli --no-split,
# $3 rounds interleaved, each timing a line on stdout; prints the medians, every round and
# the speed-up baseline/split. Uses $work.
three_way() { # label baseline_function rounds
    : > "$work/b"; : > "$work/s"; : > "$work/w"
    _r=0
    while [ $_r -lt "$3" ]; do
        "$2" >> "$work/b"
        timed_cli >> "$work/s"
        timed_cli --no-split >> "$work/w"
        _r=$((_r + 1))
    done
    _b=$(median < "$work/b"); _s=$(median < "$work/s"); _w=$(median < "$work/w")
    printf '  %-24s %s s   (rounds: %s)\n' "$1:" "$_b" "$(paste -sd' ' "$work/b")" \
        "tonquil-cli (split):" "$_s" "$(paste -sd' ' "$work/s")" \
        "tonquil-cli --no-split:" "$_w" "$(paste -sd' ' "$work/w")"
    echo "  speed-up $(echo "$1" | cut -d' ' -f1)/split:    $(ratio "$_b" "$_s")x   (--no-split/split $(ratio "$_w" "$_s")x)"
}

# A WAV of $1 seconds, 44.1 kHz stereo 16-bit: pink noise (seed $4, default 0) and a tone
# of $3 Hz (default 220) mixed, as split_flac.sh makes it; into $2.
noise_wav() {
    "$ffmpeg" -nostdin -v error -y -f lavfi \
        -i "anoisesrc=c=pink:r=44100:a=0.3:d=$1:s=${4:-0},aformat=channel_layouts=stereo" \
        -f lavfi -i "sine=frequency=${3:-220}:sample_rate=44100:duration=$1" \
        -filter_complex "[0][1]amix=inputs=2" -c:a pcm_s16le "$2"
}

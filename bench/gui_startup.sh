#!/bin/sh
# Start-up of the window on a real X server (Xvfb), against tonquil-cli formats.
# Usage: bench/gui_startup.sh [BUILD_DIR] [RUNS]
set -eu
top=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$top/build}
runs=${2:-10}
work=$(mktemp -d)
Xvfb -displayfd 3 -screen 0 1280x900x24 -nolisten tcp 3> "$work/display" 2> "$work/xvfb.log" &
server=$!
trap 'kill "$server" 2> /dev/null; wait "$server" 2> /dev/null; rm -rf "$work"' EXIT
# -displayfd writes the display number once the server accepts clients.
i=0
while [ ! -s "$work/display" ] && [ $i -lt 100 ]; do sleep 0.1; i=$((i + 1)); done
if [ ! -s "$work/display" ]; then
    echo "Xvfb did not start:" >&2; cat "$work/xvfb.log" >&2; exit 1
fi
unset QT_QPA_PLATFORM WAYLAND_DISPLAY
DISPLAY=:$(cat "$work/display") "$build/bin/bench_gui_startup" "$runs"

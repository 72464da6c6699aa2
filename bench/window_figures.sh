#!/usr/bin/env bash
# Start-up, memory, idle CPU and frame-time figures of the game, side by side with the plain SDL2
# program bench/baseline/BaselineWindow.cpp, in one run; under Xvfb when there is no display.
# Start times count from exec (linking included) to the first frame the program reports.
# Usage: bench/window_figures.sh [BUILD_DIR] [RUNS] [LEVELS]
set -euo pipefail
build=${1:-build}
runs=${2:-7}
levels=${3:-20}
game="$build/src/app/zephyra"
baseline="$build/bench/baseline_window"
for exe in "$game" "$baseline"; do
    [ -x "$exe" ] || { echo "no $exe: build first" >&2; exit 1; }
done
if [ -z "${DISPLAY:-}" ]; then
    command -v xvfb-run >/dev/null || { echo "no display and no xvfb-run" >&2; exit 1; }
    exec xvfb-run -a -s '-screen 0 600x1300x24' "$0" "$@"
fi
font=$(fc-match -f '%{file}' 'Noto Sans')
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_CACHE_HOME="$work/cache"
# The GL driver's shader cache is the system's, shared by every program (the baseline's runs fill
# it too); a first start of the game brings its own data and raster cache, not a new driver cache.
# The row "GL shader cache new too" gives the start of a program whose shaders were never built.
export MESA_SHADER_CACHE_DIR="$work/gl-shaders"

# Milliseconds from exec of the command to the Unix time it logs for its first frame.
from_exec_ms() {
    (
        printf '%s\n' "$EPOCHREALTIME" >"$work/t0"
        exec "$@"
    ) >"$work/run.log" 2>&1 || true
    local t1
    t1=$(sed -n 's/.*at Unix time \([0-9.]*\).*/\1/p' "$work/run.log" | head -n 1)
    awk -v a="$(cat "$work/t0")" -v b="$t1" \
        'BEGIN { if (b == "") print "nan"; else printf "%.1f\n", (b - a) * 1000 }'
}

median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

# Peak resident memory of the command in MiB; its output goes to $work/mem.log.
peak_mib() {
    /usr/bin/time -f '%M' -o "$work/mem" "$@" >"$work/mem.log" 2>&1 || true
    awk '{ printf "%.0f\n", $1 / 1024 }' "$work/mem"
}

ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2fx", a / b }'; }

row() { printf '%-50s %14s %10s %8s   %s\n' "$@"; }

start_args=(--frames 20)
"$game" --data-dir "$work/en" --device-language en "${start_args[@]}" >/dev/null 2>&1
"$game" --data-dir "$work/tr" --device-language tr "${start_args[@]}" >/dev/null 2>&1

base=() warm=() first=() firstgl=() firstdb=() tr=() en=() trh=() enh=()
for i in $(seq "$runs"); do
    base+=("$(from_exec_ms "$baseline" "$font")")
    warm+=("$(from_exec_ms "$game" --data-dir "$work/en" --device-language en "${start_args[@]}")")
    first+=("$(XDG_CACHE_HOME="$work/cache-first-$i" from_exec_ms "$game" \
        --data-dir "$work/first-$i" --device-language en "${start_args[@]}")")
    firstgl+=("$(XDG_CACHE_HOME="$work/cache-firstgl-$i" \
        MESA_SHADER_CACHE_DIR="$work/gl-shaders-$i" from_exec_ms "$game" \
        --data-dir "$work/firstgl-$i" --device-language en "${start_args[@]}")")
    firstdb+=("$(from_exec_ms "$game" --data-dir "$work/firstdb-$i" --device-language en \
        "${start_args[@]}")")
    tr+=("$(from_exec_ms "$game" --data-dir "$work/tr" --device-language tr "${start_args[@]}")")
    en+=("$(from_exec_ms "$game" --data-dir "$work/en" --device-language en "${start_args[@]}")")
    trh+=("$(from_exec_ms "$game" --headless --data-dir "$work/tr" --device-language tr \
        "${start_args[@]}")")
    enh+=("$(from_exec_ms "$game" --headless --data-dir "$work/en" --device-language en \
        "${start_args[@]}")")
done
b=$(printf '%s\n' "${base[@]}" | median)
w=$(printf '%s\n' "${warm[@]}" | median)
f=$(printf '%s\n' "${first[@]}" | median)
fg=$(printf '%s\n' "${firstgl[@]}" | median)
fd=$(printf '%s\n' "${firstdb[@]}" | median)
t=$(printf '%s\n' "${tr[@]}" | median)
e=$(printf '%s\n' "${en[@]}" | median)
th=$(printf '%s\n' "${trh[@]}" | median)
eh=$(printf '%s\n' "${enh[@]}" | median)

bm=$(peak_mib "$baseline" "$font")
m1=$(peak_mib "$game" --data-dir "$work/mem1" --device-language en --autoplay 1)
mn=$(peak_mib "$game" --data-dir "$work/memn" --device-language en --autoplay "$levels")
frames=$(sed -n 's/.*frame times: //p' "$work/mem.log" | tail -n 1)
# The first frame makes the renderer: it is the start's, counted in the rows above.
firstframe=$(sed -n 's/.*first frame \([0-9.]*\) ms.*/\1/p' "$work/mem.log" | tail -n 1)
mh=$(peak_mib "$game" --headless --data-dir "$work/memh" --device-language en \
    --autoplay "$levels")

# CPU of the still home page: ticks over a few seconds once the first home frame is up.
"$game" --data-dir "$work/en" --device-language en >"$work/idle.log" 2>&1 &
pid=$!
for _ in $(seq 100); do
    grep -q 'first home page frame' "$work/idle.log" && break
    sleep 0.1
done
sleep 1
ticks() { awk '{ print $14 + $15 }' "/proc/$pid/stat"; }
c0=$(ticks)
sleep 3
c1=$(ticks)
kill "$pid"
wait "$pid" || true
cpu=$(awk -v a="$c0" -v b="$c1" -v hz="$(getconf CLK_TCK)" \
    'BEGIN { printf "%.1f %%", (b - a) / hz / 3 * 100 }')

spread() { sort -n | awk '{ v[NR] = $1 } END { printf "%s .. %s", v[1], v[NR] }'; }
echo "median of $runs runs; display $DISPLAY; $(nproc) cores; load $(cut -d' ' -f1-3 /proc/loadavg)"
echo "spread (best .. worst): baseline $(printf '%s\n' "${base[@]}" | spread) ms," \
    "warm $(printf '%s\n' "${warm[@]}" | spread) ms, first $(printf '%s\n' "${first[@]}" | spread) ms"
row figure game baseline ratio goal
row "warm start to first frame, window (ms)" "$w" "$b" "$(ratio "$w" "$b")" "<= 1.2x"
row "first start, new database and raster cache (ms)" "$f" "$b" "$(ratio "$f" "$b")" "<= 1.3x"
row "  the same, GL shader cache new too (ms)" "$fg" "$b" "$(ratio "$fg" "$b")" ""
row "  the same, raster cache kept (ms)" "$fd" "$b" "$(ratio "$fd" "$b")" ""
row "warm start tr vs en, window (ms)" "$t / $e" "" "$(ratio "$t" "$e")" "<= 1.1x"
row "warm start tr vs en, headless (ms)" "$th / $eh" "" "$(ratio "$th" "$eh")" "<= 1.1x"
row "peak memory, window, 1 level (MiB)" "$m1" "$bm" "$(ratio "$m1" "$bm")" "<= 1.3x"
row "peak memory, window, $levels levels (MiB)" "$mn" "$bm" "$(ratio "$mn" "$bm")" \
    "<= 1.3x, flat"
row "peak memory, headless, $levels levels (MiB)" "$mh" "" "" "<= 50 MiB"
row "CPU, still home page, window, 3 s" "$cpu" "" "" "<= 3 %"
row "frames during --autoplay $levels, window" "" "" "" "p99 <= 16.7 ms, none over 33 ms"
echo "    ${frames:-no frame times logged}; the first frame, making the renderer: ${firstframe:-?} ms"

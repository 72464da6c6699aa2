#!/usr/bin/env bash
# Time from exec (dynamic linking included) to the first frame of the home page, for a first
# start (new database and cache) and a warm one, headless and in a window (under Xvfb when there
# is no display). bench/window_figures.sh prints these beside a baseline program with the other
# figures. Usage: bench/startup.sh [BUILD_DIR] [RUNS]
set -euo pipefail
build=${1:-build}
runs=${2:-5}
game="$build/src/app/zephyra"
[ -x "$game" ] || { echo "no $game: build first" >&2; exit 1; }
if [ -z "${DISPLAY:-}" ] && command -v xvfb-run >/dev/null; then
    exec xvfb-run -a -s '-screen 0 600x1300x24' "$0" "$@"
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# A first start brings the game's own data and raster cache; the GL driver's shader cache is the
# system's, shared by every program.
export MESA_SHADER_CACHE_DIR="$work/gl-shaders"

# Milliseconds from exec to the Unix time the game logs with its first home page frame.
from_exec_ms() {
    (
        printf '%s\n' "$EPOCHREALTIME" >"$work/t0"
        exec "$@" --device-language en --frames 20
    ) >"$work/run.log" 2>&1 || true
    local t1
    t1=$(sed -n 's/.*first home page frame after .* at Unix time \([0-9.]*\).*/\1/p' \
        "$work/run.log")
    awk -v a="$(cat "$work/t0")" -v b="$t1" \
        'BEGIN { if (b == "") print "nan"; else printf "%.1f\n", (b - a) * 1000 }'
}

report() {
    local label=$1
    shift
    local first=() warm=()
    for i in $(seq "$runs"); do
        first+=("$(XDG_CACHE_HOME="$work/cache-$label-$i" from_exec_ms "$@" \
            --data-dir "$work/first-$label-$i")")
        warm+=("$(XDG_CACHE_HOME="$work/cache-$label-1" from_exec_ms "$@" \
            --data-dir "$work/first-$label-1")")
    done
    for kind in first warm; do
        local -n times=$kind
        printf '%s\n' "${times[@]}" | sort -n | awk -v label="$label $kind" \
            '{ t[NR] = $1 } END { printf "%-16s median %.1f ms, best %.1f ms over %d runs\n", label, t[int((NR + 1) / 2)], t[1], NR }'
    done
}

report headless "$game" --headless
if [ -n "${DISPLAY:-}" ]; then
    report window "$game"
else
    echo "window: skipped (no display and no xvfb-run)"
fi

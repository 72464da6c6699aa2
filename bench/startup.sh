#!/usr/bin/env bash
# Time from process start to the first frame of the home page, headless and in a window
# (under Xvfb when there is no display). Usage: bench/startup.sh [BUILD_DIR] [RUNS]
set -euo pipefail
build=${1:-build}
runs=${2:-5}
game="$build/src/app/zephyra"
[ -x "$game" ] || { echo "no $game: build first" >&2; exit 1; }

first_frame_ms() {
    local data
    data=$(mktemp -d)
    "$@" --data-dir "$data" --device-language en --frames 20 2>&1 |
        sed -n 's/.*first home page frame after \([0-9.]*\) ms.*/\1/p'
    rm -rf "$data"
}

report() {
    local label=$1
    shift
    local times=()
    for _ in $(seq "$runs"); do
        times+=("$(first_frame_ms "$@")")
    done
    printf '%s\n' "${times[@]}" | sort -n | awk -v label="$label" \
        '{ t[NR] = $1 } END { printf "%-8s median %.1f ms, best %.1f ms over %d runs\n", label, t[int((NR + 1) / 2)], t[1], NR }'
}

report headless "$game" --headless
if [ -n "${DISPLAY:-}" ]; then
    report window "$game"
elif command -v xvfb-run >/dev/null; then
    report window xvfb-run -a -s '-screen 0 600x1200x24' "$game"
else
    echo "window: skipped (no display and no xvfb-run)"
fi

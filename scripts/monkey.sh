#!/usr/bin/env bash
# Seeded random input (--monkey) in the sanitizer build, several seeds in parallel, each in a
# fresh data folder. A failing seed is printed with its event number, the log is kept, and the
# script exits 1. Every run's events per second are printed.
#
#   scripts/monkey.sh [EVENTS] [SEEDS...]   (default 1000000 events, seeds 1 to 4)
#
# GAME overrides the program (default: the sanitizer build's, built by cmake --preset sanitize
# && cmake --build build-sanitize); LANGUAGES the device languages the seeds take in turn.
set -euo pipefail
cd "$(dirname "$0")/.."
events=${1:-1000000}
shift || true
seeds=("$@")
((${#seeds[@]})) || seeds=(1 2 3 4)
GAME=${GAME:-./build-sanitize/src/app/zephyra}
read -r -a languages <<<"${LANGUAGES:-en tr de es fr it ja nl ru}"
if [[ ! -x "$GAME" ]]; then
    echo "monkey: $GAME: not built; run cmake --preset sanitize && cmake --build build-sanitize" >&2
    exit 1
fi
work=$(mktemp -d)
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1} UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}

run() {
    local seed=$1 language=$2 dir="$work/seed-$1"
    mkdir -p "$dir"
    local start end code=0
    start=$(date +%s.%N)
    "$GAME" --data-dir "$dir" --monkey "$seed" --events "$events" --device-language "$language" \
        >"$dir/out" 2>&1 || code=$?
    end=$(date +%s.%N)
    local rate
    rate=$(awk -v e="$events" -v a="$start" -v b="$end" 'BEGIN { printf "%.0f", e / (b - a) }')
    if ((code != 0)); then
        echo "monkey: seed $seed ($language): exit $code after $(awk -v a="$start" -v b="$end" 'BEGIN { printf "%.0f", b - a }') s"
        grep -E "zephyra: monkey|ERROR: |SUMMARY: |runtime error" "$dir/out" | head -5 | sed 's/^/    /'
        return 1
    fi
    echo "monkey: seed $seed ($language): $(grep -o '[0-9]* events, [0-9]* frames, [0-9]* restarts' "$dir/out"), $rate events/s"
}

pids=()
for i in "${!seeds[@]}"; do
    run "${seeds[$i]}" "${languages[$((i % ${#languages[@]}))]}" &
    pids+=($!)
done
failed=0
for pid in "${pids[@]}"; do
    wait "$pid" || failed=$((failed + 1))
done
if ((failed > 0)); then
    echo "monkey: $failed of ${#seeds[@]} seeds failed; their folders are kept in $work" >&2
    exit 1
fi
rm -rf "$work"
echo "monkey: ${#seeds[@]} seeds x $events events, no fault"

#!/usr/bin/env bash
# Kills a process writing the game's database with kill -9 at random moments, again and again,
# and checks after every kill that the file is intact (PRAGMA integrity_check) and that every
# change was stored whole or not at all, and that the stored level never went back.
#
#   scripts/storage-kill-test.sh [KILLS]      (default 200; after cmake --build build)
#
# WRITER overrides the writer program; SEED makes the kill moments repeatable.
set -euo pipefail
cd "$(dirname "$0")/.."
kills=${1:-200}
WRITER=${WRITER:-./build/tools/storage-writer/zephyra-storage-writer}
RANDOM=${SEED:-$$}
if [[ ! -x "$WRITER" ]]; then
    echo "storage-kill-test: $WRITER: not built; run cmake --preset default && cmake --build build" >&2
    exit 1
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

previous=0
faults=0
for ((i = 1; i <= kills; i++)); do
    "$WRITER" write "$work" 2>>"$work/writer.log" &
    pid=$!
    # From the first instant (the first start's set-up) to a quarter of a second in.
    sleep "0.$(printf '%03d' $((RANDOM % 250)))"
    kill -9 "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    if ! verdict=$("$WRITER" check "$work"); then
        echo "storage-kill-test: kill $i: $verdict" >&2
        faults=$((faults + 1))
        cp "$work/my_db.s3db" "$work/fault-$i.s3db" 2>/dev/null || true
        continue
    fi
    level=${verdict#level }
    if ((level < previous)); then
        echo "storage-kill-test: kill $i: the level went back from $previous to $level" >&2
        faults=$((faults + 1))
    fi
    previous=$level
done
echo "storage-kill-test: $kills kills, $previous levels stored, faults: $faults"
if ((faults > 0)); then
    trap - EXIT
    echo "storage-kill-test: the damaged files are kept in $work" >&2
    exit 1
fi

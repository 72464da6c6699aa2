#!/usr/bin/env bash
# Kills the game with kill -9 at random moments while the bot plays (--autoplay), again and
# again on one data folder, and checks after every kill: PRAGMA integrity_check, the stored
# level never going back, every milestone of the completed levels paid, no saved board left
# for a finished level, and (at the end) that the next start plays on.
#
#   scripts/crash-loop.sh [LOOPS]   (default 100; after cmake --build build)
#
# GAME overrides the program; SEED makes the kill moments repeatable.
set -euo pipefail
cd "$(dirname "$0")/.."
loops=${1:-100}
GAME=${GAME:-./build/src/app/zephyra}
RANDOM=${SEED:-$$}
if [[ ! -x "$GAME" ]]; then
    echo "crash-loop: $GAME: not built; run cmake --preset default && cmake --build build" >&2
    exit 1
fi
command -v sqlite3 >/dev/null || { echo "crash-loop: needs the sqlite3 program (scripts/deps.sh)" >&2; exit 1; }
work=$(mktemp -d)
db="$work/my_db.s3db"
slot=9 # the English row of the User table

# The coins the milestones of levels 1 .. $1 pay: 25 at 5, 10 and 15, then 75 at 25, 35, ...
milestones() {
    local paid=0 l
    for ((l = 1; l <= $1; l++)); do
        if ((l < 16 && l % 5 == 0)); then paid=$((paid + 25)); fi
        if ((l >= 16 && (l - 15) % 10 == 0)); then paid=$((paid + 75)); fi
    done
    echo "$paid"
}

faults=0
fault() {
    echo "crash-loop: kill $1: $2" >&2
    faults=$((faults + 1))
}
previous=1
rounds=0
for ((i = 1; i <= loops; i++)); do
    "$GAME" --headless --data-dir "$work" --device-language en --autoplay 300 >/dev/null 2>&1 &
    pid=$!
    # From the first instant (the database's creation) to well into a level's end.
    sleep "0.$(printf '%03d' $((RANDOM % 300)))"
    kill -9 "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    [[ -f "$db" ]] || continue # killed before the file was made
    check=$(sqlite3 "$db" "PRAGMA integrity_check" 2>&1) || true
    if [[ "$check" != "ok" ]]; then
        fault "$i" "integrity_check: $check"
        cp "$db" "$work/fault-$i.s3db"
        continue
    fi
    # No row yet (killed between the file's creation and its first change): read finds nothing.
    level="" coin=""
    read -r level coin < <(sqlite3 -separator ' ' "$db" \
        "SELECT level, coin FROM User WHERE id = $slot" 2>/dev/null || true) || true
    [[ -n "${level:-}" ]] || continue # killed before the rows were made (they come in one change)
    if ((level < previous)); then
        fault "$i" "the level went back from $previous to $level"
    fi
    previous=$level
    if ((level > 300)); then
        # The whole list is played: a fresh folder, so the kills keep landing in levels.
        rm -f "$work"/my_db.s3db*
        previous=1
        rounds=$((rounds + 1))
        continue
    fi
    owed=$((100 + $(milestones $((level - 1)))))
    if ((coin < owed)); then
        fault "$i" "level $level with $coin coins: the milestones before it owe $owed"
    fi
    stale=$(sqlite3 "$db" "SELECT group_concat(level) FROM SaveLevel WHERE language = 'en' AND level < $level")
    if [[ -n "$stale" ]]; then
        fault "$i" "saved boards left for the finished levels $stale (stored level $level)"
    fi
done

# The next start works and plays on from where the kills left it.
if ! out=$("$GAME" --headless --data-dir "$work" --device-language en --autoplay 1 2>&1); then
    fault "end" "the next start failed: $(echo "$out" | tail -2)"
fi
after=$(sqlite3 "$db" "SELECT level FROM User WHERE id = $slot")
levels=300
if ((previous <= levels && after != previous + 1)); then
    fault "end" "the next start played from $previous to $after, not one level on"
elif ((previous > levels)) && ! grep -q "all levels finished" <<<"$out"; then
    fault "end" "after the last level the next start did not say all levels finished"
fi
echo "crash-loop: $loops kills, $rounds whole lists played, then level $after, faults: $faults"
if ((faults > 0)); then
    echo "crash-loop: the data folder is kept in $work" >&2
    exit 1
fi
rm -rf "$work"

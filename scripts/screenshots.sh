#!/usr/bin/env bash
# Renders the game's pages headless to PNG in docs/screenshots/, at the game's window size
# (540x1170). Pages the game reaches by itself are taken from the game (the bot plays until the
# view named by --screenshot-on has shown a while); dialogs it does not open on its own yet, or
# that the autoplay bot closes before they settle (the completion dialog), are drawn from the
# game scene by the scene preview tool. The welcome-back gold needs a last visit days ago, which
# sqlite3 writes into the database of a first run.
#
#   scripts/screenshots.sh            (after cmake --preset default && cmake --build build)
#
# GAME, PREVIEW and OUT override the program paths and the output folder; LEVEL_FRAMES is the
# frame of the autoplayed level shot, chosen to land mid-swipe on SHELL with the search mark on
# the W of WAVE.
set -euo pipefail

cd "$(dirname "$0")/.."
GAME=${GAME:-./build/src/app/zephyra}
PREVIEW=${PREVIEW:-./build/tools/scene-preview/zephyra-scene-preview}
OUT=${OUT:-docs/screenshots}
LEVEL_FRAMES=${LEVEL_FRAMES:-300}
SIZE=540x1170
MAX_BYTES=300000

if ! command -v sqlite3 >/dev/null; then
    echo "screenshots: sqlite3 is missing; run scripts/deps.sh" >&2
    exit 1
fi
for tool in "$GAME" "$PREVIEW"; do
    if [[ ! -x "$tool" ]]; then
        echo "screenshots: $tool: not built; run cmake --preset default && cmake --build build" >&2
        exit 1
    fi
done
mkdir -p "$OUT"
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT

# Large pictures lose their metadata; a picture still too large is reported, not committed blind.
check_size() {
    local file=$1
    if (($(stat -c %s "$file") > MAX_BYTES)) && command -v convert >/dev/null; then
        convert "$file" -strip "$file"
    fi
    if (($(stat -c %s "$file") > MAX_BYTES)); then
        echo "screenshots: $file: larger than $MAX_BYTES bytes" >&2
        exit 1
    fi
    echo "  $file ($(stat -c %s "$file") bytes)"
}

# shot NAME ARGS...: one headless run of the game with a fresh data folder.
shot() {
    local name=$1
    shift
    local file="$OUT/$name.png" log="$WORK/$name.log" status=0
    rm -f "$file"
    "$GAME" --headless --data-dir "$WORK/$name" --screenshot "$file" "$@" >"$log" 2>&1 || status=$?
    # An autoplay run ends on purpose before its levels are done; any other failure is fatal.
    if ((status != 0)) && ! { ((status == 1)) && grep -q "autoplay: stopped after" "$log"; }; then
        echo "screenshots: $name: the game failed with status $status:" >&2
        cat "$log" >&2
        exit 1
    fi
    if [[ ! -s "$file" ]]; then
        echo "screenshots: $name: no picture was written" >&2
        cat "$log" >&2
        exit 1
    fi
    check_size "$file"
}

# preview NAME ARGS...: the game scene with chosen views shown.
preview() {
    local name=$1
    shift
    local file="$OUT/$name.png"
    rm -f "$file"
    if ! "$PREVIEW" --scene game --size "$SIZE" --frames 10 --out "$file" "$@" >"$WORK/$name.log" 2>&1; then
        echo "screenshots: $name: the scene preview failed:" >&2
        cat "$WORK/$name.log" >&2
        exit 1
    fi
    check_size "$file"
}

echo "rendering into $OUT"
shot home --device-language en --frames 90
for code in tr en de es fr it ja nl ru; do
    shot "home-$code" --device-language "$code" --frames 90
done
shot language --device-language pt --frames 90
shot level --device-language en --autoplay 3 --autoplay-search --frames "$LEVEL_FRAMES"

GAME_PAGE=(--hide homePagePanel --show gamePagePanel)
preview completion "${GAME_PAGE[@]}" --show successPanel --text subjectSuccessText="The Sea"
preview praise "${GAME_PAGE[@]}" --show harikaPanel --text harikaText=Wonderful!
preview bucket "${GAME_PAGE[@]}" --show kovaPanel \
    --fill wordColumn1Panel=alternativeEntry:CAT,BEE --fill wordColumn2Panel=alternativeEntry:OWL
preview settings "${GAME_PAGE[@]}" --show settingsPanel
# The rewards, from the game: the bot stops once the view has grown in.
shot gift --device-language en --autoplay 5 --screenshot-on giftAfterClickPanel
shot shop --device-language en --autoplay 6 --no-ads --screenshot-on shopPagePanel
shot house-card --device-language en --autoplay 5 --screenshot-on houseCard
shot video --device-language en --autoplay 5 --autoplay-videos --screenshot-on videoCard
"$GAME" --headless --data-dir "$WORK/gold" --device-language en --frames 30 >"$WORK/gold-first.log" 2>&1
sqlite3 "$WORK/gold/my_db.s3db" "UPDATE RetentionGold SET tarih = '2020-01-01' WHERE id = 1"
shot gold --device-language en --autoplay 1 --screenshot-on retentionGoldPanel

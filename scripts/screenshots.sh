#!/usr/bin/env bash
# Renders the game's pages headless to PNG in docs/screenshots/, at the game's window size
# (540x1170). Pages the game reaches by itself, or that the autoplay bot opens, are taken from
# the game (the bot plays until the view named by --screenshot-on has shown a while); dialogs it
# does not open on its own yet, or that the bot closes before they settle (the completion
# dialog), are drawn from the game scene by the scene preview tool. The welcome-back gold needs a
# last visit days ago, which sqlite3 writes into the database of a first run.
#
#   scripts/screenshots.sh            (after cmake --preset default && cmake --build build)
#
# GAME, PREVIEW and OUT override the program paths and the output folder; LEVEL_FRAMES is the
# frame of the autoplayed level shot, chosen to land mid-swipe on SHELL with the search mark on
# the W of WAVE, under the first tutorial step. The tutorial and settings shots are taken a
# little before the bot's next press, at the frames its report lines name. The level map shots
# are taken in the game's window on a private X display (Xvfb and xdotool: scripts/deps.sh
# screenshots), the calendar ones headless with the bot.
set -euo pipefail

cd "$(dirname "$0")/.."
GAME=${GAME:-./build/src/app/zephyra}
PREVIEW=${PREVIEW:-./build/tools/scene-preview/zephyra-scene-preview}
OUT=${OUT:-docs/screenshots}
LEVEL_FRAMES=${LEVEL_FRAMES:-540}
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

# The start-up message for a damaged database, run from a home folder so that the message
# names the file as on a player's machine.
database_shot() {
    local home="$WORK/home" file root game
    root=$(pwd)
    file="$root/$OUT/database.png"
    [[ "$OUT" = /* ]] && file="$OUT/database.png"
    game=$(realpath "$GAME")
    mkdir -p "$home/.local/share/zephyra"
    printf 'SQLite format 3\0 cut short by a failing disk' >"$home/.local/share/zephyra/my_db.s3db"
    rm -f "$file"
    if ! (cd "$home" && "$game" --headless --resources "$root/resources" \
        --data-dir .local/share/zephyra --device-language en --frames 10 \
        --screenshot "$file") >"$WORK/database.log" 2>&1; then
        echo "screenshots: database: the game failed:" >&2
        cat "$WORK/database.log" >&2
        exit 1
    fi
    check_size "$file"
}
database_shot

# bot_frame LOG PATTERN: the frame of the last bot line starting with PATTERN.
bot_frame() {
    local frame
    frame=$(grep "^$2" "$1" | tail -n 1 | sed -n 's/.*(frame \([0-9]*\)).*/\1/p')
    if [[ -z "$frame" ]]; then
        echo "screenshots: the bot never reported \"$2\":" >&2
        cat "$1" >&2
        exit 1
    fi
    echo "$frame"
}

# The three tutorial steps, each while the bot reads it; the hand traces a word on level 1.
TUTORIAL=(--device-language en --autoplay 3)
"$GAME" --headless --data-dir "$WORK/tutorial-run" "${TUTORIAL[@]}" >"$WORK/tutorial.log" 2>&1
shot tutorial-1 "${TUTORIAL[@]}" --frames $(($(bot_frame "$WORK/tutorial.log" "tutorial: level 1 read") - 90))
shot tutorial-2 "${TUTORIAL[@]}" --frames $(($(bot_frame "$WORK/tutorial.log" "tutorial: level 2 ok") - 100))
shot tutorial-3 "${TUTORIAL[@]}" --frames $(($(bot_frame "$WORK/tutorial.log" "tutorial: level 3 ok") - 100))

# The settings and the language panel over a level, as the bot's settings tour opens them.
TOUR=(--device-language en --autoplay 1 --autoplay-settings)
"$GAME" --headless --data-dir "$WORK/tour-run" "${TOUR[@]}" >"$WORK/tour.log" 2>&1
shot settings "${TOUR[@]}" --frames $(($(bot_frame "$WORK/tour.log" "settings: music off") - 40))
shot settings-language "${TOUR[@]}" --frames $(($(bot_frame "$WORK/tour.log" "settings: language [a-z][a-z] (") - 40))

# The level map: a new player's (city 1 open), and one at level 70 (city 3 open, its later
# sections locked). The window is tapped on the levels button once the home page stands.
map_shot() {
    local name=$1 level=$2 data="$WORK/$1" file="$OUT/$1.png"
    for tool in Xvfb xdotool; do
        if ! command -v "$tool" >/dev/null; then
            echo "screenshots: $name: $tool is missing; run scripts/deps.sh screenshots" >&2
            exit 1
        fi
    done
    if ((level > 1)); then
        "$GAME" --headless --data-dir "$data" --device-language en --autoplay $((level - 1)) \
            --frames 100000 >"$WORK/$name-levels.log" 2>&1
    fi
    local display=:$((90 + RANDOM % 400))
    Xvfb "$display" -screen 0 "${SIZE}x24" >/dev/null 2>&1 &
    local xvfb=$!
    sleep 1
    rm -f "$file"
    DISPLAY=$display "$GAME" --data-dir "$data" --device-language en --window-size "$SIZE" \
        --frames 300 --screenshot "$file" >"$WORK/$name.log" 2>&1 &
    local game=$!
    sleep 2
    # The levels button stands at the top bar's left edge.
    DISPLAY=$display xdotool mousemove 47 47 click 1
    wait "$game" || true
    kill "$xvfb" 2>/dev/null || true
    wait "$xvfb" 2>/dev/null || true
    if [[ ! -s "$file" ]]; then
        echo "screenshots: $name: no picture was written" >&2
        cat "$WORK/$name.log" >&2
        exit 1
    fi
    check_size "$file"
}
map_shot map 1
map_shot map-city3 70

# The calendar: nine days of March 2027 solved by the bot, then the tenth pays 100 coins.
CALENDAR="$WORK/calendar"
"$GAME" --headless --data-dir "$CALENDAR" --device-language es --today 2027-03-01 --autoplay 6 \
    --autoplay-daily >"$WORK/calendar-seed.log" 2>&1
for day in 2 3 4 5 6 7 8 9; do
    "$GAME" --headless --data-dir "$CALENDAR" --device-language es --today "2027-03-0$day" \
        --autoplay-daily >>"$WORK/calendar-seed.log" 2>&1
done
cp -r "$CALENDAR" "$WORK/calendar-reward"
shot_in() {
    local name=$1 data=$2
    shift 2
    local file="$OUT/$name.png"
    rm -f "$file"
    "$GAME" --headless --data-dir "$data" --screenshot "$file" "$@" >"$WORK/$name.log" 2>&1 || true
    if [[ ! -s "$file" ]]; then
        echo "screenshots: $name: no picture was written" >&2
        cat "$WORK/$name.log" >&2
        exit 1
    fi
    check_size "$file"
}
# The congratulation panel stands about 14 s after the start; the calendar after collecting.
shot_in calendar-reward "$WORK/calendar-reward" --device-language es --today 2027-03-10 \
    --autoplay-daily --frames 850
shot_in calendar "$CALENDAR" --device-language es --today 2027-03-10 --autoplay-daily

GAME_PAGE=(--hide homePagePanel --show gamePagePanel)
preview completion "${GAME_PAGE[@]}" --show successPanel --text subjectSuccessText="The Sea"
preview praise "${GAME_PAGE[@]}" --show harikaPanel --text harikaText=Wonderful!
preview bucket "${GAME_PAGE[@]}" --show kovaPanel \
    --fill wordColumn1Panel=alternativeEntry:CAT,BEE --fill wordColumn2Panel=alternativeEntry:OWL
# The rewards, from the game: the bot stops once the view has grown in.
shot gift --device-language en --autoplay 5 --screenshot-on giftAfterClickPanel
shot shop --device-language en --autoplay 6 --no-ads --screenshot-on shopPagePanel
shot house-card --device-language en --autoplay 5 --screenshot-on houseCard
shot video --device-language en --autoplay 5 --autoplay-videos --screenshot-on videoCard
"$GAME" --headless --data-dir "$WORK/gold" --device-language en --frames 30 >"$WORK/gold-first.log" 2>&1
sqlite3 "$WORK/gold/my_db.s3db" "UPDATE RetentionGold SET tarih = '2020-01-01' WHERE id = 1"
shot gold --device-language en --autoplay 1 --screenshot-on retentionGoldPanel

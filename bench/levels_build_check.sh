#!/bin/sh
# Times `zephyra-levels build` and `check` over every language with a level source, in a copy
# of the content and dictionaries, so the working tree is left alone. A level list shorter than
# the map's 1,565 levels is replaced in the copy by a synthetic one (bench/synthetic_levels.py).
# Usage: bench/levels_build_check.sh [PATH-TO-zephyra-levels]
set -eu
repo=$(cd "$(dirname "$0")/.." && pwd)
tool=${1:-"$repo/build/tools/zephyra-levels"}
[ -x "$tool" ] || { echo "no zephyra-levels at $tool; build it first" >&2; exit 2; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -r "$repo/content" "$work/content"
mkdir -p "$work/resources"
[ -d "$repo/resources/wordlists" ] && cp -r "$repo/resources/wordlists" "$work/resources/"

languages=""
for code in tr en de es fr it ja nl ru; do
    [ -f "$repo/content/levels/$code.txt" ] && languages="$languages $code"
done
[ -n "$languages" ] || { echo "no level sources under content/levels" >&2; exit 2; }

# A list not yet as long as the map is replaced, in the copy, by a synthetic one of every city.
short=""
for code in $languages; do
    count=$(grep -cv '^\s*\(#\|$\)' "$work/content/levels/$code.txt" || true)
    [ "$count" -lt 1565 ] && short="$short $code"
done
if [ -n "$short" ]; then
    # shellcheck disable=SC2086
    python3 "$repo/bench/synthetic_levels.py" "$work" $short
    echo "synthetic 1565-level lists for:$short"
fi

now() { date +%s.%N; }
start=$(now)
# shellcheck disable=SC2086
"$tool" build --root "$work" $languages >"$work/build.log" 2>&1 && built=0 || built=$?
middle=$(now)
# shellcheck disable=SC2086
"$tool" check --root "$work" $languages >"$work/check.log" 2>&1 && checked=0 || checked=$?
end=$(now)

levels=$(sed -n 's/^check: \([0-9]*\) levels.*/\1/p' "$work/check.log")
echo "languages:$languages"
echo "levels and daily puzzles checked: ${levels:-0}"
awk -v a="$start" -v b="$middle" -v c="$end" -v bs="$built" -v cs="$checked" 'BEGIN {
    printf "build %.3f s (exit %d), check %.3f s (exit %d), together %.3f s\n",
           b - a, bs, c - b, cs, c - a }'
tail -n 1 "$work/build.log"
tail -n 1 "$work/check.log"

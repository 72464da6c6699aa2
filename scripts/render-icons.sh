#!/usr/bin/env bash
# Renders the application icon's PNG sizes from resources/icons/zephyra.svg into packaging/icons/.
# --check renders into a temporary folder and fails when a committed PNG differs.
set -euo pipefail
cd "$(dirname "$0")/.."
out=packaging/icons
if [ "${1:-}" = "--check" ]; then
    out=$(mktemp -d)
    trap 'rm -rf "$out"' EXIT
fi
mkdir -p "$out"
for size in 16 24 32 48 64 128 256; do
    rsvg-convert --width "$size" --height "$size" --keep-aspect-ratio \
        --output "$out/zephyra-$size.png" resources/icons/zephyra.svg
done
if [ "${1:-}" = "--check" ]; then
    for size in 16 24 32 48 64 128 256; do
        if ! cmp -s "$out/zephyra-$size.png" "packaging/icons/zephyra-$size.png"; then
            echo "packaging/icons/zephyra-$size.png differs from the SVG: run scripts/render-icons.sh" >&2
            exit 1
        fi
    done
fi

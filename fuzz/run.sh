#!/usr/bin/env bash
# Builds the fuzz targets with clang and runs each for a while on its seeds.
# Usage: fuzz/run.sh [SECONDS_PER_TARGET]   (default 15)
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-15}
CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZEPHYRA_FUZZ=ON >/dev/null
cmake --build build-fuzz
declare -A seeds=([level_list]=fuzz/seeds/level_list [dictionary]=fuzz/seeds/dictionary
                  [scene]=resources/scenes [generator]=fuzz/seeds/generator
                  [saved_board]=fuzz/seeds/saved_board [product_settings]=resources/settings
                  [options]=fuzz/seeds/options [database]=fuzz/seeds/database)
for target in level_list dictionary scene generator saved_board product_settings options database; do
    work=$(mktemp -d)
    # New inputs go to the scratch folder; the seed folder is only read.
    if ! build-fuzz/fuzz/${target}_fuzz -max_total_time="$seconds" -rss_limit_mb=2048 \
        -artifact_prefix="$work/" "$work" "${seeds[$target]}" >"$work/log" 2>&1; then
        echo "fuzz: $target failed:" >&2
        tail -40 "$work/log" >&2
        exit 1
    fi
    echo "fuzz: $target: $(grep -E 'Done [0-9]+ runs' "$work/log" | tail -1)"
    rm -rf "$work"
done

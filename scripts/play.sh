#!/usr/bin/env bash
# Builds the game and starts it. Extra arguments go to the game.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh game compiler
# A first configure builds the game alone; a build folder set up for tests keeps its settings.
if [ ! -f build/CMakeCache.txt ]; then
    cmake --preset default -DBUILD_TESTING=OFF -DZEPHYRA_BENCHMARKS=OFF >/dev/null
fi
cmake --build build --target zephyra
exec ./build/src/app/zephyra "$@"

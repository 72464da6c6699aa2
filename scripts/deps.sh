#!/usr/bin/env bash
# Installs the Debian packages a use of the repository needs, or says how when not root.
# Usage: scripts/deps.sh [GROUP]...   (without a group: build)
#   game      what playing needs: the game's run-time libraries and its fonts
#   compiler  what compiling the game needs: the toolchain and its libraries' headers
#   build     everything for building, testing, benchmarking, fuzzing and CI checks
set -euo pipefail

game=(libsqlite3-0 libsimdjson14 libsdl2-2.0-0 libsdl2-ttf-2.0-0 libsdl2-image-2.0-0
    libsdl2-mixer-2.0-0 libfontconfig1 fonts-noto-core fonts-noto-cjk)
compiler=(build-essential cmake ninja-build pkg-config libsqlite3-dev libsimdjson-dev
    libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libsdl2-mixer-dev libfontconfig-dev)
build=("${game[@]}" "${compiler[@]}" libgtest-dev libbenchmark-dev clang-format python3
    clang libclang-rt-14-dev desktop-file-utils appstream librsvg2-bin sqlite3)

groups=("$@")
[ ${#groups[@]} -eq 0 ] && groups=(build)
packages=()
for group in "${groups[@]}"; do
    case "$group" in
    game) packages+=("${game[@]}") ;;
    compiler) packages+=("${compiler[@]}") ;;
    build) packages+=("${build[@]}") ;;
    *)
        echo "scripts/deps.sh: unknown group '$group' (game, compiler or build)" >&2
        exit 2
        ;;
    esac
done

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$p")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0
readarray -t missing < <(printf '%s\n' "${missing[@]}" | sort -u)

if [ "$(id -u)" -ne 0 ]; then
    echo "Missing Debian packages. Install them with:" >&2
    echo "  sudo apt-get update && sudo DEBIAN_FRONTEND=noninteractive apt-get install -y ${missing[*]}" >&2
    exit 1
fi
echo "Installing: ${missing[*]}"
apt-get update -qq
DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"

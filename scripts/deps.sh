#!/usr/bin/env bash
# Installs the Debian packages the build needs, or says how when not root.
# Usage: scripts/deps.sh [build|game|screenshots]  (screenshots adds the tools that drive the
# game's window for scripts/screenshots.sh)
set -euo pipefail

packages=(build-essential cmake ninja-build pkg-config libsqlite3-dev libsimdjson-dev
    libgtest-dev libgmock-dev libbenchmark-dev libicu-dev clang-format
    libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libsdl2-mixer-dev libfontconfig-dev
    fonts-noto-core fonts-noto-cjk python3 clang libclang-rt-14-dev)

if [ "${1:-}" = screenshots ]; then
    packages+=(xvfb xdotool)
fi

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$p")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -ne 0 ]; then
    echo "Missing Debian packages. Install them with:" >&2
    echo "  sudo apt-get update && sudo DEBIAN_FRONTEND=noninteractive apt-get install -y ${missing[*]}" >&2
    exit 1
fi
echo "Installing: ${missing[*]}"
apt-get update -qq
DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"

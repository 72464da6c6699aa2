#!/bin/sh
# Installs the Debian packages the dictionaries are built from (run as root), and npm for the
# offensive word list unless some npm is there already.
set -eu
PACKAGES="wamerican wngerman wspanish wfrench witalian wdutch hunspell-tr hunspell-ru hunspell-es hunspell-it skkdic skkdic-extra mecab-ipadic"
command -v npm >/dev/null 2>&1 || PACKAGES="$PACKAGES npm"
if [ "$(id -u)" -ne 0 ]; then
    echo "error: run as root to install: $PACKAGES" >&2
    exit 1
fi
apt-get update
DEBIAN_FRONTEND=noninteractive apt-get install -y $PACKAGES

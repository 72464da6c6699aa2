#!/bin/sh
# Installs the Debian packages the dictionaries are built from (run as root).
set -eu
PACKAGES="wamerican wngerman wspanish wfrench witalian wdutch hunspell-tr hunspell-ru hunspell-es skkdic skkdic-extra"
if [ "$(id -u)" -ne 0 ]; then
    echo "error: run as root to install: $PACKAGES" >&2
    exit 1
fi
apt-get update
DEBIAN_FRONTEND=noninteractive apt-get install -y $PACKAGES

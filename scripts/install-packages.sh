#!/usr/bin/env bash
# Installs whichever Debian packages the build lacks; with "test", also those that the tests need.
set -euo pipefail

packages=(
    g++ cmake ninja-build pkg-config dpkg-dev file
    libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libx11-dev libtomlplusplus-dev zlib1g-dev xfonts-wqy
    libpng-dev libfreetype-dev libcairo2-dev
    libfluidsynth-dev fluid-soundfont-gm fluid-soundfont-gs abcmidi sox
    libgtest-dev libgmock-dev libbenchmark-dev
)
if [[ ${1:-} == test ]]; then packages+=(xvfb x11-xkb-utils x11-utils xdotool clang-format); fi

missing=()
for package in "${packages[@]}"; do
    [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
done
((${#missing[@]})) || exit 0

as_root=()
if ((EUID != 0)); then
    if ! command -v sudo >/dev/null || ! sudo -v 2>/dev/null; then
        echo "Installing ${missing[*]} needs root or sudo." >&2
        exit 1
    fi
    as_root=(sudo)
fi
echo "Installing: ${missing[*]}"
"${as_root[@]}" apt-get update -q
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -q -y --no-install-recommends "${missing[@]}"

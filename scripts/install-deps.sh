#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing need.
# Fast when everything is already there: it asks dpkg first and calls apt-get only for what is missing.
set -euo pipefail

packages=(
    cmake g++ make pkg-config
    qt6-base-dev libqt6opengl6-dev
    zlib1g-dev libpng-dev libtiff-dev libjpeg-dev libpoppler-qt6-dev qt6-svg-dev
    libfreetype-dev libfontconfig-dev fonts-dejavu-core fonts-urw-base35
    libgtest-dev libgmock-dev libbenchmark-dev
    xvfb xauth x11-utils xdotool imagemagick poppler-utils
    desktop-file-utils libxml2-utils shared-mime-info python3
    clang libclang-rt-dev clang-format
)

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "ok installed"; then
        missing+=("$p")
    fi
done

if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing missing packages: ${missing[*]}"
    if [ "$(id -u)" -ne 0 ]; then sudo=sudo; else sudo=; fi
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
fi

#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing need.
# Fast when everything is already there: it asks dpkg first and calls apt-get only for what is missing.
set -euo pipefail

packages=(
    cmake g++ make pkg-config
    qt6-base-dev libqt6opengl6-dev
    zlib1g-dev libdeflate-dev libzip-dev libtomlplusplus-dev libpng-dev libtiff-dev libjpeg-dev
    libpoppler-qt6-dev qt6-svg-dev librsvg2-dev libcairo2-dev
    libfreetype-dev libfontconfig-dev fonts-dejavu-core fonts-urw-base35
    libgtest-dev libgmock-dev libbenchmark-dev
    xvfb xauth x11-utils xdotool imagemagick poppler-utils qpdf
    desktop-file-utils xdg-utils libxml2-utils shared-mime-info python3
    appstream groff-base man-db dpkg-dev file
    qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
    clang libclang-rt-dev clang-format
    # The independent reference the Gerber import is compared with (tests/cli/gerbv.sh).
    gerbv
)
# The print system the print tests start privately (tests/cups). Its recommended extras are
# network daemons (avahi, colord) that nothing here needs, so they are left out.
print_packages=(cups printer-driver-cups-pdf ghostscript)

missing_of() {
    for p in "$@"; do
        if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "ok installed"; then
            echo "$p"
        fi
    done
}
mapfile -t missing < <(missing_of "${packages[@]}")
mapfile -t missing_print < <(missing_of "${print_packages[@]}")

if [ ${#missing[@]} -gt 0 ] || [ ${#missing_print[@]} -gt 0 ]; then
    echo "Installing missing packages: ${missing[*]} ${missing_print[*]}"
    if [ "$(id -u)" -ne 0 ]; then sudo=sudo; else sudo=; fi
    $sudo apt-get update -qq
    if [ ${#missing[@]} -gt 0 ]; then
        DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
    fi
    if [ ${#missing_print[@]} -gt 0 ]; then
        DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends \
            "${missing_print[@]}"
    fi
fi

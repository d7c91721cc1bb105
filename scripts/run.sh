#!/usr/bin/env bash
# Builds the program and starts it on the current display.
set -euo pipefail
cd "$(dirname "$0")/.."
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "veltrano: no display available (DISPLAY is not set); start it from a desktop session or under Xvfb." >&2
    exit 1
fi
scripts/build.sh
exec build/src/app/veltrano

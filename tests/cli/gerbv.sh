#!/usr/bin/env bash
# Our pieces against an independent reference: Debian's gerbv exports the same fixture as PNG at
# the same resolution, and no more than 0.15 % of its copper area may differ away from its edges
# (tests/cli/gerbvdiff.py). Fixtures with features gerbv is known to draw wrong (block apertures,
# rotated macro primitives, G74 arcs) are left out here; the rasteriser's own tests hold those
# against their ideal shapes.
set -u
cli=$1
data=$(dirname "$0")/../gerber/data
diff="python3 $(dirname "$0")/gerbvdiff.py"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $*"; exit 1; }
command -v gerbv > /dev/null || fail "gerbv is not installed (scripts/install-deps.sh)"

checked=0
for file in circle-flash.gbr capsule-stroke.gbr arc-stroke.gbr region-clear-hole.gbr \
            step-repeat.gbr small-board.gbr drill-kicad.drl; do
    "$cli" import "$data/$file" "$tmp/ours.bmp" --dpi 600 --margin 0 2> /dev/null ||
        fail "$file: import exited with $?"
    gerbv -x png --dpi 600 -B 0 -b '#ffffff' -f '#000000ff' -o "$tmp/gerbv.png" \
        "$data/$file" > /dev/null 2>&1 || fail "$file: gerbv exited with $?"
    result=$($diff "$tmp/ours.bmp" "$tmp/gerbv.png") || fail "$file: differs from gerbv: $result"
    checked=$((checked + 1))
done
[ $checked -eq 7 ] || fail "only $checked files compared"
echo "gerbv: ok"

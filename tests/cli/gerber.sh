#!/usr/bin/env bash
# import reads Gerber and Excellon files by their content and makes true-size pieces: size,
# resolution and the box of the black pixels, the drill holes in the copper, the warning for thin
# apertures and the refusals of bad files; gerber-set names the layers of a folder or a zip and
# writes its pieces in one frame.
set -u
cli=$1
data=$(dirname "$0")/../gerber/data
box="python3 $(dirname "$0")/bmpbox.py"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

# file | options | width height xppm yppm black box
while IFS='|' read -r file options expected; do
    [ -z "$file" ] && continue
    "$cli" import "$data/$file" "$tmp/out.bmp" $options 2> "$tmp/err" ||
        fail "$file $options exited with $?: $(cat "$tmp/err")"
    [ "$($box "$tmp/out.bmp")" = "$expected" ] || fail "$file $options: $($box "$tmp/out.bmp")"
done <<TABLE
circle-flash.gbr|--dpi 254 --margin 0|10 10 10000 10000 0 0 9 9
circle-flash.gbr|--dpi 254|30 30 10000 10000 10 10 19 19
circle-flash.gbr|--dpi 1200 --margin 0.5|95 95 47244 47244 24 24 70 70
drill-kicad.drl|--dpi 254 --margin 0|59 39 10000 10000 0 0 58 38
TABLE

# True size: two 1.6 mm pads 2.54 mm apart, in inch, lie 60 pixels apart at 600 dpi.
printf '%%FSLAX24Y24*%%\n%%MOIN*%%\n%%ADD10C,0.063*%%\nD10*\nX0Y0D03*\nX1000D03*\nM02*\n' > "$tmp/pads.gbr"
"$cli" import "$tmp/pads.gbr" "$tmp/out.bmp" --dpi 600 --margin 0 || fail "pads"
centres=$(python3 - "$tmp/out.bmp" <<'PY'
import struct, sys
data = open(sys.argv[1], "rb").read()
offset, = struct.unpack_from("<I", data, 10)
width, height = struct.unpack_from("<ii", data, 18)
stride = (width + 31) // 32 * 4
row = data[offset + (height // 2) * stride:]
black = [x for x in range(width) if not row[x >> 3] >> (7 - (x & 7)) & 1]
runs, start = [], black[0]
for a, b in zip(black, black[1:] + [None]):
    if b != a + 1:
        runs.append((start + a) / 2)
        start = b
print(" ".join(f"{c:g}" for c in runs))
PY
)
set -- $centres
[ $# -eq 2 ] && [ "$(python3 -c "print($2 - $1)")" = "60.0" ] || fail "pad centres at $centres"

# A file named like a picture is still read by its content.
cp "$data/circle-flash.gbr" "$tmp/circle.png"
"$cli" import "$tmp/circle.png" "$tmp/out.bmp" --dpi 254 --margin 0 || fail "content detection"
[ "$($box "$tmp/out.bmp")" = "10 10 10000 10000 0 0 9 9" ] || fail "content: $($box "$tmp/out.bmp")"

# Holes: a 2 mm pad with a 1 mm hole shows the hole as a 0.4 mm dot, in full, or not at all:
# the white pixels on the pad's middle row are counted.
printf '%%FSLAX26Y26*%%\n%%MOMM*%%\n%%ADD10C,2*%%\nD10*\nX0Y0D03*\nM02*\n' > "$tmp/pad.gbr"
printf 'M48\nMETRIC\nT1C1.0\n%%\nT1\nX0.0Y0.0\nM30\n' > "$tmp/hole.drl"
white_in_middle() {
    python3 - "$1" <<'PY'
import struct, sys
data = open(sys.argv[1], "rb").read()
offset, = struct.unpack_from("<I", data, 10)
width, height = struct.unpack_from("<ii", data, 18)
stride = (width + 31) // 32 * 4
row = data[offset + (height // 2) * stride:]
print(sum(1 for x in range(width) if row[x >> 3] >> (7 - (x & 7)) & 1))
PY
}
for row in "dot|4" "dot:0.6|6" "full|10" "none|0"; do
    "$cli" import "$tmp/pad.gbr" "$tmp/out.bmp" --dpi 254 --margin 0 --drill "$tmp/hole.drl" \
        --holes "${row%|*}" || fail "--holes ${row%|*}"
    [ "$(white_in_middle "$tmp/out.bmp")" = "${row#*|}" ] ||
        fail "--holes ${row%|*}: $(white_in_middle "$tmp/out.bmp") white"
done

# A thin aperture is named on stderr, once.
printf '%%FSLAX26Y26*%%\n%%MOMM*%%\n%%ADD10C,0.05*%%\nD10*\nX0Y0D03*\nM02*\n' > "$tmp/thin.gbr"
"$cli" import "$tmp/thin.gbr" "$tmp/out.bmp" --dpi 600 2> "$tmp/err" || fail "thin exited"
grep -q "^Die schmalste Blende (0,050 mm) ist bei 600 dpi" "$tmp/err" || fail "thin: $(cat "$tmp/err")"

# Bad files end in one line naming the file and the line, and exit status 1.
printf '%%FSLAX26Y26*%%\n%%MOMM*%%\nD17*\n' > "$tmp/bad.gbr"
printf '%%FSLAX26Y26*%%\n%%MOMM*%%\nM02*\n' > "$tmp/empty.gbr"
while IFS='|' read -r file options message; do
    "$cli" import "$file" "$tmp/x.bmp" $options 2> "$tmp/err"
    [ $? -eq 1 ] || fail "$file did not exit 1"
    [ "$(cat "$tmp/err")" = "$message" ] || fail "$file stderr: $(cat "$tmp/err")"
done <<TABLE
$tmp/bad.gbr||bad.gbr: Zeile 3: Blende D17 ist nicht definiert
$tmp/empty.gbr||empty.gbr: Die Datei zeichnet nichts.
$tmp/pad.gbr|--drill $tmp/bad.gbr|bad.gbr: Zeile 3: Blende D17 ist nicht definiert
TABLE
"$cli" import "$tmp/pad.gbr" "$tmp/x.bmp" --holes half 2> /dev/null
[ $? -eq 2 ] || fail "--holes half is no usage error"

# gerber-set: a folder and the same files as a zip name the same layers.
mkdir "$tmp/set" "$tmp/out"
cp "$tmp/pad.gbr" "$tmp/set/board-F_Cu.gbr"
printf '%%FSLAX26Y26*%%\n%%MOMM*%%\n%%ADD10C,2*%%\nD10*\nX0Y0D03*\nX5000000Y0D03*\nM02*\n' > "$tmp/set/board.GBL"
cp "$tmp/hole.drl" "$tmp/set/board.drl"
cp "$tmp/hole.drl" "$tmp/set/drill.TXT"
echo "nothing to see" > "$tmp/set/README"
# A legend that draws far beyond the board, and the board's pad again as its top mask.
printf '%%FSLAX26Y26*%%\n%%MOMM*%%\n%%ADD10C,1*%%\nD10*\nX0Y0D03*\nX50000000Y0D03*\nM02*\n' > "$tmp/set/board-F_SilkS.gbr"
cp "$tmp/pad.gbr" "$tmp/set/board-F_Mask.gbr"
expected="README: unbekannt, -, unbekannt
board-F_Cu.gbr: Kupfer, oben, Dateiname
board-F_Mask.gbr: Lötstopplack, oben, Dateiname
board-F_SilkS.gbr: Bestückungsdruck, oben, Dateiname
board.GBL: Kupfer, unten, Dateiname
board.drl: Bohrungen, -, Dateiname
drill.TXT: Bohrungen, -, Inhalt"
[ "$("$cli" gerber-set "$tmp/set")" = "$expected" ] || fail "set: $("$cli" gerber-set "$tmp/set")"
(cd "$tmp/set" && python3 -c "
import zipfile, os
with zipfile.ZipFile('../set.zip', 'w') as z:
    for name in sorted(os.listdir('.')):
        z.write(name, 'gerbers/' + name)
")
[ "$("$cli" gerber-set "$tmp/set.zip")" = "$expected" ] || fail "zip: $("$cli" gerber-set "$tmp/set.zip")"

# With --out every copper layer and drill map is written in one frame: the same size, and the pad
# at the origin on the same pixels in the top and bottom pieces.
"$cli" gerber-set "$tmp/set.zip" --out "$tmp/out" --dpi 254 > /dev/null || fail "set --out"
top=$($box "$tmp/out/board-F_Cu.gbr.bmp")
bottom=$($box "$tmp/out/board.GBL.bmp")
[ "$top" = "90 40 10000 10000 10 10 29 29" ] || fail "top piece: $top"
[ "$bottom" = "90 40 10000 10000 10 10 79 29" ] || fail "bottom piece: $bottom"
[ -f "$tmp/out/board.drl.bmp" ] || fail "no drill map"
# The mask and the legend are written in the same frame; the legend's far pad lies outside it.
mask=$($box "$tmp/out/board-F_Mask.gbr.bmp")
legend=$($box "$tmp/out/board-F_SilkS.gbr.bmp")
[ "$mask" = "$top" ] || fail "mask piece: $mask"
[ "${legend%% *}" = "90" ] && [ "$(echo "$legend" | cut -d' ' -f2)" = "40" ] ||
    fail "legend piece: $legend"
"$cli" gerber-set "$tmp/none.zip" 2> "$tmp/err"
[ $? -eq 1 ] && grep -q "none.zip: Weder ein Ordner noch eine lesbare ZIP-Datei." "$tmp/err" ||
    fail "missing zip: $(cat "$tmp/err")"
echo "gerber: ok"

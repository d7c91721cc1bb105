#!/usr/bin/env bash
# import makes every picture format the same 1-bit piece at the size the file states: pixel size,
# resolution and the place of a known black rectangle (within one pixel), the threshold, and the
# refusals of bad files.
set -u
cli=$1
data=$(dirname "$0")/../picture/data
box="python3 $(dirname "$0")/bmpbox.py"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $*"; exit 1; }
missing="Keine Auflösung im Bild gespeichert. Nehme 254 dpi als Auflösung an."

# Two lists of numbers agree when each pair differs by at most one.
near() {
    local -a a=($1) b=($2)
    [ ${#a[@]} -eq ${#b[@]} ] || return 1
    for i in "${!a[@]}"; do
        [ "${a[$i]}" = "${b[$i]}" ] && continue
        [[ "${a[$i]}" =~ ^[0-9]+$ && "${b[$i]}" =~ ^[0-9]+$ ]] || return 1
        local d=$(( a[$i] - b[$i] ))
        [ ${d#-} -le 1 ] || return 1
    done
}

# file | options | width height xppm yppm | black box | stderr
# The crop 0,0,150,110 keeps the black rectangle (40..139, 30..89) and nothing else dark.
while IFS='|' read -r file options size expected warning; do
    [ -z "$file" ] && continue
    out="$tmp/out.bmp"
    rm -f "$out"
    "$cli" import "$data/$file" "$out" $options 2> "$tmp/err" || fail "$file $options exited with $?: $(cat "$tmp/err")"
    [ "$(cat "$tmp/err")" = "$warning" ] || fail "$file $options stderr: $(cat "$tmp/err")"
    got=$($box "$out")
    [ "${got% * * * *}" = "$size" ] || [ "$expected" = none ] || fail "$file $options size: $got"
    if [ "$expected" = none ]; then
        [ "$got" = "$size none" ] || fail "$file $options: $got, wanted $size none"
    else
        near "$got" "$size $expected" || fail "$file $options: $got, wanted $size $expected"
    fi
done <<TABLE
rgb600.png|--crop 0,0,150,110|151 111 23622 23622|40 30 139 89|
grey16.png|--crop 0,0,150,110|151 111 10000 10000|40 30 139 89|$missing
g4-1200.tif|--crop 0,0,150,110|151 111 47244 47244|40 30 139 89|
g4-1200.tif|--crop 0,0,150,110 --grow 100|151 111 47244 47244|36 26 143 93|
g4-1200.tif|--crop 0,0,150,110 --grow -200|151 111 47244 47244|49 39 130 80|
grey300.jpg|--crop 0,0,150,110 --threshold 50|151 111 11811 11811|40 30 139 89|
two.pdf|--dpi 300|600 450 11811 11811|150 75 449 224|
two.pdf|--dpi 300 --page 2|600 450 11811 11811|300 150 449 299|
two.pdf|--dpi 1200|2400 1800 47244 47244|600 300 1799 899|
square-mm.svg|--dpi 300|472 236 11811 11811|59 59 177 177|
square-mm.svg|--dpi 600|945 472 23622 23622|118 118 354 354|
rgb600.png|--crop 200,120,259,169 --threshold 49|60 50 23622 23622|none|
rgb600.png|--crop 200,120,259,169 --threshold 50|60 50 23622 23622|0 0 59 49|
rgb600.png|--crop 160,30,189,59 --threshold 100|30 30 23622 23622|0 0 29 29|
rgb600.png|--crop 160,30,189,59 --threshold 99|30 30 23622 23622|none|
rgb600.png|--crop 160,30,189,59|30 30 23622 23622|none|
rgb600.png|--crop 200,120,259,169|60 50 23622 23622|0 0 59 49|
rgb600.bmp|--crop 160,30,189,59|30 30 23622 23622|0 0 29 29|
rgb600.png|--crop 160,120,189,169 --threshold 21|30 50 23622 23622|none|
rgb600.png|--crop 160,120,189,169 --threshold 22|30 50 23622 23622|0 0 29 49|
TABLE

# At 100 % the piece is what the BMP path makes of the same picture saved as BMP.
"$cli" import "$data/rgb600.png" "$tmp/png.bmp" --threshold 100 || fail "png import exited with $?"
"$cli" import "$data/rgb600.bmp" "$tmp/bmp.bmp" || fail "bmp import exited with $?"
cmp -s "$tmp/png.bmp" "$tmp/bmp.bmp" || fail "PNG at 100 % differs from its BMP"

# A compressed SVG is read as its SVG.
gzip -c "$data/square-mm.svg" > "$tmp/square.svgz"
"$cli" import "$tmp/square.svgz" "$tmp/svgz.bmp" --dpi 300 2> "$tmp/err" || fail "svgz: $(cat "$tmp/err")"
"$cli" import "$data/square-mm.svg" "$tmp/svg.bmp" --dpi 300 || fail "svg import exited with $?"
cmp -s "$tmp/svgz.bmp" "$tmp/svg.bmp" || fail "the .svgz differs from its SVG"

# An option the input's kind has no use for: exit status 2 and one line naming it.
while IFS='|' read -r file options message; do
    "$cli" import "$data/$file" "$tmp/x.bmp" $options 2> "$tmp/err"
    [ $? -eq 2 ] || fail "$file $options did not exit 2"
    [ "$(cat "$tmp/err")" = "veltrano-cli: $message" ] || fail "$file $options stderr: $(cat "$tmp/err")"
done <<TABLE
rgb600.png|--dpi 300|--dpi does not apply to PNG files, only to PDF and SVG
g4-1200.tif|--page 1|--page does not apply to TIFF files, only to PDF
square-mm.svg|--page 2|--page does not apply to SVG files, only to PDF
rgb600.bmp|--dpi 600 --threshold 50|--dpi does not apply to BMP files, only to PDF and SVG
TABLE

# Bad files end in one line naming the file and exit status 1.
head -c 200 "$data/rgb600.png" > "$tmp/cut.png"
head -c 150 "$data/g4-1200.tif" > "$tmp/cut.tif"
head -c 300 "$data/grey300.jpg" > "$tmp/cut.jpg"
head -c 1000 "$data/two.pdf" > "$tmp/cut.pdf"
printf '<svg xmlns="http://www.w3.org/2000/svg" width="1mm"' > "$tmp/cut.svg"
head -c 100 "$tmp/square.svgz" > "$tmp/cut.svgz"
echo "not a picture" | gzip -c > "$tmp/text.svgz"
printf 'P4\n8 1\n\0' > "$tmp/dots.pnm"
printf 'G04 board*\n%%FSLAX24Y24*%%\n' > "$tmp/copper.gbr"
printf '\xff\xd8' > "$tmp/start.jpg"
while IFS='|' read -r file options message; do
    "$cli" import "$file" "$tmp/x.bmp" $options 2> "$tmp/err"
    [ $? -eq 1 ] || fail "$file $options did not exit 1"
    [ "$(wc -l < "$tmp/err")" -eq 1 ] || fail "$file: $(cat "$tmp/err")"
    grep -q -- "$message" "$tmp/err" || fail "$file $options stderr: $(cat "$tmp/err")"
done <<TABLE
$tmp/cut.png||^cut.png: Die PNG-Datei ist unvollständig.$
$tmp/cut.tif||^cut.tif: Die TIFF-Datei ist fehlerhaft. Can not read TIFF directory$
$tmp/cut.jpg||^cut.jpg: Die JPEG-Datei ist unvollständig.$
$tmp/start.jpg||^start.jpg: Die JPEG-Datei ist unvollständig.$
$tmp/cut.pdf||^cut.pdf: Die PDF-Datei
$tmp/cut.svg||^cut.svg: Die SVG-Datei ist fehlerhaft
$tmp/cut.svgz||^cut.svgz: Die SVG-Datei ist unvollständig.$
$tmp/text.svgz||^text.svgz: kein unterstütztes Bildformat (BMP, PNG, TIFF, JPEG, PDF, SVG).$
$tmp/dots.pnm||^dots.pnm: kein unterstütztes Bildformat (BMP, PNG, TIFF, JPEG, PDF, SVG).$
$tmp/copper.gbr||^copper.gbr: Die Datei zeichnet nichts.$
$data/locked.pdf||^locked.pdf: Die PDF-Datei ist verschlüsselt
$data/two.pdf|--page 3|^two.pdf: Die PDF-Datei hat keine Seite 3.$
$tmp/none.png||Cannot open file
TABLE
# A line-width change beyond 200 um either way is a usage error, refused before any reading.
for grow in 201 -201 1.5; do
    "$cli" import "$data/rgb600.png" "$tmp/x.bmp" --grow $grow 2> "$tmp/err"
    [ $? -eq 2 ] || fail "--grow $grow did not exit 2"
    grep -q -- "--grow must be a whole number from -200 to 200" "$tmp/err" || fail "--grow $grow: $(cat "$tmp/err")"
done
echo "import: ok"

#!/usr/bin/env bash
# calibration writes the printer calibration page; sheet --correct scales the sheet by a
# printer's factors. At 300 dpi the rulers' zero is pixel (117, 118), 1 cm inside the paper's
# corner, and the 180-mm ruler across ends round(180 x 300 / 25.4) = 2126 pixels further.
set -u
cli=$1
data=$(dirname "$0")/data
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

pixel() {  # file x y: w (white) or k (black)
    case $(convert "$1" -format "%[fx:p{$2,$3}.intensity]" info:) in
    0) echo k ;;
    1) echo w ;;
    *) echo "unreadable" ;;
    esac
}

"$cli" calibration "$tmp/c.png" || fail "calibration .png exited with $?"
[ "$(identify -format '%w x %h %[bit-depth] %[type]' "$tmp/c.png")" = "2480 x 3508 1 Bilevel" ] ||
    fail "c.png is not a 1-bit A4 page at 300 dpi"
for at in "117 118 k" "2243 118 k" "2245 118 w" "117 2245 k" "117 3307 k" "117 3309 w"; do
    read -r x y want <<< "$at"
    [ "$(pixel "$tmp/c.png" "$x" "$y")" = "$want" ] || fail "c.png ($x,$y) is not $want"
done

"$cli" calibration "$tmp/c.pdf" --dpi 600 || fail "calibration .pdf exited with $?"
pdfinfo "$tmp/c.pdf" | grep -q 'Page size: *595.27[0-9]* x 841.89 pts (A4)' || fail "c.pdf is not A4"
qpdf --check "$tmp/c.pdf" > "$tmp/check" 2>&1 || fail "qpdf finds c.pdf damaged: $(cat "$tmp/check")"
[ "$(pdfimages -list "$tmp/c.pdf" | awk 'NR == 3 { print $4, $5, $13 }')" = "4961 7016 600" ] ||
    fail "c.pdf's page is not 600 dpi"

# Factors of 1 change nothing; others change the page but not its size.
"$cli" sheet "$data/block.pla" "$tmp/plain.bmp" --dpi 100 || fail "sheet exited with $?"
"$cli" sheet "$data/block.pla" "$tmp/one.bmp" --dpi 100 --correct 1,1.0000 ||
    fail "sheet --correct 1,1 exited with $?"
"$cli" sheet "$data/block.pla" "$tmp/scaled.bmp" --dpi 100 --correct 1.01,0.99 ||
    fail "sheet --correct 1.01,0.99 exited with $?"
cmp -s "$tmp/plain.bmp" "$tmp/one.bmp" || fail "factors of 1 changed the sheet"
cmp -s "$tmp/plain.bmp" "$tmp/scaled.bmp" && fail "factors 1.01, 0.99 changed nothing"
[ "$(identify -format '%w %h' "$tmp/scaled.bmp")" = "827 1169" ] || fail "the page changed size"

for args in "calibration" "calibration c.gif" "calibration c.png --dpi 0" "calibration c.png -x" \
    "sheet a.pla o.bmp --correct 1.2,1" "sheet a.pla o.bmp --correct 1,0.8" \
    "sheet a.pla o.bmp --correct 1.01" "sheet a.pla o.bmp --correct nan,1"; do
    # shellcheck disable=SC2086
    "$cli" $args > /dev/null 2>&1
    rc=$?
    [ $rc -eq 2 ] || fail "'$args': exit $rc, not 2"
done
echo "calibration: ok"

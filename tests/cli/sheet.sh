#!/usr/bin/env bash
# sheet composes the printed A4 sheet. block.pla holds, on board 2, a black 4 cm x 2 cm block at
# 1 cm, 1 cm. At 150 dpi the page origin lies at (88.5, 88.6) pixels and a cm is 59.055 pixels,
# so board 1's middle (page point 9, 6 cm) is pixel (620, 442), board 2's middle (9, 20.7) is
# (620, 1311) and the block's middle (4, 17.7) is (324, 1133).
set -u
cli=$1
data=$(dirname "$0")/data
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

# Pixel of an image file as w (white) or k (black), rows counted from the top.
pixel() {
    case $(convert "$1" -format "%[fx:p{$2,$3}.intensity]" info:) in
    0) echo k ;;
    1) echo w ;;
    *) echo "unreadable" ;;
    esac
}

expect() {  # file x y colour
    local got
    got=$(pixel "$1" "$2" "$3")
    [ "$got" = "$4" ] || fail "$1 ($2,$3) is $got, not $4"
}

# Black mode per board, in both image formats.
"$cli" sheet "$data/block.pla" "$tmp/a.bmp" --dpi 150 --black1 || fail "sheet .bmp exited with $?"
[ "$(identify -format '%w x %h' "$tmp/a.bmp")" = "1240 x 1754" ] || fail "a.bmp is not A4 at 150 dpi"
expect "$tmp/a.bmp" 620 442 k
expect "$tmp/a.bmp" 620 1311 w
expect "$tmp/a.bmp" 324 1133 k
"$cli" sheet "$data/block.pla" "$tmp/b.PNG" --black2 --dpi 150 || fail "sheet .png exited with $?"
expect "$tmp/b.PNG" 620 442 w
expect "$tmp/b.PNG" 620 1311 k
expect "$tmp/b.PNG" 324 1133 k  # the block's black pixels leave the black board black
expect "$tmp/b.PNG" 620 30 w    # above the page origin nothing is drawn
[ "$(identify -units PixelsPerInch -format '%[fx:int(resolution.x)]' "$tmp/b.PNG")" = "150" ] ||
    fail "b.PNG does not say 150 dpi"
[ "$(identify -format '%[bit-depth] %[type]' "$tmp/b.PNG")" = "1 Bilevel" ] || fail "b.PNG is not 1-bit"

# The PNG and the PDF's image hold the BMP's pixels, whether or not a row ends inside a byte
# (1240 and 802 pixels wide), and the PDF's image is as many pixels per inch as the sheet's dpi.
for dpi in 150 97; do
    for ext in bmp png pdf; do
        "$cli" sheet "$data/block.pla" "$tmp/same.$ext" --dpi $dpi --black1 ||
            fail "sheet .$ext at $dpi dpi exited with $?"
    done
    pdfimages -list "$tmp/same.pdf" | awk 'NR > 2 { print $4, $5, $13, $14 }' > "$tmp/list"
    read -r width height xppi yppi < "$tmp/list"
    [ "$(wc -l < "$tmp/list")" = 1 ] && [ "$xppi $yppi" = "$dpi $dpi" ] ||
        fail "same.pdf at $dpi dpi: image $(cat "$tmp/list")"
    pdfimages -png "$tmp/same.pdf" "$tmp/image" || fail "pdfimages failed"
    convert "$tmp/same.bmp" -depth 8 "gray:$tmp/bmp.grey" || fail "convert failed on the BMP"
    [ "$(identify -format '%w %h' "$tmp/same.bmp")" = "$width $height" ] ||
        fail "the PDF's image is $width x $height at $dpi dpi"
    for file in same.png image-000.png; do
        convert "$tmp/$file" -depth 8 "gray:$tmp/other.grey" || fail "convert failed on $file"
        cmp -s "$tmp/bmp.grey" "$tmp/other.grey" || fail "$file differs from the BMP at $dpi dpi"
    done
done

# The PDF is one A4 page whose boards measure 16 cm x 10 cm to within one pixel at 300 dpi:
# the distance between the centres of the cut marks that run on the board edges (pass 0).
"$cli" sheet "$data/block.pla" "$tmp/s.pdf" --black1 || fail "sheet .pdf exited with $?"
pdfinfo "$tmp/s.pdf" | grep -q '^Pages: *1$' || fail "s.pdf has not one page"
pdfinfo "$tmp/s.pdf" | grep -q 'Page size: *595.27[0-9]* x 841.89 pts (A4)' || fail "s.pdf is not A4"
# Viewers repair a damaged cross-reference table unseen; qpdf says so (exit status 2 or 3).
qpdf --check "$tmp/s.pdf" > "$tmp/check" 2>&1 || fail "qpdf finds s.pdf damaged: $(cat "$tmp/check")"
# Cairo puts the image pixel for pixel; poppler's own rasteriser would stretch it by a pixel.
pdftocairo -r 300 -gray -png -singlefile "$tmp/s.pdf" "$tmp/r" || fail "pdftocairo failed"
convert "$tmp/r.png" "$tmp/r.pgm" || fail "convert failed"
python3 - "$tmp/r.pgm" <<'PY' || fail "the boards do not measure 16 x 10 cm"
import sys
data = open(sys.argv[1], "rb").read()
magic, w, h, _, pixels = data.split(maxsplit=4)
assert magic == b"P5"
w, h = int(w), int(h)
dot = 300 / 2.54

def spans(values):
    """First and last pixel of each dark run along a line of pixels."""
    found, start = [], None
    for i, v in enumerate(list(values) + [255]):
        if v < 128 and start is None:
            start = i
        elif v >= 128 and start is not None:
            found.append((start, i - 1))
            start = None
    return found

def runs(values):
    return [(a + b) / 2 for a, b in spans(values)]

def column(x):
    return pixels[x::w][:h]

# Row 0.5 cm below the page origin (2 cm from the paper's top) crosses board 1's six side
# marks; the inner pair is pass 0, on the board edges.
row = runs(pixels[int(2.0 * dot) * w:][:w])
assert len(row) == 6, row
# Column 0.5 cm right of the page origin crosses the top and bottom marks of both boards.
col = runs(column(int(2.0 * dot)))
assert len(col) == 12, col
widths = [row[3] - row[2]]
heights = [col[3] - col[2], col[9] - col[8]]
for size, cm in [(s, 16.0) for s in widths] + [(s, 10.0) for s in heights]:
    assert abs(size - cm * dot) <= 1.0, (size, cm * dot)
# Board 1 is black from edge to edge, under its marks.
board = max(spans(pixels[int(7.5 * dot) * w:][:w]), key=lambda s: s[1] - s[0])
assert abs(board[0] - row[2]) <= 2 and abs(board[1] - row[3]) <= 2, (board, row)
PY

# --marks adds board 1's scale bar below it, its zero tick at page point (2, 11.35) cm, pixel
# (265, 758); without it the sheet stays as it was.
"$cli" sheet "$data/block.pla" "$tmp/m.bmp" --dpi 150 --marks || fail "sheet --marks exited with $?"
"$cli" sheet "$data/block.pla" "$tmp/plain.bmp" --dpi 150 || fail "sheet exited with $?"
expect "$tmp/m.bmp" 265 762 k
expect "$tmp/plain.bmp" 265 762 w

# A top and a bottom of one process get registration crosses: board 2's block spans 1 to 5 cm
# across and 1 to 3 cm down, so one cross is centred 2 mm above and left of it, at board pixel
# (47, 47), page pixel (194, 1062); board 1 has it mirrored, at column 943 - 47 of the board,
# page pixel (1043, 194). Toner on both sides leaves the block black and board 2 white.
"$cli" sheet "$data/block.pla" "$tmp/r.bmp" --dpi 150 --board1 toner,oben --board2 toner,unten ||
    fail "sheet --board1 --board2 exited with $?"
expect "$tmp/r.bmp" 194 1062 k
expect "$tmp/r.bmp" 1043 194 k
expect "$tmp/r.bmp" 324 1133 k
expect "$tmp/plain.bmp" 194 1062 w
"$cli" sheet "$data/block.pla" "$tmp/n.bmp" --dpi 150 --board1 toner,oben --board2 toner,unten \
    --no-registration || fail "sheet --no-registration exited with $?"
expect "$tmp/n.bmp" 194 1062 w
# A negative film inverts the block on a black board 2, the cross white on it.
"$cli" sheet "$data/block.pla" "$tmp/neg.bmp" --dpi 150 --board1 negativ,oben --board2 negativ,unten ||
    fail "sheet negativ exited with $?"
expect "$tmp/neg.bmp" 620 1311 k
expect "$tmp/neg.bmp" 324 1133 w
expect "$tmp/neg.bmp" 194 1062 w
expect "$tmp/neg.bmp" 200 1070 k
# The drop-downs' own names count as the words do.
"$cli" sheet "$data/block.pla" "$tmp/named.bmp" --dpi 150 --board1 Negativ-Film,Oben \
    --board2 negativ,Unten || fail "sheet Negativ-Film,Oben exited with $?"
cmp -s "$tmp/neg.bmp" "$tmp/named.bmp" || fail "Negativ-Film,Oben is not negativ,oben"

# Wrong arguments are usage errors; a missing layout is a failure with the class library's text.
for args in "sheet" "sheet a.pla out.gif" "sheet a.pla out.bmp --dpi 0" "sheet a.pla o.bmp --x" \
    "sheet a.pla o.bmp --board1 toner" "sheet a.pla o.bmp --board2 film,oben"; do
    # shellcheck disable=SC2086
    "$cli" $args > /dev/null 2>&1
    rc=$?
    [ $rc -eq 2 ] || fail "'$args': exit $rc, not 2"
done
err=$("$cli" sheet "$tmp/none.pla" "$tmp/x.bmp" 2>&1)
[ $? -eq 1 ] && [[ $err == "Cannot open file $tmp/none.pla"* ]] || fail "missing layout: $err"
echo "sheet: ok"

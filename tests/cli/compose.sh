#!/usr/bin/env bash
# compose builds a layout from a description: each piece option gives the piece the import makes
# with the same choices (compared through describe, which writes the pieces in the import's own
# form), the placement lands in the head, defaults are the window's, a sheet is the one sheet
# writes of the composed layout, describe gives every layout fixture back byte for byte, and each
# fault of a description is one line naming file, line, column and key, exit 1, nothing written.
set -u
cli=$1
pictures=$(cd "$(dirname "$0")/../picture/data" && pwd)
layouts=$(cd "$(dirname "$0")/data" && pwd)
gerbers=$(cd "$(dirname "$0")/../gerber/data" && pwd)
docs=$(cd "$(dirname "$0")/../../docs" && pwd)
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $*"; exit 1; }
cd "$tmp" || exit 1
cp "$pictures"/rgb600.png "$pictures"/rgb600.bmp "$pictures"/two.pdf "$pictures"/square-mm.svg "$pictures"/grey16.png .
cp "$gerbers"/arc-stroke.gbr "$gerbers"/drill-kicad.drl .
# A 2 mm pad with a 1 mm hole: each way of showing the hole gives other pixels.
printf '%%FSLAX26Y26*%%\n%%MOMM*%%\n%%ADD10C,2*%%\nD10*\nX0Y0D03*\nM02*\n' > pad.gbr
printf 'M48\nMETRIC\nT1C1.0\n%%\nT1\nX0.0Y0.0\nM30\n' > hole.drl

# Writes a description of one piece on board 1 from the keys given, one per ';'.
one_piece() {
    printf '[[board1.piece]]\n' > one.toml
    tr ';' '\n' <<< "$1" >> one.toml
}

# keys of the piece | the import's options for the same piece | what info shows of its head
checked=0
while IFS='|' read -r keys options head; do
    [ -z "$keys" ] && continue
    one_piece "$keys"
    rm -rf one.pla one-1-1.bmp want.bmp
    "$cli" compose one.toml one.pla 2> err || fail "$keys: exit $?: $(cat err)"
    file=$(sed -n 's/^file = "\(.*\)"$/\1/p' one.toml)
    # shellcheck disable=SC2086
    "$cli" import "$file" want.bmp $options 2> /dev/null || fail "import $file $options failed"
    "$cli" describe one.pla || fail "$keys: describe failed"
    cmp -s one-1-1.bmp want.bmp || fail "$keys: the piece is not the import's with $options"
    [[ $("$cli" info one.pla) == *"$head"* ]] || fail "$keys: head $("$cli" info one.pla)"
    checked=$((checked + 1))
done <<TABLE
file = "rgb600.png"||"name":"rgb600.png","pixelWidth":300,"pixelHeight":200,"resolutionX":23622,"resolutionY":23622,"mirrorH":false,"mirrorV":false,"rotate90":false,"invert":false,"scaleX":1,"scaleY":1,"posX":0,"posY":0
file = "rgb600.bmp"||"name":"rgb600.bmp","pixelWidth":300,"pixelHeight":200,"resolutionX":23622
file = "rgb600.png";crop = { left = 40, top = 30, right = 139, bottom = 89 }|--crop 40,30,139,89|"pixelWidth":100,"pixelHeight":60
file = "rgb600.png";crop = { left = 200, top = 120 }|--crop 200,120,299,199|"pixelWidth":100,"pixelHeight":80
file = "rgb600.png";crop = { right = 5000 }|--crop 0,0,299,199|"pixelWidth":300
file = "rgb600.png";crop_mm = { left = 1, top = 1, right = 5, bottom = 4 }|--crop 23,23,118,94|"pixelWidth":96,"pixelHeight":72
file = "rgb600.png";crop_mm = { left = 0.5, right = 2.54 }|--crop 11,0,59,199|"pixelWidth":49
file = "rgb600.png";crop = { left = 200, top = 120, right = 259, bottom = 169 };threshold = 50|--crop 200,120,259,169 --threshold 50|"pixelWidth":60
file = "rgb600.png";crop = { left = 200, top = 120, right = 259, bottom = 169 };threshold = 49|--crop 200,120,259,169 --threshold 49|"pixelWidth":60
file = "two.pdf"|--dpi 1200|"pixelWidth":2400,"pixelHeight":1800,"resolutionX":47244
file = "two.pdf";dpi = 300;page = 2|--dpi 300 --page 2|"pixelWidth":600,"pixelHeight":450,"resolutionX":11811
file = "square-mm.svg";dpi = 600|--dpi 600|"name":"square-mm.svg","pixelWidth":945
file = "grey16.png";name = "Ätz-Seite €"||"name":"Ätz-Seite €","pixelWidth":300,"pixelHeight":200,"resolutionX":10000
file = "rgb600.png";x = 1.5;y = -2;scale_x = 2;scale_y = 0.25||"scaleX":2,"scaleY":0.25,"posX":1.5,"posY":-2
file = "rgb600.png";mirror_h = true;turn = true||"mirrorH":true,"mirrorV":false,"rotate90":true,"invert":false
file = "rgb600.png";mirror_v = true;invert = true||"mirrorH":false,"mirrorV":true,"rotate90":false,"invert":true
file = "$pictures/rgb600.png"||"name":"rgb600.png","pixelWidth":300
file = "rgb600.png";grow = 50|--grow 50|"pixelWidth":300,"pixelHeight":200
file = "rgb600.png";crop = { left = 40, top = 30, right = 139, bottom = 89 };grow = -200|--crop 40,30,139,89 --grow -200|"pixelWidth":100
file = "pad.gbr"||"name":"pad.gbr","pixelWidth":189,"pixelHeight":189,"resolutionX":47244,"resolutionY":47244
file = "pad.gbr";drill = ["hole.drl"]|--drill hole.drl|"pixelWidth":189
file = "pad.gbr";drill = ["hole.drl"];holes = "dot:0.6"|--drill hole.drl --holes dot:0.6|"pixelWidth":189
file = "pad.gbr";drill = ["hole.drl", "drill-kicad.drl"];holes = "full"|--drill hole.drl --drill drill-kicad.drl --holes full|"pixelWidth":189
file = "pad.gbr";drill = ["hole.drl"];holes = "none";dpi = 600;margin = 0.5|--drill hole.drl --holes none --dpi 600 --margin 0.5|"pixelWidth":71,"pixelHeight":71,"resolutionX":23622
file = "pad.gbr";outline = "arc-stroke.gbr";name = "Kupfer"|--outline arc-stroke.gbr|"name":"Kupfer","pixelWidth":193
file = "drill-kicad.drl";dpi = 254.5;x = 2|--dpi 254.5|"name":"drill-kicad.drl"
TABLE
[ $checked -eq 26 ] || fail "only $checked piece cases ran"

# A Gerber piece is cut as the crop dialog cuts the picture the Gerber import makes.
"$cli" import pad.gbr pad.bmp || fail "import pad.gbr"
for crop in "crop = { left = 10, top = 20, right = 109, bottom = 79 }|--crop 10,20,109,79" \
            "crop_mm = { left = 1, top = 0.5, right = 3, bottom = 2.5 }|--crop-mm 1,0.5,3,2.5" \
            "crop = { left = 150 }|--crop 150,0,188,188"; do
    one_piece "file = \"pad.gbr\";${crop%|*}"
    rm -f one-1-1.bmp
    "$cli" compose one.toml one.pla && "$cli" describe one.pla || fail "${crop%|*}: compose"
    # shellcheck disable=SC2086
    "$cli" import pad.bmp want.bmp ${crop#*|} || fail "import pad.bmp ${crop#*|}"
    cmp -s one-1-1.bmp want.bmp || fail "${crop%|*}: not the crop of the Gerber import's picture"
done

# A picture without a resolution is said as the window says it, after the piece's place.
one_piece 'file = "grey16.png"'
"$cli" compose one.toml one.pla 2> err || fail "grey16.png: exit $?"
[ "$(cat err)" = "one.toml:1:1: board1.piece[1]: Keine Auflösung im Bild gespeichert. Nehme 254 dpi als Auflösung an." ] ||
    fail "grey16.png said: $(cat err)"

# Relative sources are found beside the description, wherever compose runs; texts and boards.
mkdir -p sub/art && cp rgb600.png sub/art/top.png
cat > sub/board.toml <<'EOF'
title = "Blinker"
foot1 = "Oberseite"
foot2 = "Tab\there"
[board1]
black = true
[[board1.piece]]
file = "art/top.png"
[board2]
[[board2.piece]]
file = "art/top.png"
mirror_h = true
[[board2.piece]]
file = "art/top.png"
x = 8
EOF
(cd / && "$cli" compose "$tmp/sub/board.toml" "$tmp/board.pla") || fail "sub/board.toml: exit $?"
info=$("$cli" info board.pla)
[[ $info == *'"foot1":"Oberseite","foot2":"Tab\u0009here","title":"Blinker"'* ]] || fail "texts: $info"
[[ $info == '{"boards":[[{"name":"top.png"'*'}],[{"name":"top.png"'*'"mirrorH":true'*'},{"name":"top.png"'*'"posX":8'* ]] ||
    fail "boards: $info"

# A sheet is what sheet writes of the composed layout, with the description's black boards.
for ext in pdf png bmp; do
    "$cli" compose sub/board.toml "board.$ext" --dpi 150 --correct 1.01,0.99 || fail "compose .$ext"
    "$cli" sheet board.pla "want.$ext" --dpi 150 --correct 1.01,0.99 --black1 || fail "sheet .$ext"
    cmp -s "board.$ext" "want.$ext" || fail "compose to .$ext differs from sheet"
done
# A process and side set the preset on the pieces as the drop-down does (a piece whose mirroring
# changes moves to its mirror image about the board's centre line, 16 cm - 1 cm - 1.27 cm), and the
# sheet is the one sheet writes with the same --board1/--board2: registration crosses, black.
# The drop-down's names count as the words do; board 1 is "oben" and board 2 "unten" unless told.
words() { case $1 in Negativ-Film) echo negativ ;; *) echo "$1" | tr '[:upper:]' '[:lower:]' ;; esac; }
for row in 'toner|oben|toner|unten|"mirrorH":true,"mirrorV":false,"rotate90":false,"invert":false,"scaleX":1,"scaleY":1,"posX":13.7299976|"mirrorH":false,"mirrorV":false,"rotate90":false,"invert":false,"scaleX":1,"scaleY":1,"posX":1' \
           'Negativ-Film|Unten|positiv|Oben|"mirrorH":false,"mirrorV":false,"rotate90":false,"invert":true,"scaleX":1,"scaleY":1,"posX":1|"mirrorH":true,"mirrorV":false,"rotate90":false,"invert":false,"scaleX":1,"scaleY":1,"posX":13.7299976' \
           'negativ||frei||"mirrorH":true,"mirrorV":false,"rotate90":false,"invert":true,"scaleX":1,"scaleY":1,"posX":13.7299976|"mirrorH":false,"mirrorV":false,"rotate90":false,"invert":false,"scaleX":1,"scaleY":1,"posX":1'; do
    IFS='|' read -r process1 side1 process2 side2 head1 head2 <<< "$row"
    {
        printf '[board1]\nprocess = "%s"\n' "$process1"
        [ -n "$side1" ] && printf 'side = "%s"\n' "$side1"
        printf '[[board1.piece]]\nfile = "rgb600.png"\nx = 1\n[board2]\nprocess = "%s"\n' "$process2"
        [ -n "$side2" ] && printf 'side = "%s"\n' "$side2"
        printf '[[board2.piece]]\nfile = "rgb600.png"\nx = 1\n'
    } > used.toml
    "$cli" compose used.toml used.pla || fail "$row: compose"
    info=$("$cli" info used.pla)
    [[ $info == *"$head1"*"$head2"* ]] || fail "$row: heads $info"
    use1="$(words "$process1"),${side1:-oben}"
    use2="$(words "$process2"),${side2:-unten}"
    sed '/^process/d;/^side/d' used.toml > plain.toml
    "$cli" compose plain.toml plain.pla || fail "$row: compose without process"
    "$cli" compose used.toml used.png --dpi 100 || fail "$row: compose a sheet"
    "$cli" sheet plain.pla want.png --dpi 100 --board1 "$use1" --board2 "$use2" ||
        fail "$row: sheet --board1 $use1 --board2 $use2"
    cmp -s used.png want.png || fail "$row: the sheet differs from sheet --board1 $use1 --board2 $use2"
    # The proof marks name the file and the minute: the layout gets the description's name, and
    # a minute that turns between the two is tried once more.
    mkdir -p marks && cp plain.pla marks/used.toml
    for try in 1 2; do
        "$cli" compose used.toml used.png --dpi 100 --marks &&
            "$cli" sheet marks/used.toml want.png --dpi 100 --marks --board1 "$use1" --board2 "$use2" ||
            fail "$row: --marks"
        cmp -s used.png want.png && break
        [ $try -eq 2 ] && fail "$row: the proof marks differ from sheet's"
    done
done
# "Schwarz" given stands against the preset, as when it is unticked after choosing the process.
printf '[board1]\nprocess = "negativ"\nblack = false\n[[board1.piece]]\nfile = "rgb600.png"\n' > white.toml
"$cli" compose white.toml white.pla && "$cli" compose white.toml white.png --no-registration ||
    fail "negativ with black = false"
"$cli" sheet white.pla want.png --no-registration || fail "sheet white.pla"
cmp -s white.png want.png || fail "black = false did not stand against the negative's preset"

# --printer takes the factors the window stored, from its settings file (written here as Qt
# writes it: the name percent-encoded, then %25 and \ for the INI key).
mkdir -p config/Veltrano
printf '[PrinterCorrection]\nB%%25C3%%25BCro%%25202%%252FOst\\X=1.01\nB%%25C3%%25BCro%%25202%%252FOst\\Y=0.99\n' \
    > config/Veltrano/Veltrano.conf
XDG_CONFIG_HOME=$tmp/config "$cli" compose sub/board.toml printer.png --dpi 150 --printer "Büro 2/Ost" ||
    fail "compose --printer"
"$cli" compose sub/board.toml correct.png --dpi 150 --correct 1.01,0.99 || fail "compose --correct"
cmp -s printer.png correct.png || fail "--printer did not take the stored factors"
XDG_CONFIG_HOME=$tmp/config "$cli" compose sub/board.toml none.png --printer Laser 2> err
[ $? -eq 1 ] && [ ! -e none.png ] &&
    [ "$(cat err)" = "No usable correction is stored for the printer Laser in $tmp/config/Veltrano/Veltrano.conf" ] ||
    fail "an unknown printer: $(cat err)"
"$cli" compose sub/board.toml none.png --printer Laser --correct 1,1 2> err
[ $? -eq 2 ] && grep -q "exclude each other" err || fail "--printer with --correct was taken"
"$cli" compose sub/board.toml plain.png || fail "compose without options"
"$cli" sheet board.pla want.png --black1 || fail "sheet without options"
cmp -s plain.png want.png || fail "the default sheet differs from sheet's"

# describe then compose gives every layout fixture back, byte for byte, with the pieces beside
# the description or in a folder of their own.
for layout in "$layouts"/*.pla; do
    name=$(basename "$layout" .pla)
    cp "$layout" "$name.pla"
    "$cli" describe "$name.pla" --pieces "parts-$name" || fail "describe $name.pla"
    "$cli" compose "$name.toml" "$name-back.pla" || fail "compose $name.toml: $(cat err)"
    cmp -s "$layout" "$name-back.pla" || fail "$name.pla does not come back from its description"
    mkdir -p beside && cp "$layout" beside/
    "$cli" describe "beside/$name.pla" && "$cli" compose "beside/$name.toml" "beside/back.pla" ||
        fail "describe beside $name.pla"
    cmp -s "$layout" beside/back.pla || fail "$name.pla with pieces beside does not come back"
done

# Layouts made here: names and texts with every kind of byte a description must escape, floats
# at the edges of their range, and two that no description can give back.
python3 - <<'MAKE'
import struct, zlib
def piece(name, res=10000, scale=(1.0, 1.0), pos=(0.0, 0.0)):
    bmp = (b"BM" + struct.pack("<IHHI", 66, 0, 0, 62)
           + struct.pack("<IiiHHIIiiII", 40, 3, 1, 1, 1, 0, 4, 0, 0, 2, 0)
           + bytes([0, 0, 0, 0, 255, 255, 255, 0]) + bytes([0x40, 0, 0, 0]))
    return (struct.pack("<IIII", 3, 1, res, res) + bytes(4) + struct.pack("<ffff", *scale, *pos)
            + bytes([len(name)]) + name + bmp)
def write(path, board1, board2=(), texts=(b"", b"", b"")):
    body = struct.pack("<H", len(board1)) + b"".join(board1)
    body += struct.pack("<H", len(board2)) + b"".join(board2)
    body += b"".join(bytes([len(t)]) + t for t in texts)
    open(path, "wb").write(struct.pack("<I", len(body)) + zlib.compress(body, 1))
tiny = struct.unpack("<f", bytes([1, 0, 0, 0]))[0]
write("edges.pla", [piece(b'\x81\x8d\x8f\x90\x9d\x7f"\\\t\x01\xff\x80', pos=(-0.0, tiny)),
                    piece(b"x" * 255, scale=(3.4028234663852886e38, -1.1754943508222875e-38),
                          pos=(0.1, 1e-7))],
      [piece(b"b", res=4294967295)], (b"\x9d\n\r", b"\x00 \x1f", b"[board1]\n# x"))
write("zero.pla", [piece(b"z", res=0)])
write("nan.pla", [], [piece(b"n", pos=(float("nan"), 0.0))])
MAKE
"$cli" describe edges.pla || fail "describe edges.pla"
"$cli" compose edges.toml edges-back.pla 2> err || fail "compose edges.toml: $(cat err)"
cmp -s edges.pla edges-back.pla || fail "edges.pla does not come back from its description"
for refused in zero:"board 1, piece 1 has no resolution; a picture cannot give it back" \
               nan:"board 2, piece 1 has a position or scale that is no finite number"; do
    "$cli" describe "${refused%%:*}.pla" 2> err
    [ $? -eq 1 ] && [ "$(cat err)" = "${refused#*:}" ] || fail "${refused%%:*}.pla: $(cat err)"
    [ ! -e "${refused%%:*}.toml" ] && [ ! -e "${refused%%:*}-1-1.bmp" ] ||
        fail "${refused%%:*}.pla left files"
done

# Faults of a description: one line, exit 1, no output file.
cat > fault.toml <<'EOF'
title = "ok"
EOF
missing="$tmp/nowhere.png"
while IFS='|' read -r body message; do
    [ -z "$body" ] && continue
    printf '%b\n' "$body" > fault.toml
    rm -f out.pla
    "$cli" compose fault.toml out.pla > out 2> err
    rc=$?
    [ $rc -eq 1 ] || fail "$body: exit $rc: $(cat err)"
    [ "$(cat err)" = "$message" ] || fail "$body: said '$(cat err)', not '$message'"
    [ ! -e out.pla ] && [ ! -s out ] || fail "$body: wrote something"
    checked=$((checked + 1))
done <<TABLE
titel = "x"|fault.toml:1:1: titel: unknown key; expected one of title, foot1, foot2, board1, board2
title = 3|fault.toml:1:9: title: expected text in quotes
foot2 = "Ā"|fault.toml:1:9: foot2: expected characters that a layout file holds (Windows-1252)
[board3]|fault.toml:1:2: board3: unknown key; expected one of title, foot1, foot2, board1, board2
[board1]\\nblack = "yes"|fault.toml:2:9: board1.black: expected true or false
[board1]\\ncolour = "red"|fault.toml:2:1: board1.colour: unknown key; expected one of black, process, side, piece
[board1]\\nprocess = "laser"|fault.toml:2:11: board1.process: expected "toner", "positiv", "negativ" or "frei" (or "Toner-Transfer", "Positiv-Fotolack", "Negativ-Film", "Frei")
[board2]\\nprocess = "toner"\\nside = "links"|fault.toml:3:8: board2.side: expected "oben" or "unten" (or "Oben", "Unten")
[board1]\\nside = true|fault.toml:2:8: board1.side: expected text in quotes
[board1]\\npiece = 3|fault.toml:2:9: board1.piece: expected tables, each begun by [[board1.piece]]
[[board2.piece]]\\nname = "x"|fault.toml:1:1: board2.piece[1].file: expected the picture's file name
[[board1.piece]]\\nfile = "$missing"|fault.toml:2:8: board1.piece[1].file: Cannot open file $missing
[[board1.piece]]\\nfile = "rgb600.png"\\n[[board1.piece]]\\nfile = "none.png"|fault.toml:4:8: board1.piece[2].file: Cannot open file none.png
[[board1.piece]]\\nfile = "rgb600.png"\\nsize = 3|fault.toml:3:1: board1.piece[1].size: unknown key; expected one of file, page, dpi, threshold, grow, drill, holes, outline, margin, crop, crop_mm, x, y, scale_x, scale_y, mirror_h, mirror_v, turn, invert, name
[[board1.piece]]\\nfile = "rgb600.png"\\ngrow = 201|fault.toml:3:8: board1.piece[1].grow: expected a whole number from -200 to 200
[[board1.piece]]\\nfile = "rgb600.png"\\ngrow = 1.5|fault.toml:3:8: board1.piece[1].grow: expected a whole number from -200 to 200
[[board1.piece]]\\nfile = "rgb600.png"\\ndrill = ["hole.drl"]|fault.toml:3:9: board1.piece[1].drill: does not apply to pictures, only to Gerber and Excellon files
[[board1.piece]]\\nfile = "rgb600.png"\\nmargin = 1|fault.toml:3:10: board1.piece[1].margin: does not apply to pictures, only to Gerber and Excellon files
[[board1.piece]]\\nfile = "pad.gbr"\\ngrow = 20|fault.toml:3:8: board1.piece[1].grow: does not apply to Gerber and Excellon files, only to pictures
[[board1.piece]]\\nfile = "pad.gbr"\\nthreshold = 50|fault.toml:3:13: board1.piece[1].threshold: does not apply to Gerber and Excellon files, only to pictures
[[board1.piece]]\\nfile = "pad.gbr"\\ndpi = 20|fault.toml:3:7: board1.piece[1].dpi: expected a number from 25 to 9600
[[board1.piece]]\\nfile = "pad.gbr"\\nholes = "half"|fault.toml:3:9: board1.piece[1].holes: expected "dot", "dot:MM" with MM from 0 to 10, "full" or "none"
[[board1.piece]]\\nfile = "pad.gbr"\\nholes = "dot:11"|fault.toml:3:9: board1.piece[1].holes: expected "dot", "dot:MM" with MM from 0 to 10, "full" or "none"
[[board1.piece]]\\nfile = "pad.gbr"\\ndrill = "hole.drl"|fault.toml:3:9: board1.piece[1].drill: expected a list of texts in quotes, ["a", "b"]
[[board1.piece]]\\nfile = "pad.gbr"\\ndrill = ["hole.drl", 3]|fault.toml:3:22: board1.piece[1].drill[2]: expected text in quotes
[[board1.piece]]\\nfile = "pad.gbr"\\ndrill = ["hole.drl", "none.drl"]|fault.toml:3:22: board1.piece[1].drill[2]: Cannot open file none.drl
[[board1.piece]]\\nfile = "pad.gbr"\\noutline = "none.gbr"|fault.toml:3:11: board1.piece[1].outline: Cannot open file none.gbr
[[board1.piece]]\\nfile = "pad.gbr"\\nmargin = 101|fault.toml:3:10: board1.piece[1].margin: expected a number from 0 to 100
[[board1.piece]]\\nfile = "pad.gbr"\\ndrill = ["rgb600.png"]|fault.toml:3:10: board1.piece[1].drill[1]: rgb600.png: Weder eine Gerber- noch eine Excellon-Datei.
[[board1.piece]]\\nfile = "rgb600.png"\\nthreshold = 101|fault.toml:3:13: board1.piece[1].threshold: expected a whole number from 0 to 100
[[board1.piece]]\\nfile = "rgb600.png"\\nthreshold = 50.5|fault.toml:3:13: board1.piece[1].threshold: expected a whole number from 0 to 100
[[board1.piece]]\\nfile = "rgb600.png"\\ndpi = 500|fault.toml:3:7: board1.piece[1].dpi: expected one of 300, 600, 1200, 2400
[[board1.piece]]\\nfile = "rgb600.png"\\npage = 0|fault.toml:3:8: board1.piece[1].page: expected a whole number from 1 to 1073741824
[[board1.piece]]\\nfile = "two.pdf"\\npage = 3|fault.toml:1:1: board1.piece[1]: two.pdf: Die PDF-Datei hat keine Seite 3.
[[board1.piece]]\\nfile = "rgb600.png"\\ndpi = 300|fault.toml:1:1: board1.piece[1]: --dpi does not apply to PNG files, only to PDF and SVG
[[board1.piece]]\\nfile = "rgb600.png"\\ncrop = { left = -1 }|fault.toml:3:17: board1.piece[1].crop.left: expected a whole number from 0 to 1073741824
[[board1.piece]]\\nfile = "rgb600.png"\\ncrop = { left = 10, right = 9 }|fault.toml:3:29: board1.piece[1].crop.right: expected a column from left on
[[board1.piece]]\\nfile = "rgb600.png"\\ncrop = { top = 10, bottom = 9 }|fault.toml:3:29: board1.piece[1].crop.bottom: expected a row from top on
[[board1.piece]]\\nfile = "rgb600.png"\\ncrop = { wide = 9 }|fault.toml:3:10: board1.piece[1].crop.wide: unknown key; expected one of left, top, right, bottom
[[board1.piece]]\\nfile = "rgb600.png"\\ncrop = [1, 2, 3, 4]|fault.toml:3:8: board1.piece[1].crop: expected a table
[[board1.piece]]\\nfile = "rgb600.png"\\ncrop_mm = { left = 3, right = 3 }|fault.toml:3:31: board1.piece[1].crop_mm.right: expected an edge right of left
[[board1.piece]]\\nfile = "rgb600.png"\\ncrop = {}\\ncrop_mm = {}|fault.toml:4:11: board1.piece[1].crop_mm: expected either crop or crop_mm, not both
[[board1.piece]]\\nfile = "rgb600.png"\\nx = nan|fault.toml:3:5: board1.piece[1].x: expected a finite number
[[board1.piece]]\\nfile = "rgb600.png"\\nscale_y = 1e39|fault.toml:3:11: board1.piece[1].scale_y: expected a finite number
[[board1.piece]]\\nfile = "rgb600.png"\\nturn = 1|fault.toml:3:8: board1.piece[1].turn: expected true or false
[[board1.piece]]\\nfile = "rgb600.png"\\nname = "$(printf 'n%.0s' {1..256})"|fault.toml:3:8: board1.piece[1].name: expected at most 255 characters
title = "a"\\ntitle = "b"|fault.toml:2:9: Error while parsing key-value pair: cannot redefine existing string 'title'
title = "a|fault.toml:1:11: Error while parsing string: unescaped control characters other than TAB (U+0009) are explicitly prohibited
TABLE
[ $checked -eq 74 ] || fail "only $checked cases ran"

# The two-layer example of docs/compose.md composes, with fixtures standing in for its pictures.
mkdir -p doc/plot doc/gerber
cp two.pdf doc/plot/blinker-B_Cu.pdf && cp rgb600.png doc/logo.png
cp "$gerbers"/small-board.gbr doc/gerber/blinker-F_Cu.gbr && cp drill-kicad.drl doc/gerber/blinker-PTH.drl &&
    cp arc-stroke.gbr doc/gerber/blinker-Edge_Cuts.gbr
sed -n '/^```toml$/,/^```$/p' "$docs/compose.md" | sed '1d;$d' > doc/board.toml
"$cli" compose doc/board.toml doc/board.pla || fail "the example of docs/compose.md"
[[ $("$cli" info doc/board.pla) == *'"name":"Oberseite"'*'"mirrorH":true'*'"name":"Unterseite"'*'"mirrorH":false'*'"name":"logo.png"'* ]] ||
    fail "the example's pieces: $("$cli" info doc/board.pla)"

# A missing description, and options that only a sheet takes.
"$cli" compose nowhere.toml out.pla 2> err
[ $? -eq 1 ] && [ "$(cat err)" = "Cannot open file nowhere.toml" ] || fail "missing description: $(cat err)"
one_piece 'file = "rgb600.png"'
"$cli" compose one.toml out.pla --dpi 300 2> err
[ $? -eq 2 ] && [ ! -e out.pla ] || fail "--dpi with a layout file was taken"
"$cli" compose one.toml out.tif 2> err
[ $? -eq 2 ] || fail "a .tif was taken"
echo "compose: ok"

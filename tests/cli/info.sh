#!/usr/bin/env bash
# info prints the whole layout as one JSON object; failures go to stderr with exit 1.
set -u
cli=$1
data=$(dirname "$0")/data
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

# Names and texts arrive as UTF-8 from Windows-1252 with quotes, backslashes and tabs escaped;
# floats read back exactly; bmpCrc32 is the checksum of the embedded 1-bit BMP.
expected='{"boards":[[{"name":"a.bmp","pixelWidth":8,"pixelHeight":2,"resolutionX":10000,"resolutionY":10000,"mirrorH":false,"mirrorV":false,"rotate90":false,"invert":false,"scaleX":1,"scaleY":1,"posX":2.5,"posY":0.5,"bmpCrc32":391448983}],[{"name":"Ätz \"q\"\\.bmp","pixelWidth":40,"pixelHeight":5,"resolutionX":11811,"resolutionY":11811,"mirrorH":true,"mirrorV":false,"rotate90":true,"invert":true,"scaleX":0.5,"scaleY":-2,"posX":1.25,"posY":3,"bmpCrc32":1676741174}]],"foot1":"Fußnote groß","foot2":"","title":"Titel\u0009€"}'
out=$("$cli" info "$data/two.pla") || fail "info exited with $?"
[ "$out" = "$expected" ] || fail "info printed: $out"

# Damaged and missing files: the error text on stderr, nothing on stdout, exit 1.
head -c 40 "$data/two.pla" > "$tmp/cut.pla"
head -c 3 "$data/two.pla" > "$tmp/tiny.pla"
printf '\x07\x00\x00\x00\x12\x34\x56' > "$tmp/header.pla"
while IFS='|' read -r file text; do
    "$cli" info "$file" > "$tmp/out" 2> "$tmp/err"
    rc=$?
    [ $rc -eq 1 ] || fail "$file: exit $rc"
    [ ! -s "$tmp/out" ] || fail "$file: wrote to stdout"
    [ "$(cat "$tmp/err")" = "$text" ] || fail "$file: stderr $(cat "$tmp/err")"
done <<CASES
$tmp/cut.pla|Stream read error
$tmp/tiny.pla|Stream read error
$tmp/header.pla|data error
$tmp/none.pla|Cannot open file $tmp/none.pla
CASES

# A layout whose one piece is a 32768 x 32768 pixel bitmap, 128 MB in memory: info checksums it
# while streaming its stored form, so it runs in as little address space as board, too little
# for that form held whole beside the bitmap. The checksum is that of the bytes in the file.
crc=$(python3 - "$tmp/big.pla" <<'PY'
import struct, sys, zlib
side = 32768
stride = side // 8
pixels = stride * side
bmp = (b"BM" + struct.pack("<IHHI", 62 + pixels, 0, 0, 62)
       + struct.pack("<IiiHHIIiiII", 40, side, side, 1, 1, 0, pixels, 0, 0, 2, 0)
       + bytes([0, 0, 0, 0, 255, 255, 255, 0]))
head = struct.pack("<HIIII", 1, side, side, 10000, 10000) + bytes(4)
head += struct.pack("<ffff", 1, 1, 0, 0) + b"\x07big.bmp" + bmp
tail = struct.pack("<H", 0) + bytes(3)
rows = bytes([0x5A, 0xC3]) * (stride // 2) * 256
squeeze = zlib.compressobj(1)
crc = zlib.crc32(bmp)
with open(sys.argv[1], "wb") as out:
    out.write(struct.pack("<I", len(head) + pixels + len(tail)) + squeeze.compress(head))
    for _ in range(side // 256):
        crc = zlib.crc32(rows, crc)
        out.write(squeeze.compress(rows))
    out.write(squeeze.compress(tail) + squeeze.flush())
print(crc)
PY
)
limit=$((200 * 1024))  # KB: room for the bitmap and the program, not for a second 128 MB
(ulimit -v $limit && "$cli" board "$tmp/big.pla" 1 16 10 "$tmp/big.bmp") || fail "board needs more"
out=$(ulimit -v $limit && "$cli" info "$tmp/big.pla") || fail "info needs more than board"
[[ $out == *"\"bmpCrc32\":$crc}"* ]] || fail "info printed $out, not the checksum $crc"
# One 13 x 3 picture stored in the forms a BMP may take inside a layout: each piece prints the
# checksum of the writer's form of it, whether its rows are checksummed as they pass or decoded.
python3 - "$tmp/forms.pla" > "$tmp/forms.crc" <<'PY'
import struct, sys, zlib
width, height = 13, 3
rows = [bytes([0xA5, 0x38]), bytes([0xFF, 0xF8]), bytes([0x00, 0x40])]  # top-down, 1 = white
def bmp(stored_rows, bits, palette, height_field):
    pixels = b"".join(stored_rows)
    start = 14 + 40 + len(palette)
    return (b"BM" + struct.pack("<IHHI", start + len(pixels), 0, 0, start)
            + struct.pack("<IiiHHIIiiII", 40, width, height_field, 1, bits, 0, len(pixels), 0, 0,
                          len(palette) // 4, 0) + palette + pixels)
bw, wb = bytes([0, 0, 0, 0, 255, 255, 255, 0]), bytes([255, 255, 255, 0, 0, 0, 0, 0])
clean = [r + bytes(2) for r in rows]
def bits8(r):
    return bytes((r[x // 8] >> (7 - x % 8)) & 1 for x in range(width)).ljust(16, b"\0")
forms = {
    "writer": bmp(clean[::-1], 1, bw, height),
    "white first": bmp([bytes([r[0] ^ 0xFF, (r[1] ^ 0xFF) & 0xF8, 0, 0]) for r in rows[::-1]], 1,
                       wb, height),
    "dirty padding": bmp([r[:1] + bytes([r[1] | 0x07]) + b"\xff\x5a" for r in rows[::-1]], 1, bw,
                         height),
    # Clean rows before and after one that must be rewritten: each is checksummed once, in order.
    "dirty after clean": bmp([clean[2], rows[1][:1] + bytes([rows[1][1] | 0x07]) + b"\x01\x00",
                              clean[0]], 1, bw, height),
    "top-down": bmp(clean, 1, bw, -height),
    "8 bits": bmp([bits8(r) for r in rows[::-1]], 8, bw, height),
}
body = struct.pack("<H", len(forms))
for name, data in forms.items():
    body += struct.pack("<IIII", width, height, 10000, 10000) + bytes(4)
    body += struct.pack("<ffff", 1, 1, 0, 0) + bytes([len(name)]) + name.encode() + data
body += struct.pack("<H", 0) + bytes(3)
open(sys.argv[1], "wb").write(struct.pack("<I", len(body)) + zlib.compress(body, 1))
print(zlib.crc32(forms["writer"]))
PY
out=$("$cli" info "$tmp/forms.pla") || fail "info on the BMP forms exited with $?"
crc=$(cat "$tmp/forms.crc")
[ "$(grep -o '"bmpCrc32":[0-9]*' <<<"$out" | sort -u)" = "\"bmpCrc32\":$crc" ] ||
    fail "the BMP forms printed $out, not all the writer's checksum $crc"
echo "info: ok"

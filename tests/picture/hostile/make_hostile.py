#!/usr/bin/env python3
"""Writes the hostile and oversized pictures of the import's limit tests into a folder.

Each file is small, but makes a reader do a great deal of work or take a great deal of memory:
    operator-bomb.pdf    a compressed page of 3 million "save graphics state" operators
    huge-image.pdf       a page showing a 100000 x 100000 image of a few bytes
    nested-forms.pdf     forms that each draw the next one eight times, nine levels deep
    g4-at-cap.tif        Group 4, 48000 x 100000 white: exactly 600 MB at one bit a pixel
    g4-over-cap.tif      the same with one row more
    grey-24000.png       8-bit grey, 24000 x 24000: 576 MB, just under the cap
    progressive-10000.jpg  progressive, 10000 x 10000 in three full-size components: its
                         coefficients alone take 600 MB before a pixel is decoded
    external-image.svg   white, with an <image> naming a black picture beside it
    black.png            that black picture
    nanometre-track.svg  a board 88 mm wide in nanometre units with one 1 mm track
    a4-page.pdf          an A4 page with a black square: what must pass at 2400 dpi
    a4-rgb-1200.png      a true-colour A4 scan at 1200 dpi, 9921 x 14031: what must pass too
Usage: make_hostile.py FOLDER
"""
import os
import struct
import sys
import zlib


def pdf(objects):
    """A PDF of the given object bodies (object 1 first), with a correct cross-reference table."""
    out = bytearray(b"%PDF-1.4\n")
    offsets = []
    for number, body in enumerate(objects, start=1):
        offsets.append(len(out))
        out += b"%d 0 obj\n" % number + body + b"\nendobj\n"
    xref = len(out)
    out += b"xref\n0 %d\n0000000000 65535 f \n" % (len(objects) + 1)
    for offset in offsets:
        out += b"%010d 00000 n \n" % offset
    out += b"trailer\n<< /Size %d /Root 1 0 R >>\nstartxref\n%d\n%%%%EOF\n" % (len(objects) + 1, xref)
    return bytes(out)


def stream(dictionary, data, compress=True):
    if compress:
        data = zlib.compress(data, 9)
        dictionary += b" /Filter /FlateDecode"
    return b"<< %s /Length %d >>\nstream\n" % (dictionary, len(data)) + data + b"\nendstream"


def page_pdf(content, resources=b"", extra=()):
    """One A4 page with the content stream and resources; extra objects follow as 5, 6, ..."""
    return pdf([
        b"<< /Type /Catalog /Pages 2 0 R >>",
        b"<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
        b"<< /Type /Page /Parent 2 0 R /MediaBox [0 0 595 842] /Contents 4 0 R "
        b"/Resources << %s >> >>" % resources,
        stream(b"", content),
        *extra,
    ])


def operator_bomb():
    return page_pdf(b"q\n" * 3_000_000 + b"0 0 10 10 re f\n")


def huge_image():
    image = stream(b"/Type /XObject /Subtype /Image /Width 100000 /Height 100000 "
                   b"/ColorSpace /DeviceGray /BitsPerComponent 8", b"\x80" * 4096)
    return page_pdf(b"q 595 0 0 842 0 0 cm /Im0 Do Q\n", b"/XObject << /Im0 5 0 R >>", [image])


def nested_forms(levels=9, copies=8):
    forms = []
    for level in range(levels):
        number = 5 + level
        if level == levels - 1:
            body = b"0 0 1 1 re f\n"
            resources = b""
        else:
            body = b"q 0.9 0 0 0.9 1 1 cm /F Do Q\n" * copies
            resources = b"/Resources << /XObject << /F %d 0 R >> >>" % (number + 1)
        forms.append(stream(b"/Type /XObject /Subtype /Form /BBox [0 0 595 842] " + resources,
                            body))
    return page_pdf(b"/F Do\n", b"/XObject << /F 5 0 R >>", forms)


def g4_white(width, height):
    """A Group 4 TIFF of white rows: each row is one vertical-0 code, a single 1 bit."""
    data = b"\xff" * (height // 8) + (bytes([0xFF << (8 - height % 8) & 0xFF]) if height % 8 else b"")
    data += b"\x00\x10\x01"  # end of facsimile block
    entries = [
        (256, 4, 1, width), (257, 4, 1, height), (258, 3, 1, 1), (259, 3, 1, 4),
        (262, 3, 1, 0), (273, 4, 1, 0), (277, 3, 1, 1), (278, 4, 1, height),
        (279, 4, 1, len(data)),
    ]
    header = 8
    ifd = struct.pack("<H", len(entries))
    data_offset = header + 2 + 12 * len(entries) + 4
    for tag, kind, count, value in entries:
        if tag == 273:
            value = data_offset
        packed = struct.pack("<HHI", tag, kind, count)
        packed += struct.pack("<HH", value, 0) if kind == 3 else struct.pack("<I", value)
        ifd += packed
    ifd += struct.pack("<I", 0)
    return b"II*\x00" + struct.pack("<I", header) + ifd + data


def png_chunk(kind, data):
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))


def grey_png(side):
    packer = zlib.compressobj(9)
    row = b"\x00" + b"\xff" * side
    data = b"".join(packer.compress(row) for _ in range(side)) + packer.flush()
    return (b"\x89PNG\r\n\x1a\n" + png_chunk(b"IHDR", struct.pack(">IIBBBBB", side, side, 8, 0, 0, 0, 0))
            + png_chunk(b"IDAT", data) + png_chunk(b"IEND", b""))


def rgb_png(width, height):
    packer = zlib.compressobj(9)
    row = b"\x00" + b"\xff\x80\x00" * width
    data = b"".join(packer.compress(row) for _ in range(height)) + packer.flush()
    return (b"\x89PNG\r\n\x1a\n"
            + png_chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0))
            + png_chunk(b"IDAT", data) + png_chunk(b"IEND", b""))


def black_png():
    raw = b"".join(b"\x00" + b"\x00" * 4 for _ in range(4))
    return (b"\x89PNG\r\n\x1a\n" + png_chunk(b"IHDR", struct.pack(">IIBBBBB", 4, 4, 8, 0, 0, 0, 0))
            + png_chunk(b"IDAT", zlib.compress(raw)) + png_chunk(b"IEND", b""))


def marker(code, payload):
    return bytes([0xFF, code]) + struct.pack(">H", len(payload) + 2) + payload


def progressive_jpeg(side):
    """A progressive JPEG header whose first scan holds a few bytes: enough for the decoder to
    set up its coefficient buffers for the whole declared picture."""
    quant = marker(0xDB, b"\x00" + b"\x01" * 64)
    frame = marker(0xC2, struct.pack(">BHHB", 8, side, side, 3)
                   + b"".join(bytes([c, 0x11, 0]) for c in (1, 2, 3)))
    # A DC table with one code, "0", for difference category 0.
    huffman = marker(0xC4, b"\x00" + b"\x01" + b"\x00" * 15 + b"\x00")
    scan = marker(0xDA, b"\x03" + b"".join(bytes([c, 0x00]) for c in (1, 2, 3)) + b"\x00\x00\x00")
    return b"\xFF\xD8" + quant + frame + huffman + scan + b"\x00" * 64 + b"\xFF\xD9"


EXTERNAL_SVG = """<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink"
     width="1in" height="1in" viewBox="0 0 100 100">
  <image x="0" y="0" width="50" height="100" xlink:href="black.png"/>
  <image x="50" y="0" width="50" height="100" href="{folder}/black.png"/>
</svg>
"""

NANOMETRE_SVG = """<svg xmlns="http://www.w3.org/2000/svg" width="88mm" height="50mm"
     viewBox="0 0 88000000 50000000">
  <path d="M 4000000 25000000 L 84000000 25000000"
        style="fill:none;stroke:#000000;stroke-width:1000000;stroke-linecap:butt"/>
</svg>
"""


def main():
    folder = os.path.abspath(sys.argv[1])
    os.makedirs(folder, exist_ok=True)
    files = {
        "operator-bomb.pdf": operator_bomb(),
        "huge-image.pdf": huge_image(),
        "nested-forms.pdf": nested_forms(),
        "g4-at-cap.tif": g4_white(48000, 100000),
        "g4-over-cap.tif": g4_white(48000, 100001),
        "grey-24000.png": grey_png(24000),
        "progressive-10000.jpg": progressive_jpeg(10000),
        "black.png": black_png(),
        "external-image.svg": EXTERNAL_SVG.format(folder=folder).encode(),
        "nanometre-track.svg": NANOMETRE_SVG.encode(),
        "a4-page.pdf": page_pdf(b"0 g 100 100 200 200 re f\n"),
        "a4-rgb-1200.png": rgb_png(9921, 14031),
    }
    for name, data in files.items():
        with open(os.path.join(folder, name), "wb") as out:
            out.write(data)


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""Compares a 1-bit BMP of veltrano-cli with gerbv's PNG export of the same layer at the same dpi.

The two pictures are laid over each other with the corners of their black areas together (the
programs frame a picture differently), then at the shift of up to one pixel either way from there
that makes them agree best. A pixel counts as different only when it differs and lies more than one pixel
from an edge of gerbv's picture (a pixel with a neighbour of the other colour), so the two
programs' rounding at edges is not counted. Prints the count, the copper area of gerbv's picture
and their ratio in percent; exits 1 when the ratio is above the allowed percentage (default 0.15).
Usage: gerbvdiff.py OURS.bmp GERBV.png [ALLOWED_PERCENT]"""
import struct
import sys
import zlib


def read_bmp(path):
    data = open(path, "rb").read()
    offset, = struct.unpack_from("<I", data, 10)
    width, height = struct.unpack_from("<ii", data, 18)
    stride = (width + 31) // 32 * 4
    rows = []
    for row in range(abs(height)):
        line = data[offset + row * stride:]
        rows.append([not (line[x >> 3] >> (7 - (x & 7)) & 1) for x in range(width)])
    return rows[::-1] if height > 0 else rows


def read_png(path):
    data = open(path, "rb").read()
    assert data[:8] == b"\x89PNG\r\n\x1a\n"
    i, idat = 8, b""
    while i < len(data):
        size, = struct.unpack(">I", data[i:i + 4])
        kind = data[i + 4:i + 8]
        body = data[i + 8:i + 8 + size]
        if kind == b"IHDR":
            width, height, depth, colour = struct.unpack(">IIBB", body[:10])
            assert depth == 8 and colour in (2, 6), (depth, colour)
            channels = 3 if colour == 2 else 4
        elif kind == b"IDAT":
            idat += body
        i += 12 + size
    raw = zlib.decompress(idat)
    stride = width * channels
    previous = bytearray(stride)
    rows = []
    for y in range(height):
        kind = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for x in range(stride):
            a = line[x - channels] if x >= channels else 0
            b = previous[x]
            c = previous[x - channels] if x >= channels else 0
            if kind == 1:
                line[x] = (line[x] + a) & 255
            elif kind == 2:
                line[x] = (line[x] + b) & 255
            elif kind == 3:
                line[x] = (line[x] + (a + b) // 2) & 255
            elif kind == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[x] = (line[x] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append([line[x * channels] < 128 for x in range(width)])
        previous = line
    return rows


def edge_mask(theirs):
    height, width = len(theirs), len(theirs[0])
    return [[any(theirs[ny][nx] != theirs[y][x]
                 for ny in range(max(0, y - 1), min(height, y + 2))
                 for nx in range(max(0, x - 1), min(width, x + 2)))
             for x in range(width)] for y in range(height)]


def compare(ours, theirs, edges, dx, dy):
    differing = 0
    for y, row in enumerate(theirs):
        oy = y + dy
        mine_row = ours[oy] if 0 <= oy < len(ours) else []
        for x, theirs_black in enumerate(row):
            ox = x + dx
            mine = 0 <= ox < len(mine_row) and mine_row[ox]
            if mine != theirs_black and not edges[y][x]:
                differing += 1
    return differing


def dark_corner(rows):
    top = next((y for y, row in enumerate(rows) if any(row)), 0)
    left = min((row.index(True) for row in rows if any(row)), default=0)
    return left, top


def main():
    ours, theirs = read_bmp(sys.argv[1]), read_png(sys.argv[2])
    allowed = float(sys.argv[3]) if len(sys.argv) > 3 else 0.15
    copper = sum(sum(row) for row in theirs)
    edges = edge_mask(theirs)
    (our_left, our_top), (their_left, their_top) = dark_corner(ours), dark_corner(theirs)
    shift_x, shift_y = our_left - their_left, our_top - their_top
    best = min(compare(ours, theirs, edges, shift_x + dx, shift_y + dy)
               for dx in range(-1, 2) for dy in range(-1, 2))
    ratio = 100.0 * best / max(copper, 1)
    print(f"{best} {copper} {ratio:.4f}")
    return 0 if ratio <= allowed and copper > 0 else 1


if __name__ == "__main__":
    sys.exit(main())

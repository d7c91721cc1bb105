#!/usr/bin/env python3
"""Prints what a 1-bit BMP of veltrano-cli holds: width, height, both resolutions in pixels per
metre and the bounding box of its black pixels (left top right bottom, or "none")."""
import struct
import sys

data = open(sys.argv[1], "rb").read()
offset, = struct.unpack_from("<I", data, 10)
width, height, _, bits = struct.unpack_from("<iiHH", data, 18)
xppm, yppm = struct.unpack_from("<II", data, 38)
palette = [struct.unpack_from("<I", data, 54 + 4 * i)[0] & 0xFFFFFF for i in range(2)]
assert bits == 1, bits
stride = (width + 31) // 32 * 4
assert palette == [0, 0xFFFFFF], palette
used = (width + 7) // 8
box = None
for row in range(abs(height)):
    y = abs(height) - 1 - row if height > 0 else row
    line = bytearray(data[offset + row * stride: offset + row * stride + used])
    if width % 8:
        line[-1] |= 0xFF >> (width % 8)
    # Whole white bytes are skipped; only the first and last dark bytes are looked into.
    first = next((i for i, b in enumerate(line) if b != 0xFF), None)
    if first is None:
        continue
    last = max(i for i, b in enumerate(line) if b != 0xFF)
    left = min(x for x in range(8 * first, 8 * first + 8) if not line[x >> 3] >> (7 - (x & 7)) & 1)
    right = max(x for x in range(8 * last, 8 * last + 8) if not line[x >> 3] >> (7 - (x & 7)) & 1)
    box = (left, y, right, y) if box is None else (
        min(box[0], left), min(box[1], y), max(box[2], right), max(box[3], y))
print(width, height, xppm, yppm, *(box if box else ["none"]))

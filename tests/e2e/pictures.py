"""The pictures the session imports, written as 24-bit BMP files with a stated resolution."""

import struct


def write_bmp(path, width, height, black, pixels_per_metre):
    """A white picture whose pixels (x, y) with black(x, y) true are black; rows bottom-up."""
    stride = (width * 3 + 3) // 4 * 4
    rows = bytearray()
    for y in reversed(range(height)):
        row = bytearray()
        for x in range(width):
            row += b"\x00\x00\x00" if black(x, y) else b"\xff\xff\xff"
        rows += row + bytes(stride - len(row))
    info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, 24, 0, len(rows),
                       pixels_per_metre, pixels_per_metre, 0, 0)
    head = b"BM" + struct.pack("<IHHI", 14 + len(info) + len(rows), 0, 0, 14 + len(info))
    with open(path, "wb") as f:
        f.write(head + info + rows)


def framed(left, top, right, bottom, thickness):
    """True on a frame whose outer edges are the given columns and rows, both ends included."""
    def black(x, y):
        inside = left <= x <= right and top <= y <= bottom
        core = (left + thickness <= x <= right - thickness and
                top + thickness <= y <= bottom - thickness)
        return inside and not core
    return black

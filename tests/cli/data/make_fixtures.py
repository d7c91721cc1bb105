#!/usr/bin/env python3
"""Writes the small fixture files of the command-line checks (run once; the output is committed)."""
import struct
import zlib


def mono_bmp(width, height, rows_top_down):
    """1-bit BMP in the layout form: bottom-up rows, palette black then white, resolution 0."""
    stride = (width + 31) // 32 * 4
    pixels = b"".join(row.ljust(stride, b"\0") for row in reversed(rows_top_down))
    return (b"BM" + struct.pack("<IHHI", 62 + len(pixels), 0, 0, 62)
            + struct.pack("<IiiHHIIiiII", 40, width, height, 1, 1, 0, len(pixels), 0, 0, 2, 0)
            + bytes([0, 0, 0, 0, 255, 255, 255, 0]) + pixels)


def piece(width, height, rows, name, res=10000, flags=(0, 0, 0, 0), scale=(1.0, 1.0),
          pos=(0.0, 0.0)):
    return (struct.pack("<IIII", width, height, res, res) + bytes(flags)
            + struct.pack("<ffff", *scale, *pos) + bytes([len(name)]) + name
            + mono_bmp(width, height, rows))


def text(value):
    return bytes([len(value)]) + value


def layout_file(board1, board2, foot1, foot2, title):
    body = struct.pack("<H", len(board1)) + b"".join(board1)
    body += struct.pack("<H", len(board2)) + b"".join(board2)
    body += text(foot1) + text(foot2) + text(title)
    return struct.pack("<I", len(body)) + zlib.compress(body, 1), body


a_rows = [bytes([0x0F]), bytes([0x0F])]
b_rows = [bytes([0xA5, 0x5A, 0xFF, 0x00, 0x81]) for _ in range(5)]
two, _ = layout_file(
    [piece(8, 2, a_rows, b"a.bmp", pos=(2.5, 0.5))],
    [piece(40, 5, b_rows, b'\xc4tz "q"\\.bmp', res=11811, flags=(1, 0, 1, 1),
           scale=(0.5, -2.0), pos=(1.25, 3.0))],
    b"Fu\xdfnote gro\xdf", b"", b"Titel\t\x80")
open("two.pla", "wb").write(two)
print("a.bmp crc", zlib.crc32(mono_bmp(8, 2, a_rows)))
print("b crc", zlib.crc32(mono_bmp(40, 5, b_rows)))

# A black 40 x 20 pixel block at 1000 pixels per metre (4 cm x 2 cm) placed at 1 cm, 1 cm.
block, _ = layout_file([], [piece(40, 20, [bytes(5)] * 20, b"block.bmp", res=1000,
                                  pos=(1.0, 1.0))], b"", b"", b"")
open("block.pla", "wb").write(block)

# A 3 x 2 24-bit BMP: white, red, black / grey, white, blue; and its 1-bit form.
rgb_rows = [[(255, 255, 255), (255, 0, 0), (0, 0, 0)], [(128, 128, 128), (255, 255, 255), (0, 0, 255)]]
stride = (3 * 3 + 3) // 4 * 4
pixels = b"".join(b"".join(bytes([b, g, r]) for r, g, b in row).ljust(stride, b"\0")
                  for row in reversed(rgb_rows))
open("colours.bmp", "wb").write(
    b"BM" + struct.pack("<IHHI", 54 + len(pixels), 0, 0, 54)
    + struct.pack("<IiiHHIIiiII", 40, 3, 2, 1, 24, 0, len(pixels), 2835, 2835, 0, 0) + pixels)
open("colours-mono.bmp", "wb").write(mono_bmp(3, 2, [bytes([0b10000000]), bytes([0b01000000])]))

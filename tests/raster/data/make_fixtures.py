#!/usr/bin/env python3
"""Makes the BMP reader's fixtures: small BMP files written by ImageMagick (or derived from them
by hand where ImageMagick cannot write that form), each with the pixels ImageMagick decodes from
it as a PPM of the same name. Run once in this folder; the tests need no ImageMagick.

    CONVERT=/usr/bin/convert ./make_fixtures.py
"""
import os
import shutil
import struct
import subprocess

CONVERT = os.environ.get("CONVERT", "convert")
W, H = 13, 7


def ppm(name, pixels):
    with open(name, "wb") as f:
        f.write(b"P6\n%d %d\n255\n" % (W, H) + bytes(c for p in pixels for c in p))


def convert(*args):
    subprocess.run([CONVERT, *args], check=True)


def sources():
    six = [(0, 0, 0), (255, 255, 255), (255, 0, 0), (0, 128, 0), (0, 0, 255), (200, 180, 20)]
    ppm("src_six.ppm", [six[(x * 3 + y * 2 + (x * y) // 4) % 6] for y in range(H) for x in range(W)])
    ppm("src_many.ppm", [((x * 19) % 256, (y * 37) % 256, (x * y * 11) % 256)
                         for y in range(H) for x in range(W)])
    ppm("src_bw.ppm", [(0, 0, 0) if (x + y) % 3 == 0 or x == y else (255, 255, 255)
                       for y in range(H) for x in range(W)])


def read(name):
    with open(name, "rb") as f:
        return bytearray(f.read())


def write(name, data):
    with open(name, "wb") as f:
        f.write(bytes(data))


def set_file_header(data, offbits):
    struct.pack_into("<II", data, 2, len(data), 0)
    struct.pack_into("<I", data, 10, offbits)


def rows(data, start, stride):
    return [data[start + i * stride:start + (i + 1) * stride] for i in range(H)]


def mono_inverse():
    # Palette white, black: the same picture with every bit flipped.
    data = read("mono.bmp")
    data[54:62] = bytes([255, 255, 255, 0, 0, 0, 0, 0])
    for i in range(62, len(data)):
        data[i] ^= 0xFF
    write("mono_inverse.bmp", data)


def rgb24_topdown():
    data = read("rgb24.bmp")
    stride = (W * 3 + 3) // 4 * 4
    data[54:] = b"".join(reversed(rows(data, 54, stride)))
    struct.pack_into("<i", data, 22, -H)
    write("rgb24_topdown.bmp", data)


def rgb24_gap():
    # Ten bytes of junk between the headers and the pixels, found through bfOffBits.
    data = read("rgb24.bmp")
    data[54:54] = bytes(range(10))
    set_file_header(data, 64)
    write("rgb24_gap.bmp", data)


def info40(width, height, bits, compression, size_image, colors_used=0):
    return struct.pack("<IiiHHIIiiII", 40, width, height, 1, bits, compression, size_image,
                       2835, 2835, colors_used, 0)


def from_v5(source, name, bits, compression, masks=b""):
    # The pixels of a 124-byte-header file behind a 40-byte header (and masks when given).
    data = read(source)
    offbits = struct.unpack_from("<I", data, 10)[0]
    pixels = data[offbits:]
    out = bytearray(14) + info40(W, H, bits, compression, len(pixels)) + masks + pixels
    out[0:2] = b"BM"
    set_file_header(out, 54 + len(masks))
    write(name, out)


def rgb32_header56():
    # 32 bits with 10-10-10 masks in a 56-byte header; every pixel also sets the two spare bits.
    src = read("rgb24.bmp")
    stride = (W * 3 + 3) // 4 * 4
    pixels = bytearray()
    for row in rows(src, 54, stride):
        for x in range(W):
            b, g, r = row[3 * x:3 * x + 3]
            value = 0xC0000000 | (r << 22) | (r >> 6 << 20) | (g << 12) | (g >> 6 << 10) | (b << 2) | (b >> 6)
            pixels += struct.pack("<I", value)
    header = struct.pack("<IiiHHIIiiIIIIII", 56, W, H, 1, 32, 3, len(pixels), 0, 0, 0, 0,
                         0x3FF00000, 0x000FFC00, 0x000003FF, 0)
    out = bytearray(b"BM") + bytearray(12) + header + pixels
    set_file_header(out, 14 + 56)
    write("rgb32_header56.bmp", out)


def rle4():
    # Indices of the six-colour picture coded with runs, literal runs, end of line and end of
    # bitmap, bottom row first.
    data = read("pal4.bmp")
    offbits = struct.unpack_from("<I", data, 10)[0]
    stride = (W * 4 + 31) // 32 * 4
    coded = bytearray()
    for row in rows(data, offbits, stride):
        i = [(row[x // 2] >> (4 if x % 2 == 0 else 0)) & 15 for x in range(W)]
        coded += bytes([0, 4, i[0] << 4 | i[1], i[2] << 4 | i[3]])
        coded += bytes([0, 5, i[4] << 4 | i[5], i[6] << 4 | i[7], i[8] << 4, 0])
        if i[9] == i[11]:
            coded += bytes([3, i[9] << 4 | i[10]])  # a run alternates its two nibbles
        else:
            coded += bytes([2, i[9] << 4 | i[10], 1, i[11] << 4])
        coded += bytes([1, i[12] << 4, 0, 0])
    coded[-2:] = bytes([0, 1])
    palette = data[54:offbits]
    out = bytearray(b"BM") + bytearray(12) + info40(W, H, 4, 2, len(coded), 16) + palette + coded
    set_file_header(out, 54 + len(palette))
    write("rle4.bmp", out)


def main():
    sources()
    convert("src_bw.ppm", "-type", "bilevel", "BMP3:mono.bmp")
    convert("src_six.ppm", "-colors", "2", "-type", "palette", "BMP3:pal1.bmp")
    convert("src_six.ppm", "-type", "palette", "BMP3:pal4.bmp")
    convert("src_many.ppm", "-type", "palette", "-compress", "none", "BMP3:pal8.bmp")
    convert("src_six.ppm", "-type", "palette", "-compress", "RLE", "BMP3:rle8.bmp")
    convert("src_six.ppm", "-type", "palette", "BMP2:core4.bmp")
    convert("src_many.ppm", "-type", "truecolor", "BMP2:core24.bmp")
    convert("src_many.ppm", "-type", "truecolor", "BMP3:rgb24.bmp")
    convert("src_many.ppm", "-type", "palette", "-compress", "none", "BMP:v5_pal8.bmp")
    convert("src_many.ppm", "-define", "bmp:subtype=RGB565", "BMP:v5_565.bmp")
    convert("src_many.ppm", "-define", "bmp:subtype=RGB555", "BMP:v5_555.bmp")
    convert("src_many.ppm", "-alpha", "set", "BMP:v5_argb.bmp")
    mono_inverse()
    rgb24_topdown()
    rgb24_gap()
    from_v5("v5_555.bmp", "rgb16.bmp", 16, 0)
    from_v5("v5_565.bmp", "bitfields565.bmp", 16, 3, struct.pack("<III", 0xF800, 0x07E0, 0x001F))
    from_v5("v5_argb.bmp", "rgb32.bmp", 32, 0)
    rgb32_header56()
    rle4()
    for name in sorted(os.listdir(".")):
        if name.endswith(".bmp") and name != "rgb32_header56.bmp":
            convert(name, "-depth", "8", "ppm:" + name[:-4] + ".ppm")
    # ImageMagick keeps only the top bits of a 10-bit channel and rounds down; the file was made
    # from rgb24.bmp so that widening by bit repetition gives its pixels back exactly.
    shutil.copyfile("rgb24.ppm", "rgb32_header56.ppm")
    for name in ("src_six.ppm", "src_many.ppm", "src_bw.ppm"):
        os.remove(name)


if __name__ == "__main__":
    main()

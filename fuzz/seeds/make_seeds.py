#!/usr/bin/env python3
"""Writes the starting inputs of the fuzz targets from the tests' fixtures (run once from the
repository's root; the output is committed). Each fuzz_<name> starts from fuzz/seeds/<name>/."""
import pathlib
import shutil
import struct
import zlib

SEEDS = pathlib.Path("fuzz/seeds")
RASTER_DATA = pathlib.Path("tests/raster/data")
CLI_DATA = pathlib.Path("tests/cli/data")

# One BMP per header form, pixel depth and compression the reader knows.
BMP_FIXTURES = ["mono", "pal4", "rle4", "rle8", "core4", "rgb16", "bitfields565", "rgb24_gap",
                "rgb24_topdown", "rgb32_header56", "v5_argb", "v5_pal8"]


def write(target, name, data):
    folder = SEEDS / target
    folder.mkdir(parents=True, exist_ok=True)
    (folder / name).write_bytes(data)


def bmp_seeds():
    for name in BMP_FIXTURES:
        shutil.copyfile(RASTER_DATA / f"{name}.bmp", SEEDS / "bmp_reader" / f"{name}.bmp")


def layout_seeds():
    # The first byte chooses the entry: odd reads a bare body, even a whole file.
    for name in ["two", "block"]:
        file = (CLI_DATA / f"{name}.pla").read_bytes()
        write("layout_reader", f"{name}-file", b"\0" + file)
        write("layout_reader", f"{name}-body", b"\1" + zlib.decompress(file[4:]))


def stretch(dst, src, op, dst_rect, src_rect, fill):
    """Sizes are stored minus one; rectangles are x, y, w, h as big-endian ints."""
    head = bytes([dst[0] - 1, dst[1] - 1, src[0] - 1, src[1] - 1, op])
    rects = struct.pack(">8i", *dst_rect, *src_rect)
    rows = dst[1] * ((dst[0] + 7) // 8) + src[1] * ((src[0] + 7) // 8)
    return head + rects + bytes(fill[i % len(fill)] for i in range(rows))


def stretch_seeds():
    cases = {
        "copy": stretch((16, 4), (16, 4), 0, (0, 0, 16, 4), (0, 0, 16, 4), b"\x5a\xc3"),
        "enlarge": stretch((120, 8), (13, 3), 1, (3, 1, 110, 7), (0, 0, 13, 3), b"\x81\x7e"),
        "shrink": stretch((20, 3), (199, 8), 2, (1, 0, 17, 3), (2, 1, 190, 7), b"\xf0\x0f\x33"),
        "mirror": stretch((64, 5), (40, 5), 3, (60, 4, -50, -4), (0, 0, 40, 5), b"\xa5"),
        "clipped": stretch((30, 6), (30, 6), 0, (-7, -2, 50, 9), (5, 1, 20, 4), b"\x01\x80"),
    }
    for name, data in cases.items():
        write("stretch_blit", name, data)


GERBER_DATA = pathlib.Path("tests/gerber/data")


def gerber_seeds():
    # The readers start from every fixture of their syntax; the rasteriser from all of them,
    # behind a first byte that chooses the resolution.
    for fixture in sorted(GERBER_DATA.iterdir()):
        data = fixture.read_bytes()
        target = "excellon_reader" if fixture.suffix in (".drl", ".xln") else "gerber_reader"
        write(target, fixture.name, data)
        write("gerber_raster", fixture.name, bytes([7]) + data)


def stream_seeds():
    """What the import child sends: kind, resolution, a small picture of each format, a failure.
    The first byte picks the size of the pieces the pipe delivers."""
    def picture(width, height, fmt, stride, palette=b""):
        head = struct.pack("<iiiIII", width, height, fmt, 11811, 11811, 0)
        return b"R" + head + palette + bytes(range(256)) * (stride * height // 256) + \
            bytes(stride * height % 256)
    cases = {
        "kind": b"K" + struct.pack("<ii", 4, 2),
        "mono": b"W" + struct.pack("<III", 3937, 3937, 3) + picture(33, 5, 0, 8),
        "indexed": picture(7, 3, 1, 8, bytes(1024)),
        "rgb": picture(5, 4, 2, 20),
        "failure": b"E" + struct.pack("<I", 18) + "Die Datei ist weg.".encode(),
    }
    for index, (name, data) in enumerate(cases.items()):
        write("picture_stream", name, bytes([index * 13 + 1]) + data)


if __name__ == "__main__":
    (SEEDS / "bmp_reader").mkdir(parents=True, exist_ok=True)
    bmp_seeds()
    layout_seeds()
    stretch_seeds()
    gerber_seeds()
    stream_seeds()

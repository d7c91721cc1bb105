"""Measures a printed sheet rasterised at a known resolution: where the cut marks put the boards,
how large the boards are, and where the artwork lies on them.

The cut marks are three lines along each board edge, 1 mm apart, that run 1 cm past the board:
18 cm long across and 12 cm long down. No artwork line is that long, so lines of that length are
the cut marks; the innermost line of each group lies on the board edge.
"""

import re
import subprocess
import tempfile

from x11 import StepFailed, read_pgm

CM_PER_INCH = 2.54


class Page:
    def __init__(self, width, height, pixels, dpi):
        self.width = width
        self.height = height
        self.dpi = dpi
        self.dark = pixels.translate(bytes(ord("1") if v < 128 else ord("0") for v in range(256)))

    def px(self, cm):
        return cm * self.dpi / CM_PER_INCH

    def cm(self, px):
        return px * CM_PER_INCH / self.dpi

    def row(self, y):
        return self.dark[y * self.width:(y + 1) * self.width]

    def column(self, x):
        return self.dark[x::self.width]


def _runs(line, min_length):
    return [(m.start(), m.end()) for m in re.finditer(rb"1{%d,}" % min_length, line)]


def _group(items):
    """Joins (position, start, end) items at neighbouring positions with overlapping spans into
    lines: (centre position, start, end)."""
    lines = []
    for pos, start, end in sorted(items):
        for line in lines:
            if pos - line["last"] <= 1 and start < line["end"] and end > line["start"]:
                line["positions"].append(pos)
                line["last"] = pos
                line["start"], line["end"] = min(line["start"], start), max(line["end"], end)
                break
        else:
            lines.append({"positions": [pos], "last": pos, "start": start, "end": end})
    return [(sum(l["positions"]) / len(l["positions"]), l["start"], l["end"]) for l in lines]


def cut_mark_lines(page):
    across = [(y, s, e) for y in range(page.height)
              for s, e in _runs(page.row(y), int(page.px(17)))]
    down = [(x, s, e) for x in range(page.width)
            for s, e in _runs(page.column(x), int(page.px(11)))]
    return _group(across), _group(down)


class Board:
    """A board's edges in page pixels, from the innermost cut-mark lines around it."""

    def __init__(self, left, top, right, bottom):
        self.left, self.top, self.right, self.bottom = left, top, right, bottom


def boards(page):
    """Both boards, upper first. Fails unless there are exactly three lines on each edge."""
    across, down = cut_mark_lines(page)
    if len(across) != 12:
        raise StepFailed(f"expected 12 cut-mark lines across the sheet, found {len(across)} "
                         f"at y = {[round(c) for c, _, _ in across]}")
    ys = sorted(c for c, _, _ in across)
    found = []
    for index, (top, bottom) in enumerate(((ys[2], ys[3]), (ys[8], ys[9]))):
        xs = sorted(c for c, s, e in down if s < bottom and e > top)
        if len(xs) != 6:
            raise StepFailed(f"expected 6 cut-mark lines down board {index + 1}, found "
                             f"{len(xs)} at x = {[round(x) for x in xs]}")
        found.append(Board(xs[2], top, xs[3], bottom))
    return found


def dark_box(page, left, top, right, bottom):
    """The smallest box (left, top, right, bottom; ends excluded) holding every dark pixel of the
    region, or None."""
    box = None
    for y in range(top, bottom):
        runs = _runs(page.row(y)[left:right], 1)
        if runs:
            x0, x1 = left + runs[0][0], left + runs[-1][1]
            if box is None:
                box = [x0, y, x1, y + 1]
            else:
                box = [min(box[0], x0), box[1], max(box[2], x1), y + 1]
    return box


def dark_share(page, left, top, right, bottom):
    total = sum(page.row(y)[left:right].count(b"1") for y in range(top, bottom))
    return total / max(1, (right - left) * (bottom - top))


def strip_centres(pdf, dpi, x, y, width, height):
    """Centres of the dark runs along a one-pixel strip of page 1, rasterised at dpi."""
    with tempfile.TemporaryDirectory() as tmp:
        subprocess.run(["pdftoppm", "-r", str(dpi), "-f", "1", "-l", "1", "-gray", "-x", str(x),
                        "-y", str(y), "-W", str(width), "-H", str(height), pdf, f"{tmp}/strip"],
                       check=True)
        _, _, pixels = read_pgm(f"{tmp}/strip-1.pgm")
    dark = pixels.translate(bytes(ord("1") if v < 128 else ord("0") for v in range(256)))
    return [(s + e - 1) / 2 for s, e in _runs(dark, 1)]


def board_sizes(pdf, page, boards, dpi):
    """Each board's width and height in cm, measured at dpi between the centres of its innermost
    cut-mark lines. The strips cross the marks where they run past the boards, so neither the
    artwork nor a black board touches them."""
    scale = dpi / page.dpi
    full_width, full_height = round(page.width * scale) + 8, round(page.height * scale) + 8
    column = round((boards[0].left - page.px(0.5)) * scale)
    across = strip_centres(pdf, dpi, column, 0, 1, full_height)
    if len(across) != 12:
        raise StepFailed(f"the strip at x = {column} crosses {len(across)} lines, not 12")
    sizes = []
    for index, board in enumerate(boards):
        row = round((board.top - page.px(0.5)) * scale)
        down = strip_centres(pdf, dpi, 0, row, full_width, 1)
        if len(down) != 6:
            raise StepFailed(f"the strip at y = {row} crosses {len(down)} lines, not 6")
        top, bottom = across[6 * index + 2], across[6 * index + 3]
        sizes.append(((down[3] - down[2]) * CM_PER_INCH / dpi,
                      (bottom - top) * CM_PER_INCH / dpi))
    return sizes

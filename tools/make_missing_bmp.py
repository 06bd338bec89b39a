#!/usr/bin/env python3
"""Draws data/MISSING.BMP, the picture shown for a stamp whose picture file
cannot be found: a grey card with a dark frame holding a white, perforated
stamp outline with a red question mark. A 24-bit Windows bitmap, 96 x 72.

Run from anywhere: python3 tools/make_missing_bmp.py
"""
import os
import struct

WIDTH, HEIGHT = 96, 72
CARD = (208, 208, 208)
FRAME = (72, 72, 72)
PAPER = (255, 255, 255)
EDGE = (150, 150, 150)
INK = (170, 20, 20)

# A question mark on a 5 x 7 grid, drawn five pixels to a cell.
GLYPH = [
    ".###.",
    "#...#",
    "....#",
    "...#.",
    "..#..",
    ".....",
    "..#..",
]
SCALE = 5

# The stamp: white paper with round perforation holes along its edges.
STAMP_LEFT, STAMP_TOP, STAMP_WIDTH, STAMP_HEIGHT = 26, 8, 44, 56
HOLE_STEP, HOLE_RADIUS = 6, 2


def draw():
    pixels = [[CARD] * WIDTH for _ in range(HEIGHT)]

    def fill(left, top, width, height, colour):
        for y in range(max(top, 0), min(top + height, HEIGHT)):
            for x in range(max(left, 0), min(left + width, WIDTH)):
                pixels[y][x] = colour

    def hole(cx, cy):
        for y in range(cy - HOLE_RADIUS, cy + HOLE_RADIUS + 1):
            for x in range(cx - HOLE_RADIUS, cx + HOLE_RADIUS + 1):
                if (x - cx) ** 2 + (y - cy) ** 2 <= HOLE_RADIUS ** 2 and 0 <= x < WIDTH and 0 <= y < HEIGHT:
                    pixels[y][x] = CARD

    # Card with a two-pixel frame.
    fill(0, 0, WIDTH, 2, FRAME)
    fill(0, HEIGHT - 2, WIDTH, 2, FRAME)
    fill(0, 0, 2, HEIGHT, FRAME)
    fill(WIDTH - 2, 0, 2, HEIGHT, FRAME)

    # Stamp paper with a thin grey edge, then the perforation holes.
    right, bottom = STAMP_LEFT + STAMP_WIDTH - 1, STAMP_TOP + STAMP_HEIGHT - 1
    fill(STAMP_LEFT, STAMP_TOP, STAMP_WIDTH, STAMP_HEIGHT, EDGE)
    fill(STAMP_LEFT + 1, STAMP_TOP + 1, STAMP_WIDTH - 2, STAMP_HEIGHT - 2, PAPER)
    for x in range(STAMP_LEFT + 1, right, HOLE_STEP):
        hole(x, STAMP_TOP)
        hole(x, bottom)
    for y in range(STAMP_TOP + 1, bottom, HOLE_STEP):
        hole(STAMP_LEFT, y)
        hole(right, y)

    # The question mark, centred on the stamp.
    glyph_left = STAMP_LEFT + (STAMP_WIDTH - len(GLYPH[0]) * SCALE) // 2
    glyph_top = STAMP_TOP + (STAMP_HEIGHT - len(GLYPH) * SCALE) // 2
    for row, line in enumerate(GLYPH):
        for col, cell in enumerate(line):
            if cell == "#":
                fill(glyph_left + col * SCALE, glyph_top + row * SCALE, SCALE, SCALE, INK)
    return pixels


def bmp_bytes(pixels):
    row_size = (WIDTH * 3 + 3) // 4 * 4
    image_size = row_size * HEIGHT
    header = struct.pack("<2sIHHI", b"BM", 14 + 40 + image_size, 0, 0, 14 + 40)
    info = struct.pack("<IiiHHIIiiII", 40, WIDTH, HEIGHT, 1, 24, 0, image_size, 2835, 2835, 0, 0)
    rows = []
    for line in reversed(pixels):  # bottom-up, blue-green-red
        row = b"".join(bytes((b, g, r)) for r, g, b in line)
        rows.append(row + b"\0" * (row_size - len(row)))
    return header + info + b"".join(rows)


if __name__ == "__main__":
    target = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data", "MISSING.BMP")
    with open(target, "wb") as out:
        out.write(bmp_bytes(draw()))

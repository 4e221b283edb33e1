#!/usr/bin/env python3
"""Draws the tool icons ("ICON") of the chart libraries PlotPlane and PlotColumns into
resources/<Library>/bitmaps/ICON.png.

The build does not run this script: the PNG files are committed, and this is how they were
made. Run it again after changing an icon:  python3 scripts/chart_icons.py
Standard library only. Each icon is 24 x 24 on white: a dark frame, and an x-y curve with its
points (PlotPlane) or three columns (PlotColumns).
"""

import os
import struct
import zlib

SIZE = 24
WHITE = (255, 255, 255)
INK = (52, 64, 84)
GRID = (205, 212, 222)
BLUE = (45, 110, 200)
RED = (205, 45, 45)
GREEN = (33, 130, 72)
ORANGE = (232, 150, 30)


def png(pixels):
    raw = b"".join(b"\x00" + bytes(c for p in row for c in p) for row in pixels)

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", SIZE, SIZE, 8, 2, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")


def canvas():
    return [[WHITE] * SIZE for _ in range(SIZE)]


def frame(p):
    for i in range(3, 22):
        for x in (7, 12, 17):
            p[i][x] = GRID
        for y in (7, 12, 17):
            p[y][i] = GRID
    for i in range(2, 22):
        p[21][i] = INK  # horizontal axis
        p[i][2] = INK   # vertical axis


def line(p, x0, y0, x1, y1, colour):
    steps = max(abs(x1 - x0), abs(y1 - y0))
    for s in range(steps + 1):
        x = round(x0 + (x1 - x0) * s / steps)
        y = round(y0 + (y1 - y0) * s / steps)
        p[y][x] = colour


def plane():
    p = canvas()
    frame(p)
    points = [(4, 18), (8, 13), (12, 14), (16, 8), (20, 5)]
    for a, b in zip(points, points[1:]):
        line(p, *a, *b, BLUE)
    for x, y in points:
        for dx in (-1, 0, 1):
            for dy in (-1, 0, 1):
                p[y + dy][x + dx] = RED
    return p


def columns():
    p = canvas()
    frame(p)
    for left, top, colour in ((4, 12, BLUE), (10, 6, GREEN), (16, 15, ORANGE)):
        for x in range(left, left + 4):
            for y in range(top, 21):
                p[y][x] = INK if x in (left, left + 3) or y == top else colour
    return p


def main():
    root = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "resources")
    for library, pixels in (("PlotPlane", plane()), ("PlotColumns", columns())):
        folder = os.path.join(root, library, "bitmaps")
        os.makedirs(folder, exist_ok=True)
        with open(os.path.join(folder, "ICON.png"), "wb") as f:
            f.write(png(pixels))


if __name__ == "__main__":
    main()

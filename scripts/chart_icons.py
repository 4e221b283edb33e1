#!/usr/bin/env python3
"""Draws the tool icons ("ICON") of the chart libraries into resources/<Library>/bitmaps/ICON.png.

The build does not run this script: the PNG files are committed, and this is how they were
made. Run it again after changing an icon:  python3 scripts/chart_icons.py
Standard library only. Each icon is 24 x 24 on white: a dark frame, and an x-y curve with its
points (PlotPlane), three columns (PlotColumns), bubbles (PlotBubble), a box (PlotCube), a radar
web (PlotSpoke), parallel rails (PlotRails) or one axis with points (PlotLine).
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


def dot(p, x, y, r, colour):
    for yy in range(SIZE):
        for xx in range(SIZE):
            if (xx - x) ** 2 + (yy - y) ** 2 <= r * r:
                p[yy][xx] = colour


def bubble():
    p = canvas()
    frame(p)
    for x, y, r, colour in ((7, 15, 2, BLUE), (12, 9, 3, RED), (17, 14, 4, GREEN)):
        dot(p, x, y, r, colour)
    return p


def cube():
    p = canvas()
    box = [(3, 9), (13, 12), (20, 7), (10, 4)]
    top = [(x, y - 0) for x, y in box]
    bottom = [(x, y + 10) for x, y in box]
    for a, b in zip(bottom, bottom[1:] + bottom[:1]):
        line(p, *a, *b, GRID)
    for a, b in zip(top, top[1:] + top[:1]):
        line(p, *a, *b, INK)
    for a, b in zip(top, bottom):
        line(p, *a, *b, INK)
    for x, y in ((8, 12), (12, 9), (15, 13)):
        p[y][x] = RED
        p[y][x + 1] = RED
    return p


def spoke():
    p = canvas()
    centre = (12, 12)
    tips = [(12, 2), (21, 16), (3, 16)]
    for r in (0.5, 1.0):
        ring = [(round(12 + (x - 12) * r), round(12 + (y - 12) * r)) for x, y in tips]
        for a, b in zip(ring, ring[1:] + ring[:1]):
            line(p, *a, *b, GRID)
    for tip in tips:
        line(p, *centre, *tip, INK)
    data = [(12, 5), (17, 14), (8, 14)]
    for a, b in zip(data, data[1:] + data[:1]):
        line(p, *a, *b, BLUE)
    return p


def rails():
    p = canvas()
    for x in (3, 12, 20):
        line(p, x, 2, x, 21, INK)
    for ys, colour in (((18, 6, 12), BLUE), ((5, 15, 8), RED), ((10, 11, 19), GREEN)):
        line(p, 3, ys[0], 12, ys[1], colour)
        line(p, 12, ys[1], 20, ys[2], colour)
    return p


def one_axis():
    p = canvas()
    line(p, 2, 14, 21, 14, INK)
    for x in (2, 21):
        line(p, x, 10, x, 14, INK)
    for x in (7, 12, 17):
        line(p, x, 12, x, 14, INK)
    for x, colour in ((5, BLUE), (10, RED), (15, BLUE), (19, RED)):
        dot(p, x, 8, 1, colour)
    return p


def main():
    root = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "resources")
    for library, pixels in (("PlotPlane", plane()), ("PlotColumns", columns()), ("PlotBubble", bubble()),
                            ("PlotCube", cube()), ("PlotSpoke", spoke()), ("PlotRails", rails()),
                            ("PlotLine", one_axis())):
        folder = os.path.join(root, library, "bitmaps")
        os.makedirs(folder, exist_ok=True)
        with open(os.path.join(folder, "ICON.png"), "wb") as f:
            f.write(png(pixels))


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""Draws the pick list's title icons into resources/KnobLexicon/bitmaps/ as PNG files.

The build does not run this script: the PNG files are committed, and this is how they were
made. Run it again after changing a picture:  python3 scripts/knoblexicon_bitmaps.py

Both are 16 x 16 on the window's title grey ($F0F0F0): "icoVariavel" (a slider knob on its
track, the model parameters) and "icoObjetivo" (a target, the chart outputs). Standard library
only.
"""

import os
import struct
import zlib

GREY = (240, 240, 240)
INK = (52, 64, 84)
BLUE = (45, 90, 190)
LIGHT_BLUE = (150, 190, 240)
RED = (205, 40, 45)
WHITE = (255, 255, 255)


class Picture:
    def __init__(self, w, h, background=GREY):
        self.w, self.h = w, h
        self.px = [[background] * w for _ in range(h)]

    def set(self, x, y, c):
        if 0 <= x < self.w and 0 <= y < self.h:
            self.px[y][x] = c

    def fill(self, x1, y1, x2, y2, c):
        for y in range(y1, y2 + 1):
            for x in range(x1, x2 + 1):
                self.set(x, y, c)

    def disc(self, cx, cy, r, c):
        for y in range(self.h):
            for x in range(self.w):
                if (x - cx) ** 2 + (y - cy) ** 2 <= r * r:
                    self.set(x, y, c)

    def png(self):
        raw = b"".join(b"\0" + bytes(v for p in row for v in p) for row in self.px)
        def chunk(kind, data):
            return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)
        header = struct.pack(">IIBBBBB", self.w, self.h, 8, 2, 0, 0, 0)
        return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")


def knob():
    p = Picture(16, 16)
    for y in (4, 11):
        p.fill(1, y, 14, y + 1, INK)
    p.fill(9, 1, 12, 6, BLUE)
    p.fill(10, 2, 11, 5, LIGHT_BLUE)
    p.fill(3, 9, 6, 14, BLUE)
    p.fill(4, 10, 5, 13, LIGHT_BLUE)
    return p


def target():
    p = Picture(16, 16)
    p.disc(7.5, 7.5, 7.4, RED)
    p.disc(7.5, 7.5, 5.4, WHITE)
    p.disc(7.5, 7.5, 3.4, RED)
    p.disc(7.5, 7.5, 1.4, WHITE)
    return p


def main():
    folder = os.path.join(os.path.dirname(__file__), "..", "resources", "KnobLexicon", "bitmaps")
    os.makedirs(folder, exist_ok=True)
    for name, picture in (("icoVariavel", knob()), ("icoObjetivo", target())):
        with open(os.path.join(folder, name + ".png"), "wb") as f:
            f.write(picture.png())


if __name__ == "__main__":
    main()

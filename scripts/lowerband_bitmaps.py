#!/usr/bin/env python3
"""Draws the lower bar's pictures into companions/LowerBand/resources/bitmaps/ as PNG files.

The build does not run this script: the PNG files are committed, and this is how they were
made. Run it again after changing a picture:  python3 scripts/lowerband_bitmaps.py

The flags ("Flag1" Brazil, "Flag2" France, "Flag3" United States) are 16 x 11; the field icons
are 16 x 14, drawn on the status bar's silver ($C0C0C0) so they sit on it without a key colour:
"Salvar1"/"Salvar2" (a disk, coloured while the project is modified, grey otherwise),
"Lock1"/"Lock2" (a closed and an open padlock), "Connected1"/"Connected2" (a globe, blue while
online, grey otherwise) and "Memory" (a memory chip). Standard library only.
"""

import os
import struct
import zlib

SILVER = (192, 192, 192)
INK = (52, 64, 84)
WHITE = (255, 255, 255)
GREY = (128, 128, 128)
LIGHT_GREY = (170, 170, 170)
BLUE = (45, 90, 190)
LIGHT_BLUE = (150, 190, 240)
RED = (205, 40, 45)
GREEN = (20, 150, 70)
YELLOW = (250, 214, 40)
GOLD = (220, 160, 30)


class Picture:
    def __init__(self, w, h, background=SILVER):
        self.w, self.h = w, h
        self.px = [[background] * w for _ in range(h)]

    def set(self, x, y, c):
        if 0 <= x < self.w and 0 <= y < self.h:
            self.px[y][x] = c

    def fill(self, x1, y1, x2, y2, c):
        for y in range(y1, y2 + 1):
            for x in range(x1, x2 + 1):
                self.set(x, y, c)

    def frame(self, x1, y1, x2, y2, c):
        for x in range(x1, x2 + 1):
            self.set(x, y1, c)
            self.set(x, y2, c)
        for y in range(y1, y2 + 1):
            self.set(x1, y, c)
            self.set(x2, y, c)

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


def flag_brazil():
    p = Picture(16, 11, GREEN)
    for y in range(11):
        half = 7 - abs(y - 5) * 7 // 5
        p.fill(8 - half, y, 7 + half, y, YELLOW)
    p.disc(7.5, 5, 2.6, BLUE)
    p.frame(0, 0, 15, 10, INK)
    return p


def flag_france():
    p = Picture(16, 11, WHITE)
    p.fill(0, 0, 4, 10, BLUE)
    p.fill(11, 0, 15, 10, RED)
    p.frame(0, 0, 15, 10, INK)
    return p


def flag_usa():
    p = Picture(16, 11, WHITE)
    for y in range(0, 11, 2):
        p.fill(0, y, 15, y, RED)
    p.fill(0, 0, 6, 5, BLUE)
    for y in (1, 3):
        for x in (1, 3, 5):
            p.set(x, y, WHITE)
    p.frame(0, 0, 15, 10, INK)
    return p


def disk(body, label):
    p = Picture(16, 14)
    p.fill(2, 1, 13, 12, body)
    p.frame(2, 1, 13, 12, INK)
    p.fill(5, 1, 10, 4, label)        # the shutter
    p.fill(8, 2, 9, 3, body)
    p.fill(4, 7, 11, 12, WHITE)       # the label
    p.frame(4, 7, 11, 12, INK)
    return p


def padlock(closed, metal):
    p = Picture(16, 14)
    p.fill(3, 6, 12, 13, metal)
    p.frame(3, 6, 12, 13, INK)
    p.fill(7, 8, 8, 11, INK)          # the keyhole
    shackle_right = 10 if closed else 13
    shift = 0 if closed else 3
    for y in range(1, 6):
        p.set(5 + shift, y, INK)
        p.set(shackle_right + shift if not closed else shackle_right, y, INK)
    p.fill(5 + shift, 1, (10 if closed else 13) + (0 if closed else 3), 1, INK)
    return p


def globe(sea, land):
    p = Picture(16, 14)
    p.disc(7.5, 6.5, 6, sea)
    p.fill(4, 3, 7, 5, land)
    p.fill(8, 7, 11, 10, land)
    for y in range(14):
        for x in range(16):
            d = (x - 7.5) ** 2 + (y - 6.5) ** 2
            if 30 <= d <= 42:
                p.set(x, y, INK)
    return p


def chip():
    p = Picture(16, 14)
    p.fill(3, 3, 12, 10, INK)
    p.fill(4, 4, 11, 9, GREY)
    for x in (4, 6, 8, 10, 11):
        p.set(x, 1, INK)
        p.set(x, 2, INK)
        p.set(x, 11, INK)
        p.set(x, 12, INK)
    p.set(5, 5, WHITE)
    return p


PICTURES = {
    "Flag1": flag_brazil(), "Flag2": flag_france(), "Flag3": flag_usa(),
    "Salvar1": disk(BLUE, LIGHT_BLUE), "Salvar2": disk(GREY, LIGHT_GREY),
    "Lock1": padlock(True, GOLD), "Lock2": padlock(False, LIGHT_GREY),
    "Connected1": globe(BLUE, GREEN), "Connected2": globe(GREY, LIGHT_GREY),
    "Memory": chip(),
}

if __name__ == "__main__":
    folder = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "companions", "LowerBand", "resources",
                          "bitmaps")
    os.makedirs(folder, exist_ok=True)
    for name, picture in PICTURES.items():
        with open(os.path.join(folder, name + ".png"), "wb") as f:
            f.write(picture.png())

#!/usr/bin/env python3
"""Draws the pictures of the manual and workbook plans as 16 x 16 PNG files:

  resources/PlanManual/bitmaps/icon.png           a sheet of typed rows with a pencil
  resources/PlanWorkbook/bitmaps/icon.png         a green workbook grid with a blue run of cells
  resources/PlanWorkbook/bitmaps/icoVariavelComum.png     the box of common variables: "x"
  resources/PlanWorkbook/bitmaps/icoVariavelRelativa.png  the box of relative variables: "v"

The build does not run this script: the PNG files are committed, and this is how they were
made. Run it again after changing a picture:  python3 scripts/plan_icons.py
Standard library only.
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from lowerband_bitmaps import Picture  # noqa: E402  the same 24-bit PNG pictures

WHITE = (255, 255, 255)
INK = (52, 64, 84)
GREY = (150, 150, 150)
GREEN = (33, 115, 70)
LIGHT_GREEN = (200, 230, 210)
BLUE = (40, 90, 200)
LIGHT_BLUE = (170, 200, 245)
YELLOW = (245, 200, 60)
ORANGE = (215, 120, 40)
RED = (200, 50, 50)


def blank():
    return Picture(16, 16, WHITE)


def manual():
    p = blank()
    # A sheet with three typed rows...
    p.fill(1, 1, 11, 14, WHITE)
    p.frame(1, 1, 11, 14, INK)
    for y in (4, 7, 10):
        p.fill(3, y, 9, y, GREY)
    p.fill(3, 4, 5, 4, INK)
    p.fill(3, 7, 6, 7, INK)
    # ...and a pencil writing the next one.
    for i in range(7):
        p.set(8 + i, 14 - i, ORANGE)
        p.set(9 + i, 14 - i, YELLOW)
        p.set(8 + i, 13 - i, ORANGE)
    p.set(8, 14, INK)
    p.set(15, 7, RED)
    p.set(15, 8, RED)
    return p


def workbook():
    p = blank()
    p.fill(0, 0, 15, 3, GREEN)
    p.fill(1, 4, 14, 14, WHITE)
    p.frame(0, 0, 15, 15, GREEN)
    for x in (5, 10):
        p.fill(x, 4, x, 14, LIGHT_GREEN)
    for y in (6, 9, 12):
        p.fill(1, y, 14, y, LIGHT_GREEN)
    # The run of cells a variable reads, down the middle column.
    p.fill(6, 4, 9, 14, LIGHT_BLUE)
    p.frame(6, 4, 9, 14, BLUE)
    return p


def letter_box(colour, strokes):
    p = blank()
    p.fill(1, 1, 14, 14, colour)
    p.frame(1, 1, 14, 14, INK)
    for x, y in strokes:
        p.set(x, y, WHITE)
    return p


# "x": two crossing diagonals; "v": two diagonals meeting at the bottom.
X_STROKES = [(4 + i, 4 + i) for i in range(8)] + [(11 - i, 4 + i) for i in range(8)]
X_STROKES += [(5 + i, 4 + i) for i in range(7)] + [(10 - i, 4 + i) for i in range(7)]
V_STROKES = [(4 + i // 2, 4 + i) for i in range(8)] + [(11 - i // 2, 4 + i) for i in range(8)]
V_STROKES += [(5 + i // 2, 4 + i) for i in range(8)] + [(10 - i // 2, 4 + i) for i in range(8)]


def main():
    root = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "resources")
    pictures = {
        "PlanManual/bitmaps/icon.png": manual(),
        "PlanWorkbook/bitmaps/icon.png": workbook(),
        "PlanWorkbook/bitmaps/icoVariavelComum.png": letter_box(BLUE, X_STROKES),
        "PlanWorkbook/bitmaps/icoVariavelRelativa.png": letter_box(ORANGE, V_STROKES),
    }
    for name, picture in pictures.items():
        path = os.path.join(root, name)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "wb") as f:
            f.write(picture.png())


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""Draws the pick list's title icons into resources/KnobLexicon/bitmaps/ as PNG files.

The build does not run this script: the PNG files are committed, and this is how they were
made. Run it again after changing a picture:  python3 scripts/knoblexicon_bitmaps.py

Both are 16 x 16 on the window's title grey ($F0F0F0): "icoVariavel" (a slider knob on its
track, the model parameters) and "icoObjetivo" (a target, the chart outputs). Standard library
only; the picture comes from scripts/lowerband_bitmaps.py.
"""

import os

# The picture and its PNG writer are the lower bar's script's.
from lowerband_bitmaps import Picture

GREY = (240, 240, 240)
INK = (52, 64, 84)
BLUE = (45, 90, 190)
LIGHT_BLUE = (150, 190, 240)
RED = (205, 40, 45)
WHITE = (255, 255, 255)


def knob():
    p = Picture(16, 16, GREY)
    for y in (4, 11):
        p.fill(1, y, 14, y + 1, INK)
    p.fill(9, 1, 12, 6, BLUE)
    p.fill(10, 2, 11, 5, LIGHT_BLUE)
    p.fill(3, 9, 6, 14, BLUE)
    p.fill(4, 10, 5, 13, LIGHT_BLUE)
    return p


def target():
    p = Picture(16, 16, GREY)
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

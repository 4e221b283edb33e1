#!/usr/bin/env python3
"""Draws the discipline tool's icon into resources/Disciplina/bitmaps/icoDisciplina.png.

The build does not run this script: the PNG file is committed, and this is how it was made.
16 x 16 on the palette's grey: a blue block (the discipline) with an input notch on its left.
Standard library only; the picture comes from scripts/lowerband_bitmaps.py.
"""

import os

from lowerband_bitmaps import Picture

GREY = (240, 240, 240)
INK = (52, 64, 84)
BLUE = (45, 90, 190)
LIGHT_BLUE = (150, 190, 240)


def discipline():
    p = Picture(16, 16, GREY)
    p.fill(3, 2, 15, 14, INK)
    p.fill(4, 3, 14, 13, BLUE)
    p.fill(6, 5, 12, 7, LIGHT_BLUE)
    p.fill(6, 9, 12, 11, LIGHT_BLUE)
    p.fill(0, 7, 3, 9, INK)
    return p


def main():
    folder = os.path.join(os.path.dirname(__file__), "..", "resources", "Disciplina", "bitmaps")
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, "icoDisciplina.png"), "wb") as f:
        f.write(discipline().png())


if __name__ == "__main__":
    main()

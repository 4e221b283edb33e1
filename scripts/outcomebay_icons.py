#!/usr/bin/env python3
"""Draws the result list's icons into resources/OutcomeBay/bitmaps/ and, less the mosaic icon,
into companions/OutcomeRoll/resources/bitmaps/ as PNG files.

The build does not run this script: the PNG files are committed, and this is how they were
made. Run it again after changing an icon:  python3 scripts/outcomebay_icons.py

All four are 16 x 16 on the key colour $7D00FF that the box list leaves out: "ICOGRAFICO" (a
small line chart), "ICOHISTORICO" (a table with a header row), "ICOMOSAICO" (four chart tiles)
and "ICOPROCESSO" (a log page with a gear-like progress mark). Standard library only; the icon
canvas and its PNG writer are GlyphVault's script's.
"""

import os

from glyphvault_icons import BLUE, GREEN, INK, LIGHT_BLUE, LIGHT_GREEN, ORANGE, PAPER, SHEET, Icon, grid, page


def chart(ic, x, y, w, h):
    """A framed plot with two axes and a rising line."""
    ic.box(x, y, x + w - 1, y + h - 1, PAPER)
    ic.line(x + 2, y + 2, x + 2, y + h - 3, INK)
    ic.line(x + 2, y + h - 3, x + w - 3, y + h - 3, INK)
    pts = [(x + 3, y + h - 5), (x + w // 2 - 1, y + h // 2), (x + w // 2 + 1, y + h // 2 + 1), (x + w - 3, y + 3)]
    for (ax, ay), (bx, by) in zip(pts, pts[1:]):
        ic.line(ax, ay, bx, by, BLUE)


def ico_grafico():
    ic = Icon(16)
    chart(ic, 1, 1, 14, 14)
    return ic


def ico_historico():
    ic = Icon(16)
    grid(ic, 1, 2, 14, 12, LIGHT_GREEN, header=GREEN, columns=3)
    return ic


def ico_mosaico():
    ic = Icon(16)
    for tx, ty in ((0, 0), (8, 0), (0, 8), (8, 8)):
        ic.box(tx, ty, tx + 7, ty + 7, SHEET)
        ic.line(tx + 2, ty + 5, tx + 5, ty + 2, BLUE)
    ic.fill(1, 1, 6, 6, LIGHT_BLUE)
    ic.line(2, 5, 5, 2, BLUE)
    return ic


def ico_processo():
    ic = Icon(16)
    page(ic, 1, 0, 12, 15)
    ic.disc(11.5, 11.5, 4.5, ORANGE)
    ic.disc(11.5, 11.5, 1.6, PAPER, edge=None)
    return ic


def main():
    root = os.path.join(os.path.dirname(__file__), "..")
    icons = {"ICOGRAFICO": ico_grafico(), "ICOHISTORICO": ico_historico(), "ICOMOSAICO": ico_mosaico(),
             "ICOPROCESSO": ico_processo()}
    targets = ((os.path.join(root, "resources", "OutcomeBay", "bitmaps"), icons.keys()),
               (os.path.join(root, "companions", "OutcomeRoll", "resources", "bitmaps"),
                [n for n in icons if n != "ICOMOSAICO"]))
    for folder, names in targets:
        os.makedirs(folder, exist_ok=True)
        for name in names:
            with open(os.path.join(folder, name + ".png"), "wb") as f:
                f.write(icons[name].png())


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""Draws the flowchart icons of the tool libraries into resources/<Library>/bitmaps/<name>.png.

Each tool library names its icon when it registers its tool ("AdicionarIcone"); the flowchart
draws it centred on the tool's 25 x 25 node and shows it in the palette. The icons are 16 x 16,
in the style of the plans' icons: a grey border around white, one plain glyph inside. The input
tools are filled letter boxes like the workbook plan's variable boxes (the same pictures for the
same names).

  Basico/Variaveis      icoVariavelComum "x", icoVariavelRelativa "v" (as the workbook plan's)
  Basico/CoreElements   icoAnalises (a list of analyses), icoParametro (a green "p"),
                        icoRestricao (a point below a forbidden band), icoObjetivo (a target),
                        icoAtributoPassagem (an arrow through a box), icoAtributoMonitorado
                        (a monitor with a trace)
  Solver/*              icon: EvalFormula a square root, EvalNumFree a moored buoy in the waves,
                        EvalNumOpen a console prompt, EvalNumPro a matrix, EvalWorkbook a
                        workbook with its result cell, EvalStructural a truss on its supports
  Otimizador/*          icon: SeekCorners a box with its corners, SeekPolytope a simplex and its
                        reflected vertex, SeekTheta a complex of points around its centre,
                        SeekHybrid a chromosome stepping down to a point, SeekRankGen
                        chromosomes in ranks, SeekParetoGen a Pareto front
  Processo/RunImprove   icoOtimizacao (steps down a valley to its minimum)
  Processo/RunFitting   icoInterpolacao (a curve through points)

The build does not run this script: the PNG files are committed, and this is how they were
made. Run it again after changing an icon:  python3 scripts/tool_icons.py
Standard library only.
"""

import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from lowerband_bitmaps import Picture  # noqa: E402  the same 24-bit PNG pictures
from plan_icons import BLUE, ORANGE, V_STROKES, X_STROKES, letter_box  # noqa: E402

WHITE = (255, 255, 255)
BORDER = (96, 96, 96)
INK = (52, 64, 84)
GREY = (160, 160, 160)
LIGHT_GREY = (215, 215, 215)
GREEN = (33, 130, 72)
LIGHT_GREEN = (200, 230, 210)
LIGHT_BLUE = (170, 200, 245)
SEA = (90, 150, 220)
RED = (205, 45, 45)
LIGHT_RED = (245, 190, 190)
YELLOW = (245, 200, 60)
BROWN = (150, 105, 60)


def framed():
    p = Picture(16, 16, WHITE)
    p.frame(0, 0, 15, 15, BORDER)
    return p


def line(p, x0, y0, x1, y1, colour):
    steps = max(abs(x1 - x0), abs(y1 - y0), 1)
    for s in range(steps + 1):
        p.set(round(x0 + (x1 - x0) * s / steps), round(y0 + (y1 - y0) * s / steps), colour)


def dot(p, x, y, colour):
    """A 2 x 2 point with (x, y) as its top left pixel."""
    p.fill(x, y, x + 1, y + 1, colour)


# --- inputs and outputs of a discipline ---------------------------------------------------------

# "p": a stem and a bowl.
P_STROKES = [(5, y) for y in range(4, 13)] + [(6, y) for y in range(4, 13)]
P_STROKES += [(x, y) for x in range(7, 11) for y in (4, 8)] + [(x, y) for x in range(7, 11) for y in (5, 9)]
P_STROKES += [(10, y) for y in range(5, 9)] + [(11, y) for y in range(5, 9)]


def analyses():
    p = framed()
    for y in (3, 7, 11):
        p.fill(3, y, 5, y + 2, BLUE)
        p.fill(7, y + 1, 12, y + 1, GREY)
    line(p, 4, 5, 4, 11, INK)
    return p


def constraint():
    p = framed()
    # The forbidden side of the limit, hatched, and the limit itself...
    p.fill(1, 1, 14, 5, LIGHT_RED)
    for k in range(-4, 16, 3):
        line(p, k, 5, k + 4, 1, RED)
    p.fill(1, 6, 14, 7, RED)
    # ...and a design on the allowed side.
    p.disc(7.5, 11, 2, BLUE)
    return p


def objective():
    p = framed()
    p.disc(7.5, 7.5, 6.2, RED)
    p.disc(7.5, 7.5, 4.4, WHITE)
    p.disc(7.5, 7.5, 2.3, RED)
    return p


def passing_attribute():
    p = framed()
    p.frame(5, 3, 10, 12, INK)
    p.fill(6, 4, 9, 11, LIGHT_GREEN)
    p.fill(2, 7, 11, 8, GREEN)
    for i in range(4):
        p.fill(11 + i, 4 + i, 11 + i, 11 - i, GREEN)
    return p


def monitored_attribute():
    p = framed()
    p.frame(2, 2, 13, 11, INK)
    p.fill(3, 3, 12, 10, LIGHT_BLUE)
    pts = [(3, 8), (5, 5), (7, 7), (9, 4), (12, 6)]
    for (x0, y0), (x1, y1) in zip(pts, pts[1:]):
        line(p, x0, y0, x1, y1, RED)
    p.fill(6, 12, 9, 12, INK)
    p.fill(4, 13, 11, 13, INK)
    return p


# --- solvers ------------------------------------------------------------------------------------

def formula():
    p = framed()
    line(p, 2, 9, 4, 12, INK)
    line(p, 4, 12, 7, 3, INK)
    line(p, 5, 12, 8, 3, INK)
    p.fill(8, 3, 13, 3, INK)
    for i in range(5):
        p.set(9 + i, 6 + i, BLUE)
        p.set(13 - i, 6 + i, BLUE)
    return p


def moored_buoy():
    p = framed()
    for x in range(1, 15):
        top = 4 if x % 4 in (1, 2) else 5
        p.fill(x, top, x, 5, SEA)
        p.fill(x, 6, x, 13, (215, 232, 250))
    p.fill(1, 13, 14, 14, BROWN)
    p.fill(3, 2, 6, 4, RED)
    p.fill(4, 1, 5, 1, RED)
    for (x0, y0), (x1, y1) in zip([(5, 5), (7, 8), (9, 10), (12, 12)], [(7, 8), (9, 10), (12, 12), (13, 12)]):
        line(p, x0, y0, x1, y1, INK)
    return p


def console():
    p = framed()
    p.fill(1, 2, 14, 13, INK)
    line(p, 3, 4, 5, 6, GREEN)
    line(p, 5, 6, 3, 8, GREEN)
    p.fill(7, 8, 10, 8, WHITE)
    p.fill(3, 11, 12, 11, GREY)
    return p


def matrix():
    p = framed()
    for x in (2, 13):
        p.fill(x, 2, x, 13, INK)
    for x in (3, 12):
        p.set(x, 2, INK)
        p.set(x, 13, INK)
    for y in (4, 7, 10):
        for x in (4, 7, 10):
            dot(p, x, y, BLUE)
    return p


def workbook_result():
    p = framed()
    p.fill(1, 1, 14, 3, GREEN)
    for x in (5, 10):
        p.fill(x, 4, x, 14, LIGHT_GREEN)
    for y in (6, 9, 12):
        p.fill(1, y, 14, y, LIGHT_GREEN)
    # The cell the solver reads back, holding the formula's "=".
    p.fill(8, 8, 14, 14, ORANGE)
    p.fill(9, 10, 13, 10, WHITE)
    p.fill(9, 12, 13, 12, WHITE)
    return p

def truss():
    p = framed()
    # A king post truss: two rafters, the tie, the post and its two struts.
    p.fill(2, 11, 13, 11, INK)
    line(p, 2, 11, 7, 3, INK)
    line(p, 7, 3, 12, 11, INK)
    p.fill(7, 3, 7, 11, INK)
    line(p, 7, 11, 4, 7, INK)
    line(p, 7, 11, 10, 7, INK)
    for x in (2, 12):
        p.set(x, 12, RED)
        p.fill(x - 1, 13, x + 1, 13, RED)
        p.fill(x - 2, 14, x + 2, 14, RED)
    return p


# --- optimisers ---------------------------------------------------------------------------------

def corners():
    p = framed()
    p.frame(3, 3, 12, 12, INK)
    for x, y in ((2, 2), (12, 2), (2, 12), (12, 12)):
        dot(p, x, y, RED)
    dot(p, 7, 7, BLUE)
    return p


def simplex():
    p = framed()
    a, b, c = (2, 13), (9, 13), (4, 5)
    for (x0, y0), (x1, y1) in ((a, b), (b, c), (c, a)):
        line(p, x0, y0, x1, y1, INK)
    # The first vertex reflected through the opposite side: the simplex's next step.
    r = (11, 5)
    for (x0, y0) in (b, c):
        for s in range(0, 9, 2):
            p.set(round(x0 + (r[0] - x0) * s / 8), round(y0 + (r[1] - y0) * s / 8), GREY)
    dot(p, 2, 12, BLUE)
    dot(p, 8, 12, BLUE)
    dot(p, 4, 5, BLUE)
    dot(p, 11, 4, RED)
    return p


def complex_of_points():
    p = framed()
    pts = [(3, 5), (7, 2), (12, 4), (12, 10), (8, 13), (3, 11)]
    for (x0, y0), (x1, y1) in zip(pts, pts[1:] + pts[:1]):
        line(p, x0, y0, x1, y1, LIGHT_GREY)
    for x, y in pts:
        dot(p, min(x, 13), min(y, 13), BLUE)
    dot(p, 7, 7, RED)
    return p


def chromosome(p, x, y, n, colours=(GREEN, YELLOW, BLUE, RED)):
    for i in range(n):
        p.fill(x + 3 * i, y, x + 3 * i + 1, y + 1, colours[i % len(colours)])


def hybrid():
    p = framed()
    chromosome(p, 2, 2, 4)
    p.fill(7, 5, 8, 8, INK)
    p.fill(5, 9, 10, 9, INK)
    p.fill(6, 10, 9, 10, INK)
    p.fill(7, 11, 8, 11, INK)
    p.disc(7.5, 13, 1.2, RED)
    return p

def ranked():
    p = framed()
    for k, n in enumerate((4, 3, 2)):
        chromosome(p, 2, 3 + 4 * k, n)
    return p

def pareto():
    p = framed()
    p.fill(2, 2, 2, 13, INK)
    p.fill(2, 13, 13, 13, INK)
    front = [(4, 3), (5, 7), (7, 9), (10, 10), (13, 11)]
    for (x0, y0), (x1, y1) in zip(front, front[1:]):
        line(p, x0, y0, x1, y1, LIGHT_RED)
    for x, y in front:
        dot(p, min(x, 12), y - 1, RED)
    for x, y in ((8, 4), (11, 6), (9, 7)):
        dot(p, x, y, GREY)
    return p

# --- processes ----------------------------------------------------------------------------------

def optimisation():
    p = framed()
    for x in range(1, 15):
        y = round(3 + 0.2 * (x - 9) ** 2)
        if 1 <= y <= 14:
            p.set(x, y, INK)
    for x, y in ((2, 5), (4, 8), (6, 10)):
        dot(p, x, y - 2, BLUE)
    dot(p, 8, 11, RED)
    return p


def interpolation():
    p = framed()
    for x in range(1, 15):
        y = round(8 - 4 * math.sin((x - 1) / 13 * 5.2))
        p.set(x, y, RED)
        p.set(x, y + 1, RED)
    for x in (2, 6, 10, 13):
        y = round(8 - 4 * math.sin((x - 1) / 13 * 5.2))
        dot(p, x - 1, y - 1, BLUE)
    return p


ICONS = {
    "Variaveis/bitmaps/icoVariavelComum.png": lambda: letter_box(BLUE, X_STROKES),
    "Variaveis/bitmaps/icoVariavelRelativa.png": lambda: letter_box(ORANGE, V_STROKES),
    "CoreElements/bitmaps/icoAnalises.png": analyses,
    "CoreElements/bitmaps/icoParametro.png": lambda: letter_box(GREEN, P_STROKES),
    "CoreElements/bitmaps/icoRestricao.png": constraint,
    "CoreElements/bitmaps/icoObjetivo.png": objective,
    "CoreElements/bitmaps/icoAtributoPassagem.png": passing_attribute,
    "CoreElements/bitmaps/icoAtributoMonitorado.png": monitored_attribute,
    "EvalFormula/bitmaps/icon.png": formula,
    "EvalNumFree/bitmaps/icon.png": moored_buoy,
    "EvalNumOpen/bitmaps/icon.png": console,
    "EvalNumPro/bitmaps/icon.png": matrix,
    "EvalWorkbook/bitmaps/icon.png": workbook_result,
    "EvalStructural/bitmaps/icon.png": truss,
    "SeekCorners/bitmaps/icon.png": corners,
    "SeekPolytope/bitmaps/icon.png": simplex,
    "SeekTheta/bitmaps/icon.png": complex_of_points,
    "SeekHybrid/bitmaps/icon.png": hybrid,
    "SeekRankGen/bitmaps/icon.png": ranked,
    "SeekParetoGen/bitmaps/icon.png": pareto,
    "RunImprove/bitmaps/icoOtimizacao.png": optimisation,
    "RunFitting/bitmaps/icoInterpolacao.png": interpolation,
}


def main():
    root = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "resources")
    for name, draw in ICONS.items():
        path = os.path.join(root, name)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "wb") as f:
            f.write(draw().png())


if __name__ == "__main__":
    main()

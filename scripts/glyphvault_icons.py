#!/usr/bin/env python3
"""Draws the tool-bar icons of GlyphVault into resources/GlyphVault/bitmaps/ as PNG files.

The build does not run this script: the PNG files are committed, and this is how they were
made. Run it again after changing an icon:  python3 scripts/glyphvault_icons.py

Every icon is drawn on the key colour $7D00FF (red 255, green 0, blue 125), which the tool bar
leaves out when it draws an icon, in one small palette with dark slate outlines. Each icon is a
little smaller than the tools that show it, so the highlight frame of a selected tool stays
visible around it: 16 pixels for tools of 20 and 25, 14 for 16, 13 for 15, 12 for 14, 9 for the
11-pixel arrangement tools, 32 for the 42-pixel filter tools. Standard library only.
"""

import os
import struct
import sys
import zlib

KEY = (255, 0, 125)
INK = (52, 64, 84)        # outlines and symbols
PAPER = (255, 255, 255)
SHEET = (226, 234, 244)   # light fill of frames and panels
BLUE = (45, 110, 200)
LIGHT_BLUE = (160, 196, 238)
GREEN = (33, 130, 72)     # the spreadsheet colour
LIGHT_GREEN = (176, 222, 190)
RED = (205, 45, 45)
ORANGE = (232, 150, 30)
YELLOW = (250, 214, 90)
GREY = (150, 158, 168)


class Icon:
    def __init__(self, size):
        self.size = size
        self.px = [[KEY] * size for _ in range(size)]

    def set(self, x, y, c):
        if 0 <= x < self.size and 0 <= y < self.size:
            self.px[y][x] = c

    def fill(self, x1, y1, x2, y2, c):
        """Fills the rectangle with both corners included."""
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

    def box(self, x1, y1, x2, y2, inside, edge=INK):
        self.fill(x1, y1, x2, y2, inside)
        self.frame(x1, y1, x2, y2, edge)

    def line(self, x1, y1, x2, y2, c, width=1):
        """A line with both ends drawn; a wider line repeats it to the right and below."""
        dx, dy = abs(x2 - x1), -abs(y2 - y1)
        sx, sy = (1 if x1 < x2 else -1), (1 if y1 < y2 else -1)
        err = dx + dy
        x, y = x1, y1
        while True:
            for k in range(width):
                for m in range(width):
                    self.set(x + k, y + m, c)
            if x == x2 and y == y2:
                break
            e2 = 2 * err
            if e2 >= dy:
                err += dy
                x += sx
            if e2 <= dx:
                err += dx
                y += sy

    def polygon(self, points, inside, edge=INK):
        """Fills the pixels whose centres lie inside, then draws the edges."""
        n = len(points)
        for y in range(self.size):
            cy = y + 0.5
            crossings = []
            for i in range(n):
                (ax, ay), (bx, by) = points[i], points[(i + 1) % n]
                if (ay <= cy < by) or (by <= cy < ay):
                    crossings.append(ax + (cy - ay) * (bx - ax) / (by - ay))
            crossings.sort()
            for a, b in zip(crossings[::2], crossings[1::2]):
                for x in range(self.size):
                    if a <= x + 0.5 <= b:
                        self.set(x, y, inside)
        if edge is not None:
            for i in range(n):
                (ax, ay), (bx, by) = points[i], points[(i + 1) % n]
                self.line(round(ax), round(ay), round(bx), round(by), edge)

    def disc(self, cx, cy, r, inside, edge=INK):
        for y in range(self.size):
            for x in range(self.size):
                d = ((x + 0.5 - cx) ** 2 + (y + 0.5 - cy) ** 2) ** 0.5
                if d <= r - 1:
                    self.set(x, y, inside)
                elif d <= r and edge is not None:
                    self.set(x, y, edge)

    def pattern(self, x0, y0, rows, colours):
        """ASCII pixel art: each character names a colour of `colours`; '.' leaves the pixel."""
        for j, row in enumerate(rows):
            for i, ch in enumerate(row):
                if ch != '.':
                    self.set(x0 + i, y0 + j, colours[ch])

    def png(self):
        raw = b''.join(b'\x00' + bytes(v for c in row for v in c) for row in self.px)

        def chunk(kind, data):
            body = kind + data
            return struct.pack('>I', len(data)) + body + struct.pack('>I', zlib.crc32(body) & 0xFFFFFFFF)

        header = struct.pack('>IIBBBBB', self.size, self.size, 8, 2, 0, 0, 0)
        return (b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', header) + chunk(b'IDAT', zlib.compress(raw, 9))
                + chunk(b'IEND', b''))


# Shared motifs, drawn into the rectangle (x, y, w, h) of an icon.

def page(ic, x, y, w, h, lines=True):
    """A sheet of paper with a folded corner and lines of text."""
    fold = max(2, w // 4)
    ic.polygon([(x, y), (x + w - 1 - fold, y), (x + w - 1, y + fold), (x + w - 1, y + h - 1), (x, y + h - 1)],
               PAPER)
    ic.line(x + w - 1 - fold, y, x + w - 1 - fold, y + fold, INK)
    ic.line(x + w - 1 - fold, y + fold, x + w - 1, y + fold, INK)
    if lines:
        for ly in range(y + fold + 2, y + h - 2, 2):
            ic.line(x + 2, ly, x + w - 3, ly, GREY)


def grid(ic, x, y, w, h, colour, header=None, columns=3, rows=None):
    """A table: a framed sheet with a coloured header row and cell lines."""
    ic.box(x, y, x + w - 1, y + h - 1, PAPER, colour)
    head = 3 if h >= 12 else 2
    ic.fill(x, y, x + w - 1, y + head, header or colour)
    rows = rows or max(2, (h - head) // 3)
    step = (h - head - 1) / rows
    for r in range(1, rows):
        ic.line(x, y + head + round(r * step), x + w - 1, y + head + round(r * step), colour)
    for c in range(1, columns):
        cx = x + round(c * (w - 1) / columns)
        ic.line(cx, y, cx, y + h - 1, colour)


def funnel(ic, x, y, w, h, inside=YELLOW):
    mid = x + (w - 1) / 2
    spout = max(1, w // 6)
    neck = y + h * 0.45
    ic.polygon([(x, y), (x + w - 1, y), (mid + spout, neck), (mid + spout, y + h - 1), (mid - spout, y + h - 2),
                (mid - spout, neck)], inside)


def cross(ic, x, y, s, colour, width=2):
    ic.line(x, y, x + s - width, y + s - width, colour, width)
    ic.line(x + s - width, y, x, y + s - width, colour, width)


def plus(ic, x, y, s, colour, width=2):
    c = x + (s - width) // 2
    ic.fill(c, y, c + width - 1, y + s - 1, colour)
    r = y + (s - width) // 2
    ic.fill(x, r, x + s - 1, r + width - 1, colour)


def arrow(ic, x1, y1, x2, y2, colour, head=3):
    """A straight arrow, horizontal or vertical, two pixels thick: the shaft starts at the first
    point (its top-left pixel), the head's tip ends at the second."""
    if y1 == y2:
        d = 1 if x2 > x1 else -1
        ic.line(x1, y1, x2 - d * head, y1, colour, 2)
        for k in range(head + 1):
            ic.line(x2 - d * k, y1 - k, x2 - d * k, y1 + 1 + k, colour)
    else:
        d = 1 if y2 > y1 else -1
        ic.line(x1, y1, x1, y2 - d * head, colour, 2)
        for k in range(head + 1):
            ic.line(x1 - k, y2 - d * k, x1 + 1 + k, y2 - d * k, colour)


def tick(ic, x, y, s, colour=GREEN):
    ic.line(x, y + s // 2, x + s // 3, y + s - 2, colour, 2)
    ic.line(x + s // 3, y + s - 2, x + s - 2, y, colour, 2)


def column(ic, x, y, w, h, cells, first=LIGHT_BLUE):
    """A column of cells, the first one coloured."""
    step = (h - 1) / cells
    for k in range(cells):
        top, bottom = y + round(k * step), y + round((k + 1) * step)
        ic.box(x, top, x + w - 1, bottom, first if k == 0 else PAPER)


DIGITS = {
    '0': ['.##.', '#..#', '#..#', '#..#', '#..#', '#..#', '.##.'],
    '.': ['..', '..', '..', '..', '..', '##', '##'],
}


def text(ic, x, y, s, colour=INK):
    for ch in s:
        glyph = DIGITS[ch]
        ic.pattern(x, y, glyph, {'#': colour})
        x += len(glyph[0]) + 1


# The icons. Each function returns its icon; the file name is the resource name in capitals.

def ico_copy(size=16):
    ic = Icon(size)
    page(ic, 0, 0, size * 5 // 8, size * 3 // 4)
    page(ic, size * 3 // 8, size // 4, size * 5 // 8, size * 3 // 4)
    return ic


def ico_save():
    ic = Icon(16)
    ic.polygon([(0, 0), (13, 0), (15, 2), (15, 15), (0, 15)], BLUE)
    ic.box(3, 1, 12, 6, PAPER)
    ic.fill(9, 2, 10, 5, BLUE)
    ic.box(3, 9, 12, 15, SHEET)
    return ic


def ico_sheet(size):
    ic = Icon(size)
    grid(ic, 0, 1, size, size - 2, GREEN)
    return ic


def ico_export_animation():
    ic = Icon(16)
    ic.box(0, 1, 15, 14, INK)
    for x in range(2, 15, 3):
        ic.set(x, 2, PAPER)
        ic.set(x, 13, PAPER)
    ic.box(2, 4, 7, 11, LIGHT_BLUE, LIGHT_BLUE)
    ic.box(9, 4, 14, 11, LIGHT_BLUE, LIGHT_BLUE)
    ic.polygon([(3, 11), (5, 7), (7, 11)], GREEN, None)
    ic.polygon([(10, 11), (12, 6), (14, 11)], GREEN, None)
    return ic


def ico_step(forward):
    ic = Icon(16)
    bar = 12 if forward else 2
    ic.fill(bar, 3, bar + 1, 12, INK)
    tip = (11, 7.5) if forward else (4, 7.5)
    back = 3 if forward else 12
    ic.polygon([(back + (0 if forward else 1), 2.5), tip, (back + (0 if forward else 1), 12.5)], BLUE)
    return ic


def ico_zoom_out():
    ic = Icon(16)
    ic.disc(6.5, 6.5, 6, PAPER)
    ic.line(10, 10, 14, 14, INK, 2)
    ic.fill(3, 6, 10, 7, BLUE)
    return ic


def ico_cancel_rotation():
    ic = Icon(16)
    ic.pattern(0, 1, [
        '....#####.....',
        '..##.....##...',
        '.#.........#..',
        '.#..........#.',
        '#...........#.',
        '#.........#####',
        '#..........###.',
        '#...........#..',
        '.#.............',
        '.#.............',
        '..##...........',
        '....###........',
    ], {'#': BLUE})
    cross(ic, 8, 8, 8, RED)
    return ic


def ico_delete(size=16):
    ic = Icon(size)
    cross(ic, 1, 1, size - 2, RED, 3 if size >= 16 else 2)
    return ic


def ico_add(size=16):
    ic = Icon(size)
    plus(ic, 1, 1, size - 2, GREEN, 3 if size >= 16 else 2)
    return ic


def ico_window(draw):
    """A 13-pixel window frame with a title strip, its content drawn by `draw`."""
    ic = Icon(13)
    ic.box(0, 0, 12, 12, PAPER)
    ic.fill(1, 1, 11, 2, LIGHT_BLUE)
    draw(ic)
    return ic


def ico_side_bar():
    def draw(ic):
        ic.fill(1, 3, 4, 11, SHEET)
        ic.line(5, 3, 5, 11, INK)
        for y in (4, 7, 10):
            ic.fill(2, y, 3, y, BLUE)
            ic.fill(2, y + 1, 3, y + 1, BLUE)
    return ico_window(draw)


def ico_rows_with_text():
    def draw(ic):
        for y in (4, 7, 10):
            ic.fill(2, y, 3, y + 1, BLUE)
            ic.line(5, y, 10, y, GREY)
    return ico_window(draw)


def ico_floating_bar():
    ic = Icon(13)
    ic.box(0, 0, 10, 10, SHEET, GREY)
    ic.fill(5, 5, 12, 12, GREY)
    ic.box(4, 4, 11, 11, PAPER)
    ic.fill(5, 5, 10, 6, BLUE)
    return ic


def ico_checks(checked):
    ic = Icon(13)
    for y in (0, 7):
        ic.box(0, y, 5, y + 5, PAPER)
        if checked:
            tick(ic, 1, y + 1, 5)
        ic.line(7, y + 3, 12, y + 3, GREY)
    return ic


def ico_arrangement(columns, rows):
    ic = Icon(9)
    widths = {1: [(0, 8)], 2: [(0, 3), (5, 8)], 3: [(0, 1), (3, 4), (6, 7)]}
    for x1, x2 in widths[columns]:
        for y1, y2 in widths[rows]:
            ic.fill(x1, y1, x2, y2, BLUE)
    return ic


def ico_secondary_columns():
    ic = Icon(12)
    grid(ic, 0, 1, 12, 10, INK, BLUE)
    ic.fill(5, 5, 6, 9, LIGHT_BLUE)
    ic.fill(9, 5, 10, 9, LIGHT_BLUE)
    return ic


def ico_filtered_export():
    ic = ico_sheet(12)
    funnel(ic, 5, 4, 7, 8, ORANGE)
    return ic


def ico_close():
    ic = Icon(11)
    cross(ic, 1, 1, 9, INK, 2)
    return ic


def ico_columns(hidden):
    ic = Icon(16)
    grid(ic, 0, 1, 16, 14, INK, BLUE, columns=3)
    if hidden:
        ic.fill(6, 5, 9, 13, SHEET)
        cross(ic, 5, 6, 6, RED, 2)
    return ic


def ico_decimals(more):
    """".0" and a third digit that comes (green, arrow right) or goes (red, arrow left)."""
    ic = Icon(16)
    text(ic, 1, 1, '.0')
    colour = GREEN if more else RED
    text(ic, 10, 1, '0', colour)
    if more:
        arrow(ic, 2, 11, 14, 11, colour)
    else:
        arrow(ic, 13, 11, 1, 11, colour)
    return ic


def ico_copy_column(whole):
    ic = Icon(16)
    column(ic, 0, 0, 8, 16, 5)
    if whole:
        arrow(ic, 11, 7, 11, 0, BLUE, 2)
        arrow(ic, 11, 8, 11, 15, BLUE, 2)
    else:
        arrow(ic, 11, 1, 11, 15, BLUE, 2)
    return ic


def ico_fix_value(whole):
    ic = Icon(16)
    if whole:
        column(ic, 0, 0, 8, 16, 5, PAPER)
        for y in (3, 6, 9, 12):
            ic.set(6, y - 1, RED)
    else:
        ic.box(0, 3, 10, 11, PAPER)
        ic.disc(8, 5.5, 2, RED, None)
    tick(ic, 7, 6, 9)
    return ic


def ico_clipboard(content):
    ic = Icon(16)
    ic.box(1, 2, 14, 15, ORANGE, INK)
    ic.box(5, 0, 10, 3, GREY)
    content(ic)
    return ic


def ico_copy_to_sheet():
    ic = Icon(16)
    grid(ic, 0, 0, 11, 11, GREEN)
    page(ic, 7, 6, 9, 10, lines=False)
    arrow(ic, 9, 12, 14, 12, GREEN, 2)
    return ic


def ico_paste_from_sheet():
    return ico_clipboard(lambda ic: grid(ic, 4, 5, 10, 9, GREEN))


def ico_tab_paste():
    return ico_clipboard_small(lambda ic: page(ic, 5, 5, 8, 9, lines=True))


def ico_clipboard_small(content):
    ic = Icon(14)
    ic.box(0, 2, 12, 13, ORANGE, INK)
    ic.box(4, 0, 8, 3, GREY)
    content(ic)
    return ic


def ico_filter():
    ic = Icon(14)
    funnel(ic, 0, 1, 14, 12)
    return ic


def ico_stop():
    ic = Icon(12)
    ic.box(1, 1, 10, 10, RED, INK)
    return ic


def ico_resume():
    ic = Icon(12)
    ic.polygon([(1.5, 0.5), (11, 6), (1.5, 11.5)], GREEN)
    return ic


def ico_notepad():
    ic = Icon(12)
    ic.box(1, 1, 10, 11, PAPER)
    for x in (3, 6, 9):
        ic.set(x, 0, INK)
    ic.fill(2, 2, 9, 2, BLUE)
    for y in (4, 6, 8, 10):
        ic.line(3, y, 8, y, GREY)
    return ic


def ico_iterations(all_rows):
    ic = Icon(12)
    grid(ic, 0, 0, 12, 12, GREEN, rows=3)
    rows = [(4, 5), (7, 8), (10, 10)] if all_rows else [(7, 8)]
    for y1, y2 in rows:
        ic.fill(1, y1, 10, y2, LIGHT_GREEN)
    for c in (4, 8):
        ic.line(c, 4, c, 11, GREEN)
    return ic


def ico_infinite():
    ic = Icon(12)
    ic.pattern(0, 3, [
        '..##....##..',
        '.#..#..#..#.',
        '#....##....#',
        '#....##....#',
        '.#..#..#..#.',
        '..##....##..',
    ], {'#': BLUE})
    return ic


def ico_feasible():
    ic = Icon(12)
    tick(ic, 1, 1, 11)
    return ic


# The filter kinds: a symbol on a light panel, 32 pixels.

def ft_panel(draw):
    ic = Icon(32)
    ic.polygon([(2, 0), (29, 0), (31, 2), (31, 29), (29, 31), (2, 31), (0, 29), (0, 2)], SHEET, GREY)
    draw(ic)
    return ic


def ft_no_filter(ic):
    funnel(ic, 6, 7, 20, 19)
    ic.line(5, 26, 25, 5, RED, 3)


def ft_equal(ic, slash=False):
    ic.fill(8, 11, 23, 13, INK)
    ic.fill(8, 18, 23, 20, INK)
    if slash:
        ic.line(19, 6, 11, 25, RED, 3)


def ft_less(ic, greater=False, or_equal=False):
    top, tip, bottom = (8, 15, 22) if or_equal else (7, 15, 24)
    if greater:
        ic.line(9, top, 22, tip, INK, 3)
        ic.line(22, tip, 9, bottom, INK, 3)
    else:
        ic.line(22, top, 9, tip, INK, 3)
        ic.line(9, tip, 22, bottom, INK, 3)
    if or_equal:
        ic.fill(9, 25, 24, 27, INK)


ICONS = {
    'ICOCOPY': lambda: ico_copy(16),
    'ICOSAVE': ico_save,
    'ICOEXCEL': lambda: ico_sheet(16),
    'ICOEXPORTGIF': ico_export_animation,
    'ICOPREVIOUS': lambda: ico_step(False),
    'ICONEXT': lambda: ico_step(True),
    'ICOZOOMOUT': ico_zoom_out,
    'ICOCANCELROTATION': ico_cancel_rotation,
    'ICOOPTHORIZONTAL': ico_side_bar,
    'ICOOPTVERTICAL': ico_rows_with_text,
    'ICOOPTALLATIVO': lambda: ico_checks(True),
    'ICOOPTNOATIVO': lambda: ico_checks(False),
    'ICOOPTFLUTUANTE': ico_floating_bar,
    'ICOARRANJO1X': lambda: ico_arrangement(1, 1),
    'ICOARRANJO2X': lambda: ico_arrangement(2, 1),
    'ICOARRANJO4X': lambda: ico_arrangement(2, 2),
    'ICOARRANJO6X': lambda: ico_arrangement(3, 2),
    'ICOHISTORICOOPTFILTER': ico_secondary_columns,
    'ICOHISTORICOEXPFILTER': ico_filtered_export,
    'ICOHISTORICOEXCEL': lambda: ico_sheet(12),
    'ICODELETE': lambda: ico_delete(16),
    'ICOADICIONAR2': lambda: ico_add(14),
    'ICODELETE2': lambda: ico_delete(14),
    'ICOFECHAR': ico_close,
    'ICOEXIBIRCOLUNA': lambda: ico_columns(False),
    'ICOOCULTARCOLUNA': lambda: ico_columns(True),
    'ICODELDECIMAL': lambda: ico_decimals(False),
    'ICOADDDECIMAL': lambda: ico_decimals(True),
    'ICOFILTRO': ico_filter,
    'ICOCOPYCOLUNA': lambda: ico_copy_column(True),
    'ICOCOPYDOWN': lambda: ico_copy_column(False),
    'ICOFIXERRO': lambda: ico_fix_value(False),
    'ICOFIXERROCOLUNA': lambda: ico_fix_value(True),
    'ICOCOPYTOEXCEL': ico_copy_to_sheet,
    'ICOPASTEFROMEXCEL': ico_paste_from_sheet,
    'ICOTABCOPY': lambda: ico_copy(14),
    'ICOTABPASTE': ico_tab_paste,
    'ICOSTOPPROCESS': ico_stop,
    'ICORESUMEPROCESS': ico_resume,
    'ICOPROCESSONOTEPAD': ico_notepad,
    'ICOEXPEXCELATUAL': lambda: ico_iterations(False),
    'ICOEXPEXCELALL': lambda: ico_iterations(True),
    'ICOSTASINFFILTRO': ico_infinite,
    'ICOSTASINVIAVELFILTRO': ico_feasible,
    'ICOADICIONAR': lambda: ico_add(16),
    'FTNOFILTRO': lambda: ft_panel(ft_no_filter),
    'FTIGUAL': lambda: ft_panel(ft_equal),
    'FTDIFERENTE': lambda: ft_panel(lambda ic: ft_equal(ic, slash=True)),
    'FTMENOR': lambda: ft_panel(ft_less),
    'FTMENORIGUAL': lambda: ft_panel(lambda ic: ft_less(ic, or_equal=True)),
    'FTMAIOR': lambda: ft_panel(lambda ic: ft_less(ic, greater=True)),
    'FTMAIORIGUAL': lambda: ft_panel(lambda ic: ft_less(ic, greater=True, or_equal=True)),
}


def main():
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    folder = os.path.join(root, 'resources', 'GlyphVault', 'bitmaps')
    os.makedirs(folder, exist_ok=True)
    for name, make in ICONS.items():
        with open(os.path.join(folder, name + '.png'), 'wb') as f:
            f.write(make().png())
    print(f'{len(ICONS)} icons written to {folder}', file=sys.stderr)


if __name__ == '__main__':
    main()

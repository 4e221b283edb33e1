#!/usr/bin/env python3
"""Draws the title icons of the new-project dialog and of the classic wizard.

The build does not run this script: the PNG files are committed, and this is how they were made.
Run it again after changing an icon:  python3 scripts/wizard_icons.py

Writes resources/StartSheet/bitmaps/icoNovo.png (a blank page with a star: a new problem) and
resources/GuideStandard/bitmaps/icoGuideStandard.png (a small flowchart: the classic problem),
16 pixels on the key colour that the message window leaves out, with GlyphVault's palette.
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from glyphvault_icons import BLUE, INK, LIGHT_BLUE, ORANGE, PAPER, SHEET, YELLOW, Icon, page  # noqa: E402


def ico_novo():
    ic = Icon(16)
    page(ic, 2, 1, 10, 14)
    ic.polygon([(12.5, 0.5), (14, 4), (16, 4.5), (14.5, 6.5), (15, 9), (12.5, 7.5), (10, 9), (10.5, 6.5),
                (9, 4.5), (11, 4)], YELLOW, ORANGE)
    return ic


def ico_guide_standard():
    ic = Icon(16)
    ic.box(0, 1, 5, 5, LIGHT_BLUE)
    ic.box(10, 1, 15, 5, SHEET)
    ic.box(5, 10, 10, 14, PAPER)
    ic.line(6, 3, 9, 3, BLUE)
    ic.line(12, 6, 9, 9, BLUE)
    ic.line(3, 6, 6, 9, INK)
    return ic


def main():
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    for library, name, make in (('StartSheet', 'icoNovo', ico_novo),
                                ('GuideStandard', 'icoGuideStandard', ico_guide_standard)):
        folder = os.path.join(root, 'resources', library, 'bitmaps')
        os.makedirs(folder, exist_ok=True)
        with open(os.path.join(folder, name + '.png'), 'wb') as f:
            f.write(make().png())
    print('2 icons written', file=sys.stderr)


if __name__ == '__main__':
    main()

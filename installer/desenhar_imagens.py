#!/usr/bin/env python3
"""Draws the installer's pictures into resources/Instalador/: the window's background
(bitmaps/FUNDO.png, 800 x 450), the logo (bitmaps/LOGO.bmp, 90 x 90) and the program's icon
(icons/ICONE.png, 128 x 128 with a transparent edge, which also goes into the desktop's icon theme).

The build does not run this script: the files are committed, and this is how they were made.
Run it again after a change:  python3 installer/desenhar_imagens.py
The motif is a dew drop on a night-blue field. Standard library only.
"""

import math
import os
import struct
import zlib

PASTA = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "resources", "Instalador")

NOITE = (13, 19, 33)        # $0021130D, the colour of the options panel
AZUL = (32, 78, 158)
CLARO = (150, 200, 245)
BRANCO = (255, 255, 255)


def mistura(a, b, t):
    t = max(0.0, min(1.0, t))
    return tuple(int(round(a[i] + (b[i] - a[i]) * t)) for i in range(3))


def gota(x, y, cx, cy, r):
    """Coverage (0..1) of a drop whose round part has centre (cx, cy) and radius r and whose tip
    points up, 1.6 r above the centre; sampled 4 x 4 per pixel."""
    dentro = 0
    for sy in range(4):
        for sx in range(4):
            px = x + (sx + 0.5) / 4 - cx
            py = y + (sy + 0.5) / 4 - cy
            if px * px + py * py <= r * r:
                dentro += 1
            elif py < 0 and -py <= 1.6 * r:
                # The tip: straight flanks tangent to the circle.
                meia = r * (1 + py / (1.6 * r))
                if abs(px) <= meia * 0.92:
                    dentro += 1
    return dentro / 16


def cor_gota(x, y, cx, cy, r, fundo):
    c = gota(x, y, cx, cy, r)
    if c == 0:
        return fundo
    # Lit from the upper left: light near the highlight, deep blue at the lower right.
    d = math.hypot(x - (cx - 0.35 * r), y - (cy - 0.35 * r)) / (1.6 * r)
    corpo = mistura(CLARO, AZUL, d)
    if math.hypot(x - (cx - 0.4 * r), y - (cy - 0.3 * r)) < 0.18 * r:
        corpo = mistura(corpo, BRANCO, 0.8)
    return mistura(fundo, corpo, c)


def png(caminho, largura, altura, pixel, alfa=False):
    linhas = bytearray()
    for y in range(altura):
        linhas.append(0)
        for x in range(largura):
            linhas.extend(pixel(x, y))
    def bloco(tipo, dados):
        return (struct.pack(">I", len(dados)) + tipo + dados +
                struct.pack(">I", zlib.crc32(tipo + dados) & 0xFFFFFFFF))
    dados = (b"\x89PNG\r\n\x1a\n" +
             bloco(b"IHDR", struct.pack(">IIBBBBB", largura, altura, 8, 6 if alfa else 2, 0, 0, 0)) +
             bloco(b"IDAT", zlib.compress(bytes(linhas), 9)) + bloco(b"IEND", b""))
    with open(caminho, "wb") as f:
        f.write(dados)


def bmp(caminho, largura, altura, pixel):
    passo = (largura * 3 + 3) & ~3
    corpo = bytearray()
    for y in range(altura - 1, -1, -1):
        linha = bytearray()
        for x in range(largura):
            r, g, b = pixel(x, y)
            linha.extend((b, g, r))
        linha.extend(b"\0" * (passo - len(linha)))
        corpo.extend(linha)
    cabecalho = struct.pack("<2sIHHI", b"BM", 54 + len(corpo), 0, 0, 54)
    info = struct.pack("<IiiHHIIiiII", 40, largura, altura, 1, 24, 0, len(corpo), 2835, 2835, 0, 0)
    with open(caminho, "wb") as f:
        f.write(cabecalho + info + corpo)


def fundo(x, y):
    # Night blue, lighter towards the upper right, with a faint band of light across it.
    t = (x / 800) * 0.6 + (1 - y / 450) * 0.4
    c = mistura(NOITE, AZUL, t * 0.55)
    faixa = math.exp(-((y - 0.35 * x - 60) / 70) ** 2)
    c = mistura(c, CLARO, 0.10 * faixa)
    # A few dew drops on the right half.
    for (cx, cy, r) in ((690, 300, 34), (610, 360, 16), (740, 385, 10)):
        if abs(x - cx) < 2 * r and abs(y - cy) < 2 * r:
            c = cor_gota(x, y, cx, cy, r, c)
    return c


def logo(x, y):
    return cor_gota(x, y, 45, 55, 26, NOITE)


def icone(x, y):
    # A rounded tile of night blue with the drop.
    m = 10
    dx = max(m + 14 - x, 0, x - (127 - m - 14))
    dy = max(m + 14 - y, 0, y - (127 - m - 14))
    if math.hypot(dx, dy) > 14 or x < m or y < m or x > 127 - m or y > 127 - m:
        return (0, 0, 0, 0)  # transparent around the tile
    return cor_gota(x, y, 64, 76, 30, NOITE) + (255,)


def main():
    os.makedirs(os.path.join(PASTA, "bitmaps"), exist_ok=True)
    os.makedirs(os.path.join(PASTA, "icons"), exist_ok=True)
    png(os.path.join(PASTA, "bitmaps", "FUNDO.png"), 800, 450, fundo)
    bmp(os.path.join(PASTA, "bitmaps", "LOGO.bmp"), 90, 90, logo)
    png(os.path.join(PASTA, "icons", "ICONE.png"), 128, 128, icone, alfa=True)


if __name__ == "__main__":
    main()

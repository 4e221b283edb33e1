#!/usr/bin/env python3
"""Draws the start-up card's pictures into resources/WelcomeCard/bitmaps/.

The build does not run this script: the files are committed, and this is how they were made.
Run it again after changing a picture:  python3 scripts/welcomecard_pictures.py

"Fundo" (800 x 450, JPEG) is the card's background: the card's dark blue ($0021130D) lightening
towards the top right, a faint design grid, and a trade-off front of design points sweeping
across the lower half. "Logo" (90 x 90, PNG) is a ring of six nodes joined to a centre node on
the same blue. Standard library only (a small baseline JPEG encoder is included).
"""

import math
import os
import struct
import zlib

W, H = 800, 450
BASE = (0x0D, 0x13, 0x21)
ACCENT = (0x20, 0x4B, 0x9B)
LIGHT = (0x9E, 0xC4, 0xF0)


def mix(a, b, t):
    t = max(0.0, min(1.0, t))
    return tuple(a[i] + (b[i] - a[i]) * t for i in range(3))


def background():
    img = [[None] * W for _ in range(H)]
    for y in range(H):
        for x in range(W):
            t = 0.55 * (x / W) * (1 - y / H)
            img[y][x] = list(mix(BASE, ACCENT, t))
    # A faint grid every 40 pixels.
    for y in range(H):
        for x in range(W):
            if x % 40 == 0 or y % 40 == 0:
                img[y][x] = list(mix(img[y][x], LIGHT, 0.06))
    # The front: points along a convex curve with a soft glow.
    for k in range(48):
        u = k / 47
        cx = 40 + u * 720
        cy = 448 - 115 * (1 - (1 - u) ** 2.2) - 6 * math.sin(7 * u)
        r = 2.5 + 2.5 * math.sin(math.pi * u)
        for y in range(int(cy - 12), int(cy + 13)):
            for x in range(int(cx - 12), int(cx + 13)):
                if 0 <= x < W and 0 <= y < H:
                    d = math.hypot(x - cx, y - cy)
                    glow = 0.35 * math.exp(-(d / (r * 2.2)) ** 2) + (0.8 if d <= r else 0)
                    img[y][x] = list(mix(img[y][x], LIGHT, glow))
    return img


def logo():
    size = 90
    img = [[list(BASE) for _ in range(size)] for _ in range(size)]
    c = size / 2
    nodes = [(c + 30 * math.cos(a), c + 30 * math.sin(a)) for a in [i * math.pi / 3 - math.pi / 2 for i in range(6)]]

    def segment(p, q, width, colour):
        for y in range(size):
            for x in range(size):
                px, py = q[0] - p[0], q[1] - p[1]
                t = max(0, min(1, ((x - p[0]) * px + (y - p[1]) * py) / (px * px + py * py)))
                d = math.hypot(x - (p[0] + t * px), y - (p[1] + t * py))
                if d < width:
                    img[y][x] = list(mix(img[y][x], colour, min(1, width - d)))

    def disc(p, radius, colour):
        for y in range(size):
            for x in range(size):
                d = math.hypot(x - p[0], y - p[1])
                if d < radius + 1:
                    img[y][x] = list(mix(img[y][x], colour, min(1, radius + 1 - d)))

    for i in range(6):
        segment(nodes[i], nodes[(i + 1) % 6], 1.6, ACCENT)
        segment((c, c), nodes[i], 1.2, LIGHT)
    for n in nodes:
        disc(n, 6, LIGHT)
    disc((c, c), 9, (255, 255, 255))
    return img


def write_png(path, img):
    h, w = len(img), len(img[0])
    raw = b"".join(b"\x00" + bytes(int(round(v)) for px in row for v in px) for row in img)

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 2, 0, 0, 0))
                + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


# Baseline JPEG (4:4:4, the standard tables at quality 90).
ZIGZAG = [0, 1, 8, 16, 9, 2, 3, 10, 17, 24, 32, 25, 18, 11, 4, 5, 12, 19, 26, 33, 40, 48, 41, 34, 27, 20, 13, 6, 7, 14,
          21, 28, 35, 42, 49, 56, 57, 50, 43, 36, 29, 22, 15, 23, 30, 37, 44, 51, 58, 59, 52, 45, 38, 31, 39, 46, 53, 60,
          61, 54, 47, 55, 62, 63]
LUMA_Q = [16, 11, 10, 16, 24, 40, 51, 61, 12, 12, 14, 19, 26, 58, 60, 55, 14, 13, 16, 24, 40, 57, 69, 56, 14, 17, 22, 29,
          51, 87, 80, 62, 18, 22, 37, 56, 68, 109, 103, 77, 24, 35, 55, 64, 81, 104, 113, 92, 49, 64, 78, 87, 103, 121,
          120, 101, 72, 92, 95, 98, 112, 100, 103, 99]
CHROMA_Q = [17, 18, 24, 47, 99, 99, 99, 99, 18, 21, 26, 66, 99, 99, 99, 99, 24, 26, 56, 99, 99, 99, 99, 99, 47, 66, 99,
            99, 99, 99, 99, 99] + [99] * 32
DC_L = ([0, 1, 5, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0], list(range(12)))
DC_C = ([0, 3, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0], list(range(12)))
AC_L = ([0, 2, 1, 3, 3, 2, 4, 3, 5, 5, 4, 4, 0, 0, 1, 0x7d], bytes.fromhex(
    "01020300041105122131410613516107227114328191a1082342b1c11552d1f02433627282090a161718191a25262728292a3435363738393a"
    "434445464748494a535455565758595a636465666768696a737475767778797a838485868788898a92939495969798999aa2a3a4a5a6a7a8a9aa"
    "b2b3b4b5b6b7b8b9bac2c3c4c5c6c7c8c9cad2d3d4d5d6d7d8d9dae1e2e3e4e5e6e7e8e9eaf1f2f3f4f5f6f7f8f9fa"))
AC_C = ([0, 2, 1, 2, 4, 4, 3, 4, 7, 5, 4, 4, 0, 1, 2, 0x77], bytes.fromhex(
    "000102031104052131061241510761711322328108144291a1b1c109233352f0156272d10a162434e125f11718191a262728292a35363738393a"
    "434445464748494a535455565758595a636465666768696a737475767778797a82838485868788898a92939495969798999aa2a3a4a5a6a7a8a9"
    "aab2b3b4b5b6b7b8b9bac2c3c4c5c6c7c8c9cad2d3d4d5d6d7d8d9dae2e3e4e5e6e7e8e9eaf2f3f4f5f6f7f8f9fa"))


def scaled(table, quality=90):
    s = 5000 / quality if quality < 50 else 200 - 2 * quality
    return [max(1, min(255, (q * s + 50) // 100)) for q in table]


def huffman_codes(spec):
    counts, symbols = spec
    codes, code, k = {}, 0, 0
    for length in range(1, 17):
        for _ in range(counts[length - 1]):
            codes[symbols[k]] = (code, length)
            code += 1
            k += 1
        code <<= 1
    return codes


COS = [[math.cos((2 * x + 1) * u * math.pi / 16) * (math.sqrt(0.5) if u == 0 else 1) for x in range(8)] for u in range(8)]


def dct(block):
    rows = [[sum(block[y * 8 + x] * COS[u][x] for x in range(8)) / 2 for u in range(8)] for y in range(8)]
    return [sum(rows[y][u] * COS[v][y] for y in range(8)) / 2 for v in range(8) for u in range(8)]


class Bits:
    def __init__(self):
        self.out, self.acc, self.n = bytearray(), 0, 0

    def put(self, code, length):
        self.acc, self.n = (self.acc << length) | code, self.n + length
        while self.n >= 8:
            byte = (self.acc >> (self.n - 8)) & 0xFF
            self.out.append(byte)
            if byte == 0xFF:
                self.out.append(0)
            self.n -= 8

    def flush(self):
        if self.n:
            self.put((1 << (8 - self.n)) - 1, 8 - self.n)


def magnitude(v):
    n = abs(v).bit_length()
    return n, (v if v >= 0 else v + (1 << n) - 1)


def write_jpeg(path, img):
    h, w = len(img), len(img[0])
    lq, cq = scaled(LUMA_Q), scaled(CHROMA_Q)
    tables = [(huffman_codes(DC_L), huffman_codes(AC_L)), (huffman_codes(DC_C), huffman_codes(AC_C))]
    planes = [[[0.0] * w for _ in range(h)] for _ in range(3)]
    for y in range(h):
        for x in range(w):
            r, g, b = img[y][x]
            planes[0][y][x] = 0.299 * r + 0.587 * g + 0.114 * b - 128
            planes[1][y][x] = -0.168736 * r - 0.331264 * g + 0.5 * b
            planes[2][y][x] = 0.5 * r - 0.418688 * g - 0.081312 * b
    bits, previous = Bits(), [0, 0, 0]
    for by in range(0, h, 8):
        for bx in range(0, w, 8):
            for c in range(3):
                block = [planes[c][min(by + y, h - 1)][min(bx + x, w - 1)] for y in range(8) for x in range(8)]
                q = lq if c == 0 else cq
                coef = dct(block)
                zz = [int(round(coef[ZIGZAG[i]] / q[ZIGZAG[i]])) for i in range(64)]
                dc_codes, ac_codes = tables[0 if c == 0 else 1]
                n, v = magnitude(zz[0] - previous[c])
                previous[c] = zz[0]
                bits.put(*dc_codes[n])
                if n:
                    bits.put(v, n)
                run = 0
                for i in range(1, 64):
                    if zz[i] == 0:
                        run += 1
                        continue
                    while run > 15:
                        bits.put(*ac_codes[0xF0])
                        run -= 16
                    n, v = magnitude(zz[i])
                    bits.put(*ac_codes[(run << 4) | n])
                    bits.put(v, n)
                    run = 0
                if run:
                    bits.put(*ac_codes[0x00])
    bits.flush()

    def segment(marker, data):
        return struct.pack(">HH", marker, len(data) + 2) + data

    def dht(cls, ident, spec):
        return bytes([(cls << 4) | ident]) + bytes(spec[0]) + bytes(spec[1])

    out = b"\xff\xd8" + segment(0xFFE0, b"JFIF\x00\x01\x01\x00\x00\x01\x00\x01\x00\x00")
    out += segment(0xFFDB, b"\x00" + bytes(lq[z] for z in ZIGZAG) + b"\x01" + bytes(cq[z] for z in ZIGZAG))
    out += segment(0xFFC0, struct.pack(">BHHB", 8, h, w, 3) + b"\x01\x11\x00\x02\x11\x01\x03\x11\x01")
    out += segment(0xFFC4, dht(0, 0, DC_L) + dht(1, 0, AC_L) + dht(0, 1, DC_C) + dht(1, 1, AC_C))
    out += segment(0xFFDA, b"\x03\x01\x00\x02\x11\x03\x11\x00\x3f\x00") + bytes(bits.out) + b"\xff\xd9"
    with open(path, "wb") as f:
        f.write(out)


def main():
    folder = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "resources", "WelcomeCard", "bitmaps")
    os.makedirs(folder, exist_ok=True)
    write_jpeg(os.path.join(folder, "Fundo.jpg"), background())
    write_png(os.path.join(folder, "Logo.png"), logo())


if __name__ == "__main__":
    main()

#!/usr/bin/python3
"""Writes sobol_scipy.txt: points 1 to 1024 of the unscrambled Sobol sequence in 10 dimensions, as
SciPy gives them (Debian package python3-scipy; its direction numbers are Joe and Kuo's
new-joe-kuo-6.21201). Point 0, all zeros, is left out.

Every coordinate of these points is a whole number of 2048ths, so the file holds the numerators
(value x 2048), one point a line. Run once; the output is kept beside this script.
"""
import os

from scipy.stats import qmc

DIMENSIONS, POINTS, DENOMINATOR = 10, 1024, 2048

# The first 2048 points (a power of two, as SciPy prefers), of which points 1 to 1024 are kept.
points = qmc.Sobol(d=DIMENSIONS, scramble=False).random_base2(m=11)[1 : POINTS + 1]
lines = [f"# SciPy unscrambled Sobol points 1 to {POINTS}, {DIMENSIONS} dimensions, value x {DENOMINATOR}"]
for point in points:
    numerators = [value * DENOMINATOR for value in point]
    assert all(n == int(n) for n in numerators), "a coordinate is not a whole number of 2048ths"
    lines.append(" ".join(str(int(n)) for n in numerators))
with open(os.path.join(os.path.dirname(os.path.abspath(__file__)), "sobol_scipy.txt"), "w") as out:
    out.write("\n".join(lines) + "\n")

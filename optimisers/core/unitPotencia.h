#pragma once
// The signed real power: negative bases give real powers that keep their sign
// ((-8)^(1/3) = -2, (-2)^3 = -8, (-2)^2 = 4). Values below 1e-15 in magnitude count as 0, and
// 0^0 is 1.
double PotenciaReal(double pBase, double pExpoente);

#pragma once
// Snapping a value to a grid: the grid points are pOrigem + k * pPasso for every integer k.

// The grid point nearest to pValor (halves to the even k). A step below 1e-12 in size gives
// pOrigem; a value, origin or step that is not a finite number is returned as it is, checked in
// that order.
double ArredondarPasso(double pOrigem, double pValor, double pPasso);

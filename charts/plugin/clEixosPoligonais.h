#pragma once
// What the radial chart (PlotSpoke) and the parallel-coordinates chart (PlotRails) share. Both
// give every axis a line of its own (a spoke, a rail) from its minimum to its maximum and draw
// every data row as a polyline through its values on the axes, closed on the radial chart; the
// mouse picks a row out by its polyline.
//
// An axis point is an axis index and a value in that axis's data units; the chart type says where
// it lies (TProjecao). The row V handed in is in axis order (GerarPonto), one value per axis.

#include <functional>

#include "charts/engine/clAreaGrafica.h"
#include "platform/Types.h"

namespace EixosPoligonais {

using TProjecao = platform::TPoint (*)(const TAreaGrafica& pArea, int pEixo, double pValor);

// Pixels from the mouse to a side that still count as on it.
constexpr double kTolerancia = 3;

// Each axis from its minimum to its maximum, with its Linha pen.
void PlotarEixos(TAreaGrafica& pArea, TProjecao pProjecao);
// Each axis's tick labels right-aligned 2 pixels left of their ticks and centred on them
// vertically, in its values font, whatever the axis's direction.
void PlotarValores(TAreaGrafica& pArea, TProjecao pProjecao);
// Each axis's horizontal tick marks with its Marcas pen, none at the minimum: a minor tick from
// X + pMenor[0] to X + pMenor[1] (pixels, rounded), a major one from X + pMaior[0] to X + pMaior[1].
void PlotarMarcas(TAreaGrafica& pArea, TProjecao pProjecao, const double (&pMenor)[2], const double (&pMaior)[2]);

// The sides from axis i - 1 to axis i (and from the last back to axis 0 when pFechada) with the
// pen's style and colour at pLargura pixels; nothing unless V lies within the axes. The width is
// given apart from the pen so that a highlight may go beyond the widest pen width.
void DesenharLinha(TAreaGrafica& pArea, TProjecao pProjecao, const TVetor& V, bool pFechada, const TCaneta& pCaneta,
                   int pLargura);
// Every data row of a series as DesenharLinha draws the row's point, in the rows' order;
// pGerarPonto writes a row's point (its value on each axis) into its second argument.
using TGerarPonto = std::function<void(const TVetor& P, TVetor& pPonto)>;
void DesenharLinhas(TAreaGrafica& pArea, TProjecao pProjecao, const TMatriz& pLinhas, const TGerarPonto& pGerarPonto,
                    bool pFechada, const TCaneta& pCaneta, int pLargura);
// (x, y) lies on a side of V's polyline: less than kTolerancia pixels from the side's line and
// within its bounding box widened by kTolerancia, so a horizontal or vertical side has the same
// tolerance as any other. The axis ranges are not checked.
bool LinhaSobMouse(const TAreaGrafica& pArea, TProjecao pProjecao, int x, int y, const TVetor& V, bool pFechada);

// The hooks both chart types give their rows: a series' rows drawn in one go by DesenharLinhas one
// width step above the pen, no lines joining rows (each row is its own polyline), and the mouse
// picking a row out by LinhaSobMouse; pGerarPonto is the chart's own GerarPontoEm.
void GanchosDasLinhas(TAreaGrafica::TGanchos& g, TAreaGrafica* a, TProjecao pProjecao, bool pFechada,
                      const TGerarPonto& pGerarPonto);

}  // namespace EixosPoligonais

// The system pointer during a gesture: placed on a port or a node's centre, confined to the
// usable area (link and frame) or to where the dragged nodes stay inside it (move), and
// released; and the visible part of the canvas reported after scrolling.
#include <algorithm>

#include "diagram/NodeCanvas/clDiagrama.h"
#include "framework/Rounding.h"
#include "platform/Forms.h"

using namespace platform;

namespace NodeCanvas {

// A window point on the screen: through the parent's client area; without a parent the point
// in the parent's coordinates is used as it is.
TPoint TDiagrama::PontoTela(int a, int b) const {
  const TPoint p{Esquerda() + a, Superior() + b};
  return Parente() ? Parente()->ClientToScreen(p) : p;
}

void TDiagrama::PosicionarMouse(int a, int b) {
  const TPoint p = PontoTela(a, b);
  SetCursorPos(p.X - DeslocamentoHorizontal(), p.Y - DeslocamentoVertical());
  DadosTemp.PontoTemp = {a, b};
}

void TDiagrama::Confinar(TPoint pJanela1, TPoint pJanela2) {
  const TPoint a = PontoTela(pJanela1.X, pJanela1.Y), b = PontoTela(pJanela2.X, pJanela2.Y);
  const TRect r{a.X, a.Y, b.X, b.Y};
  ClipCursor(&r);
  mouseConfinado_ = true;
}

void TDiagrama::LimitarMouseArea() {
  Confinar({XUtil(), YUtil()}, {XUtil() + LarguraUtil(), YUtil() + AlturaUtil()});
}

namespace {

// One axis of the move confinement: the near and far window limits of the pressed node's
// centre so that the dragged nodes stay inside the usable area. n is the pressed node, m the
// marked node nearest the near edge and M the one nearest the far edge (n itself when none is
// marked).
struct TEixoLimite {
  int centroN, tamanhoN;  // x (y) and width (height) of n
  int centroM1, tamanhoM1;  // of m
  int centroM2, tamanhoM2;  // of M
  int util, tamanhoUtil, deslocamento, capacidade, margemFinal;
};

void Limites(const TEixoLimite& e, int& pPerto, int& pLonge) {
  if ((e.centroM1 - e.centroN) + e.tamanhoN >= e.tamanhoM1)
    pPerto = e.util + e.tamanhoN;
  else
    pPerto = std::max(e.util + e.tamanhoM1,
                      e.util + e.tamanhoM1 + RoundToInt(double(e.centroN - e.centroM1 - e.deslocamento)));
  const int base = e.util + e.tamanhoUtil - e.tamanhoN;
  const int move = base - (e.centroN - e.deslocamento);
  const int folga = e.capacidade - e.margemFinal - e.tamanhoM2 - e.centroM2;
  if (e.centroM2 + move > e.capacidade - e.margemFinal - e.tamanhoM2)
    pLonge = std::min(base, base - (move - folga));
  else
    pLonge = base;
}

}  // namespace

void TDiagrama::LimitarMouseMovimento(int n) {
  if (!ControleValido(n)) return;
  // The marked nodes of smallest and largest x and y, the first such in node order.
  int xMin = -1, xMax = -1, yMin = -1, yMax = -1;
  for (int i = 0; i < Dados.Controles.Length(); ++i) {
    const TControle& c = Dados.Controles[i];
    if (!c.Marcado) continue;
    if (xMin == -1 || c.x < Dados.Controles[xMin].x) xMin = i;
    if (xMax == -1 || c.x > Dados.Controles[xMax].x) xMax = i;
    if (yMin == -1 || c.y < Dados.Controles[yMin].y) yMin = i;
    if (yMax == -1 || c.y > Dados.Controles[yMax].y) yMax = i;
  }
  if (xMin == -1) xMin = xMax = yMin = yMax = n;
  const TControle &cn = Dados.Controles[n], &a = Dados.Controles[xMin], &b = Dados.Controles[xMax];
  const TControle &c = Dados.Controles[yMin], &d = Dados.Controles[yMax];
  int L = 0, R = 0, T = 0, B = 0;
  Limites({cn.x, cn.Largura, a.x, a.Largura, b.x, b.Largura, XUtil(), LarguraUtil(), DeslocamentoHorizontal(),
           CapacidadeHorizontal(), MargemDireita()},
          L, R);
  Limites({cn.y, cn.Altura, c.y, c.Altura, d.y, d.Altura, YUtil(), AlturaUtil(), DeslocamentoVertical(),
           CapacidadeVertical(), MargemInferior()},
          T, B);
  Confinar({L, T}, {R, B});
}

void TDiagrama::LiberarMouse() {
  ClipCursor(nullptr);
  mouseConfinado_ = false;
}

void TDiagrama::ConfiguraAreaPlotagem() {
  if (fOnMudancaAreaPlotagem.Assigned())
    fOnMudancaAreaPlotagem(DeslocamentoHorizontal(), DeslocamentoVertical(), Largura(), Altura());
}

}  // namespace NodeCanvas

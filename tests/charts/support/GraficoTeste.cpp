/*
 * Gives the plot area a minimal chart type made only of hooks, so its own behaviour can be tested
 * without a real chart library. The layout hook sets the margins and then plots; the pixel hooks
 * and the frame drawing read those margins back from the area's Config. The test's record, which
 * may be null, receives the layout count and the order of the frame hooks.
 */
#include "tests/charts/support/GraficoTeste.h"

#include "tests/charts/support/PixelNoEixo.h"

using namespace platform;

namespace testsupport {

namespace {

// Notes a frame hook with the number of canvas calls recorded before it.
TAreaGrafica::EOnPlotar Nota(TAreaGrafica* a, TRegistroGrafico* pRegistro, const char* pNome,
                             TAreaGrafica::EOnPlotar pDesenho = {}) {
  return [a, pRegistro, pNome, pDesenho] {
    // The size is taken before pDesenho runs, so a hook's own drawing is not in its count.
    if (pRegistro) pRegistro->Ganchos.emplace_back(pNome, a->Tela()->Recording().size());
    if (pDesenho) pDesenho();
  };
}

}  // namespace

TGraficoTeste::TGraficoTeste(TWinControl* pParente, int pLargura, int pAltura, TRegistroGrafico* pRegistro)
    : TAreaGrafica(pParente, 0, 0, pLargura, pAltura, Ganchos(this, pRegistro)) {
  fOnRePosicionarItens();  // a chart type lays itself out once whole
}

// Runs while the base class is still to be constructed, so it may only store the area's pointer in
// the hooks, not use it.
TAreaGrafica::TGanchos TGraficoTeste::Ganchos(TAreaGrafica* a, TRegistroGrafico* pRegistro) {
  TGanchos g;
  g.fOnRePosicionarItens = [a, pRegistro] {
    if (pRegistro) ++pRegistro->Reposicionamentos;
    TAreaGrafica::TMargens& m = a->Config.Margens;
    // The margins must be set before PlotaGrafico, since the pixel hooks read them: an area 480
    // wide gets AreaUtilX 440.
    m.Esquerda = m.Topo = m.Direita = m.Fundo = kMargem;
    m.AreaUtilX = a->Largura() - 2 * kMargem;
    m.AreaUtilY = a->Altura() - 2 * kMargem;
    a->PlotaGrafico();
  };
  g.fOnX = [a](TVetor p) {
    if (a->Eixo.Empty() || p.Empty()) return 0;
    return PixelNoEixo(a->Eixo[0], p[0], a->Config.Margens.Esquerda, a->Config.Margens.AreaUtilX);
  };
  g.fOnY = [a](TVetor p) {
    if (a->Eixo.Length() < 2 || p.Length() < 2) return 0;
    const TAreaGrafica::TAreaGrafica::TMargens& m = a->Config.Margens;
    // The negative length makes values grow upwards: with a height of 340 the minimum falls at
    // pixel 320 and the maximum at 20.
    return PixelNoEixo(a->Eixo[1], p[1], m.Topo + m.AreaUtilY, -m.AreaUtilY);
  };
  g.fOnGetAllowableArea = [a] {
    const TAreaGrafica::TAreaGrafica::TMargens& m = a->Config.Margens;
    return Rect(m.Esquerda, m.Topo, m.Esquerda + m.AreaUtilX, m.Topo + m.AreaUtilY);
  };
  g.fOnPlotarBase = Nota(a, pRegistro, "Base", [a] {
    const TAreaGrafica::TAreaGrafica::TMargens& m = a->Config.Margens;
    TCanvas& tela = *a->Tela();
    tela.Brush.SetStyle(bsSolid);
    tela.Brush.SetColor(a->CorAreaInterna());
    tela.Pen.SetColor(0x808080);
    tela.Pen.SetStyle(psSolid);
    tela.Pen.SetWidth(1);
    tela.Rectangle(m.Esquerda, m.Topo, m.Esquerda + m.AreaUtilX + 1, m.Topo + m.AreaUtilY + 1);
  });
  g.fOnPlotarGrids = Nota(a, pRegistro, "Grids");
  g.fOnPlotarEixos = Nota(a, pRegistro, "Eixos");
  g.fOnPlotarMarcas = Nota(a, pRegistro, "Marcas");
  g.fOnPlotarValores = Nota(a, pRegistro, "Valores");
  g.fOnPlotarTitulos = Nota(a, pRegistro, "Titulos");
  return g;
}

}  // namespace testsupport

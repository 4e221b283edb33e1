/*
 * Stacks a strip of option boxes above a chart and passes box changes on with the graph's ID. The
 * bar height and the two visibility flags are the layout state: their setters store the value,
 * show or hide grids where needed and call Posicionar, which also runs on a resize. The box
 * methods come in two parallel sets, one for each grid. Steps on the chart are skipped while its
 * object does not exist.
 */
#include "monitors/TrendWall/clGraphWithGrid.h"

#include <cmath>

#include "framework/RttiRegistro.h"

namespace TrendWall {

TClass TGraphWithGrid::ClassInfo() {
  using C = TGraphWithGrid;
  static const TClassInfo info = rtti::Classe<C, TControleBase>("TGraphWithGrid")
                                     .Publicar("OnItemSetupModificado", &C::fOnItemSetupModificado)
                                     .Montar();
  return &info;
}

TGraphWithGrid::TGraphWithGrid(platform::TWinControl* pParente, int pLeft, int pTop, int pLargura, int pAltura)
    : TControleBase(pParente, pLeft, pTop, pLargura, pAltura) {
  // The chart is shown last, after the hook has fed it. The main grid is shown only if fExibirGrid
  // is set, so a strip that was switched off stays hidden when the graph reappears.
  fOnBeforeMostrar = [this] {
    if (fOnAntesDeMostrar) fOnAntesDeMostrar();
    if (fExibirGrid && gridSetup) gridSetup->DllGridCaixas->Mostrar();
    if (Grafico && Grafico->DllGrafico) Grafico->DllGrafico->Mostrar();
  };
  fOnTamanhoModificado = [this] { Posicionar(); };

  // Both grids share this handler, so the listener gets the box ID without knowing which grid it
  // came from. ID is read when a box changes, which lets the owner assign it after construction.
  auto avisar = [this](const std::string& pIDItem) {
    if (fOnItemSetupModificado) fOnItemSetupModificado(ID, pIDItem);
  };
  gridSetup = std::make_unique<TGridCaixasDll>(Janela(), XUtil(), 10, LarguraUtil(), 95);
  gridSetup->DllGridCaixas->fOnModificado = avisar;
  gridSetup->DllGridCaixas->Preparar();
  gridSetup->DllGridCaixas->setBordas(false);
  gridSetup->DllGridCaixas->Mostrar();

  gridSetupSecundario = std::make_unique<TGridCaixasDll>(Janela(), XUtil(), 10, LarguraUtil(), 95);
  gridSetupSecundario->DllGridCaixas->fOnModificado = avisar;
  gridSetupSecundario->DllGridCaixas->Preparar();
  gridSetupSecundario->DllGridCaixas->setPermitirMudarLarguraControles(false);
  gridSetupSecundario->DllGridCaixas->setBordas(false);
  // Matches the initial false of fExibirControlesSecundarios, whose setter would return early on a
  // false and hide nothing.
  gridSetupSecundario->DllGridCaixas->Ocultar();

  Grafico = std::make_unique<TGraficoBase>(Janela());
  // These two setters come last because they use both grids. The fields start at 0 and false, so
  // neither call returns early and each lays the graph out. A height of 110 gives boxes 110 - 15 =
  // 95 high, as created above.
  setAlturaBarraControle(110);
  setExibirGrid(true);
}

TGraphWithGrid::~TGraphWithGrid() {
  // Hides the graph while its parts still exist, then releases the chart before the grids. Left to
  // the members' own destruction, the order would be the reverse: secondary grid, main grid,
  // chart.
  Ocultar();
  Grafico.reset();
  gridSetup.reset();
  gridSetupSecundario.reset();
}

void TGraphWithGrid::ResetarDados() {
  // Clears the chart's data only; the boxes keep their values.
  if (Grafico && Grafico->DllGrafico) Grafico->DllGrafico->Acao(TVetorStr(), acResetarDados, nullptr);
}

void TGraphWithGrid::AdicionarControle(const std::string& pIDItem, const std::string& pDescricao,
                                       const std::string& pValor, TTipoEdit pTipo, platform::TAlignment pAlinhamento) {
  gridSetup->DllGridCaixas->AdicionarControle(pIDItem, pDescricao, pValor, pTipo, pAlinhamento);
}
void TGraphWithGrid::OcultarControle(const std::string& pIDItem, bool pOculto) {
  gridSetup->DllGridCaixas->ControleSetOculto(pIDItem, pOculto);
}
void TGraphWithGrid::SetControleValor(const std::string& pIDItem, const std::string& pValor) {
  gridSetup->DllGridCaixas->ControleSetValorTexto(pIDItem, pValor);
}
void TGraphWithGrid::ReplaceControleOptions(const std::string& pIDItem, const TVetorStr& pOptions) {
  gridSetup->DllGridCaixas->ControleSetOpcoes(pIDItem, pOptions);
}
std::string TGraphWithGrid::GetControleValor(const std::string& pIDItem) {
  return gridSetup->DllGridCaixas->ControleGetValorTexto(pIDItem);
}

// The secondary set does not look at fExibirControlesSecundarios, so boxes can be added and filled
// while their grid is hidden.
void TGraphWithGrid::AdicionarControleSecundario(const std::string& pIDItem, const std::string& pDescricao,
                                                 const std::string& pValor, TTipoEdit pTipo,
                                                 platform::TAlignment pAlinhamento) {
  gridSetupSecundario->DllGridCaixas->AdicionarControle(pIDItem, pDescricao, pValor, pTipo, pAlinhamento);
}
void TGraphWithGrid::OcultarControleSecundario(const std::string& pIDItem, bool pOculto) {
  gridSetupSecundario->DllGridCaixas->ControleSetOculto(pIDItem, pOculto);
}
void TGraphWithGrid::SetControleValorSecundario(const std::string& pIDItem, const std::string& pValor) {
  gridSetupSecundario->DllGridCaixas->ControleSetValorTexto(pIDItem, pValor);
}
void TGraphWithGrid::ReplaceControleOptionsSecundario(const std::string& pIDItem, const TVetorStr& pOptions) {
  gridSetupSecundario->DllGridCaixas->ControleSetOpcoes(pIDItem, pOptions);
}
std::string TGraphWithGrid::GetControleValorSecundario(const std::string& pIDItem) {
  return gridSetupSecundario->DllGridCaixas->ControleGetValorTexto(pIDItem);
}

void TGraphWithGrid::setAlturaBarraControle(int pValor) {
  if (pValor == fAlturaBarraControle) return;
  fAlturaBarraControle = pValor;
  Posicionar();
}

void TGraphWithGrid::setExibirGrid(bool pValor) {
  if (pValor == fExibirGrid) return;
  fExibirGrid = pValor;
  if (pValor) gridSetup->DllGridCaixas->Mostrar(); else gridSetup->DllGridCaixas->Ocultar();
  // The secondary grid follows the strip only when it is enabled. Its flag is left alone, so
  // switching the strip back on brings it back too. The bar height does not change either: the
  // chart keeps its place until setAlturaBarraControle is called.
  if (fExibirControlesSecundarios) {
    if (pValor) gridSetupSecundario->DllGridCaixas->Mostrar(); else gridSetupSecundario->DllGridCaixas->Ocultar();
  }
  Posicionar();
}

void TGraphWithGrid::setExibirControlesSecundarios(bool pValor) {
  if (pValor == fExibirControlesSecundarios) return;
  fExibirControlesSecundarios = pValor;
  if (pValor) gridSetupSecundario->DllGridCaixas->Mostrar(); else gridSetupSecundario->DllGridCaixas->Ocultar();
  Posicionar();
}

void TGraphWithGrid::Posicionar() {
  // The resize handler is set in the constructor before the grids are made, so a call can arrive
  // while they are missing.
  if (!gridSetup || !gridSetupSecundario) return;
  gridSetup->DllGridCaixas->setLarguraControles(0.5);
  gridSetupSecundario->DllGridCaixas->setLarguraControles(0.0);
  // Leaves 20 at each side. The 15 taken from the height below is 10 above the boxes and 5 between
  // them and the chart.
  const int w = LarguraUtil() - 40;
  const int altura = fAlturaBarraControle - 15;
  if (fExibirControlesSecundarios) {
    // Splits the width three to one. With a usable width of 840, w is 800: the main grid gets 600
    // and the secondary one 200, starting 621 from the left edge, one past the main grid's end.
    const int larguraPrincipal = static_cast<int>(std::lround(w * 3.0 / 4.0));
    gridSetup->DllGridCaixas->Posiciona(XUtil() + 20, 10, larguraPrincipal, altura);
    gridSetupSecundario->DllGridCaixas->Posiciona(XUtil() + 20 + larguraPrincipal + 1, 10,
                                                  static_cast<int>(std::lround(w / 4.0)), altura);
  } else {
    gridSetup->DllGridCaixas->Posiciona(XUtil() + 20, 10, w, altura);
  }
  // The chart takes what the bar leaves: with a usable height of 500 and a bar of 110 it starts
  // 110 down and is 390 high. A chart object created later gets its place at the next call.
  if (Grafico && Grafico->DllGrafico)
    Grafico->DllGrafico->Posiciona(XUtil(), YUtil() + fAlturaBarraControle, LarguraUtil(),
                                   AlturaUtil() - fAlturaBarraControle);
}

}  // namespace TrendWall

/*
 * Keeps the caller's charts in Itens and hands them to the galleries that the current arrangement
 * shows. A new chart or a changed arrangement ends in Redistribuir, which empties the galleries
 * and deals the whole list again, so what each gallery holds follows from Itens and fArranjo.
 * SetArranjo first makes the split lines in the board; ReposicionarGraficos then ties the panes to
 * those lines by name. On destruction the galleries and the board let go of their contents before
 * the objects behind them are destroyed.
 */
#include "monitors/OutcomeDeck/clMosaicoGrafico.h"

#include "charts/contract/clDllGrafico.h"
#include "framework/RttiRegistro.h"
#include "panels/contracts/intGallery.h"
#include "panels/contracts/intMosaico.h"

namespace OutcomeDeck {

namespace {
// The header sizes fConteudo with a literal 6 and k6 has six rows, so another count here means
// changing both.
constexpr int kGalleries = 6;
constexpr platform::TColor kCinza = 0x808080;

// The constructor registers each gallery under this name and ReposicionarGraficos places it by the
// same name, from "Scroll0" to "Scroll5".
std::string Campo(int i) { return "Scroll" + std::to_string(i); }
}  // namespace

TClass TMosaicoGrafico::ClassInfo() {
  static const TClassInfo info = rtti::Classe<TMosaicoGrafico, TControleBase>("TMosaicoGrafico").Montar();
  return &info;
}

TMosaicoGrafico::TMosaicoGrafico(platform::TWinControl* pParente, int pLeft, int pTop, int pLargura, int pAltura)
    : TControleBase(pParente, pLeft, pTop, pLargura, pAltura) {
  SetMargem(1);
  SetMargemInferior(0);
  fMosaico = std::make_unique<TMosaicoDll>(Janela(), pLeft, pTop, pLargura, pAltura);
  TintMosaico& mosaico = *fMosaico->DllMosaico;
  mosaico.setMargem(1, 1, 1, 0);
  for (int i = 0; i < kGalleries; ++i) {
    Gallery.push_back(std::make_unique<TGalleryDll>(Janela(), 0, 0, 0, 0));
    Gallery.back()->DllGallery->setCorBorda(kCinza);
    // The board gets the address of the DllGallery member. That address holds while the vector
    // grows, because each gallery object lives on the heap and only its unique_ptr moves.
    mosaico.AdicionarCampo(Campo(i), &Gallery.back()->DllGallery, caControleDll, "", "", "", "");
  }
  fOnTamanhoModificado = [this] {
    if (fMosaico) fMosaico->DllMosaico->Posiciona(XUtil(), YUtil(), LarguraUtil(), AlturaUtil());
  };
  fOnTravarConteudo = [this](bool pValor) {
    fMosaico->DllMosaico->setTravado(pValor);
    for (auto& g : Gallery) g->DllGallery->setTravado(pValor);
  };
  // A chart skips its paints while the page is hidden (a run plots into it while the history is
  // shown), so the charts are plotted again when the page is shown; those not in view skip it.
  fOnMostrado = [this] {
    bool plotar = true;
    for (const TItem& item : Itens)
      if (TDllGrafico* grafico = *static_cast<TDllGrafico**>(item.poGrafico)) grafico->Acao({}, acPlotar, &plotar);
  };
  // The single arrangement from the start: "Scroll0" takes the whole area and the other five are
  // hidden, so a first chart is not covered by empty galleries lying over it.
  ReposicionarGraficos();
  mosaico.Mostrar();
  Mostrar();
}

TMosaicoGrafico::~TMosaicoGrafico() {
  BeforeDestruction();
  // The charts are the caller's: the galleries forget them before they go.
  for (auto& g : Gallery) g->DllGallery->LimparConteudo();
  Itens.clear();
  // The board was given addresses inside the gallery objects, so it drops its fields before
  // Gallery is cleared.
  if (fMosaico) fMosaico->DllMosaico->LimparCampos();
  Gallery.clear();
  fMosaico.reset();
}

int TMosaicoGrafico::NumeroGalleries() const {
  switch (fArranjo) {
    case Arranjo1x: return 1;
    case Arranjo2x: return 2;
    case Arranjo4x: return 4;
    case Arranjo6x: return 6;
  }
  return 1;
}

void TMosaicoGrafico::SetaIdioma(int nIdioma) {
  TControleBase::SetaIdioma(nIdioma);
  fMosaico->DllMosaico->SetaIdioma(nIdioma);
  for (auto& g : Gallery) g->DllGallery->SetaIdioma(nIdioma);
}

void TMosaicoGrafico::ConfiguraVisual(platform::TColor pCorBase) {
  fMosaico->DllMosaico->setCorFundo(pCorBase);
  fMosaico->DllMosaico->setCorBorda(pCorBase);
}

void TMosaicoGrafico::AdicionarGrafico(const std::string& pIDGrafico, void* poControle) {
  Itens.push_back({pIDGrafico, poControle});
  Redistribuir();
}

void TMosaicoGrafico::SelecionarGrafico(const std::string& pIDGrafico) {
  for (auto& g : Gallery) g->DllGallery->ExibirCampo(pIDGrafico);
}

void TMosaicoGrafico::GraficoAtualizado(const std::string& pIDGrafico) {
  for (auto& g : Gallery) g->DllGallery->CampoAtualizado(pIDGrafico);
}

void TMosaicoGrafico::SetArranjo(TMosaicoArranjo pValor) {
  // fArranjo starts as Arranjo1x, so SetArranjo(Arranjo1x) on a new mosaic returns here with
  // nothing placed; that is why the constructor calls ReposicionarGraficos directly.
  if (pValor == fArranjo) return;
  fArranjo = pValor;
  TintMosaico& mosaico = *fMosaico->DllMosaico;
  mosaico.setEditando(true);
  mosaico.LimparSplits();
  switch (fArranjo) {
    case Arranjo1x:
      break;
    case Arranjo2x:
      mosaico.AdicionarSplitV("V1", 0.5, sbMovel);
      break;
    case Arranjo4x:
      mosaico.AdicionarSplitV("V1", 0.5, sbMovel);
      mosaico.AdicionarSplitH("H1", 0.5, sbMovel);
      break;
    case Arranjo6x:
      mosaico.AdicionarSplitV("V1", 0.33, sbMovel);
      mosaico.AdicionarSplitV("V2", 0.66, sbMovel);
      mosaico.AdicionarSplitH("H1", 0.5, sbMovel);
      break;
  }
  ReposicionarGraficos();
  mosaico.setEditando(false);
}

void TMosaicoGrafico::ReposicionarGraficos() {
  struct Lugar {
    const char *esquerda, *direita, *superior, *inferior;
  };
  // The limits of each pane per arrangement (empty: the area's edge); panes past the
  // arrangement's count are hidden.
  static const Lugar k1[] = {{"", "", "", ""}};
  static const Lugar k2[] = {{"", "V1", "", ""}, {"V1", "", "", ""}};
  static const Lugar k4[] = {{"", "V1", "", "H1"}, {"V1", "", "", "H1"}, {"", "V1", "H1", ""}, {"V1", "", "H1", ""}};
  static const Lugar k6[] = {{"", "V1", "", "H1"},   {"V1", "V2", "", "H1"}, {"V2", "", "", "H1"},
                             {"", "V1", "H1", ""},   {"V1", "V2", "H1", ""}, {"V2", "", "H1", ""}};
  // Row i belongs to gallery i. With Arranjo4x, row 2 runs from the left edge to V1 and from H1 to
  // the bottom, which is the lower left pane.
  const Lugar* lugares = fArranjo == Arranjo1x ? k1 : fArranjo == Arranjo2x ? k2 : fArranjo == Arranjo4x ? k4 : k6;
  TintMosaico& mosaico = *fMosaico->DllMosaico;
  mosaico.setEditando(true);
  const int n = NumeroGalleries();
  for (int i = 0; i < kGalleries; ++i) {
    if (i < n) {
      const Lugar& l = lugares[i];
      mosaico.PosicionarCampo(Campo(i), l.esquerda, l.direita, l.superior, l.inferior);
      // "Scroll0" is never hidden.
      if (i > 0) mosaico.ConfigurarCampo(Campo(i), mvAuto);
    } else {
      mosaico.ConfigurarCampo(Campo(i), mvOculto);
    }
  }
  Redistribuir();
  mosaico.setEditando(false);
}

void TMosaicoGrafico::Redistribuir() {
  for (int i = 0; i < kGalleries; ++i) {
    // All six are emptied, hidden ones too; otherwise a chart dealt to gallery 5 would stay there
    // after a switch to fewer panes.
    Gallery[i]->DllGallery->LimparConteudo();
    fConteudo[i].clear();
  }
  const int n = NumeroGalleries();
  for (std::size_t i = 0; i < Itens.size(); ++i) {
    // With five charts and Arranjo4x, n is 4 and the charts go to galleries 0, 1, 2, 3, 0.
    // NumeroGalleries returns at least 1, so the remainder is defined.
    const int g = static_cast<int>(i % n);
    Gallery[g]->DllGallery->AdicionarCampo(Itens[i].ID, Itens[i].poGrafico, caControleDll);
    fConteudo[g].push_back(Itens[i].ID);
  }
}

}  // namespace OutcomeDeck

/*
 * Keeps the panes and bars of a mosaic consistent. Changes to bars, panes, size or edit mode
 * mostly lead to AjustarLayout, which first places the bars from their fractions and limits, then
 * derives each pane's rectangle from the placed bars, and last repaints. Operations that only
 * record something, such as new limits or the removal of a bar, show their effect at the next
 * layout. A drag comes in through the handlers set on each bar: the cover is painted and shown,
 * lines are drawn on it, and the release turns pixels into a new fraction and runs the layout
 * again. Limits are stored as IDs and looked up at each layout, so no pane or bar holds a pointer
 * to another bar.
 */
#include "panels/TileBoard/clMosaico.h"

#include <utility>

#include "framework/RttiRegistro.h"

using namespace platform;

namespace TileBoard {

namespace {
// The first element of the bars with that ID, null when none.
template <class Barra>
Barra* Primeira(const std::vector<std::unique_ptr<Barra>>& pBarras, const std::string& pID) {
  // The pointer returned stays owned by the vector and is valid only until that bar is removed.
  for (const auto& barra : pBarras)
    if (barra->ID() == pID) return barra.get();
  return nullptr;
}

// Moves element i to the end by swaps of neighbours (the others keep their order) and drops it.
template <class T>
void RemoverPorTrocas(std::vector<T>& pItens, int i) {
  // With A, B, C, D and i = 1 the swaps give A, C, B, D and then A, C, D, B, and B is dropped. The
  // index must be valid: the callers check it first, because pop_back would otherwise drop an
  // unrelated element.
  for (int j = i; j + 1 < int(pItens.size()); ++j) std::swap(pItens[j], pItens[j + 1]);
  pItens.pop_back();
}
}  // namespace

// The description is built on the first call and lives in a function-local static, so later calls
// return the same address.
TClass TMosaico::ClassInfo() {
  static const TClassInfo info = rtti::Classe<TMosaico, TControleBase>("TMosaico")
                                     .Publicar("OnDesenharSplitEspecial", &TMosaico::fOnDesenharSplitEspecial)
                                     .Montar();
  return &info;
}

TMosaico::TMosaico(TWinControl* pParente, int pLeft, int pTop, int pLargura, int pAltura)
    : TControleBase(pParente, pLeft, pTop, pLargura, pAltura) {
  // Bars keep their fractions on a resize, so a new layout is enough to make their pixel positions
  // follow the new size.
  fOnTamanhoModificado = [this] { AjustarLayout(); };
  fOnCoresModificadas = [this] {
    // Background and border take the same colour, so a bar shows no frame of its own against the
    // mosaic.
    ParaCadaSplit([this](TSplitBar& split) {
      split.SetCorFundo(CorFundo());
      split.SetCorBorda(CorFundo());
    });
    ReDesenhar();
  };
  fOnBeforeMostrar = [this] {
    // Holders that report themselves invisible are skipped, so showing the mosaic does not
    // override their state.
    for (TCampo& campo : Campo)
      if (campo.Controle->getVisivel()) campo.Controle->Mostrar();
  };
  fOnDesenharComplemento = [this] { ParaCadaSplit([](TSplitBar& split) { split.ReDesenhar(); }); };
  fOnEditando = [this](bool pValor) {
    ParaCadaSplit([pValor](TSplitBar& split) { split.SetEditando(pValor); });
    for (TCampo& campo : Campo) campo.Controle->setEditando(pValor);
    // AjustarLayout returns at once while Editando() is true, so this call does something only
    // when editing is off. It then catches up with changes whose layout was skipped.
    AjustarLayout();
  };
  fOnTravarConteudo = [this](bool pValor) {
    ParaCadaSplit([pValor](TSplitBar& split) { split.SetTravado(pValor); });
    for (TCampo& campo : Campo) campo.Controle->setTravado(pValor);
  };
  // The cover never paints itself: it shows the picture drawn on it.
  FakeScreen = std::make_unique<TControleBase>(Janela(), 0, 0, 0, 0);
  FakeScreen->SetEditando(true);
}

TMosaico::~TMosaico() {
  // The body then releases the cover, the panes' holders and the bars, in that order, while the
  // base part of the object still exists.
  BeforeDestruction();
  FakeScreen.reset();
  SetNumeroCampos(0);
  SetNumeroSplitsVerticais(0);
  SetNumeroSplitsHorizontais(0);
}

// Visits bars only. Callers that must also reach the panes loop over Campo themselves. The
// function passed in must not add or remove bars, as that would invalidate the loops.
template <class F>
void TMosaico::ParaCadaSplit(F&& f) {
  for (auto& split : SplitVertical) f(*split);
  for (auto& split : SplitHorizontal) f(*split);
}

void TMosaico::SetaIdioma(int nIdioma) {
  TControleBase::SetaIdioma(nIdioma);
  for (TCampo& campo : Campo) campo.Controle->SetaIdioma(nIdioma);
}

// Panes.

int TMosaico::LocalizarCampo(const std::string& pID, bool pAlertar) const {
  // Gives an index rather than a pointer, since RemoverCampo needs the position in the list.
  for (int i = 0; i < int(Campo.size()); ++i)
    if (Campo[i].ID == pID) return i;
  if (pAlertar) AlertarErroProgramacao(pID);
  return -1;
}

// Duplicate IDs are accepted, and limits are not checked against existing bars: an unknown one
// counts as the edge. While editing, the final layout is skipped and the new pane keeps an
// all-zero rectangle until a later one.
void TMosaico::AdicionarCampo(const std::string& pID, void* poControle, TCampoTipo pTipo,
                              const std::string& pIDLimiteEsquerda, const std::string& pIDLimiteDireita,
                              const std::string& pIDLimiteSuperior, const std::string& pIDLimiteInferior) {
  TCampo campo;
  campo.ID = pID;
  campo.LimiteXi = pIDLimiteEsquerda;
  campo.LimiteXf = pIDLimiteDireita;
  campo.LimiteYi = pIDLimiteSuperior;
  campo.LimiteYf = pIDLimiteInferior;
  campo.Controle = std::make_unique<TControleGeral>();
  campo.Controle->AdicionarControleGeral(poControle, pTipo);
  // RePosicionarCampos moves only holders whose parent is this window, so without this the pane
  // would never be placed.
  campo.Controle->setParente(Janela());
  Campo.push_back(std::move(campo));
  AjustarLayout();
}

// An unknown ID is ignored without an alert. Bars do not depend on panes, so only the panes are
// placed again, and this happens even while editing, when AjustarLayout would do nothing.
void TMosaico::RemoverCampo(const std::string& pID) {
  const int i = LocalizarCampo(pID, false);
  if (i < 0) return;
  // Hidden while the holder still exists: the control belongs to the client and can outlive it.
  Campo[i].Controle->Ocultar();
  RemoverPorTrocas(Campo, i);
  RePosicionarCampos();
}

// Only records the limits. The pane moves at the next AjustarLayout or RePosicionarCampos.
void TMosaico::PosicionarCampo(const std::string& pID, const std::string& pIDLimiteEsquerda,
                               const std::string& pIDLimiteDireita, const std::string& pIDLimiteSuperior,
                               const std::string& pIDLimiteInferior) {
  const int i = LocalizarCampo(pID, true);
  if (i < 0) return;
  TCampo& campo = Campo[i];
  campo.LimiteXi = pIDLimiteEsquerda;
  campo.LimiteXf = pIDLimiteDireita;
  campo.LimiteYi = pIDLimiteSuperior;
  campo.LimiteYf = pIDLimiteInferior;
}

void TMosaico::ConfigurarCampo(const std::string& pID, TMosaicoVisivel pVisivel) {
  const int i = LocalizarCampo(pID, true);
  if (i < 0) return;
  Campo[i].Visivel = pVisivel;
  // Takes effect at once, judged by the last computed rectangle. A pane not yet laid out has a
  // zero rectangle, so mvAuto hides it.
  AplicarVisibilidade(Campo[i]);
}

void TMosaico::AplicarVisibilidade(TCampo& pCampo) {
  bool mostrar = pCampo.Visivel == mvVisivel;
  // Automatic panes show only while both sides are positive. If the left bar ends at 101 and the
  // right one begins at 90, the width is -11 and the pane is hidden.
  if (pCampo.Visivel == mvAuto) mostrar = pCampo.Yf - pCampo.Yi > 0 && pCampo.Xf - pCampo.Xi > 0;
  if (mostrar) pCampo.Controle->Mostrar();
  else pCampo.Controle->Ocultar();
}

void TMosaico::RePosicionarCampos() {
  for (TCampo& campo : Campo) {
    // A limit that names no bar of the right orientation is the edge of the usable area.
    const TSplitBarVertical2* esquerda = campo.LimiteXi.empty() ? nullptr : LocalizarVertical(campo.LimiteXi);
    const TSplitBarVertical2* direita = campo.LimiteXf.empty() ? nullptr : LocalizarVertical(campo.LimiteXf);
    const TSplitBarHorizontal2* acima = campo.LimiteYi.empty() ? nullptr : LocalizarHorizontal(campo.LimiteYi);
    const TSplitBarHorizontal2* abaixo = campo.LimiteYf.empty() ? nullptr : LocalizarHorizontal(campo.LimiteYf);
    // Right and lower ends are exclusive. A 3-pixel vertical bar at 98 ends the pane on its left
    // at 98 and starts the one on its right at 101.
    campo.Xi = esquerda ? esquerda->Esquerda() + esquerda->Largura() : XUtil();
    campo.Xf = direita ? direita->Esquerda() : XUtil() + LarguraUtil();
    campo.Yi = acima ? acima->Superior() + acima->Altura() : YUtil();
    campo.Yf = abaixo ? abaixo->Superior() : YUtil() + AlturaUtil();
    // A control that its client took elsewhere is left where it is.
    if (campo.Controle->getParente() != Janela()) continue;
    campo.Controle->Posiciona(campo.Xi, campo.Yi, campo.Xf - campo.Xi, campo.Yf - campo.Yi);
    // Must follow the computation above, because the automatic rule reads the rectangle just
    // stored.
    AplicarVisibilidade(campo);
  }
}

void TMosaico::SetNumeroCampos(int pValor) {
  // Drops the last panes, and their holders with them; a negative count is taken as 0. No layout
  // follows.
  if (pValor < int(Campo.size())) Campo.resize(std::max(pValor, 0));
}

// Bars.

TMosaico::TSplitBarVertical2* TMosaico::LocalizarVertical(const std::string& pID, bool pAlertar) const {
  TSplitBarVertical2* split = Primeira(SplitVertical, pID);
  if (!split && pAlertar) AlertarErroProgramacao(pID);
  return split;
}

TMosaico::TSplitBarHorizontal2* TMosaico::LocalizarHorizontal(const std::string& pID, bool pAlertar) const {
  TSplitBarHorizontal2* split = Primeira(SplitHorizontal, pID);
  if (!split && pAlertar) AlertarErroProgramacao(pID);
  return split;
}

// Shrinks from the end, a negative count meaning 0. Bars added here are bare: no ID, no handlers
// and no reference control. AdicionarSplit supplies these for the bar it adds.
void TMosaico::SetNumeroSplitsVerticais(int pValor) {
  while (int(SplitVertical.size()) > std::max(pValor, 0)) SplitVertical.pop_back();
  while (int(SplitVertical.size()) < pValor)
    SplitVertical.push_back(std::make_unique<TSplitBarVertical2>(Janela(), 0, 0, 0, 0));
}

void TMosaico::SetNumeroSplitsHorizontais(int pValor) {
  while (int(SplitHorizontal.size()) > std::max(pValor, 0)) SplitHorizontal.pop_back();
  while (int(SplitHorizontal.size()) < pValor)
    SplitHorizontal.push_back(std::make_unique<TSplitBarHorizontal2>(Janela(), 0, 0, 0, 0));
}

void TMosaico::ConfigurarEventosSplit(TSplitBar& pSplit) {
  // The client's handler is read when the click comes, not copied now, so one assigned after the
  // bar was added still works.
  pSplit.fOnDblClick = [this] {
    if (fOnDblClick) fOnDblClick();
  };
  // The bar reports only its ID, which a vertical and a horizontal bar may share. The captured
  // type tells SplitModificado which list to search.
  pSplit.fOnSplitModificado = [this, tipo = pSplit.Tipo()](const std::string& pID, int pValor) {
    SplitModificado(tipo, pID, pValor);
  };
  // Always assigned: the mosaic's bars show only their background and what the client draws.
  pSplit.fOnDesenharSplitEspecial = [this](const std::string& pID, TCanvas* pTela) {
    if (fOnDesenharSplitEspecial) fOnDesenharSplitEspecial(pID, pTela);
  };
  pSplit.fOnIniciarMovimentoSplit = [this](int) { IniciarMovimento(); };
  // The bar raises this before it reports its displacement, so the cover is already hidden when
  // the new layout is painted.
  pSplit.fOnFinalizarMovimentoSplit = [this] { FakeScreen->Ocultar(); };
  pSplit.ConfiguraControleBase(this);
  pSplit.SetCorFundo(CorFundo());
  pSplit.SetCorBorda(CorFundo());
}

// Adds a bar even if the ID is taken. Any type other than sbVertical makes a horizontal bar.
void TMosaico::AdicionarSplit(const std::string& pID, double pPosPercentualInicial, TSplitTipo pTipo,
                              TSplitMobilidade pMobilidade) {
  TSplitBar* split = nullptr;
  if (pTipo == sbVertical) {
    SetNumeroSplitsVerticais(NumeroSplitsVerticais() + 1);
    auto* vertical = SplitVertical.back().get();
    // The drag line crosses the whole usable height, even when the bar itself is shorter because
    // of its limits.
    vertical->fOnMovimentarSplitVertical = [this](int x) { DesenharLinha(x, YUtil(), x, YUtil() + AlturaUtil()); };
    split = vertical;
  } else {
    SetNumeroSplitsHorizontais(NumeroSplitsHorizontais() + 1);
    auto* horizontal = SplitHorizontal.back().get();
    horizontal->fOnMovimentarSplitHorizontal = [this](int y) { DesenharLinha(XUtil(), y, XUtil() + LarguraUtil(), y); };
    split = horizontal;
  }
  // Sets the reference control, so it comes before the fraction: SetPosicaoPercentual places the
  // bar immediately and needs the reference to turn the fraction into pixels.
  ConfigurarEventosSplit(*split);
  split->SetID(pID);
  split->SetMovel(pMobilidade == sbMovel);
  split->SetEditando(Editando());
  split->SetPosicaoPercentual(pPosPercentualInicial);
  AjustarLayout();
}

// An ID present in both orientations changes one bar of each; an unknown ID is ignored.
void TMosaico::ConfigurarSplit(const std::string& pID, TSplitMobilidade pMobilidade) {
  if (auto* split = LocalizarVertical(pID)) split->SetMovel(pMobilidade == sbMovel);
  if (auto* split = LocalizarHorizontal(pID)) split->SetMovel(pMobilidade == sbMovel);
}

// Removes the first match of each orientation and runs no layout. Panes and bars that still name
// the removed bar find nothing at the next layout, unless another bar has that ID, and extend to
// the edge.
void TMosaico::RemoverSplit(const std::string& pID) {
  for (int i = 0; i < int(SplitVertical.size()); ++i)
    if (SplitVertical[i]->ID() == pID) {
      RemoverPorTrocas(SplitVertical, i);
      break;
    }
  for (int i = 0; i < int(SplitHorizontal.size()); ++i)
    if (SplitHorizontal[i]->ID() == pID) {
      RemoverPorTrocas(SplitHorizontal, i);
      break;
    }
}

void TMosaico::PosicionarSplit(const std::string& pID, double pPosPercentual) {
  if (auto* split = LocalizarVertical(pID)) split->SetPosicaoPercentual(pPosPercentual);
  if (auto* split = LocalizarHorizontal(pID)) split->SetPosicaoPercentual(pPosPercentual);
  AjustarLayout();
}

// Limits should name bars of the other orientation, since only those are searched during
// placement. They are applied at the next layout.
void TMosaico::LimitarSplit(const std::string& pID, const std::string& pIDLimiteInicial,
                            const std::string& pIDLimiteFinal) {
  if (auto* split = LocalizarVertical(pID)) {
    split->IDInicial = pIDLimiteInicial;
    split->IDFinal = pIDLimiteFinal;
  }
  if (auto* split = LocalizarHorizontal(pID)) {
    split->IDInicial = pIDLimiteInicial;
    split->IDFinal = pIDLimiteFinal;
  }
}

bool TMosaico::ExisteSplit(const std::string& pID) const {
  return LocalizarVertical(pID) != nullptr || LocalizarHorizontal(pID) != nullptr;
}

double TMosaico::GetPosicaoSplit(const std::string& pID) const {
  // The horizontal look-up comes second and overwrites the vertical result. A bar whose fraction
  // was never set also gives -1.0, so ExisteSplit is the way to test for presence.
  double posicao = -1.0;
  if (auto* split = LocalizarVertical(pID)) posicao = split->PosicaoPercentual();
  if (auto* split = LocalizarHorizontal(pID)) posicao = split->PosicaoPercentual();
  return posicao;
}

void TMosaico::AutoPosicionarSplits() {
  const int nv = NumeroSplitsVerticais();
  // Three bars stand at 0.25, 0.5 and 0.75, in order of addition. The cast avoids an integer
  // division, which would give 0 for each.
  for (int i = 0; i < nv; ++i) SplitVertical[i]->SetPosicaoPercentual(double(i + 1) / (nv + 1));
  const int nh = NumeroSplitsHorizontais();
  for (int i = 0; i < nh; ++i) SplitHorizontal[i]->SetPosicaoPercentual(double(i + 1) / (nh + 1));
}

// Layout.

namespace {
// Sets a bar's start and end from its limits, the bars of the other orientation: an edge when
// the limit names none, the limit's far side (start) or near side (end) once the limit is
// placed, else left unknown for a later pass. `borda` gives a limit's near side and `espessura`
// its thickness.
template <class Barra, class Limites, class Borda>
void PosicionarPorLimites(Barra& pSplit, const Limites& pLimites, int pInicio, int pFim, Borda borda) {
  const auto* inicial = pSplit.IDInicial.empty() ? nullptr : Primeira(pLimites, pSplit.IDInicial);
  // The bar places itself as soon as both ends are known, so whichever setter supplies the second
  // end also sets Ajustado. A limit at 98 with half thickness 1 gives the start 98 + 2 + 1 = 101.
  if (!inicial) pSplit.SetPosInicial(pInicio);
  else if (inicial->Ajustado) pSplit.SetPosInicial(borda(*inicial) + 2 * inicial->MeiaEspessura() + 1);
  const auto* final_ = pSplit.IDFinal.empty() ? nullptr : Primeira(pLimites, pSplit.IDFinal);
  if (!final_) pSplit.SetPosFinal(pFim);
  else if (final_->Ajustado) pSplit.SetPosFinal(borda(*final_));
}
}  // namespace

// If vertical V is limited by horizontal H, and H runs edge to edge, the first pass places H, the
// second places V, and the third places nothing and returns false. Horizontal bars come second, so
// they can already use vertical bars placed in the same pass.
bool TMosaico::PosicionarSplitsUmaVez() {
  bool posicionou = false;
  for (auto& split : SplitVertical) {
    if (split->Ajustado) continue;
    PosicionarPorLimites(*split, SplitHorizontal, YUtil(), YUtil() + AlturaUtil(),
                         [](const TSplitBar& limite) { return limite.Superior(); });
    // Bars placed earlier were skipped above, so true here means newly placed. That is what makes
    // the loop in AjustarLayout end.
    posicionou = posicionou || split->Ajustado;
  }
  for (auto& split : SplitHorizontal) {
    if (split->Ajustado) continue;
    PosicionarPorLimites(*split, SplitVertical, XUtil(), XUtil() + LarguraUtil(),
                         [](const TSplitBar& limite) { return limite.Esquerda(); });
    posicionou = posicionou || split->Ajustado;
  }
  return posicionou;
}

void TMosaico::AjustarLayout() {
  if (Editando() || AlturaUtil() <= 0 || LarguraUtil() <= 0) return;
  // The ends are reset to unknown because the setters ignore an unchanged value. Without this, a
  // bar whose ends stay the same would not be placed again, its Ajustado would stay false, and
  // bars limited by it would wait in vain.
  ParaCadaSplit([](TSplitBar& split) {
    split.SetPosInicial(-1);
    split.SetPosFinal(-1);
    split.Ajustado = false;
  });
  // Bars whose limits form a cycle can never be placed: a pass that places no bar ends the
  // passes, and those bars stay where they were.
  while (PosicionarSplitsUmaVez()) {
  }
  FakeScreen->Posiciona(0, 0, Largura(), Altura());
  // Runs after the passes, since the panes read the bars' final rectangles.
  RePosicionarCampos();
  ReDesenhar();
}

// Dragging.

void TMosaico::SplitModificado(TSplitTipo pTipo, const std::string& pID, int pValor) {
  if (pTipo == sbVertical) {
    TSplitBarVertical2* split = LocalizarVertical(pID, true);
    if (!split || LarguraUtil() <= 0) return;
    // Pixels become a share of the usable width: 40 pixels of 800 add 0.05, so a bar at 0.5 goes
    // to 0.55, which is pixel 440. The check above prevents a division by zero.
    split->SetPosicaoPercentual(split->PosicaoPercentual() + double(pValor) / LarguraUtil());
  } else {
    TSplitBarHorizontal2* split = LocalizarHorizontal(pID, true);
    if (!split || AlturaUtil() <= 0) return;
    split->SetPosicaoPercentual(split->PosicaoPercentual() + double(pValor) / AlturaUtil());
  }
  AjustarLayout();
}

// The cover shows the mosaic as it is now, so the drag line is drawn over a still picture and
// erased by drawing it again. The window paints itself with its children into the picture,
// which works the same where the window system gives no copy of the screen (off screen,
// Wayland).
void TMosaico::IniciarMovimento() {
  FakeScreen->Posiciona(0, 0, Largura(), Altura());
  // Straight onto the cover's own picture: the cover is hidden, so it is not in it.
  Janela()->PaintTo(*FakeScreen->Tela(), 0, 0);
  // Shown only once the picture is complete, and before the first drag line is drawn on it.
  FakeScreen->Mostrar();
}

void TMosaico::DesenharLinha(int x1, int y1, int x2, int y2) {
  TCanvas& tela = *FakeScreen->Tela();
  // The pen is set up in full on each call, because a line is erased only if the second drawing
  // matches the first exactly.
  tela.Pen.SetWidth(1);
  tela.Pen.SetColor(clGray);
  tela.Pen.SetStyle(psDot);
  // Drawing twice in this mode restores the pixel: a pen byte of hex 80 over 30 gives 4F, and 80
  // over 4F gives 30 again.
  tela.Pen.SetMode(pmNotXor);
  tela.Brush.SetStyle(bsClear);
  tela.MoveTo(x1, y1);
  tela.LineTo(x2, y2);
}

}  // namespace TileBoard

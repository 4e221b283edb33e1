/*
 * Scrolls a hosted control with two bars that belong to the panel. A bar's range is the control's
 * capacity less its useful size; moving a bar sets the control's displacement, and the control's
 * own scroll event copies its displacement back to the bars. To hear of such changes the panel
 * replaces the hosted control's events, keeps the originals and returns them when it lets go.
 * Layout runs content, bars, steps, since a visible bar takes room from the content and the
 * content's size decides which bars are visible. Wheel turns and keys pass through conditions that
 * keep a bar from moving twice.
 */
#include "panels/GlideView/clScrollPanel.h"

#include <algorithm>
#include <utility>

#include "framework/RttiRegistro.h"
#include "platform/Forms.h"
#include "platform/Keys.h"

using namespace platform;

namespace GlideView {

namespace {
// Bar thickness in pixels. The content gives up one less, because the bar overlaps its border
// line.
constexpr int kEspessuraBarra = 12;
}  // namespace

TClass TScrollPanel::ClassInfo() {
  static const TClassInfo info =
      rtti::Classe<TScrollPanel, TControleBase>("TScrollPanel")
          .Publicar("OnScrollVerticalModificado", &TScrollPanel::fOnScrollVerticalModificado)
          .Publicar("OnScrollHorizontalModificado", &TScrollPanel::fOnScrollHorizontalModificado)
          .Montar();
  return &info;
}

TScrollPanel::TScrollPanel(TWinControl* pParente, int pLeft, int pTop, int pLargura, int pAltura)
    : TControleBase(pParente, pLeft, pTop, pLargura, pAltura) {
  // These handlers look up Controle and the bars when they run. Both are created further down, so
  // nothing before that point may raise the events.
  fOnRefresh = [this] { Controle->Refresh(); };
  fOnBeforeMostrar = [this] { Controle->Mostrar(); };
  fOnTamanhoModificado = [this] { AjustarLayout(); };
  fOnEditando = [this](bool pValor) { Controle->setEditando(pValor); };
  fOnHookTecladoConditionMudada = [this] { Controle->setHookTecladoCondition(HookTecladoCondition()); };
  // Locking notes which bars were visible before hiding them, and unlocking restores just those:
  // with only the vertical bar showing, the buffers hold true and false, and the horizontal one
  // stays hidden afterwards. The bars come back after the content has been unlocked.
  fOnTravarConteudo = [this](bool pValor) {
    if (pValor) {
      BufferPosVertical = BarraScrollVertical->Visible();
      BufferPosHorizontal = BarraScrollHorizontal->Visible();
      BarraScrollVertical->Hide();
      BarraScrollHorizontal->Hide();
    }
    TravarControle(pValor);
    if (!pValor) {
      BarraScrollVertical->SetVisible(BufferPosVertical);
      BarraScrollHorizontal->SetVisible(BufferPosHorizontal);
    }
  };

  auto criarBarra = [this](TScrollBarKind pTipo) {
    // Created without an owner component, so that the unique_ptr alone frees the bar.
    auto barra = std::make_unique<TMegaTScrollBar>(nullptr);
    // Hidden before it gets a parent, so it does not appear until AtualizarBarra finds something
    // to scroll.
    barra->Hide();
    barra->SetKind(pTipo);
    barra->SetBounds(0, 0, kEspessuraBarra, kEspessuraBarra);
    barra->SetParent(Janela());
    barra->fAutoFocusWhenMouseIn = true;
    barra->fOnDeveReceberFocus = [] { return PodeReceberFocus(); };
    // The handler keeps the raw pointer because the unique_ptr is moved out to a member; the bar's
    // address does not change with that move.
    TMegaTScrollBar* b = barra.get();
    barra->OnChange = [this, b](platform::TObject*) { BarraMovida(*b); };
    return barra;
  };
  BarraScrollVertical = criarBarra(sbVertical);
  BarraScrollHorizontal = criarBarra(sbHorizontal);
  TMegaTScrollBar& vertical = *BarraScrollVertical;
  TMegaTScrollBar& horizontal = *BarraScrollHorizontal;
  // A bar with fAutoScrollMouse set moves itself before raising its wheel event. The flag is read
  // when the notch arrives, so Roda then reports the turn without moving the bar again.
  vertical.fOnMouseWheelUp = [this, &vertical] {
    Roda(vertical, fAutoScrollVerticalMouse, false, vertical.fAutoScrollMouse);
  };
  vertical.fOnMouseWheelDown = [this, &vertical] {
    Roda(vertical, fAutoScrollVerticalMouse, true, vertical.fAutoScrollMouse);
  };
  horizontal.fOnMouseWheelUp = [this, &horizontal] {
    Roda(horizontal, fAutoScrollHorizontalMouse, false, horizontal.fAutoScrollMouse);
  };
  horizontal.fOnMouseWheelDown = [this, &horizontal] {
    Roda(horizontal, fAutoScrollHorizontalMouse, true, horizontal.fAutoScrollMouse);
  };
  vertical.fOnKeyDown = [this](int pVK_Key) { TeclaVertical(pVK_Key); };
  horizontal.fOnKeyDown = [this](int pVK_Key) { TeclaHorizontal(pVK_Key); };

  // Has to exist before the first AjustarLayout, which asks it for its parent and sizes.
  Controle = std::make_unique<TControleGeral>();
  AjustarLayout();
}

// The hosted control gets its own events back first, because the handlers installed by Acoplar use
// the bars that are freed next.
TScrollPanel::~TScrollPanel() {
  BeforeDestruction();
  Desacoplar();
  BarraScrollVertical.reset();
  BarraScrollHorizontal.reset();
  Controle.reset();
}

// May be null, so callers test the result.
TControleBase* TScrollPanel::Hospedado() const { return Controle->ControleAtual(); }

void TScrollPanel::SetaIdioma(int nIdioma) {
  TControleBase::SetaIdioma(nIdioma);
  Controle->SetaIdioma(nIdioma);
}

// The layout follows the base call because it is computed from the panel's new size.
void TScrollPanel::Posiciona(int pLeft, int pTop, int pLargura, int pAltura) {
  TControleBase::Posiciona(pLeft, pTop, pLargura, pAltura);
  AjustarLayout();
}

void TScrollPanel::TravarControle(bool pValor) { Controle->setTravado(pValor); }

// The coordinates are relative to Janela(), so a control that has another parent is left where it
// is.
void TScrollPanel::PosicionarControle(int Xi, int Yi, int Xf, int Yf) {
  if (Controle->getParente() != Janela()) return;
  // Xf and Yf are a width and a height: the control is hidden when either leaves nothing.
  Controle->Posiciona(Xi, Yi, std::max(Xf, 0), std::max(Yf, 0));
  // With 8 pixels of width and a visible vertical bar, Xf is 8 - 11 = -3: the control is placed
  // with width 0 and hidden. A later layout with room shows it again.
  if (Xf <= 0 || Yf <= 0) {
    Controle->Ocultar();
  } else {
    Controle->Mostrar();
  }
}

// The former control is released before Controle takes the new one. The new parent must be set
// before AjustarLayout, or PosicionarControle would return without placing anything.
void TScrollPanel::AdicionarCampo(void* pControle, TCampoTipo pTipo) {
  Desacoplar();
  Controle->AdicionarControleGeral(pControle, pTipo);
  Controle->setParente(Janela());
  // Only this type of field is treated as a TControleBase whose events can be hooked; others are
  // placed and scrolled through Controle alone.
  if (pTipo == caControle)
    if (TControleBase* hospedado = Hospedado()) Acoplar(*hospedado);
  AjustarLayout();
  Mostrar();
}

void TScrollPanel::Acoplar(TControleBase& pHospedado) {
  fAcoplado = TReferenciaControle(&pHospedado);
  // Saved before being replaced, and filled by position: the order here has to match the fields of
  // TEventosHospedado, which Desacoplar reads by name.
  fEventosOriginais = {pHospedado.fOnAjustarCapacidade, pHospedado.fOnAjustarScrolls, pHospedado.fOnMouseEnter,
                       pHospedado.fOnMouseLeave,        pHospedado.fOnMouseWheelUp,   pHospedado.fOnMouseWheelDown,
                       pHospedado.fOnHasScrollBarVertical, pHospedado.fOnHasScrollBarHorizontal};
  pHospedado.fOnAjustarCapacidade = [this] {
    AtualizarBarras();
    AjustarSteps();
  };
  pHospedado.fOnAjustarScrolls = [this] { AjustarPosicoes(); };
  pHospedado.fOnMouseEnter = [this] { FocoAoEntrar(); };
  // An empty handler, so the control's original leave event stays silent while it is hosted.
  pHospedado.fOnMouseLeave = [] {};
  // A turn over the hosted control has not passed through a bar, so the last argument is false and
  // Roda does the moving. Such turns drive the vertical bar.
  pHospedado.fOnMouseWheelUp = [this] { Roda(*BarraScrollVertical, fAutoScrollVerticalMouse, false, false); };
  pHospedado.fOnMouseWheelDown = [this] { Roda(*BarraScrollVertical, fAutoScrollVerticalMouse, true, false); };
  pHospedado.fOnHasScrollBarVertical = [this] { return BarraScrollVertical->Visible(); };
  pHospedado.fOnHasScrollBarHorizontal = [this] { return BarraScrollHorizontal->Visible(); };
}

void TScrollPanel::Desacoplar() {
  // Both fields are emptied at once, so a second call finds nothing to restore.
  TControleBase* acoplado = std::exchange(fAcoplado, {}).Controle();
  TEventosHospedado originais = std::exchange(fEventosOriginais, {});
  // A control already freed (its owner may free it before the panel) is not touched.
  if (!acoplado) return;
  acoplado->fOnAjustarCapacidade = std::move(originais.AjustarCapacidade);
  acoplado->fOnAjustarScrolls = std::move(originais.AjustarScrolls);
  acoplado->fOnMouseEnter = std::move(originais.MouseEnter);
  acoplado->fOnMouseLeave = std::move(originais.MouseLeave);
  acoplado->fOnMouseWheelUp = std::move(originais.MouseWheelUp);
  acoplado->fOnMouseWheelDown = std::move(originais.MouseWheelDown);
  acoplado->fOnHasScrollBarVertical = std::move(originais.HasScrollBarVertical);
  acoplado->fOnHasScrollBarHorizontal = std::move(originais.HasScrollBarHorizontal);
}

void TScrollPanel::PosicionarConteudo() {
  // A bar 12 wide costs the content 11 pixels, because it lies over the content's border line.
  // With LarguraUtil() at 300 the content becomes 289 wide.
  const int dv = BarraScrollVertical->Visible() ? BarraScrollVertical->Width() - 1 : 0;
  const int dh = BarraScrollHorizontal->Visible() ? BarraScrollHorizontal->Height() - 1 : 0;
  PosicionarControle(XUtil(), YUtil(), LarguraUtil() - dv, AlturaUtil() - dh);
}

// Content comes first, as the bars are measured from its useful size and placed against its edges.
void TScrollPanel::AjustarLayout() {
  PosicionarConteudo();
  AtualizarBarras();
  AjustarSteps();
}

// The range is what does not fit: a capacity of 500 in a useful size of 200 gives Max 300, and at
// position 300 the end of the content is in view. A capacity that fits gives 0 and hides the bar.
void TScrollPanel::AtualizarBarra(TMegaTScrollBar& pBarra, int pCapacidade, int pUtil, bool pAtivo) {
  const int maximo = std::max(pCapacidade - pUtil, 0);
  if (maximo != pBarra.Max()) pBarra.SetMax(maximo);
  // The size tests matter when the content has collapsed: a useful size of 0 would otherwise leave
  // a large Max and show a bar with nothing to scroll.
  const bool deveMostrar = pBarra.Max() > 0 && pCapacidade > 0 && pUtil > 0 && pAtivo;
  if (deveMostrar != pBarra.Visible()) {
    // While the panel is locked the bar stays hidden even if it is due to show.
    pBarra.SetVisible(deveMostrar && !Travado());
    // Showing or hiding this bar changes the room left for the content, and with it the useful
    // size the other bar depends on.
    PosicionarConteudo();
  }
  // PosicionarConteudo may have shown the hosted control again, which brings it in front of the
  // bars.
  if (pBarra.Visible()) pBarra.BringToFront();
}

void TScrollPanel::AtualizarBarras() {
  // Two passes, because each bar affects the other. Take a useful area of 300 by 200 and a
  // capacity of 290 by 500: the vertical bar appears with Max 300 and cuts the width to 289, so
  // the horizontal bar appears and cuts the height to 189. The second pass corrects the vertical
  // Max to 311.
  for (int vez = 0; vez < 2; ++vez) {
    AtualizarBarra(*BarraScrollVertical, Controle->getCapacidadeVertical(), Controle->getAlturaUtil(),
                   fScrollVerticalAtivo);
    AtualizarBarra(*BarraScrollHorizontal, Controle->getCapacidadeHorizontal(), Controle->getLarguraUtil(),
                   fScrollHorizontalAtivo);
  }
  // The horizontal bar lies on the hosted control's bottom border line, as the vertical one lies
  // on its right border line, so neither covers content.
  BarraScrollHorizontal->SetBounds(XUtil() + Controle->getXUtil(), YUtil() + Controle->getAltura() - 1,
                                   LarguraUtil(), kEspessuraBarra);
  // The 13 is the bar's 12 plus one column for the panel's edge. With Largura() 302, XUtil() 1 and
  // LarguraUtil() 300, the content ends at column 289, which is also where the bar starts.
  BarraScrollVertical->SetBounds(Largura() - 13, YUtil() + Controle->getYUtil(), kEspessuraBarra,
                                 Controle->getAlturaUtil());
}

// Steps come from the hosted control but are at least 1, since a step of 0 would make keys and
// wheel notches move nothing.
void TScrollPanel::AjustarSteps() {
  BarraScrollVertical->SetSmallChange(std::max(1, Controle->getSmallVerticalChange()));
  BarraScrollVertical->SetLargeChange(std::max(1, Controle->getLargeVerticalChange()));
  BarraScrollHorizontal->SetSmallChange(std::max(1, Controle->getSmallHorizontalChange()));
  BarraScrollHorizontal->SetLargeChange(std::max(1, Controle->getLargeHorizontalChange()));
}

// Carries the control's displacement to the bars. Setting a position can raise OnChange and so set
// the displacement again; the comparisons stop that exchange once both sides agree.
void TScrollPanel::AjustarPosicoes() {
  TControleBase* hospedado = Hospedado();
  if (!hospedado) return;
  if (BarraScrollVertical->Position() != hospedado->DeslocamentoVertical())
    BarraScrollVertical->SetPosition(hospedado->DeslocamentoVertical());
  if (BarraScrollHorizontal->Position() != hospedado->DeslocamentoHorizontal())
    BarraScrollHorizontal->SetPosition(hospedado->DeslocamentoHorizontal());
}

// The opposite direction: bar to control. The displacement is set before the event is raised, so a
// listener already finds the new value.
void TScrollPanel::BarraMovida(TMegaTScrollBar& pBarra) {
  if (!Ativado() || Travado()) return;
  if (&pBarra == BarraScrollVertical.get()) {
    Controle->setDeslocamentoVertical(pBarra.Position());
    if (fOnScrollVerticalModificado) fOnScrollVerticalModificado();
  } else {
    Controle->setDeslocamentoHorizontal(pBarra.Position());
    if (fOnScrollHorizontalModificado) fOnScrollHorizontalModificado();
  }
}

// Permits the bar rather than forcing it: it still shows only when the content exceeds the useful
// size.
void TScrollPanel::SetScrollVerticalAtivo(bool pValor) {
  fScrollVerticalAtivo = pValor;
  AtualizarBarra(*BarraScrollVertical, Controle->getCapacidadeVertical(), Controle->getAlturaUtil(),
                 fScrollVerticalAtivo);
}

void TScrollPanel::SetScrollHorizontalAtivo(bool pValor) {
  fScrollHorizontalAtivo = pValor;
  AtualizarBarra(*BarraScrollHorizontal, Controle->getCapacidadeHorizontal(), Controle->getLarguraUtil(),
                 fScrollHorizontalAtivo);
}

// Each condition setter also tells the matching bar whether it handles that input by itself.
namespace {
// The bar handles the input itself under hkAuto alone; under other conditions the decision falls
// to the panel. The bar's flags start as true, the value that goes with hkAuto, and an unchanged
// condition returns without touching them.
void Mudar(THookScrollBarCondition& pCampo, THookScrollBarCondition pValor, bool& pFlagBarra) {
  if (pCampo == pValor) return;
  pCampo = pValor;
  pFlagBarra = pValor == THookScrollBarCondition::hkAuto;
}
}  // namespace

void TScrollPanel::SetAutoScrollHorizontalMouse(THookScrollBarCondition pValor) {
  Mudar(fAutoScrollHorizontalMouse, pValor, BarraScrollHorizontal->fAutoScrollMouse);
}
void TScrollPanel::SetAutoScrollVerticalMouse(THookScrollBarCondition pValor) {
  Mudar(fAutoScrollVerticalMouse, pValor, BarraScrollVertical->fAutoScrollMouse);
}
void TScrollPanel::SetAutoSmallScrollHorizontalTeclado(THookScrollBarCondition pValor) {
  Mudar(fAutoSmallScrollHorizontalTeclado, pValor, BarraScrollHorizontal->fAutoSmallScrollTeclado);
}
// This condition also governs Left and Right as sideways paging while both bars are visible.
void TScrollPanel::SetAutoLargeScrollHorizontalTeclado(THookScrollBarCondition pValor) {
  Mudar(fAutoLargeScrollHorizontalTeclado, pValor, BarraScrollHorizontal->fAutoLargeScrollTeclado);
}
void TScrollPanel::SetAutoExtremeScrollHorizontalTeclado(THookScrollBarCondition pValor) {
  Mudar(fAutoExtremeScrollHorizontalTeclado, pValor, BarraScrollHorizontal->fAutoExtremeScrollTeclado);
}
void TScrollPanel::SetAutoSmallScrollVerticalTeclado(THookScrollBarCondition pValor) {
  Mudar(fAutoSmallScrollVerticalTeclado, pValor, BarraScrollVertical->fAutoSmallScrollTeclado);
}
void TScrollPanel::SetAutoLargeScrollVerticalTeclado(THookScrollBarCondition pValor) {
  Mudar(fAutoLargeScrollVerticalTeclado, pValor, BarraScrollVertical->fAutoLargeScrollTeclado);
}
void TScrollPanel::SetAutoExtremeScrollVerticalTeclado(THookScrollBarCondition pValor) {
  Mudar(fAutoExtremeScrollVerticalTeclado, pValor, BarraScrollVertical->fAutoExtremeScrollTeclado);
}

// Keeps a pointer passing over the panel from taking the focus out of a visible text entry control
// while the user types there. With no active control, or a hidden one, the focus is free.
bool TScrollPanel::PodeReceberFocus() {
  TWinControl* ativo = Screen->ActiveControl();
  if (!ativo || !ativo->Visible()) return true;
  return TextEntryKindOf(ativo) == TTextEntryKind::None;
}

void TScrollPanel::FocoAoEntrar() {
  if (!Ativado() || Travado() || !Showing()) return;
  if (BarraScrollVertical->CanFocus() && PodeReceberFocus()) BarraScrollVertical->SetFocus();
}

// Unlike CondicaoTecla, this accepts hkAuto: a turn over the hosted control does not reach the
// bar's own handling, so the panel has to move the bar.
bool TScrollPanel::CondicaoMouse(THookScrollBarCondition pCondicao, const TMegaTScrollBar& pBarra) const {
  using enum THookScrollBarCondition;
  switch (pCondicao) {
    case hkAuto:
    case hkAlways: return true;
    case hkAlwaysActive: return Ativado();
    case hkOnlyFocused: return pBarra.Focused();
    case hkOnlyWhenVisible: return Ativado() && Showing();
    case hkOnlyWhenMouseInside: return Ativado() && IsMouseInside();
    case hkNoProcess: return false;
  }
  // Reached only by a value outside the enumerators above.
  return false;
}

// One notch moves the bar by one LargeChange wherever the pointer is: a bar that already moved
// itself for this notch is not moved again.
void TScrollPanel::Roda(TMegaTScrollBar& pBarra, THookScrollBarCondition pCondicao, bool pDesce,
                        bool pBarraJaMoveu) {
  // A locked panel neither moves nor raises its wheel events.
  if (Travado()) return;
  if (!pBarraJaMoveu && CondicaoMouse(pCondicao, pBarra))
    pBarra.SetPosition(pBarra.Position() + (pDesce ? pBarra.LargeChange() : -pBarra.LargeChange()));
  // The event is raised even when the condition refused the movement, so listeners hear of the
  // turn under hkNoProcess too.
  if (pDesce) {
    if (fOnMouseWheelDown) fOnMouseWheelDown();
  } else {
    if (fOnMouseWheelUp) fOnMouseWheelUp();
  }
}

// True when the panel itself has to move a bar for a key. Under hkAuto the bar has already run
// ScrollByKey before raising fOnKeyDown, and a true here would move it a second time.
bool TScrollPanel::CondicaoTecla(THookScrollBarCondition pCondicao) const {
  using enum THookScrollBarCondition;
  switch (pCondicao) {
    case hkAlways: return true;
    case hkAlwaysActive: return Ativado();
    case hkOnlyWhenVisible: return Ativado() && Showing();
    case hkOnlyWhenMouseInside: return Ativado() && IsMouseInside();
    case hkAuto:  // the bar's own handling serves
    case hkOnlyFocused:
    case hkNoProcess: return false;
  }
  return false;
}

namespace {
void Mover(TMegaTScrollBar& pBarra, int pDelta) { pBarra.SetPosition(pBarra.Position() + pDelta); }
}  // namespace

// Receives keys from the vertical bar, after that bar's own handling. The arrows, Page and
// Home/End keys each consult their own condition, so one group can be off while another works.
void TScrollPanel::TeclaVertical(int pVK_Key) {
  TMegaTScrollBar& v = *BarraScrollVertical;
  TMegaTScrollBar& h = *BarraScrollHorizontal;
  if (Travado() || !v.Visible()) return;
  switch (pVK_Key) {
    case VK_UP: if (CondicaoTecla(fAutoSmallScrollVerticalTeclado)) Mover(v, -v.SmallChange()); break;
    case VK_DOWN: if (CondicaoTecla(fAutoSmallScrollVerticalTeclado)) Mover(v, v.SmallChange()); break;
    case VK_PRIOR: if (CondicaoTecla(fAutoLargeScrollVerticalTeclado)) Mover(v, -v.LargeChange()); break;
    case VK_NEXT: if (CondicaoTecla(fAutoLargeScrollVerticalTeclado)) Mover(v, v.LargeChange()); break;
    case VK_HOME: if (CondicaoTecla(fAutoExtremeScrollVerticalTeclado)) v.SetPosition(0); break;
    case VK_END: if (CondicaoTecla(fAutoExtremeScrollVerticalTeclado)) v.SetPosition(v.Max()); break;
    // Sideways keys cross over to the horizontal bar and move it by LargeChange, not SmallChange:
    // with a LargeChange of 40, Left takes position 100 to 60.
    case VK_LEFT:
      if (h.Visible() && CondicaoTecla(fAutoLargeScrollHorizontalTeclado)) Mover(h, -h.LargeChange());
      break;
    case VK_RIGHT:
      if (h.Visible() && CondicaoTecla(fAutoLargeScrollHorizontalTeclado)) Mover(h, h.LargeChange());
      break;
    default: break;
  }
}

// Receives keys from the horizontal bar; what they do depends on whether the vertical bar is also
// visible.
void TScrollPanel::TeclaHorizontal(int pVK_Key) {
  TMegaTScrollBar& h = *BarraScrollHorizontal;
  if (Travado()) return;
  if (BarraScrollVertical->Visible()) {
    // With both bars, the vertical bar serves the other keys; Left and Right page sideways.
    if (!CondicaoTecla(fAutoLargeScrollHorizontalTeclado)) return;
    if (pVK_Key == VK_LEFT) Mover(h, -h.LargeChange());
    if (pVK_Key == VK_RIGHT) Mover(h, h.LargeChange());
    return;
  }
  // Alone, the horizontal bar takes Page and Home/End for its own axis, and Left and Right become
  // small steps. Up and Down do nothing here.
  switch (pVK_Key) {
    case VK_LEFT: if (CondicaoTecla(fAutoSmallScrollHorizontalTeclado)) Mover(h, -h.SmallChange()); break;
    case VK_RIGHT: if (CondicaoTecla(fAutoSmallScrollHorizontalTeclado)) Mover(h, h.SmallChange()); break;
    case VK_PRIOR: if (CondicaoTecla(fAutoLargeScrollHorizontalTeclado)) Mover(h, -h.LargeChange()); break;
    case VK_NEXT: if (CondicaoTecla(fAutoLargeScrollHorizontalTeclado)) Mover(h, h.LargeChange()); break;
    case VK_HOME: if (CondicaoTecla(fAutoExtremeScrollHorizontalTeclado)) h.SetPosition(0); break;
    case VK_END: if (CondicaoTecla(fAutoExtremeScrollHorizontalTeclado)) h.SetPosition(h.Max()); break;
    default: break;
  }
}

}  // namespace GlideView

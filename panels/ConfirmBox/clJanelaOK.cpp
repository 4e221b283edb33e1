/*
 * Implements a message window that surrounds a hosted control with an OK and a Cancel button, a
 * painted title bar and a painted alert text. The buttons are real controls placed by
 * AjustarLayout, while title and alert are drawn by DesenharComplemento, so changing those texts
 * calls for a Refresh. Clicks and the Enter and Esc keys meet in ConfirmarOpcao and CancelarOpcao,
 * which set the modal result, hide the window and then fire the event. Just before the window is
 * shown, PosicionarAntesDeMostrar may centre it or fit it to its parent.
 */
#include "panels/ConfirmBox/clJanelaOK.h"

#include <algorithm>

#include "framework/Rounding.h"
#include "framework/RttiRegistro.h"
#include "framework/controls/unitImagens.h"
#include "platform/Forms.h"

using namespace platform;

namespace ConfirmBox {

namespace {

constexpr int kResultadoOK = 1;
constexpr int kResultadoCancel = 2;
constexpr char32_t kTeclaEnter = 13;
constexpr char32_t kTeclaEsc = 27;

// The margins and the button height of each style, and the title bar (pixels).
constexpr TGeometriaEstilo kBarraInferior{6, 6, 28, 40, 25, 5, 10};
constexpr TGeometriaEstilo kBarraLateral{180, 6, 28, 6, 20, 5, 10};
constexpr TGeometriaTitulo kTitulo{25, 25, 4};
constexpr int kMargem = 4;
constexpr int kDistanciaTextoAlerta = 10;  // between the alert text and the OK button

}  // namespace

// The two events are published as plain fields; the other properties go through their setters, so
// that a change made by property name also updates the buttons or the painting.
TClass TJanelaOK::ClassInfo() {
  using C = TJanelaOK;
  static const TClassInfo info = rtti::Classe<C, TControleBase>("TJanelaOK")
                                     .Publicar("OnOK", &C::fOnOk)
                                     .Publicar("OnCancel", &C::fOnCancel)
                                     .Publicar("HasBarraTitulo", &C::HasBarraTitulo, &C::SetHasBarraTitulo)
                                     .Publicar("AutoCentralizar", &C::AutoCentralizar, &C::SetAutoCentralizar)
                                     .Publicar("AutoCorrigirPosicao", &C::AutoCorrigirPosicao,
                                               &C::SetAutoCorrigirPosicao)
                                     .Publicar("Estilo", &C::Estilo, &C::SetEstilo)
                                     .Publicar("TextoAlerta", &C::TextoAlerta, &C::SetTextoAlerta)
                                     .Publicar("TextoOK", &C::TextoOK, &C::SetTextoOK)
                                     .Publicar("TextoCancel", &C::TextoCancel, &C::SetTextoCancel)
                                     .Montar();
  return &info;
}

TJanelaOK::TJanelaOK(TWinControl* pParente, int pLeft, int pTop, int pLargura, int pAltura)
    : TControleBase(pParente, pLeft, pTop, pLargura, pAltura) {
  fOnDesenharComplemento = [this] { DesenharComplemento(); };
  fOnTamanhoModificado = [this] { AjustarLayout(); };
  fOnDblClick = [this] { AlternarMaximizado(); };
  fOnTravarConteudo = [this](bool pValor) { Travar(pValor); };
  fOnBeforeMostrar = [this] { PosicionarAntesDeMostrar(); };

  // Must come before CriarBotoes, which takes the buttons' height from it.
  Geometria = kBarraInferior;
  GeometriaTitulo = kTitulo;
  SetCorFundo(fCorFundoEdit);
  SetCorBorda(clBlack);
  CriarBotoes();
  SetMargem(kMargem);
  SetMoveable(true);
  SetSizeable(true);
  Icone = std::make_unique<TBitmap>();
  Controle = std::make_unique<TControleGeral>();
  AjustarLayout();
}

TJanelaOK::~TJanelaOK() {
  BeforeDestruction();
  Botoes.clear();
  Icone.reset();
  Controle.reset();
}

// The buttons get no owner, because Botoes owns them and frees them. The loop gives them what they
// share; both must be in the list before BotaoOK and BotaoCancel are used to tell them apart.
void TJanelaOK::CriarBotoes() {
  for (int i = 0; i < 2; ++i) {
    auto botao = std::make_unique<TMegaTButton>(nullptr);
    botao->SetParent(Janela());
    botao->SetHeight(Geometria.BotoesAltura);
    // The keys mean the same on either button: Enter confirms even when Cancel has the focus, and
    // Esc cancels. A key that was used is set to 0 so that it is not processed further; other keys
    // pass through unchanged.
    botao->OnKeyPress = [this](platform::TObject*, char32_t& pTecla) {
      if (pTecla == kTeclaEnter) ConfirmarOpcao();
      else if (pTecla == kTeclaEsc) CancelarOpcao();
      else return;
      pTecla = 0;
    };
    Botoes.push_back(std::move(botao));
  }
  BotaoOK().SetCaption(fTextoOK);
  BotaoOK().SetDefault(true);
  BotaoOK().OnClick = [this](platform::TObject*) { ConfirmarOpcao(); };
  BotaoCancel().SetCaption(fTextoCancel);
  BotaoCancel().SetCancel(true);
  BotaoCancel().OnClick = [this](platform::TObject*) { CancelarOpcao(); };
}

void TJanelaOK::SetaIdioma(int nIdioma) {
  TControleBase::SetaIdioma(nIdioma);
  Controle->SetaIdioma(nIdioma);
}

// As AjustarLayout skips a control whose parent is another window, the parent is set first.
void TJanelaOK::AdicionarCampo(void* pControle, TCampoTipo pTipo) {
  Controle->AdicionarControleGeral(pControle, pTipo);
  Controle->setParente(Janela());
  AjustarLayout();
}

// A null icon keeps the one already set, so the title can be changed alone.
void TJanelaOK::ConfigurarTitulo(const std::string& pTitulo, const TBitmap* pIcone) {
  Titulo = pTitulo;
  if (pIcone) Icone->Assign(*pIcone);
  Refresh();
}

// Takes the first button that can receive the focus, so a disabled one is passed over. If neither
// can, the focus stays where it was.
void TJanelaOK::SetFocusOpcao() {
  for (const auto& botao : Botoes) {
    if (botao->CanFocus()) {
      botao->SetFocus();
      return;
    }
  }
}

// The event comes last: its handler finds the result set and the window already hidden, and
// nothing of the object is touched here after it returns.
void TJanelaOK::ConfirmarOpcao() {
  SetModalResult(kResultadoOK);
  Ocultar();
  if (fOnOk) fOnOk();
}

void TJanelaOK::CancelarOpcao() {
  SetModalResult(kResultadoCancel);
  Ocultar();
  if (fOnCancel) fOnCancel();
}

// The alert is painted, not a control, so it needs its own flag and a repaint to vanish along with
// the buttons.
void TJanelaOK::OcultarInteracaoUser(bool pValor) {
  fExibirTextoAlerta = !pValor;
  for (const auto& botao : Botoes) botao->SetVisible(!pValor);
  Refresh();
}

void TJanelaOK::BloquearInteracaoUser(bool pValor) {
  for (const auto& botao : Botoes) botao->SetEnabled(!pValor);
}

void TJanelaOK::BloquearOK(bool pValor) { BotaoOK().SetEnabled(!pValor); }
void TJanelaOK::BloquearCancel(bool pValor) { BotaoCancel().SetEnabled(!pValor); }

// Shrinks the window to its parent where it is larger, then centres it. In a parent of 800 by 600,
// a window of 900 by 400 becomes 800 by 400 at left 0, top 100. As the size is limited first, left
// and top cannot become negative.
void TJanelaOK::CorrigirPosicao() {
  TWinControl* parente = Parente();
  if (!parente) return;
  // Hidden while it moves, so the window is not seen in between.
  TMegaTPanel& janela = *Janela();
  const bool visivel = janela.Visible();
  janela.SetVisible(false);
  const int largura = std::min(Largura(), parente->ClientWidth());
  const int altura = std::min(Altura(), parente->ClientHeight());
  Posiciona(int(Round(parente->ClientWidth() / 2.0 - largura / 2.0)),
            int(Round(parente->ClientHeight() / 2.0 - altura / 2.0)), largura, altura);
  // Puts back the earlier state, so a window that was hidden stays hidden.
  janela.SetVisible(visivel);
}

void TJanelaOK::SetEstilo(TJanelaOKEstilo pValor) {
  if (pValor == fEstilo) return;
  fEstilo = pValor;
  Geometria = pValor == jokBarraLateral ? kBarraLateral : kBarraInferior;
  if (pValor == jokBarraInferior) GeometriaTitulo = kTitulo;
  Refresh();
}

void TJanelaOK::SetHasBarraTitulo(bool pValor) {
  if (pValor == fHasBarraTitulo) return;
  fHasBarraTitulo = pValor;
  Refresh();
}

void TJanelaOK::SetTextoAlerta(const std::string& pValor) {
  if (pValor == fTextoAlerta) return;
  fTextoAlerta = pValor;
  Refresh();
}

// The caption belongs to the button, which is why no Refresh of the window is asked for, unlike
// the alert text.
void TJanelaOK::SetTextoOK(const std::string& pValor) {
  if (pValor == fTextoOK) return;
  fTextoOK = pValor;
  BotaoOK().SetCaption(pValor);
}

void TJanelaOK::SetTextoCancel(const std::string& pValor) {
  if (pValor == fTextoCancel) return;
  fTextoCancel = pValor;
  BotaoCancel().SetCaption(pValor);
}

// Places the hosted control inside the style's margins and the buttons at the bottom right. It
// runs at each change of size and after a control is added.
void TJanelaOK::AjustarLayout() {
  if (Botoes.empty()) return;  // still being built
  const TGeometriaEstilo& g = Geometria;
  if (Controle->getParente() == Janela()) {
    const int largura = LarguraUtil() - g.GridRight - g.GridLeft;
    const int altura = AlturaUtil() - g.GridBottom - g.GridTop;
    Controle->Posiciona(XUtil() + g.GridLeft, YUtil() + g.GridTop, largura, altura);
    // Hidden only when nothing of it would show.
    if (altura <= 0 || largura <= 0) Controle->Ocultar();
    else Controle->Mostrar();
  }
  const int direita = XUtil() + LarguraUtil(), base = YUtil() + AlturaUtil();
  const TMegaTButton& ok = BotaoOK();
  const int topo = base - ok.Height() - g.BotoesMargemInferior;
  // OK's width counts for both buttons. With a right edge of 400, a right margin of 6, a gap of 10
  // and buttons 75 wide, Cancel starts at 319 and OK at 234, ending at 309, just the gap before
  // Cancel.
  BotaoOK().SetBounds(direita - g.GridRight - 2 * ok.Width() - g.BotoesGapLateral, topo, ok.Width(), ok.Height());
  BotaoCancel().SetBounds(direita - g.GridRight - ok.Width(), topo, BotaoCancel().Width(), BotaoCancel().Height());
  // The hosted control may reach into the buttons' area, so they are raised above it after it has
  // been shown.
  TrazerBotoesParaFrente();
  // The alert text is drawn relative to the OK button, so it has to be repainted once that has
  // moved.
  Refresh();
}

void TJanelaOK::TrazerBotoesParaFrente() {
  for (const auto& botao : Botoes) botao->BringToFront();
}

// Both drawing steps make the shared canvas font bold and change its colour; the saved copy is put
// back so that this does not carry over into later painting.
void TJanelaOK::DesenharComplemento() {
  TCanvas& tela = *Tela();
  TFont fonte;
  fonte.Assign(tela.Font);
  if (fHasBarraTitulo) DesenharBarraTitulo();
  DesenharTextoAlerta();
  tela.Font.Assign(fonte);
}

void TJanelaOK::DesenharBarraTitulo() {
  TCanvas& tela = *Tela();
  const int altura = GeometriaTitulo.TituloAltura;
  PreencherGradienteHorizontal(tela, fCorBarraTituloInicio, fCorBarraTituloFim, 1, 1, Largura() - 2, altura);
  // Bold is set before the text is measured, so the vertical centring uses the font that is really
  // drawn: a title bar of 25 and a text 13 high give y = 6.
  tela.Font.SetStyle(tela.Font.Style() | fsBold);
  tela.Font.SetColor(fCorBarraTituloTexto);
  tela.Brush.SetStyle(bsClear);
  tela.TextOut(GeometriaTitulo.TituloTextoMargemLeft, int(Round(altura / 2.0 - tela.TextHeight(Titulo) / 2.0)), Titulo);
  tela.Pen.SetStyle(psSolid);
  tela.Pen.SetWidth(1);
  tela.Pen.SetColor(clBlack);
  tela.MoveTo(1, altura);
  tela.LineTo(Largura() + 1, altura);
  // Until ConfigurarTitulo supplies an icon the bitmap is empty and is skipped.
  if (!Icone->Empty()) {
    DesenharBitmapTransparente(tela, *Icone, fCorTransparente, GeometriaTitulo.TituloIconeMargemLeft,
                               int(Round(altura / 2.0 - Icone->Height() / 2.0)));
  }
}

// Ends the text kDistanciaTextoAlerta to the left of the OK button and centres it on the button's
// height. With OK at 234 and a text 100 wide, x is 124. The style is set first because bold
// changes the measured width.
void TJanelaOK::DesenharTextoAlerta() {
  if (fTextoAlerta.empty() || !fExibirTextoAlerta || Botoes.empty()) return;
  TCanvas& tela = *Tela();
  tela.Font.SetStyle(tela.Font.Style() | fsBold);
  tela.Font.SetColor(fCorTextoAlerta);
  tela.Brush.SetStyle(bsClear);
  const TMegaTButton& ok = BotaoOK();
  const int x = ok.Left() - tela.TextWidth(fTextoAlerta) - kDistanciaTextoAlerta;
  const int y = int(Round(ok.Top() + ok.Height() / 2.0 - tela.TextHeight(fTextoAlerta) / 2.0));
  tela.TextOut(x, y, fTextoAlerta);
}

// Switches between the parent's whole area and the last saved rectangle. In a parent of 800 by
// 600, a window of 300 by 200 at 50, 40 is saved and enlarged; the next double click finds left 0
// and width 800 and puts it back. Only left and width are compared, so a full-width window at left
// 0 counts as enlarged whatever its height.
void TJanelaOK::AlternarMaximizado() {
  TWinControl* parente = Parente();
  if (!Sizeable() || !parente) return;
  if (Esquerda() != 0 || Largura() != parente->ClientWidth()) {
    EsquerdaTemp = Esquerda();
    SuperiorTemp = Superior();
    LarguraTemp = Largura();
    AlturaTemp = Altura();
    Posiciona(0, 0, parente->ClientWidth(), parente->ClientHeight());
  } else if (LarguraTemp > 0 && AlturaTemp > 0) {
    // Only a rectangle saved by an earlier double click is put back. A window given its
    // parent's whole area from the start (a wizard opened in the place of a dialog that fills
    // the window) has none: the empty one would shrink it to nothing, its buttons out of reach.
    Posiciona(EsquerdaTemp, SuperiorTemp, LarguraTemp, AlturaTemp);
  }
}

// Fitting to the parent takes precedence over centring, which it includes. Plain centring keeps
// the size, so left and top are held at 0 or more: a window 1000 wide in a parent of 800 would
// start at -100, its left edge out of view.
void TJanelaOK::PosicionarAntesDeMostrar() {
  if (fAutoCorrigirPosicao) {
    CorrigirPosicao();
  } else if (fAutoCentralizar) {
    if (TWinControl* parente = Janela()->Parent()) {
      Posiciona(std::max(0, int(Round(parente->ClientWidth() / 2.0 - Largura() / 2.0))),
                std::max(0, int(Round(parente->ClientHeight() / 2.0 - Altura() / 2.0))), Largura(), Altura());
    }
  }
  // Showing the hosted control can cover the buttons, so they are raised after it.
  Controle->Mostrar();
  TrazerBotoesParaFrente();
}

void TJanelaOK::Travar(bool pValor) {
  Controle->setTravado(pValor);
  for (const auto& botao : Botoes) botao->SetTravado(pValor);
}

}  // namespace ConfirmBox

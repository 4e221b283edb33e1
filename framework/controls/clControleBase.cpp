// TControleBase: construction and destruction, placement, showing and hiding, the modal loop
// and the questions about where the control and the mouse are.
#include "framework/controls/clControleBase.h"

#include "framework/controls/clControleBaseInterno.h"
#include "framework/controls/clReferenciaControle.h"
#include "platform/Forms.h"
#include "platform/System.h"

using namespace platform;

TControleBase::TControleBase(TWinControl* pParente, int pLeft, int pTop, int pLargura, int pAltura) {
  CriarJanela(pParente);
  // The state flags start as declared: active, buffered, painting on, in front, nothing locked,
  // edited, focused or transparent, no keyboard monitor, no delay.
  UltimoUpdateTela = GetTickCount64();

  SetTabStop(false);
  SetBordas(true);
  SetMoveable(false);
  SetSizeable(false);
  SetCorFundo(clWhite);
  SetCorBorda(clBlack);
  SetMouseInControl(false);
  SetDeslocamentoVertical(0);
  SetDeslocamentoHorizontal(0);
  SetCapacidadeVertical(0);
  SetCapacidadeHorizontal(0);
  SetFonte(ExtrairFonte(cvTela->Font));

  Posiciona(pLeft, pTop, pLargura, pAltura);
}

TControleBase::~TControleBase() {
  BeforeDestruction();
  imgMoldura->Picture()->Bitmap()->DeferPaint(nullptr);
  fParente = nullptr;
  fJanela->SetParent(nullptr);
  delete imgMoldura;
  imgMoldura = nullptr;
  cvTela = nullptr;
  fJanela.reset();
  imgFundoOriginal.reset();
  imgBuffer.reset();
  ControleDestruido(this);
}

void TControleBase::BeforeDestruction() {
  if (Encerrando) return;
  Ocultar();
  FinalizarHookTeclado();
  Encerrando = true;
  // Whoever holds the control without owning it sees it gone from here on.
  EncerrarReferencias(this);
}

// The window belongs to the control alone (no owner), so that a parent freed before the control
// does not free the window under it.
void TControleBase::CriarJanela(TWinControl* pParente) {
  fParente = pParente;
  fJanela = std::make_unique<TMegaTPanel>(nullptr);
  Ocultar();
  TMegaTPanel& janela = *fJanela;
  janela.fOnEnter = [this] { JanelaEnter(); };
  janela.fOnExit = [this] { JanelaExit(); };
  janela.fOnGotFocus = [this] { JanelaGotFocus(); };
  janela.fOnLostFocus = [this] { JanelaLostFocus(); };
  janela.fOnMouseEnter = [this] { JanelaMouseEnter(); };
  janela.fOnMouseLeave = [this] { JanelaMouseLeave(); };
  janela.fOnMouseWheelUp = [this] { JanelaMouseWheelUp(); };
  janela.fOnMouseWheelDown = [this] { JanelaMouseWheelDown(); };
  janela.fOnPosicaoModificada = [this] { AtualizarPosicao(); };
  janela.SetParent(pParente);
  janela.DoubleBuffered = true;
  janela.SetBorderStyle(bsNone);
  janela.SetTabStop(true);

  imgMoldura = new TImage(&janela);
  imgMoldura->SetParent(&janela);
  imgMoldura->SetVisible(true);
  imgMoldura->OnMouseDown = [this](platform::TObject* s, TMouseButton b, TShiftState sh, int x, int y) {
    ImagemMouseDown(s, b, sh, x, y);
  };
  imgMoldura->OnMouseMove = [this](platform::TObject* s, TShiftState sh, int x, int y) { ImagemMouseMove(s, sh, x, y); };
  imgMoldura->OnMouseUp = [this](platform::TObject* s, TMouseButton b, TShiftState sh, int x, int y) {
    ImagemMouseUp(s, b, sh, x, y);
  };
  imgMoldura->OnClick = [this](platform::TObject*) { ImagemClick(); };
  imgMoldura->OnDblClick = [this](platform::TObject*) { ImagemDblClick(); };
  imgBuffer = std::make_unique<TBitmap>();
  cvTela = imgMoldura->Canvas();
}

void TControleBase::Posiciona(int pLeft, int pTop, int pLargura, int pAltura) {
  TMegaTPanel& janela = *fJanela;
  const bool tamanhoMudou =
      (pLargura != janela.Width() && pLargura >= 0) || (pAltura != janela.Height() && pAltura >= 0);
  const bool posicaoMudou = pLeft != janela.Left() || pTop != janela.Top();
  if (tamanhoMudou && !Encerrando) Disparar(fOnBeforeModificarTamanho, pLargura - Largura(), pAltura - Altura());

  fPosicionando = true;
  janela.SetBounds(pLeft, pTop, pLargura >= 0 ? pLargura : janela.Width(), pAltura >= 0 ? pAltura : janela.Height());
  fPosicionando = false;
  TDimensao& d = SetupBase.Dimensao;
  d.Esquerda = janela.Left();
  d.Superior = janela.Top();
  d.Largura = janela.Width();
  d.Altura = janela.Height();
  d.Direita = d.Esquerda + d.Largura;
  d.Inferior = d.Superior + d.Altura;
  DimensionarImagens();

  // A hidden control is painted when it is shown (Mostrar paints). A move alone leaves the
  // picture as it was, and the window carries it along, unless the background is the parent's
  // picture under the control. Placing on the same rectangle paints, as a refresh.
  const bool pintar = fVisivel && (tamanhoMudou || !posicaoMudou || fTransparente);
  if (pintar) Desenhar();
  if (Encerrando) return;
  if (tamanhoMudou) Disparar(fOnTamanhoModificado);
  if (posicaoMudou) Disparar(fOnPosicaoModificado);
  if (tamanhoMudou) Disparar(fOnAjustarCapacidade);
}

// The image covers the window; its picture and the buffer have the window's size.
void TControleBase::DimensionarImagens() {
  const int w = fJanela->Width(), h = fJanela->Height();
  imgMoldura->SetBounds(0, 0, w, h);
  imgMoldura->Picture()->Bitmap()->SetSize(w, h);
  imgBuffer->SetSize(w, h);
}

void TControleBase::AtualizarPosicao() {
  if (fPosicionando) return;
  TDimensao& d = SetupBase.Dimensao;
  d.Esquerda = fJanela->Left();
  d.Superior = fJanela->Top();
  d.Direita = d.Esquerda + d.Largura;
  d.Inferior = d.Superior + d.Altura;
}

void TControleBase::AtualizarTamanho() {
  if (fPosicionando) return;
  AtualizarPosicao();
  TDimensao& d = SetupBase.Dimensao;
  d.Largura = fJanela->Width();
  d.Altura = fJanela->Height();
  d.Direita = d.Esquerda + d.Largura;
  d.Inferior = d.Superior + d.Altura;
  DimensionarImagens();
  AtualizarTela();
  if (Encerrando) return;
  Disparar(fOnTamanhoModificado);
  Disparar(fOnAjustarCapacidade);
}

void TControleBase::Mostrar() {
  if (!Encerrando) Disparar(fOnBeforeMostrar);
  Desenhar();
  fJanela->SetVisible(true);
  if (fNaFrente) fJanela->BringToFront();
  fVisivel = true;
  if (!Encerrando) Disparar(fOnMostrado);
}

void TControleBase::Ocultar() {
  if (!Encerrando) Disparar(fOnBeforeOcultar);
  fJanela->SetVisible(false);
  fVisivel = false;
  if (!Encerrando) Disparar(fOnOcultado);
}

int TControleBase::MostrarModal() {
  fNaFrente = true;
  Application->ModalStarted();
  Mostrar();
  fModalResult = 0;
  while (fModalResult == 0) {
    // A program that is closing leaves the loop as a cancel rather than wait for an answer.
    if (Application->Terminated()) {
      fModalResult = mrCancel;
      break;
    }
    Application->HandleMessage();
  }
  Ocultar();
  Application->ModalFinished();
  return fModalResult;
}

void TControleBase::Refresh() {
  if (!Encerrando) Disparar(fOnRefresh);
  Desenhar();
}

void TControleBase::ReDesenhar() { AtualizarTela(); }

void TControleBase::PintarConteudoToBitmap(TBitmap& pBitmap) {
  TMegaTPanel& janela = *fJanela;
  pBitmap.SetSize(janela.ClientWidth(), janela.ClientHeight());
  TCanvas& canvas = *pBitmap.Canvas();
  canvas.Brush.SetStyle(bsSolid);
  canvas.Brush.SetColor(janela.Color());
  canvas.FillRect(janela.ClientRect());
  canvas.Lock();
  janela.PaintTo(canvas, 0, 0);
  canvas.Unlock();
}

bool TControleBase::Showing() const { return fJanela->IsShowing(); }

bool TControleBase::IsMouseInside() const {
  if (!Showing()) return false;
  const TPoint inicio = fJanela->ClientToScreen(Point(0, 0));
  const TPoint fim = fJanela->ClientToScreen(Point(Largura(), Altura()));
  return Rect(inicio.X, inicio.Y, fim.X, fim.Y).Contains(Mouse->CursorPos());
}

// A control without a parent lies in no parent's area.
bool TControleBase::IsInParentArea() const {
  if (!fParente) return false;
  if (Superior() > fParente->Height() || Superior() + Altura() < 0) return false;
  return Esquerda() <= fParente->Width() && Esquerda() + Largura() >= 0;
}

int TControleBase::AlturaTexto(const std::string& pTexto) const { return cvTela->TextHeight(pTexto); }
int TControleBase::LarguraTexto(const std::string& pTexto) const { return cvTela->TextWidth(pTexto); }

bool TControleBase::HasScrollBarVertical() const {
  return fOnHasScrollBarVertical ? fOnHasScrollBarVertical() : false;
}

bool TControleBase::HasScrollBarHorizontal() const {
  return fOnHasScrollBarHorizontal ? fOnHasScrollBarHorizontal() : false;
}

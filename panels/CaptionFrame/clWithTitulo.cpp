/*
 * Builds and arranges the titled frame. Callbacks bound in the two constructors pass resizing,
 * fonts, locking and activation on to the parts, and operations that change what takes up space
 * end in AjustarLayout, the one place where the parts are positioned. A click on the close item
 * travels from the button bar through TBarraTitulo::SelecionarItem to the title bar's event, and
 * from there to the frame's. The title bar and the holder of the hosted control belong to the
 * frame; the control bar stays the client's and is reached through the address of the client's
 * variable.
 */
#include "panels/CaptionFrame/clWithTitulo.h"

#include <algorithm>
#include <cstring>

#include "framework/Rounding.h"
#include "framework/RttiRegistro.h"

using namespace platform;

namespace CaptionFrame {

namespace {
constexpr int kAlturaMinimaTitulo = 20;
constexpr int kBarraFechar = 17;  // the close button's bar in the system's tool bars
constexpr const char* kArquivoBarras = "DLLs\\GlyphVault.DLL";
constexpr const char* kItemFechar = "optFechar";
}  // namespace

// The title bar.

TClass TBarraTitulo::ClassInfo() {
  static const TClassInfo info = rtti::Classe<TBarraTitulo, TControleBase>("TBarraTitulo").Montar();
  return &info;
}

// The callbacks that concern the close bar allow for its absence, since it exists only after
// AdicionarBarraMenu.
TBarraTitulo::TBarraTitulo(TWinControl* pParente, int pLeft, int pTop, int pLargura, int pAltura)
    : TControleBase(pParente, pLeft, pTop, pLargura, pAltura) {
  fOnDesenharComplemento = [this] { DesenharTitulo(); };
  fOnTamanhoModificado = [this] { PosicionarBarraControle(); };
  fOnTravarConteudo = [this](bool pValor) {
    if (BarraControle) BarraControle->SetTravado(pValor);
  };
  fOnFonteMudada = [this] { AjustarAltura(); };
}

// The close bar goes ahead of the other members and of the base part, in whose window it was
// created.
TBarraTitulo::~TBarraTitulo() {
  BeforeDestruction();
  BarraControle.reset();
}

void TBarraTitulo::ConfiguraTitulo(const std::string& pTitulo) {
  Titulo = pTitulo;
  AjustarAltura();
}

// With margins of 2 and 2, a text 13 high needs 17 and gets the minimum of 20, while one 24 high
// gets 28.
void TBarraTitulo::AjustarAltura() {
  const int altura = std::max(kAlturaMinimaTitulo, AlturaTexto(Titulo) + MargemSuperior() + MargemInferior());
  Posiciona(Esquerda(), Superior(), Largura(), altura);
}

// Centres the caption on the whole bar but passes the useful area as the text's rectangle. A bar
// 200 wide and 24 high with a text of 80 by 13 gives x = 60 and y = 5. A caption wider than the
// bar gets a negative x, so it runs over equally at both ends.
void TBarraTitulo::DesenharTitulo() {
  TCanvas& tela = *Tela();
  tela.Brush.SetStyle(bsClear);
  const int x = int(Round((Largura() - tela.TextWidth(Titulo)) / 2.0));
  const int y = int(Round((Altura() - tela.TextHeight(Titulo) - 1) / 2.0));
  tela.TextRect(Rect(XUtil(), YUtil(), XUtil() + LarguraUtil(), YUtil() + AlturaUtil()), x, y, Titulo);
}

void TBarraTitulo::AdicionarBarraMenu() {
  if (BarraControle) return;
  BarraControle = std::make_unique<TBar>(Janela(), 0, 0, 0, 0);
  BarraControle->fOnBeforeSelecionarItem = [this](const std::string&, const std::string& pIDItem) {
    SelecionarItem(pIDItem);
  };
  BarraControle->SetPermitirSelecao(false);
  BarraControle->SetBordas(false);
  BarraControle->SetMargem(2);
  // Background and border both take the title bar's background as it is at this call, so the
  // button shows no frame of its own.
  BarraControle->SetCorFundo(CorFundo());
  BarraControle->SetCorBorda(CorFundo());
  BarraControle->AdicionarSetupDLL(kArquivoBarras, kBarraFechar);
  // Comes last because the position is worked out from the bar's width.
  PosicionarBarraControle();
}

// Aligns the close bar with the right end of the useful area: with XUtil 0, a useful width of 300
// and a bar 20 wide, its left is 280. It runs again at each change of size, since that end moves
// with the width.
void TBarraTitulo::PosicionarBarraControle() {
  if (!BarraControle) return;
  BarraControle->Posiciona(XUtil() + LarguraUtil() - BarraControle->Largura(), BarraControle->Superior(), -1, -1);
}

// Other items are ignored. The selection is cleared before the event fires, so this method touches
// nothing of the object once the handler has returned.
void TBarraTitulo::SelecionarItem(const std::string& pIDItem) {
  if (pIDItem != kItemFechar || !OnJanelaFechada) return;
  BarraControle->DeSelecionar();
  OnJanelaFechada();
}

// The frame.

TClass TWithTitulo::ClassInfo() {
  static const TClassInfo info =
      rtti::Classe<TWithTitulo, TControleBase>("TWithTitulo")
          .Publicar("HasBarraTitulo", &TWithTitulo::HasBarraTitulo, &TWithTitulo::SetHasBarraTitulo)
          .Montar();
  return &info;
}

// The callbacks use BarraTitulo and Controle without a test, so both must exist before one of them
// fires. The client's control bar may be missing at any time and is therefore looked up and tested
// at each use.
TWithTitulo::TWithTitulo(TWinControl* pParente, int pLeft, int pTop, int pLargura, int pAltura)
    : TControleBase(pParente, pLeft, pTop, pLargura, pAltura) {
  fOnBeforeMostrar = [this] { Controle->Mostrar(); };
  fOnRefresh = [this] { Controle->Refresh(); };
  fOnTamanhoModificado = [this] { AjustarLayout(); };
  fOnEditando = [this](bool pValor) {
    BarraTitulo->SetEditando(pValor);
    if (TControleBase* barra = BarraControle()) barra->SetEditando(pValor);
    Controle->setEditando(pValor);
    AjustarLayout();
  };
  fOnAtivado = [this](bool pValor) {
    BarraTitulo->SetAtivado(pValor);
    if (TControleBase* barra = BarraControle()) barra->SetAtivado(pValor);
    Controle->setAtivado(pValor);
  };
  fOnTravarConteudo = [this](bool pValor) {
    BarraTitulo->SetTravado(pValor);
    if (TControleBase* barra = BarraControle()) barra->SetTravado(pValor);
    Controle->setTravado(pValor);
  };
  // The font reaches the title bar before the layout runs, because AjustarLayout reads that bar's
  // height to place the hosted control.
  fOnFonteMudada = [this] {
    BarraTitulo->SetFonte(Fonte());
    AjustarLayout();
  };

  // The title bar keeps its own height: the caption sets it.
  BarraTitulo = std::make_unique<TBarraTitulo>(Janela(), XUtil(), YUtil(), LarguraUtil(), -1);
  // Reads the frame's own event at the click, so it can be assigned after construction.
  BarraTitulo->OnJanelaFechada = [this] {
    if (OnJanelaFechada) OnJanelaFechada();
  };
  BarraTitulo->SetBordas(false);
  BarraTitulo->SetBordaInferior(true);
  BarraTitulo->SetCorFundo(0x00D0D0D0);
  BarraTitulo->SetCorBorda(clGray);
  Controle = std::make_unique<TControleGeral>();
}

// The control bar is the client's: it is forgotten, not deleted. Clearing the address first makes
// BarraControle return null to anything that asks while the other parts are being released.
TWithTitulo::~TWithTitulo() {
  BeforeDestruction();
  poBarraControle = nullptr;
  Controle.reset();
  BarraTitulo.reset();
}

// Reads the client's variable afresh at each call, so a bar the client replaces or sets to null is
// noticed at the next use. The variable must outlive its registration here, and its bytes are
// taken as a TControleBase pointer without conversion, so it must hold exactly that address.
TControleBase* TWithTitulo::BarraControle() const {
  if (!poBarraControle) return nullptr;
  TControleBase* barra = nullptr;
  std::memcpy(&barra, poBarraControle, sizeof barra);
  return barra;
}

void TWithTitulo::SetaIdioma(int nIdioma) {
  TControleBase::SetaIdioma(nIdioma);
  BarraTitulo->SetaIdioma(nIdioma);
  // The title bar has no SetaIdioma of its own to pass the language on, so its close bar is told
  // separately.
  if (BarraTitulo->BarraControle) BarraTitulo->BarraControle->SetaIdioma(nIdioma);
  Controle->SetaIdioma(nIdioma);
  if (TControleBase* barra = BarraControle()) barra->SetaIdioma(nIdioma);
}

// The parent is set before the layout because AjustarLayout places the hosted control only when
// its parent is this frame's window.
void TWithTitulo::AdicionarCampo(void* pControle, TCampoTipo pTipo) {
  Controle->AdicionarControleGeral(pControle, pTipo);
  Controle->setParente(Janela());
  AjustarLayout();
}

void TWithTitulo::AdicionarBarraMenu() {
  BarraTitulo->AdicionarBarraMenu();
  AjustarLayout();
}

// A new caption can change the title bar's height, so the space below it is divided again.
void TWithTitulo::ConfiguraTitulo(const std::string& pTitulo) {
  BarraTitulo->ConfiguraTitulo(pTitulo);
  AjustarLayout();
}

void TWithTitulo::SetaBordaTitulo(bool pBorda) { BarraTitulo->SetBordas(pBorda); }

void TWithTitulo::ConfiguraCoresTitulo(TColor pCorFundo, TColor pCorBorda) {
  BarraTitulo->SetCorFundo(pCorFundo);
  BarraTitulo->SetCorBorda(pCorBorda);
}

void TWithTitulo::SetaMargemTitulo(int pEsquerda, int pSuperior, int pDireita, int pInferior) {
  BarraTitulo->SetMargemEsquerda(pEsquerda);
  BarraTitulo->SetMargemSuperior(pSuperior);
  BarraTitulo->SetMargemDireita(pDireita);
  BarraTitulo->SetMargemInferior(pInferior);
}

// A newly supplied bar starts out visible: the flag left by hiding an earlier one is cleared
// before the layout reads it.
void TWithTitulo::AdicionarBarraControle(void* pBarraControle) {
  poBarraControle = pBarraControle;
  fBarraControleOculta = false;
  if (TControleBase* barra = BarraControle()) barra->SetParente(Janela());
  AjustarLayout();
}

// The bar is hidden and detached from this window before its address is dropped; it stays alive
// for the client. With no bar set nothing happens.
void TWithTitulo::RemoverBarraControle() {
  TControleBase* barra = BarraControle();
  if (!barra) return;
  barra->Ocultar();
  barra->SetParente(nullptr);
  poBarraControle = nullptr;
  fBarraControleOculta = false;
  AjustarLayout();
}

void TWithTitulo::MostrarBarraControle() {
  TControleBase* barra = BarraControle();
  if (!barra) return;
  fBarraControleOculta = false;
  barra->Mostrar();
  AjustarLayout();
}

// The flag is needed as well as Ocultar: AjustarLayout ends by showing the control bar, and would
// bring it back at the next resize.
void TWithTitulo::OcultarBarraControle() {
  TControleBase* barra = BarraControle();
  if (!barra) return;
  fBarraControleOculta = true;
  barra->Ocultar();
  AjustarLayout();
}

void TWithTitulo::SetHasBarraTitulo(bool pValor) {
  if (pValor == fHasBarraTitulo) return;
  fHasBarraTitulo = pValor;
  AjustarLayout();
}

// Works inwards from the useful area. With YUtil 0, a useful height of 200, a title bar of 20 and
// a control bar of 30, topo is 20 and base 170, leaving 150 for the hosted control. Without the
// two bars it gets all 200.
void TWithTitulo::AjustarLayout() {
  int topo = YUtil();
  int base = YUtil() + AlturaUtil();
  if (fHasBarraTitulo) {
    BarraTitulo->Posiciona(XUtil(), YUtil(), LarguraUtil(), -1);
    topo = YUtil() + BarraTitulo->Altura();
  }
  // A control bar hidden by OcultarBarraControle gives its height to the hosted control.
  TControleBase* barra = fBarraControleOculta ? nullptr : BarraControle();
  if (barra) {
    base = YUtil() + AlturaUtil() - barra->Altura();
    barra->Posiciona(XUtil(), base, LarguraUtil(), -1);
  }
  // False until AdicionarCampo has put a control into this window, and again if that control is
  // moved to another parent; the layout then leaves it alone.
  if (Controle->getParente() == Janela()) {
    Controle->Posiciona(XUtil(), topo, LarguraUtil(), base - topo);
    // Hidden only when nothing of it would show.
    if (base - topo <= 0 || LarguraUtil() <= 0) Controle->Ocultar();
    else Controle->Mostrar();
  }
  if (barra) barra->Mostrar();
  // Without the title bar in the layout it is hidden, not left over the hosted control.
  if (fHasBarraTitulo) BarraTitulo->Mostrar();
  else BarraTitulo->Ocultar();
}

}  // namespace CaptionFrame

/*
 * Runs a stack of hosted controls and paints the two arrows that float over them. Adding,
 * removing, stepping and choosing by ID or index lead to TGallery::Exibir, which shows one item,
 * hides the others, stores the index and then refreshes the arrows. An arrow imitates
 * transparency: through two callbacks it asks the gallery for the item count and the shown item's
 * window, paints that window into a bitmap and draws its disc and chevron on the copy. The picture
 * is therefore a snapshot, which has to be taken again after the item, the layout or the pointer
 * state changes.
 */
#include "panels/PictureRail/clGallery.h"

#include <utility>

#include "framework/Rounding.h"
#include "framework/RttiRegistro.h"
#include "platform/Canvas.h"

using namespace platform;

namespace PictureRail {

namespace {
constexpr int kLadoFlecha = 29;
constexpr int kRecuoFlecha = 5;             // from the left edge; the right arrow is 34 from the right
constexpr std::uint8_t kOpacidadeDisco = 30;       // of 255
constexpr std::uint8_t kOpacidadeDiscoMouse = 85;  // while the pointer is over the arrow
}  // namespace

// The arrow.

TClass TFlecha::ClassInfo() {
  static const TClassInfo info = rtti::Classe<TFlecha, TControleBase>("TFlecha").Montar();
  return &info;
}

TFlecha::TFlecha(TWinControl* pParente, int pLeft, int pTop, int pLargura, int pAltura)
    : TControleBase(pParente, pLeft, pTop, pLargura, pAltura) {
  fOnDesenharFundo = [this] { DesenharFundo(); };
  fOnDesenharComplemento = [this] { DesenharFlecha(); };
  fOnTamanhoModificado = [this] { RedimensionarMascaras(); };
  fOnPosicaoModificado = [this] { AtualizarImagem(); };
  fOnMostrado = [this] { AtualizarImagem(); };
  fOnMouseEnter = [this] {
    MouseInPlot = true;
    AtualizarImagem();
  };
  fOnMouseLeave = [this] {
    MouseInPlot = false;
    AtualizarImagem();
  };
  imgOrigem = std::make_unique<TBitmap>();
  Mask1 = std::make_unique<TBitmap>();
  Mask2 = std::make_unique<TBitmap>();
  RedimensionarMascaras();
  SetBordas(false);
}

TFlecha::~TFlecha() { BeforeDestruction(); }

void TFlecha::RedimensionarMascaras() {
  // A size event that comes before the constructor has made the bitmaps is ignored; the
  // constructor calls this method itself once they exist.
  if (!Mask1) return;
  for (TBitmap* mascara : {Mask1.get(), Mask2.get()}) {
    mascara->SetSize(0, 0);
    mascara->SetSize(Largura(), Altura());
  }
  TCanvas& tela = *Mask1->Canvas();
  // DesenharFundo relies on this pen and brush for its disc: a solid black fill without an
  // outline.
  tela.Pen.SetStyle(psClear);
  tela.Brush.SetStyle(bsSolid);
  tela.Brush.SetColor(clBlack);
  ReDesenhar();
}

// Showing takes the picture (OnMostrado); an arrow already showing takes it once and comes back
// to the front, over the item just shown.
void TFlecha::Exibir() {
  if (!Showing()) {
    Mostrar();
    return;
  }
  AtualizarImagem();
  Janela()->BringToFront();
}

void TFlecha::AtualizarImagem() {
  // AjustarLayout moves the arrows while they are hidden, so those moves stop here and the picture
  // is taken when the arrow is shown again.
  if (Editando() || !Showing()) return;
  if (fOnGetNumberCampos && fOnGetJanelaOrigem && fOnGetNumberCampos() != 0) {
    // Only the part under the arrow is ever shown, so only that part is painted: the picture
    // keeps the window's coordinates, shifted by the arrow's place.
    if (TWinControl* origem = fOnGetJanelaOrigem()) {
      imgOrigem->SetSize(Largura(), Altura());
      // The negative offsets bring the covered part to the bitmap's origin: for an arrow at (5,
      // 86), the window's pixel (5, 86) lands on (0, 0).
      origem->PaintTo(*imgOrigem->Canvas(), -Esquerda(), -Superior());
    }
  }
  ReDesenhar();
}

// What lies under the arrow, with a black disc blended over it.
void TFlecha::DesenharFundo() {
  const TRect destino = Rect(0, 0, Largura(), Altura());
  const TRect origem = destino;  // the picture holds just the part under the arrow
  Mask1->Canvas()->CopyRect(destino, *imgOrigem->Canvas(), origem);
  Mask2->Canvas()->CopyRect(destino, *imgOrigem->Canvas(), origem);
  Mask1->Canvas()->Ellipse(0, 0, Largura(), Altura());
  // Mask1 has the opaque disc and Mask2 the bare picture. Outside the disc both are equal, so
  // blending changes nothing there; inside, a channel value of 200 falls to about 176 at opacity
  // 30 and to about 133 at 85.
  Mask2->Canvas()->Draw(0, 0, *Mask1, MouseInPlot ? kOpacidadeDiscoMouse : kOpacidadeDisco);
  Tela()->Draw(0, 0, *Mask2);
}

void TFlecha::DesenharFlecha() {
  TCanvas& tela = *Tela();
  tela.Pen.SetColor(clWhite);
  tela.Pen.SetStyle(psSolid);
  tela.Pen.SetWidth(2);
  const int cx = int(Round(Largura() / 2.0));
  const int cy = int(Round(Altura() / 2.0));
  // The point of the chevron, then its two arms.
  const int ponta = fTipoFlecha == gaEsquerda ? cx - 7 : cx + 6;
  // Both chevrons are 12 pixels wide: with cx at 14, the left one has its point at 7 and its arms
  // end at 19, the right one has them at 20 and 8.
  const int bracos = fTipoFlecha == gaEsquerda ? cx + 5 : cx - 6;
  tela.MoveTo(ponta, cy);
  tela.LineTo(bracos, cy - 6);
  tela.MoveTo(ponta, cy);
  tela.LineTo(bracos, cy + 6);
}

// The gallery.

TClass TGallery::ClassInfo() {
  static const TClassInfo info = rtti::Classe<TGallery, TControleBase>("TGallery")
                                     .Publicar("ControleExibido", &TGallery::ControleExibido,
                                               &TGallery::SetControleExibido)
                                     .Montar();
  return &info;
}

TGallery::TGallery(TWinControl* pParente, int pLeft, int pTop, int pLargura, int pAltura)
    : TControleBase(pParente, pLeft, pTop, pLargura, pAltura) {
  fOnTamanhoModificado = [this] { AjustarLayout(); };
  fOnEditando = [this](bool pValor) {
    for (TCampo& campo : Campo) campo.Controle->setEditando(pValor);
    // The layout does nothing while Editando() holds, so this call takes effect once editing has
    // ended.
    AjustarLayout();
  };
  fOnTravarConteudo = [this](bool pValor) {
    for (TCampo& campo : Campo) campo.Controle->setTravado(pValor);
  };
  fOnMostrado = [this] {
    if (NumeroCampos() >= 2) {
      FlechaEsquerda->Mostrar();
      FlechaDireita->Mostrar();
    }
  };
  auto criar = [this](TGalleryFlecha pTipo) {
    auto flecha = std::make_unique<TFlecha>(Janela(), 0, 0, kLadoFlecha, kLadoFlecha);
    flecha->SetTipoFlecha(pTipo);
    flecha->fOnGetNumberCampos = [this] { return NumeroCampos(); };
    flecha->fOnGetJanelaOrigem = [this]() -> TWinControl* {
      // The index is -1 before the first item and can lie past the end after SetNumeroCampos has
      // shrunk the list. With a null window the arrow keeps its earlier picture.
      if (fControleExibido < 0 || fControleExibido >= NumeroCampos()) return nullptr;
      return Campo[fControleExibido].Controle->getJanela();
    };
    if (pTipo == gaEsquerda) flecha->fOnClick = [this] { MostrarAnterior(); };
    else flecha->fOnClick = [this] { MostrarProximo(); };
    return flecha;
  };
  FlechaEsquerda = criar(gaEsquerda);
  FlechaDireita = criar(gaDireita);
}

TGallery::~TGallery() {
  BeforeDestruction();
  // The arrows go first because their callbacks read Campo.
  FlechaEsquerda.reset();
  FlechaDireita.reset();
  SetNumeroCampos(0);
}

void TGallery::SetaIdioma(int nIdioma) {
  TControleBase::SetaIdioma(nIdioma);
  for (TCampo& campo : Campo) campo.Controle->SetaIdioma(nIdioma);
}

// Returns the first match, so with duplicate IDs, which AdicionarCampo accepts, the later item is
// reached only by index or by stepping.
int TGallery::Localizar(const std::string& pID) const {
  for (int i = 0; i < NumeroCampos(); ++i)
    if (Campo[i].ID == pID) return i;
  return -1;
}

void TGallery::SetNumeroCampos(int pValor) {
  // With four items, 2 keeps the first two and -1 is raised to 0, which removes them all.
  if (pValor < NumeroCampos()) Campo.resize(std::max(pValor, 0));
}

void TGallery::LimparConteudo() { SetNumeroCampos(0); }

void TGallery::AdicionarCampo(const std::string& pID, void* poControle, TCampoTipo pTipo) {
  TCampo campo;
  campo.ID = pID;
  campo.Controle = std::make_unique<TControleGeral>();
  campo.Controle->AdicionarControleGeral(poControle, pTipo);
  campo.Controle->setParente(Janela());
  Campo.push_back(std::move(campo));
  // Without borders before the layout, so the items cover the whole gallery at once.
  SetBordas(false);
  AjustarLayout();
  // The layout has refreshed the arrows for the item shown before; this call switches items and
  // makes the arrows take their picture from the new one.
  Exibir(NumeroCampos() - 1);
}

void TGallery::RemoverCampo(const std::string& pID) {
  const int i = Localizar(pID);
  if (i >= 0) {
    // The client's control outlives its holder, so it is hidden before the holder is dropped.
    Campo[i].Controle->Ocultar();
    // Swapping step by step keeps the order of the rest: removing B from A, B, C, D gives A, C, D,
    // B, and then the last is dropped.
    for (int j = i; j + 1 < NumeroCampos(); ++j) std::swap(Campo[j], Campo[j + 1]);
    Campo.pop_back();
  }
  // A border while items remain, none on an empty gallery; set before the layout, which uses it.
  SetBordas(NumeroCampos() > 0);
  if (i < 0) return;
  AjustarLayout();
  // The last remaining item is shown, even when the removed one was not the item on display.
  if (NumeroCampos() > 0) Exibir(NumeroCampos() - 1);
  else fControleExibido = -1;
}

void TGallery::ExibirCampo(const std::string& pID) {
  const int i = Localizar(pID);
  if (i >= 0) Exibir(i);
}

void TGallery::CampoAtualizado(const std::string& pID) {
  const int i = Localizar(pID);
  if (i < 0) return;
  // Only the index changes here; no item is shown or hidden. The arrows then take their picture
  // from this item.
  fControleExibido = i;
  ExibirFlechas();
}

void TGallery::MostrarProximo() {
  if (Campo.empty()) return;
  // With three items, index 2 wraps to 0. With a single item the index stays the same, so
  // SetControleExibido does nothing.
  SetControleExibido(fControleExibido + 1 >= NumeroCampos() ? 0 : fControleExibido + 1);
}

void TGallery::MostrarAnterior() {
  if (Campo.empty()) return;
  SetControleExibido(fControleExibido <= 0 ? NumeroCampos() - 1 : fControleExibido - 1);
}

void TGallery::SetControleExibido(int pValor) {
  if (pValor != fControleExibido) Exibir(pValor);
}

// An index that matches no item hides them all and is still stored. The arrows come last, so that
// they picture the new item and lie in front of it.
void TGallery::Exibir(int a) {
  for (int i = 0; i < NumeroCampos(); ++i) {
    if (i == a) Campo[i].Controle->Mostrar();
    else Campo[i].Controle->Ocultar();
  }
  fControleExibido = a;
  ExibirFlechas();
}

void TGallery::ExibirFlechas() {
  // Arrows are not hidden here when fewer than two items remain; AjustarLayout does that before it
  // calls this method.
  if (NumeroCampos() < 2) return;
  FlechaEsquerda->Exibir();
  FlechaDireita->Exibir();
}

void TGallery::AjustarLayout() {
  if (Editando() || AlturaUtil() < 1 || LarguraUtil() < 1) return;
  FlechaEsquerda->Ocultar();
  FlechaDireita->Ocultar();
  for (TCampo& campo : Campo) {
    // An item that its client took elsewhere ends the layout, and the arrows stay hidden.
    if (campo.Controle->getParente() != Janela()) return;
    campo.Controle->Posiciona(XUtil(), YUtil(), LarguraUtil(), AlturaUtil());
  }
  // 14.5 is half of the arrow's 29 pixels. With YUtil() 0 and AlturaUtil() 201 the top is 86,
  // leaving 86 pixels above and below.
  const int topo = int(Round(YUtil() + AlturaUtil() / 2.0 - 14.5));
  FlechaEsquerda->Posiciona(kRecuoFlecha, topo, kLadoFlecha, kLadoFlecha);
  // For a usable width of 300 the left edge is 266, which leaves the same 5 pixels at the right as
  // the other arrow has at the left.
  FlechaDireita->Posiciona(LarguraUtil() - kRecuoFlecha - kLadoFlecha, topo, kLadoFlecha, kLadoFlecha);
  ExibirFlechas();
}

}  // namespace PictureRail

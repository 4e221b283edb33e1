// TAreaLegendaBasica: items, layout, painting and clicks.
#include "charthost/legend/clAreaLegendaBasica.h"

#include <algorithm>

#include "framework/Rounding.h"
#include "framework/RttiRegistro.h"
#include "framework/controls/unitImagens.h"
#include "framework/tpEscala.h"
#include "platform/Controls.h"

using namespace platform;

namespace {
// A marker's side in pixels as the legend lays it out and draws it: its scale's position, which a
// damaged project can hold at any size (2^31, 1e300, not a number), kept between 0 and a size no
// screen shows, so that an item's width and the places it is drawn at stay whole numbers of pixels.
constexpr double kLadoMaximoMarca = 1000;
// The side is cut at both ends: a position of -5 gives 0, 12.5 stays 12.5 and 1e300 gives 1000.
double LadoMarca(const TMarca& pMarca) {
  const double lado = GetEscalaValor(pMarca.Tamanho);
  return lado > 0 ? std::min(lado, kLadoMaximoMarca) : 0;  // not a number fails the test too
}
// Layout measures with this whole number, while DesenharItens keeps the fraction until it rounds
// the final coordinates. The limit applied in LadoMarca keeps the conversion to int within range.
int LadoMarcaInteiro(const TMarca& pMarca) { return static_cast<int>(Round(LadoMarca(pMarca))); }

// Sectors, bars and limits show a square of their colour, 10 pixels wide.
TMarca MarcaQuadrada(TColor pCor) {
  TMarca marca;
  marca.Tipo = msQuadrado;
  marca.Estilo = static_cast<TBrushStyle>(0);
  marca.CorBorda = clBlack;
  marca.CorFundo = pCor;
  marca.Tamanho = MontarEscala(10, 0, 10, 1);
  marca.Plotar = true;
  return marca;
}

// Fills only what comes from the chart's record. The position is set later by Reposicionar, and
// AdicionarItem or ModificarItemComo decides the hidden flag and whether the marker is drawn.
TLegendaItens NovoItem(const std::string& pID, const std::string& pGrupo, const std::string& pTexto,
                       const TMarca& pMarca, TLegendaItemType pTipo) {
  TLegendaItens item;
  item.ID2 = pID;
  item.Grupo = pGrupo;
  item.Texto = pTexto;
  CopiarMarca(pMarca, item.Marca);
  item.LegendaItemType = pTipo;
  return item;
}
}  // namespace

// The group is nSerie, not the ID, so RemoveItemGrupo can take out several series at once.
// Sectors, bars and limits use their own ID as the group.
TLegendaItens ItemLegendaSerie(const TSerie& pDados) {
  return NovoItem(pDados.ID, pDados.nSerie, pDados.Descricao, pDados.Marca, itSerie);
}
TLegendaItens ItemLegendaParte(const TParte& pDados) {
  return NovoItem(pDados.ID, pDados.ID, pDados.Descricao, MarcaQuadrada(pDados.Cor), itParte);
}
TLegendaItens ItemLegendaBarra(const TBarra& pDados) {
  return NovoItem(pDados.ID, pDados.ID, pDados.Descricao, MarcaQuadrada(pDados.Cor), itBarra);
}
// Because the type is itBarra, RemoverItens(itBarra) takes the limits out together with the bars.
TLegendaItens ItemLegendaLimite(const TLimite& pDados) {
  return NovoItem(pDados.ID, pDados.ID, pDados.Descricao, MarcaQuadrada(pDados.Linha.Traco.Cor), itBarra);
}

TClass TAreaLegendaBasica::ClassInfo() {
  using C = TAreaLegendaBasica;
  // Built on the first call and kept until the program ends, so the returned address stays valid.
  // The properties are published with their setters, so a value written by name also updates the
  // layout or the click mode.
  static const TClassInfo info =
      rtti::Classe<C, TControleBase>("TAreaLegendaBasica")
          .Publicar("OnOcultarItem", &C::fOnOcultarItem)
          .Publicar("LarguraMaxima", &C::LarguraMaxima, &C::SetLarguraMaxima)
          .Publicar("AlturaMaxima", &C::AlturaMaxima, &C::SetAlturaMaxima)
          .Publicar("TamanhoItensPadronizado", &C::TamanhoItensPadronizado, &C::SetTamanhoItensPadronizado)
          .Publicar("EspacamentoHorizontal", &C::EspacamentoHorizontal, &C::SetEspacamentoHorizontal)
          .Publicar("EspacamentoVertical", &C::EspacamentoVertical, &C::SetEspacamentoVertical)
          .Publicar("Orientacao", &C::Orientacao, &C::SetOrientacao)
          .Publicar("TamanhoAutomatico", &C::TamanhoAutomatico, &C::SetTamanhoAutomatico)
          .Publicar("TipoClick", &C::TipoClick, &C::SetTipoClick)
          .Publicar("FundoTransparente", &C::FundoTransparente, &C::SetFundoTransparente)
          .Montar();
  return &info;
}

TAreaLegendaBasica::TAreaLegendaBasica(TWinControl* pParente, int pLeft, int pTop, int pLargura, int pAltura)
    : TControleBase(pParente, pLeft, pTop, pLargura, pAltura) {
  SetFonte(GerarFonte(8, "Arial", "", clBlack));
  // These handlers capture this and tie the base control's events to the legend: painting draws
  // the items, a change of size lays them out again and a mouse press is tested against them.
  fOnDesenharComplemento = [this] { DesenharItens(); };
  fOnTamanhoModificado = [this] { Reposicionar(); };
  fOnMouseDown = [this](platform::TObject*, TMouseButton, TShiftState, int X, int Y) { Clicar(X, Y); };
  // Differs from the field's initial lcNunca, so the setter does not return early and the click
  // mode is applied. With no items yet, clicks stay off.
  SetTipoClick(lcAutomatico);
  SetFundoTransparente(true);
}

TAreaLegendaBasica::~TAreaLegendaBasica() { BeforeDestruction(); }

// Items.

void TAreaLegendaBasica::AdicionarItem(const TLegendaItens& pItem) {
  // The changes are made on a copy, so the caller's marker and hidden flag are left alone. An ID
  // already in the list is not refused: the new item goes to the end, and searches by ID keep
  // finding the earlier one.
  TLegendaItens item;
  CopiarLegendaItens(pItem, item);
  item.Marca.Plotar = true;
  item.Ocultado = false;
  fItens.Append(item);
  // Must follow the append, because lcAutomatico looks at the number of items: the second one is
  // what turns clicks on.
  AplicarTipoClick();
  Reposicionar();
}

void TAreaLegendaBasica::AdicionarItemSerie(const TSerie& pDados) { AdicionarItem(ItemLegendaSerie(pDados)); }
void TAreaLegendaBasica::AdicionarItemParte(const TParte& pDados) { AdicionarItem(ItemLegendaParte(pDados)); }
void TAreaLegendaBasica::AdicionarItemBarra(const TBarra& pDados) { AdicionarItem(ItemLegendaBarra(pDados)); }
void TAreaLegendaBasica::AdicionarItemLimite(const TLimite& pDados) { AdicionarItem(ItemLegendaLimite(pDados)); }

// Edits the item in place, so it keeps its position in the order. The layout is redone because a
// new text or marker can change the item's size and so move those after it.
void TAreaLegendaBasica::ModificarItemComo(const TLegendaItens& pNovo) {
  const int n = IndiceItem(pNovo.ID2);
  if (n < 0) return;
  TLegendaItens& item = fItens[n];
  item.ID2 = pNovo.ID2;
  item.Texto = pNovo.Texto;
  CopiarMarca(pNovo.Marca, item.Marca);
  item.Marca.Plotar = true;
  item.LegendaItemType = pNovo.LegendaItemType;
  item.Ocultado = false;
  AplicarTipoClick();
  Reposicionar();
}

void TAreaLegendaBasica::ModificarItemSerie(const TSerie& pDados) { ModificarItemComo(ItemLegendaSerie(pDados)); }
void TAreaLegendaBasica::ModificarItemParte(const TParte& pDados) { ModificarItemComo(ItemLegendaParte(pDados)); }
void TAreaLegendaBasica::ModificarItemBarra(const TBarra& pDados) { ModificarItemComo(ItemLegendaBarra(pDados)); }
void TAreaLegendaBasica::ModificarItemLimite(const TLimite& pDados) { ModificarItemComo(ItemLegendaLimite(pDados)); }

void TAreaLegendaBasica::ModificarItem(const std::string& pID, const std::string& pTexto) {
  const int n = IndiceItem(pID);
  if (n < 0) return;
  fItens[n].Texto = pTexto;
  Reposicionar();
}

// The marker's size is not copied, so the item measures the same as before.
void TAreaLegendaBasica::ModificarItem(const std::string& pID, const TMarca& pMarca) {
  const int n = IndiceItem(pID);
  if (n < 0) return;
  fItens[n].Marca.Tipo = pMarca.Tipo;
  fItens[n].Marca.CorFundo = pMarca.CorFundo;
  Reposicionar();
}

// Hiding changes only the colour of the text, so a repaint is enough and no layout is needed.
// fOnOcultarItem is not raised here, only for a click.
void TAreaLegendaBasica::ModificarItem(const std::string& pID, bool pOculto) {
  const int n = IndiceItem(pID);
  if (n < 0) return;
  fItens[n].Ocultado = pOculto;
  Refresh();
}

// Each add lays out and repaints on its own, so a setup with 20 elements runs Reposicionar at
// least 20 times.
void TAreaLegendaBasica::ModificarSetup(const TSetupData& pSetup) {
  Resetar();
  for (const TSerie& serie : pSetup.Series) AdicionarItemSerie(serie);
  for (const TParte& parte : pSetup.Partes) AdicionarItemParte(parte);
  for (const TBarra& barra : pSetup.Barras) AdicionarItemBarra(barra);
  for (const TLimite& limite : pSetup.Limites) AdicionarItemLimite(limite);
}

// Does not call Reposicionar, so the control keeps its size and the measured maxima until the next
// layout. With no items, lcAutomatico switches clicks off and lcSempre leaves them on.
void TAreaLegendaBasica::Resetar() {
  fItens = TVetorLegendaItens();
  AplicarTipoClick();
  ReDesenhar();
}

// Rebuilds the list from the items to keep, with the positions they already had. Gaps therefore
// stay where items were removed, until something calls Reposicionar.
void TAreaLegendaBasica::RemoverItens(TLegendaItemType pItemType) {
  TVetorLegendaItens restantes;
  for (const TLegendaItens& item : fItens)
    if (item.LegendaItemType != pItemType) restantes.Append(item);
  fItens = restantes;
  AplicarTipoClick();
  ReDesenhar();
}

// Only the first match goes; a second item with the same ID stays. Removing the last item while
// TamanhoAutomatico is on shrinks the control to 0 by 0.
void TAreaLegendaBasica::RemoveItem(const std::string& pID) {
  const int n = IndiceItem(pID);
  if (n >= 0) {
    TVetorLegendaItens restantes;
    for (int i = 0; i < fItens.Length(); ++i)
      if (i != n) restantes.Append(fItens[i]);
    fItens = restantes;
    Reposicionar();
  }
  AplicarTipoClick();
}

void TAreaLegendaBasica::RemoveItemGrupo(const std::string& pGrupo) {
  TVetorLegendaItens restantes;
  for (const TLegendaItens& item : fItens)
    if (item.Grupo != pGrupo) restantes.Append(item);
  // Equal lengths mean that no item had the group, so the layout and the repaint are skipped.
  if (restantes.Length() == fItens.Length()) return;
  fItens = restantes;
  Reposicionar();
  AplicarTipoClick();
}

// Searches from the front and returns the first match, or -1, which callers test before they index
// the list.
int TAreaLegendaBasica::IndiceItem(const std::string& pID) const {
  for (int i = 0; i < fItens.Length(); ++i)
    if (fItens[i].ID2 == pID) return i;
  return -1;
}

// Sizes and layout.

int TAreaLegendaBasica::LarguraNatural(const TLegendaItens& pItem) const {
  // The 4 is the gap between marker and text, and DesenharItens adds the same 4 when it places the
  // text; the two must change together. A marker of 10 and a text of 50 give 64.
  return LadoMarcaInteiro(pItem.Marca) + LarguraTexto(pItem.Texto) + 4;
}

int TAreaLegendaBasica::AlturaNatural(const TLegendaItens& pItem) const {
  return std::max(LadoMarcaInteiro(pItem.Marca), AlturaTexto(pItem.Texto));
}

// Finds the largest width and height of all items, never below 8, which is also the result for an
// empty list. LarguraItem and AlturaItem return these maxima when sizes are standardised, so this
// must run before a layout uses them.
void TAreaLegendaBasica::MedirItens() {
  fMaxDeltaX = 8;
  fMaxDeltaY = 8;
  for (const TLegendaItens& item : fItens) {
    fMaxDeltaX = std::max(fMaxDeltaX, LarguraNatural(item));
    fMaxDeltaY = std::max(fMaxDeltaY, AlturaNatural(item));
  }
}

int TAreaLegendaBasica::LarguraItem(int n) const {
  // Reposicionar relies on this 0 when it asks for the item after the last one.
  if (n < 0 || n >= fItens.Length()) return 0;
  return fTamanhoItensPadronizado ? fMaxDeltaX : LarguraNatural(fItens[n]);
}

int TAreaLegendaBasica::AlturaItem(int n) const {
  if (n < 0 || n >= fItens.Length()) return 0;
  return fTamanhoItensPadronizado ? fMaxDeltaY : AlturaNatural(fItens[n]);
}

// Walks the items with a running position, storing it in each before moving on. Example for rows:
// items 60 wide and 16 high, spacing 8, margins 0 and LarguraMaxima 200 put the items at x 0, 68
// and 136. The fourth would reach 204 + 60 = 264, so it starts a new row at x 0, y 24.
void TAreaLegendaBasica::Reposicionar() {
  MedirItens();
  int x = XUtil();
  int y = YUtil();
  for (int i = 0; i < fItens.Length(); ++i) {
    fItens[i].X = x;
    fItens[i].Y = y;
    // The next item decides the wrap: it would pass the limit where it stands now.
    if (fOrientacao == loHorizontal) {
      x += LarguraItem(i) + fEspacamentoHorizontal;
      // A negative limit, the default, means no wrapping. An item wider than the limit is still
      // placed, since the wrap only moves it to the start of the next row.
      if (fLarguraMaxima >= 0 && x + LarguraItem(i + 1) + MargemDireita() > fLarguraMaxima) {
        x = XUtil();
        // Steps by the tallest item of the whole list, even when sizes are not standardised, so a
        // row does not run into the one above it.
        y += fMaxDeltaY + fEspacamentoVertical;
      }
    } else {
      y += AlturaItem(i) + fEspacamentoVertical;
      if (fAlturaMaxima >= 0 && y + AlturaItem(i + 1) + MargemInferior() > fAlturaMaxima) {
        // Likewise steps by the widest item, so columns of unequal texts do not overlap.
        x += fMaxDeltaX + fEspacamentoHorizontal;
        y = YUtil();
      }
    }
  }
  // A change of size leads back here through fOnTamanhoModificado. Comparing first lets such a
  // nested call finish without resizing again once the control matches its items.
  if (fTamanhoAutomatico && (Largura() != LarguraItens() || Altura() != AlturaItens()))
    Posiciona(Esquerda(), Superior(), LarguraItens(), AlturaItens());
  ReDesenhar();
}

// Uses the positions stored by the last Reposicionar and looks at every item, because after a wrap
// the last one need not reach furthest right. An item at x 136, 60 wide, with a right margin of 4
// gives 200.
int TAreaLegendaBasica::LarguraItens() const {
  if (fItens.Length() == 0) return 0;
  int maior = 0;
  for (int i = 0; i < fItens.Length(); ++i) maior = std::max(maior, fItens[i].X + LarguraItem(i));
  return maior + MargemDireita();
}

// The lowest edge may belong to any item, as a later column can be shorter than an earlier one.
int TAreaLegendaBasica::AlturaItens() const {
  if (fItens.Length() == 0) return 0;
  int maior = 0;
  for (int i = 0; i < fItens.Length(); ++i) maior = std::max(maior, fItens[i].Y + AlturaItem(i));
  return maior + MargemInferior();
}

// Painting and clicks.

void TAreaLegendaBasica::DesenharItens() {
  TCanvas& tela = *Tela();
  for (int i = 0; i < fItens.Length(); ++i) {
    const TLegendaItens& item = fItens[i];
    const double s = LadoMarca(item.Marca);
    const double h = AlturaItem(i);
    // The limited size goes into a copy, so the stored item keeps the scale it was given.
    TMarca marca = item.Marca;
    marca.Tamanho = SetEscalaValor(marca.Tamanho, s);
    DesenharMarca(tela, static_cast<int>(Round(item.X + s / 2)), static_cast<int>(Round(item.Y + h / 2)), marca);
    // With a clear brush the text is written without a filled box behind it.
    tela.Brush.SetStyle(bsClear);
    // Only the text shows the hidden state; the marker keeps its own colours.
    tela.Font.SetColor(item.Ocultado ? clGray : clBlack);
    // Centres the text on the item's height: y 8, height 16 and a text 12 high give 8 + 8 - 6 =
    // 10. Dividing by 2.0 keeps the half pixel of an odd text height until the rounding.
    tela.TextOut(static_cast<int>(Round(item.X + s + 4)),
                 static_cast<int>(Round(item.Y + h / 2 - tela.TextHeight(item.Texto) / 2.0)), item.Texto);
  }
}

// The result depends on the item count as well as on fTipoClick, so it has to be called after
// either changes. The hand cursor appears exactly when clicks are accepted.
void TAreaLegendaBasica::AplicarTipoClick() {
  const bool permitir = fTipoClick == lcSempre || (fTipoClick == lcAutomatico && fItens.Length() > 1);
  fAllowClick = permitir;
  Janela()->SetCursor(permitir ? crHandPoint : crDefault);
}

void TAreaLegendaBasica::Clicar(int X, int Y) {
  if (!fAllowClick) return;
  for (int i = 0; i < fItens.Length(); ++i) {
    TLegendaItens& item = fItens[i];
    // The edges do not count: an item at x 10, 60 wide, answers from 11 to 69. With standardised
    // sizes the blank space after a short text belongs to the item too.
    if (item.X < X && X < item.X + LarguraItem(i) && item.Y < Y && Y < item.Y + AlturaItem(i)) {
      item.Ocultado = !item.Ocultado;
      // Copied before the event because the handler may change the legend's items, after which the
      // reference could no longer be used. The flag is already toggled, so a handler that reads
      // Itens sees the new state.
      const std::string id = item.ID2;
      const bool oculto = item.Ocultado;
      if (fOnOcultarItem) fOnOcultarItem(id, oculto);
      ReDesenhar();
      return;
    }
  }
}

// Properties.

void TAreaLegendaBasica::SetLarguraMaxima(int pValor) {
  if (pValor == fLarguraMaxima) return;
  fLarguraMaxima = pValor;
  Reposicionar();
}

// The counterpart for loVertical, where a negative value gives a single column.
void TAreaLegendaBasica::SetAlturaMaxima(int pValor) {
  if (pValor == fAlturaMaxima) return;
  fAlturaMaxima = pValor;
  Reposicionar();
}

void TAreaLegendaBasica::SetTamanhoItensPadronizado(bool pValor) {
  if (pValor == fTamanhoItensPadronizado) return;
  fTamanhoItensPadronizado = pValor;
  Reposicionar();
}

void TAreaLegendaBasica::SetEspacamentoHorizontal(int pValor) {
  if (pValor == fEspacamentoHorizontal) return;
  fEspacamentoHorizontal = pValor;
  Reposicionar();
}

void TAreaLegendaBasica::SetEspacamentoVertical(int pValor) {
  if (pValor == fEspacamentoVertical) return;
  fEspacamentoVertical = pValor;
  Reposicionar();
}

void TAreaLegendaBasica::SetOrientacao(TLegendaOrientacao pValor) {
  if (pValor == fOrientacao) return;
  fOrientacao = pValor;
  Reposicionar();
}

// Switching it on fits the control to its items at once. Switching it off leaves the current size,
// since Reposicionar then no longer calls Posiciona.
void TAreaLegendaBasica::SetTamanhoAutomatico(bool pValor) {
  if (pValor == fTamanhoAutomatico) return;
  fTamanhoAutomatico = pValor;
  Reposicionar();
}

// The click mode has no influence on sizes or positions, so no layout follows.
void TAreaLegendaBasica::SetTipoClick(TLegendaClick pValor) {
  if (pValor == fTipoClick) return;
  fTipoClick = pValor;
  AplicarTipoClick();
}

void TAreaLegendaBasica::SetFundoTransparente(bool pValor) {
  if (pValor == Transparente()) return;
  SetTransparente(pValor);
  // Border lines set their side's margin; the margins the client chose stay.
  const int esquerda = MargemEsquerda(), superior = MargemSuperior(), direita = MargemDireita(),
            inferior = MargemInferior();
  // Has to stand between reading the four margins and writing them back: a left margin of 5 is 5
  // again afterwards, whatever the border lines set.
  SetBordas(!pValor);
  SetMargemEsquerda(esquerda);
  SetMargemSuperior(superior);
  SetMargemDireita(direita);
  SetMargemInferior(inferior);
  // Comes last, so the items are placed with the restored margins.
  Reposicionar();
}

/*
 * Builds hint cards and paints them. A card starts in NovoCartaoDica; lines, sub-lines and legend
 * rows are then appended, each adding its text height, and the first of a group also a gap, to
 * Altura, while Largura grows to the widest measured text. PintarCartaoDica works out the
 * positions again with its own running y, so an indent or gap changed in a builder must be changed
 * in the painter too. The frame's size comes from the painter's arguments, not from the card.
 */
#include "framework/controls/clCartaoDica.h"

#include "framework/Rounding.h"
#include "platform/Canvas.h"

using namespace platform;

namespace {

// Counts both frame rows, 0 and 20, which leaves rows 1 to 19 for the gradient; the divisor 20 and
// the title's centre at 10 depend on it too.
constexpr int kAlturaBarraTitulo = 21;

// Widens the card to hold the text at that indent and adds the text's height to it.
void Medir(TCartaoDica& pCartao, const std::string& pTexto, int pRecuo, const TFont& pFonte, TCanvas& pMedida) {
  pMedida.Font.Assign(pFonte);
  const int largura = pMedida.TextWidth(pTexto);
  // The 10 is room on the right: a text 120 wide at indent 15 asks for 145, and a card already 200
  // wide stays so.
  if (pCartao.Largura < largura + pRecuo + 10) pCartao.Largura = largura + pRecuo + 10;
  pCartao.Altura += pMedida.TextHeight(pTexto);
}

}  // namespace

TFont FonteCartaoDica(int pTamanho, TColor pCor, TFontStyles pEstilo) {
  TFont fonte;
  fonte.SetName("Arial");
  fonte.SetSize(pTamanho);
  fonte.SetColor(pCor);
  fonte.SetStyle(pEstilo);
  return fonte;
}

TCartaoDica NovoCartaoDica(const std::string& pTitulo, const std::string& pDescricao, const std::string& pEstrutura,
                           TCanvas& pMedida) {
  TCartaoDica cartao;
  cartao.Titulo = pTitulo;
  cartao.Descricao = pDescricao;
  cartao.Estrutura = pEstrutura;
  // With all three texts this is 5 + 20 + 5 + 5 = 35, the same 35 the painter adds to the two text
  // heights to place the first line.
  cartao.Altura = 5 + (pTitulo.empty() ? 0 : 20) + (pDescricao.empty() ? 0 : 5) + (pEstrutura.empty() ? 0 : 5);
  cartao.FonteTitulo = FonteCartaoDica(10, clBlack, fsBold);
  cartao.FonteDescricao = FonteCartaoDica(8, clBlack);
  cartao.FonteEstrutura = FonteCartaoDica(8, clBlack, fsBold);
  if (!pDescricao.empty()) Medir(cartao, pDescricao, 15, cartao.FonteDescricao, pMedida);
  if (!pEstrutura.empty()) Medir(cartao, pEstrutura, 5, cartao.FonteEstrutura, pMedida);
  return cartao;
}

void NovoItemCartaoDica(TCartaoDica& pCartao, const std::string& pTexto, TColor pCor, TCanvas& pMedida) {
  if (pCartao.Itens.Empty()) pCartao.Altura += 5;
  TCartaoDicaItem item;
  item.Texto = pTexto;
  item.FonteItens = FonteCartaoDica(8, pCor);
  item.FonteSubItens = item.FonteItens;
  Medir(pCartao, pTexto, 15, item.FonteItens, pMedida);
  pCartao.Itens.Append(std::move(item));
}

void NovoSubItemCartaoDica(TCartaoDica& pCartao, const std::string& pTexto, const TFont& pFonte, TCanvas& pMedida) {
  // The card must already have a line.
  TCartaoDicaItem& item = pCartao.Itens.Last();
  // Added once per line: the painter leaves 5 pixels before the sub-lines and 5 after them.
  if (item.SubItens.Empty()) pCartao.Altura += 10;
  item.FonteSubItens = pFonte;
  item.SubItens.Append(pTexto);
  Medir(pCartao, pTexto, 50, item.FonteSubItens, pMedida);
}

void NovaLegendaCartaoDica(TCartaoDica& pCartao, const std::string& pTexto, TColor pCor, TCanvas& pMedida) {
  if (pCartao.Legendas.Empty()) pCartao.Altura += 8;
  TCartaoDicaLegenda legenda;
  legenda.Cor = pCor;
  legenda.Texto = pTexto;
  legenda.Fonte = FonteCartaoDica(7, clBlack);
  Medir(pCartao, pTexto, 21, legenda.Fonte, pMedida);
  pCartao.Legendas.Append(std::move(legenda));
}

void PintarCartaoDica(TCanvas& pTela, const TCartaoDica& pCartao, int pLargura, int pAltura, TColor pCorTopo,
                      TColor pCorBase) {
  TCanvas& tela = pTela;

  // The frame and the title band's frame.
  tela.Pen.SetColor(clSilver);
  tela.Pen.SetStyle(psSolid);
  tela.Brush.SetColor(clWhite);
  tela.Brush.SetStyle(bsSolid);
  tela.Rectangle(0, 0, pLargura, pAltura);
  tela.Rectangle(0, 0, pLargura, kAlturaBarraTitulo);

  // The title band's gradient, one band per row.
  const TColor s = ColorToRGB(pCorTopo), i = ColorToRGB(pCorBase);
  auto componente = [](TColor pS, TColor pI, int pDeslocamento, int pLinha) {
    const int vs = (pS >> pDeslocamento) & 0xFF, vi = (pI >> pDeslocamento) & 0xFF;
    return RoundToInt(vs + (vi - vs) / 20.0 * pLinha);
  };
  // Each row goes a twentieth of the way: a component running from 200 to 100 is 195 at row 1 and
  // 105 at row 19.
  for (int linha = 1; linha <= 19; ++linha) {
    tela.Brush.SetColor(RGB(componente(s, i, 0, linha), componente(s, i, 8, linha), componente(s, i, 16, linha)));
    tela.FillRect(platform::Rect(1, linha, pLargura - 1, linha + 1));
  }

  // The three texts.
  tela.Brush.SetStyle(bsClear);
  tela.Font.Assign(pCartao.FonteTitulo);
  tela.TextOut(5, RoundToInt(10 - tela.TextHeight(pCartao.Titulo) / 2.0), pCartao.Titulo);
  tela.Font.Assign(pCartao.FonteDescricao);
  tela.TextOut(15, 25, pCartao.Descricao);
  // Read while the description's font is still set; "A" gives a line height even when the text is
  // empty.
  const int h1 = tela.TextHeight("A");
  tela.Font.Assign(pCartao.FonteEstrutura);
  tela.TextOut(5, h1 + 30, pCartao.Estrutura);
  const int h2 = tela.TextHeight("A");
  int y = h1 + h2 + 35;

  // The lines and their sub-lines.
  for (const TCartaoDicaItem& item : pCartao.Itens) {
    tela.Font.Assign(item.FonteItens);
    tela.TextOut(15, y, item.Texto);
    y += tela.TextHeight("A");
    if (item.SubItens.Empty()) continue;
    y += 5;
    tela.Font.Assign(item.FonteSubItens);
    for (const std::string& sub : item.SubItens) {
      tela.TextOut(50, y, sub);
      y += tela.TextHeight("A");
    }
    y += 5;
  }

  // The legend, under a short rule.
  y += 8;
  if (pCartao.Legendas.Empty()) return;
  tela.Pen.SetColor(clGray);
  tela.Pen.SetStyle(psSolid);
  // Halfway into the 8 pixel gap just added.
  tela.MoveTo(5, y - 4);
  tela.LineTo(RoundToInt(pLargura / 2.0), y - 4);
  for (const TCartaoDicaLegenda& legenda : pCartao.Legendas) {
    tela.Font.Assign(legenda.Fonte);
    const int hA = tela.TextHeight("A");
    tela.Pen.SetColor(legenda.Cor);
    tela.Brush.SetColor(legenda.Cor);
    tela.Brush.SetStyle(bsSolid);
    // An 8 x 8 square centred on the text's row: with y = 100 and hA = 12 it spans 102 to 110.
    tela.Rectangle(10, RoundToInt(y + hA / 2.0 - 4), 18, RoundToInt(y + hA / 2.0 + 4));
    // With the solid brush the text would get a background in the legend's colour.
    tela.Brush.SetStyle(bsClear);
    tela.TextOut(21, y, legenda.Texto);
    y += hA;
  }
}

// TGridSheet: painting. Eight layers over the base control's background, each drawn by its hook
// when assigned, else by default: column backgrounds, items (selection band, cells, error dots),
// title rows, grid, the copied item, the copied column, and a last hook. Only the rows and
// columns on screen are visited, so a repaint costs the same at 1,000 rows and at 100,000.
#include "table/GridSheet/control/clGridSheet.h"

#include <algorithm>

#include "framework/Rounding.h"
#include "framework/clRegional.h"
#include "framework/controls/unitImagens.h"

using namespace tpGridSheet;
using platform::TCanvas;
using platform::TColor;
using platform::TRect;

namespace {

void UsarFonte(TCanvas& tela, TColor cor) {
  tela.Font.SetName("Segoe UI");
  tela.Font.SetSize(9);
  tela.Font.SetStyle(0);
  tela.Font.SetColor(cor);
  tela.Brush.SetStyle(platform::bsClear);
}

// A text of that width placed by alignment in r, clipped to r less 2 pixels at the sides and 1
// at top and bottom, and further to the vertical span [topoMin, baseMax]. Every text of the font
// is as high as the font (TextHeight of any text).
void EscreverTexto(TCanvas& tela, const TRect& r, const std::string& texto, int largura, TAlinhamento alinhamento,
                   TColor cor, int topoMin, int baseMax) {
  UsarFonte(tela, cor);
  const int altura = tela.TextHeight("");
  int x = r.Left + 6;
  if (alinhamento == alCentro) x = static_cast<int>(Round(r.Left + (r.Right - r.Left) / 2.0 - largura / 2.0));
  else if (alinhamento == alDireita) x = r.Right - largura - 6;
  const int y = static_cast<int>(Round(r.Top + (r.Bottom - r.Top) / 2.0 - altura / 2.0));
  const TRect corte{r.Left + 2, std::max(r.Top + 1, topoMin), r.Right - 2, std::min(r.Bottom - 1, baseMax)};
  if (corte.Right <= corte.Left || corte.Bottom <= corte.Top) return;
  tela.TextRect(corte, x, y, texto);
}

void PreencherSolido(TCanvas& tela, const TRect& r, TColor cor) {
  tela.Brush.SetStyle(platform::bsSolid);
  tela.Brush.SetColor(cor);
  tela.FillRect(r);
}

void PoligonoPreto(TCanvas& tela, const std::vector<platform::TPoint>& pontos) {
  tela.Pen.SetColor(platform::clBlack);
  tela.Pen.SetStyle(platform::psSolid);
  tela.Pen.SetWidth(1);
  tela.Brush.SetStyle(platform::bsSolid);
  tela.Brush.SetColor(platform::clBlack);
  tela.Polygon(pontos);
}

void ElipseCheia(TCanvas& tela, int x1, int y1, int x2, int y2, TColor cor) {
  tela.Pen.SetColor(cor);
  tela.Pen.SetStyle(platform::psSolid);
  tela.Pen.SetWidth(1);
  tela.Brush.SetStyle(platform::bsSolid);
  tela.Brush.SetColor(cor);
  tela.Ellipse(x1, y1, x2, y2);
}

// The 12 x 12 box of a boolean cell, and its tick of three strokes when the cell reads True.
void DesenharCaixa(TCanvas& tela, const TRect& r, TAlinhamento alinhamento, TColor cor, bool marcada) {
  int x = r.Left + 6;
  if (alinhamento == alCentro) x = static_cast<int>(Round(r.Left + (r.Right - r.Left) / 2.0 - 6));
  else if (alinhamento == alDireita) x = r.Right - 18;
  const int y = static_cast<int>(Round(r.Top + (r.Bottom - r.Top) / 2.0 - 6));
  tela.Pen.SetColor(cor);
  tela.Pen.SetStyle(platform::psSolid);
  tela.Pen.SetWidth(1);
  tela.MoveTo(x, y + 11);
  tela.LineTo(x, y);
  tela.LineTo(x + 11, y);
  tela.LineTo(x + 11, y + 11);
  tela.LineTo(x - 1, y + 11);
  if (!marcada) return;
  for (int k = 0; k < 3; ++k) {
    tela.MoveTo(x + 3, y + 5 + k);
    tela.LineTo(x + 5, y + 7 + k);
    tela.LineTo(x + 10, y + 2 + k);
  }
}

// A dotted rectangle (every second pixel) in the pen's colour, right and bottom inclusive.
void RetanguloPontilhado(TCanvas& tela, const TRect& r, TColor cor) {
  tela.Pen.SetColor(cor);
  tela.Pen.SetWidth(1);
  DesenharLinha(tela, r.Left, r.Top, r.Right, r.Top, true);
  DesenharLinha(tela, r.Left, r.Bottom, r.Right, r.Bottom, true);
  DesenharLinha(tela, r.Left, r.Top, r.Left, r.Bottom, true);
  DesenharLinha(tela, r.Right, r.Top, r.Right, r.Bottom, true);
}

}  // namespace

// Measuring a text shapes it as drawing does: a repaint draws mostly the texts of the one before
// (a row appended, a row selected), so their widths are kept, per font, for the next one. A text
// on the left needs none.
int TGridSheet::LarguraParaAlinhar(TCanvas& tela, const std::string& texto, TAlinhamento alinhamento) {
  if (alinhamento == alEsquerda) return 0;
  UsarFonte(tela, tela.Font.Color());  // the font the text is drawn in
  if (!fFonteLarguras.SameAs(tela.Font) || fLarguras.size() > 20000) {
    fLarguras.clear();
    fFonteLarguras = tela.Font;
  }
  const auto achada = fLarguras.find(texto);
  if (achada != fLarguras.end()) return achada->second;
  const int largura = tela.TextWidth(texto);
  fLarguras.emplace(texto, largura);
  return largura;
}

int TGridSheet::PrimeiroItemPintado() const {
  const int topo = fCorpoPintado.Top + DeslocamentoVertical();
  return PrimeiroNaoOcultoCom([&](const TItem& i) { return i.Yf > topo; });
}

void TGridSheet::Desenhar() {
  if (Editando() || LarguraUtil() <= 0 || AlturaUtil() <= 0) return;
  TCanvas& tela = *Tela();
  const TRect area = AreaCliente();
  // The body is measured once a repaint: its top needs the titles' text heights.
  fCorpoPintado = GetScreenRect();
  if (fOnDesenharEspecial) {
    fOnDesenharEspecial(&tela, area, Itens);
    return;
  }
  DesenharFundoColunas(tela, area);
  DesenharItens(tela, area);
  if (fOnDesenharBarraTitulo) fOnDesenharBarraTitulo(&tela, area, Itens);
  else DesenharTitulos(tela);
  if (fOnDesenharGrid) fOnDesenharGrid(&tela, area, Itens);
  else DesenharGrade(tela, area);
  if (fOnDesenharMarcasCopy) fOnDesenharMarcasCopy(&tela, area, Itens, ItemCopiado);
  else if (ItemValido(ItemCopiado) && !Itens[ItemCopiado].Oculto) {
    const TRect r = GetItemScreenRect(ItemCopiado);
    DesenharMarcaCopia(tela, r);
  }
  if (fOnDesenharMarcasCopyColuna) fOnDesenharMarcasCopyColuna(&tela, area, Itens, ColunaCopiado);
  else if (ColunaExibida(ColunaCopiado)) DesenharMarcaCopia(tela, GetColunaScreenRect(ColunaCopiado));
  if (fOnDesenharFinalizado) fOnDesenharFinalizado(&tela, area, Itens);
}

void TGridSheet::DesenharMarcaCopia(TCanvas& tela, const TRect& r) {
  RetanguloPontilhado(tela, {r.Left + 1, r.Top + 1, r.Right - 2, r.Bottom - 2}, platform::clGreen);
}

void TGridSheet::DesenharFundoColunas(TCanvas& tela, const TRect& area) {
  for (int c = 0; c < Colunas.Length(); ++c) {
    if (!ColunaExibida(c)) continue;
    const TRect r = GetColunaScreenRect(c);
    if (r.Left >= area.Right) break;
    if (r.Width() == 0 || r.Right <= area.Left) continue;
    if (fOnDesenharColuna) fOnDesenharColuna(&tela, r, Colunas[c].ID);
    else if (Colunas[c].CorFundo != CorFundo()) PreencherSolido(tela, r, Colunas[c].CorFundo);
  }
}

void TGridSheet::DesenharItens(TCanvas& tela, const TRect& area) {
  const TRect& corpo = fCorpoPintado;
  for (int n = PrimeiroItemPintado(); n >= 0 && n < Itens.Length(); ++n) {
    const TItem& item = Itens[n];
    if (item.Oculto) continue;
    const TRect ri = GetItemScreenRect(n);
    if (ri.Top >= area.Bottom) break;
    if (Ativado() && item.Selecionado) {
      if (fOnDesenharBarraSelecionado) fOnDesenharBarraSelecionado(&tela, area, Itens, n);
      else {
        const TRect banda{area.Left + 1, std::max(ri.Top, corpo.Top), area.Right - 1, std::min(ri.Bottom, corpo.Bottom)};
        if (banda.Bottom > banda.Top) PreencherSolido(tela, banda, fCorItemSelecionado);
      }
    } else if (!item.Selecionado && fOnDesenharBarraNaoSelecionado) {
      fOnDesenharBarraNaoSelecionado(&tela, area, Itens, n);
    }
    if (fOnDesenharItem) {
      fOnDesenharItem(&tela, area, Itens, n);
    } else {
      for (int c = 0; c < Colunas.Length(); ++c) {
        if (!ColunaExibida(c)) continue;
        const TRect rc = GetCellScreenRect(n, c);
        if (rc.Left >= area.Right) break;
        if (rc.Width() == 0 || rc.Right <= area.Left) continue;
        if (fOnDesenharCell) fOnDesenharCell(&tela, rc, Itens, n, c);
        else DesenharCelula(tela, rc, n, c);
        if (fOnDesenharCellComplemento) fOnDesenharCellComplemento(&tela, rc, Itens, n, c);
      }
    }
    if (fOnDesenharMarcasErro) fOnDesenharMarcasErro(&tela, area, Itens, n);
    else DesenharMarcasErro(tela, n);
  }
}

void TGridSheet::DesenharCelula(TCanvas& tela, const TRect& r, int nItem, int nColuna) {
  const TColuna& c = Colunas[nColuna];
  TColor cor = fCorItemInativoTexto;
  if (fOnGetCorTexto) cor = fOnGetCorTexto(nItem, c.ID);
  else if (Ativado() && Itens[nItem].Ativo) cor = fCorItemAtivoTexto;
  if (c.Tipo == tpTab_Boolean) {
    DesenharCaixa(tela, r, c.Alinhamento, cor, TextoToBool(GetCell(nItem, nColuna)));
    return;
  }
  std::string texto;
  switch (c.Tipo) {
    case tpTab_ID:
      texto = IntToTexto(Itens[nItem].ID);
      break;
    case tpTab_Numero:
      texto = FloatToTextoDigitos(TextoToFloat(GetTextoExibido(nItem, nColuna)), c.Precisao);
      break;
    case tpTab_Inteiro:
      texto = IntToTexto(TextoToInt(GetTextoExibido(nItem, nColuna)));
      break;
    case tpTab_Texto:
      texto = GetTextoExibido(nItem, nColuna);
      break;
    default:
      texto = GetCell(nItem, nColuna);
  }
  EscreverTexto(tela, r, texto, LarguraParaAlinhar(tela, texto, c.Alinhamento), c.Alinhamento, cor,
                fCorpoPintado.Top + 1, fCorpoPintado.Bottom - 1);
}

void TGridSheet::DesenharMarcasErro(TCanvas& tela, int nItem) {
  const TRect area = AreaCliente();
  for (int c = 0; c < Colunas.Length(); ++c) {
    if (!ColunaExibida(c)) continue;
    const TRect r = GetCellScreenRect(nItem, c);
    if (r.Left >= area.Right) break;
    if (Colunas[c].Tipo == tpTab_ID || !ExisteErroNoItemColuna(nItem, c)) continue;
    const TColor cor = fOnGetCorMarcaErro ? fOnGetCorMarcaErro(nItem, Colunas[c].ID) : platform::clRed;
    ElipseCheia(tela, r.Right - 8, r.Top + 3, r.Right - 3, r.Top + 8, cor);
  }
}

void TGridSheet::DesenharTitulos(TCanvas& tela) {
  const int linhaZero = AlturaLinhaZero();
  const int linhaUm = AlturaLinhaUm();
  if (linhaZero + linhaUm == 0) return;
  const int x0 = XUtil(), y0 = YUtil(), direita = XUtil() + LarguraUtil();
  if (linhaZero > 0) PreencherSolido(tela, {x0, y0, direita - 1, y0 + linhaZero}, fCorLinhaZero);
  if (linhaUm > 0) PreencherSolido(tela, {x0, y0 + linhaZero, direita - 1, y0 + linhaZero + linhaUm}, fCorLinhaUm);
  tela.Pen.SetColor(platform::clGray);
  tela.Pen.SetStyle(platform::psSolid);
  tela.Pen.SetWidth(1);
  tela.MoveTo(x0 + 1, y0 + linhaZero + linhaUm - 1);
  tela.LineTo(direita - 1, y0 + linhaZero + linhaUm - 1);
  for (int c = 0; c < Colunas.Length(); ++c) {
    if (!ColunaExibida(c)) continue;
    const TRect r = GetColunaScreenRect(c);
    if (r.Left >= direita) break;
    if (r.Width() == 0 || r.Right <= x0) continue;
    const TColuna& coluna = Colunas[c];
    const int xMarca = static_cast<int>(Round(r.Right - 8.5));
    if (linhaZero > 0) {
      const bool ordena = c == Indexador.Coluna && fPermiteRankear;
      const TColor cor = Ativado() ? fCorLinhaZeroAtivoTexto : fCorLinhaZeroInativoTexto;
      EscreverTexto(tela, {r.Left, y0 + 1, r.Right - (ordena ? 17 : 0), y0 + linhaZero}, coluna.Texto,
                    LarguraParaAlinhar(tela, coluna.Texto, alCentro), alCentro, cor,
                    y0 + 1, y0 + linhaZero);
      if (ordena) {
        const int y = static_cast<int>(Round(y0 + linhaZero / 2.0));
        if (Indexador.Crescente) PoligonoPreto(tela, {{xMarca - 3, y + 3}, {xMarca, y - 1}, {xMarca + 3, y + 3}});
        else PoligonoPreto(tela, {{xMarca - 3, y - 1}, {xMarca, y + 3}, {xMarca + 3, y - 1}});
      }
    }
    if (linhaUm > 0 && coluna.PlotOpcaoAtual >= 0 && coluna.PlotOpcaoAtual < coluna.PlotOpcoes.Length()) {
      const bool varias = coluna.PlotOpcoes.Length() > 1;
      const TColor cor = Ativado() ? fCorLinhaUmAtivoTexto : fCorLinhaUmInativoTexto;
      const int topo = y0 + linhaZero + 1, base = y0 + linhaZero + linhaUm;
      const std::string& opcao = coluna.PlotOpcoes[coluna.PlotOpcaoAtual];
      EscreverTexto(tela, {r.Left, topo, r.Right - (varias ? 17 : 0), base}, opcao,
                    LarguraParaAlinhar(tela, opcao, alCentro),
                    alCentro, cor, topo, base);
      // The dot marks a title that a click cycles, so only a column with a choice gets it.
      if (varias) {
        const int y = static_cast<int>(Round(y0 + linhaZero + linhaUm / 2.0));
        ElipseCheia(tela, xMarca - 3, y - 2, xMarca + 3, y + 4, platform::clBlack);
      }
    }
  }
}

void TGridSheet::DesenharGrade(TCanvas& tela, const TRect& area) {
  tela.Pen.SetColor(platform::clGray);
  tela.Pen.SetStyle(platform::psSolid);
  tela.Pen.SetWidth(1);
  if (fExibirLinhasVerticais)
    for (int c = 0; c < Colunas.Length(); ++c) {
      if (!ColunaExibida(c)) continue;
      const int x = Colunas[c].Xf - DeslocamentoHorizontal();
      if (x >= area.Right - 4) break;
      if (x > area.Left) DesenharLinha(tela, x, area.Top + 1, x, area.Bottom, true);
    }
  if (!fExibirLinhasHorizontais || fTotalItensNaoOcultos == 0) return;
  // Only items not hidden: a hidden item keeps the position it had before it was hidden.
  for (int n = PrimeiroItemPintado(); n >= 0 && n < Itens.Length(); ++n) {
    if (Itens[n].Oculto) continue;
    const int y = Itens[n].Yf - DeslocamentoVertical();
    if (y >= area.Bottom - 4) break;
    DesenharLinha(tela, area.Left + 1, y, area.Right, y, true);
  }
}

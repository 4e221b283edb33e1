// TGridSheet: copying and pasting items and columns through the clipboard, in the spreadsheet
// form (TextoClipboard.h), the paste rule, and filling a column from one cell.
#include "framework/clRegional.h"
#include "platform/Clipboard.h"
#include "table/GridSheet/control/TextoClipboard.h"
#include "table/GridSheet/control/clGridSheet.h"

using namespace tpGridSheet;

// Fits a pasted text to the column's type. Numbers are parsed and written back, so they are stored
// in the table's own form. A boolean or choice that does not match exactly becomes empty: "true"
// in a boolean column clears the cell. The column index is not checked, so callers must pass a
// valid one.
std::string TGridSheet::TextoColado(int nColuna, const std::string& pTexto) const {
  const TColuna& c = Colunas[nColuna];
  switch (c.Tipo) {
    case tpTab_Numero:
      return FloatToTexto(TextoToFloat(pTexto));
    case tpTab_Inteiro:
      return IntToTexto(TextoToInt(pTexto));
    case tpTab_Boolean:
      return pTexto == "True" || pTexto == "False" ? pTexto : std::string();
    case tpTab_Escolha:
      return ExisteNoVetorStr(pTexto, c.Opcoes) ? pTexto : std::string();
    default:
      return pTexto;
  }
}

void TGridSheet::CopiarItemClipboard(int nItem) {
  if (!ItemValido(nItem)) return;
  TVetorStr celulas;
  for (int c = 0; c < Colunas.Length(); ++c)
    if (IndiceValor(c) >= 0 && ColunaExibida(c)) celulas.Append(TextoArmazenado(nItem, c));
  platform::Clipboard()->SetAsText(textoclipboard::Linha(celulas));
  // Kept as an index, so it refers to a position in the table and not to the item's ID.
  ItemCopiado = nItem;
  Refresh();
}

void TGridSheet::CopiarColunaClipboard(int nColuna) {
  if (!ColunaValida(nColuna)) return;
  TVetorStr celulas;
  // GetCell, unlike the stored text, also lets the ID column be copied.
  for (int n = 0; n < Itens.Length(); ++n)
    if (!Itens[n].Oculto) celulas.Append(GetCell(n, nColuna));
  platform::Clipboard()->SetAsText(textoclipboard::Coluna(celulas));
  ColunaCopiado = nColuna;
  Refresh();
}

// The first row of the clipboard goes into the selected item's shown editable columns, in order.
void TGridSheet::ColarItemClipboard() {
  const int n = Selecionado();
  if (n < 0) return;
  const TVetorStr linhas = textoclipboard::Linhas(platform::Clipboard()->AsText());
  const TVetorStr partes = textoclipboard::Celulas(linhas.Length() > 0 ? linhas[0] : std::string());
  bool cresceu = false;
  int k = 0;
  for (int c = 0; c < Colunas.Length() && k < partes.Length(); ++c) {
    // A skipped column uses up no clipboard cell, because k moves only further down. With A and C
    // editable and B not, the cells 1 and 2 go to A and C.
    if (!ColunaExibida(c) || !Colunas[c].Editavel || IndiceValor(c) < 0) continue;
    if (TTabValor* celula = CelulaParaGravar(n, c)) celula->Valor = TextoColado(c, partes[k]);
    cresceu = MedirCelula(c, n) || cresceu;
    ++k;
  }
  if (cresceu) PosicionarColunas();
  Refresh();
  if (fOnItemEditado) fOnItemEditado(n);
}

void TGridSheet::ColarColunaClipboard() { ColarColuna(ColunaEditada); }

// Row k of the clipboard goes into the k-th item not hidden; rows beyond the last item are
// dropped.
void TGridSheet::ColarColuna(int nColuna) {
  if (!ColunaValida(nColuna) || IndiceValor(nColuna) < 0) return;
  const TVetorStr linhas = textoclipboard::Linhas(platform::Clipboard()->AsText());
  // A negative result means no shown item is left. With item 1 of 0 to 3 hidden, three lines land
  // in items 0, 2 and 3.
  int n = ProximoNaoOculto(0, Itens.Length());
  int coladas = 0;
  for (const std::string& linha : linhas) {
    if (n < 0) break;
    if (TTabValor* celula = CelulaParaGravar(n, nColuna)) celula->Valor = TextoColado(nColuna, textoclipboard::Celulas(linha)[0]);
    ++coladas;
    n = ProximoNaoOculto(n + 1, Itens.Length());
  }
  // The handler runs before the column is measured, so texts it writes there are measured as well.
  if (coladas > 0 && fOnColunaAutoPreenchida) fOnColunaAutoPreenchida(nColuna);
  MedirColuna(nColuna);
  PosicionarColunas();
}

void TGridSheet::PreencherColuna() { PreencherColuna(ColunaEditada, ItemEditado, false); }
void TGridSheet::PreencherAbaixo() { PreencherColuna(ColunaEditada, ItemEditado, true); }

void TGridSheet::PreencherColuna(int nColuna, int nItem, bool pSoAbaixo) {
  if (!ColunaValida(nColuna) || !ItemValido(nItem) || IndiceValor(nColuna) < 0) return;
  // Taken as a copy because the loop also writes the source cell, which the text's reference
  // points into. The error mark is copied along with the text.
  const TTabValor origem{TextoArmazenado(nItem, nColuna), ExisteErroNoItemColuna(nItem, nColuna)};
  for (int n = pSoAbaixo ? nItem : 0; n < Itens.Length(); ++n) {
    if (Itens[n].Oculto) continue;
    if (TTabValor* celula = CelulaParaGravar(n, nColuna)) *celula = origem;
  }
  if (fOnColunaAutoPreenchida) fOnColunaAutoPreenchida(nColuna);
  MedirColuna(nColuna);
  PosicionarColunas();
}

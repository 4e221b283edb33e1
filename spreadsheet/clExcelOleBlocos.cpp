// Block writes: a matrix of texts in one call or in batches of rows, and scattered cells in one
// write of their bounding block. Every block is built locally and sent in one call, so a
// failure while it is built writes nothing.

#include "framework/Exceptions.h"
#include "framework/clRegional.h"
#include "spreadsheet/ValoresCelula.h"
#include "spreadsheet/clExcelOle.h"

using automation::Variant;

namespace {
// A batch of SetRange is sent once it holds more than this many texts.
constexpr int kTextosPorLote = 3000;

TMatrizStr MatrizDeUmaLinha(const TVetorStr& pLinha) {
  TMatrizStr matriz;
  matriz.Append(pLinha);
  return matriz;
}
}  // namespace

Variant TExcelOle::Bloco(const Variant& pFolha, int nCol_I, int nRow_I, int nCol_F, int nRow_F) const {
  return pFolha.Get("Range", {pFolha.Get("Cells", {nRow_I, nCol_I}), pFolha.Get("Cells", {nRow_F, nCol_F})});
}

void TExcelOle::SetRangeFull(int nCol, int nRow, TMatrizStr pValor) { SetRangeFull(1, nCol, nRow, pValor); }

void TExcelOle::SetRangeFull(int nPlanilha, int nCol, int nRow, TMatrizStr pValor) {
  const int linhas = pValor.Length();
  if (linhas == 0) return;
  const int colunas = pValor[0].Length();
  // Rows shorter than the first leave their last cells empty; a longer row raises here, while
  // the block is built, before anything is written.
  Variant valores = Variant::Array(1, linhas, 1, colunas);
  for (int i = 0; i < linhas; ++i)
    for (int j = 0; j < pValor[i].Length(); ++j) valores.Set(i + 1, j + 1, planilha::TextoComoValor(pValor[i][j]));
  if (colunas == 0) return;  // only empty rows: no cell to write
  Bloco(Folha(nPlanilha), nCol, nRow, nCol + colunas - 1, nRow + linhas - 1).Put("Value", valores);
}

void TExcelOle::SetRangeFull(int nCol, int nRow, TVetorStr pValor) { SetRangeFull(1, nCol, nRow, pValor); }

void TExcelOle::SetRangeFull(int nPlanilha, int nCol, int nRow, TVetorStr pValor) {
  SetRangeFull(nPlanilha, nCol, nRow, MatrizDeUmaLinha(pValor));
}

void TExcelOle::SetRange(int nCol, int nRow, TMatrizStr pValor) { SetRange(1, nCol, nRow, pValor); }

void TExcelOle::SetRange(int nPlanilha, int nCol, int nRow, TMatrizStr pValor) {
  TMatrizStr lote;
  int linhaAtual = nRow;
  auto enviar = [&] {
    SetRangeFull(nPlanilha, nCol, linhaAtual, lote);
    linhaAtual += lote.Length();
    LimparMatrizStr(lote);
  };
  for (int i = 0; i < pValor.Length(); ++i) {
    AdicionarVetorStrToMatrizStr(lote, pValor[i]);
    if (ContarElementosMatrizStr(lote) > kTextosPorLote) enviar();
  }
  if (lote.Length() > 0) enviar();
}

void TExcelOle::SetRange(int nCol, int nRow, TVetorStr pValor) { SetRange(1, nCol, nRow, pValor); }

void TExcelOle::SetRange(int nPlanilha, int nCol, int nRow, TVetorStr pValor) {
  SetRange(nPlanilha, nCol, nRow, MatrizDeUmaLinha(pValor));
}

// ---- Scattered cells.

namespace {
void ReferenciasParaLinhasEColunas(const TVetorStr& pCell, TVetorInt& pRows, TVetorInt& pCols) {
  for (const std::string& referencia : pCell) {
    AdicionarIntToVetorInt(pRows, TextoToInt(TExcelOle::GetRowFromReference(referencia)));
    AdicionarIntToVetorInt(pCols, TExcelOle::GetColumnIndex(TExcelOle::GetColumnFromReference(referencia)));
  }
}
}  // namespace

void TExcelOle::SetNonContiguousRangeNa(const Variant& pPlanilha, TVetorInt pRows, TVetorInt pCols, TVetorStr pValor) {
  if (pValor.Length() == 0) return;
  // Unpaired vectors would leave a value without a cell or a cell without a value: refused
  // before anything is read or written.
  if (pRows.Length() != pValor.Length() || pCols.Length() != pValor.Length())
    throw Exception("SetNonContiguousRange: " + std::to_string(pValor.Length()) + " values for " +
                    std::to_string(pRows.Length()) + " rows and " + std::to_string(pCols.Length()) + " columns");
  const int r0 = MinVetorInt(pRows), r1 = MaxVetorInt(pRows);
  const int c0 = MinVetorInt(pCols), c1 = MaxVetorInt(pCols);
  Variant bloco = Bloco(Folha(pPlanilha), c0, r0, c1, r1);
  // The block's current contents in two reads, its values and its formulas, so that every cell
  // between the given ones is written back as it is: formulas as formulas, texts as texts.
  Variant atuais = bloco.Get("Value2");
  Variant formulas = bloco.Get("Formula2");
  Variant valores = Variant::Array(1, r1 - r0 + 1, 1, c1 - c0 + 1);
  for (int a = 1; a <= r1 - r0 + 1; ++a)
    for (int b = 1; b <= c1 - c0 + 1; ++b)
      valores.Set(a, b,
                  planilha::ConteudoDaCelula(planilha::ElementoDoBloco(atuais, a, b),
                                             planilha::ElementoDoBloco(formulas, a, b)));
  for (int k = 0; k < pRows.Length(); ++k)
    valores.Set(pRows[k] - r0 + 1, pCols[k] - c0 + 1, planilha::TextoComoValor(pValor[k]));
  bloco.Put("Value", valores);
}

void TExcelOle::SetNonContiguousRange(TVetorInt pRows, TVetorInt pCols, TVetorStr pValor) {
  SetNonContiguousRangeNa(1, pRows, pCols, pValor);
}

void TExcelOle::SetNonContiguousRange(TVetorStr pCell, TVetorStr pValor) {
  TVetorInt linhas, colunas;
  ReferenciasParaLinhasEColunas(pCell, linhas, colunas);
  SetNonContiguousRangeNa(1, linhas, colunas, pValor);
}

void TExcelOle::SetNonContiguousRange(const std::string& pPlanilha, TVetorInt pRows, TVetorInt pCols,
                                      TVetorStr pValor) {
  SetNonContiguousRangeNa(pPlanilha, pRows, pCols, pValor);
}

void TExcelOle::SetNonContiguousRange(const std::string& pPlanilha, TVetorStr pCell, TVetorStr pValor) {
  TVetorInt linhas, colunas;
  ReferenciasParaLinhasEColunas(pCell, linhas, colunas);
  SetNonContiguousRangeNa(pPlanilha, linhas, colunas, pValor);
}

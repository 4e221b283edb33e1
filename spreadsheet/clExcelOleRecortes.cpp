// Range objects and the full, text and lazy snapshots of a block.
#include <string>

#include "framework/Exceptions.h"
#include "spreadsheet/ValoresCelula.h"
#include "spreadsheet/clExcelOle.h"

using automation::Variant;
using planilha::ElementoDoBloco;
using planilha::InteiroDoValor;
using planilha::TextoDoValor;

namespace {

// Refuses a sheet's data too large to be read at once (see kMaxCelulasDados).
void ConferirTamanhoDosDados(int pLinhas, int pColunas) {
  // The product is widened before multiplying: a full sheet of 1048576 rows by 16384 columns has
  // 17179869184 cells, far beyond a 32-bit int. A count equal to the limit is accepted.
  const long long celulas = static_cast<long long>(pLinhas) * pColunas;
  if (celulas > TExcelOle::kMaxCelulasDados)
    throw Exception("Os dados da planilha têm " + std::to_string(pLinhas) + " linhas e " + std::to_string(pColunas) +
                    " colunas (" + std::to_string(celulas) + " células), mais que as " +
                    std::to_string(TExcelOle::kMaxCelulasDados) + " células que uma leitura da planilha aceita");
}

}  // namespace

// ---- Range objects.

Variant TExcelOle::DadosDaPlanilha(int nPlanilha) {
  // The block starts at A1 even when the first rows or columns are blank, so positions in it match
  // positions on the sheet. With content in B7 and D3 alone there are 7 rows and 4 columns, giving
  // A1:D7.
  int linhas = GetNumberRows(nPlanilha), colunas = GetNumberCols(nPlanilha);
  // The Empty Variant is the agreed sign for "no data": the three snapshot builders test for it
  // and return an empty snapshot. Code that uses GetRange directly must test for it before calling
  // a member.
  if (linhas == 0 || colunas == 0) return Variant();  // an empty sheet has no data block
  // The limit guards whole-sheet requests only; a range given by address or by corners is not
  // measured.
  ConferirTamanhoDosDados(linhas, colunas);
  return Bloco(Folha(nPlanilha), 1, 1, colunas, linhas);
}

Variant TExcelOle::GetRange() { return DadosDaPlanilha(1); }
Variant TExcelOle::GetRange(const std::string& pRange) { return GetRange(1, pRange); }
// Four numbers are two corners on sheet 1, and a fifth in front chooses the sheet. Each corner is
// column then row: 2, 3, 4, 5 gives B3:D5.
Variant TExcelOle::GetRange(int nCol_I, int nRow_I, int nCol_F, int nRow_F) {
  return GetRange(1, nCol_I, nRow_I, nCol_F, nRow_F);
}
Variant TExcelOle::GetRange(int nPlanilha) { return DadosDaPlanilha(nPlanilha); }
Variant TExcelOle::GetRange(int nPlanilha, const std::string& pRange) { return Folha(nPlanilha).Get("Range", {pRange}); }
Variant TExcelOle::GetRange(int nPlanilha, int nCol_I, int nRow_I, int nCol_F, int nRow_F) {
  return Bloco(Folha(nPlanilha), nCol_I, nRow_I, nCol_F, nRow_F);
}

// ---- Full snapshot: eleven reads per cell that holds no error, none for an error cell.

namespace {

// Fills the whole cell without asking the application, with the same defaults that the lazy
// readers give for an error cell.
void PreencherErro(TExcellCellData& pCelula) {
  pCelula.Erro = true;
  pCelula.Format = planilha::FormatoDeErro();
  pCelula.Font = planilha::FonteDeErro();
  pCelula.Texto = planilha::kTextoDeErro;
}

}  // namespace

// Each overload only picks the range with the matching GetRange and passes it to the version
// taking a Variant, where the reading is done. A change to the reading belongs there.
TExcelRangeData TExcelOle::GetRangeData() { return GetRangeData(GetRange()); }
TExcelRangeData TExcelOle::GetRangeData(const std::string& pRange) { return GetRangeData(GetRange(pRange)); }
TExcelRangeData TExcelOle::GetRangeData(int nCol_I, int nRow_I, int nCol_F, int nRow_F) {
  return GetRangeData(GetRange(nCol_I, nRow_I, nCol_F, nRow_F));
}
TExcelRangeData TExcelOle::GetRangeData(int nPlanilha) { return GetRangeData(GetRange(nPlanilha)); }
TExcelRangeData TExcelOle::GetRangeData(int nPlanilha, const std::string& pRange) {
  return GetRangeData(GetRange(nPlanilha, pRange));
}
TExcelRangeData TExcelOle::GetRangeData(int nPlanilha, int nCol_I, int nRow_I, int nCol_F, int nRow_F) {
  return GetRangeData(GetRange(nPlanilha, nCol_I, nRow_I, nCol_F, nRow_F));
}

// All values arrive in one call, but format and font have to be asked for cell by cell, which
// makes the time grow with the number of cells. Use the text snapshot when only texts are needed,
// or the lazy one when few cells need their format.
TExcelRangeData TExcelOle::GetRangeData(const Variant& pRange) {
  TExcelRangeData dados;
  // An empty sheet ends here with a snapshot of zero rows; asking the Empty Variant for its size
  // or values would not work, as it holds no object.
  if (pRange.IsEmpty()) return dados;
  const int linhas = planilha::LinhasDoBloco(pRange), colunas = planilha::ColunasDoBloco(pRange);
  // For a one-cell range Excel returns a bare value instead of an array, so take elements through
  // ElementoDoBloco and do not index the result directly.
  const Variant valores = pRange.Get("Value2");
  dados.SetLength(linhas);
  for (int i = 0; i < linhas; ++i) {
    dados[i].SetLength(colunas);
    for (int j = 0; j < colunas; ++j) {
      TExcellCellData& celula = dados[i][j];
      const Variant& valor = ElementoDoBloco(valores, i + 1, j + 1);
      // Tested before anything else is read, so an error cell costs no calls of its own.
      if (valor.IsError()) {
        PreencherErro(celula);
        continue;
      }
      // From here on, 100 rows by 10 columns without errors cost 11000 calls. Holding the cell and
      // its Font in variables keeps the count from being higher.
      Variant objeto = pRange.Get("Cells", {i + 1, j + 1});
      celula.Format.BackColor = InteiroDoValor(objeto.Get("Interior").Get("Color"));
      celula.Format.Alligment = InteiroDoValor(objeto.Get("HorizontalAlignment"));
      Variant fonte = objeto.Get("Font");
      celula.Font.Name = TextoDoValor(fonte.Get("Name"));
      celula.Font.Size = InteiroDoValor(fonte.Get("Size"));
      celula.Font.Bold = planilha::LogicoDoValor(fonte.Get("Bold"));
      celula.Font.Italic = planilha::LogicoDoValor(fonte.Get("Italic"));
      celula.Font.Underline = InteiroDoValor(fonte.Get("Underline"));
      celula.Font.Color = InteiroDoValor(fonte.Get("Color"));
      // The text is made from the value already fetched with the block, so it adds no call.
      celula.Texto = TextoDoValor(valor);
    }
  }
  return dados;
}

// ---- Text snapshot: five calls for the whole block.

TExcelRangeTexto TExcelOle::GetRangeTexto() { return GetRangeTexto(GetRange()); }
TExcelRangeTexto TExcelOle::GetRangeTexto(const std::string& pRange) { return GetRangeTexto(GetRange(pRange)); }
TExcelRangeTexto TExcelOle::GetRangeTexto(int nCol_I, int nRow_I, int nCol_F, int nRow_F) {
  return GetRangeTexto(GetRange(nCol_I, nRow_I, nCol_F, nRow_F));
}
TExcelRangeTexto TExcelOle::GetRangeTexto(int nPlanilha) { return GetRangeTexto(GetRange(nPlanilha)); }
TExcelRangeTexto TExcelOle::GetRangeTexto(int nPlanilha, const std::string& pRange) {
  return GetRangeTexto(GetRange(nPlanilha, pRange));
}
TExcelRangeTexto TExcelOle::GetRangeTexto(int nPlanilha, int nCol_I, int nRow_I, int nCol_F, int nRow_F) {
  return GetRangeTexto(GetRange(nPlanilha, nCol_I, nRow_I, nCol_F, nRow_F));
}

// Rows and columns of Texto and Erro match one to one. An error cell has "" here, not the error
// text of the full snapshot, so Erro is what tells it from a cell whose text is empty.
TExcelRangeTexto TExcelOle::GetRangeTexto(const Variant& pRange) {
  TExcelRangeTexto texto;
  if (pRange.IsEmpty()) return texto;
  const int linhas = planilha::LinhasDoBloco(pRange), colunas = planilha::ColunasDoBloco(pRange);
  const Variant valores = pRange.Get("Value2");
  texto.Texto.SetLength(linhas);
  // Sized before the loop because the loop assigns Erro[i][j] directly, while the rows of Texto
  // are sized one by one as they are reached.
  DimensionarMatrizBool(texto.Erro, false, linhas, colunas);
  for (int i = 0; i < linhas; ++i) {
    texto.Texto[i].SetLength(colunas);
    for (int j = 0; j < colunas; ++j) {
      const Variant& valor = ElementoDoBloco(valores, i + 1, j + 1);
      texto.Erro[i][j] = valor.IsError();
      if (!valor.IsError()) texto.Texto[i][j] = TextoDoValor(valor);  // an error cell keeps ""
    }
  }
  return texto;
}

// ---- Lazy snapshot: the values now, the rest when the readers ask (clExcelOleLeitores.cpp).

TExcelRangeVariant TExcelOle::GetRangeVariant() { return GetRangeVariant(GetRange()); }
TExcelRangeVariant TExcelOle::GetRangeVariant(const std::string& pRange) { return GetRangeVariant(GetRange(pRange)); }
TExcelRangeVariant TExcelOle::GetRangeVariant(int nCol_I, int nRow_I, int nCol_F, int nRow_F) {
  return GetRangeVariant(GetRange(nCol_I, nRow_I, nCol_F, nRow_F));
}
TExcelRangeVariant TExcelOle::GetRangeVariant(int nPlanilha) { return GetRangeVariant(GetRange(nPlanilha)); }
TExcelRangeVariant TExcelOle::GetRangeVariant(int nPlanilha, const std::string& pRange) {
  return GetRangeVariant(GetRange(nPlanilha, pRange));
}
TExcelRangeVariant TExcelOle::GetRangeVariant(int nPlanilha, int nCol_I, int nRow_I, int nCol_F, int nRow_F) {
  return GetRangeVariant(GetRange(nPlanilha, nCol_I, nRow_I, nCol_F, nRow_F));
}

// Only the values and the empty structure are made here, so the cost in calls does not grow with
// the number of cells. Texts, formats and fonts are filled in later, one cell at a time.
TExcelRangeVariant TExcelOle::GetRangeVariant(const Variant& pRange) {
  TExcelRangeVariant recorte;
  if (pRange.IsEmpty()) return recorte;
  // The range object is kept because the format and font loaders go back to it. Those reads need
  // the workbook to be still open and show the cell as it is then, while Valores stays as read
  // here.
  recorte.Range = pRange;
  recorte.Valores = pRange.Get("Value2");
  const int linhas = planilha::LinhasDoBloco(pRange), colunas = planilha::ColunasDoBloco(pRange);
  // These lengths are the bounds that the readers check their indexes against, and the three flag
  // matrices must have the same size, since they are indexed without a check of their own.
  recorte.Data.SetLength(linhas);
  for (int i = 0; i < linhas; ++i) recorte.Data[i].SetLength(colunas);
  // With the flags clear, the first request for a part loads it. The three are separate, so
  // reading a cell's text does not bring in its format or font.
  DimensionarMatrizBool(recorte.ReadTexto, false, linhas, colunas);
  DimensionarMatrizBool(recorte.ReadFormat, false, linhas, colunas);
  DimensionarMatrizBool(recorte.ReadFont, false, linhas, colunas);
  return recorte;
}

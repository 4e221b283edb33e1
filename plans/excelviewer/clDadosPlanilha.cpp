/*
 * Opens a workbook through a spreadsheet application of its own and answers questions about cells
 * from a snapshot of the data range. Abrir replaces the workbook, the sizes and the snapshot
 * together; the cell queries first check those sizes. Values come straight from the snapshot,
 * while colours, alignment and fonts are first read into it a band of rows at a time. Runs of
 * cells are turned into single cells and go through the same queries.
 */
#include "plans/excelviewer/clDadosPlanilha.h"

#include <algorithm>

#include "framework/Exceptions.h"
#include "framework/clRegional.h"
#include "platform/Paths.h"

TDadosPlanilha::TDadosPlanilha() : excel_(std::make_unique<TExcelOle>()) {
  // Set before the application starts, so that a failed start already leaves its message in erro_.
  excel_->fOnOcorreuErro = [this](const std::string& pMensagem) { erro_ = pMensagem; };
  excel_->IniciarExcel(false, false);
}

TDadosPlanilha::~TDadosPlanilha() {
  if (arquivoAberto_) excel_->FecharArquivo();
  // The connection reports its end into erro_: it goes while erro_ still exists.
  excel_.reset();
}

// Drops everything tied to the current sheet together: a band flag left set would keep the next
// sheet's look from being read. erro_ is left alone, because Abrir empties the sheet after storing
// the reason of a failure.
void TDadosPlanilha::Esvaziar() {
  recorte_ = TExcelRangeVariant();
  molde_ = planilha::TMoldeAparencia();
  faixasLidas_.clear();
  numRows_ = 0;
  numCols_ = 0;
  arquivoAberto_ = false;
}

bool TDadosPlanilha::Abrir(const std::string& pArquivo) {
  if (pArquivo.empty() || !platform::FileExists(pArquivo)) return false;
  if (arquivoAberto_) excel_->FecharArquivo();
  Esvaziar();
  // The opening call reports failure only through the handler that fills erro_, so an old message
  // left here would make a good opening look failed.
  erro_.clear();
  excel_->AbrirArquivo(platform::NativePath(pArquivo));
  if (!erro_.empty()) return false;
  arquivoAberto_ = true;
  // The sheet's reading fails to the caller in the wrapper; here a sheet that cannot be read is
  // an empty sheet with its reason, so that no editor or generation ends on it.
  try {
    numCols_ = excel_->GetNumberCols();
    numRows_ = excel_->GetNumberRows();
    if (numRows_ > 0 && numCols_ > 0) recorte_ = excel_->GetRangeVariant();
  } catch (const std::exception& e) {
    erro_ = e.what();
    excel_->FecharArquivo();
    Esvaziar();
    return false;
  }
  // A sheet with only one size at zero becomes 0 by 0, so Contem refuses every cell; the workbook
  // still counts as open.
  if (numRows_ <= 0 || numCols_ <= 0) {
    numRows_ = 0;
    numCols_ = 0;
  }
  return true;
}

bool TDadosPlanilha::Contem(int pRow, int pCol) const { return IsLinhaValida(pRow) && IsColunaValida(pCol); }

std::string TDadosPlanilha::GetCellTexto(int pRow, int pCol) {
  // The snapshot takes the column first and counts it from 0: row 4, column 3 here is asked as (2,
  // 4).
  return Contem(pRow, pCol) ? excel_->GetTextoFromVariant(recorte_, pCol - 1, pRow) : std::string();
}

double TDadosPlanilha::GetCellNumero(int pRow, int pCol) { return TextoToFloat(GetCellTexto(pRow, pCol)); }

bool TDadosPlanilha::HasErrorInCell(int pRow, int pCol) {
  return Contem(pRow, pCol) && excel_->HasErrorFromVariant(recorte_, pCol - 1, pRow);
}

bool TDadosPlanilha::IsCellNumero(int pRow, int pCol) {
  if (!Contem(pRow, pCol) || HasErrorInCell(pRow, pCol)) return false;
  return IsNumero(GetCellTexto(pRow, pCol));
}

void TDadosPlanilha::LerAparenciaDaFaixa(int pRow) {
  // With 32 rows to a band, row 70 falls in band 2, which covers rows 64 to 95. The row must
  // already have passed Contem, as a negative one could give a wrong index.
  const std::size_t faixa = static_cast<std::size_t>(pRow / kLinhasPorFaixa);
  if (faixa < faixasLidas_.size() && faixasLidas_[faixa]) return;
  if (faixasLidas_.size() <= faixa) faixasLidas_.resize(faixa + 1, false);
  const int primeira = static_cast<int>(faixa) * kLinhasPorFaixa;
  planilha::LerAparenciaDoBloco(*excel_, recorte_, 0, primeira, numCols_ - 1, primeira + kLinhasPorFaixa - 1, &molde_);
  // Marked only after the read, so a read that throws is tried again at the next question.
  faixasLidas_[faixa] = true;
}

platform::TColor TDadosPlanilha::GetCorFundo(int pRow, int pCol) {
  if (!Contem(pRow, pCol)) return platform::TColor(0xFFFFFF);
  LerAparenciaDaFaixa(pRow);
  return excel_->GetFormatBackColorFromVariant(recorte_, pCol - 1, pRow);
}

int TDadosPlanilha::GetAlinhamento(int pRow, int pCol) {
  if (!Contem(pRow, pCol)) return 1;
  LerAparenciaDaFaixa(pRow);
  return excel_->GetFormatAlligmentFromVariant(recorte_, pCol - 1, pRow);
}

TExcellCellFont TDadosPlanilha::GetFonte(int pRow, int pCol) {
  TExcellCellFont f;
  if (!Contem(pRow, pCol)) return f;
  LerAparenciaDaFaixa(pRow);
  f.Name = excel_->GetFontNameFromVariant(recorte_, pCol - 1, pRow);
  f.Size = excel_->GetFontSizeFromVariant(recorte_, pCol - 1, pRow);
  f.Bold = excel_->GetFontBoldFromVariant(recorte_, pCol - 1, pRow);
  f.Italic = excel_->GetFontItalicFromVariant(recorte_, pCol - 1, pRow);
  f.Underline = excel_->GetFontUnderlineFromVariant(recorte_, pCol - 1, pRow);
  f.Color = excel_->GetFontColorFromVariant(recorte_, pCol - 1, pRow);
  return f;
}

// The run {"4", "2", "Vertical"} gives row 7, column 2 for point 3; any other orientation gives
// row 4, column 5. The sheet's limits are not checked here: the cell queries do that.
bool TDadosPlanilha::CelulaDaSequencia(const TVetorStr& pCellPos, int pnPonto, int& pRow, int& pCol) {
  if (pCellPos.Length() < 3) return false;
  pRow = TextoToInt(pCellPos[0]);
  pCol = TextoToInt(pCellPos[1]);
  if (pCellPos[2] == "Vertical") pRow += pnPonto;
  else pCol += pnPonto;
  return true;
}

int TDadosPlanilha::GetMaxNumeroPontosPermitido(const TVetorStr& pCellPos) const {
  int row = 0, col = 0;
  if (!CelulaDaSequencia(pCellPos, 0, row, col) || !Contem(row, col)) return 0;
  // Rows count from 0 and columns from 1, hence the extra 1: in a sheet of 10 rows and 5 columns,
  // a run from row 3, column 2 has 7 cells down or 4 across.
  return pCellPos[2] == "Vertical" ? numRows_ - row : numCols_ - col + 1;
}

double TDadosPlanilha::GetValorFromRange(const TVetorStr& pCellPos, int pnPonto) {
  int row = 0, col = 0;
  // A result of 0 may also mean a short run, a cell outside the sheet or a text that is no number;
  // IsValorFromRange tells these from a real 0.
  return CelulaDaSequencia(pCellPos, pnPonto, row, col) ? GetCellNumero(row, col) : 0;
}

bool TDadosPlanilha::IsValorFromRange(const TVetorStr& pCellPos, int pnPonto) {
  int row = 0, col = 0;
  return CelulaDaSequencia(pCellPos, pnPonto, row, col) && IsCellNumero(row, col);
}

TVetor TDadosPlanilha::AlturasLinhas(int pPrimeira, int pUltima) {
  TVetor alturas;
  if (pPrimeira <= pUltima) LerAlturas(pPrimeira, pUltima, alturas);
  return alturas;
}

void TDadosPlanilha::LerAlturas(int pPrimeira, int pUltima, TVetor& pAlturas) {
  // The data range starts at the sheet's first cell: its row n is the sheet's row n.
  const std::string linhas = "A" + IntToTexto(pPrimeira + 1) + ":A" + IntToTexto(pUltima + 1);
  const automation::Variant altura = recorte_.Range.Get("Range", {linhas}).Get("RowHeight");
  // A null answer means the rows differ in height. A single row is accepted whatever the answer,
  // which ends the halving.
  if (!altura.IsNull() || pPrimeira == pUltima) {
    for (int r = pPrimeira; r <= pUltima; ++r) pAlturas.Append(altura.ToDouble());
    return;
  }
  const int meio = pPrimeira + (pUltima - pPrimeira) / 2;
  // The upper half goes first so that heights are appended in row order. If only row 5 of rows 0
  // to 7 differs, rows 0 to 3 still take one call.
  LerAlturas(pPrimeira, meio, pAlturas);
  LerAlturas(meio + 1, pUltima, pAlturas);
}

TVetor TDadosPlanilha::LargurasColunas() {
  TVetor larguras;
  for (int c = 1; c <= numCols_; ++c) larguras.Append(recorte_.Range.Get("Columns", {c}).Get("Width").ToDouble());
  return larguras;
}

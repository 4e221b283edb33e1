// A1 references as text: column letters and numbers, and the parts of cell, sheet and range
// references. No automation call.
#include <cmath>

#include "framework/Rounding.h"
#include "framework/clRegional.h"
#include "framework/unitStrings.h"
#include "spreadsheet/clExcelOle.h"

namespace {

// Decides what counts as row and what as column in a reference: characters listed here go to the
// row part, the rest to the column part.
constexpr std::string_view kDigitos = "0123456789";

// The text before and after the first separator; nothing after when there is none.
bool Separar(const std::string& pTexto, char pSeparador, std::string& pAntes, std::string& pDepois) {
  // Only the first separator splits; a later one stays in pDepois. On false neither output is
  // written, so a caller has to go by the result.
  std::size_t p = pTexto.find(pSeparador);
  if (p == std::string::npos) return false;
  // pAntes must not be the string passed as pTexto, since it is written before the tail is read.
  pAntes = pTexto.substr(0, p);
  pDepois = pTexto.substr(p + 1);
  return true;
}

}  // namespace

std::string TExcelOle::GetRowHeader(int nRow) { return IntToTexto(nRow); }

int TExcelOle::GetRowIndex(const std::string& pRowHeader) { return TextoToInt(pRowHeader); }

std::string TExcelOle::GetColumnHeader(int nCol) {
  // Bijective base 26: the digits are A to Z for 1 to 26, and there is no zero.
  std::string letras;
  // Letters come out from right to left, hence the insertion at the front; n - 1 shifts 1..26 to
  // 0..25. For 28: 27 % 26 = 1 gives B, n becomes 27 / 26 = 1, which gives A, so "AB". Zero or a
  // negative number gives an empty text.
  for (long long n = nCol; n > 0; n = (n - 1) / 26) letras.insert(letras.begin(), static_cast<char>('A' + (n - 1) % 26));
  return letras;
}

// Inverse of GetColumnHeader for a text made of letters: "AB" is 1 * 26 + 2 * 1 = 28. An empty
// text gives 0, which is no column, as columns count from 1.
int TExcelOle::GetColumnIndex(const std::string& pColumnHeader) {
  const int tamanho = static_cast<int>(pColumnHeader.size());
  double soma = 0;
  for (int k = 0; k < tamanho; ++k) {
    char c = pColumnHeader[static_cast<std::size_t>(k)];
    // Folded to upper case so that "ab" and "AB" give the same index; unfolded, 'a' would count as
    // 97 - 64 = 33.
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    // The power of 26 is taken in single precision and rounded before it multiplies.
    double potencia = static_cast<double>(Round(static_cast<float>(std::pow(26.0, tamanho - 1 - k))));
    // 'A' has code 65, so A to Z count as 1 to 26. The sum is a double, leaving room for values
    // beyond int until the limits below are applied.
    soma += (static_cast<unsigned char>(c) - 64) * potencia;
  }
  // Limited before the cast, because converting a double outside the range of int is undefined
  // behaviour.
  if (soma >= 2147483647.0) return 2147483647;
  if (soma <= -2147483648.0) return -2147483647 - 1;
  return static_cast<int>(soma);
}

// "Plan1!B7" gives "Plan1"; a reference with no '!' names no sheet and gives an empty text.
std::string TExcelOle::GetPlanilhaFromReference(const std::string& pCell) {
  std::string planilha, celula;
  return Separar(pCell, '!', planilha, celula) ? Trim(planilha) : std::string();
}

// Without a sheet part the text comes back exactly as given, untrimmed; with one, the part after
// '!' is trimmed.
std::string TExcelOle::GetCellFromReference(const std::string& pCell) {
  std::string planilha, celula;
  return Separar(pCell, '!', planilha, celula) ? Trim(celula) : pCell;
}

// Gathers the digits wherever they stand, so the sheet part has to be taken off first: "B7" gives
// "7", but "Plan1!B7" would give "17".
std::string TExcelOle::GetRowFromReference(const std::string& pCell) {
  std::string linha;
  for (char c : pCell)
    if (kDigitos.find(c) != std::string_view::npos) linha += c;
  return linha;
}

// Complement of GetRowFromReference: whatever is not a digit is kept, spaces and signs included,
// so a clean column header needs a plain reference such as "B7".
std::string TExcelOle::GetColumnFromReference(const std::string& pCell) {
  std::string coluna;
  for (char c : pCell)
    if (kDigitos.find(c) == std::string_view::npos) coluna += c;
  return coluna;
}

int TExcelOle::GetRowIndexFromReference(const std::string& pCell) { return TextoToInt(GetRowFromReference(pCell)); }

// A reference without letters, such as "7", leaves an empty header and so gives 0.
int TExcelOle::GetColumnIndexFromReference(const std::string& pCell) {
  return GetColumnIndex(GetColumnFromReference(pCell));
}

// A text with no ':' counts as a range of one cell, here and in GetLastCellReferenceFromRange, so
// both ends are then the same cell. A sheet part stays with the first cell.
std::string TExcelOle::GetFirstCellReferenceFromRange(const std::string& pRange) {
  std::string primeira, ultima;
  return Trim(Separar(pRange, ':', primeira, ultima) ? primeira : pRange);
}

std::string TExcelOle::GetLastCellReferenceFromRange(const std::string& pRange) {
  std::string primeira, ultima;
  return Trim(Separar(pRange, ':', primeira, ultima) ? ultima : pRange);
}

std::string TExcelOle::GetFirstRowHeaderFromRange(const std::string& pRange) {
  return GetRowFromReference(GetFirstCellReferenceFromRange(pRange));
}

std::string TExcelOle::GetLastRowHeaderFromRange(const std::string& pRange) {
  return GetRowFromReference(GetLastCellReferenceFromRange(pRange));
}

int TExcelOle::GetFirstRowIndexFromRange(const std::string& pRange) {
  return GetRowIndexFromReference(GetFirstCellReferenceFromRange(pRange));
}

int TExcelOle::GetLastRowIndexFromRange(const std::string& pRange) {
  return GetRowIndexFromReference(GetLastCellReferenceFromRange(pRange));
}

std::string TExcelOle::GetFirstColumnHeaderFromRange(const std::string& pRange) {
  return GetColumnFromReference(GetFirstCellReferenceFromRange(pRange));
}

std::string TExcelOle::GetLastColumnHeaderFromRange(const std::string& pRange) {
  return GetColumnFromReference(GetLastCellReferenceFromRange(pRange));
}

int TExcelOle::GetFirstColumnIndexFromRange(const std::string& pRange) {
  return GetColumnIndexFromReference(GetFirstCellReferenceFromRange(pRange));
}

int TExcelOle::GetLastColumnIndexFromRange(const std::string& pRange) {
  return GetColumnIndexFromReference(GetLastCellReferenceFromRange(pRange));
}

// Both ends are included: "B2:D10" gives 10 - 2 + 1 = 9, a single cell 1. The upper row has to be
// written first; "B10:B2" would give -7.
int TExcelOle::GetNumberRows(const std::string& pRange) {
  return GetLastRowIndexFromRange(pRange) - GetFirstRowIndexFromRange(pRange) + 1;
}

// "B2:D10" gives 4 - 2 + 1 = 3. The left column has to come first, or the count falls to zero or
// below.
int TExcelOle::GetNumberCols(const std::string& pRange) {
  return GetLastColumnIndexFromRange(pRange) - GetFirstColumnIndexFromRange(pRange) + 1;
}

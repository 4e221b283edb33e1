/*
 * Converts automation values to text, numbers and flags and back to cell contents; the integer and
 * boolean readers parse what TextoDoValor returns, so an error value raises in them too.
 */
#include "spreadsheet/ValoresCelula.h"

#include "framework/clRegional.h"

namespace planilha {

using automation::Variant;
using automation::VarType;

std::string TextoDoValor(const Variant& pValor) {
  if (pValor.Type() == VarType::Integer || pValor.Type() == VarType::Double) return FloatToTexto(pValor.ToDouble());
  return pValor.ToString();
}

Variant TextoComoValor(const std::string& pTexto) {
  // One leading apostrophe is lost on writing, so 'abc goes out as ''abc to be kept whole.
  if (!pTexto.empty() && (pTexto.front() == '=' || pTexto.front() == '\'')) return Variant("'" + pTexto);
  return Variant(pTexto);
}

Variant ConteudoDaCelula(const Variant& pValor, const Variant& pFormula) {
  const bool texto = pValor.Type() == VarType::String;
  const std::string formula = pFormula.Type() == VarType::String ? pFormula.ToString() : std::string();
  // A text cell reads its text as its formula; a formula gives its result as its value.
  const bool ehFormula = !formula.empty() && formula.front() == '=' && !(texto && pValor.ToString() == formula);
  if (ehFormula) return Variant(formula);
  // A constant text =A1 has equal value and formula, so it lands here and goes back as '=A1.
  if (texto) return Variant("'" + pValor.ToString());
  return pValor;
}

int InteiroDoValor(const Variant& pValor) { return TextoToInt(TextoDoValor(pValor)); }

bool LogicoDoValor(const Variant& pValor) { return Variant(TextoDoValor(pValor)).ToBool(); }

// The result is a reference tied to pValores, which must outlive it; a value that is no array
// ignores i and j.
const Variant& ElementoDoBloco(const Variant& pValores, int i, int j) {
  return pValores.IsArray() ? pValores.At(i, j) : pValores;
}

int LinhasDoBloco(const Variant& pRange) { return pRange.Get("Rows").Get("Count").ToInt(); }
int ColunasDoBloco(const Variant& pRange) { return pRange.Get("Columns").Get("Count").ToInt(); }

TExcellCellFormat FormatoDeErro() { return {16777215, 1}; }

TExcellCellFont FonteDeErro() { return {"Calibri", 11, false, false, -4142, 0}; }

// An empty variant counts too, and Object() is asked only of an object.
bool IsNothing(const Variant& pValor) { return pValor.IsEmpty() || (pValor.IsObject() && !pValor.Object()); }

}  // namespace planilha

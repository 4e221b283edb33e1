#pragma once
// Text work on equations: replacing without regard to letter case, swapping model names for
// symbols, and splitting a sum into its signed terms.
//
// Letter case is folded for ASCII letters only: symbols and operators are ASCII, and a model
// name with accented letters is matched as written.

#include <cstddef>
#include <limits>
#include <string>
#include <string_view>

#include "framework/tpMatrix.h"

// c in upper case when it is an ASCII letter.
inline char Maiuscula(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

// The byte offset of the first occurrence of pBusca in pTexto at or after nInicio, ignoring
// letter case; npos when there is none (an empty pBusca never occurs).
std::size_t PosicaoSemCaixa(std::string_view pTexto, std::string_view pBusca, std::size_t nInicio = 0);

// pTexto with the first (or every) occurrence of pDe replaced by pPara, ignoring letter case.
// The replaced text is not searched again.
std::string TrocarPrimeiro(std::string_view pTexto, std::string_view pDe, std::string_view pPara);
std::string TrocarTodos(std::string_view pTexto, std::string_view pDe, std::string_view pPara);

// Every model name pNomes[k] in pTexto becomes the symbol pSimbolos[k]. Longer names go first,
// so a name inside a longer one ("x" in "xy") is never taken from it, and a symbol written is
// never taken for a name (TNomesEquacao, one pass over the text).
std::string TrocarNomesPorSimbolos(std::string_view pTexto, const TVetorStr& pSimbolos, const TVetorStr& pNomes);

// The characters of a formula solver's expression: ASCII letters, which belong to names only,
// digits, "+-*/^@", "=", the blank, brackets and '.'. The solver's own check and the host's
// reading of a formula judge characters by these two.
bool IsLetraEquacao(char c);
bool IsCaractereEquacao(std::string_view pCaractere);  // one character, of one byte or more

// How a number of a formula solver's expression reads. A number is digits with at most one '.'
// ("5.", ".5") and no letter: every letter of such an expression belongs to a name, so the
// solver's check takes the "e" of "1e5" for a name that no input gives.
enum class TNumeroFormula { Valido, ComExpoente, Invalido, ForaDoIntervalo };
struct TLeituraNumero {
  std::size_t fim = 0;  // the position just after the number's text
  TNumeroFormula tipo = TNumeroFormula::Invalido;
  // The value the number routines read from the text (the evaluator's), also for an exponent;
  // NaN when they read none.
  double valor = std::numeric_limits<double>::quiet_NaN();
};
// Reads the number text that begins at nInicio (a digit or '.'): the digits, points, letters and
// '_' that follow one another there, and the sign of an exponent, so that "1e-5", "2x" and
// "1.2.3" are each judged whole.
TLeituraNumero LerNumeroFormula(std::string_view pTexto, std::size_t nInicio);

// True when the sign at nPosicao belongs to the exponent of a number ("1E-5", "2.5e+3").
bool IsSinalDeExpoente(std::string_view pTexto, std::size_t nPosicao);

// The terms of a sum, each with the sign in front of it: a term runs from a "+" or "-" (the
// first character aside) up to the next one. A sign that follows another sign, "*", "/", "^",
// "@" or "(", or that belongs to a number's exponent, stays inside its term ("2*-3*X1",
// "+-X2", "1E-5*X1").
TVetorStr SepararTermos(std::string_view pTexto);

// The highest k in 1..nVariaveis such that "X" + k occurs in the term (so X12 is found before
// X1, and "X12" with nVariaveis 5 counts as X1); 0 when there is none. One scan of the term.
int MaiorSimboloX(std::string_view pTermo, int nVariaveis);

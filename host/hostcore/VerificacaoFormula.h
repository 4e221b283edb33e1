#pragma once
// The check of a formula solver's expression before a run: the text is read as the formula
// language (names, numbers, + - * / ^ @ and brackets) and every problem is described in plain
// words of the language asked for (English unless told otherwise), naming the offending name, number or character, so that a mistake is refused
// instead of being read as 0 or failing every design.

#include <set>
#include <string>
#include <vector>

#include "framework/TextoIdiomas.h"
#include "framework/tpMatrix.h"

namespace hostcore {

// The problems of expression pFormula whose inputs have the model names pNomes (the part after
// '>' of each input line) and the symbols pSimbolos (X1, K2, ...); empty when the expression
// can be evaluated. The expression is finally compiled as the solver compiles it, so that what
// passes here also compiles there. pIdioma: the language of the problems (1 Portuguese, 2 French,
// 3 English).
std::vector<std::string> VerificarFormula(const std::string& pFormula, const TVetorStr& pSimbolos,
                                          const TVetorStr& pNomes, int pIdioma = 3);

// The names an expression uses, in lower case (names are matched without regard to case).
std::set<std::string> NomesDaFormula(const std::string& pFormula);
std::string MinusculasFormula(std::string pTexto);

// The longest expression and the deepest bracket nesting a formula may have.
inline constexpr std::size_t kTamanhoMaximoFormula = 10000;
inline constexpr int kProfundidadeMaximaFormula = 100;

// The problem of a number, written in a formula or in a study's setting, whose value a double
// cannot hold (beyond its largest, or not zero and below its smallest); "%1" is the number's text.
inline constexpr TTextoIdiomas kNumeroForaDoIntervalo = {"o número '%1' está fora do intervalo", "le nombre '%1' est hors limites",
                                                         "the number '%1' is out of range"};

}  // namespace hostcore

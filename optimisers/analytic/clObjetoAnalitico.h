#pragma once
// TObjetoAnalitico: the analytic expression evaluator.
//
// The text of an equation, written with symbols (X1, V3, Y2, K1), is compiled once into a short
// program of two-operand operations over a fixed table of value slots, then evaluated for one
// design at a time by a single pass over that program, without allocating.
//
// Compiling fully parenthesises the text by precedence ("@", then "^", "/", "*", "-", "+"; equal
// operators group from the left) and reduces it innermost-first into the program. A text the
// compiler cannot take (unbalanced or empty brackets, a missing operand, a symbol that is not a
// letter and a whole number in its range such as the negated symbol in 2*-X1, more constants or
// operations than the slots hold) raises EConvertError and leaves no program behind.
//
// Value slots: 1..100 constants, 101..200 X1..X100, 201..300 V1..V100 (taken from W),
// 301..400 Y1..Y100, 401..499 K1..K99, 500..599 the result of operation 0..99.

#include <array>
#include <cstdint>
#include <string>

#include "framework/tpMatrix.h"
#include "framework/tpSetup.h"
#include "optimisers/core/clSolverBase.h"

class TObjetoAnalitico : public TSolverBase {
  ORV_CLASSE(TObjetoAnalitico)
  // Slot of the left operand, slot of the right operand, operator code (1 "+" .. 6 "@").
  using TOperacao = std::array<std::int32_t, 3>;

  // Swaps the model names pValorReal[k] for the symbols pValorSimbolico[k] (longest names first)
  // and compiles the result; the same text with the same symbols and names compiled before in
  // this process takes the program kept from then.
  void MontarEquacaoSimbolica(const std::string& s, const TVetorStr& pValorSimbolico, const TVetorStr& pValorReal);
  // Compiles a text written in symbols; replaces the previous program. A text compiled before in
  // this process takes the program kept from then (unitProgramasEquacao.h).
  void MontarEquacao(const std::string& s);
  // Evaluates the program: Xn is X[n-1], Vn is W[n-1] (V is not read), Yn is Y[n-1], Kn is K[n-1].
  // A vector that fits its slots is copied into them whole; one longer than its slots fills them
  // only as far as the program reads.
  // A division by zero, or a negative base under an exponent below 1, gives 1E32 and one log
  // line. Without a program the value is 0.
  double Resolver(const TVetor& X, const TVetor& V, const TVetor& W, const TVetor& Y, const TVetor& K);
  // The messages about the equation in property "Input" of a formula solver's item; empty when
  // the text is acceptable. pValorRealIn are the inputs' model names, pValorRealOut the outputs'.
  static TVetorStr VerificarViabilidade(const TSetupItem& pDadosItem, const TVetorStr& pValorRealIn,
                                        const TVetorStr& pValorRealOut);

  TArray<TOperacao> Operacao;   // the compiled program, in execution order
  double Constantes[601]{};     // the value slots 1..600 (0 unused)
  std::int32_t TotalConstantes = 0;
  std::string OperacoesStr[101];  // the compiler's working space: sub-expressions, 1..100
  std::int32_t TotalOperacoesStr = 0;

 private:
  void Compilar(const std::string& s);
  // Puts the program kept under the key in place (true), or empties the program (false).
  bool Instalar(const std::string& pChave);
  void Guardar(const std::string& pChave) const;
  std::string Parentesar(const std::string& pTexto);
  std::string Agrupar(std::string pTexto);
  TOperacao LerOperacao(const std::string& pTexto, int nOperacoesAnteriores);
  [[gnu::noinline, gnu::cold]] double Substituto(const char* pAviso);
  // Finds lidos_ from the program in place.
  void MarcarLidos();
  std::int32_t SlotDoOperando(const std::string& pOperando, char pOperador, bool pEsquerdo, int nOperacoesAnteriores);

  // The highest symbol number of X, V, Y and K that the program reads (0: none).
  std::array<std::int32_t, 4> lidos_{};
};

inline constexpr const char* kMsgDivisaoPorZero = "Divisão por zero ignorada";
inline constexpr const char* kMsgRaizNegativa = "Raiz quadrada de número negativo ignorada";

#pragma once
// The arithmetic of relative variables. A relative variable (item "VariavelRelativa") is based
// on another variable of the discipline's list, named by its "NumeroVariavel" (from 1): its
// final value W is its operation ("Operacao") applied to the base's value and its own value V.
// "Nivel" orders the relative variables, so that one based on another is adjusted after it.

#include <optional>
#include <string_view>
#include <vector>

#include "framework/Rtti.h"
#include "framework/tpMatrix.h"
#include "framework/tpSetup.h"
#include "optimisers/core/tpOtimizacao.h"

namespace Variaveis {

// "Adição" a + b, "Subtração" a - b, "Multiplicação" a * b, "Divisão" a / b; -1 for a division
// by 0 and for any other operation text (an empty one included).
double AplicarOperacao(std::string_view pOperacao, double a, double b);

// Publishes Disciplina (read and written through the two operations below).
class TObjetoVariaveis : public TObject {
  ORV_CLASSE(TObjetoVariaveis)
  const TDisciplina& Disciplina() const { return fDisciplina; }
  // Keeps a copy of the discipline and its largest relative-variable level.
  void SetDisciplina(const TDisciplina& pValor);

  // The largest (smallest) final value variable nVariavel can take: a common variable's
  // "Maximo" ("Minimo"); for a relative variable, the extreme of its operation over the
  // extremes of its base and its own range, the base followed down to its common variable.
  // -1 for a variable that cannot be computed: an index outside the list, a base that names no
  // variable, or a chain of bases that comes back on itself.
  double GetValorFinalMaximo(int nVariavel) const;
  double GetValorFinalMinimo(int nVariavel) const;

  // One copy per design with W computed level by level, 1 to NivelMaximoVarRelativa; a relative
  // variable outside those levels keeps W = V. A base that names no value gives W = -1.
  TVetorSolucaoItem AjustarVariaveis(const TVetorSolucaoItem& pSolucoes) const;

  int NivelMaximoVarRelativa = -1;

 private:
  struct TFaixa {
    double minimo, maximo;
  };
  // Both extremes in one pass down the chain of bases, so a long chain costs its length.
  std::optional<TFaixa> FaixaFinal(int nVariavel, int nProfundidade) const;
  void AjustarSolucao(TSolucaoItem& s) const;

  TDisciplina fDisciplina;
  // The levels from 1 to NivelMaximoVarRelativa that some relative variable holds, in increasing
  // order: a level that none holds adjusts nothing, so only these are walked.
  std::vector<int> NiveisUsados;
};

// The range checks of a variable item (Minimo, Maximo, Resolucao), in order; empty when the
// range is sound.
TVetorStr VerificarFaixaVariavel(const TSetupItem& pItem);

inline constexpr const char* kMsgResolucaoMaiorQueFaixa =
    "Diferença entre o máximo valor e o mínimo valor é menor que a resolução da variável";
inline constexpr const char* kMsgResolucaoZero = "A resolução de uma variável não pode ser zero";
inline constexpr const char* kMsgMaximoForaDaResolucao = "O máximo valor não respeita a resolução adotada para a variável";

}  // namespace Variaveis

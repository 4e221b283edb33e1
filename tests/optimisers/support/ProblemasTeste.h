#pragma once
// Test problems for the genetic optimisers and the studies that hold them: the sphere, the
// Rosenbrock function and the two-objective ZDT1, every objective minimised.

#include <functional>
#include <vector>

#include "framework/tpSetup.h"

namespace problemas {

// The objective values of a design's common variables.
using TFuncao = std::function<TVetor(const TVetor& x)>;

TVetor Esfera(const TVetor& x);
TVetor Rosenbrock(const TVetor& x);
TVetor Zdt1(const TVetor& x);
// All objectives minimised: a is nowhere worse and somewhere better than b.
bool Domina(const TVetor& a, const TVetor& b);

struct TVariavel {
  double minimo, maximo, resolucao;
};

// A study of common variables and nObjetivos objectives to minimise, optimised by the tool
// whose item is pOtimizador.
TSetupGlobal Estudo(const std::vector<TVariavel>& pVariaveis, int nObjetivos, const TSetupItem& pOtimizador);

// A copy of a tool's registered item with some settings changed.
TSetupItem Configurar(const TSetupItem& pRegistrado,
                      std::initializer_list<std::pair<const char*, const char*>> pValores);

}  // namespace problemas

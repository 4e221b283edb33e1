#pragma once
// Studies for the optimiser plug-ins as the host keeps them: the discipline of a study whose
// optimiser item is the one the plug-in's library registers, with some settings changed; and
// the objective values of an optimum, for the two-objective measures.

#include <string>
#include <utility>
#include <vector>

#include "optimisers/core/tpOtimizacao.h"
#include "tests/optimisers/support/ProblemasAnaliticos.h"
#include "tests/optimisers/support/ProblemasTeste.h"

namespace hostteste {

// The lines of a text vector, for comparisons.
inline std::vector<std::string> Textos(const TVetorStr& v) { return {v.begin(), v.end()}; }

// The settings item of the optimiser tool that the library pBiblioteca registers, with some
// values changed.
TSetupItem ItemOtimizador(const std::string& pBiblioteca,
                          std::initializer_list<std::pair<const char*, const char*>> pValores = {});

// The discipline of the analytic problem's study optimised by the tool of pOtimizador.
TDisciplina Disciplina(const problemas::TProblemaAnalitico& pProblema, const TSetupItem& pOtimizador);

// The discipline of a study of pVariaveis and nObjetivos objectives to minimise, optimised by
// the tool that the library pBiblioteca ("Otimizador\\SeekRankGen.dll") registers.
TDisciplina DisciplinaDoOtimizador(const std::string& pBiblioteca, const std::vector<problemas::TVariavel>& pVariaveis,
                                   int nObjetivos, std::initializer_list<std::pair<const char*, const char*>> pValores);

// (G[0], G[1]) of each design of the current models.
std::vector<std::pair<double, double>> DoisObjetivos(const TVetorSolucaoItem& pSolucoes);

}  // namespace hostteste

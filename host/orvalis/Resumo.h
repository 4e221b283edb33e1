#pragma once
// The summary `orvalis run` prints at the end: the best designs (one design in full, or the
// non-dominated set as a table sorted by the first objective), the fit of each response surface
// trained, why the run stopped, the seed
// that repeats it, the time taken, the evaluations and distinct designs, and where the results
// are.

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "host/hostcore/TabelaResultados.h"

namespace orvalis {

struct TResumoExecucao {
  std::string motivoParada;  // why the run stopped
  std::uint64_t semente = 0;
  double segundos = 0;
  int avaliacoes = 0, distintos = 0;
  std::string pasta;          // the results folder
  std::size_t linhasMaximas;  // rows of a non-dominated table shown; the rest is in optimum.csv
  std::vector<std::string> superficies;  // one line per response surface trained: how well it fits
};

// pTabela: the optimum table's columns (with the constraints' limits).
void ImprimirResumo(std::FILE* pSaida, const TDisciplina& pDisciplina, const hostcore::TTabelaResultados& pTabela,
                    const std::vector<TSolucaoItem>& pOtimo, const TResumoExecucao& pResumo);

// 2184 as "2,184".
std::string ComMilhares(long long n);

}  // namespace orvalis

#pragma once
// The summary `orvalis run` prints at the end: the best designs (one design in full, or the
// non-dominated set as a table sorted by the first objective), the fit of each response surface
// trained, why the run stopped, the seed
// that repeats it, the time taken, the evaluations and distinct designs, and where the results
// are. What the run's files do not tell (the evaluations of a finished run resumed, the seed of a
// run whose record kept none) is left out or said to be unknown, never made up.

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "host/hostcore/TabelaResultados.h"

namespace orvalis {

struct TResumoExecucao {
  std::string motivoParada;  // why the run stopped
  std::uint64_t semente = 0;
  // Where semente comes from: the run began with it; or the run resumed a record that keeps no
  // seed of its start (written before runs kept it), and semente drew only what came after the
  // resume; or, such a run finished before, no draw of this command, so no seed is known.
  enum class TOrigemSemente { kInicio, kRetomada, kDesconhecida } origemSemente = TOrigemSemente::kInicio;
  double segundos = 0;
  // avaliacoes: the run's evaluations; -1 when unknown (the record counts designs, not
  // evaluations, so a finished run resumed knows them only from an optimiser's saved state).
  // avaliacoesDoEstado: they are the count kept with the optimiser's last saved state, which
  // later evaluations of designs evaluated before would not have changed.
  int avaliacoes = 0, distintos = 0;
  bool avaliacoesDoEstado = false;
  std::string pasta;          // the results folder
  std::size_t linhasMaximas;  // rows of a non-dominated table shown; the rest is in optimum.csv
  std::vector<std::string> superficies;  // one line per response surface trained: how well it fits
};

// pTabela: the optimum table's columns (with the constraints' limits).
void ImprimirResumo(std::FILE* pSaida, const TDisciplina& pDisciplina, const hostcore::TTabelaResultados& pTabela,
                    const std::vector<TSolucaoItem>& pOtimo, const TResumoExecucao& pResumo);

// 2184 as "2,184".
std::string ComMilhares(long long n);
// 1 as "1 design", 2184 as "2,184 designs": the count and the word that agrees with it.
std::string ComMilhares(long long n, const char* pUm, const char* pVarios);

}  // namespace orvalis

#pragma once
// Records what a solver reports through its contract, in order: "iniciada n", "finalizada n",
// "erro n" for the analysis events and the text of each log line.

#include <string>
#include <vector>

#include "solvers/base/intSolver.h"

namespace solvertest {

inline void GravarEventos(TDllSolver& pSolver, std::vector<std::string>& pEventos) {
  pSolver.fOnAnaliseIniciada = [&pEventos](int n) { pEventos.push_back("iniciada " + std::to_string(n)); };
  pSolver.fOnAnaliseFinalizada = [&pEventos](int n) { pEventos.push_back("finalizada " + std::to_string(n)); };
  pSolver.fOnAnaliseComErroFinalizada = [&pEventos](int n) { pEventos.push_back("erro " + std::to_string(n)); };
  pSolver.fOnAtualizarLog = [&pEventos](const std::string& linha) { pEventos.push_back(linha); };
}

}  // namespace solvertest

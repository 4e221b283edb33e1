#pragma once
// A small host of the optimisation process: loads RunImprove from the program folder, answers
// its events from an analytic problem, keeps the run log, the iteration count and the last run
// state, and can ask the process to stop after a number of evaluations.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "host/hostcore/PluginHost.h"
#include "optimisers/process/intProcesso.h"
#include "tests/optimisers/support/ProblemasAnaliticos.h"

namespace hostteste {

// The lines of a text vector, for comparisons.
inline std::vector<std::string> Textos(const TVetorStr& v) { return {v.begin(), v.end()}; }

// The settings item of an optimiser tool as its library registers it, with some values changed.
TSetupItem ItemOtimizador(const std::string& pBiblioteca,
                          std::initializer_list<std::pair<const char*, const char*>> pValores = {});

// A discipline of the problem whose optimiser is pOtimizador.
TDisciplina Disciplina(const problemas::TProblemaAnalitico& pProblema, const TSetupItem& pOtimizador);

class THostProcesso {
 public:
  explicit THostProcesso(const problemas::TProblemaAnalitico& pProblema);

  // Loads the process plug-in, binds the events (OnAnalisarPontos unless pSemAvaliacao),
  // configures it and hands it the disciplines.
  void Preparar(const TVetorDisciplina& pDisciplinas, bool pSemAvaliacao = false);
  void Executar(bool pResume);
  TintProcesso& Processo() const;

  problemas::TAvaliador Avaliador;
  std::vector<std::string> Log;
  std::vector<TVetorSolucaoItem> Lotes;  // the designs of each OnAnalisarPontos call
  int Iteracoes = 0;
  TDadosIteracao UltimaIteracao;
  TOptStatus UltimoStatus;
  // The process is asked to stop once this many evaluations were made (never when negative).
  int PararApos = -1;
  // True when a line of the log equals pTexto.
  bool Registrou(const std::string& pTexto) const;
  // The number of log lines that begin with pInicio.
  int ContarLinhas(const std::string& pInicio) const;

 private:
  std::unique_ptr<hostcore::TPlugin> plugin_;
};

}  // namespace hostteste

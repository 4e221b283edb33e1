#pragma once
// A genetic engine whose breeding follows a script, with the driver's services opened to the
// tests, and a caller that records every event in the order it comes.

#include <functional>
#include <string>
#include <vector>

#include "optimisers/genetic/clOptBaseGenetico.h"
#include "tests/optimisers/genetic/PopulacaoTeste.h"

namespace roteiro {

class TMotorRoteiro : public TOptBaseGenetico {
 public:
  TMotorRoteiro();

  // The next population from the generation number and the current one; unset keeps it.
  std::function<TPopulacao(int pGeracao, const TPopulacao& pAtual)> Geracao;
  TPopulacao Inicial;           // what the start population gives
  std::vector<std::string> eventos;  // the events in order, as "kind:detail"
  bool parar = false;                // the caller's answer to the stop poll
  int avaliacoes = 0;                // the caller's evaluation count

  using TOptBaseGenetico::CalcularRanks;
  using TOptBaseGenetico::Generation;
  using TOptBaseGenetico::IndiceMelhorObjetivo;
  using TOptBaseGenetico::LimitesObjetivos;
  using TOptBaseGenetico::MaiorCrowIndex;
  using TOptBaseGenetico::MaiorRank;
  using TOptBaseGenetico::MenorRank;
  using TOptBaseGenetico::Populacao;
  using TOptBaseGenetico::ProbMutacaoPerVariavel;
  using TOptBaseGenetico::VizinhoInferior;
  using TOptBaseGenetico::VizinhoSuperior;
  using TOptBaseGenetico::VizinhosObjetivo;

  // The last status handed over, given back on resume.
  TOptStatus status;
  std::vector<TDadosIteracao> registros;
  std::vector<double> progresso;
  // The log lines alone.
  std::vector<std::string> Log() const;
};

}  // namespace roteiro

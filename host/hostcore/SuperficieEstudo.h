#pragma once
// A study's response surface: a surface element (a tool of the group "Acelerador", such as the
// neural network LayeredFit) learns, from designs the study has evaluated, the values that the
// solvers linked to it give, and then predicts them. The host chooses what it learns:
// - its inputs are the design variables X, in the study's order, within the variables' bounds;
// - its outputs are the attributes that its solvers give (their output lines, solver by solver),
//   a solver being the surface's when its "NumeroAcelerador" names it (from 1, in the study's
//   order of surfaces). A study with one surface and no solver naming any gives it every solver,
//   as a study written by hand leaves that number at -1;
// - its training pairs are the designs evaluated without error, in the order given.

#include <functional>
#include <string>
#include <vector>

#include "optimisers/core/tpOtimizacao.h"

namespace hostcore {

// One output of a surface: an attribute a solver linked to it gives.
struct TSaidaSuperficie {
  char vetor = 'Y';   // 'Y' a pass-through attribute, 'M' a monitored one
  int indice = 0;     // in its vector, from 0
  std::string nome;   // the attribute's name, or its symbol when it has none
};

// The chart series an element's graphic output names (the first value line of its first property
// of kind itSaidaGrafica: a plan's "DOE", a surface's "AderenciaSuperficie"); empty without one.
std::string SerieGrafica(const TSetupItem& pItem);

// The value of that output in a design's current model.
double ValorSaida(const TSolucaoItem& pProjeto, const TSaidaSuperficie& pSaida);

// The outputs of surface nSuperficie (from 0 in the discipline's list of surfaces).
std::vector<TSaidaSuperficie> SaidasSuperficie(const TDisciplina& pDisciplina, int nSuperficie);

// What one surface learnt and how well it fits the designs it learnt from.
struct TAjusteSuperficie {
  std::string nome;   // the surface element's name
  std::string serie;  // the chart series its fit goes to (its graphic output)
  std::vector<TSaidaSuperficie> saidas;
  std::vector<TSolucaoItem> reais;      // the designs evaluated without error
  std::size_t aprendidos = 0;           // how many of them it learnt from: those whose outputs are finite
  // The same designs with its predictions in place of its outputs (and of the constraints and
  // objectives that read them).
  std::vector<TSolucaoItem> previstos;
  std::vector<double> erroMedio;   // per output: the root of the mean squared difference, over those learnt
  std::vector<double> erroMaximo;  // per output: the largest difference, over those learnt
  // The training was ended by a stop asked of the run: nothing was predicted, previstos and the
  // errors are empty.
  bool interrompido = false;
};

class TSuperficieEstudo {
 public:
  // pPastaArquivos: the folder against which a relative file name of the surface's settings (its
  // workbook export) is taken; empty: the current folder. pIdioma: the language of the failures it
  // raises (1 Portuguese, 2 French, 3 English).
  TSuperficieEstudo(const TDisciplina& pDisciplina, int nSuperficie, const std::string& pPastaArquivos = {},
                    int pIdioma = 3);

  // The training's progress (0 at its end) and its fit chart: the designs with the surface's
  // current predictions, on the surface's series.
  std::function<void(double)> OnProgresso;
  std::function<void(const std::string& pSerie, const TVetorSolucaoItem& pPrevistos)> OnAderencia;
  std::function<void(const std::string&)> OnLog;
  // Whether the run has been asked to stop: asked between the training's epochs, and true ends
  // the training there.
  std::function<bool()> OnParar;

  // Loads the surface's plug-in, trains it on the designs evaluated without error and asks it for
  // its prediction of each; without such designs it says so in the log and trains nothing (the
  // answer has no designs). A training that a stop ends says so in the log, and its answer is
  // marked interrompido. Raises EDllLoadError when the library is no surface, and what the
  // plug-in raises (a workbook export that failed, after the training).
  TAjusteSuperficie Treinar(const std::vector<TSolucaoItem>& pProjetos);

 private:
  // The design with the surface's values pValor(j) in place of its outputs.
  TSolucaoItem ComSaidas(const TSolucaoItem& pProjeto, const std::function<double(int)>& pValor) const;

  const TDisciplina& disciplina_;
  TSetupItem item_;
  std::vector<TSaidaSuperficie> saidas_;
  int idioma_;
};

}  // namespace hostcore

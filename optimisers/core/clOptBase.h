#pragma once
// The base of every optimiser engine. It keeps the engine's copy of the discipline, its common
// settings and its result, dispatches a run or a resumed run to the engine's own procedures,
// and offers what all engines share: the common stop test, the fraction of the evaluation
// budget used, a unique set of start points from the plan and random designs, and wrappers that
// fire the reporting events.
//
// The random generator is seeded once at the start of every run (never before each draw, which
// would repeat values drawn within one clock tick).

#include <string>

#include "framework/Rtti.h"
#include "optimisers/core/clOptEventos.h"

class TOptBase : public TObject, public TOptEventos {
  ORV_CLASSE(TOptBase)
  using EOnMetodoOtimizacao = TEvento<void()>;
  using EOnMetodoResume = TEvento<void()>;

  EOnMetodoOtimizacao fOnMetodoOtimizacao;  // the engine's run procedure
  EOnMetodoResume fOnMetodoResume;          // the engine's resume procedure, when it can resume

  // The common settings, filled by the settings transfer under these names.
  bool CriterioParadaAuto = false;
  bool UsarNAvaliacoesTotais = false;
  bool UsarNAvaliacoesUnicas = false;
  std::int32_t MaxNTryingNewSinglePoints = 0;
  std::int32_t MaxNAvaliacoesTotais = 0;
  std::int32_t MaxNAvaliacoesUnicas = 0;

  TVetorSolucaoItem Otimo;  // the engine's result

  virtual void AdicionarDisciplina(const TDisciplina& pDisciplina);
  virtual void Otimizar(bool pResume);

  // 99 stop asked from outside, 1 evaluation budget, 2 unique-evaluation budget, 3 the whole
  // grid evaluated, 0 go on.
  int ChecaCriterioParada();
  double GetPorcentagemAvaliacoes();
  TVetorSolucaoItem GetPontosIniciais(int nPontos, const std::string& pTexto);
  TVetorSolucaoItem CompletarPontosUnicos(const TVetorSolucaoItem& pPontos, int nPontos, const std::string& pTexto);
  TVetorSolucaoItem GerarPontosAleatorios(int nPontos, const std::string& pTag);
  TSolucaoItem GerarPontoAleatorio(const std::string& pTag);
  TVetorSolucaoItem SortearPontos(const TVetorSolucaoItem& pPontos, int nPontos);

  void AtualizarLog(const std::string& pTexto);
  void AdicionarIteracaoLog(const TDadosIteracao& pDadosIteracao);
  void AtualizarOptStatus(const TOptStatus& pOptStatus);
  void PlotarBarraProgresso(double Valor);

 protected:
  TDisciplina Disciplina;
  TOptStatus LastOptStatus;
  int number_of_Restricoes = 0;
  int number_of_Objetivos = 0;
  TVetorInt sinal_objetivo;
  double PorcentagemProcesso = 0;

 private:
  // GerarPontoAleatorio with the variables' grids read before (once for a batch of points).
  TSolucaoItem PontoAleatorio(const std::string& pTag, const TDisciplina::TGrades& pGrades);
  // The discipline's number of designs on the grids, read from the settings the first time a
  // stop test or a progress measure asks after the discipline was added: the stop rules ask
  // every iteration, and the settings' text does not change during a run.
  double MaxNumeroCombinacoes();

  bool avisouResolucaoZero_ = false;
  bool combinacoesLidas_ = false;
  double maxCombinacoes_ = 0;
};

// The texts of the stop codes 1 to 3.
inline constexpr const char* MensagensParada[] = {
    "Número máximo de soluções avaliadas atingido",
    "Número máximo de soluções únicas avaliadas atingido",
    "Todas as soluções existentes no espaço amostral já foram analisadas"};
// The line an engine logs when it stops: this prefix and the reason.
inline constexpr const char* kCriterioParada = "Critério de parada: ";
// The line an engine logs when a resume finds no saved state it can go on from, and starts again.
inline constexpr const char* kEstadoIncompleto = "Estado salvo incompleto: a otimização recomeça do início";

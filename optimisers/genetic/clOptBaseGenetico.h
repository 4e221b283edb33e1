#pragma once
// The generation driver that the genetic optimisers share. It owns the current and the previous
// population, counts generations, runs a fresh or a resumed run, reports every generation (log
// line, live charts, progress, iteration record, resumable status), applies the stop rules and
// builds the optimum from the individuals of rank 1. It does not breed: each engine plugs its
// procedures into the five events below, and the driver calls them at fixed points of the run.
//
// It also offers the engines what they share: the start population, the random pick of an
// individual, ranking by dominance count, the objective limits of a population, the best
// individual on an objective and the nearest neighbours on an objective. Like every engine it
// never evaluates or compares designs itself: that goes through the caller's events.

#include <functional>
#include <string>
#include <vector>

#include "optimisers/core/clOptBase.h"
#include "optimisers/genetic/tpGenetico.h"

class TOptBaseGenetico : public TOptBase {
  ORV_CLASSE(TOptBaseGenetico)
  using EOnIniciar = TEvento<void()>;
  using EOnReIniciar = TEvento<void()>;
  using EOnFinalizar = TEvento<void()>;
  using EOnGerarPopulacaoInicial = TEvento<TPopulacao(int Tamanho)>;
  using EOnGerarNovaGeracao = TEvento<TPopulacao(const TPopulacao& Matriz)>;

  // Binds the run and resume procedures of the engine base to this driver's.
  TOptBaseGenetico();

  EOnIniciar fOnIniciar;
  EOnReIniciar fOnReIniciar;
  EOnFinalizar fOnFinalizar;
  EOnGerarPopulacaoInicial fOnGerarPopulacaoInicial;
  EOnGerarNovaGeracao fOnGerarNovaGeracao;

  // The genetic settings, filled by the settings transfer under these names.
  std::int32_t TamanhoPopulacao = 0;
  std::int32_t Geracoes = 0;
  double ProbCruzamento = 0;
  double ProbMutacao = 0;
  double IndiceDistribuicaoMutacao = 0;
  bool ManterFilhoPreMutacao = false;
  std::int32_t MaxNTryingNewGeneration = 0;
  bool UsarNTryingsRank1 = false;
  std::int32_t MaxNTryingsRank1 = 0;
  bool UsarNTryingsEqualF = false;
  std::int32_t MaxNTryingsEqualF = 0;

  void AdicionarDisciplina(const TDisciplina& pDisciplina) override;
  void MetodoOtimizacao();
  void MetodoResume();
  // The stop code: the engine base's (99, 1, 2, 3), then 11 generations done, 12 the whole
  // population kept rank 1, 13 the optimum kept constant, 90 the engine ended the run
  // (EncerrarExecucao); 0 go on.
  int ChecaCriterioParadaGenetico();
  // True when the run must stop, after logging why (an outside stop logs nothing).
  bool ChecaParada();
  // The fraction of the run done, 0 to 1; it never goes down during a run.
  double GetPorcentagemProcesso();

 protected:
  TPopulacao PopulacaoInicial(int nTamanho, const std::string& pTexto);
  // A uniform index into the population (-1 when it is empty). The generator is seeded once per
  // run, never here.
  int SortearIndividuo(const TPopulacao& pPopulacao);
  // Sets every individual's Rank to 1 + the number of others that dominate it, in place (the
  // individuals are those of pPopulacao).
  void ContarRanks(const TPopulacao& pPopulacao);
  // The same ranks for a list of designs, element k for design k.
  std::vector<int> Ranks(const TVetorSolucaoItem& pProjetos);
  // ContarRanks, then a copy (its own individuals, sharing the designs).
  TPopulacao CalcularRanks(const TPopulacao& pPopulacao);
  // Per objective, the smallest and the largest finite value; both empty for an empty population.
  void LimitesObjetivos(const TPopulacao& pPopulacao, TVetor& pMinimo, TVetor& pMaximo);
  int MenorRank(const TPopulacao& pPopulacao);
  int MaiorRank(const TPopulacao& pPopulacao);
  int MaiorCrowIndex(const TPopulacao& pPopulacao);
  int IndiceRank(const TPopulacao& pPopulacao, int nRank);
  int IndiceCrowIndex(const TPopulacao& pPopulacao, int nCrowIndex);
  int IndiceMenorRank(const TPopulacao& pPopulacao);
  // The best individual of rank 1 on objective nObjetivo (ties keep the earlier one); the first
  // of the smallest rank when none has rank 1; -1 for an empty population.
  int IndiceMelhorObjetivo(const TPopulacao& pPopulacao, int nObjetivo);
  // The nearest individual of the same rank below (above) individual nIndividuo on objective
  // nObjetivo; without one, the individual just before it (or the first).
  int VizinhoInferior(const TPopulacao& pPopulacao, int nIndividuo, int nObjetivo, const TVetor& pMinimo,
                      const TVetor& pMaximo);
  int VizinhoSuperior(const TPopulacao& pPopulacao, int nIndividuo, int nObjetivo, const TVetor& pMinimo,
                      const TVetor& pMaximo);
  // VizinhoInferior and VizinhoSuperior of every individual at once, element k for individual k:
  // each rank is sorted once on the objective instead of being scanned for every individual.
  void VizinhosObjetivo(const TPopulacao& pPopulacao, int nObjetivo, const TVetor& pMinimo, const TVetor& pMaximo,
                        std::vector<int>& pInferior, std::vector<int>& pSuperior);
  // True when the caller asks the run to stop now.
  bool PararExterno();
  // True while the population handed to the breeding is the one that the engine's last
  // generation returned (not a start or restored one): its designs are on the variables' grids
  // and its ranks are the dominance counts within it, since a reduction that keeps the best
  // ranks keeps every dominator of a design it keeps (dominance is transitive).
  bool PopulacaoDaUltimaGeracao() const { return populacaoPropria_; }
  // Appends the children to the union and puts the new designs on the variables' grids: only
  // the children when the union is on them already (pUniaoNaGrade), otherwise the whole union in
  // one call. With pSemRepetidos, every design whose inputs equal an earlier one's is dropped.
  void AcrescentarFilhos(TPopulacao& pUniao, TPopulacao pFilhos, bool pUniaoNaGrade, bool pSemRepetidos);
  // The same for a union kept as the designs to evaluate, for an engine that needs no marks on
  // them before the evaluation: the children's designs join it without individuals around them.
  void AcrescentarFilhos(TVetorSolucaoItem& pUniao, TPopulacao pFilhos, bool pUniaoNaGrade, bool pSemRepetidos);
  // Ends the run after the generation in progress, for an engine that cannot breed on: that
  // generation is still reported, the optimum built and the engine's end called. The engine logs
  // the reason itself; the stop test adds no line of its own.
  void EncerrarExecucao() { encerrar_ = true; }

  using TFaixa = TDisciplina::TGradeVariavel;
  // "Minimo", "Maximo" and "Resolucao" of the (n+1)-th common (relative) variable, read once
  // when the discipline is added (the operators ask for them for every value they touch, so
  // they are inline).
  TFaixa FaixaX(int n) const { return Disciplina.GradeVariavel(faixas_.Comuns, "VariavelComum", n); }
  TFaixa FaixaV(int n) const { return Disciplina.GradeVariavel(faixas_.Relativas, "VariavelRelativa", n); }

  TPopulacao Populacao;          // the current population
  TPopulacao PopulacaoAnterior;  // the population before the current generation was bred
  TPopulacao Parent_Chromosome, Offspring_Chromosome;  // for engines; the driver leaves them empty
  std::int32_t Generation = 0;   // the current generation (0 before the first)
  TVetor fAverage;               // one 0 per objective
  std::string TagGenetico;       // the engine's tag, on its designs and in its log lines
  double ProbMutacaoPerVariavel = 0;  // ProbMutacao shared among the variables

 private:
  // The designs put on the variables' grids (the caller's grid event, or the discipline's grid
  // without one), handed over so that inputs held by nothing else may change in place.
  TVetorSolucaoItem NaGrade(TVetorSolucaoItem pProjetos);
  // A copy of the population with every design put on the variables' grids.
  TPopulacao NaGrade(TPopulacao pPopulacao);
  void ExecutarGeracoes();
  // pProjetos: the designs of the population, in order.
  void EnviarGraficos(const TVetorSolucaoItem& pProjetos);
  void EnviarIteracao(double pPorcentagem);
  void EnviarStatus(const TVetorSolucaoItem& pProjetos);
  bool CriterioRank1();
  bool CriterioOtimoConstante();
  // The two stagnation counters as the stop test of the generation just bred leaves them when no
  // earlier rule ends the run (a counter whose rule is off stays as it is). Worked out once a
  // generation: the status, sent before the stop test, saves them so, since a resume goes on
  // with the generation after the saved one, past that test.
  struct TContagensEstagnacao {
    std::int32_t Rank1 = 0, OtimoConstante = 0;
  };
  const TContagensEstagnacao& ContagensDaGeracao();
  // The counters and the progress from a saved state's lines 1 to 3, each when it is there and
  // one its run could have reached.
  void RestaurarEstagnacao(const TVetorStr& pDados);
  bool FrenteMantida();
  bool MelhorMantido();
  // The dominance counts of the designs, from the host's confirmation of the guess
  // (unitContagemDominancia); false when the guess cannot be made or the host contradicts it.
  bool ContarPelaPrevisao(const std::vector<const TSolucaoItem*>& pProjetos, std::vector<int>& pContagem);
  // The ranks of n designs, pProjeto(k) the k-th: what ContarRanks sets.
  std::vector<int> Ranks(int n, const std::function<const TSolucaoItem&(int)>& pProjeto);
  // DistanciaEntradas of the discipline, from the ranges read once.
  double DistanciaEntradasFaixas(const TSolucaoItem& a, const TSolucaoItem& b) const;

  std::int32_t nOcurOfRank1 = 0;
  std::int32_t nOcurOfEqualF = 0;
  TContagensEstagnacao contagensGeracao_;
  bool contagensFeitas_ = false;  // contagensGeracao_ holds the current generation's
  // The population before the first resumed generation is the restored one, whose individuals
  // carry no ranks: the constant-optimum test ranks its copy before comparing fronts.
  bool anteriorSemRanks_ = false;
  bool encerrar_ = false;  // set by EncerrarExecucao, cleared when a discipline is added
  bool populacaoPropria_ = false;  // see PopulacaoDaUltimaGeracao
  TDisciplina::TGrades faixas_;  // the grids of the common and of the relative variables
  TVetorStr rotulosPontos_;  // "Ponto 1", "Ponto 2", ... of the last iteration record
};

// The stop code of a run that its engine ended (EncerrarExecucao).
inline constexpr int kEncerradaPeloMotor = 90;

// The texts of the driver's stop codes 11 to 13.
inline constexpr const char* MensagensParadaGenetico[] = {
    "Número de gerações atingido", "Toda a população manteve rank 1 ao longo do processo",
    "A solução ótima se manteve constante ao longo do processo"};

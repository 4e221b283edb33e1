#pragma once
// The records of an optimisation study: a design with its results per solver model
// (TSolucaoItem), one discipline's problem taken from the study's settings (TDisciplina), the
// resumable state of a run (TOptStatus) and the whole problem (TProblema), with the routines
// that copy, compare and measure them. Every Copiar routine makes an independent deep copy.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/tpMatrix.h"
#include "framework/tpSetup.h"

enum TVariavelTipo : std::uint8_t { vtComum, vtRelativa, vtAll };

struct TSolucaoSolver {
  std::string ID_Label;
  TVetor Y;  // one value per AtributoPassagem item
  TVetor M;  // one value per AtributoMonitorado item
  TVetor R;  // one value per constraint
  TVetor G;  // one value per objective
  bool OcorreuErro = false;
  bool Descartada = false;
  bool Viavel = false;
  bool Otimo = false;
  double NivelInviabilidade = 0;
  TVetorStr TagSolver;
};
using TVetorSolucaoSolver = TArray<TSolucaoSolver>;

// A design. A new one holds exactly one empty model, so the current model exists from the start.
struct TSolucaoItem {
  std::int32_t ID = 0;
  std::string Tag;
  std::int32_t Atual = 0;  // index into Models of the current model
  TVetor X;                // common variables
  TVetor V;                // relative variables
  TVetor W;                // a second vector of the relative variables
  TVetor K;                // parameters
  TVetorSolucaoSolver Models{TSolucaoSolver{}};

  TSolucaoSolver& Modelo() const { return Models[Atual]; }
};
using TVetorSolucaoItem = TArray<TSolucaoItem>;

// A constraint or an objective.
struct TSaida {
  double Limite = 0;
  // Constraints: 1 "Maior que", -1 "Menor que", 0 equality. Objectives: 1 "Minimizar", -1 otherwise.
  std::int32_t Sinal = 0;
  TSetupItem Objeto;
};
using TVetorSaida = TArray<TSaida>;

struct TDisciplina {
  TVetorSaida Restricao;
  TVetorSaida Objetivo;
  TSetupGlobal Variaveis, Parametro, Aplicativo, DOE, Procedimento, AtributoPassagem, AtributoMonitorado,
      AtributoRestricao, AtributoObjetivo, Otimizador, Acelerador, Grafico;

  // Fills the lists from the study's items; called once on a new record. The lists are read, not
  // written: their items share their properties with the study's (a study of thousands of
  // variables is not copied for each discipline taken from it). CopiarDisciplina makes a
  // discipline of its own, for a holder that changes it or outlives the study.
  void AdicionarDisciplina(const TSetupGlobal& pDadosGlobais);
  bool IsMonoObjetive() const;
  int GetNivelMaximoSolver() const;
  int GetNivelMaximoVarRelativa() const;
  // The number of distinct designs on the variables' grids (0 without variables).
  double GetMaxNumeroCombinacoes() const;
  double MaximoXVWK(int nVariavel, TVariavelTipo pTipo) const;
  double MinimoXVWK(int nVariavel, TVariavelTipo pTipo) const;
  double DeltaXVWK(int nVariavel, TVariavelTipo pTipo) const;
  double ResolucaoXVWK(int nVariavel, TVariavelTipo pTipo) const;
  bool ExistePontoViavel(const TVetorSolucaoItem& pSolucao) const;
  bool IsPontoViavel(const TSolucaoItem& pSolucao) const;
  bool ChecaRegiaoViavel(const TSolucaoItem& pSolucao) const;
  bool ChecaRestricoes(const TSolucaoItem& pSolucao) const;
  // One value onto a grid; a value more than one step outside the range stays as it is.
  double AjustaEntradaResolucao(double pValor, double pMin, double pMax, double pRes) const;
  double AjustaEntradaResolucao(double pValor, std::string_view pTipoVariavel, int pNumVariavel) const;
  TSolucaoItem AjustaEntradasResolucao(const TSolucaoItem& pSolucao) const;
  TVetorSolucaoItem AjustaEntradasResolucao(const TVetorSolucaoItem& pSolucao) const;
  TSolucaoItem AjustaParametros(const TSolucaoItem& pSolucao) const;
  TVetorSolucaoItem AjustaParametros(const TVetorSolucaoItem& pSolucao) const;
  TSolucaoItem AjustaTamAtributos(const TSolucaoItem& pSolucao) const;
  TVetorSolucaoItem AjustaTamAtributos(const TVetorSolucaoItem& pSolucao) const;
  TSolucaoItem GeraSolucaoViavelDominada(const TSolucaoItem& pSolucaoBase) const;
  TSolucaoItem GeraSolucaoNaoViavel(const TSolucaoItem& pSolucaoBase) const;
  // The model columns as (symbol, caption) rows.
  TMatrizStr GetParametrosModelo() const;

  // "Minimo", "Maximo" or "Resolucao" (line 0, as number) of the (n+1)-th variable of a kind;
  // 0, after the not-found warning, when there is no such variable.
  double PropriedadeVariavel(std::string_view pTipoVariavel, int nVariavel, std::string_view pPropriedade) const;

  struct TGradeVariavel {
    double Minimo, Maximo, Resolucao;
  };
  // The range and grid step of every variable of a kind, in order: read once for a batch of
  // designs, since each reading parses the settings' text.
  std::vector<TGradeVariavel> GradesVariaveis(std::string_view pTipoVariavel) const;
  // How many times GradesVariaveis has read the grids on this thread since it started: work
  // that tests read to see a run read them a fixed number of times, not once per design.
  static std::uint64_t GradesLidas();
  // The grid of value n of a kind from grades read before; a value without its variable reads
  // it as PropriedadeVariavel does (0, with the warning). Inline, for the per-value loops.
  TGradeVariavel GradeVariavel(const std::vector<TGradeVariavel>& pGrades, std::string_view pTipoVariavel,
                               int nVariavel) const {
    if (nVariavel >= 0 && nVariavel < static_cast<int>(pGrades.size())) return pGrades[static_cast<std::size_t>(nVariavel)];
    return GradeDasPropriedades(pTipoVariavel, nVariavel);
  }
  // The grid of variable n of a kind read from the settings (PropriedadeVariavel's reading).
  TGradeVariavel GradeDasPropriedades(std::string_view pTipoVariavel, int nVariavel) const;
  // The grids of the common and of the relative variables, read once for many batches.
  struct TGrades {
    std::vector<TGradeVariavel> Comuns, Relativas;
  };
  TGrades Grades() const;
  // ChecaRegiaoViavel with the grids read before: a caller checking every design of a run reads
  // the settings' text once, not for each design.
  bool ChecaRegiaoViavel(const TSolucaoItem& pSolucao, const TGrades& pGrades) const;
  // AjustaEntradasResolucao with the grids read before. The list and a design's inputs are
  // adjusted in place where pSolucao alone holds them (a list or inputs moved in), copied first
  // where another handle shares them.
  TVetorSolucaoItem AjustaEntradasResolucao(TVetorSolucaoItem pSolucao, const TGrades& pGrades) const;
};
using TVetorDisciplina = TArray<TDisciplina>;

// The resumable state of a run.
struct TOptStatus {
  TVetorStr DadosGerais;
  TVetorSolucaoItem tbDOE, tbHistorico, tbOtimo;
  TVetorSolucaoItem PontosGerais;
  TVetorSolucaoItem PontosEspeciais;
};

struct TProblema {
  TVetorDisciplina D;
  bool Modificado = false;
  bool Fechado = false;
  bool Protegido = false;
  bool EmProcessamento = false;
  std::string Arquivo;
};

struct TAnaliseSolucao {
  TSolucaoItem Solucao;
  bool OcorreuErro = false;
  bool Descartada = false;
  bool Viavel = false;
  TVetorStr TagSolver;
  TVetor Resultado;
  TVetorBool IsAtual;
};
using TVetorAnaliseSolucao = TArray<TAnaliseSolucao>;

void CopiarSolucaoSolver(TSolucaoSolver& pDestino, const TSolucaoSolver& pOrigem);
void CopiarVetorSolucaoSolver(TVetorSolucaoSolver& pDestino, const TVetorSolucaoSolver& pOrigem);
void CopiarSolucaoItem(TSolucaoItem& pDestino, const TSolucaoItem& pOrigem);
void CopiarVetorSolucaoItem(TVetorSolucaoItem& pDestino, const TVetorSolucaoItem& pOrigem);
void CopiarSaida(TSaida& pDestino, const TSaida& pOrigem);
void CopiarDisciplina(TDisciplina& pDestino, const TDisciplina& pOrigem);
void CopiarOptStatus(TOptStatus& pDestino, const TOptStatus& pOrigem);
void LimparOptStatus(TOptStatus& pOptStatus);
void AdicionarSolucaoItem(TVetorSolucaoItem& pVetor, const TSolucaoItem& pItem);
void AdicionarVetorSolucaoItem(TVetorSolucaoItem& pVetor, const TVetorSolucaoItem& pItens);
void RemoverSolucaoItem(TVetorSolucaoItem& pVetor, int nIndice);
// The indices, in order, of the designs that no earlier kept design equals (IsEntradaIgual, or
// IsSolucaoIgual when pComTodos): the first of equal designs is kept. The same answer as
// comparing every pair, found in about linear time without a sort: designs are compared only
// when the sums of their values lie close enough for every value to be equal within 1e-8.
std::vector<int> IndicesDistintos(int nSolucoes, const std::function<const TSolucaoItem&(int)>& pSolucao,
                                  bool pComTodos);
void RemoverSolucoesRepetidas(TVetorSolucaoItem& pDestino, const TVetorSolucaoItem& pOrigem);
void RemoverEntradasRepetidas(TVetorSolucaoItem& pDestino, const TVetorSolucaoItem& pOrigem);
bool IsSolucaoIgual(const TSolucaoItem& a, const TSolucaoItem& b);
bool IsEntradaIgual(const TSolucaoItem& a, const TSolucaoItem& b);
bool ExisteSolucao(const TSolucaoItem& pItem, const TVetorSolucaoItem& pVetor);
bool ExisteEntrada(const TSolucaoItem& pItem, const TVetorSolucaoItem& pVetor);
double DistanciaEntradas(const TDisciplina& pDisciplina, const TSolucaoItem& a, const TSolucaoItem& b);
double DistanciaObjetivoInfinita(const TSolucaoItem& a, const TSolucaoItem& b, int nObjetivo);
double DistanciaObjetivo(const TSolucaoItem& a, const TSolucaoItem& b, int nObjetivo);
double DistanciaObjetivoNormalizada(const TSolucaoItem& a, const TSolucaoItem& b, int nObjetivo,
                                    const TVetor& pMinimo, const TVetor& pMaximo);
double DistanciaObjetivosNormalizada(const TSolucaoItem& a, const TSolucaoItem& b, const TVetor& pMinimo,
                                     const TVetor& pMaximo);
double DistanciaObjetivos(const TSolucaoItem& a, const TSolucaoItem& b);
bool IsEntradaDistinta(const TDisciplina& pDisciplina, const TSolucaoItem& a, const TSolucaoItem& b);
void SolucaoItemToVetor(TVetor& v, const TSolucaoItem& pSolucao);
TCubo VetorSolucaoItemToCubo(const TVetorSolucaoItem& pSolucoes);
void SolucaoItemToVetorStr(TVetorStr& v, const TSolucaoItem& pSolucao);
TMatrizStr VetorSolucaoItemToMatrizStr(const TVetorSolucaoItem& pSolucoes);
void CopiarProblema(TProblema& pDestino, const TProblema& pOrigem);
bool IsProblemaSemSolverReservado(const TProblema& pProblema);

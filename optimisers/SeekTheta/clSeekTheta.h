#pragma once
// The modified complex engine ("Box Modificado"), for studies with one objective. It spreads
// evaluated start points over several complexes (sets of points), runs a short search of
// reflections and contractions in each, keeps the complex whose best point dominates the
// others, and then runs the long search on that complex alone. Points are compared only through
// the caller's OnA_Domina_B; each centroid, reflected and contracted point is evaluated alone.
// The state reported after every cycle lets a run resume.
//
// The integer settings are published as numbers and rounded, because the settings store keeps
// several of them as real values ("3.0"). Settings that leave nothing to search (no complex, a
// complex of fewer than two points) and a start pool that comes back short end the run with a
// log line instead of dividing by zero or drawing from an empty pool.

#include <cstdint>
#include <string>

#include "optimisers/core/clOptBase.h"

namespace SeekTheta {

class TMBA : public TOptBase {
  ORV_CLASSE(TMBA)
  struct TComplex {
    TVetorSolucaoItem Pontos;  // the evaluated points
    TSolucaoItem Centroide;    // centroid of the points other than the worst, evaluated
    TSolucaoItem Refletido;    // this cycle's trial point (reflected, then maybe contracted)
    TSolucaoItem Otimo;        // the best point found in this complex
    std::int32_t Maximo = 0;   // index of the worst point
    std::int32_t Minimo = 0;   // index of the best point
  };

  TMBA();
  void AdicionarDisciplina(const TDisciplina& pDisciplina) override;
  // The points of a complex for that discipline's variables (NPontosComplexUsed), without taking
  // the discipline: the model check needs only this.
  void ContarPontosComplexo(const TDisciplina& pDisciplina);
  int GetNumeroPontosUsed() const { return NPontosComplexUsed; }
  // The model check: one objective only.
  TVetorStr VerificarViabilidade(const TSetupGlobal& pDados);
  // Why the settings leave nothing to search, or empty.
  std::string ImpedimentoConfiguracao() const;

  std::int32_t ComplexoUtilizado = -1;  // the complex of the long search; -1 while none is chosen
  std::int32_t NPontosComplexUsed = 0;
  std::int32_t NCiclosAtual = 0;
  std::int32_t NCiclosTotal = 0;
  std::int32_t fNPontosComplexo = 0;
  std::int32_t fNComplexosIniciais = 0;
  std::int32_t fMaxContracoes = 0;
  std::int32_t fCiclosAvaliacao = 0;
  std::int32_t fMaxCiclos = 0;
  std::int32_t fCiclosConvergencia = 0;
  bool fNPontosComplexoPadrao = false;
  TArray<TComplex> Complexos;

 private:
  // While a resumed run goes again through the cycles of an initial search that the stopped run
  // had begun: the cycles whose state that run saved.
  std::int32_t CiclosSalvos = 0;
  // A restored long-search state goes on with its run of cycles: its cycles and convergence count.
  bool fRetomarCiclos = false;
  std::int32_t fCiclosAtualSalvo = 0;
  std::int32_t fConvergenciaSalva = 0;

  void MetodoBoxMod();
  void MetodoBoxModResume();
  bool RestaurarEstado();
  int BuscaInicial(int n);
  bool PreencherComplexos(int n);
  void BuscaLonga();
  // One complex's run of cycles; false when a stop was asked before it began.
  bool Ciclos(int a, bool pBuscaInicial);
  void Ciclo(TComplex& c);
  TSolucaoItem Refletir(const TSolucaoItem& p, const TSolucaoItem& q, double alfa) const;
  bool DominaAlgum(const TComplex& c, const TSolucaoItem& ponto);
  void MarcarExtremos(TComplex& c);
  double Progresso(int a, int nConvergencia, bool pBuscaInicial);
  int CodigoParada(const TComplex& c, int nConvergencia, bool pBuscaInicial);
  void Graficos(const TComplex& c, double pProgresso);
  // Charts, the iteration record and, unless a stop was asked, the resume state.
  void Relatar(const TComplex& c, int nConvergencia);
  // The stop test after a cycle, logged as the long search logs it; true when the run ends.
  bool Parou(const TComplex& c, int nConvergencia, bool pBuscaInicial);
  bool PararPedido();

  // The integer settings as the settings transfer sets them: numbers, rounded.
  template <std::int32_t TMBA::*Campo>
  double LerInteiro() const;
  template <std::int32_t TMBA::*Campo>
  void GravarInteiro(double pValor);
};

}  // namespace SeekTheta

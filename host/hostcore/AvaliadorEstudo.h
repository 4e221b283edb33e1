#pragma once
// The host's evaluation machinery for one discipline: designs get their parameters and the final
// values of their relative variables, then the evaluation steps run in order, passing their
// outputs downstream; constraints and objectives take the values of the attributes they are
// linked to; feasibility and the infeasibility level follow. A design evaluated before (same
// inputs on the variables' grids, same parameters) is answered from the record of its first
// evaluation: no model runs twice for the same design.

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "host/hostcore/EtapaAvaliacao.h"

namespace hostcore {

class TAvaliadorEstudo {
 public:
  // The final values W of the relative variables (by default W = V).
  using TAjusteVariaveis = std::function<TVetorSolucaoItem(const TVetorSolucaoItem&)>;

  explicit TAvaliadorEstudo(const TDisciplina& pDisciplina);
  void AdicionarEtapa(std::unique_ptr<TEtapaAvaliacao> pEtapa);
  int NumEtapas() const { return static_cast<int>(etapas_.size()); }
  void SetAjusteVariaveis(TAjusteVariaveis pAjuste) { ajuste_ = std::move(pAjuste); }

  // Evaluates a batch: one evaluated design per design sent, in the same order.
  TVetorSolucaoItem Analisar(const TVetorSolucaoItem& pSolucoes);
  // A design already evaluated (recovered from an earlier run) joins the record without running.
  void Lembrar(const TSolucaoItem& pSolucao);

  int NumAvaliacoesTotais() const { return totais_; }
  int NumAvaliacoesUnicas() const { return static_cast<int>(historico_.size()); }
  // Every distinct design evaluated, in the order of its first evaluation, numbered from 1.
  const std::vector<TSolucaoItem>& Historico() const { return historico_; }
  // Called with every design evaluated for the first time.
  std::function<void(const TSolucaoItem&)> OnNovaAvaliacao;

  const TDisciplina& Disciplina() const { return disciplina_; }

 private:
  struct TGrade {
    double minimo, maximo, resolucao;
  };
  // The design's identity: its inputs on the variables' grids and its parameters.
  std::vector<double> Chave(const TSolucaoItem& s) const;
  TSolucaoItem Avaliar(const TSolucaoItem& pSolucao);
  void CalcularSaidas(TSolucaoItem& s) const;

  TDisciplina disciplina_;
  std::vector<std::unique_ptr<TEtapaAvaliacao>> etapas_;
  TAjusteVariaveis ajuste_;
  std::vector<TGrade> gradesX_, gradesV_;
  std::map<std::vector<double>, std::size_t> indice_;  // inputs and parameters -> history position
  std::vector<TSolucaoItem> historico_;
  int totais_ = 0;
};

// True when design a is better than design b: a feasible design beats an infeasible one, of two
// infeasible designs the less infeasible wins, and of two feasible designs a dominates b when it
// is no worse in every objective (minimised or maximised by its sign) and better in one.
bool DominaSolucao(const TDisciplina& pDisciplina, const TSolucaoItem& a, const TSolucaoItem& b);

}  // namespace hostcore

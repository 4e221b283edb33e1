#pragma once
// The host's evaluation machinery for one discipline: designs get their parameters and the final
// values of their relative variables, then the evaluation steps run in order, passing their
// outputs downstream; constraints and objectives take the values of the attributes they are
// linked to; feasibility and the infeasibility level follow. A design evaluated before (same
// inputs on the variables' grids, same parameters) is answered from the record of its first
// evaluation: no model runs twice for the same design.

#include <functional>
#include <memory>
#include <vector>

#include "host/hostcore/EtapaAvaliacao.h"
#include "host/hostcore/HistoricoProjetos.h"

namespace hostcore {

class TAvaliadorEstudo {
 public:
  // The final values W of the relative variables (by default W = V).
  using TAjusteVariaveis = std::function<TVetorSolucaoItem(const TVetorSolucaoItem&)>;

  explicit TAvaliadorEstudo(const TDisciplina& pDisciplina);
  void AdicionarEtapa(std::unique_ptr<TEtapaAvaliacao> pEtapa);
  int NumEtapas() const { return static_cast<int>(etapas_.size()); }
  void SetAjusteVariaveis(TAjusteVariaveis pAjuste) { ajuste_ = std::move(pAjuste); }

  // Evaluates a batch: one evaluated design per design sent, in the same order, each carrying
  // its number in the record (a design met before, the number of its first evaluation).
  TVetorSolucaoItem Analisar(const TVetorSolucaoItem& pSolucoes);
  // A design already evaluated (recovered from an earlier run) joins the record without running.
  void Lembrar(const TSolucaoItem& pSolucao);

  int NumAvaliacoesTotais() const { return totais_; }
  int NumAvaliacoesUnicas() const { return historico_.Tamanho(); }
  // Every distinct design evaluated, in the order of its first evaluation, numbered from 1.
  const THistoricoProjetos& Projetos() const { return historico_; }
  // The same designs as a list (rebuilt on each call).
  std::vector<TSolucaoItem> Historico() const;
  // Called with every design evaluated for the first time, and after each batch.
  std::function<void(const TSolucaoItem&)> OnNovaAvaliacao;
  std::function<void()> OnLoteAvaliado;

  const TDisciplina& Disciplina() const { return disciplina_; }
  // How many distinct designs failed, and why the first one did ("<step>: <reason>").
  int NumFalhas() const { return falhas_; }
  const std::string& PrimeiraFalha() const { return primeiraFalha_; }

 private:
  struct TGrade {
    double minimo, maximo, resolucao;
  };
  // Where each output of a step goes: 'Y' or 'M' and the index, or 0 for an output not kept.
  struct TDestino {
    char vetor;
    int indice;
  };
  struct TParte {
    const double* valores;
    int n;
  };
  // The design's identity, into chave: its inputs X and V on the variables' grids and its
  // parameters K.
  void Chave(const TParte (&partes)[3], std::vector<double>& chave) const;
  void Chave(const TSolucaoItem& s, std::vector<double>& chave) const;
  void ChaveGuardada(int posicao, std::vector<double>& chave) const;
  // The history position of the design with that identity (whose hash is pHash, see Espalhar),
  // or -1 and the free slot of the table.
  int Procurar(const std::vector<double>& chave, std::uint32_t pHash, std::size_t& vaga) const;
  // Puts the design last added to the history, of hash pHash, into the free slot vaga.
  void Indexar(std::size_t vaga, std::uint32_t pHash);
  // A copy of the design with the parameters' values and a place for every result.
  TSolucaoItem Preparar(const TSolucaoItem& pSolucao) const;
  // Evaluates the design (the evaluator's own) in place.
  void Avaliar(TSolucaoItem& s);
  void CalcularSaidas(TSolucaoItem& s) const;

  TDisciplina disciplina_;
  std::vector<std::unique_ptr<TEtapaAvaliacao>> etapas_;
  TAjusteVariaveis ajuste_;
  std::vector<TGrade> gradesX_, gradesV_;
  TVetor parametros_;  // the values K of the discipline's parameters
  std::vector<std::vector<TDestino>> destinos_;  // per step, read once from its output symbols
  // The designs by identity: an open-addressing table whose slots hold a design's hash in the
  // high 32 bits and its history position + 1 in the low ones (0: a free slot). With the hash at
  // hand, a search reads back only the designs of the same hash and a growing table none.
  std::vector<std::uint64_t> tabela_;
  mutable std::vector<double> chave_, chaveGuardada_, partes_;
  THistoricoProjetos historico_;
  int totais_ = 0;
  int falhas_ = 0;
  std::string primeiraFalha_;
};

// How far value v of a constraint lies beyond its limit: 0 when the constraint is met ("Igual a"
// within 0.001).
double ExcessoRestricao(const TSaida& pRestricao, double v);

// True when design a is better than design b: a feasible design beats an infeasible one, of two
// infeasible designs the less infeasible wins, and of two feasible designs a dominates b when it
// is no worse in every objective (minimised or maximised by its sign) and better in one.
bool DominaSolucao(const TDisciplina& pDisciplina, const TSolucaoItem& a, const TSolucaoItem& b);

}  // namespace hostcore

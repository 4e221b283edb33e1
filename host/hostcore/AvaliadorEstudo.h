#pragma once
// The host's evaluation machinery for one discipline: designs get their parameters and the final
// values of their relative variables, then the evaluation steps run in order, passing their
// outputs downstream; constraints and objectives take the values of the attributes they are
// linked to; feasibility and the infeasibility level follow. A design evaluated before (same
// inputs on the variables' grids, same parameters) is answered from the record of its first
// evaluation: no model runs twice for the same design.

#include <algorithm>
#include <array>
#include <atomic>
#include <functional>
#include <memory>
#include <vector>

#include "host/hostcore/CadeiaEtapas.h"
#include "host/hostcore/HistoricoProjetos.h"
#include "host/hostcore/ProgramasExecucao.h"
#include "host/hostcore/SlotsAnalise.h"
#include "plans/base/PontosPlano.h"

namespace hostcore {

class TAvaliadorEstudo {
 public:
  // The final values W of the relative variables (by default W = V).
  using TAjusteVariaveis = std::function<TVetorSolucaoItem(const TVetorSolucaoItem&)>;

  explicit TAvaliadorEstudo(const TDisciplina& pDisciplina);
  // The same with the discipline handed over instead of copied.
  explicit TAvaliadorEstudo(TDisciplina&& pDisciplina);
  void AdicionarEtapa(std::unique_ptr<TEtapaAvaliacao> pEtapa) { cadeia_.AdicionarEtapa(std::move(pEtapa)); }
  int NumEtapas() const { return cadeia_.NumEtapas() + numEtapasSlots_; }
  // The new designs of each batch go to these analysis slots, pNumEtapas steps each, instead of
  // the evaluator's own steps.
  void SetSlots(std::unique_ptr<TSlotsAnalise> pSlots, int pNumEtapas);
  TSlotsAnalise* Slots() const { return slots_.get(); }
  // The evaluator's own steps, run in this process.
  TCadeiaEtapas& Cadeia() { return cadeia_; }
  void SetAjusteVariaveis(TAjusteVariaveis pAjuste) { ajuste_ = std::move(pAjuste); }

  // Evaluates a batch: one evaluated design per design sent, in the same order, each carrying
  // its number in the record (a design met before, the number of its first evaluation). With
  // analysis slots the new designs are evaluated at the same time, but recorded, numbered and
  // reported (OnNovaAvaliacao) in the batch's order, as the evaluator's own steps would: the
  // record does not depend on the number of slots. A stop during the batch raises
  // EParadaAvaliacao; the designs recorded by then stay recorded.
  TVetorSolucaoItem Analisar(const TVetorSolucaoItem& pSolucoes);
  // A design already evaluated (recovered from an earlier run) joins the record without running.
  void Lembrar(const TSolucaoItem& pSolucao);
  // The same for a resume's designs read back from the record in its order: each is stored at
  // once, and they are indexed together by IndexarRecuperados, whose walk of the table fetches
  // its slots ahead instead of waiting on memory for each design (a resume may read a million).
  // Until then they are not found.
  void Recuperar(const TSolucaoItem& pSolucao);
  // The same for a design given as a record's line holds it (see THistoricoProjetos::Adicionar):
  // its identity is read from its values where they lie.
  void Recuperar(const std::array<std::uint32_t, 8>& pTamanhos, const double* pValores, std::uint8_t pBandeiras, double pNivel);
  // Indexes the designs recovered since the last call. Returns the number (from 1) of the first
  // that repeats the inputs of a design before it exactly, or 0: the evaluator never records a
  // design twice, so such a record is damaged. A design whose inputs differ from an earlier one's
  // but that the grid makes the same design (recorded so by an older build) stays recovered, and
  // the earlier one is the one found. pPrevistos, when known, is how many designs the run will hold in all (a
  // resumed plan's size): the table is sized for them at once (for at most twice the designs
  // held, as a plan may ask for more than it gives) instead of being rebuilt larger as the
  // remaining designs arrive.
  int IndexarRecuperados(std::size_t pPrevistos = 0);
  // Whether the design of inputs pEntradas (pNumX common values, then pNumV relative ones) and
  // the discipline's parameters was evaluated before; if so it counts as an evaluation, as
  // Analisar would count it, without a design being built. pProvavel, the position in the
  // history where the design is likely to be (a plan's i-th design is the record's i-th when
  // the plan was evaluated in order), is compared first, value by value, sparing the search.
  bool AvaliadoAntes(const double* pEntradas, int pNumX, int pNumV, int pProvavel = -1);
  // The history position (from 0) of the design of inputs pEntradas, found as AvaliadoAntes finds
  // it, or -1 when it was never evaluated; nothing is counted.
  int PosicaoAvaliada(const double* pEntradas, int pNumX, int pNumV, int pProvavel = -1);
  // The recorded designs' inputs in their order, as a plan's designs of pNumX common then pNumV
  // relative values, up to the first design of other counts or other parameters: a resumed plan
  // compares its first designs with them, the comparison by position that AvaliadoAntes makes
  // first, and gives only the designs from the first that differs.
  TPontosPlano EntradasRegistradas(int pNumX, int pNumV) const;
  // The plan's first pNum designs, found equal to the recorded ones at their place, count as
  // evaluations, as AvaliadoAntes counts each.
  void ContarAvaliacoes(int pNum) { totais_ += pNum; }
  // A resume from the optimiser's state saved when the run had made pAvaliacoes evaluations and
  // recorded pProjetos designs, the run's designs since then recovered already: the run's count
  // goes on as if it had not stopped. It holds pAvaliacoes, less the evaluations of the batches
  // made only of the state's designs that the resumed optimiser asks for, in the order the run
  // first asked them and through all of them, before any other batch (one that starts its search
  // again asks again, in order, for what it asked before, and counts it again as it asks), and
  // each design recorded after the state once until the resumed optimiser asks for it again.
  // Other batches are asked as the unbroken run asks them: their designs of the state count (a
  // genetic optimiser's population beside its children, or children that are designs of the
  // state).
  void RetomarContagem(int pAvaliacoes, int pProjetos);

  int NumAvaliacoesTotais() const {
    return totais_ + (retomadaAberta_ ? std::max(0, retomadaBase_ - retomadaRepetidas_) : 0) + naoPedidos_;
  }
  int NumAvaliacoesUnicas() const { return historico_.Tamanho(); }
  // Every distinct design evaluated, in the order of its first evaluation, numbered from 1.
  const THistoricoProjetos& Projetos() const { return historico_; }
  // The same designs as a list (rebuilt on each call).
  std::vector<TSolucaoItem> Historico() const;
  // Called with every design evaluated for the first time, and after each batch.
  std::function<void(const TSolucaoItem&)> OnNovaAvaliacao;
  std::function<void()> OnLoteAvaliado;
  // Asked between the designs of a batch that the evaluator's own steps evaluate: true stops the
  // batch there (EParadaAvaliacao), as a stop stops the slots, so that a stop waits for the design
  // under way only, not for a batch of slow designs.
  std::function<bool()> OnParar;
  // The programs that the evaluator's own steps start (noted before the steps are loaded).
  void SetProgramas(std::unique_ptr<TProgramasExecucao> pProgramas) { programas_ = std::move(pProgramas); }
  // A stop asked while a design is under way in this process (from inside the solver's wait,
  // where the window's messages are handled, or from another thread): the programs the run
  // started are ended, so that a design that waits on a program that hangs comes back at once.
  // Such a design is not recorded: the batch stops there (EParadaAvaliacao), and a resume
  // evaluates it again. Without a design under way, nothing is done here.
  void PararProjetoEmCurso();

  const TDisciplina& Disciplina() const { return disciplina_; }
  // The language of the failures the evaluator finds itself (1 Portuguese, 2 French, 3 English):
  // the run's.
  int Idioma = 3;
  // How many distinct designs failed, and why the first one did ("<step>: <reason>").
  int NumFalhas() const { return falhas_; }
  const std::string& PrimeiraFalha() const { return primeiraFalha_; }

 private:
  struct TParte {
    const double* valores;
    int n;
  };
  // The design's identity, into chave: its inputs X and V on the variables' grids and its
  // parameters K.
  void Chave(const TParte (&partes)[3], std::vector<double>& chave) const;
  void Chave(const TSolucaoItem& s, std::vector<double>& chave) const;
  void ChaveGuardada(int posicao, std::vector<double>& chave) const;
  // Whether the designs at history positions a and b have exactly the same inputs (X, V and K).
  bool MesmasEntradasGuardadas(int a, int b) const;
  // The hash of the design's identity (Espalhar's of its key), worked out without the key.
  std::uint32_t HashDaChave(const TSolucaoItem& s) const;
  // The history position of the design with that identity (whose hash is pHash, see Espalhar),
  // or -1 and the free slot of the table.
  int Procurar(const std::vector<double>& chave, std::uint32_t pHash, std::size_t& vaga) const;
  // Puts the design last added to the history, of hash pHash, into the free slot vaga.
  void Indexar(std::size_t vaga, std::uint32_t pHash);
  // Makes the table large enough to hold pProjetos designs at most half full.
  void Dimensionar(std::size_t pProjetos);
  // A copy of the design with the parameters' values and a place for every result.
  TSolucaoItem Preparar(const TSolucaoItem& pSolucao) const;
  // Evaluates the design (the evaluator's own, of identity pChave and hash pHash) in place.
  void Avaliar(TSolucaoItem& s, const std::vector<double>& pChave, std::uint32_t pHash);
  // The batch's new designs in the slots.
  void AnalisarEmSlots(TVetorSolucaoItem& pPreparadas);
  // A design evaluated by the steps (pAvaliado) or failed (pMotivo): its outputs, its number,
  // the record; vaga is the free place in the table for its identity.
  void Registrar(TSolucaoItem& s, bool pAvaliado, const std::string& pMotivo, std::size_t vaga, std::uint32_t pHash);
  void CalcularSaidas(TSolucaoItem& s) const;

  TDisciplina disciplina_;
  TCadeiaEtapas cadeia_;
  std::unique_ptr<TSlotsAnalise> slots_;
  std::unique_ptr<TProgramasExecucao> programas_;
  std::atomic<bool> emProjeto_{false};  // the evaluator's own steps are evaluating a design
  int numEtapasSlots_ = 0;
  TAjusteVariaveis ajuste_;
  TDisciplina::TGrades grades_;  // the variables' ranges and grids, read once
  TVetor parametros_;  // the values K of the discipline's parameters
  // The designs by identity: an open-addressing table whose slots hold a design's hash in the
  // high 32 bits and its history position + 1 in the low ones (0: a free slot). With the hash at
  // hand, a search reads back only the designs of the same hash and a growing table none.
  std::vector<std::uint64_t> tabela_;
  TBlocosValores<std::uint32_t> hashesRecuperados_;  // of the designs recovered and not indexed yet
  mutable std::vector<double> chave_, chaveGuardada_, partes_;
  // How many designs ahead of its turn a design's slot in the table is fetched, and the
  // identities of the designs fetched so (kept from batch to batch: an optimiser may send one
  // design a batch).
  static constexpr int kAdiante = 2;
  std::vector<double> chavesAdiante_[kAdiante + 1];
  THistoricoProjetos historico_;
  int totais_ = 0;
  // A resume's count (RetomarContagem): the evaluations and designs of the state, and the
  // evaluations of those designs asked for again so far, open until a later design is asked for;
  // which of the designs recorded after the state were asked for again (from the state's count
  // on), and how many were not.
  bool retomadaAberta_ = false;
  int retomadaBase_ = 0, retomadaProjetos_ = 0, retomadaRepetidas_ = 0;
  int retomadaUltimo_ = 0;  // the highest record number among the designs asked again so far
  std::vector<char> pedidosAposEstado_;
  int naoPedidos_ = 0;
  // Takes the evaluated designs (numbered in the record) into the resume's count.
  void ContarRetomada(const TVetorSolucaoItem& pAvaliadas);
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

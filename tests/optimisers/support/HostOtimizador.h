#pragma once
// The caller's side of an optimiser run, as the optimisation process and the host answer it
// together: designs evaluated by a test function or by an analytic problem with constraints,
// dominance, feasibility, evaluation counts, a stop rule, and a record of everything the
// optimiser reports.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "host/hostcore/PluginHost.h"
#include "optimisers/core/clDllOpt.h"
#include "tests/optimisers/support/ProblemasAnaliticos.h"
#include "tests/optimisers/support/ProblemasTeste.h"

namespace hostteste {

class TAvaliador {
 public:
  // Every design feasible, every objective minimised.
  explicit TAvaliador(problemas::TFuncao pFuncao) : funcao_(std::move(pFuncao)) {}
  // The problem's constraints and objective sign decide feasibility and dominance.
  explicit TAvaliador(const problemas::TProblemaAnalitico& pProblema) : analitico_(pProblema) {}

  // The answers to the optimiser's questions.
  TVetorSolucaoItem Analisar(const TVetorSolucaoItem& pSolucoes);
  bool Domina(const TSolucaoItem& a, const TSolucaoItem& b) const;
  double Inviabilidade(const TSolucaoItem& s) const { return analitico_ ? analitico_->Inviabilidade(s) : 0; }
  bool Parar() { return pararQuando && pararQuando(*this); }
  // The plan's designs; the first call of a run seeds the generator when a seed is set (the
  // engine seeds it from the clock as the run starts, just before).
  TVetorSolucaoItem Doe();
  int Unicas() const { return distintos_.Tamanho(); }
  // True when a line of the log equals pTexto.
  bool Registrou(const std::string& pTexto) const;
  // The number of log lines that begin with pInicio.
  int ContarLinhas(const std::string& pInicio) const;

  // What the test sets up.
  TVetorSolucaoItem plano;
  std::optional<std::uint64_t> semente;
  std::function<bool(const TAvaliador&)> pararQuando;
  // Every batch kept in lotes and ajustes (the benchmarks time the optimiser without them).
  bool registrarLotes = true;

  // What the run reported.
  std::vector<std::string> log;
  std::vector<TDadosIteracao> iteracoes;
  TOptStatus ultimoStatus;
  std::vector<std::pair<std::string, TVetorSolucaoItem>> graficos;
  std::vector<TVetorSolucaoItem> lotes;    // every batch sent for evaluation, as sent
  std::vector<TVetorSolucaoItem> ajustes;  // every batch sent to the variables' grids
  std::vector<double> progresso;
  int avaliacoes = 0;

 private:
  problemas::TFuncao funcao_;
  std::optional<problemas::TAvaliador> analitico_;
  // The distinct inputs evaluated, by their values (-0 and 0 count as one), kept side by side
  // in one array and found through an open-addressing table of entry numbers: no allocation per
  // design.
  class TEntradas {
   public:
    void InserirTodas(const TVetorSolucaoItem& pLote);
    int Tamanho() const { return static_cast<int>(hashes_.size()); }

   private:
    void Inserir(const double* v, std::size_t n, std::uint64_t h);
    void Crescer();
    std::vector<double> valores_;          // entry k at [inicio_[k], inicio_[k + 1])
    std::vector<std::size_t> inicio_{0};
    std::vector<std::uint64_t> hashes_;    // entry k's hash, to grow the table without reading values
    std::vector<std::uint64_t> tabela_;    // slots (see Vaga); a power of two long
    std::vector<std::uint64_t> hashesLote_;  // the hashes of the batch being inserted
  };
  TEntradas distintos_;
  int proximoID_ = 1;
};

// Binds the events that an optimiser and the optimisation process share by name and kind to
// the evaluator.
template <class C> void LigarEventosComuns(C& o, TAvaliador& a) {
  o.fOnGetNumAvaliacoesTotais = [&a] { return a.avaliacoes; };
  o.fOnGetNumAvaliacoesUnicas = [&a] { return a.Unicas(); };
  o.fOnAtualizarLog = [&a](const std::string& t) { a.log.push_back(t); };
  o.fOnAdicionarIteracaoLog = [&a](const TDadosIteracao& d) { a.iteracoes.push_back(d); };
  // The records share what they are handed: the optimisers never write into a design or a
  // status they have reported (they breed from copies), so no deep copy is needed.
  o.fOnAtualizarOptStatus = [&a](const TOptStatus& s) { a.ultimoStatus = s; };
  o.fOnGetLastOptStatus = [&a] { return a.ultimoStatus; };
  o.fOnGetDoe = [&a] { return a.Doe(); };
  o.fOnCalcularNivelInviabilidade = [&a](const TSolucaoItem& s, bool) { return a.Inviabilidade(s); };
  o.fOnA_Domina_B = [&a](const TSolucaoItem& x, const TSolucaoItem& y) { return a.Domina(x, y); };
  o.fOnPlotarBarraProgresso = [&a](double p) { a.progresso.push_back(p); };
  o.fOnPlotarGrafico = [&a](const std::string& id, const TVetorSolucaoItem& s) { a.graficos.emplace_back(id, s); };
}

// Binds an optimiser's events as the optimisation process binds them: the discipline answers
// the grid and range questions, the evaluator everything else.
void LigarOtimizador(TDllOpt& pOtimizador, TAvaliador& pAvaliador, const TDisciplina& pDisciplina);

// The hybrid genetic optimiser loaded from the program folder, its tool registered.
class TSeekHybrid {
 public:
  TSeekHybrid();
  TDllOpt& Otimizador() const;
  const TSetupItem& Registrado() const;
  // One run on the discipline, configured by its optimiser item: events bound, Iniciar,
  // Otimizar; the optimum.
  TVetorSolucaoItem Executar(TAvaliador& pAvaliador, const TDisciplina& pDisciplina, bool pResume);

 private:
  std::unique_ptr<hostcore::TPlugin> plugin_;
};

// The discipline of a study of pVariaveis and nObjetivos optimised by SeekHybrid with pValores.
TDisciplina Disciplina(const TSeekHybrid& pOtimizador, const std::vector<problemas::TVariavel>& pVariaveis,
                       int nObjetivos, std::initializer_list<std::pair<const char*, const char*>> pValores);

}  // namespace hostteste

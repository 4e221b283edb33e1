/*
 * Plays the host for an optimiser plugin so that tests can run it and inspect what it did.
 * TSeekHybrid creates the plugin and Executar drives a run; LigarOtimizador routes the plugin's
 * callbacks to a TAvaliador, which evaluates the solutions and records batches, log, status and
 * progress. The callbacks hold the evaluator by reference, so it must outlive any use of the
 * optimiser that may call them.
 */
#include "tests/optimisers/SeekHybrid/HostOtimizador.h"

#include "framework/Random.h"

namespace hostteste {

TVetorSolucaoItem TAvaliador::Analisar(const TVetorSolucaoItem& pSolucoes) {
  lotes.push_back(pSolucoes);
  TVetorSolucaoItem avaliados;
  CopiarVetorSolucaoItem(avaliados, pSolucoes);
  for (TSolucaoItem& s : avaliados) {
    // Counts repeated points too, whereas distintos_ is keyed on the X values alone.
    ++avaliacoes;
    distintos_.insert(std::vector<double>(s.X.begin(), s.X.end()));
    // The counter is a member, so IDs run on from one batch to the next.
    s.ID = proximoID_++;
    s.Modelo().G = funcao_(s.X);
    s.Modelo().Viavel = true;
  }
  return avaliados;
}

bool TAvaliador::Domina(const TSolucaoItem& a, const TSolucaoItem& b) const {
  return problemas::Domina(a.Modelo().G, b.Modelo().G);
}

TVetorSolucaoItem TAvaliador::Doe() {
  // Reseeding on each request, when a seed is set, makes later draws from this generator start
  // from the same state.
  if (semente) RandSeed(*semente);
  return plano;
}

void LigarOtimizador(TDllOpt& o, TAvaliador& a, const TDisciplina& pDisciplina) {
  // The two callbacks that need the problem definition share ownership of this copy, so it lives
  // as long as they do, whatever happens to pDisciplina.
  auto disciplina = std::make_shared<TDisciplina>();
  CopiarDisciplina(*disciplina, pDisciplina);
  o.fOnChecaPararExterno = [&a] { return a.Parar(); };
  o.fOnGetNumAvaliacoesTotais = [&a] { return a.avaliacoes; };
  o.fOnGetNumAvaliacoesUnicas = [&a] { return a.Unicas(); };
  o.fOnAtualizarLog = [&a](const std::string& t) { a.log.push_back(t); };
  o.fOnAdicionarIteracaoLog = [&a](const TDadosIteracao& d) { a.iteracoes.push_back(d); };
  o.fOnAtualizarOptStatus = [&a](const TOptStatus& s) {
    // Starts from a fresh status so that nothing of the previous one can remain beside the copied
    // values.
    a.ultimoStatus = TOptStatus();
    CopiarOptStatus(a.ultimoStatus, s);
  };
  o.fOnGetLastOptStatus = [&a] { return a.ultimoStatus; };
  o.fOnGetDoe = [&a] { return a.Doe(); };
  o.fOnAjustarResolucaoVariaveis = [&a, disciplina](const TVetorSolucaoItem& s) {
    a.ajustes.push_back(s);
    return disciplina->AjustaEntradasResolucao(s);
  };
  o.fOnAnalisarPontos = [&a](const TVetorSolucaoItem& s) { return a.Analisar(s); };
  o.fOnChecaRegiaoViavel = [disciplina](const TSolucaoItem& s) { return disciplina->ChecaRegiaoViavel(s); };
  // Constant zero agrees with Analisar, which marks all solutions as feasible.
  o.fOnCalcularNivelInviabilidade = [](const TSolucaoItem&, bool) { return 0.0; };
  o.fOnA_Domina_B = [&a](const TSolucaoItem& x, const TSolucaoItem& y) { return a.Domina(x, y); };
  o.fOnPlotarBarraProgresso = [&a](double p) { a.progresso.push_back(p); };
  o.fOnPlotarGrafico = [&a](const std::string& id, const TVetorSolucaoItem& s) { a.graficos.emplace_back(id, s); };
}

TSeekHybrid::TSeekHybrid() : plugin_(hostcore::CriarPlugin("Otimizador\\SeekHybrid.dll", {})) {}

// The cast to a reference throws std::bad_cast if the plugin's object is not a TDllOpt.
TDllOpt& TSeekHybrid::Otimizador() const { return dynamic_cast<TDllOpt&>(plugin_->Objeto()); }

const TSetupItem& TSeekHybrid::Registrado() const { return plugin_->Setup().Item[0]; }

TVetorSolucaoItem TSeekHybrid::Executar(TAvaliador& pAvaliador, const TDisciplina& pDisciplina, bool pResume) {
  TDllOpt& otimizador = Otimizador();
  // The callbacks are connected first, so they are already in place when Iniciar and Otimizar run.
  // pDisciplina must hold at least one optimiser setup, since Item[0] is used.
  LigarOtimizador(otimizador, pAvaliador, pDisciplina);
  otimizador.Iniciar(pDisciplina.Otimizador.Item[0]);
  otimizador.Otimizar(pDisciplina, pResume);
  return otimizador.Otimo;
}

TDisciplina Disciplina(const TSeekHybrid& pOtimizador, const std::vector<problemas::TVariavel>& pVariaveis,
                       int nObjetivos, std::initializer_list<std::pair<const char*, const char*>> pValores) {
  TDisciplina d;
  d.AdicionarDisciplina(
      problemas::Estudo(pVariaveis, nObjetivos, problemas::Configurar(pOtimizador.Registrado(), pValores)));
  return d;
}

}  // namespace hostteste

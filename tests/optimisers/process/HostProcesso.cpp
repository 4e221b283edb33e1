/*
 * Runs an optimisation process plugin in a test, with an analytical problem as the evaluation.
 * Preparar creates the plugin and connects its callbacks to the host's log, counters and batch
 * list; Executar then runs it, so Preparar has to come first. What the callbacks collect stays in
 * the host for the tests to read.
 */
#include "tests/optimisers/process/HostProcesso.h"

#include <algorithm>

namespace hostteste {

TSetupItem ItemOtimizador(const std::string& pBiblioteca,
                          std::initializer_list<std::pair<const char*, const char*>> pValores) {
  auto otimizador = hostcore::CriarPlugin(pBiblioteca, hostcore::TRespostasHost());
  TSetupItem item = otimizador->Setup().GetItem(0);
  for (const auto& [id, valor] : pValores) item.SetPropriedadeValor(id, TVetorStr{valor});
  return item;
}

TDisciplina Disciplina(const problemas::TProblemaAnalitico& pProblema, const TSetupItem& pOtimizador) {
  TSetupGlobal estudo = pProblema.Estudo;
  estudo.AdicionarItem(pOtimizador);
  TDisciplina d;
  d.AdicionarDisciplina(estudo);
  return d;
}

THostProcesso::THostProcesso(const problemas::TProblemaAnalitico& pProblema) : Avaliador(pProblema) {}

TintProcesso& THostProcesso::Processo() const { return dynamic_cast<TintProcesso&>(plugin_->Objeto()); }

void THostProcesso::Preparar(const TVetorDisciplina& pDisciplinas, bool pSemAvaliacao) {
  plugin_ = hostcore::CriarPlugin("Processo\\RunImprove.dll", hostcore::TRespostasHost());
  TintProcesso& p = Processo();
  p.Iniciar(plugin_->Setup().GetItem(0));
  p.fOnAtualizarLog = [this](const std::string& t) { Log.push_back(t); };
  p.fOnAdicionarIteracaoLog = [this](const TDadosIteracao& d) {
    ++Iteracoes;
    UltimaIteracao = d;
  };
  // The status is held by the host and Preparar does not clear it, so preparing again and running
  // with pResume hands back the last one.
  p.fOnAtualizarOptStatus = [this](const TOptStatus& s) {
    UltimoStatus = TOptStatus();
    CopiarOptStatus(UltimoStatus, s);
  };
  p.fOnGetLastOptStatus = [this] { return UltimoStatus; };
  p.fOnGetNumAvaliacoesTotais = [this] { return Avaliador.Totais; };
  p.fOnGetNumAvaliacoesUnicas = [this] { return Avaliador.Unicas(); };
  // A negative PararApos turns the stop off; with 40 the poll answers yes once the total reaches
  // 40.
  p.fOnChecaPararByUser = [this] { return PararApos >= 0 && Avaliador.Totais >= PararApos; };
  p.fOnA_Domina_B = [this](const TSolucaoItem& a, const TSolucaoItem& b) { return Avaliador.Domina(a, b); };
  if (!pSemAvaliacao)
    p.fOnAnalisarPontos = [this](const TVetorSolucaoItem& pontos, double) {
      // The batch is copied before it is evaluated, so Lotes keeps the designs as they were sent.
      TVetorSolucaoItem lote;
      CopiarVetorSolucaoItem(lote, pontos);
      Lotes.push_back(lote);
      return Avaliador.Avaliar(pontos);
    };
  p.AdicionarDisciplinas(pDisciplinas);
}

void THostProcesso::Executar(bool pResume) { Processo().Executar(TVetorDisciplina(), pResume); }

bool THostProcesso::Registrou(const std::string& pTexto) const {
  return std::find(Log.begin(), Log.end(), pTexto) != Log.end();
}

// rfind from position 0 can match only at the start of a line; an empty pInicio counts every line.
int THostProcesso::ContarLinhas(const std::string& pInicio) const {
  return static_cast<int>(
      std::count_if(Log.begin(), Log.end(), [&](const std::string& l) { return l.rfind(pInicio, 0) == 0; }));
}

}  // namespace hostteste

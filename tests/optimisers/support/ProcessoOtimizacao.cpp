#include "tests/optimisers/support/ProcessoOtimizacao.h"

namespace hostteste {

TRunImprove::TRunImprove() : plugin_(hostcore::CriarPlugin("Processo\\RunImprove.dll", {})) {}

TintProcesso& TRunImprove::Processo() const { return dynamic_cast<TintProcesso&>(plugin_->Objeto()); }

// The host's side of the process events; the process itself answers the grid and range
// questions from its copy of the discipline.
void TRunImprove::Preparar(TAvaliador& a, const TVetorDisciplina& pDisciplinas) {
  TintProcesso& p = Processo();
  LigarEventosComuns(p, a);
  p.fOnChecaPararByUser = [&a] { return a.Parar(); };
  p.fOnAnalisarPontos = [&a](const TVetorSolucaoItem& s, double) { return a.Analisar(s); };
  p.Iniciar(plugin_->Setup().Item[0]);
  p.AdicionarDisciplinas(pDisciplinas);
}

void TRunImprove::Executar(bool pResume) { Processo().Executar(TVetorDisciplina(), pResume); }

void TRunImprove::Executar(TAvaliador& pAvaliador, const TDisciplina& pDisciplina, bool pResume) {
  Preparar(pAvaliador, TVetorDisciplina{pDisciplina});
  Executar(pResume);
}

TVetorSolucaoItem UltimoGrafico(const TAvaliador& pAvaliador, const std::string& pID) {
  for (auto g = pAvaliador.graficos.rbegin(); g != pAvaliador.graficos.rend(); ++g)
    if (g->first == pID) return g->second;
  return TVetorSolucaoItem();
}

}  // namespace hostteste

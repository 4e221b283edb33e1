// The optimiser's events are met by name (CopiarEventos hands a caller's handlers to an engine),
// so the names the contract publishes stay exactly these, in contract order.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "optimisers/core/clDllOpt.h"
#include "optimisers/core/clOptBase.h"

namespace {
std::vector<std::string> NomesPublicados(TClass pClasse) {
  std::vector<std::string> nomes;
  for (const TPropInfo& p : pClasse->Propriedades) nomes.push_back(p.Nome);
  return nomes;
}
}  // namespace

TEST(OptEventos, ThePluginAndTheEnginePublishTheFifteenEventsInContractOrder) {
  const std::vector<std::string> eventos = {
      "OnChecaPararExterno", "OnGetNumAvaliacoesTotais", "OnGetNumAvaliacoesUnicas", "OnAtualizarLog",
      "OnAdicionarIteracaoLog", "OnAtualizarOptStatus", "OnGetLastOptStatus", "OnGetDoe",
      "OnAjustarResolucaoVariaveis", "OnAnalisarPontos", "OnChecaRegiaoViavel", "OnCalcularNivelInviabilidade",
      "OnA_Domina_B", "OnPlotarBarraProgresso", "OnPlotarGrafico"};
  EXPECT_EQ(NomesPublicados(TDllOpt::ClassInfo()), eventos);
  std::vector<std::string> motor = NomesPublicados(TOptBase::ClassInfo());
  motor.resize(eventos.size());  // the engine's own properties follow the events
  EXPECT_EQ(motor, eventos);
}

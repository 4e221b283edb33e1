// The process's events are met by name (the host's handlers travel from the plug-in to its
// engines with CopiarEventos), so the names the contract publishes stay exactly these, in
// contract order.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "optimisers/process/intProcesso.h"

TEST(ProcessoEventos, TheContractPublishesItsSeventeenEventsInContractOrder) {
  const std::vector<std::string> eventos = {
      "OnChecaPararByUser", "OnGetNumAvaliacoesTotais", "OnGetNumAvaliacoesUnicas", "OnAtualizarLog",
      "OnAdicionarIteracaoLog", "OnAtualizarOptStatus", "OnGetLastOptStatus", "OnGetDoe",
      "OnCalcularNivelInviabilidade", "OnA_Domina_B", "OnAnalisarPontos", "OnAdaptarSuperficie",
      "OnVerificarAderencia", "OnTraducao", "OnAtualizaConsumoMemoria", "OnPlotarBarraProgresso",
      "OnPlotarGrafico"};
  std::vector<std::string> publicados;
  for (const TPropInfo& p : TintProcesso::ClassInfo()->Propriedades) publicados.push_back(p.Nome);
  EXPECT_EQ(publicados, eventos);
}

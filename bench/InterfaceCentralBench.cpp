// The central area during a run: 10,000 history items added one call at a time, as an optimiser
// reports its designs, with the history scrolling to each inserted item and three PlotPlane charts
// in the results area, off screen, the event loop run every 100 items. Prints items per second
// (aim: 2,000 or more), best of three runs.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>

#include "bench/OffscreenApplication.h"
#include "maininterface/MainDesk/clInterfaceCentral.h"
#include "maininterface/basedll/inBaseDLL.h"
#include "platform/Forms.h"

namespace {

using Relogio = std::chrono::steady_clock;

TSetupItem Descrito(const char* pID, const char* pDescricao, const char* pResolucao) {
  TSetupItem item;
  item.ID = pID;
  item.AdicionarPropriedade("Descricao", "Descricao", TVetorStr{pDescricao}, itTexto);
  if (pResolucao) item.AdicionarPropriedade("Resolucao", "Resolucao", TVetorStr{pResolucao}, itReal);
  return item;
}

// Two common variables, one objective and three PlotPlane charts.
TProblema Problema() {
  TDisciplina d;
  d.Variaveis.AdicionarItem(Descrito("VariavelComum", "x1", "0.0001"));
  d.Variaveis.AdicionarItem(Descrito("VariavelComum", "x2", "0.0001"));
  d.Objetivo.Append(TSaida{0, 1, Descrito("Objetivo", "f", nullptr)});
  TBaseDLL plotplane("Grafico\\PlotPlane.dll");
  for (int i = 0; i < 3; ++i) d.Grafico.AdicionarItem(plotplane.DllBase->Setup.GetItem(0));
  TProblema p;
  p.D.Append(d);
  return p;
}

TVetorSolucaoItem Projeto(int pID) {
  TSolucaoItem s;
  s.ID = pID;
  s.X = TVetor{pID * 0.5, pID * 0.25};
  s.Models[0].G = TVetor{static_cast<double>(pID % 97)};
  s.Models[0].Viavel = pID % 3 != 0;
  return TVetorSolucaoItem{s};
}

double ItensPorSegundo(const TProblema& pProblema, int pItens) {
  platform::TForm form(nullptr);
  form.SetBounds(0, 0, 1000, 646);
  form.Show();
  MainDesk::TInterfaceCentral central(&form, 0, 0, 1000, 646);
  central.Mostrar();
  central.ProcessoIniciado(false, pProblema);
  central.Selecionar(MainDesk::kViewOutput);
  platform::Application->ProcessMessages();
  const auto inicio = Relogio::now();
  for (int i = 1; i <= pItens; ++i) {
    central.AdicionarItemHistorico("Disciplina0", Projeto(i));
    if (i % 100 == 0) platform::Application->ProcessMessages();
  }
  central.ProcessoFinalizado(false);
  platform::Application->ProcessMessages();
  const double segundos = std::chrono::duration<double>(Relogio::now() - inicio).count();
  if (central.GetTotalItensHistorico("Disciplina0") != pItens) std::printf("history holds the wrong number of items\n");
  return pItens / segundos;
}

}  // namespace

int main() {
  orvbench::StartOffscreenApplication();
  const TProblema problema = Problema();
  constexpr int kItens = 10000;
  double melhor = 0;
  for (int vez = 0; vez < 3; ++vez) melhor = std::max(melhor, ItensPorSegundo(problema, kItens));
  std::printf("central area, %d AdicionarItemHistorico during a run (auto-scroll, three PlotPlane charts): "
              "%.0f items/s (aim 2,000)\n",
              kItens, melhor);
  return 0;
}

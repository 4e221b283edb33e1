// TrendWall's four graphs refreshed with a run's whole history: SubstituirGraficosDados of
// 100,000 designs (aim: under 200 ms for one refresh of all four graphs), and the same history
// given once through PlotarGraficos. Each row: ID, variable, two objectives, a constraint, the
// infeasibility level and the feasibility flag; a third of the designs are infeasible.
#include <chrono>
#include <cstdio>
#include <map>
#include <memory>
#include <string>

#include "bench/OffscreenApplication.h"
#include "monitors/contracts/intEvolucaoMultiGrafico.h"
#include "platform/Forms.h"

using namespace platform;

int main() {
  orvbench::StartOffscreenApplication();
  auto form = std::make_unique<TForm>(nullptr);
  form->SetBounds(0, 0, 900, 600);
  form->Show();
  auto graficos = std::make_unique<TEvolucaoMultiGraficoDll>(form.get(), 0, 0, 900, 600);
  TintEvolucaoMultiGrafico& g = *graficos->DllEvolucaoMultiGrafico;
  static const std::map<std::string, int> colunas = {
      {"ID", 0},         {"VariavelComum1", 1},     {"Objetivo1", 2}, {"Objetivo2", 3},
      {"Restricao1", 4}, {"NivelInviabilidade", 5}, {"Viavel", 6},    {"Total", 7}};
  g.fOnGetIndexParametro = [](const std::string& id) {
    const auto it = colunas.find(id);
    return it == colunas.end() ? -1 : it->second;
  };
  g.fOnGetRestricaoLimite = [](int) { return 0.5; };
  g.fOnGetListVariaveisComuns = [] { return TVetorStr{"x"}; };
  g.fOnGetListObjetivos = [] { return TVetorStr{"f", "g"}; };
  g.fOnGetListRestricoes = [] { return TVetorStr{"r"}; };
  g.Preparar();
  g.Mostrar();
  g.AdicionarGraficoEvolution();
  g.AdicionarGraficoPareto();
  g.AdicionarGraficoCorrelation();
  g.AdicionarGraficoNivelInviabilidade();
  Application->ProcessMessages();

  constexpr int kLinhas = 100000;
  TMatriz linhas;
  linhas.SetLength(kLinhas);
  for (int i = 0; i < kLinhas; ++i) {
    const double t = double(i) / kLinhas;
    linhas[i] = TVetor{double(i + 1), t, 1 - t, t * t, t, i % 3 ? 0.0 : 0.3, i % 3 ? 1.0 : 0.0};
  }
  const TCubo historico{linhas};

  for (int vez = 0; vez < 3; ++vez) {
    const auto inicio = std::chrono::steady_clock::now();
    g.SubstituirGraficosDados("AnaliseNova", historico);
    const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();
    std::printf("TrendWall: SubstituirGraficosDados of %d rows over 4 graphs: %.1f ms\n", kLinhas, s * 1e3);
  }
  g.Resetar();
  g.AdicionarGraficoEvolution();
  g.AdicionarGraficoPareto();
  g.AdicionarGraficoCorrelation();
  g.AdicionarGraficoNivelInviabilidade();
  const auto inicio = std::chrono::steady_clock::now();
  g.PlotarGraficos("AnaliseNova", historico);
  const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();
  std::printf("TrendWall: PlotarGraficos of %d rows over 4 graphs: %.1f ms\n", kLinhas, s * 1e3);
  graficos.reset();
  return 0;
}

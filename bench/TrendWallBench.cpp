// TrendWall's four graphs fed with a run's history, off screen:
// - one refresh: SubstituirGraficosDados of 100,000 designs (aim: under 200 ms for all four
//   graphs; the graphs of the tabs not shown keep the data until their tab is chosen, which is
//   timed too), and the same history given once through PlotarGraficos. Each row: ID, variable, two
//   objectives, a constraint, the infeasibility level and the feasibility flag; a third of the
//   designs are infeasible;
// - the study: the formula analysis that host_bench runs (examples/lowdisc.study, 200,000
//   designs; the first argument sets another number), bare and with TrendWall's four graphs
//   refreshed with the whole history once a second of a 50,000-designs-a-second run, that is
//   after every 50,000 new designs (aim: the run at most 10 % slower). This in-process analysis
//   runs several times faster than such a run, so the cost is also given as a share of it.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>

#include "bench/OffscreenApplication.h"
#include "framework/clRegional.h"
#include "host/hostcore/ExecucaoEstudo.h"
#include "monitors/contracts/intEvolucaoMultiGrafico.h"
#include "platform/Forms.h"

using namespace platform;

namespace {

using Relogio = std::chrono::steady_clock;

double Segundos(Relogio::time_point inicio) { return std::chrono::duration<double>(Relogio::now() - inicio).count(); }

// TrendWall on a shown form with its four graphs, answering the host's questions from a table
// of columns.
struct TParede {
  std::unique_ptr<TForm> form = std::make_unique<TForm>(nullptr);
  std::unique_ptr<TEvolucaoMultiGraficoDll> graficos;
  std::map<std::string, int> colunas;

  TParede(std::map<std::string, int> pColunas, TVetorStr pVariaveis, TVetorStr pObjetivos, TVetorStr pRestricoes)
      : colunas(std::move(pColunas)) {
    form->SetBounds(0, 0, 900, 600);
    form->Show();
    graficos = std::make_unique<TEvolucaoMultiGraficoDll>(form.get(), 0, 0, 900, 600);
    TintEvolucaoMultiGrafico& g = G();
    g.fOnGetIndexParametro = [this](const std::string& id) {
      const auto it = colunas.find(id);
      return it == colunas.end() ? -1 : it->second;
    };
    g.fOnGetRestricaoLimite = [](int) { return 0.5; };
    g.fOnGetListVariaveisComuns = [pVariaveis] { return pVariaveis; };
    g.fOnGetListObjetivos = [pObjetivos] { return pObjetivos; };
    g.fOnGetListRestricoes = [pRestricoes] { return pRestricoes; };
    g.Preparar();
    g.Mostrar();
    AdicionarQuatro();
    Application->ProcessMessages();
  }
  TintEvolucaoMultiGrafico& G() { return *graficos->DllEvolucaoMultiGrafico; }
  void AdicionarQuatro() {
    G().AdicionarGraficoEvolution();
    G().AdicionarGraficoPareto();
    G().AdicionarGraficoCorrelation();
    G().AdicionarGraficoNivelInviabilidade();
  }
};

void UmaAtualizacao() {
  TParede parede({{"ID", 0},
                  {"VariavelComum1", 1},
                  {"Objetivo1", 2},
                  {"Objetivo2", 3},
                  {"Restricao1", 4},
                  {"NivelInviabilidade", 5},
                  {"Viavel", 6},
                  {"Total", 7}},
                 TVetorStr{"x"}, TVetorStr{"f", "g"}, TVetorStr{"r"});
  TintEvolucaoMultiGrafico& g = parede.G();
  constexpr int kLinhas = 100000;
  TMatriz linhas;
  linhas.SetLength(kLinhas);
  for (int i = 0; i < kLinhas; ++i) {
    const double t = double(i) / kLinhas;
    linhas[i] = TVetor{double(i + 1), t, 1 - t, t * t, t, i % 3 ? 0.0 : 0.3, i % 3 ? 1.0 : 0.0};
  }
  const TCubo historico{linhas};

  for (int vez = 0; vez < 3; ++vez) {
    const auto inicio = Relogio::now();
    g.SubstituirGraficosDados("AnaliseNova", historico);
    std::printf("TrendWall: SubstituirGraficosDados of %d rows over 4 graphs: %.1f ms\n", kLinhas,
                Segundos(inicio) * 1e3);
  }
  // The graphs of the tabs not chosen keep the history until they show: hiding the chosen tab
  // (the last graph added) makes the tab bar choose the next graph, which is then fed and painted.
  for (const char* id : {"Inviabilidade", "Evolution", "Pareto"}) {
    const auto escolha = Relogio::now();
    g.ExibirAba(id, false);
    Application->ProcessMessages();
    std::printf("TrendWall: the next graph's tab chosen after that refresh: %.1f ms\n", Segundos(escolha) * 1e3);
  }
  for (const char* id : {"Inviabilidade", "Evolution", "Pareto"}) g.ExibirAba(id, true);
  g.Resetar();
  parede.AdicionarQuatro();
  const auto inicio = Relogio::now();
  g.PlotarGraficos("AnaliseNova", historico);
  std::printf("TrendWall: PlotarGraficos of %d rows over 4 graphs: %.1f ms\n", kLinhas, Segundos(inicio) * 1e3);
}

int gProjetos = 200000;
constexpr int kProjetosPorSegundo = 50000;  // host_bench's whole run, files written

// The study's analysis; with a wall, every design evaluated becomes a history row (ID, x, y,
// distance, infeasibility level, feasibility) and the wall is refreshed with the whole history
// after every kProjetosPorSegundo designs and at the end. The refreshes are counted.
double Analise(TParede* pParede, int* pProjetos, int* pAtualizacoes) {
  TSetupGlobal estudo = hostcore::LerEstudo(std::string(ORV_SOURCE_DIR) + "/examples/lowdisc.study");
  estudo.SetPropriedadeValor("PlanLowDisc", "NumeroPontos", TVetorStr{IntToTexto(gProjetos)});
  for (int n = 1; n <= 2; ++n) estudo.SetPropriedadeValor("VariavelComum", n, "Resolucao", TVetorStr{"0.0001"});
  hostcore::TExecucaoEstudo execucao(estudo);
  TMatriz historico;
  int desdeAtualizacao = 0;
  *pAtualizacoes = 0;
  auto atualizar = [&] {
    pParede->G().SubstituirGraficosDados("AnaliseNova", TCubo{historico});
    desdeAtualizacao = 0;
    ++*pAtualizacoes;
  };
  if (pParede) {
    execucao.Avaliador().OnNovaAvaliacao = [&](const TSolucaoItem& p) {
      const TSolucaoSolver& m = p.Modelo();
      historico.Append(TVetor{double(p.ID), p.X.Length() > 0 ? p.X[0] : 0, p.X.Length() > 1 ? p.X[1] : 0,
                              m.G.Length() > 0 ? m.G[0] : 0, m.NivelInviabilidade, m.Viavel ? 1.0 : 0.0});
      ++desdeAtualizacao;
    };
    execucao.Avaliador().OnLoteAvaliado = [&] {
      if (desdeAtualizacao >= kProjetosPorSegundo) atualizar();
    };
  }
  const auto inicio = Relogio::now();
  execucao.Executar(false, TOptStatus());
  if (pParede && desdeAtualizacao > 0) atualizar();
  Application->ProcessMessages();
  const double tempo = Segundos(inicio);
  *pProjetos = execucao.Avaliador().NumAvaliacoesUnicas();
  return tempo;
}

void EstudoComParede() {
  int projetos = 0, atualizacoes = 0;
  double bare = 1e9, alimentado = 1e9;
  Analise(nullptr, &projetos, &atualizacoes);  // warms the libraries and the caches
  for (int vez = 0; vez < 3; ++vez) {
    bare = std::min(bare, Analise(nullptr, &projetos, &atualizacoes));
    // The study has one objective: Pareto is given it on both axes, so that all four graphs
    // plot every design.
    TParede parede({{"ID", 0},
                    {"VariavelComum1", 1},
                    {"VariavelComum2", 2},
                    {"Objetivo1", 3},
                    {"Objetivo2", 3},
                    {"NivelInviabilidade", 4},
                    {"Viavel", 5},
                    {"Total", 6}},
                   TVetorStr{"x", "y"}, TVetorStr{"distance", "distance, again"}, TVetorStr{});
    alimentado = std::min(alimentado, Analise(&parede, &projetos, &atualizacoes));
  }
  const double duracao = double(projetos) / kProjetosPorSegundo;
  std::printf("analysis of %d designs: bare %.3f s (%.0f designs/s), with TrendWall refreshed %d times %.3f s: %+.1f %%\n",
              projetos, bare, projetos / bare, atualizacoes, alimentado, (alimentado / bare - 1) * 100);
  std::printf("TrendWall's cost: %.3f s, %.1f %% of the %.1f s that run takes at %d designs a second\n",
              alimentado - bare, (alimentado - bare) / duracao * 100, duracao, kProjetosPorSegundo);
}

}  // namespace

int main(int argc, char** argv) {
  orvbench::StartOffscreenApplication();
  if (argc > 1) gProjetos = std::atoi(argv[1]);
  UmaAtualizacao();
  EstudoComParede();
  return 0;
}

// A large plan study run inside the workbench as a user runs it, at about 10,000 and 100,000
// designs, each step's processor time at both sizes and their ratio (near 10 is linear, near 100
// quadratic). The study: a low-discrepancy plan of two variables on a grid of 0.0001 through the
// formula solver, drawn on the flowchart with a 2D chart of the plan's designs (series "DOE"),
// saved as a project and opened in the workbench; then the same plan under a neural-network
// response surface trained 500 cycles (its fit plotted at the 500th and at the end).
// For each, in a child process of its own per size:
// - the same study run by the host alone (no workbench): the evaluations' own cost;
// - the run in the workbench (the content's run command, as F5), all of it;
// - the run's end steps again, each on its own, as the run's end calls them with the run's
//   designs: the plan's end in the results area (DoeDone), the plan's chart (PlotarGrafico of the
//   series "DOE"), the optimum marked in the history, the log's two charts;
// - the project saved (what Ctrl+S runs), the workbench closed, the project opened in a fresh one;
// - the history fed again with as many designs (renumbered after the run's) in batches of 16, as a
//   fast run sends them, into the history read back.
// Argument "filho" runs one child; "plano" or "superficie" runs only that study.
//
// Measured on this machine (8 cores shared with other builds, load average 10 to 14), 10,000 and
// 100,000 designs: the plan alone ran in 1.43 s and 17.2 s inside the workbench (ratio 12; the
// host alone 10 ms and 70 ms), about 70 % of it repainting the results area after each batch of
// 16 designs sent to the history (6,250 repaints of 2.3 ms); with the batches paced by time (ExecucaoWorkbench.cpp) 0.32 s and
// 2.7 s, of which the recovery copy at the run's end takes about 1.5 s and the history's feeding
// about 0.6 s. Its end's steps again: DoeDone 5 and 33 ms, the plan's chart 2 and 19 ms, the
// optimum 3 and 19 ms. The save 0.16 to 0.27 s and 2.8 to 2.9 s (ratio 10 to 18 between runs:
// the machine's load), two thirds of it the chart's 2,000,000 lines (20 a design), which cost
// about four times a history line each; the open 0.25 to 0.34 s and 1.4 to 1.9 s; the history fed
// again 12 and 150 to 220 ms. Under the response surface: the host alone 1.0 s and 14 to 16 s
// (the training), the run in the workbench 3.2 s and 28.9 s before, 2.1 s and 20.8 s after; the
// save (two charted series) 0.25 to 0.29 s and 4.5 to 5.7 s; peak memory 160 and 500 MB (the
// plan), 210 and 810 MB (the surface).
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "bench/MedidaProcesso.h"
#include "bench/OffscreenApplication.h"
#include "bench/RazaoTamanhos.h"
#include "examples/Desenho.h"
#include "examples/ProjetoFluxograma.h"
#include "framework/RttiRegistro.h"
#include "framework/clPropriedades.h"
#include "framework/tpGrafico.h"
#include "host/desk/AreaTrabalho.h"
#include "host/desk/ArquivoProjeto.h"
#include "host/desk/ExecucaoWorkbench.h"
#include "host/desk/Workbench.h"
#include "host/hostcore/ExecucaoEstudo.h"
#include "host/hostcore/VerificacaoEstudo.h"
#include "maininterface/intInterface.h"
#include "platform/Paths.h"
#include "platform/TempFolder.h"

namespace {

const char* const kAba = hostdesk::kAbaDisciplina;
constexpr int kLote = 16;  // the designs a fast run sends the history at a time

// The plan (node 2) of pPontos designs over x and y in [0, 1] on a grid of 0.0001 (fine enough to
// hold 100,000 distinct designs), f = (x - 0.3)^2 + (y - 0.7)^2 minimised; with pSuperficie the
// procedure is the interpolation and a neural network stands over the formula.
TDesenho Estudo(int pPontos, bool pSuperficie) {
  TDesenho d{
      {
          {"Disciplina", 620, 60, {}},
          {pSuperficie ? "Interpolacao" : "Analises", 480, 60, {}},
          {"PlanLowDisc", 340, 60, {{"NumeroPontos", std::to_string(pPontos)}}},
          {"VariavelComum", 60, 200, {{"Descricao", "x"}, {"Minimo", "0"}, {"Maximo", "1"}, {"Resolucao", "0.0001"}}},
          {"VariavelComum", 60, 320, {{"Descricao", "y"}, {"Minimo", "0"}, {"Maximo", "1"}, {"Resolucao", "0.0001"}}},
          {"EvalAlgebra", 220, 260, {{"Input", "(x - 0.3)^2 + (y - 0.7)^2"}, {"Resultado", "f"}}},
          {"AtributoPassagem", 380, 260, {{"Descricao", "f"}}},
          {"Objetivo", 540, 260, {{"Descricao", "f"}, {"Sinal", "Minimizar"}}},
      },
      {{2, 1}, {1, 0}, {3, 5}, {4, 5}, {5, 6}, {6, 7}},
      {{"X1", "x"}, {"X2", "y"}, {"Y1", "f"}},
  };
  if (pSuperficie) {
    d.nos.push_back({"LayeredFit",
                     220,
                     160,
                     {{"Descricao", "net"},
                      {"NumeroEntradas", "2"},
                      {"NumeroSaidas", "1"},
                      {"NumeroCamadas", "1"},
                      {"NumeroNeuroniosPorCamada", "6"},
                      {"LimiteCiclosTreinamento", "500"},
                      {"LimiteErroMaximo", "0"}}});
    d.ligacoes.push_back({8, 5, 3, 1});
  }
  return d;
}

// A series of marks alone, cleared at each plotting.
TSerie Serie(const char* pID, const char* pDescricao, const char* pSerie) {
  TSerie s = GerarSerie(pID, pDescricao);
  s.nSerie = pSerie;
  s.Linha.Plotar = false;
  s.Plotagem = ptLast;
  return s;
}

// The study drawn with a chart of f over x: the plan's designs and, with a surface, its fit.
TVetorStr Projeto(int pPontos, bool pSuperficie) {
  return ProjetoDesenhado([&](const std::function<TVetorStr(const TMatrizStr&)>& pComando,
                              const std::function<TSetupGlobal()>& pDados) {
    Desenhar(Estudo(pPontos, pSuperficie), pComando, pDados);
    const int grafico = pDados().GetTotalItens();
    pComando(TMatrizStr{{"AdicionarControle"}, {"PlotPlane"}, {"620"}, {"200"}});
    const TVetorEixo eixos{GerarEixo("Eixo1", "x", "VariavelComum 1", 0, 1, false, true, true),
                           GerarEixo("Eixo2", "f", "Objetivo 1", 0, 1.5, false, true, true)};
    TVetorSerie series{Serie("Serie1", "f", "DOE")};
    if (pSuperficie) series.Append(Serie("Serie2", "f (net)", "AderenciaSuperficie"));
    for (const auto& [id, valor] :
         {std::pair{"Eixos", TMegaValue(rtti::TypeInfo<TEixo>()->NomeQualificado).ExportarArray(eixos)},
          std::pair{"Series", TMegaValue(rtti::TypeInfo<TSerie>()->NomeQualificado).ExportarArray(series)}}) {
      TMatrizStr comando{{"EditarPropriedade"}, {std::to_string(grafico)}, {id}};
      comando.Append(valor);
      pComando(comando);
    }
  });
}

// One child: the steps at one size, each line "step\tseconds" in pSaida; a line "designs\tn" too.
int Filho(int pPontos, bool pSuperficie, const std::string& pSaida) {
  orvbench::StartOffscreenApplication();
  const std::string arquivo = platform::PrivateTempFolder() + "bench-plano-workbench-" + std::to_string(pPontos) +
                              (pSuperficie ? "-superficie" : "") + ".orv";
  hostdesk::GravarArquivoProjeto(arquivo, Projeto(pPontos, pSuperficie));
  std::ofstream saida(pSaida);
  auto passo = [&](const char* nome, const std::function<void()>& f) {
    const double antes = orvbench::ProcessadorAgora();
    f();
    saida << nome << "\t" << orvbench::ProcessadorAgora() - antes << "\n";
    saida.flush();
  };
  auto workbench = std::make_unique<hostdesk::TWorkbench>(hostdesk::TOpcoesWorkbench{"bench", arquivo});
  orvbench::ProcessEvents(100);
  TintInterface* desk = &workbench->Area().Desk();

  passo("the study run by the host alone (no workbench)", [&] {
    hostcore::TExecucaoEstudo execucao(hostcore::VerificarEstudo(desk->GetDadosControles()).estudo);
    execucao.Executar(false, TOptStatus());
  });
  passo("the run in the workbench (F5), all of it", [&] {
    desk->ProcessaComando(TMatrizStr{{"ForcedExecutar"}});
    while (workbench->Area().Estado().emProcessamento) orvbench::ProcessEvents(10);
  });
  const std::vector<TSolucaoItem>& projetos = workbench->Area().Execucao().Projetos();
  const int n = static_cast<int>(projetos.size());
  saida << "designs\t" << n << "\n";
  if (desk->GetTotalItensHistorico(kAba) != n) {
    std::fprintf(stderr, "%d history rows, %d designs\n", desk->GetTotalItensHistorico(kAba), n);
    return 2;
  }
  TVetorSolucaoItem plano;
  for (const TSolucaoItem& s : projetos) plano.Append(s);
  passo("  its end again: the plan's end (DoeDone)", [&] { desk->DoeDone(kAba, plano); });
  passo("  its end again: the plan's chart (DOE)", [&] { desk->PlotarGrafico(kAba, "DOE", plano); });
  passo("  its end again: the optimum marked", [&] {
    TVetorInt otimo{plano[0].ID};
    desk->AtualizarItemHistorico(kAba, otimo, otimo);
  });
  passo("  its end again: the log's two charts", [&] {
    desk->LogAdicionarGraficoAvaliacoes(kAba, TVetorStr{"Novas", "Repetidas", "Falhas"},
                                        TVetorStr{"Avaliações novas", "Avaliações repetidas", "Avaliações com erro"},
                                        TVetor{double(n), 0, 0}, TVetorInt{0x00C08040, 0x00A0A0A0, 0x000000C0});
    desk->LogAdicionarGraficoViabilidade(kAba, TVetorStr{"Viaveis", "Inviaveis"},
                                         TVetorStr{"Projetos viáveis", "Projetos inviáveis"}, TVetor{double(n), 0},
                                         TVetorInt{0x00008000, 0x000080FF});
  });
  passo("the project saved (Ctrl+S)", [&] { desk->fOnSalvarProjeto(arquivo); });
  passo("the workbench closed", [&] { workbench.reset(); });
  passo("the project opened in a fresh workbench", [&] {
    workbench = std::make_unique<hostdesk::TWorkbench>(hostdesk::TOpcoesWorkbench{"bench", arquivo});
    orvbench::ProcessEvents(100);
  });
  desk = &workbench->Area().Desk();
  if (desk->GetTotalItensHistorico(kAba) != n) {
    std::fprintf(stderr, "%d history rows read back, %d designs\n", desk->GetTotalItensHistorico(kAba), n);
    return 2;
  }
  passo("the history fed as many designs again, 16 a batch", [&] {
    TVetorSolucaoItem lote;
    for (int i = 0; i < n; ++i) {
      TSolucaoItem s;
      CopiarSolucaoItem(s, plano[i]);
      s.ID = n + 1 + i;
      lote.Append(s);
      if (lote.Length() == kLote || i == n - 1) {
        desk->AdicionarItemHistorico(kAba, lote);
        lote = TVetorSolucaoItem();
      }
    }
  });
  if (desk->GetTotalItensHistorico(kAba) != 2 * n) {
    std::fprintf(stderr, "%d history rows after the feeding, not %d\n", desk->GetTotalItensHistorico(kAba), 2 * n);
    return 2;
  }
  passo("the workbench closed again", [&] { workbench.reset(); });
  platform::DeleteFile(arquivo);
  return 0;
}

void Medir(const std::string& pPrograma, bool pSuperficie) {
  const int tamanhos[2] = {10000, 100000};
  std::vector<std::string> nomes;
  std::vector<double> tempos[2];
  int projetos[2] = {0, 0};
  double picos[2] = {0, 0};
  for (int k = 0; k < 2; ++k) {
    const std::string saida = platform::PrivateTempFolder() + "bench-plano-workbench.txt";
    const orvbench::TMedida m =
        orvbench::Medir({pPrograma, "filho", std::to_string(tamanhos[k]), pSuperficie ? "superficie" : "plano", saida});
    if (m.status != 0) {
      std::printf("the study of %d designs failed (status %d)\n", tamanhos[k], m.status);
      return;
    }
    picos[k] = m.picoMB;
    std::ifstream entrada(saida);
    for (std::string linha; std::getline(entrada, linha);) {
      const std::size_t tab = linha.find('\t');
      const std::string nome = linha.substr(0, tab);
      const double valor = std::atof(linha.c_str() + tab + 1);
      if (nome == "designs") {
        projetos[k] = static_cast<int>(valor);
        continue;
      }
      if (k == 0) nomes.push_back(nome);
      tempos[k].push_back(valor);
    }
    platform::DeleteFile(saida);
  }
  std::printf("%s in the workbench, %d and %d designs (processor time; the ratio near 10 is linear, near 100 "
              "quadratic):\n",
              pSuperficie ? "A plan under a response surface (500 training cycles)" : "A plan alone", projetos[0],
              projetos[1]);
  for (std::size_t i = 0; i < nomes.size() && i < tempos[0].size() && i < tempos[1].size(); ++i)
    std::printf("  %-52s %9.1f ms %9.1f ms  ratio %5.1f\n", nomes[i].c_str(), tempos[0][i] * 1000, tempos[1][i] * 1000,
                tempos[1][i] / std::max(tempos[0][i], 1e-4));
  std::printf("  %-52s %9.0f MB %9.0f MB  ratio %5.1f\n", "peak memory of the child", picos[0], picos[1],
              picos[1] / std::max(picos[0], 1.0));
}

}  // namespace

int main(int argc, char** argv) {
  ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
  if (argc >= 5 && std::strcmp(argv[1], "filho") == 0)
    return Filho(std::atoi(argv[2]), std::strcmp(argv[3], "superficie") == 0, argv[4]);
  const std::string programa = std::filesystem::read_symlink("/proc/self/exe").string();
  const std::string so = argc >= 2 ? argv[1] : "";
  if (so.empty() || so == "plano") Medir(programa, false);
  if (so.empty() || so == "superficie") Medir(programa, true);
  return 0;
}

// The desktop program's cost: the start to a usable main window with every plug-in loaded
// (`orvalis --exit-when-ready`, off screen), bare and with Box's project opened, with the peak
// memory of each; then Box's study run inside the workbench (one process: the workbench as the
// program builds it, the project opened, the run command), with its time and the peak memory
// after the run. Then the result viewers with the results of runs of about 10,000 and 100,000
// designs, each step at both sizes and their ratio (arguments "gerar" and "visores" run the two
// children of that measure). Last, the share of that run taken by its chart of the optimiser's
// current points, at both sizes: the run with the chart and without it, their difference, and the
// rows the chart engine went through during the run, a count the machine's load does not move
// (the argument "grafico" runs only that).
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "bench/RazaoTamanhos.h"
#include "bench/MedidaProcesso.h"
#include "charts/engine/ContagemLinhasGrafico.h"
#include "bench/OffscreenApplication.h"
#include "examples/ProjetoBox.h"
#include "framework/RttiRegistro.h"
#include "framework/clPropriedades.h"
#include "framework/tpGrafico.h"
#include "host/desk/AreaTrabalho.h"
#include "host/desk/ArquivoProjeto.h"
#include "host/desk/ExecucaoWorkbench.h"
#include "host/desk/JanelaPrincipal.h"
#include "host/desk/Workbench.h"
#include "maininterface/intInterface.h"
#include "platform/Bitmap.h"
#include "platform/Forms.h"
#include "platform/InputSimulation.h"
#include "platform/Keys.h"
#include "platform/Paths.h"
#include "platform/TempFolder.h"

namespace {

const std::string kProjetoBox = std::string(ORV_SOURCE_DIR) + "/examples/box.orv";

double PicoMB() {
  struct rusage uso {};
  ::getrusage(RUSAGE_SELF, &uso);
  return uso.ru_maxrss / 1024.0;
}

// The medians of several starts: on a shared machine a single start says little.
void Inicio(const char* nome, std::vector<std::string> argumentos) {
  const int vezes = 7;
  std::vector<double> paredes, processadores;
  double pico = 0;
  for (int i = 0; i < vezes; ++i) {
    const orvbench::TMedida m = orvbench::Medir(argumentos);
    if (m.status != 0) {
      std::printf("%s: the program ended with status %d\n", nome, m.status);
      return;
    }
    paredes.push_back(m.segundos);
    processadores.push_back(m.processador);
    pico = std::max(pico, m.picoMB);
  }
  auto mediana = [](std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
  };
  std::printf("%s: median of %d %.0f ms wall, %.0f ms processor; peak %.0f MB\n", nome, vezes, mediana(paredes) * 1000,
              mediana(processadores) * 1000, pico);
}

void ExecucaoBox() {
  orvbench::StartOffscreenApplication();
  // A copy: the run leaves the project modified, and the sample stays as it is.
  const std::string projeto = platform::PrivateTempFolder() + "bench-box.orv";
  std::string texto;
  if (!platform::ReadFile(kProjetoBox, texto) || !platform::WriteFileAtomic(projeto, texto, false)) return;
  hostdesk::TWorkbench workbench({"bench", projeto});
  const double antes = PicoMB();
  const auto inicio = std::chrono::steady_clock::now();
  workbench.Area().Desk().ProcessaComando(TMatrizStr{{"ForcedExecutar"}});
  const double segundos = std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();
  std::printf(
      "Box's study run in the workbench: %.2f s, %zu designs; peak memory %.0f MB after the start, %.0f MB after the "
      "run\n",
      segundos, workbench.Area().Execucao().Projetos().size(), antes, PicoMB());
  platform::DeleteFile(projeto);
}

// The first child of the viewers' measure: Box's project with the hybrid optimiser over
// pGeracoes generations, a chart of the optimiser's current points added (left out with
// pComGrafico false), run in the workbench and saved with its results as pProjeto. pProjeto +
// ".n" gets the designs' count, the run's processor time and the time of the charts and the
// history shown in the run's own workbench after it; pProjeto + ".linhas" the rows the charts
// went through during the run.
int GerarProjetoComResultados(int pGeracoes, const std::string& pProjeto, bool pComGrafico) {
  ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
  orvbench::StartOffscreenApplication();
  hostdesk::GravarArquivoProjeto(pProjeto, ProjetoBox({"SeekHybrid",
                                                       {{"Geracoes", std::to_string(pGeracoes)},
                                                        {"TamanhoPopulacao", "20"},
                                                        {"CriterioParadaAuto", "Não"},
                                                        {"UsarNTryingsRank1", "Não"},
                                                        {"UsarNTryingsEqualF", "Não"}}}));
  hostdesk::TWorkbench workbench({"bench", pProjeto});
  TintInterface& desk = workbench.Area().Desk();
  if (pComGrafico) {
    desk.ProcessaComando(TMatrizStr{{"EditarModelo"}});
    const int no = desk.GetDadosControles().GetTotalItens();
    desk.ProcessaComando(TMatrizStr{{"AdicionarControle"}, {"PlotPlane"}, {"760"}, {"60"}});
    TSerie serie = GerarSerie("Serie1", "Solução atual");
    serie.nSerie = "SolucaoAtual";
    serie.Linha.Plotar = false;
    const TVetorEixo eixos{GerarEixo("Eixo1", "x1", "VariavelComum 1", 0, 6, false, true, true),
                           GerarEixo("Eixo2", "x2", "VariavelComum 2", 0, 3.4641, false, true, true)};
    for (const auto& [id, valor] :
         {std::pair{"Eixos", TMegaValue(rtti::TypeInfo<TEixo>()->NomeQualificado).ExportarArray(eixos)},
          std::pair{"Series",
                    TMegaValue(rtti::TypeInfo<TSerie>()->NomeQualificado).ExportarArray(TVetorSerie{serie})}}) {
      TMatrizStr comando{{"EditarPropriedade"}, {std::to_string(no)}, {id}};
      comando.Append(valor);
      desk.ProcessaComando(comando);
    }
    desk.ProcessaComando(TMatrizStr{{"FinalizarModelo"}});
  }
  const double antes = orvbench::ProcessadorAgora();
  const long linhasAntes = LinhasPreparadasGraficos();
  desk.ProcessaComando(TMatrizStr{{"ForcedExecutar"}});
  const double execucao = orvbench::ProcessadorAgora() - antes;
  std::ofstream(pProjeto + ".linhas") << LinhasPreparadasGraficos() - linhasAntes << "\n";
  std::ofstream saida(pProjeto + ".n");
  saida << workbench.Area().Execucao().Projetos().size() << "\n";
  saida << "the run (in its own process)\t" << execucao << "\n";
  hostdesk::GravarArquivoProjeto(pProjeto, desk.ExportarProjeto());
  // The chart with the run's points (one plotting a generation) shown in the run's own workbench.
  platform::TForm& janela = workbench.Janela().Form();
  janela.Show();
  orvbench::ProcessEvents(200);
  for (const auto& [nome, x, y] : {std::tuple{"after the run: the results area", -1, -1},
                                   std::tuple{"after the run: the charts' page (points)", 160, 44},
                                   std::tuple{"after the run: the history's page", 277, 44},
                                   std::tuple{"after the run: the charts' page again", 160, 44}}) {
    const double antes = orvbench::ProcessadorAgora();
    if (x < 0) desk.ProcessaComando(TMatrizStr{{"ShowAbaCentral", "Output"}});
    else platform::SimulateClick(janela, x, y);
    orvbench::ProcessEvents(200);
    saida << nome << "\t" << orvbench::ProcessadorAgora() - antes << "\n";
  }
  return 0;
}

// The second child: the saved project opened in a fresh workbench and its result viewers shown
// one after another as a user clicks them. Each step's processor time (with the events that
// follow it) goes to pSaida, one line a step; pFotos, when given, the start of the names of the
// window's pictures after each step shown.
int VisoresNoWorkbench(const std::string& pProjeto, const std::string& pSaida, const std::string& pFotos) {
  ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
  orvbench::StartOffscreenApplication();
  std::ofstream saida(pSaida);
  int foto = 0;
  auto passo = [&](const char* nome, const std::function<void()>& f, platform::TForm* janela) {
    const double antes = orvbench::ProcessadorAgora();
    f();
    orvbench::ProcessEvents(200);
    const double segundos = orvbench::ProcessadorAgora() - antes;
    saida << nome << "\t" << segundos << "\n";
    saida.flush();
    if (janela && !pFotos.empty()) {
      platform::TBitmap tela(janela->Width(), janela->Height());
      janela->PaintTo(*tela.Canvas(), 0, 0);
      platform::TPngImage png;
      png.Assign(tela);
      png.SaveToFile(pFotos + std::to_string(foto++) + ".png");
    }
  };
  // Inside the column "f" whether the IDs have five digits or six; the column bar shows at the
  // right click, its funnel 79 pixels to the right.
  const int kColunaF = 400;
  std::unique_ptr<hostdesk::TWorkbench> workbench;
  passo(
      "open the project with its results",
      [&] {
        workbench = std::make_unique<hostdesk::TWorkbench>(hostdesk::TOpcoesWorkbench{"bench", pProjeto});
        workbench->Janela().Form().Show();
      },
      nullptr);
  platform::TForm& janela = workbench->Janela().Form();
  TintInterface& desk = workbench->Area().Desk();
  auto clicar = [&](int x, int y) { platform::SimulateClick(janela, x, y); };
  passo(
      "show the results area (its charts)",
      [&] {
        desk.ProcessaComando(TMatrizStr{{"ShowAbaCentral", "Output"}});
      },
      &janela);
  passo(
      "the history's page", [&] { clicar(277, 44); }, &janela);
  passo(
      "sort the history by a column", [&] { clicar(kColunaF, 62); }, &janela);
  passo(
      "sort it again (the other way)", [&] { clicar(kColunaF, 62); }, &janela);
  passo(
      "the column bar (a right click in a column)",
      [&] { platform::SimulateClick(janela, kColunaF, 200, platform::mbRight); }, &janela);
  passo(
      "the filter window (the column bar's funnel)", [&] { clicar(kColunaF + 79, 210); }, &janela);
  passo(
      "the filter \"greater than\" chosen", [&] { clicar(490, 357); }, &janela);
  passo(
      "its value typed (1)",
      [&] {
        clicar(500, 412);
        platform::SimulateText("1");
      },
      &janela);
  passo(
      "the filter confirmed (f greater than 1 hidden)", [&] { clicar(447, 492); }, &janela);
  passo(
      "the run monitor's page (the log)", [&] { clicar(218, 44); }, &janela);
  passo(
      "the run monitor's \"Algoritmo\" page", [&] { clicar(783, 140); }, &janela);
  passo(
      "its last iteration (the slider's End key)",
      [&] {
        clicar(146, 86);
        platform::SimulateKeyPress(platform::VK_END);
      },
      &janela);
  passo(
      "its \"Pontos\" page", [&] { clicar(232, 129); }, &janela);
  passo(
      "its \"Estatistica\" page", [&] { clicar(289, 129); }, &janela);
  passo(
      "the run monitor's \"Global\" page", [&] { clicar(783, 90); }, &janela);
  passo(
      "the charts' page again", [&] { clicar(160, 44); }, &janela);
  passo(
      "the history read as text",
      [&] {
        desk.ProcessaComando(TMatrizStr{{"GetResultados", hostdesk::kAbaDisciplina}});
      },
      nullptr);
  passo(
      "the run log read as text",
      [&] {
        desk.ProcessaComando(TMatrizStr{{"GetLogGlobal", hostdesk::kAbaDisciplina}});
      },
      nullptr);
  passo(
      "close the workbench", [&] { workbench.reset(); }, nullptr);
  return 0;
}

// The result viewers with the results of runs of about 10,000 and 100,000 designs (300 and 3,000
// generations): each step's smallest processor time of three opens, the two sizes and their
// ratio (near 10 linear, near 100 quadratic), and the peak memory of the whole open.
void Visores(const char* pPrograma) {
  const int geracoes[2] = {300, 3000};
  std::vector<std::string> nomes;
  std::vector<double> tempos[2];
  std::vector<std::string> nomesExecucao;
  std::vector<double> temposExecucao[2];
  std::string linha;
  double picos[2] = {0, 0};
  long projetos[2] = {0, 0};
  for (int k = 0; k < 2; ++k) {
    const std::string projeto = platform::PrivateTempFolder() + "bench-visores-" + std::to_string(geracoes[k]) + ".orv";
    const std::string saida = projeto + ".txt";
    if (orvbench::Medir({pPrograma, "gerar", std::to_string(geracoes[k]), projeto}).status != 0) {
      std::printf("the run of %d generations failed\n", geracoes[k]);
      return;
    }
    for (int vez = 0; vez < 3; ++vez) {
      const orvbench::TMedida m = orvbench::Medir({pPrograma, "visores", projeto, saida});
      if (m.status != 0) {
        std::printf("the viewers of %d generations' results failed\n", geracoes[k]);
        return;
      }
      picos[k] = vez == 0 ? m.picoMB : std::min(picos[k], m.picoMB);
      std::ifstream entrada(saida);
      for (std::size_t i = 0; std::getline(entrada, linha); ++i) {
        const std::size_t tab = linha.find('\t');
        const double t = std::atof(linha.c_str() + tab + 1);
        if (k == 0 && vez == 0) nomes.push_back(linha.substr(0, tab));
        if (tempos[k].size() <= i) tempos[k].push_back(t);
        tempos[k][i] = std::min(tempos[k][i], t);
      }
    }
    std::ifstream execucao(projeto + ".n");
    execucao >> projetos[k];
    std::getline(execucao, linha);
    for (std::size_t i = 0; std::getline(execucao, linha); ++i) {
      const std::size_t tab = linha.find('\t');
      if (k == 0) nomesExecucao.push_back(linha.substr(0, tab));
      temposExecucao[k].push_back(std::atof(linha.c_str() + tab + 1));
    }
    platform::DeleteFile(projeto + ".n");
    platform::DeleteFile(projeto);
    platform::DeleteFile(saida);
  }
  std::printf(
      "The result viewers with a finished run of Box's project, %d and %d generations (processor time, the\n"
      "smallest of three opens; the ratio near 10 is linear, near 100 quadratic), %ld and %ld designs:\n",
      geracoes[0], geracoes[1], projetos[0], projetos[1]);
  for (std::size_t i = 0; i < nomes.size() && i < tempos[0].size() && i < tempos[1].size(); ++i)
    std::printf("  %-42s %8.1f ms %8.1f ms  ratio %5.1f\n", nomes[i].c_str(), tempos[0][i] * 1000, tempos[1][i] * 1000,
                tempos[1][i] / std::max(tempos[0][i], 1e-4));
  for (std::size_t i = 0; i < nomesExecucao.size() && i < temposExecucao[0].size() && i < temposExecucao[1].size(); ++i)
    std::printf("  %-42s %8.1f ms %8.1f ms  ratio %5.1f  (once)\n", nomesExecucao[i].c_str(),
                temposExecucao[0][i] * 1000, temposExecucao[1][i] * 1000,
                temposExecucao[1][i] / std::max(temposExecucao[0][i], 1e-4));
  std::printf("  %-42s %8.0f MB %8.0f MB  ratio %5.1f\n", "peak memory of the open process", picos[0], picos[1],
              picos[1] / picos[0]);
}

// The run of 300 and 3,000 generations with the chart of the optimiser's current points and
// without it, five alternating pairs at each size: the medians of the run's processor time, the
// median of each pair's difference (the chart's share) and the rows the chart engine went through,
// with the ratio of the two sizes (near 10 linear, near 100 quadratic).
void ParteDoGrafico(const char* pPrograma) {
  const int geracoes[2] = {300, 3000};
  const int pares = 5;
  auto mediana = [](std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0.0 : v[v.size() / 2];
  };
  double com[2], sem[2], parte[2], linhas[2];
  for (int k = 0; k < 2; ++k) {
    const std::string projeto = platform::PrivateTempFolder() + "bench-grafico-" + std::to_string(geracoes[k]) + ".orv";
    std::vector<double> tempos[2], diferencas, contagens;
    for (int par = 0; par < pares; ++par) {
      double t[2] = {0, 0};
      for (int lado = 0; lado < 2; ++lado) {
        std::vector<std::string> argumentos{pPrograma, "gerar", std::to_string(geracoes[k]), projeto};
        if (lado == 1) argumentos.push_back("sem-grafico");
        if (orvbench::Medir(argumentos).status != 0) {
          std::printf("the run of %d generations failed\n", geracoes[k]);
          return;
        }
        std::ifstream execucao(projeto + ".n");
        std::string linha;
        std::getline(execucao, linha);
        std::getline(execucao, linha);
        t[lado] = std::atof(linha.c_str() + linha.find('\t') + 1);
        tempos[lado].push_back(t[lado]);
        if (lado == 0) {
          double n = 0;
          std::ifstream(projeto + ".linhas") >> n;
          contagens.push_back(n);
        }
      }
      diferencas.push_back(t[0] - t[1]);
    }
    for (const char* fim : {"", ".n", ".linhas"}) platform::DeleteFile(projeto + fim);
    com[k] = mediana(tempos[0]);
    sem[k] = mediana(tempos[1]);
    parte[k] = mediana(diferencas);
    linhas[k] = mediana(contagens);
  }
  std::printf(
      "Box's project run with a chart of the optimiser's current points and without it, %d and %d generations\n"
      "(processor time of the run, medians of %d alternating pairs; the ratio near 10 is linear, near 100 quadratic):\n",
      geracoes[0], geracoes[1], pares);
  auto linha = [](const char* nome, double a, double b, const char* unidade) {
    std::printf("  %-44s %11.1f %s %11.1f %s  ratio %5.1f\n", nome, a, unidade, b, unidade, b / std::max(a, 1e-9));
  };
  linha("the run with the chart", com[0] * 1000, com[1] * 1000, "ms");
  linha("the run without it", sem[0] * 1000, sem[1] * 1000, "ms");
  linha("the chart's share (each pair's difference)", parte[0] * 1000, parte[1] * 1000, "ms");
  std::printf("  %-44s %11.0f    %11.0f     ratio %5.1f\n", "rows the chart engine went through", linhas[0], linhas[1],
              linhas[1] / std::max(linhas[0], 1.0));
}

}  // namespace

int main(int argc, char** argv) {
  if (argc >= 4 && std::strcmp(argv[1], "gerar") == 0)
    return GerarProjetoComResultados(std::atoi(argv[2]), argv[3],
                                     argc == 4 || std::strcmp(argv[4], "sem-grafico") != 0);
  if (argc >= 4 && std::strcmp(argv[1], "visores") == 0)
    return VisoresNoWorkbench(argv[2], argv[3], argc > 4 ? argv[4] : "");
  ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
  if (argc >= 2 && std::strcmp(argv[1], "grafico") == 0) {
    ParteDoGrafico(std::filesystem::read_symlink("/proc/self/exe").c_str());
    return 0;
  }
  const std::string orvalis = std::string(ORV_DIST_DIR) + "/orvalis";
  Inicio("orvalis --exit-when-ready (start to a usable main window, every plug-in loaded)",
         {orvalis, "--exit-when-ready"});
  Inicio("orvalis --exit-when-ready examples/box.orv (the same, Box's project opened)",
         {orvalis, "--exit-when-ready", kProjetoBox});
  ExecucaoBox();
  Visores(std::filesystem::read_symlink("/proc/self/exe").c_str());
  ParteDoGrafico(std::filesystem::read_symlink("/proc/self/exe").c_str());
  return 0;
}

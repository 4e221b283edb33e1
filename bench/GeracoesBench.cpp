// Long optimisation runs by `orvalis run`, at two lengths ten times apart: the non-dominated
// sorting optimiser on ZDT1 (two objectives, 30 variables, a population of 60) over 200 and
// 2,000 generations, and the hybrid genetic optimiser on Rosenbrock's valley (one objective, a
// population of 20) over 1,000 and 10,000, each with its automatic stops off so that it runs
// every generation. Then Box's project run inside the workbench (off screen, the workbench as the
// program builds it, the project opened, the run command) with the hybrid genetic optimiser over
// 300 and 3,000 generations of 20 (about 10,000 and 100,000 designs, every one sent to the history
// and kept in the recovery copy): each in a process of its own, which times the run command only.
// Prints each run's processor time, peak memory and designs, and the ratio of the longer run's time
// per generation to the shorter's: near 1 when a generation costs the same late in a run as early,
// the aim (at most 1.3 for `orvalis run`, 1.6 in the workbench, whose copies of the project grow
// with the run). The fastest of three runs, by processor time (the machine is shared); one run a
// size in the workbench. Ends with status 1 when a run failed or an aim was missed.
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "bench/RazaoTamanhos.h"
#include "bench/MedidaProcesso.h"
#include "bench/OffscreenApplication.h"
#include "examples/ProjetoBox.h"
#include "framework/clFileVetorStr.h"
#include "host/desk/AreaTrabalho.h"
#include "host/desk/ArquivoProjeto.h"
#include "host/desk/ExecucaoWorkbench.h"
#include "host/desk/Workbench.h"
#include "host/hostcore/ExecucaoEstudo.h"
#include "maininterface/intInterface.h"
#include "platform/Paths.h"
#include "platform/TempFolder.h"

namespace {

using orvbench::Medir;
using orvbench::TMedida;

std::string CargaMedia() {
  std::ifstream entrada("/proc/loadavg");
  std::string um, cinco, quinze;
  entrada >> um >> cinco >> quinze;
  return um + " " + cinco + " " + quinze;
}

// The example with its optimiser set to run pGeracoes generations, written to a scratch file.
std::string Estudo(const std::string& pExemplo, const std::string& pOtimizador, int pGeracoes) {
  TSetupGlobal estudo = hostcore::LerEstudo(std::string(ORV_SOURCE_DIR) + "/examples/" + pExemplo + ".study");
  estudo.SetPropriedadeValor(pOtimizador, "Geracoes", TVetorStr{std::to_string(pGeracoes)});
  estudo.SetPropriedadeValor(pOtimizador, "CriterioParadaAuto", TVetorStr{"Não"});
  estudo.SetPropriedadeValor(pOtimizador, "UsarNTryingsRank1", TVetorStr{"Não"});
  estudo.SetPropriedadeValor(pOtimizador, "UsarNTryingsEqualF", TVetorStr{"Não"});
  TVetorStr linhas{"// a long run"};
  AdicionarVetorStrToVetorStr(linhas, estudo.ExportToVetorStr());
  const std::string arquivo = platform::PrivateTempFolder() + "bench-geracoes-" + pExemplo + "-" + std::to_string(pGeracoes) + ".study";
  SalvarVetorStr(linhas, arquivo, true);
  return arquivo;
}

int LinhasDe(const std::string& pCaminho) {
  std::ifstream entrada(pCaminho);
  return static_cast<int>(std::count(std::istreambuf_iterator<char>(entrada), std::istreambuf_iterator<char>(), '\n'));
}

struct TExecucao {
  TMedida medida;
  int projetos = 0, otimo = 0;
};

TExecucao Executar(const std::string& pExemplo, const std::string& pOtimizador, int pGeracoes) {
  const std::string estudo = Estudo(pExemplo, pOtimizador, pGeracoes);
  const std::string pasta = platform::PrivateTempFolder() + "bench-geracoes";
  TExecucao melhor;
  for (int vez = 0; vez < 3; ++vez) {
    std::filesystem::remove_all(pasta);
    TExecucao e;
    e.medida = Medir({std::string(ORV_DIST_DIR) + "/orvalis", "run", estudo, "--out", pasta, "--seed", "1", "--quiet"});
    e.projetos = LinhasDe(pasta + "/history.csv") - 1;
    e.otimo = LinhasDe(pasta + "/optimum.csv") - 1;
    if (vez == 0 || e.medida.status != 0 || (melhor.medida.status == 0 && e.medida.processador < melhor.medida.processador))
      melhor = e;
  }
  std::filesystem::remove_all(pasta);
  std::remove(estudo.c_str());
  return melhor;
}

bool Comparar(const char* pNome, const std::string& pExemplo, const std::string& pOtimizador, int pGeracoes) {
  std::printf("%s (load average: %s)\n", pNome, CargaMedia().c_str());
  const TExecucao curta = Executar(pExemplo, pOtimizador, pGeracoes), longa = Executar(pExemplo, pOtimizador, 10 * pGeracoes);
  for (const auto& [geracoes, e] : {std::pair{pGeracoes, curta}, std::pair{10 * pGeracoes, longa}})
    std::printf("  %6d generations: %7.2f s processor (%.2f system), peak %4.0f MB, %7d distinct designs, %5d in the optimum%s\n",
                geracoes, e.medida.processador, e.medida.sistema, e.medida.picoMB, e.projetos, e.otimo,
                e.medida.status == 0 ? "" : " (the run failed)");
  const double razao = longa.medida.processador / curta.medida.processador;
  const double porGeracao = razao / 10;
  const bool ok = curta.medida.status == 0 && longa.medida.status == 0 && porGeracao <= 1.3;
  std::printf("  ten times the generations: %.1f times the processor time, %.1f times the memory; time per generation "
              "%.2f times the shorter run's (aim: at most 1.3)%s\n",
              razao, longa.medida.picoMB / curta.medida.picoMB, porGeracao, ok ? "" : " (not met)");
  return ok;
}

// The child's part: Box's project with the hybrid optimiser over pGeracoes generations, opened in
// the workbench and run; the run command's processor time, the designs and the peak memory go to
// pSaida as one line.
int ExecucaoNoWorkbench(int pGeracoes, const std::string& pSaida) {
  ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
  orvbench::StartOffscreenApplication();
  const std::string projeto = platform::PrivateTempFolder() + "bench-geracoes-" + std::to_string(pGeracoes) + ".orv";
  hostdesk::GravarArquivoProjeto(projeto, ProjetoBox({"SeekHybrid",
                                                      {{"Geracoes", std::to_string(pGeracoes)},
                                                       {"TamanhoPopulacao", "20"},
                                                       {"CriterioParadaAuto", "Não"},
                                                       {"UsarNTryingsRank1", "Não"},
                                                       {"UsarNTryingsEqualF", "Não"}}}));
  double segundos = 0, pico = 0;
  std::size_t projetos = 0;
  {
    hostdesk::TWorkbench workbench({"bench", projeto});
    const double antes = orvbench::ProcessadorAgora();
    workbench.Area().Desk().ProcessaComando(TMatrizStr{{"ForcedExecutar"}});
    segundos = orvbench::ProcessadorAgora() - antes;
    projetos = workbench.Area().Execucao().Projetos().size();
    struct rusage uso {};
    ::getrusage(RUSAGE_SELF, &uso);
    pico = uso.ru_maxrss / 1024.0;
  }
  platform::DeleteFile(projeto);
  std::ofstream(pSaida) << segundos << " " << projetos << " " << pico << "\n";
  return 0;
}

bool CompararNoWorkbench(const char* pPrograma) {
  std::printf("Box's project with the hybrid genetic optimiser, run inside the workbench (load average: %s)\n",
              CargaMedia().c_str());
  const std::string saida = platform::PrivateTempFolder() + "bench-geracoes-workbench.txt";
  struct TFigura {
    double segundos = 0, pico = 0;
    long projetos = 0;
    bool ok = false;
  };
  auto executar = [&](int geracoes) {
    std::remove(saida.c_str());
    TFigura f;
    f.ok = Medir({pPrograma, "workbench", std::to_string(geracoes), saida}).status == 0;
    std::ifstream entrada(saida);
    f.ok = f.ok && static_cast<bool>(entrada >> f.segundos >> f.projetos >> f.pico);
    std::printf("  %6d generations: %7.2f s processor, %7ld designs, peak %4.0f MB%s\n", geracoes, f.segundos, f.projetos,
                f.pico, f.ok ? "" : " (the run failed)");
    return f;
  };
  const TFigura curta = executar(300), longa = executar(3000);
  std::remove(saida.c_str());
  const double porGeracao = longa.segundos / curta.segundos / 10;
  const bool ok = curta.ok && longa.ok && porGeracao <= 1.6;
  std::printf("  ten times the generations: %.1f times the processor time; time per generation %.2f times the shorter "
              "run's (aim: at most 1.6)%s\n",
              longa.segundos / curta.segundos, porGeracao, ok ? "" : " (not met)");
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 4 && std::strcmp(argv[1], "workbench") == 0) return ExecucaoNoWorkbench(std::atoi(argv[2]), argv[3]);
  platform::SetProgramFolder(ORV_DIST_DIR);
  bool ok = Comparar("Non-dominated sorting on ZDT1", "zdt1", "SeekRankGen", 200);
  ok = Comparar("Hybrid genetic optimiser on Rosenbrock's valley", "hybrid", "SeekHybrid", 1000) && ok;
  ok = CompararNoWorkbench(std::filesystem::read_symlink("/proc/self/exe").c_str()) && ok;
  return ok ? 0 : 1;
}

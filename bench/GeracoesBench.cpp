// Long optimisation runs by `orvalis run`, at two lengths ten times apart: the non-dominated
// sorting optimiser on ZDT1 (two objectives, 30 variables, a population of 60) over 200 and
// 2,000 generations, and the hybrid genetic optimiser on Rosenbrock's valley (one objective, a
// population of 20) over 1,000 and 10,000, each with its automatic stops off so that it runs
// every generation. Prints each run's processor time, peak memory and designs, and the ratio of
// the longer run's time per generation to the shorter's: near 1 when a generation costs the same
// late in a run as early, the aim (at most 1.3). The fastest of three runs, by processor time (the
// machine is shared). Ends with status 1 when a run failed or an aim was missed.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "bench/MedidaProcesso.h"
#include "framework/clFileVetorStr.h"
#include "host/hostcore/ExecucaoEstudo.h"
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

}  // namespace

int main() {
  platform::SetProgramFolder(ORV_DIST_DIR);
  bool ok = Comparar("Non-dominated sorting on ZDT1", "zdt1", "SeekRankGen", 200);
  ok = Comparar("Hybrid genetic optimiser on Rosenbrock's valley", "hybrid", "SeekHybrid", 1000) && ok;
  return ok ? 0 : 1;
}

// The host's own cost: designs per second of an analysis of 20,000 designs through the formula
// solver (the host's evaluation machinery, the solver plug-in and the plan), the start-up time of
// `orvalis run` on the smallest example, a whole run of 64 designs, and whole runs of 10^4, 10^5
// and 10^6 designs of a 2-variable, 1-output study: designs per second with every file written,
// peak memory, and the time a resume takes to read the run back; then a resume after a stop at
// half of a 1,000,000-design plan beside the unbroken run, in processor time and in instructions
// (argument "resume": only that).
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "bench/MedidaProcesso.h"
#include "framework/clFileVetorStr.h"
#include "host/hostcore/ExecucaoEstudo.h"
#include "platform/Paths.h"
#include "platform/Process.h"
#include "platform/TempFolder.h"

namespace {

using orvbench::Medir;
using orvbench::TMedida;
using Relogio = std::chrono::steady_clock;

// The machine's load average over 1, 5 and 15 minutes, as the system reports it.
std::string CargaMedia() {
  std::ifstream entrada("/proc/loadavg");
  std::string um, cinco, quinze;
  entrada >> um >> cinco >> quinze;
  return um + " " + cinco + " " + quinze;
}

double Segundos(Relogio::time_point inicio) { return std::chrono::duration<double>(Relogio::now() - inicio).count(); }

void AnaliseGrande() {
  TSetupGlobal estudo = hostcore::LerEstudo(std::string(ORV_SOURCE_DIR) + "/examples/lowdisc.study");
  estudo.SetPropriedadeValor("PlanLowDisc", "NumeroPontos", TVetorStr{"20000"});
  for (int n = 1; n <= 2; ++n) estudo.SetPropriedadeValor("VariavelComum", n, "Resolucao", TVetorStr{"0.0001"});
  hostcore::TExecucaoEstudo execucao(estudo);
  auto inicio = Relogio::now();
  execucao.Executar(false, TOptStatus());
  double tempo = Segundos(inicio);
  int projetos = execucao.Avaliador().NumAvaliacoesUnicas();
  std::printf("analysis of %d designs through the formula solver: %.2f s, %.0f designs per second (%.1f us each)\n",
              projetos, tempo, projetos / tempo, tempo * 1e6 / projetos);
}

void InicioDoPrograma() {
  const int vezes = 5;
  double total = 0;
  for (int i = 0; i < vezes; ++i) {
    platform::ProcessOptions opcoes;
    opcoes.argv = {std::string(ORV_DIST_DIR) + "/orvalis", "run", std::string(ORV_SOURCE_DIR) + "/examples/lowdisc.study",
                   "--out", platform::PrivateTempFolder() + "bench-lowdisc", "--quiet"};
    platform::Pipe saida;
    opcoes.stdoutFd = saida.WriteFd();
    opcoes.stderrFd = saida.WriteFd();
    auto inicio = Relogio::now();
    auto processo = platform::Process::Start(opcoes);
    if (!processo) return;
    while (!processo->Wait(1)) saida.ReadAvailable();
    total += Segundos(inicio);
  }
  std::printf("orvalis run of the smallest example (64 designs), start to end: %.0f ms on average of %d\n",
              total / vezes * 1000, vezes);
}

// The low-discrepancy example with n designs on a grid fine enough to hold them.
std::string EstudoGrande(int n) {
  TSetupGlobal estudo = hostcore::LerEstudo(std::string(ORV_SOURCE_DIR) + "/examples/lowdisc.study");
  estudo.SetPropriedadeValor("PlanLowDisc", "NumeroPontos", TVetorStr{std::to_string(n)});
  for (int v = 1; v <= 2; ++v) estudo.SetPropriedadeValor("VariavelComum", v, "Resolucao", TVetorStr{"0.0001"});
  TVetorStr linhas{"// a large plan"};
  AdicionarVetorStrToVetorStr(linhas, estudo.ExportToVetorStr());
  std::string arquivo = platform::PrivateTempFolder() + "bench-plano-" + std::to_string(n) + ".study";
  SalvarVetorStr(linhas, arquivo, true);
  return arquivo;
}

void ExecucoesGrandes() {
  const std::string orvalis = std::string(ORV_DIST_DIR) + "/orvalis";
  auto executar = [&](int n, bool retomar) {
    std::vector<std::string> argumentos{orvalis, "run", EstudoGrande(n), "--out",
                                        platform::PrivateTempFolder() + "bench-plano-" + std::to_string(n), "--quiet"};
    if (retomar) argumentos.push_back("--resume");
    return Medir(argumentos);
  };
  // The memory of a run of 64 designs: the program and its libraries, not the designs.
  const TMedida base = executar(64, false);
  std::printf("orvalis run of a 2-variable, 1-output plan, every file written (64 designs: %.0f MB peak):\n", base.picoMB);
  for (int n : {10000, 100000, 1000000}) {
    TMedida run = executar(n, false);
    TMedida retomada = executar(n, true);
    std::printf("  %8d designs: %6.2f s, %7.0f designs per second, peak %6.0f MB (%4.0f bytes per design); "
                "resume of the finished run reads it back in %.2f s%s\n",
                n, run.segundos, n / run.segundos, run.picoMB, (run.picoMB - base.picoMB) * 1048576.0 / n,
                retomada.segundos, run.status == 0 && retomada.status == 0 ? "" : " (a run failed)");
    std::filesystem::remove_all(platform::PrivateTempFolder() + "bench-plano-" + std::to_string(n));
    std::remove(EstudoGrande(n).c_str());
  }
  std::filesystem::remove_all(platform::PrivateTempFolder() + "bench-plano-64");
}

// The first pLinhas lines of a file of the folder, the rest cut off.
bool CortarArquivo(const std::string& caminho, int pLinhas) {
  std::ifstream entrada(caminho, std::ios::binary);
  std::uint64_t tamanho = 0;
  std::string linha;
  for (int i = 0; i < pLinhas && std::getline(entrada, linha); ++i) tamanho += linha.size() + 1;
  if (!entrada) return false;
  entrada.close();
  std::filesystem::resize_file(caminho, tamanho);
  return true;
}

// The lines of the record up to its design pProjetos, the lines before the designs (the header,
// the seed) included; -1 when it holds fewer designs.
int LinhasAteProjeto(const std::string& caminho, int pProjetos) {
  std::ifstream entrada(caminho, std::ios::binary);
  std::string linha;
  int linhas = 0, projetos = 0;
  while (projetos < pProjetos && std::getline(entrada, linha)) {
    ++linhas;
    if (linha.starts_with("d ")) ++projetos;
  }
  return projetos == pProjetos ? linhas : -1;
}

// Cuts a finished run's files after its first pProjetos designs: what a run stopped there leaves.
// A kill leaves a prefix of the record, and history.csv never ahead of it (its rows go out after
// the record's lines): here both hold the same designs, history.csv's header line before them.
bool CortarRegistro(const std::string& pasta, int pProjetos) {
  const int linhasRegistro = LinhasAteProjeto(pasta + "/evaluations.txt", pProjetos);
  return linhasRegistro > 0 && CortarArquivo(pasta + "/evaluations.txt", linhasRegistro) &&
         CortarArquivo(pasta + "/history.csv", pProjetos + 1);
}

// The median and the spread of a few measures.
struct TResumo {
  double mediana, menor, maior;
};
TResumo Resumir(std::vector<double> valores) {
  std::sort(valores.begin(), valores.end());
  return {valores[valores.size() / 2], valores.front(), valores.back()};
}

// What each side of the comparison holds, said with the figures.
void DizerLados(int n) {
  std::printf("  unbroken side: half of `orvalis run` of the whole %d-design plan (its start, the plan generated, %d\n"
              "    designs evaluated with the record and history.csv written, its end): the cost of a run's %d\n"
              "    remaining designs at the whole run's cost per design;\n"
              "  resume side: `orvalis run --resume` on that run's folder with the record and history.csv cut after\n"
              "    its first %d designs, what a kill leaves (its start, the record read back and checked, history.csv's kept rows\n"
              "    checked, the plan's first points compared with the recorded designs and the rest generated, the\n"
              "    remaining %d designs evaluated and written, its end).\n",
              n, n, n / 2, n / 2, n - n / 2);
}

// The same comparison in instructions (the same whatever the load), on a plan of 100,000 designs
// resumed at 50,000, since valgrind runs some thirty times slower: the resume against half the
// whole run, and against the unbroken run's own cost of its second half (the whole run less a
// run of the plan's first 50,000 designs alone, which are the same designs: the plan of 50,000
// points is the first half of the plan of 100,000). Returns the first ratio, or -1 without
// valgrind.
double InstrucoesDaRetomada(const std::string& orvalis) {
  const int n = 100000, metade = n / 2;
  const std::string estudo = EstudoGrande(n), estudoMetade = EstudoGrande(metade);
  const std::string pasta = platform::PrivateTempFolder() + "bench-retomada-instrucoes";
  std::filesystem::remove_all(pasta);
  const double inteira = orvbench::Instrucoes({orvalis, "run", estudo, "--out", pasta, "--quiet"});
  double retomada = -1, primeiraMetade = -1;
  if (inteira > 0 && CortarRegistro(pasta, metade)) {
    retomada = orvbench::Instrucoes({orvalis, "run", estudo, "--out", pasta, "--quiet", "--resume"});
    std::filesystem::remove_all(pasta);
    primeiraMetade = orvbench::Instrucoes({orvalis, "run", estudoMetade, "--out", pasta, "--quiet"});
  }
  std::filesystem::remove_all(pasta);
  std::remove(estudo.c_str());
  std::remove(estudoMetade.c_str());
  if (inteira < 0 || retomada < 0 || primeiraMetade < 0) {
    std::printf("Resume in instructions: valgrind is not installed (or a run failed); not measured\n");
    return -1;
  }
  const double razao = retomada / (inteira / 2), razaoMarginal = retomada / (inteira - primeiraMetade);
  std::printf("Resume at 50%% of %d designs in instructions (callgrind): unbroken run %.0f M, a run of its first %d designs "
              "%.0f M, resume %.0f M;\n  resume / half the unbroken run: %.3f (goal 1.05)%s; resume / (unbroken run - its first "
              "half's run): %.3f (that side has no start or end)\n",
              n, inteira / 1e6, metade, primeiraMetade / 1e6, retomada / 1e6, razao, razao > 1.05 ? " (goal missed)" : "", razaoMarginal);
  return razao;
}

// A resume after a stop at half of a 1,000,000-design plan against the unbroken run's time for
// the same remaining designs (half of its whole time), in processor time, and both peaks; the
// two runs alternate, nine times, and the median and the spread of the ratios are printed, the
// load beside them. On this kind of shared virtual machine one program's time moves by a third
// from run to run as its neighbours come and go; nine pairs hold the median within a few points
// where five did not, and the ratio of each side's fastest run (the run its neighbours disturbed
// least) is printed beside it. Then the same in instructions. Returns false when a run failed or
// a median missed its goal (1.1 in time, 1.05 in instructions, memory within 5 %).
bool RetomadaAoMeio() {
  const int n = 1000000, metade = n / 2, vezes = 9;
  const std::string orvalis = std::string(ORV_DIST_DIR) + "/orvalis", estudo = EstudoGrande(n);
  const std::string pasta = platform::PrivateTempFolder() + "bench-retomada";
  bool ok = true;
  std::vector<double> razoes, memorias, inteiras, retomadas;
  std::printf("Resume at 50%% of %d designs beside the unbroken run, in processor time (load average before: %s):\n", n,
              CargaMedia().c_str());
  DizerLados(n);
  for (int i = 0; i < vezes; ++i) {
    std::filesystem::remove_all(pasta);
    const TMedida inteira = Medir({orvalis, "run", estudo, "--out", pasta, "--quiet"});
    ok = ok && inteira.status == 0 && CortarRegistro(pasta, metade);
    const TMedida retomada = Medir({orvalis, "run", estudo, "--out", pasta, "--quiet", "--resume"});
    ok = ok && retomada.status == 0;
    const double razao = retomada.processador / (inteira.processador * (n - metade) / n);
    razoes.push_back(razao);
    memorias.push_back(retomada.picoMB / inteira.picoMB);
    inteiras.push_back(inteira.processador);
    retomadas.push_back(retomada.processador);
    std::printf("  unbroken run: %.2f s processor (%.2f system, %.2f wall), peak %.0f MB; resume: %.2f s processor (%.2f "
                "system, %.2f wall), peak %.0f MB; resume / half the unbroken run: %.2f, memory %.2f\n",
                inteira.processador, inteira.sistema, inteira.segundos, inteira.picoMB, retomada.processador,
                retomada.sistema, retomada.segundos, retomada.picoMB, razao, memorias.back());
  }
  std::filesystem::remove_all(pasta);
  std::remove(estudo.c_str());
  const TResumo razao = Resumir(razoes), memoria = Resumir(memorias);
  const TResumo inteira = Resumir(inteiras), retomada = Resumir(retomadas);
  std::printf("Resume at 50%% of %d designs / unbroken run, processor time: median %.2f (goal 1.10), spread %.2f to %.2f "
              "of %d; medians %.2f s unbroken, %.2f s resumed; fastest runs %.2f s and %.2f s, their ratio %.2f; memory %.2f "
              "(goal 1.00 + 5%%) (load average after: %s)%s\n",
              n, razao.mediana, razao.menor, razao.maior, vezes, inteira.mediana, retomada.mediana, inteira.menor,
              retomada.menor, retomada.menor / (inteira.menor * (n - metade) / n), memoria.mediana, CargaMedia().c_str(),
              !ok ? " (a run failed)" : razao.mediana > 1.1 || memoria.mediana > 1.05 ? " (goal missed)" : "");
  const double instrucoes = InstrucoesDaRetomada(orvalis);
  return ok && razao.mediana <= 1.1 && memoria.mediana <= 1.05 && instrucoes <= 1.05;
}

}  // namespace

int main(int argc, char** argv) {
  platform::SetProgramFolder(ORV_DIST_DIR);
  if (argc < 2 || std::strcmp(argv[1], "resume") != 0) {
    AnaliseGrande();
    InicioDoPrograma();
    ExecucoesGrandes();
  }
  return RetomadaAoMeio() ? 0 : 1;
}

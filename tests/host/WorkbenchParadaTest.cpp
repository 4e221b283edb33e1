// The workbench's stop while a design waits on a solver's program that never answers, with the
// design in the window's own process (one slot) and in analysis slots: the run ends within a
// second of the stop, told stopped by the user, the hung program and what it started are ended,
// and the resume gives the record of a run never stopped.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <string>
#include <vector>

#include "examples/Desenho.h"
#include "host/hostcore/RegistroExecucao.h"
#include "platform/Paths.h"
#include "tests/host/WorkbenchTeste.h"
#include "tests/support/AlertResponder.h"
#include "tests/support/TestEnvironment.h"

namespace {

// A Pareto study over x and y whose objective f is computed by the program pPrograma through the
// finite-element solver, in pSlots analysis slots; the optimiser starts from a plan of 8 designs.
TDesenho Estudo(const std::string& pPasta, const std::string& pPrograma, const std::string& pSlots) {
  const std::string macro = pPasta + "f.mac";
  std::ofstream(macro) << "*SET,a,x - 0.3\n*SET,b,a * a\n*SET,c,b + y\n*WRITE,f.txt,c\n";
  return {
      {
          {"Disciplina", 620, 60, {}},
          {"Otimizacao", 480, 60, {{"Paralelismo", pSlots}}},
          {"SeekParetoGen", 340, 60, {{"TamanhoPopulacao", "8"}, {"Geracoes", "3"}}},
          {"VariavelComum", 60, 200, {{"Descricao", "x"}, {"Minimo", "0"}, {"Maximo", "1"}, {"Resolucao", "0.01"}}},
          {"VariavelComum", 60, 320, {{"Descricao", "y"}, {"Minimo", "0"}, {"Maximo", "1"}, {"Resolucao", "0.01"}}},
          {"EvalStructural", 220, 160, {{"Executavel", pPrograma}, {"ArquivoEntrada", macro}}},
          {"AtributoPassagem", 380, 160, {{"Descricao", "f"}}},
          {"Objetivo", 540, 160, {{"Descricao", "f"}, {"Sinal", "Minimizar"}}},
          {"PlanLowDisc", 200, 60, {{"NumeroPontos", "8"}}},
      },
      {{2, 1}, {1, 0}, {3, 5}, {4, 5}, {5, 6}, {6, 7}, {8, 2}},
      {{"X1", "x"}, {"X2", "y"}, {"Y1", "f.txt"}},
  };
}

int Linhas(const std::string& pArquivo) {
  std::string texto;
  platform::ReadFile(pArquivo, texto);
  return static_cast<int>(std::count(texto.begin(), texto.end(), '\n'));
}

std::vector<int> Pids(const std::string& pArquivo) {
  std::vector<int> pids;
  std::ifstream arquivo(pArquivo);
  for (int pid; arquivo >> pid;) pids.push_back(pid);
  return pids;
}

bool Vivo(int pid) {
  std::string stat;
  return ::kill(pid, 0) == 0 && platform::ReadFile("/proc/" + std::to_string(pid) + "/stat", stat) &&
         stat.find(") Z") == std::string::npos;
}

class WorkbenchParada : public workbenchteste::WorkbenchTeste, public testing::WithParamInterface<const char*> {
 protected:
  std::vector<std::string> Registro() {
    std::vector<std::string> linhas;
    for (const TSolucaoItem& s : Projetos()) linhas.push_back(hostcore::LinhaProjeto(s));
    return linhas;
  }
  testsupport::ScratchFolder dir;
};

}  // namespace

TEST_P(WorkbenchParada, AStopWhileAProgramHangsEndsTheRunWithinASecondAndTheResumeGoesOn) {
  // The program runs the stand-in batch program, except while the file "pendurar" exists: its
  // eleventh run then starts a helper and hangs, each writing its process id.
  const std::string execucoes = dir.Path() + "execucoes.txt", pendurar = dir.Path() + "pendurar";
  const std::string pendurados = dir.Path() + "pendurados.txt";
  const std::string programa = dir.Write(
      "programa.sh", "#!/bin/sh\nn=$(cat '" + execucoes + "' 2>/dev/null | wc -l)\necho $$ >> '" + execucoes + "'\n" +
                         "if [ -e '" + pendurar + "' ] && [ $n -ge 10 ]; then\n  sleep 600 &\n  echo $! >> '" + pendurados +
                         "'\n  echo $$ >> '" + pendurados + "'\n  exec sleep 600\nfi\nexec '" ORV_FE_STANDIN "' \"$@\"\n");
  ASSERT_EQ(::chmod(programa.c_str(), 0755), 0);
  Desk().ProcessaComando(TMatrizStr{{"EditarModelo"}});
  Desk().ProcessaComando(TMatrizStr{{"NovoProjeto"}});
  Desk().ProcessaComando(TMatrizStr{{"DesativarChecagemErro"}});
  ASSERT_NO_THROW(::Desenhar(Estudo(dir.Path(), programa, GetParam()), [this](const TMatrizStr& c) { return Desk().ProcessaComando(c); },
                             [this] { return Desk().GetDadosControles(); }));
  Desk().ProcessaComando(TMatrizStr{{"FinalizarModelo"}});

  // The run never stopped.
  testsupport::Alerts().Expect(platform::mrNo);  // "Continuar sem salvar"
  Rodar(false);
  const std::vector<std::string> inteiro = Registro();
  ASSERT_GT(inteiro.size(), 12u);

  // The same run, stopped once the eleventh run of the program hangs.
  ASSERT_TRUE(platform::WriteFileAtomic(execucoes, ""));
  ASSERT_TRUE(platform::WriteFileAtomic(pendurar, ""));
  using Relogio = std::chrono::steady_clock;
  Relogio::time_point pedido{};
  testsupport::Alerts().Expect(platform::mrNo);
  ASSERT_TRUE(RodarParandoQuando([&] { return Linhas(pendurados) >= 2; }, [&] { pedido = Relogio::now(); }));
  const auto duracao = Relogio::now() - pedido;
  EXPECT_LT(duracao, testsupport::kTimeSlack * std::chrono::seconds(1));
  EXPECT_TRUE(Area().Execucao().ParadaPeloUsuario());
  // The ten designs before the hung one are recorded; the hung one is not.
  EXPECT_EQ(Registro(), std::vector<std::string>(inteiro.begin(), inteiro.begin() + 10));
  const std::vector<int> pids = Pids(pendurados);
  ASSERT_GE(pids.size(), 2u);  // in two slots, another design may hang beside the first
  for (int pid : pids) EXPECT_FALSE(Vivo(pid)) << "process " << pid << " outlived the stop";

  // The resume evaluates the hung design again and ends as the run never stopped.
  ASSERT_TRUE(platform::DeleteFile(pendurar));
  testsupport::Alerts().Expect(platform::mrNo);
  Rodar(true);
  EXPECT_FALSE(Area().Execucao().ParadaPeloUsuario());
  EXPECT_EQ(Registro(), inteiro);
}

INSTANTIATE_TEST_SUITE_P(Slots, WorkbenchParada, testing::Values("1", "2"),
                         [](const testing::TestParamInfo<const char*>& info) { return std::string(info.param) + "Slots"; });

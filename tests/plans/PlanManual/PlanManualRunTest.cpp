// The manual plan end to end: `orvalis run` on the low-discrepancy example study with its plan
// replaced by PlanManual evaluates the first typed rows in order; a row holding a text that is no
// number stops the run at the study check with the plan's message.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "framework/clFileVetorStr.h"
#include "host/hostcore/ExecucaoEstudo.h"
#include "host/hostcore/PluginHost.h"
#include "platform/Paths.h"
#include "platform/Process.h"
#include "tests/support/TestEnvironment.h"

namespace {

std::string Ler(const std::string& arquivo) {
  std::string texto;
  platform::ReadFile(arquivo, texto);
  return texto;
}

// The study with its plan replaced by PlanManual with these stored lines; the study file's path.
std::string EstudoManual(const testsupport::ScratchFolder& dir, const char* nPontos, const TVetorStr& pontos) {
  TSetupGlobal estudo = hostcore::LerEstudo(std::string(ORV_SOURCE_DIR) + "/examples/lowdisc.study");
  int nPlano = -1;
  for (int i = 0; i < estudo.GetTotalItens(); ++i)
    if (estudo.GetItem(i).ID == "PlanLowDisc") nPlano = i;
  EXPECT_GE(nPlano, 0);
  auto plugin = hostcore::CriarPlugin("DOE\\PlanManual.dll", hostcore::TRespostasHost());
  TSetupItem plano = plugin->Setup().GetItemTipo("PlanManual", 1);
  plano.SetPropriedadeValor("NumeroPontos", TVetorStr{nPontos});
  plano.SetPropriedadeValor("Pontos", pontos);
  estudo.SubstituirItem(nPlano, plano);
  const std::string arquivo = dir.Path() + "manual.study";
  SalvarVetorStr(estudo.ExportToVetorStr(), arquivo, true);
  return arquivo;
}

// Runs orvalis; its status, with what it printed behind.
int Executar(const std::vector<std::string>& argumentos, std::string& texto) {
  platform::Pipe saida, erro;
  platform::ProcessOptions opcoes;
  opcoes.argv = {testsupport::DistFolder() + "orvalis"};
  opcoes.argv.insert(opcoes.argv.end(), argumentos.begin(), argumentos.end());
  opcoes.stdoutFd = saida.WriteFd();
  opcoes.stderrFd = erro.WriteFd();
  auto processo = platform::Process::Start(opcoes);
  if (!processo) return -1;
  processo->Wait(60000);
  texto = saida.ReadAvailable() + erro.ReadAvailable();
  return processo->ExitCode();
}

}  // namespace

TEST(PlanManualRun, EvaluatesTheFirstTypedRowsInOrder) {
  testsupport::ScratchFolder dir;
  const std::string arquivo =
      EstudoManual(dir, "2", TVetorStr{"{", "0.25", "0.75", "}", "{", "0.5", "0.5", "}", "{", "0.1", "0.2", "}"});
  std::string texto;
  const std::string resultados = dir.Path() + "resultados/";  // the study's folder holds other files
  ASSERT_EQ(Executar({"run", arquivo, "--out", resultados, "--quiet"}, texto), 0) << texto;
  const std::string historico = Ler(resultados + "history.csv");
  const auto primeira = historico.find('\n');
  ASSERT_NE(primeira, std::string::npos);
  const std::string linha1 = historico.substr(primeira + 1, historico.find('\n', primeira + 1) - primeira - 1);
  EXPECT_NE(linha1.find("0.25"), std::string::npos) << historico;
  EXPECT_NE(linha1.find("0.75"), std::string::npos) << historico;
  EXPECT_EQ(std::count(historico.begin(), historico.end(), '\n'), 3) << historico;  // header and two designs
  EXPECT_NE(Ler(resultados + "log.txt").find("DOE finalizou a geração de 2 pontos (PlanManual)"), std::string::npos);
}

TEST(PlanManualRun, ARowThatIsNoNumberStopsTheRunAtTheCheck) {
  testsupport::ScratchFolder dir;
  const std::string arquivo = EstudoManual(dir, "2", TVetorStr{"{", "0.25", "0.75", "}", "{", "0.1", "abc", "}"});
  std::string texto;
  EXPECT_EQ(Executar({"run", arquivo, "--out", dir.Path() + "resultados/", "--quiet"}, texto), 1) << texto;
  EXPECT_NE(texto.find("Existem valores fora do limite de validade das variáveis (PlanManual)"), std::string::npos)
      << texto;
}

// The workbook plan end to end: `orvalis run` on the low-discrepancy example study with its plan
// replaced by PlanWorkbook evaluates the workbook's rows in order, and discards a row that holds
// a text, with its log line.
#include <gtest/gtest.h>

#include <string>

#include "framework/clFileVetorStr.h"
#include "host/hostcore/ExecucaoEstudo.h"
#include "host/hostcore/PluginHost.h"
#include "tests/host/ProgramaOrvalis.h"
#include "tests/plans/support/PlanilhaTeste.h"

using namespace programa_orvalis;

TEST(PlanWorkbookRun, EvaluatesTheWorkbooksRowsInOrderDiscardingATextRow) {
  testsupport::ScratchFolder dir;
  const std::string planilha = dir.Path() + "projetos.xlsx";
  planilhateste::GravarPlanilha(planilha, {{"0.25", "0.75"}, {"0.5", "0.5"}, {"x", "0.3"}, {"0.1", "0.2"}});

  TSetupGlobal estudo = hostcore::LerEstudo(kExemplos + "lowdisc.study");
  int nPlano = -1;
  for (int i = 0; i < estudo.GetTotalItens(); ++i)
    if (estudo.GetItem(i).ID == "PlanLowDisc") nPlano = i;
  ASSERT_GE(nPlano, 0);
  ASSERT_EQ(estudo.GetTotalItensTipo("VariavelComum"), 2);
  auto plugin = hostcore::CriarPlugin("DOE\\PlanWorkbook.dll", hostcore::TRespostasHost());
  TSetupItem plano = plugin->Setup().GetItemTipo("PlanWorkbook", 1);
  plano.SetPropriedadeValor("NumeroPontos", TVetorStr{"4"});
  plano.SetPropriedadeValor("Entradas", TVetorStr{"#Comuns#VariavelComum1>0#1#Vertical", "#Comuns#VariavelComum2>0#2#Vertical"});
  plano.SetPropriedadeValor("ArquivoEntrada", TVetorStr{planilha});
  estudo.SubstituirItem(nPlano, plano);
  const std::string arquivo = dir.Path() + "workbook.study";
  SalvarVetorStr(estudo.ExportToVetorStr(), arquivo, true);

  std::string texto;
  const std::string resultados = dir.Path() + "resultados/";  // the study's folder holds other files
  ASSERT_EQ(Executar({"run", arquivo, "--out", resultados, "--quiet"}, texto), 0) << texto;
  const std::string historico = Ler(resultados + "history.csv");
  EXPECT_EQ(Contar(historico, "\n"), 4) << historico;  // the header and three designs
  const auto primeira = historico.find('\n');
  ASSERT_NE(primeira, std::string::npos);
  const std::string linha1 = historico.substr(primeira + 1, historico.find('\n', primeira + 1) - primeira - 1);
  EXPECT_NE(linha1.find("0.25"), std::string::npos) << historico;
  EXPECT_NE(linha1.find("0.75"), std::string::npos) << historico;
  EXPECT_LT(historico.find("0.5"), historico.find("0.1")) << historico;
  const std::string log = Ler(resultados + "log.txt");
  EXPECT_NE(log.find("DOE descartou o ponto 3 devido à erros nos dados (PlanWorkbook)"), std::string::npos) << log;
  EXPECT_NE(log.find("DOE foi capaz de gerar apenas 3 pontos (PlanWorkbook)"), std::string::npos) << log;
}

// A workbook row whose value lies outside its variable's limits is discarded with a log line
// naming the point and the variable, as a row holding a text is: the run never evaluates a
// design outside the ranges the study sets. A value within 1e-6 of a limit is inside.
TEST(PlanWorkbookRun, DiscardsTheRowsOutsideTheVariablesLimits) {
  const struct {
    const char* x;
    const char* y;
    bool avaliado;
  } linhas[] = {
      {"0.25", "0.75", true},       {"1.5", "0.2", false},  {"0.1", "-0.01", false},
      {"1.0000001", "0.5", true},   {"0", "1", true},       {"-3", "7", false},
  };
  testsupport::ScratchFolder dir;
  const std::string planilha = dir.Path() + "projetos.xlsx";
  std::vector<std::vector<std::string>> celulas;
  for (const auto& l : linhas) celulas.push_back({l.x, l.y});
  planilhateste::GravarPlanilha(planilha, celulas);

  TSetupGlobal estudo = hostcore::LerEstudo(kExemplos + "lowdisc.study");
  auto plugin = hostcore::CriarPlugin("DOE\\PlanWorkbook.dll", hostcore::TRespostasHost());
  TSetupItem plano = plugin->Setup().GetItemTipo("PlanWorkbook", 1);
  plano.SetPropriedadeValor("NumeroPontos", TVetorStr{std::to_string(std::size(linhas))});
  plano.SetPropriedadeValor("Entradas", TVetorStr{"#Comuns#VariavelComum1>0#1#Vertical", "#Comuns#VariavelComum2>0#2#Vertical"});
  plano.SetPropriedadeValor("ArquivoEntrada", TVetorStr{planilha});
  estudo.SubstituirItem(1, plano);
  const std::string arquivo = dir.Path() + "workbook.study";
  SalvarVetorStr(estudo.ExportToVetorStr(), arquivo, true);

  std::string texto;
  const std::string resultados = dir.Path() + "resultados/";
  ASSERT_EQ(Executar({"run", arquivo, "--out", resultados, "--quiet"}, texto), 0) << texto;
  const std::string historico = Ler(resultados + "history.csv");
  const std::string log = Ler(resultados + "log.txt");
  int avaliados = 0;
  for (std::size_t p = 0; p < std::size(linhas); ++p) {
    const auto& l = linhas[p];
    SCOPED_TRACE(std::string(l.x) + ", " + l.y);
    const std::string ponto = "DOE descartou o ponto " + std::to_string(p + 1) + " ";
    EXPECT_EQ(log.find(ponto) == std::string::npos, l.avaliado) << log;
    EXPECT_EQ(historico.find("," + std::string(l.x) + "," + l.y + ",") != std::string::npos, l.avaliado) << historico;
    if (l.avaliado) ++avaliados;
  }
  EXPECT_EQ(Contar(historico, "\n"), avaliados + 1) << historico;
  EXPECT_NE(log.find("O ponto 2 tem valor fora dos limites na variável 1 (PlanWorkbook)"), std::string::npos) << log;
  EXPECT_NE(log.find("O ponto 3 tem valor fora dos limites na variável 2 (PlanWorkbook)"), std::string::npos) << log;
}

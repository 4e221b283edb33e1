// The workbook plan alone in the workbench (tests/host/WorkbenchPlano.h): its designs are the rows
// of a workbook written for the test, read through the spreadsheet application.
#include "tests/host/WorkbenchPlano.h"
#include "tests/plans/support/PlanilhaTeste.h"

namespace workbenchplano {
namespace {

TPropriedades PlanoDaPlanilha(const std::string& pPasta) {
  const std::string planilha = pPasta + "projetos.xlsx";
  planilhateste::GravarPlanilha(planilha, {{"0.25", "0.75"}, {"0.5", "0.5"}, {"0.1", "0.2"}, {"0.9", "0.8"}});
  return {{"NumeroPontos", "4"},
          {"Entradas", "#Comuns#VariavelComum1>0#1#Vertical\n#Comuns#VariavelComum2>0#2#Vertical"},
          {"ArquivoEntrada", planilha}};
}

INSTANTIATE_TEST_SUITE_P(Planos, WorkbenchPlano,
                         testing::Values(TCaso{"PlanWorkbook", PlanoDaPlanilha, 4,
                                               {{0.25, 0.75}, {0.5, 0.5}, {0.1, 0.2}, {0.9, 0.8}}}),
                         Nome);

}  // namespace
}  // namespace workbenchplano

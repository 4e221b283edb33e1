// The plans that make their designs themselves, or take them typed into the plan, each alone in
// the workbench (tests/host/WorkbenchPlano.h); the workbook plan has its own program
// (tests/host/office), which needs the spreadsheet application.
#include "tests/host/WorkbenchPlano.h"

namespace workbenchplano {
namespace {

TPropriedades Pontos(const char* pNumero) { return {{"NumeroPontos", pNumero}}; }

INSTANTIATE_TEST_SUITE_P(
    Planos, WorkbenchPlano,
    testing::Values(TCaso{"PlanLowDisc", [](const std::string&) { return Pontos("16"); }, 16, {}},
                    TCaso{"PlanChance", [](const std::string&) { return Pontos("12"); }, 12, {}},
                    TCaso{"PlanLevels", [](const std::string&) { return Pontos("9"); }, 9, {}},
                    TCaso{"PlanManual",
                          [](const std::string&) {
                            return TPropriedades{
                                {"NumeroPontos", "4"},
                                {"Pontos", "{\n0.1\n0.2\n}\n{\n0.9\n0.8\n}\n{\n0.5\n0.5\n}\n{\n0.3\n0.7\n}"}};
                          },
                          4,
                          {{0.1, 0.2}, {0.9, 0.8}, {0.5, 0.5}, {0.3, 0.7}}}),
    Nome);

}  // namespace
}  // namespace workbenchplano

// The plans that make their designs themselves, or take them typed into the plan, each alone in
// the workbench (tests/host/WorkbenchPlano.h); the workbook plan has its own program
// (tests/host/office), which needs the spreadsheet application.
#include <chrono>
#include <map>
#include <vector>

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

namespace workbenchplano {
namespace {

class WorkbenchPlanoRetomado : public WorkbenchPlano {};

// A plan stopped in its first batch and resumed with Ctrl+F5 ends as the same plan run without
// a stop: the history holds its distinct designs, and the run log's pies count them all as new
// evaluations and the plan's repeats as repeated ones. The random plan of 600 designs on a grid of
// 101 x 101 repeats some. Before, the resumed run counted the designs of the stopped run as
// repeated evaluations and only those after the resume as new.
TEST_F(WorkbenchPlanoRetomado, AStoppedAndResumedPlanCountsItsEvaluationsAsTheUnbrokenRun) {
  ASSERT_NO_THROW(Desenhar(EstudoDoPlano("PlanChance", {{"NumeroPontos", "600"}})));
  testsupport::Alerts().Expect(platform::mrNo);  // "Continuar sem salvar"
  ASSERT_TRUE(RodarParandoQuando([&] { return !Projetos().empty(); }));
  ASSERT_TRUE(Area().Execucao().ParadaPeloUsuario());
  ASSERT_LT(Projetos().size(), 256u);  // stopped inside the first batch of 256
  testsupport::Alerts().Expect(platform::mrNo);
  Rodar(true);
  const std::vector<double> retomado = workbenchteste::ContagensDoLog(Desk().ExportarProjeto());
  const auto distintos = static_cast<double>(Projetos().size());
  EXPECT_EQ(Desk().GetTotalItensHistorico(hostdesk::kAbaDisciplina), static_cast<int>(distintos));
  EXPECT_TRUE(NoProjeto("Avaliação do plano concluída: 600 projetos avaliados (PlanChance)"));
  ASSERT_GT(distintos, 500);
  ASSERT_LT(distintos, 600);
  EXPECT_EQ(retomado, (std::vector<double>{distintos, 600 - distintos, 0, distintos, 0}));
  Desk().ProcessaComando(TMatrizStr{{"ShowAbaCentral", "Output"}});
  testsupport::ProcessEventsFor(50);
  platform::SimulateClick(Janela(), 218, 44);  // the results' "Processo" tab: the run log's pies
  Foto("PlanChance-resumed-log");

  // The same plan run again without a stop: the same counts.
  testsupport::Alerts().Expect(platform::mrNo);
  Rodar(false);
  EXPECT_EQ(static_cast<double>(Projetos().size()), distintos);
  EXPECT_EQ(workbenchteste::ContagensDoLog(Desk().ExportarProjeto()), retomado);
}

}  // namespace
}  // namespace workbenchplano

namespace workbenchplano {
namespace {

class WorkbenchPlanoRapido : public WorkbenchPlano {};

// A fast plan's designs reach the history in batches paced by time, not by count: each batch
// repaints the results area, and a batch every 16 designs made a plan of 10,000 formula designs
// send 625 batches and repaint as often (0.9 s for a run whose evaluations take 15 ms). The
// history still holds every design with its values.
TEST_F(WorkbenchPlanoRapido, SendsItsDesignsToTheHistoryAtMostOnceEveryFewHundredthsOfASecond) {
  ASSERT_NO_THROW(Desenhar(EstudoDoPlano("PlanLowDisc", {{"NumeroPontos", "10000"}})));
  testsupport::Alerts().Expect(platform::mrNo);  // "Continuar sem salvar"
  const long antes = Area().Execucao().LotesHistorico();
  const auto inicio = std::chrono::steady_clock::now();
  Rodar(false);
  const auto duracao = std::chrono::steady_clock::now() - inicio;
  const long lotes = Area().Execucao().LotesHistorico() - antes;
  ASSERT_GT(Projetos().size(), 5000u);  // distinct designs of the 101 x 101 grid
  // One batch in 40 ms at most, and the one the run's end sends.
  EXPECT_GE(lotes, 1);
  EXPECT_LE(lotes, duracao / std::chrono::milliseconds(40) + 2)
      << Projetos().size() << " designs in " << std::chrono::duration<double>(duracao).count() << " s";

  const std::map<int, std::vector<double>> historico = historicoteste::VariaveisPorID(
      Desk().ProcessaComando(TMatrizStr{{"GetResultados", hostdesk::kAbaDisciplina}}), {"x", "y"});
  ASSERT_EQ(historico.size(), Projetos().size());
  for (const TSolucaoItem& s : Projetos()) {
    const auto linha = historico.find(s.ID);
    ASSERT_NE(linha, historico.end()) << s.ID;
    ASSERT_EQ(linha->second.size(), 2u) << s.ID;
    EXPECT_NEAR(linha->second[0], s.X[0], 1e-9) << s.ID;
    EXPECT_NEAR(linha->second[1], s.X[1], 1e-9) << s.ID;
  }
}

}  // namespace
}  // namespace workbenchplano

// The response-surface project in the workbench, driven as a user drives it: opened with Ctrl+O,
// run with F5, its fit read back from the results area's chart and log. The main window is saved
// at each stage as build/screens/Orvalis-surface-<stage>.png.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <string>

#include "host/desk/ExecucaoWorkbench.h"
#include "platform/Paths.h"
#include "tests/host/WorkbenchTeste.h"
#include "tests/support/AlertResponder.h"
#include "tests/support/TestEnvironment.h"

namespace {

using hostdesk::kAbaDisciplina;

class WorkbenchSuperficie : public workbenchteste::WorkbenchTeste {
 protected:
  void SetUp() override {
    WorkbenchTeste::SetUp();
    std::string texto;
    ASSERT_TRUE(platform::ReadFile(std::string(ORV_SOURCE_DIR) + "/examples/surface.orv", texto));
    projeto = dir.Write("surface.orv", texto);
  }
  // The pixels of the window's middle whose colour is pCor.
  int PixelsDaCor(platform::TColor pCor) {
    const platform::TBitmap tela = testsupport::Snapshot(Janela());
    int n = 0;
    for (int y = tela.Height() / 4; y < tela.Height() * 3 / 4; ++y)
      for (int x = tela.Width() / 4; x < tela.Width() * 3 / 4; ++x) n += testsupport::PixelAt(tela, x, y) == pCor;
    return n;
  }

  // Whether a line of the run's log holds pParte.
  bool NoLog(const std::string& pParte) {
    const TVetorStr log = Desk().ProcessaComando(TMatrizStr{{"GetLogGlobal", kAbaDisciplina}});
    return std::any_of(log.begin(), log.end(), [&](const std::string& l) { return l.find(pParte) != std::string::npos; });
  }

  testsupport::ScratchFolder dir;
  std::string projeto;
};

// The plan's 64 designs are evaluated, the network is trained on them, and its fit reaches the
// project's chart (the designs' f beside the network's prediction of each) and the run's log.
TEST_F(WorkbenchSuperficie, AResponseSurfaceRunsAndShowsItsFit) {
  Abrir(projeto);
  ASSERT_TRUE(Area().Estado().aberto);
  Foto("surface-flowchart");
  testsupport::Alerts().Clear();
  Rodar(false);
  EXPECT_TRUE(testsupport::Alerts().Shown().empty())
      << testsupport::Alerts().Shown().front().caption << ": " << testsupport::Alerts().Shown().front().text;
  ASSERT_EQ(Projetos().size(), 64u);
  EXPECT_EQ(Desk().GetTotalItensHistorico(kAbaDisciplina), 64);

  // The chart's first series holds the evaluated designs, its second the network's predictions of
  // the same designs, close to x^2 + y / 2 (a design's row: its number, x, y, the attribute f and
  // the objective f that reads it).
  const TVetorStr texto = Desk().ExportarProjeto();
  const TCubo reais = workbenchteste::PontosDaSerie(texto, "G0", 0), rede = workbenchteste::PontosDaSerie(texto, "G0", 1);
  ASSERT_GT(reais.Length(), 0);
  ASSERT_GT(rede.Length(), 0);
  const TMatriz& previstos = rede[rede.High()];
  ASSERT_EQ(previstos.Length(), 64);
  for (const TVetor& linha : previstos) {
    ASSERT_GT(linha.Length(), 4);
    const double x = linha[1], y = linha[2];
    EXPECT_NEAR(linha[3], x * x + y / 2, 0.1) << x << ", " << y;
    EXPECT_EQ(linha[4], linha[3]);
  }
  EXPECT_EQ(reais[reais.High()].Length(), 64);

  const TVetorStr log = Desk().ProcessaComando(TMatrizStr{{"GetLogGlobal", kAbaDisciplina}});
  const auto temLinha = [&](const std::string& parte) {
    return std::any_of(log.begin(), log.end(), [&](const std::string& l) { return l.find(parte) != std::string::npos; });
  };
  EXPECT_TRUE(temLinha("Superfície de resposta 'net': treinamento com 64 projetos")) << log.Length();
  EXPECT_TRUE(temLinha("Superfície de resposta 'net': f com erro médio "));

  // The results' charts: the designs in black squares and the network's predictions in red circles.
  EXPECT_GT(workbenchteste::WorkbenchTeste::MarcasNosGraficos(), 100);
  EXPECT_GT(PixelsDaCor(0x0000C0), 100);
  Foto("surface-fit");
}

// A surface that cannot learn the study is told before anything runs: the box names the setting
// and why, instead of an F5 that seems to do nothing.
TEST_F(WorkbenchSuperficie, ASurfaceThatCannotLearnTheStudyIsTold) {
  Abrir(projeto);
  Desk().ProcessaComando(TMatrizStr{{"EditarModelo"}});
  Desk().ProcessaComando(TMatrizStr{{"EditarPropriedade"}, {"8"}, {"NumeroEntradas"}, {"3"}});
  Desk().ProcessaComando(TMatrizStr{{"FinalizarModelo"}});
  testsupport::Alerts().Clear();
  testsupport::Alerts().Expect(platform::mrNo);  // "Continuar sem salvar"
  testsupport::Alerts().Expect(platform::mrOk);
  Rodar(false);
  EXPECT_TRUE(Projetos().empty());
  ASSERT_EQ(testsupport::Alerts().Shown().size(), 2u);
  const std::string& texto = testsupport::Alerts().Shown()[1].text;
  EXPECT_EQ(texto.rfind("O estudo não pode ser executado:", 0), 0u) << texto;
  // The workbench speaks its interface language, Portuguese until another is chosen.
  EXPECT_NE(texto.find("(LayeredFit 'net'), ajuste NumeroEntradas: '3' onde as entradas da superfície, as variáveis de "
                       "projeto do estudo, são 2"),
            std::string::npos)
      << texto;
}

// A run that evaluates nothing is told: a plan of no designs leaves nothing to learn (the network
// is not asked to train on nothing), and the box says so instead of an F5 that seems to do nothing.
TEST_F(WorkbenchSuperficie, ARunThatEvaluatesNothingIsTold) {
  Abrir(projeto);
  Desk().ProcessaComando(TMatrizStr{{"EditarModelo"}});
  Desk().ProcessaComando(TMatrizStr{{"EditarPropriedade"}, {"2"}, {"NumeroPontos"}, {"0"}});
  Desk().ProcessaComando(TMatrizStr{{"FinalizarModelo"}});
  testsupport::Alerts().Clear();
  testsupport::Alerts().Expect(platform::mrNo);  // "Continuar sem salvar"
  testsupport::Alerts().Expect(platform::mrOk);
  Rodar(false);
  EXPECT_TRUE(Projetos().empty());
  ASSERT_EQ(testsupport::Alerts().Shown().size(), 2u);
  EXPECT_EQ(testsupport::Alerts().Shown()[1].text,
            "A execução terminou sem avaliar nenhum projeto: o plano \"PlanLowDisc\" não gerou nenhum projeto");
}

// A workbook export that fails is told in the workbench's language, naming the surface and the
// file: here the workbook's folder is a file.
TEST_F(WorkbenchSuperficie, AFailedWorkbookExportIsToldInTheInterfaceLanguage) {
  ASSERT_TRUE(platform::WriteFileAtomic(dir.Path() + "arquivo", "x"));
  const std::string exportacao = dir.Path() + "arquivo/net.xlsx";
  Abrir(projeto);
  Desk().ProcessaComando(TMatrizStr{{"EditarModelo"}});
  Desk().ProcessaComando(TMatrizStr{{"EditarPropriedade"}, {"8"}, {"ExportExcel"}, {exportacao}});
  Desk().ProcessaComando(TMatrizStr{{"FinalizarModelo"}});
  testsupport::Alerts().Clear();
  testsupport::Alerts().Expect(platform::mrNo);  // "Continuar sem salvar"
  testsupport::Alerts().Expect(platform::mrOk);
  Rodar(false);
  ASSERT_EQ(testsupport::Alerts().Shown().size(), 2u);
  const std::string& texto = testsupport::Alerts().Shown()[1].text;
  EXPECT_EQ(texto.rfind("Superfície de resposta 'net': a exportação para a planilha " + exportacao + " falhou: ", 0), 0u)
      << texto;
  EXPECT_FALSE(platform::PathExists(exportacao));
}

// The lower bar's stop asked while the network trains ends the training at once: the surface's
// limits (a hundred million cycles, no error small enough) would otherwise keep it training for
// half an hour, the stop seen only at its end. The run is told as stopped, its plan's designs
// kept, and the resume offered.
TEST_F(WorkbenchSuperficie, AStopDuringTheTrainingEndsItAtOnce) {
  Abrir(projeto);
  Desk().ProcessaComando(TMatrizStr{{"EditarModelo"}});
  Desk().ProcessaComando(TMatrizStr{{"EditarPropriedade"}, {"8"}, {"LimiteCiclosTreinamento"}, {"100000000"}});
  Desk().ProcessaComando(TMatrizStr{{"EditarPropriedade"}, {"8"}, {"LimiteErroMaximo"}, {"0"}});
  Desk().ProcessaComando(TMatrizStr{{"FinalizarModelo"}});
  testsupport::Alerts().Clear();
  testsupport::Alerts().Expect(platform::mrNo);  // "Continuar sem salvar"
  using Relogio = std::chrono::steady_clock;
  Relogio::time_point pedido{};
  ASSERT_TRUE(RodarParandoQuando([&] { return NoLog("Superfície de resposta 'net': treinamento com 64 projetos"); },
                                 [&] { pedido = Relogio::now(); }));
  const double segundos = std::chrono::duration<double>(Relogio::now() - pedido).count();
  EXPECT_LT(segundos, 1.0 * testsupport::kTimeSlack);
  EXPECT_TRUE(Area().Execucao().ParadaPeloUsuario());
  EXPECT_EQ(Projetos().size(), 64u);
  EXPECT_TRUE(NoLog("Superfície de resposta 'net': treinamento interrompido"));
  EXPECT_FALSE(NoLog("Superfície de resposta 'net': f com erro médio "));
  Foto("surface-stopped");
}

// A chart node's series whose value cannot be read (a colour that is no number, empty, or too
// large for its field, as a hand edit or a disk fault leaves it) refuses the project, the reason in
// the interface language naming the node and the value. The flowchart's check reads the series as
// the project opens, and its reason was the record reader's English text alone.
TEST_F(WorkbenchSuperficie, AChartNodesSeriesThatCannotBeReadIsRefusedInTheInterfaceLanguage) {
  std::string surface;
  ASSERT_TRUE(platform::ReadFile(projeto, surface));
  // The fill colour of the marks of the chart node's series, its last setting in the flowchart.
  const std::string de = "\nCorFundo\n8421504\n";
  const std::size_t cor = surface.rfind(de, surface.find("</Fluxograma = Entrada>"));
  ASSERT_GT(cor, surface.rfind("\nSeries\n", cor));
  for (const char* valor : {"1x6", "", "99999999999"}) {
    SCOPED_TRACE(valor);
    std::string texto = surface;
    texto.replace(cor, de.size(), std::string("\nCorFundo\n") + valor + "\n");
    const std::string arquivo = dir.Write("ilegivel.orv", texto);
    testsupport::Alerts().Clear();
    testsupport::Alerts().Expect(platform::mrOk);
    Abrir(arquivo);
    ASSERT_EQ(testsupport::Alerts().Shown().size(), 1u);
    EXPECT_EQ(testsupport::Alerts().Shown()[0].text,
              std::string("Erro ao abrir o projeto\n\nas propriedades de \"Gráfico 2D\" estão danificadas: o valor '") +
                  valor + "' não pôde ser lido");
  }
}

}  // namespace

// The chart container on a form off screen with the test chart type: where legend and scroll
// panel go, which tools the right-click bar offers, the animated GIF of the time steps (bytes,
// outside decoder, progress), an export that cannot write, the setup text and the workbook
// export against the recording spreadsheet server.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "tests/charthost/ChartHost/GraficoFixture.h"
#include "framework/controls/clBar.h"
#include "panels/contracts/intScrollPanel.h"
#include "platform/Forms.h"
#include "platform/automation/AutomationServer.h"
#include "platform/InputSimulation.h"
#include "platform/Paths.h"
#include "tests/charthost/support/GifReader.h"
#include "tests/charts/support/GraficoTeste.h"
#include "tests/support/DialogResponder.h"
#include "tests/support/RecordingAutomationServer.h"
#include "tests/support/GuiTestSupport.h"
#include "tests/support/TestEnvironment.h"

using namespace platform;
using ChartHost::TGrafico;

namespace {

using testsupport::Grafico;
using testsupport::SerieHistorica;

TEST_F(Grafico, ALegendBelowTallerThanTheChartLeavesTheScrollPanelNoHeight) {
  grafico->Posiciona(0, 0, 500, 150);
  AdicionarSerie(SerieHistorica("S1", "first", 1, clBlue));
  // Automatic sizing is switched off first, so that the height of 200 set below holds.
  grafico->AreaLegenda().SetTamanhoAutomatico(false);
  grafico->AreaLegenda().Posiciona(0, 0, 300, 200);
  Legenda(true, poInferior);
  ASSERT_EQ(grafico->AlturaUtil(), 150);
  // The usual sum for a legend below, 150 - 200 - 10, would give -60; the panel's height stops at
  // 0 instead.
  EXPECT_EQ(RetanguloPainel(), (std::vector<int>{0, 0, 500, 0}));
}

TEST_F(Grafico, AHiddenLegendLeavesTheWholeUsableAreaToTheChart) {
  AdicionarSerie(SerieHistorica("S1", "first", 1, clBlue));
  // poInferior is the telling case, since a visible legend there takes a strip off the panel.
  for (TLegendaPosition posicao : {poInferior, poEsquerda, poDireita, poTopLeft, poTopRight, poBottomLeft, poBottomRight}) {
    Legenda(false, posicao);
    EXPECT_EQ(RetanguloPainel(), (std::vector<int>{0, 0, 500, 320})) << int(posicao);
  }
}

TEST_F(Grafico, LegendPositions) {
  AdicionarSerie(SerieHistorica("S1", "pressure", 1, clBlue, 3));
  AdicionarSerie(SerieHistorica("S2", "temperature", 1, clRed));
  const TAreaLegenda& legenda = grafico->AreaLegenda();

  Legenda(true, poInferior);
  EXPECT_EQ(legenda.Orientacao(), loHorizontal);
  EXPECT_EQ(legenda.Esquerda(), 5);
  EXPECT_EQ(legenda.Superior(), 320 - legenda.AlturaItens() - 5);
  // For a legend 30 pixels high, the panel keeps 320 - 30 - 10 = 280 pixels and the legend starts
  // at 320 - 30 - 5 = 285.
  EXPECT_EQ(RetanguloPainel(), (std::vector<int>{0, 0, 500, 320 - legenda.Altura() - 10}));
  grafico->Acao({}, acPlotar, nullptr);
  testsupport::ProcessEventsFor(50);
  testsupport::SaveScreen(*form, "ChartHost", "legend-bottom");

  Legenda(true, poTopRight);
  EXPECT_EQ(legenda.Orientacao(), loVertical);
  const int k = testsupport::TGraficoTeste::kMargem;
  // The legend is placed against the plot's inner area, which starts kMargem into the chart, and
  // not against the whole chart. With an inner width of 400 and items 80 wide, it starts at k +
  // 315.
  EXPECT_EQ(legenda.Esquerda(), k + area->AreaInternaLargura() - legenda.LarguraItens() - 5);
  EXPECT_EQ(legenda.Superior(), k + 5);
  EXPECT_EQ(RetanguloPainel(), (std::vector<int>{0, 0, 500, 320})) << "a corner legend floats over the chart";
  testsupport::ProcessEventsFor(50);
  testsupport::SaveScreen(*form, "ChartHost", "legend-topright");
}

TEST_F(Grafico, AClickOnTheLegendHidesTheSeries) {
  AdicionarSerie(SerieHistorica("S1", "first", 1, clBlue));
  AdicionarSerie(SerieHistorica("S2", "second", 1, clRed));
  Legenda(true, poInferior);
  // The item is copied before the click, so its position does not depend on what the click does to
  // the list.
  const TLegendaItens item = grafico->AreaLegenda().Itens()[0];
  SimulateClick(*grafico->AreaLegenda().Janela(), item.X + 2, item.Y + 2);
  testsupport::ProcessEventsFor(20);
  // The series is only marked as hidden and stays in the area's list, so the indexes of the others
  // do not move.
  EXPECT_TRUE(area->Serie[0].Ocultado);
  EXPECT_FALSE(area->Serie[1].Ocultado);
}

TEST_F(Grafico, TheToolBarOffersWhatTheChartAllows) {
  TBar& barra = grafico->BarSetup();
  // The IDs come back in the order of this fixed list, not in the bar's own, so the comparisons
  // below do not depend on how the bar is arranged.
  auto visiveis = [&] {
    std::vector<std::string> ids;
    for (const char* id : {"Copiar", "Salvar", "ExportarExcel", "ExportarGif", "Previous", "Next", "ZoomOut", "CancelRotation"})
      if (barra.IsFerramentaVisivel(id)) ids.push_back(id);
    return ids;
  };
  TSerie semHistorico = SerieHistorica("S1", "no history", 1, clBlue);
  // Without history, zoom or rotation, the tools for animation, time steps, zoom and rotation must
  // all stay hidden.
  semHistorico.Plotagem = ptAcumulativo;
  AdicionarSerie(semHistorico);
  grafico->AtualizarFerramentas();
  EXPECT_EQ(visiveis(), (std::vector<std::string>{"Copiar", "Salvar", "ExportarExcel"}));

  AdicionarSerie(SerieHistorica("S2", "three steps", 3, clRed));
  // These fields are written straight into the area, behind the container's back, so the tools
  // have to be refreshed by hand before they are checked.
  area->Eixo[0].ZoomAtivado = true;
  area->GraficoRotacionado = true;
  area->ResetarTimeStep();
  grafico->AtualizarFerramentas();
  EXPECT_EQ(visiveis().size(), 8u);
  EXPECT_FALSE(barra.IsFerramentaAtiva("Previous")) << "at the first step";
  EXPECT_TRUE(barra.IsFerramentaAtiva("Next"));
  // Three steps have the indexes 0 to 2, so two moves reach the last one. The tool updates the
  // enabled states itself; no refresh is called here.
  grafico->ExecutarFerramenta("", "Next");
  grafico->ExecutarFerramenta("", "Next");
  EXPECT_TRUE(barra.IsFerramentaAtiva("Previous"));
  EXPECT_FALSE(barra.IsFerramentaAtiva("Next")) << "at the last step";

  grafico->ExecutarFerramenta("", "ZoomOut");
  EXPECT_FALSE(area->Eixo[0].ZoomAtivado);
  grafico->ExecutarFerramenta("", "CancelRotation");
  EXPECT_FALSE(area->GraficoRotacionado);
  EXPECT_DOUBLE_EQ(area->Config.ViewPoint.Azimute, 0.8377580409572781);

  // A right click on the chart opens the bar where the mouse is.
  area->Eixo[0].ZoomAtivado = true;
  SimulateClick(*area->Janela(), 200, 150, mbRight);
  testsupport::ProcessEventsFor(50);
  EXPECT_TRUE(barra.Visivel());
  testsupport::SaveScreen(*form, "ChartHost", "toolbar");
}

TEST_F(Grafico, TheAnimationHasOneFramePerTimeStep) {
  AdicionarSerie(SerieHistorica("S1", "history", 4, clBlue));
  // The maximum is the last index, not the count: four steps give 3.
  ASSERT_EQ(area->MaximoTimeStep(), 3);
  area->ResetarTimeStep();
  area->AvancarTimeStep();  // the user looks at step 1
  const std::string arquivo = Pasta() + "animacao.gif";
  ASSERT_TRUE(grafico->ExportarAnimacao(arquivo));
  // Each of the four frames reports its share, 1/4 up to 4/4, and a closing 0 clears the progress
  // display.
  EXPECT_EQ(progresso, (std::vector<double>{0.25, 0.5, 0.75, 1, 0}));
  // The export has to walk through all steps to draw them, then put the user's step back. Step 1
  // of 0 to 3 is the check, because it has a neighbour on both sides.
  EXPECT_TRUE(area->ExistePreviousTimeStep() && area->ExisteNextTimeStep()) << "back at step 1";

  std::string bytes;
  ASSERT_TRUE(ReadFile(arquivo, bytes));
  const int largura = grafico->Janela()->ClientWidth(), altura = grafico->Janela()->ClientHeight();
  EXPECT_EQ(bytes.substr(0, 6), "GIF89a");
  // GIF stores the size as two 16-bit numbers, low byte first: 500 is 0x01F4 and is written F4 01.
  EXPECT_EQ(bytes.substr(6, 4), std::string({char(largura & 0xFF), char(largura >> 8), char(altura & 0xFF), char(altura >> 8)}));
  auto contar = [&](const std::string& parte) {
    int n = 0;
    for (auto p = bytes.find(parte); p != std::string::npos; p = bytes.find(parte, p + 1)) ++n;
    return n;
  };
  // The lengths are given because the byte strings contain zeros, at which a plain C string would
  // end. Here it is 3 + 11 + 5 = 19; the last bytes hold the loop count, 0, which means repeat for
  // ever.
  EXPECT_EQ(contar(std::string("\x21\xFF\x0B" "NETSCAPE2.0" "\x03\x01\x00\x00\x00", 19)), 1);
  // There is one such block per frame. Its delay, 96 00, is 150 hundredths of a second, the 1500
  // ms that the decoder must report below.
  EXPECT_EQ(contar(std::string("\x21\xF9\x04\x04\x96\x00", 6)), 4);
  EXPECT_EQ(bytes.back(), '\x3B');

  const testsupport::GifLido lido = testsupport::LerGifExterno(arquivo, Pasta() + "quadros");
  ASSERT_TRUE(lido.ok) << lido.erro;
  EXPECT_EQ(lido.duracoes, (std::vector<int>{1500, 1500, 1500, 1500}));
  EXPECT_EQ(lido.loop, 0);
  EXPECT_EQ(lido.largura, largura);
}

TEST_F(Grafico, AnExportThatCannotWriteSaysSoAndLeavesTheChartAsItWas) {
  AdicionarSerie(SerieHistorica("S1", "history", 3, clBlue));
  area->ResetarTimeStep();
  const std::string pasta = Pasta();
  const std::string somenteLeitura = pasta + "somente-leitura/";
  ForceDirectories(somenteLeitura);
  ::chmod(somenteLeitura.c_str(), 0555);
  // A path that runs through a plain file cannot be created by any user, so this case still tests
  // the failure when the read-only one is skipped.
  const std::string arquivoNoLugarDaPasta = pasta + "arquivo";
  ASSERT_TRUE(WriteFileAtomic(arquivoNoLugarDaPasta, "x"));
  struct Caso {
    std::string destino;
    bool pulaComoAdministrador;  // the administrator writes into read-only folders
  };
  for (const Caso& caso : {Caso{somenteLeitura + "a.gif", true}, Caso{arquivoNoLugarDaPasta + "/a.gif", false}}) {
    if (caso.pulaComoAdministrador && ::geteuid() == 0) continue;
    // Both cases share one fixture, so the first one's reports must go before the second is
    // counted.
    status.clear();
    progresso.clear();
    // The answer is queued before the tool runs, because the file dialog opens and closes inside
    // that call.
    testsupport::Dialogs().ExpectFile(caso.destino);
    grafico->ExecutarFerramenta("", "ExportarGif");
    ASSERT_EQ(status.size(), 2u) << caso.destino;
    EXPECT_EQ(status[0], "Iniciando exportação da animação no arquivo: " + caso.destino);
    // A result of 0 from rfind with start 0 means that the text begins with this part; the reason
    // that follows it is left open.
    EXPECT_EQ(status[1].rfind("Falha na exportação da animação para o arquivo: " + caso.destino, 0), 0u) << status[1];
    // A failed export must clear the progress display too.
    EXPECT_EQ(progresso.back(), 0);
    EXPECT_FALSE(PathExists(caso.destino));
    EXPECT_FALSE(area->ExistePreviousTimeStep()) << "still at the first step";
    EXPECT_EQ(area->Serie.Length(), 1);
  }
  ::chmod(somenteLeitura.c_str(), 0755);
}

TEST_F(Grafico, SaveWritesOnlyImageFormatsAndReportsOnlyWhatWasWritten) {
  AdicionarSerie(SerieHistorica("S1", "first", 1, clBlue));
  // The container asks for its picture through this callback; with no plug-in around it here, the
  // test lets the container paint itself.
  grafico->fOnPintarConteudoToBitmap = [this](TBitmap& b) { grafico->PintarConteudoToBitmap(b); };
  const std::string pasta = Pasta();
  testsupport::Dialogs().ExpectFile(pasta + "grafico.png");
  grafico->ExecutarFerramenta("", "Salvar");
  testsupport::Dialogs().ExpectFile(pasta + "grafico.txt");
  grafico->ExecutarFerramenta("", "Salvar");
  // Both dialogs were answered, yet there is one message: the .txt name yields neither a file nor
  // a report.
  EXPECT_EQ(status, std::vector<std::string>{"Imagem exportada para o arquivo: " + pasta + "grafico.png"});
  EXPECT_TRUE(FileExists(pasta + "grafico.png"));
  EXPECT_FALSE(FileExists(pasta + "grafico.txt"));
}

TEST_F(Grafico, SetupTextFollowsTheChartAndForgetsRemovedSeries) {
  TSetupItem setup;
  setup.ID = "Grafico";
  grafico->SetSetup(setup);
  AdicionarSerie(SerieHistorica("S1", "first", 1, clBlue));
  TVetorStr texto = grafico->ExportarSetup();
  TSetupItem lido;
  lido.ImportFromVetorStr(texto, -1);
  ASSERT_TRUE(lido.ExistePropriedade("Series"));
  EXPECT_GT(lido.GetPropriedadeValor("Series").Length(), 0);
  EXPECT_FALSE(lido.ExistePropriedade("Partes")) << "no parts, no property";

  // The first argument names the series to remove by its ID, and no data goes with it.
  grafico->Acao(TVetorStr{"S1"}, acSerieRemover, nullptr);
  // Reading into a fresh item keeps the properties of the first import from showing through.
  lido = TSetupItem();
  lido.ImportFromVetorStr(grafico->ExportarSetup(), -1);
  EXPECT_EQ(lido.GetPropriedadeValor("Series").Length(), 0) << "a removed series does not come back on loading";

  // Importing replaces ID and properties; nothing on the chart changes.
  TSetupItem outro;
  outro.ID = "Outro";
  outro.AdicionarPropriedade("Nada", "Nada", TVetorStr{"1"}, itTexto);
  grafico->ImportarSetup(outro.ExportToVetorStr());
  EXPECT_EQ(grafico->Setup().ID, "Outro");
  EXPECT_TRUE(grafico->Setup().ExistePropriedade("Nada"));
  EXPECT_FALSE(grafico->Setup().ExistePropriedade("Series"));
}

TEST_F(Grafico, ASetupWithoutFormattingKeepsTheLegendSettings) {
  AdicionarSerie(SerieHistorica("S1", "first", 1, clBlue));
  Legenda(true, poTopRight);
  TSetupItem semFormatacao;
  semFormatacao.ID = "Grafico";
  grafico->Acao({}, acSetupAdicionar, &semFormatacao);
  TSetupData dados;
  // Applying a setup that has no properties must not fall back to default legend settings: the
  // legend stays visible in its corner.
  grafico->Acao({}, acSetupModificar, &dados);
  EXPECT_TRUE(grafico->Legenda().Plotar);
  EXPECT_EQ(grafico->Legenda().Posicao, poTopRight);
  EXPECT_EQ(grafico->Setup().ID, "Grafico");
}

TEST_F(Grafico, CodesWithoutEffectLeaveEverythingAsItWas) {
  AdicionarSerie(SerieHistorica("S1", "first", 1, clBlue));
  Legenda(true, poInferior);
  const auto antes = RetanguloPainel();
  const int itens = grafico->AreaLegenda().Itens().Length();
  // Each code gets a null pointer, so a branch added for one of them must not read its data
  // unchecked. The panel's rectangle, the legend's items and the series count show that nothing
  // moved.
  for (TGraficoAcao codigo : {stEixo, stSerie, stLegenda, stFormatacao, acPontosAdicionar, stParte, acParteModificar,
                              stBarra, stLimite, stPlotar, stFonte})
    grafico->Acao({}, codigo, nullptr);
  EXPECT_EQ(RetanguloPainel(), antes);
  EXPECT_EQ(grafico->AreaLegenda().Itens().Length(), itens);
  EXPECT_EQ(area->Serie.Length(), 1);
}

// The chart plug-in frees its plot area before the container (as it does when it ends): the
// container and its scroll panel read no area from then on, act on nothing and end without
// reaching the freed one.
TEST_F(Grafico, AnAreaFreedBeforeTheContainerIsNoLongerReached) {
  AdicionarSerie(SerieHistorica("S1", "first", 1, clBlue));
  delete area;
  // Cleared so that TearDown does not delete the area a second time.
  area = nullptr;
  EXPECT_EQ(grafico->AreaGrafica(), nullptr);
  grafico->Posiciona(0, 0, 400, 300);
  grafico->Acao({}, acPlotar, nullptr);
  // Adding a series with no area must be harmless as well, although its data is valid.
  TSerie serie = SerieHistorica("S2", "second", 1, clRed);
  grafico->Acao({}, acSerieAdicionar, &serie);
  EXPECT_EQ(grafico->ExportarConteudo().Length(), 0);
  EXPECT_EQ(grafico->GetTitulo(), "");
  // Ending the container here puts its destructor under test; the reset in TearDown then finds
  // nothing to do.
  grafico.reset();
}

// The container given another area, or freed before the area, gives the area back the handlers
// it had, its scroll panel's too: a right click, a wheel turn or the pointer leaving reach the
// area's own handlers, never code of a library that may be gone.
TEST_F(Grafico, TheAreaGetsItsOwnHandlersBackWhenTheContainerLeavesIt) {
  // The order matters: the second round frees the container that the first still needs.
  for (const bool liberar : {false, true}) {
    SCOPED_TRACE(liberar ? "container freed" : "another area");
    std::vector<std::string> eventos;
    auto propria = std::make_unique<testsupport::TGraficoTeste>(form.get(), 500, 320, nullptr);
    // The area's own handlers must be in place before it is handed over, since those are the ones
    // the container has to give back.
    propria->fOnMostrado = [&] { eventos.push_back("mostrado"); };
    propria->fOnMouseDownDireito = [&](TShiftState, int, int) { eventos.push_back("direito"); };
    propria->fOnMouseLeave = [&] { eventos.push_back("saiu"); };
    propria->fOnMouseWheelUp = [&] { eventos.push_back("roda"); };
    // Acao wants the address of a raw pointer; ownership stays with propria, which therefore
    // outlives its time in the container.
    testsupport::TGraficoTeste* p = propria.get();
    grafico->Acao({}, acAreaBaseAdicionar, &p);
    if (liberar)
      grafico.reset();
    else
      grafico->Acao({}, acAreaBaseAdicionar, &area);
    // Events raised while the area changed hands are dropped, so that only the four calls below
    // count.
    eventos.clear();
    propria->fOnMostrado();
    propria->fOnMouseLeave();
    propria->fOnMouseWheelUp();
    propria->fOnMouseDownDireito(0, 1, 1);
    EXPECT_EQ(eventos, (std::vector<std::string>{"mostrado", "saiu", "roda", "direito"}));
    // Handlers the area did not have before must be empty again, not left pointing into the
    // container.
    EXPECT_FALSE(propria->fOnAjustarCapacidade);
    EXPECT_FALSE(propria->fOnHasScrollBarVertical);
  }
}

}  // namespace

namespace {

// Adds a recording server to the shared workbook fixture, so these tests check the calls made to
// the spreadsheet program without needing it installed.
class GraficoPlanilha : public testsupport::GraficoPlanilha {
 protected:
  void SetUp() override {
    testsupport::GraficoPlanilha::SetUp();
    servidor->Answer("Count", 1);  // a new workbook has one sheet
  }
  std::shared_ptr<testsupport::RecordingAutomationServer> servidor =
      std::make_shared<testsupport::RecordingAutomationServer>();
};

// Matches part of a call, so an expected text need not spell out the objects the call goes
// through.
bool Contem(const std::vector<std::string>& chamadas, const std::string& parte) {
  return std::any_of(chamadas.begin(), chamadas.end(), [&](const std::string& c) { return c.find(parte) != std::string::npos; });
}

TEST_F(GraficoPlanilha, OneSheetPerSeriesWithTheAxisTitlesAndEveryTimeStep) {
  // The recording server stands in for the real one only while this object lives, so it must exist
  // before the export starts.
  automation::ScopedAutomationServer usar("Excel.Application", servidor);
  const std::string arquivo = Pasta() + "dados.xlsx";
  ASSERT_TRUE(grafico->ExportarPlanilha(arquivo));
  const std::vector<std::string>& c = servidor->Calls();
  // Row 1 holds the titles, so 10 rows of Pressure end at row 1 + 10 = 11 and 5 rows of Flow at
  // row 6; column 3 is the Z axis.
  for (const char* esperado :
       {"Sheets(1).Put Name := \"Pressure\"", "Sheets(2).Put Name := \"Flow\"",
        "Sheets(1).Cells(1, 1).Put Value := \"x\"", "Sheets(2).Cells(1, 3).Put Value := \"z\"",
        // Two time steps of 5 points and one of 5, three columns each, from A2 down, in one write.
        "Sheets(1).Cells(11, 3)).Put Value := Array(10 x 3)", "Sheets(2).Cells(6, 3)).Put Value := Array(5 x 3)",
        "Call SaveAs(\"" })
    EXPECT_TRUE(Contem(c, esperado)) << esperado;
  // Progress counts series here, not time steps: two sheets give 0.5 and 1, then the closing 0.
  EXPECT_EQ(progresso, (std::vector<double>{0.5, 1, 0}));
  // Quit has to be the last call, or the spreadsheet program would go on running after the export.
  EXPECT_EQ(c.back(), "Application.Call Quit()");
}

TEST_F(GraficoPlanilha, AWorkbookThatCannotBeSavedIsReportedAsAFailure) {
  automation::ScopedAutomationServer usar("Excel.Application", servidor);
  // Only saving fails, so the sheets are filled first and the error comes at the very end of the
  // export.
  servidor->FailOn("SaveAs");
  const std::string arquivo = Pasta() + "dados.xlsx";
  testsupport::Dialogs().ExpectFile(arquivo);
  grafico->ExecutarFerramenta("", "ExportarExcel");
  // Exactly two messages, the start and the failure: no success may be reported in between.
  ASSERT_EQ(status.size(), 2u);
  EXPECT_EQ(status[0], "Iniciando exportação no arquivo: " + arquivo);
  EXPECT_EQ(status[1].rfind("Falha na exportação dos dados para o arquivo: " + arquivo, 0), 0u) << status[1];
  EXPECT_FALSE(PathExists(arquivo));
  EXPECT_EQ(progresso.back(), 0);
}

}  // namespace

// The batch monitor BatchMonitor loaded from the program folder through TProgressMultiSolverDll
// on a form and driven through its contract, with the real GlideView around the rows. The checks
// read the panel's rows and bars (reached through ControleAtual) and the pixels of the form.

#include <gtest/gtest.h>

#include <memory>

#include "charthost/legend/clAreaLegendaBasica.h"
#include "monitors/BatchMonitor/clPlotProgresso.h"
#include "monitors/BatchMonitor/clPlotProgressoSolver.h"
#include "monitors/BatchMonitor/clProgressMultiSolver.h"
#include "monitors/contracts/intProgressMultiSolver.h"
#include "platform/StdCtrls.h"
#include "splash/controls/clBarraProgresso.h"
#include "tests/framework/controls/FormularioTeste.h"

using namespace platform;
using BatchMonitor::TPlotProgresso;
using BatchMonitor::TPlotProgressoSolver;

namespace {

constexpr TColor kCorErroPadrao = 0x0057D6FB;

class BatchMonitorTeste : public FormularioTeste {
 protected:
  void SetUp() override {
    FormularioTeste::SetUp();
    form->SetBounds(40, 40, 600, 220);
    monitor = std::make_unique<TProgressMultiSolverDll>(form.get(), 0, 0, 600, 220);
    M().Mostrar();
  }
  void TearDown() override {
    monitor.reset();
    FormularioTeste::TearDown();
  }
  TintProgressMultiSolver& M() { return *monitor->DllProgressMultiSolver; }
  BatchMonitor::TProgressMultiSolver& Painel() {
    return *static_cast<BatchMonitor::TProgressMultiSolver*>(M().ControleAtual());
  }
  TPlotProgresso& Lista() { return *Painel().ProgressoSolver; }
  TPlotProgressoSolver& Linha(int i) { return *Lista().ProgressoSolver.at(i); }
  TBarraProgresso& Barra(int linha, int i) { return *Linha(linha).BarraProgresso.at(i); }
  // The pixel in the middle of a bar, on the form's picture.
  TColor PixelBarra(int linha, int i) {
    TBarraProgresso& b = Barra(linha, i);
    const TPoint p = form->ScreenToClient(b.Janela()->ClientToScreen(Point(b.Largura() / 2, b.Altura() / 2)));
    return testsupport::PixelAt(testsupport::Snapshot(*form), p.X, p.Y);
  }

  std::unique_ptr<TProgressMultiSolverDll> monitor;
};

TEST_F(BatchMonitorTeste, ABatchGivesCaptionedRowsTwentyFivePixelsApart) {
  M().LoteAnalisesIniciado(TVetorStr{"1", "2", "3"});
  ASSERT_EQ(Lista().ProgressoSolver.size(), 3u);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(Linha(i).lblNome->Caption(), "Solução " + std::to_string(i + 1));
    EXPECT_EQ(Linha(i).Superior(), 10 + 25 * i);
    EXPECT_EQ(Linha(i).Esquerda(), 10);
    EXPECT_EQ(Linha(i).Largura(), Lista().Largura() - 10);
  }
  EXPECT_EQ(Lista().DeslocamentoVertical(), 0);
  EXPECT_EQ(Lista().CapacidadeVertical(), 95);

  // A new batch replaces the rows; solutions give their integer IDs; the label applies to all.
  TVetorSolucaoItem solucoes;
  solucoes.SetLength(2);
  solucoes[0].ID = 7;
  solucoes[1].ID = 12;
  M().LoteAnalisesIniciado(solucoes);
  M().setItemLabel("Caso");
  ASSERT_EQ(Lista().ProgressoSolver.size(), 2u);
  EXPECT_EQ(Linha(0).lblNome->Caption(), "Caso 7");
  EXPECT_EQ(Linha(1).lblNome->Caption(), "Caso 12");
  M().LimparConteudo();
  EXPECT_TRUE(Lista().ProgressoSolver.empty());
}

TEST_F(BatchMonitorTeste, ANewProcessAddsABarAndNarrowsTheOthers) {
  M().LoteAnalisesIniciado(TVetorStr{"1"});
  M().setValor("1", "a", 0.5);
  ASSERT_EQ(Linha(0).BarraProgresso.size(), 1u);
  M().setValor("1", "b", 0.25);
  M().setValor("1", "a", 0.75);
  ASSERT_EQ(Linha(0).BarraProgresso.size(), 2u);
  EXPECT_EQ(Barra(0, 0).Valor1(), 0.75);
  EXPECT_EQ(Barra(0, 1).Valor1(), 0.25);

  Linha(0).Posiciona(10, 10, 330, 20);
  EXPECT_EQ(Barra(0, 0).Esquerda(), 111);
  EXPECT_EQ(Barra(0, 0).Largura(), 98);
  EXPECT_EQ(Barra(0, 1).Esquerda(), 211);
  EXPECT_EQ(Barra(0, 1).Largura(), 330 - 211 - 21);
  EXPECT_EQ(Barra(0, 0).Superior(), 1);
  EXPECT_EQ(Barra(0, 0).Altura(), 18);
}

TEST_F(BatchMonitorTeste, EndsColourTheRowsUnknownIDsAndUnusedSlotsAreHarmless) {
  M().LoteAnalisesIniciado(TVetorStr{"1", "2", "3", "4"});
  M().setValor("1", "a", 0.5);
  M().AnaliseSolverFinalizada("1");  // finished: every bar full and black
  M().AnaliseSolverFinalizada("2");  // ended without a value: one full grey bar
  M().AnaliseSolverHasError("2");    // a cancelled row ignores later ends
  M().AnaliseSolverHasError("3");    // failed without bars: one bar in the error colour
  M().setCorBarraErro(clRed);
  M().AnaliseSolverHasError("4");    // the new colour applies from now on
  M().setValor("99", "a", 1);
  M().AnaliseSolverFinalizada("99");
  M().AnaliseSolverHasError("99");

  struct Caso {
    int linha;
    TColor cor;
  };
  for (const Caso& c : {Caso{0, clBlack}, Caso{1, clGray}, Caso{2, kCorErroPadrao}, Caso{3, clRed}}) {
    SCOPED_TRACE(c.linha);
    ASSERT_EQ(Linha(c.linha).BarraProgresso.size(), 1u);
    EXPECT_EQ(Barra(c.linha, 0).Valor1(), 1.0);
    EXPECT_EQ(Barra(c.linha, 0).Valor2(), 1.0);
    EXPECT_EQ(Barra(c.linha, 0).Cor1(), c.cor);
  }
  EXPECT_TRUE(Linha(1).IsCancelado());
  EXPECT_EQ(Lista().ProgressoSolver.size(), 4u);

  // The base operations the library does not use answer quietly.
  EXPECT_NO_THROW(M().Padrao());
  EXPECT_NO_THROW(M().Iniciar(TSetupItem()));
  EXPECT_NO_THROW(M().EditarPropriedadeEspecial(0, 0, TSetupGlobal(), form.get()));

  // The legend's error entry follows the colour.
  const TVetorLegendaItens& itens = Painel().AreaLegenda->Itens();
  ASSERT_EQ(itens.Length(), 5);
  EXPECT_EQ(itens[3].Texto, "Ocorreu erro");
  EXPECT_EQ(itens[3].Marca.CorFundo, clRed);
  EXPECT_EQ(itens[3].Marca.CorBorda, clRed);
}

TEST_F(BatchMonitorTeste, AReportedRowIsBroughtIntoView) {
  TVetorStr ids;
  for (int i = 0; i < 40; ++i) ids.Append(std::to_string(i));
  M().LoteAnalisesIniciado(ids);
  EXPECT_EQ(Lista().DeslocamentoVertical(), 0);
  const int h = Lista().AlturaUtil();

  M().setValor("30", "a", 0.5);  // below the view: the row ends at the bottom edge
  EXPECT_EQ(Lista().DeslocamentoVertical(), 25 * 31 - h + 10);
  EXPECT_EQ(Linha(30).Superior() + 25, h);

  M().setValor("5", "a", 0.5);  // above the view: the row comes in at the top
  EXPECT_EQ(Lista().DeslocamentoVertical(), 25 * 5);
  EXPECT_EQ(Linha(5).Superior(), 10);
}

// A large batch reported row by row, as analysis slots go through it: every report of a row
// below the view scrolls by one row. A scroll moves the rows of the view it leaves and of the
// one it comes to, not every row of the batch, so the rows placed per report stay within two
// views' rows whatever the batch's size.
TEST_F(BatchMonitorTeste, ALargeBatchReportedRowByRowPlacesEachRowAFixedNumberOfTimes) {
  for (const int linhas : {100, 1000}) {
    SCOPED_TRACE(linhas);
    TVetorStr ids;
    for (int i = 0; i < linhas; ++i) ids.Append(std::to_string(i));
    const long antes = Lista().LinhasPosicionadas();
    M().LoteAnalisesIniciado(ids);
    for (int i = 0; i < linhas; ++i) M().setValor(std::to_string(i), "a", 0.5);
    const long porVista = Lista().AlturaUtil() / 25 + 4;
    EXPECT_LE(Lista().LinhasPosicionadas() - antes, (2 * porVista + 2) * linhas);
    // The last row ends at the bottom edge; the rows in view stand 25 pixels apart.
    const int h = Lista().AlturaUtil();
    EXPECT_EQ(Lista().DeslocamentoVertical(), 25 * linhas - h + 10);
    EXPECT_EQ(Linha(linhas - 1).Superior() + 25, h);
    EXPECT_EQ(Linha(linhas - 2).Superior() + 50, h);
    // Back to the first row: it comes in at the top, the next below it.
    M().setValor("0", "a", 1);
    EXPECT_EQ(Lista().DeslocamentoVertical(), 0);
    EXPECT_EQ(Linha(0).Superior(), 10);
    EXPECT_EQ(Linha(1).Superior(), 35);
  }
}

TEST_F(BatchMonitorTeste, ABurstOfValuesPaintsOnceAFrameWithTheLastValue) {
  M().LoteAnalisesIniciado(TVetorStr{"1"});
  M().setValor("1", "a", 0);
  testsupport::ProcessEventsFor(40);
  const TColor vazio = PixelBarra(0, 0);
  const long antes = Lista().PinturasPendentes();
  for (int i = 1; i <= 1000; ++i) M().setValor("1", "a", i / 1000.0);
  EXPECT_EQ(Lista().PinturasPendentes(), antes);  // nothing painted inside the burst
  EXPECT_EQ(PixelBarra(0, 0), vazio);
  testsupport::ProcessEventsFor(60);
  EXPECT_EQ(Lista().PinturasPendentes(), antes + 1);  // one paint for the whole burst
  EXPECT_EQ(PixelBarra(0, 0), clGreen);               // showing the last value
}

TEST_F(BatchMonitorTeste, TheGalleryShowsEveryStateAndTheLegend) {
  M().LoteAnalisesIniciado(TVetorStr{"1", "2", "3", "4", "5"});
  M().setValor("1", "a", 0);
  M().setValor("1", "b", 0);
  M().setValor("2", "a", 0.6);
  M().setValor("2", "b", 0.3);
  M().setValor("3", "a", 0.4);
  M().AnaliseSolverFinalizada("3");
  M().setValor("4", "a", 0.2);
  M().AnaliseSolverHasError("4");
  M().AnaliseSolverFinalizada("5");
  testsupport::ProcessEventsFor(60);
  EXPECT_EQ(PixelBarra(1, 0), clGreen);
  EXPECT_EQ(PixelBarra(2, 0), clBlack);
  EXPECT_EQ(PixelBarra(3, 0), kCorErroPadrao);
  EXPECT_EQ(PixelBarra(4, 0), clGray);
  testsupport::SaveScreen(*form, "BatchMonitor", "batch");
}

}  // namespace

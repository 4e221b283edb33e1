// The workbook viewer and its run selection against the real LibreOffice, on a form off screen:
// the sheet drawn as it looks, the cell and run questions, the mouse protocol with its overlay,
// and workbooks that cannot be shown.
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "framework/Rounding.h"
#include "plans/excelviewer/clExcelSelectDados.h"
#include "platform/InputSimulation.h"
#include "platform/Paths.h"
#include "platform/StdCtrls.h"
#include "tests/framework/controls/FormularioTeste.h"
#include "tests/plans/support/PlanilhaTeste.h"
#include "tests/support/GuiTestSupport.h"
#include "tests/support/OfficeProcesses.h"
#include "tests/support/TestEnvironment.h"

using planilhateste::GravarPlanilha;
using planilhateste::TFormato;
using Linhas = std::vector<std::vector<std::string>>;

namespace {

constexpr platform::TColor kAmarelo = 0x00FFFF;

// Ten rows of six columns: numbers, a text in C3, an error in D5, a yellow bold right-aligned
// cell and a centred italic underlined one.
Linhas Folha10x6() {
  Linhas linhas;
  for (int r = 1; r <= 10; ++r) {
    std::vector<std::string> linha;
    for (int c = 1; c <= 6; ++c) linha.push_back(std::to_string(r * 10 + c));
    linhas.push_back(linha);
  }
  linhas[2][2] = "texto";
  linhas[4][3] = "=1/0";
  return linhas;
}

class ExcelViewer : public FormularioTeste {
 protected:
  void SetUp() override {
    FormularioTeste::SetUp();
    form->SetBounds(40, 40, 620, 320);
  }
  void TearDown() override {
    visor.reset();
    FormularioTeste::TearDown();
  }
  TExcelSelectDados& Abrir(const std::string& arquivo) {
    visor = std::make_unique<TExcelSelectDados>(form.get(), 0, 0, 600, 300);
    visor->fOnRangeSelect = [this](int a, int b, int c, int d) {
      relatos.push_back({a, b, c, d});
    };
    visor->Mostrar();
    visor->ImportarXls(arquivo, false);
    platform::Application->ProcessMessages();
    return *visor;
  }
  // The centre of a cell in the viewer's window (the table lies 2 pixels up and left of it).
  platform::TPoint Centro(int row, int col) {
    const platform::TRect r = visor->Grade().GetCellScreenRect(row, col);
    return {(r.Left + r.Right) / 2 - 2, (r.Top + r.Bottom) / 2 - 2};
  }
  platform::TRect Celula(int row, int col) {
    platform::TRect r = visor->Grade().GetCellScreenRect(row, col);
    return {r.Left - 2, r.Top - 2, r.Right - 2, r.Bottom - 2};
  }
  platform::TBitmap Imagem() { return testsupport::Snapshot(*visor->Janela()); }
  // One wheel notch down over the table (the last child of its scroll panel that is no bar).
  void RolarUmaTela() {
    platform::TWinControl& painel = *visor->Grade().ControleGeralAtual()->getJanela();
    platform::TControl* tabela = nullptr;
    for (int i = 0; i < painel.ControlCount(); ++i)
      if (!dynamic_cast<platform::TScrollBar*>(painel.Controls(i))) tabela = painel.Controls(i);
    ASSERT_NE(tabela, nullptr);
    MoverPonteiro(*tabela, 100, 100);
    platform::SimulateMouseWheel(*tabela, 100, 100, -120);
    platform::Application->ProcessMessages();
  }

  testsupport::ScratchFolder pasta;
  std::unique_ptr<TExcelSelectDados> visor;
  std::vector<std::vector<int>> relatos;
};

bool Vermelho(platform::TColor c) { return (c & 0xFF) > 200 && ((c >> 8) & 0xFF) < 80 && ((c >> 16) & 0xFF) < 80; }

TEST_F(ExcelViewer, ShowsTheSheetAsItLooksAndAnswersForCellsAndRuns) {
  const std::string arquivo = pasta.Path() + "folha.xlsx";
  GravarPlanilha(arquivo, Folha10x6(),
                 {TFormato{"B2", kAmarelo, "Liberation Serif", 12, true, false, false, 0x0000C0, -4152},
                  TFormato{"A4", -1, "", 0, false, true, true, -1, -4108}});
  TExcelSelectDados& v = Abrir(arquivo);
  ASSERT_TRUE(v.ArquivoAberto());
  EXPECT_EQ(v.NumRowsExcel(), 10);
  EXPECT_EQ(v.NumColsExcel(), 6);
  EXPECT_EQ(v.Grade().getTotalItens(), 10);
  EXPECT_EQ(v.GetMaxNumeroPontosPermitido(TVetorStr{"0", "1", "Vertical"}), 10);
  EXPECT_EQ(v.GetMaxNumeroPontosPermitido(TVetorStr{"0", "4", "Horizontal"}), 3);
  EXPECT_EQ(v.GetMaxNumeroPontosPermitido(TVetorStr{"12", "1", "Vertical"}), 0);  // starts below the sheet

  EXPECT_EQ(v.GetCellTexto(1, 2), "22");
  EXPECT_DOUBLE_EQ(v.GetCellNumero(9, 6), 106);
  EXPECT_FALSE(v.IsCellNumero(2, 3));  // "texto"
  // The error cell: its text, a problem in any run through it, read as 0.
  EXPECT_EQ(v.GetCellTexto(4, 4), "#ERRO!");
  EXPECT_TRUE(v.HasErrorInCell(4, 4));
  EXPECT_TRUE(v.HasProblemInRange(3, 4, 6, 4));
  EXPECT_FALSE(v.HasProblemInRange(3, 5, 6, 5));
  EXPECT_FALSE(v.HasProblemInRange(3, 5, 2, 5));  // an empty rectangle
  EXPECT_TRUE(v.HasProblemInRange(8, 5, 2147483647, 5));  // past the sheet's end
  EXPECT_DOUBLE_EQ(v.GetValorFromRange(TVetorStr{"0", "4", "Vertical"}, 4), 0);
  EXPECT_FALSE(v.IsValorFromRange(TVetorStr{"0", "4", "Vertical"}, 4));
  EXPECT_DOUBLE_EQ(v.GetValorFromRange(TVetorStr{"4", "1", "Horizontal"}, 2), 53);
  EXPECT_TRUE(v.IsValorFromRange(TVetorStr{"4", "1", "Horizontal"}, 2));

  const platform::TBitmap imagem = Imagem();
  const platform::TRect b2 = Celula(1, 2);
  EXPECT_EQ(testsupport::PixelAt(imagem, b2.Left + 3, b2.Top + 3), kAmarelo);
  // B2's text is right-aligned: nothing of it lies in the cell's left half, something in its
  // right. Text is counted by its dark pixels (the grid's dots are light grey).
  auto escuros = [&](const platform::TRect& r, int x1, int x2) {
    int n = 0;
    for (int x = x1; x < x2; ++x)
      for (int y = r.Top + 2; y < r.Bottom - 2; ++y) {
        const platform::TColor c = testsupport::PixelAt(imagem, x, y);
        if ((c & 0xFF) + ((c >> 8) & 0xFF) + ((c >> 16) & 0xFF) < 300) ++n;
      }
    return n;
  };
  EXPECT_EQ(escuros(b2, b2.Left + 2, (b2.Left + b2.Right) / 2), 0);
  EXPECT_GT(escuros(b2, (b2.Left + b2.Right) / 2, b2.Right - 2), 0);
  // A4 is centred: its text leaves both edges of the cell free.
  const platform::TRect a4 = Celula(3, 1);
  EXPECT_EQ(escuros(a4, a4.Left + 2, a4.Left + 8), 0);
  EXPECT_EQ(escuros(a4, a4.Right - 8, a4.Right - 2), 0);
  EXPECT_GT(escuros(a4, a4.Left + 8, a4.Right - 8), 0);
  testsupport::SaveScreen(*visor->Janela(), "PlanWorkbook", "viewer");
}

TEST_F(ExcelViewer, ADragDownShowsTheWholeRunCutAtTheSheetEndInRed) {
  const std::string arquivo = pasta.Path() + "curta.xlsx";
  GravarPlanilha(arquivo, {{"1", "2", "3", "4"}, {"5", "6", "7", "8"}, {"9", "10", "11", "12"}, {"13", "14", "15", "16"}});
  TExcelSelectDados& v = Abrir(arquivo);
  v.SetNumPontosSelected(5);
  v.PermitiSelecao = true;
  const platform::TPoint a = Centro(2, 3), b = Centro(3, 3);
  platform::SimulateMouseDown(*v.Janela(), a.X, a.Y);
  platform::SimulateMouseMove(*v.Janela(), b.X, b.Y, platform::ssLeft);
  platform::Application->ProcessMessages();
  EXPECT_EQ((std::vector<int>{v.RowInitial, v.ColInitial, v.RowFinal, v.ColFinal}), (std::vector<int>{2, 3, 3, 3}));
  EXPECT_FALSE(v.IsAllPointsViableInRangeActual());
  v.Grade().Refresh();
  const platform::TBitmap imagem = Imagem();
  // Outlined in red down both cells, with the arrows under row 3.
  for (int row : {2, 3}) {
    const platform::TRect c = Celula(row, 3);
    EXPECT_TRUE(Vermelho(testsupport::PixelAt(imagem, c.Left + 1, (c.Top + c.Bottom) / 2))) << row;
    EXPECT_TRUE(Vermelho(testsupport::PixelAt(imagem, c.Right - 1, (c.Top + c.Bottom) / 2))) << row;
  }
  const platform::TRect ultima = Celula(3, 3);
  const int mx = (ultima.Left + ultima.Right) / 2;
  EXPECT_TRUE(Vermelho(testsupport::PixelAt(imagem, mx, ultima.Bottom + 4)));  // the arrow below the run
  EXPECT_TRUE(Vermelho(testsupport::PixelAt(imagem, mx, ultima.Bottom - 5)));  // the arrow inside the last cell
  testsupport::SaveScreen(*visor->Janela(), "PlanWorkbook", "viewer-run-short");
  platform::SimulateMouseUp(*v.Janela(), b.X, b.Y);
  platform::Application->ProcessMessages();
  EXPECT_EQ(relatos, (std::vector<std::vector<int>>{{2, 3, 2, 3}, {2, 3, 3, 3}}));
}

TEST_F(ExcelViewer, SelectionProtocol) {
  const std::string arquivo = pasta.Path() + "grade.xlsx";
  Linhas linhas(8, std::vector<std::string>(8, "1"));
  GravarPlanilha(arquivo, linhas);
  TExcelSelectDados& v = Abrir(arquivo);
  auto selecao = [&] { return std::vector<int>{v.RowInitial, v.ColInitial, v.RowFinal, v.ColFinal}; };
  v.SetNumPontosSelected(5);

  // Without PermitiSelecao, or outside the sheet, a press does nothing.
  v.CellMouseDown(1, 1);
  v.PermitiSelecao = true;
  v.CellMouseDown(1, 0);  // the row-number column
  EXPECT_TRUE(relatos.empty());

  // A press and release on one cell: reported once at the press, then taken away.
  v.CellMouseDown(1, 2);
  v.CellMouseUp();
  EXPECT_EQ(relatos, (std::vector<std::vector<int>>{{1, 2, 1, 2}}));
  EXPECT_EQ(selecao(), (std::vector<int>{-1, -1, -1, -1}));

  // Up or left of the first cell keeps what was shown; right makes a horizontal run, cut at
  // the last column; a tie goes to vertical.
  relatos.clear();
  v.CellMouseDown(2, 5);
  v.CellMouseMove(1, 4);
  EXPECT_EQ(selecao(), (std::vector<int>{2, 5, 2, 5}));
  v.CellMouseMove(2, 7);
  EXPECT_EQ(selecao(), (std::vector<int>{2, 5, 2, 8}));
  v.CellMouseMove(4, 7);
  EXPECT_EQ(selecao(), (std::vector<int>{2, 5, 6, 5}));
  v.CellMouseMove(3, 6);
  EXPECT_EQ(selecao(), (std::vector<int>{2, 5, 6, 5}));
  v.OutsideMouseUp();
  EXPECT_EQ(relatos.back(), (std::vector<int>{2, 5, 6, 5}));

  // A run read from a project may start anywhere: its end is still held to the sheet.
  EXPECT_EQ(v.GetRowFinalLimited(2147483647), 7);
  EXPECT_EQ(v.GetColFinalLimited(2147483647), 8);

  // The number of points moves the run's end; a single cell stays.
  v.SetNumPontosSelected(3);
  EXPECT_EQ(selecao(), (std::vector<int>{2, 5, 4, 5}));
  v.SelecionarRange(1, 1, 1, 1);
  v.SetNumPontosSelected(4);
  EXPECT_EQ(selecao(), (std::vector<int>{1, 1, 1, 1}));

  // A plan of one point: a single cell is a whole run, kept and reported at the release.
  relatos.clear();
  v.SetNumPontosSelected(1);
  v.CellMouseDown(3, 3);
  v.CellMouseMove(5, 3);
  v.CellMouseUp();
  EXPECT_EQ(selecao(), (std::vector<int>{3, 3, 3, 3}));
  EXPECT_EQ(relatos, (std::vector<std::vector<int>>{{3, 3, 3, 3}, {3, 3, 3, 3}}));
  EXPECT_TRUE(v.IsAllPointsViableInRangeActual());
}

TEST_F(ExcelViewer, ALongSheetScrollsWithTheWheel) {
  const std::string arquivo = pasta.Path() + "longa.xlsx";
  GravarPlanilha(arquivo, Linhas(60, std::vector<std::string>(3, "7")));
  TExcelSelectDados& v = Abrir(arquivo);
  const int antes = v.Grade().GetCellScreenRect(0, 1).Top;
  RolarUmaTela();
  EXPECT_LT(v.Grade().GetCellScreenRect(0, 1).Top, antes);
  testsupport::SaveScreen(*visor->Janela(), "PlanWorkbook", "viewer-scrolled");
}

// Heights are read a band of rows at a time as the bands are painted: the first screen is laid
// out as the sheet looks, rows further down keep the default height until shown, and after a
// scroll through every row has the height the application gives for it.
TEST_F(ExcelViewer, RowHeightsArriveAsTheRowsAreShown) {
  const std::string arquivo = pasta.Path() + "alturas.xlsx";
  GravarPlanilha(arquivo, Linhas(100, std::vector<std::string>(3, "7")),
                 {TFormato{"A2", -1, "", 24}, TFormato{"B50", -1, "", 20}, TFormato{"C90", -1, "", 28}});
  TExcelSelectDados& v = Abrir(arquivo);
  auto alturaNaAplicacao = [&](int r) {
    return RoundToInt(v.Planilha->Excel().GetRowHeight(r + 1) * 1.25);
  };
  const int padrao = v.RowHeight[99];
  ASSERT_GT(alturaNaAplicacao(1), alturaNaAplicacao(0));  // the big font made row 2 taller
  EXPECT_EQ(v.RowHeight[1], alturaNaAplicacao(1));
  EXPECT_EQ(v.Grade().GetCellScreenRect(1, 1).Bottom - v.Grade().GetCellScreenRect(1, 1).Top, alturaNaAplicacao(1));
  EXPECT_NE(v.RowHeight[89], alturaNaAplicacao(89));  // not shown yet: the default height
  EXPECT_EQ(v.RowHeight[89], padrao);
  const platform::TBitmap antes = Imagem();

  for (int i = 0; i < 20 && v.Grade().GetCellScreenRect(99, 1).Bottom > 300; ++i) RolarUmaTela();
  platform::Application->ProcessMessages();
  for (int r = 0; r < 100; ++r) EXPECT_EQ(v.RowHeight[r], alturaNaAplicacao(r)) << "row " << r + 1;
  const platform::TRect c90 = v.Grade().GetCellScreenRect(89, 1);
  EXPECT_EQ(c90.Bottom - c90.Top, alturaNaAplicacao(89));

  // Back at the top the first screen is the same picture.
  for (int i = 0; i < 40 && v.Grade().GetCellScreenRect(0, 1).Top < 0; ++i) {
    platform::TWinControl& painel = *v.Grade().ControleGeralAtual()->getJanela();
    platform::TControl* tabela = nullptr;
    for (int k = 0; k < painel.ControlCount(); ++k)
      if (!dynamic_cast<platform::TScrollBar*>(painel.Controls(k))) tabela = painel.Controls(k);
    ASSERT_NE(tabela, nullptr);
    platform::SimulateMouseWheel(*tabela, 100, 100, 120);
    platform::Application->ProcessMessages();
  }
  const platform::TBitmap depois = Imagem();
  ASSERT_EQ(depois.Width(), antes.Width());
  ASSERT_EQ(depois.Height(), antes.Height());
  // The cells only: the scroll bars' thumbs follow the scroll range, which grew.
  int diferentes = 0;
  for (int y = 0; y < antes.Height() - 24; ++y)
    for (int x = 0; x < antes.Width() - 24; ++x)
      if (testsupport::PixelAt(antes, x, y) != testsupport::PixelAt(depois, x, y)) ++diferentes;
  EXPECT_EQ(diferentes, 0);
}

// While the user leaves the viewer alone after a scroll, the rows within a screen below the
// shown ones are read ahead: a band the scroll did not paint gets its heights without being shown.
TEST_F(ExcelViewer, RowsAScreenBelowAreReadAheadWhileTheUserWaits) {
  const std::string arquivo = pasta.Path() + "adiante.xlsx";
  GravarPlanilha(arquivo, Linhas(100, std::vector<std::string>(3, "7")), {TFormato{"C70", -1, "", 28}});
  TExcelSelectDados& v = Abrir(arquivo);
  const int alta = RoundToInt(v.Planilha->Excel().GetRowHeight(70) * 1.25);
  const int padrao = v.RowHeight[69];
  ASSERT_NE(alta, padrao);
  // A notch scrolls a screen: row 65, the first of the band of row 70, ends within a screen below.
  for (int i = 0; i < 20 && v.Grade().GetCellScreenRect(64, 1).Top >= 600; ++i) RolarUmaTela();
  ASSERT_GE(v.Grade().GetCellScreenRect(64, 1).Top, 300) << "the band was shown";
  EXPECT_EQ(v.RowHeight[69], padrao);
  EXPECT_TRUE(testsupport::ProcessEventsUntil([&] { return v.RowHeight[69] == alta; }));
  EXPECT_EQ(v.RowHeight[97], padrao);  // the band after, beyond a screen below: not read
}

TEST_F(ExcelViewer, AnApplicationThatDiesLeavesBlankCellsAndAnEmptyViewNeverAnError) {
  const std::string arquivo = pasta.Path() + "longa.xlsx";
  GravarPlanilha(arquivo, Linhas(80, std::vector<std::string>(3, "5")));
  TExcelSelectDados& v = Abrir(arquivo);
  // The program's one office, which the viewer shares.
  const std::vector<testsupport::OfficeSeen> offices = testsupport::OfficesOf(::getpid());
  ASSERT_EQ(offices.size(), 1u);
  ASSERT_EQ(::kill(offices[0].pid, SIGKILL), 0);
  for (int i = 0; i < 200 && ::kill(offices[0].pid, 0) == 0; ++i) ::usleep(10000);
  // Rows never painted cannot get their look: they are painted blank.
  EXPECT_NO_THROW(RolarUmaTela());
  EXPECT_LT(v.Grade().GetCellScreenRect(0, 1).Top, 0);
  // Another workbook cannot be opened: an empty view that says why.
  EXPECT_NO_THROW(v.ImportarXls(arquivo, false));
  EXPECT_FALSE(v.ArquivoAberto());
  EXPECT_FALSE(v.Planilha->Erro().empty());
}

TEST_F(ExcelViewer, WorkbooksThatCannotBeShown) {
  const std::string vazia = pasta.Path() + "vazia.xlsx";
  GravarPlanilha(vazia, {});
  const std::string boa = pasta.Path() + "boa.xlsx";
  GravarPlanilha(boa, {{"1", "2"}, {"3", "4"}});
  const std::string falsa = pasta.Write("falsa.xlsx", std::string("PK\x03\x04 this is no workbook"));

  TExcelSelectDados& v = Abrir(vazia);
  EXPECT_TRUE(v.ArquivoAberto());
  EXPECT_EQ(v.NumRowsExcel(), 0);
  EXPECT_EQ(v.NumColsExcel(), 0);
  EXPECT_EQ(v.Grade().getTotalItens(), 0);
  EXPECT_EQ(v.GetCellTexto(0, 1), "");
  EXPECT_EQ(v.GetMaxNumeroPontosPermitido(TVetorStr{"0", "1", "Vertical"}), 0);

  v.ImportarXls(boa, false);
  EXPECT_EQ(v.NumRowsExcel(), 2);
  // A missing file leaves the viewer as it was.
  v.ImportarXls(pasta.Path() + "nenhuma.xlsx", false);
  EXPECT_EQ(v.NumRowsExcel(), 2);
  EXPECT_EQ(v.GetCellTexto(1, 2), "4");

  // A file that is no workbook: an empty view that says why.
  v.ImportarXls(falsa, false);
  EXPECT_FALSE(v.ArquivoAberto());
  EXPECT_EQ(v.NumRowsExcel(), 0);
  EXPECT_FALSE(v.Planilha->Erro().empty());
  platform::Application->ProcessMessages();
  testsupport::SaveScreen(*visor->Janela(), "PlanWorkbook", "viewer-no-workbook");

  // A text of a few kilobytes whose last line reaches the sheet's last column: a data range of
  // more cells than opening reads is refused at once, with its size, instead of being read.
  const int linhas = static_cast<int>(TExcelOle::kMaxCelulasDados / 1024) + 1;
  const std::string larga = pasta.Write("larga.csv", "1\n" + std::string(linhas - 2, '\n') + std::string(1023, ',') + "1\n");
  v.ImportarXls(boa, false);
  v.ImportarXls(larga, false);
  EXPECT_FALSE(v.ArquivoAberto());
  EXPECT_EQ(v.NumRowsExcel(), 0);
  EXPECT_EQ(v.Grade().getTotalItens(), 0);
  EXPECT_NE(v.Planilha->Erro().find(std::to_string(linhas) + " linhas e 1024 colunas"), std::string::npos) << v.Planilha->Erro();
}

}  // namespace

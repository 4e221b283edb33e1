// PageScribe loaded from the program folder and driven through its contract: a text split into
// blocks, folded and unfolded from the gutter, coloured, edited, saved and opened again, and the
// gutter's painting of a folded and an unfolded block with line numbers.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "diagram/blockeditor/intAbaEditor.h"
#include "framework/Rounding.h"
#include "framework/clFileVetorStr.h"
#include "framework/controls/clMegaTPanel.h"
#include "platform/Forms.h"
#include "platform/InputSimulation.h"
#include "platform/MemoWindow.h"
#include "tests/diagram/blockeditor/EditorTestSupport.h"
#include "tests/framework/controls/FormularioTeste.h"
#include "tests/support/GuiTestSupport.h"
#include "tests/support/TestEnvironment.h"

using namespace platform;
using namespace tpEditor;
using editortest::Matiz;

namespace {

using Linhas = std::vector<std::string>;

Linhas ParaLinhas(const TVetorStr& v) {
  Linhas linhas;
  for (int i = 0; i < v.Length(); ++i) linhas.push_back(v[i]);
  return linhas;
}

TVetorStr Texto(const Linhas& linhas) {
  TVetorStr v;
  StringListToVetorStr(v, linhas);
  return v;
}

// intro, then block [A] of three lines and block [B] of one.
const Linhas kTexto = {"intro", "[A]", "a1", "a2", "a3", "[B]", "b1"};

class PageScribe : public FormularioTeste {
 protected:
  void SetUp() override {
    FormularioTeste::SetUp();
    // The usual wrapper: load, create with the default constructor, Iniciar; Finalizar first at
    // the end.
    auto dllfunc = reinterpret_cast<TDllfunc>(biblioteca.CarregarDll(kArquivoPageScribe));
    ASSERT_NE(dllfunc, nullptr);
    objeto.reset(dllfunc()->Create());
    editor = dynamic_cast<TintAbaEditor*>(objeto.get());
    ASSERT_NE(editor, nullptr);
    editor->Iniciar(form.get(), 10, 10, 380, 280);
    editor->Mostrar();
    editor->ConfiguraFonte("Courier New", 10, clBlack);
  }
  void TearDown() override {
    if (editor) editor->Finalizar();
    objeto.reset();
    FormularioTeste::TearDown();
  }
  void AbrirComBlocos() {
    editor->AbrirTexto(Texto(kTexto));
    editor->AdicionaMarcaBloco("MarcaPadrao", "[", "]");
    editor->ConfiguraFormatacao(ShowBlocos, true);
    editor->ConfiguraFormatacao(ShowLinhas, true);
    Application->ProcessMessages();
  }
  TMemo& Memo() {
    std::vector<TMemo*> memos = editortest::Memos(*form, false);
    EXPECT_EQ(memos.size(), 1u);
    return *memos.at(0);
  }
  // The gutter's window: the memo's sibling window.
  TWinControl& Barra() {
    TMemo& memo = Memo();
    for (TControl* c : editortest::Descendentes(*memo.Parent()))
      if (auto* painel = dynamic_cast<TMegaTPanel*>(c); painel && painel->Parent() == memo.Parent()) return *painel;
    throw std::logic_error("no gutter");
  }
  // The vertical centre of the box of the block whose header is on line `linha` in view.
  int CentroDaCaixa(int linha) {
    const int h = MemoLineHeight(Memo());
    return int(Round(h / 2.0 + linha * h));
  }
  void ClicarNaCaixa(int linha) {
    TWinControl& barra = Barra();
    SimulateClick(barra, barra.Width() - 8, CentroDaCaixa(linha));
    Application->ProcessMessages();
  }
  Linhas Exportado() { return ParaLinhas(editor->ExportarTexto()); }

  TClasseInsideDLL biblioteca;
  std::unique_ptr<::TObject> objeto;
  TintAbaEditor* editor = nullptr;
};

TEST_F(PageScribe, ATextFoldsFromTheGutterAndIsSavedAndOpenedAgainUnchanged) {
  AbrirComBlocos();
  EXPECT_EQ(Exportado(), kTexto);
  testsupport::SaveScreen(*form, "PageScribe", "blocks-expanded");
  ClicarNaCaixa(1);  // [A]
  EXPECT_EQ(Exportado(), (Linhas{"intro", "[A]", "[B]", "b1"}));
  testsupport::SaveScreen(*form, "PageScribe", "blocks-folded");
  ClicarNaCaixa(2);  // [B], now on line 2
  EXPECT_EQ(Exportado(), (Linhas{"intro", "[A]", "[B]"}));
  ClicarNaCaixa(1);
  EXPECT_EQ(Exportado(), (Linhas{"intro", "[A]", "a1", "a2", "a3", "[B]"}));

  // Folded blocks are saved whole; the text opened again is the text given.
  testsupport::ScratchFolder pasta;
  const std::string arquivo = pasta.Path() + "texto.txt";
  editor->SalvarArquivo(arquivo);
  EXPECT_EQ(ParaLinhas(CarregarVetorStr(arquivo, false)), kTexto);
  editor->LimparTexto();
  EXPECT_TRUE(Exportado().empty());
  editor->AbrirArquivo(arquivo);
  EXPECT_EQ(Exportado(), kTexto);
  editor->SalvarArquivo(arquivo);
  EXPECT_EQ(ParaLinhas(CarregarVetorStr(arquivo, false)), kTexto);

  // The foot boxes fold and expand every block; folding switched off expands them all.
  TWinControl& barra = Barra();
  const int pe = barra.Height() - HorizontalScrollBarHeight() / 2;
  SimulateClick(barra, barra.Width() * 3 / 4, pe);
  EXPECT_EQ(Exportado(), (Linhas{"intro", "[A]", "[B]"}));
  SimulateClick(barra, barra.Width() / 4, pe);
  EXPECT_EQ(Exportado(), kTexto);
  SimulateClick(barra, barra.Width() * 3 / 4, pe);
  editor->ConfiguraFormatacao(ShowBlocos, false);
  EXPECT_EQ(Exportado(), kTexto);
}

// Typed text, and Enter on a folded header (which opens it first), reach the saved file.
TEST_F(PageScribe, EditsAreReportedWithTheIDAndSaved) {
  AbrirComBlocos();
  std::vector<std::string> ids;
  editor->fOnTextoModificado = [&](const std::string& id) { ids.push_back(id); };
  editor->setID("Problema");
  ClicarNaCaixa(1);
  TMemo& memo = Memo();
  editor->setFocus();
  memo.SetCaretPos(Point(3, 1));  // the end of the folded [A]
  SimulateKeyPress(VK_RETURN);
  SimulateText("novo");
  EXPECT_EQ(Exportado(), (Linhas{"intro", "[A]", "novo", "a1", "a2", "a3", "[B]", "b1"}));
  ASSERT_FALSE(ids.empty());
  EXPECT_EQ(ids.front(), "Problema");

  memo.SetCaretPos(Point(5, 0));
  SimulateText("X");
  testsupport::ScratchFolder pasta;
  editor->SalvarArquivo(pasta.Path() + "t.txt");
  EXPECT_EQ(ParaLinhas(CarregarVetorStr(pasta.Path() + "t.txt", false)),
            (Linhas{"introX", "[A]", "novo", "a1", "a2", "a3", "[B]", "b1"}));
}

TEST_F(PageScribe, WordMarksColourTheirWords) {
  editor->AbrirTexto(Texto({"tudo certo", "Erro grave", "sucesso"}));
  editor->AdicionaMarcaPalavra("erro", "Erro", 0x0000FF);
  editor->AdicionaMarcaPalavra("sucesso", "sucesso", 0x008000);
  editor->ConfiguraFormatacao(ShowColors, true);
  TMemo& memo = Memo();
  TBitmap imagem = testsupport::Snapshot(memo);
  const int h = MemoLineHeight(memo), w = imagem.Width();
  EXPECT_EQ(editortest::PixelsComMatiz(imagem, Rect(0, 0, w, h), Matiz::Vermelho), 0);
  EXPECT_GT(editortest::PixelsComMatiz(imagem, Rect(0, h, w, 2 * h), Matiz::Vermelho), 0);
  EXPECT_GT(editortest::PixelsComMatiz(imagem, Rect(0, 2 * h, w, 3 * h), Matiz::Verde), 0);
  testsupport::SaveScreen(*form, "PageScribe", "word-marks");
}

// The gutter of intro / [A] (folded, three lines) / [B] / b1: numbers 1, 2, 6, 7 beside the
// lines in view, a "+" box beside [A] and a "-" box beside [B], each at its line.
TEST_F(PageScribe, TheGutterPaintsFoldedAndExpandedBlocksWithTheLineNumbers) {
  AbrirComBlocos();
  ClicarNaCaixa(1);
  ASSERT_EQ(Exportado(), (Linhas{"intro", "[A]", "[B]", "b1"}));
  TWinControl& barra = Barra();
  TBitmap imagem = testsupport::Snapshot(barra);
  testsupport::SaveScreen(barra, "PageScribe", "gutter-folded");
  const int h = MemoLineHeight(Memo());
  const TColor fundo = 0x00F4F4F4, linhas = 0x00CC9999;
  const int xc = barra.Width() - 8;

  // The numbers, as the gutter's font draws them at the start of each line.
  TBitmap esperado(barra.Width(), barra.Height());
  TCanvas& cv = *esperado.Canvas();
  cv.Brush.SetColor(fundo);
  cv.FillRect(Rect(0, 0, esperado.Width(), esperado.Height()));
  cv.Font.SetName("Courier New");
  cv.Font.SetSize(10);
  cv.Font.SetColor(linhas);
  cv.Brush.SetStyle(bsClear);
  const char* numeros[] = {"1", "2", "6", "7"};
  for (int k = 0; k < 4; ++k) cv.TextOut(2, k * h, numeros[k]);
  for (int k = 0; k < 4; ++k) {
    const TRect faixa = Rect(1, k * h, xc - 6, (k + 1) * h);
    int diferentes = 0;
    for (int y = faixa.Top; y < faixa.Bottom; ++y)
      for (int x = faixa.Left; x < faixa.Right; ++x)
        if (imagem.Canvas()->Pixel(x, y) != esperado.Canvas()->Pixel(x, y)) ++diferentes;
    EXPECT_EQ(diferentes, 0) << "line number " << numeros[k];
  }

  // Each box: its frame in the lines' colour, the "-" stroke, and the "|" stroke only when folded.
  for (int linha : {1, 2}) {
    const int yc = CentroDaCaixa(linha);
    const bool dobrado = linha == 1;
    EXPECT_EQ(testsupport::PixelAt(imagem, xc - 5, yc), linhas);
    EXPECT_EQ(testsupport::PixelAt(imagem, xc + 5, yc), linhas);
    EXPECT_EQ(testsupport::PixelAt(imagem, xc, yc - 5), linhas);
    EXPECT_EQ(testsupport::PixelAt(imagem, xc - 2, yc), linhas);
    EXPECT_EQ(testsupport::PixelAt(imagem, xc, yc - 2), dobrado ? linhas : fundo) << "line " << linha;
  }
  // Beside a line that is not a header only the boxes' column line runs.
  EXPECT_EQ(editortest::PixelsDaCor(imagem, Rect(xc - 5, 3 * h, xc, 4 * h), linhas), 0);
  EXPECT_EQ(editortest::PixelsDaCor(imagem, Rect(xc, 3 * h, xc + 1, 4 * h), linhas), h);
}

TEST_F(PageScribe, TheHintOfALineComesFromTheClientWithItsBlockWhileFolding) {
  AbrirComBlocos();
  std::vector<std::pair<std::string, int>> pedidos;
  editor->setID("T");
  editor->fOnGetHint = [&](const std::string& id, int n) {
    pedidos.push_back({id, n});
    return "dica " + std::to_string(n);
  };
  TMemo& memo = Memo();
  const int h = MemoLineHeight(memo);
  SimulateMouseMove(memo, 20, 3 * h + h / 2);  // a2, in the first block
  EXPECT_EQ(memo.Hint(), "dica 1");
  editor->ConfiguraFormatacao(ShowBlocos, false);
  SimulateMouseMove(memo, 20, 3 * h + 1);
  EXPECT_EQ(memo.Hint(), "dica 3");
  EXPECT_EQ(pedidos.back().first, "T");
}

TEST_F(PageScribe, StoredSettingsAndCopiesAreTheClients) {
  editor->setCanSalvar(true);
  editor->setArquivo("a.txt");
  editor->setReadOnly(true);
  editor->setScrollBar(sbeRequeridas);
  EXPECT_TRUE(editor->getCanSalvar());
  EXPECT_FALSE(editor->getCanFechar());
  EXPECT_EQ(editor->getArquivo(), "a.txt");
  EXPECT_TRUE(editor->getReadOnly());
  EXPECT_EQ(editor->getScrollBar(), sbeRequeridas);

  // A text of one line is kept.
  editor->AbrirTexto(Texto({"uma linha"}));
  TVetorStr copia = editor->ExportarTexto();
  EXPECT_EQ(ParaLinhas(copia), Linhas{"uma linha"});
  copia[0] = "mudada";
  EXPECT_EQ(Exportado(), Linhas{"uma linha"});
  EXPECT_THROW(editor->Padrao(), EAbstractError);
}

// A path line too wide for the memo loses its leading folders, each for "..\", until it fits.
TEST_F(PageScribe, APathLineTooWideForTheMemoIsShortened) {
  editor->AdicionarLinha("C:\\a\\b\\c");
  const std::string longo = "C:\\" + std::string(30, 'p') + "\\" + std::string(30, 'q') + "\\" + std::string(10, 'r') +
                            "\\arquivo.txt";
  editor->AdicionarLinha(longo);
  const Linhas linhas = Exportado();
  ASSERT_EQ(linhas.size(), 2u);
  EXPECT_EQ(linhas[0], "C:\\a\\b\\c");
  EXPECT_EQ(linhas[1], "C:\\..\\..\\" + std::string(10, 'r') + "\\arquivo.txt");
}

}  // namespace

// TextPad, loaded from the program folder by the text editor's loader and driven through its
// contract, as the main interface and the solvers' test windows drive it.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "framework/clFileVetorStr.h"
#include "maininterface/intEditor.h"
#include "platform/Forms.h"
#include "platform/InputSimulation.h"
#include "platform/MemoWindow.h"
#include "platform/Tabs.h"
#include "platform/Paths.h"
#include "tests/diagram/blockeditor/EditorTestSupport.h"
#include "tests/framework/controls/FormularioTeste.h"
#include "tests/support/AlertResponder.h"
#include "tests/support/GuiTestSupport.h"
#include "tests/support/TestEnvironment.h"

using namespace platform;
using namespace tpEditor;
using editortest::Matiz;

namespace {

std::vector<std::string> Linhas(const TVetorStr& v) {
  std::vector<std::string> linhas;
  for (int i = 0; i < v.Length(); ++i) linhas.push_back(v[i]);
  return linhas;
}

TVetorStr Texto(std::initializer_list<std::string_view> linhas) {
  TVetorStr v;
  ArrayToVetorStr(v, linhas);
  return v;
}

class TextPad : public FormularioTeste {
 protected:
  void SetUp() override {
    FormularioTeste::SetUp();
    // As its clients do: an empty rectangle first, placed afterwards.
    loader = std::make_unique<TEditorDll>(form.get(), 0, 0, 0, 0);
    loader->DllEditor->Posiciona(10, 10, 380, 280);
  }
  void TearDown() override {
    loader.reset();
    FormularioTeste::TearDown();
  }
  TintEditor& Editor() { return *loader->DllEditor; }
  // The memo of the tab in front.
  TMemo& MemoVisivel() {
    Application->ProcessMessages();
    std::vector<TMemo*> memos = editortest::Memos(*Editor().Janela(), true);
    EXPECT_EQ(memos.size(), 1u);
    return *memos.at(0);
  }
  TTabSet& BarraDeAbas() {
    for (TControl* c : editortest::Descendentes(*Editor().Janela()))
      if (auto* barra = dynamic_cast<TTabSet*>(c)) return *barra;
    throw std::logic_error("no tab bar");
  }

  std::unique_ptr<TEditorDll> loader;
};

// The solvers' test window: one read-only tab "Log", its words coloured, lines appended.
TEST_F(TextPad, ALogTabAppendsLinesStaysReadOnlyAndColoursItsWords) {
  TintEditor& e = Editor();
  e.NovoArquivo("Log");
  e.OpcaoSalvar("Log", false);
  e.setReadOnly("Log", true);
  e.setScrollBar("Log", sbeRequeridas);
  e.ConfiguraFonte("Log", "Courier New", 8, 0x808080);
  e.AdicionaMarcaPalavra("Log", "sucesso", "sucesso", 0x008000);
  e.AdicionaMarcaPalavra("Log", "erro", "Erro", 0x0000FF);
  e.ConfiguraFormatacao("Log", ShowColors, true);
  e.setBordas("Log", false);
  e.setMargem("Log", 0, 0, 0, 0);
  e.setCorBorda("Log", 0xC0C0C0);
  EXPECT_TRUE(e.IsAberto("Log"));

  const std::vector<std::string> log = {"Início da análise ...", "Análise efetuada com sucesso ...",
                                        "Erro na leitura da célula B2 ..."};
  for (const std::string& linha : log) e.AdicionarLinha("Log", linha);
  EXPECT_EQ(Linhas(e.ExportarTexto("Log")), log);

  TMemo& memo = MemoVisivel();
  TBitmap imagem = testsupport::Snapshot(memo);
  const int h = MemoLineHeight(memo), w = imagem.Width();
  auto linha = [&](int k) { return Rect(0, k * h, w, (k + 1) * h); };
  EXPECT_EQ(editortest::PixelsComMatiz(imagem, linha(0), Matiz::Verde), 0);
  EXPECT_EQ(editortest::PixelsComMatiz(imagem, linha(0), Matiz::Vermelho), 0);
  EXPECT_GT(editortest::PixelsComMatiz(imagem, linha(1), Matiz::Verde), 0);
  EXPECT_EQ(editortest::PixelsComMatiz(imagem, linha(1), Matiz::Vermelho), 0);
  EXPECT_GT(editortest::PixelsComMatiz(imagem, linha(2), Matiz::Vermelho), 0);
  EXPECT_EQ(editortest::PixelsComMatiz(imagem, linha(2), Matiz::Verde), 0);
  testsupport::SaveScreen(*e.Janela(), "TextPad", "log-tab");

  memo.SetFocus();
  SimulateText("xyz");
  EXPECT_EQ(Linhas(e.ExportarTexto("Log")), log);

  e.LimparTexto("Log");
  EXPECT_EQ(e.ExportarTexto("Log").Length(), 0);
  e.AdicionarLinha("Log", "depois");
  EXPECT_EQ(Linhas(e.ExportarTexto("Log")), std::vector<std::string>{"depois"});
}

TEST_F(TextPad, SeveralTabsOpenAndTheOneInFrontShowsItsOwnText) {
  TintEditor& e = Editor();
  e.AbrirArquivo("A", "Texto A", Texto({"a1", "a2"}), false);
  EXPECT_FALSE(BarraDeAbas().Visible());  // one text needs no bar
  e.AbrirArquivo("B", "Texto B", Texto({"b1"}), false);
  e.NovoArquivo("C");
  EXPECT_TRUE(BarraDeAbas().Visible());
  EXPECT_EQ(BarraDeAbas().Tabs()->ToVector(), (std::vector<std::string>{"Texto A", "Texto B", "C"}));
  EXPECT_EQ(MemoVisivel().Lines()->Count(), 0);

  e.SelecionarArquivo("A");
  EXPECT_EQ(MemoVisivel().Lines()->ToVector(), (std::vector<std::string>{"a1", "a2"}));
  EXPECT_EQ(BarraDeAbas().TabIndex(), 0);
  // Clicking a tab brings it to the front.
  TTabSet& barra = BarraDeAbas();
  TRect r = barra.TabRect(1);
  SimulateClick(barra, (r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
  EXPECT_EQ(MemoVisivel().Lines()->ToVector(), std::vector<std::string>{"b1"});
  testsupport::SaveScreen(*e.Janela(), "TextPad", "three-tabs");

  // Opening again keeps the text unless asked to refresh it.
  e.AbrirArquivo("A", "Texto A", Texto({"novo"}), false);
  EXPECT_EQ(Linhas(e.ExportarTexto("A")), (std::vector<std::string>{"a1", "a2"}));
  e.AbrirArquivo("A", "Texto A", Texto({"novo"}), true);
  EXPECT_EQ(Linhas(e.ExportarTexto("A")), std::vector<std::string>{"novo"});
  EXPECT_EQ(MemoVisivel().Lines()->ToVector(), std::vector<std::string>{"novo"});

  e.ManterArquivos(Texto({"C", "A"}));
  EXPECT_TRUE(e.IsAberto("A"));
  EXPECT_FALSE(e.IsAberto("B"));
  EXPECT_TRUE(e.IsAberto("C"));
  e.LimparAbas();
  EXPECT_FALSE(e.IsAberto("A"));
  EXPECT_FALSE(e.IsAberto("C"));
  EXPECT_TRUE(e.ExportarTexto("A").Length() == 0);
}

TEST_F(TextPad, TheUserClosesATabByDoubleClickOnlyWhereTheClientAllowsIt) {
  TintEditor& e = Editor();
  std::vector<std::string> fechados;
  e.fOnArquivoFechado = [&](const std::string& id) { fechados.push_back(id); };
  e.NovoArquivo("Fixo");
  e.NovoArquivo("Livre");
  e.OpcaoFechar("Livre", true);
  Application->ProcessMessages();
  TTabSet& barra = BarraDeAbas();
  auto duploClique = [&](int aba) {
    TRect r = barra.TabRect(aba);
    SimulateDoubleClick(barra, (r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
    Application->ProcessMessages();
  };
  duploClique(0);
  EXPECT_TRUE(e.IsAberto("Fixo"));
  EXPECT_TRUE(fechados.empty());
  duploClique(1);
  EXPECT_FALSE(e.IsAberto("Livre"));
  EXPECT_EQ(fechados, std::vector<std::string>{"Livre"});
}

// A text opened while the editor is out of sight waits: the memo gets it when the editor is shown
// or the text is asked for (a large study's text took seconds to lay out in a tab nobody saw).
// Block marks added meanwhile apply to it.
TEST_F(TextPad, ATextOpenedOutOfSightReachesTheMemoWhenShownOrAskedFor) {
  TintEditor& e = Editor();
  const TVetorStr texto = Texto({"inicio", "[bloco 1]", "a", "[bloco 2]", "b"});
  const std::vector<std::string> linhas = Linhas(texto);
  auto memo = [&]() -> TMemo& {
    Application->ProcessMessages();
    std::vector<TMemo*> memos = editortest::Memos(*e.Janela(), false);
    EXPECT_EQ(memos.size(), 1u);
    return *memos.at(0);
  };
  for (const bool mostrar : {true, false}) {
    SCOPED_TRACE(mostrar ? "shown" : "asked for");
    e.SetVisivel(false);
    e.AbrirArquivo("Estudo", "Estudo", texto, true);
    e.AdicionaMarcaBloco("Estudo", "MarcaPadrao", "[", "]");
    EXPECT_EQ(memo().Lines()->Count(), 0);
    if (mostrar) e.SetVisivel(true);
    else EXPECT_EQ(Linhas(e.ExportarTexto("Estudo")), linhas);
    EXPECT_EQ(memo().Lines()->ToVector(), linhas);
    e.ConfiguraFormatacao("Estudo", ShowBlocos, true);
    e.SetVisivel(true);
    EXPECT_EQ(MemoVisivel().Lines()->ToVector(), linhas);
    e.FecharArquivo("Estudo", true);
  }
}

// A text typed into a file's tab is reported and saved with the file.
TEST_F(TextPad, AFileTabReportsEditsAndSavesWhatWasTyped) {
  testsupport::ScratchFolder pasta;
  const std::string arquivo = pasta.Write("modelo.txt", "linha 1\r\nlinha 2\r\n");
  TintEditor& e = Editor();
  std::vector<std::string> editados, gravados;
  e.fOnTextoModificado = [&](const std::string& id) { editados.push_back(id); };
  e.fOnArquivoModificado = [&](const std::string& id) { gravados.push_back(id); };
  e.AbrirArquivo("Entrada", "modelo.txt", arquivo, false);
  EXPECT_EQ(Linhas(e.ExportarTexto("Entrada")), (std::vector<std::string>{"linha 1", "linha 2"}));

  TMemo& memo = MemoVisivel();
  memo.SetFocus();
  memo.SetCaretPos(Point(7, 1));
  SimulateText("0");
  EXPECT_FALSE(editados.empty());
  EXPECT_EQ(editados.front(), "Entrada");

  e.SalvarArquivo("Entrada", false);
  EXPECT_EQ(gravados, std::vector<std::string>{"Entrada"});
  EXPECT_EQ(Linhas(CarregarVetorStr(arquivo, false)), (std::vector<std::string>{"linha 1", "linha 20"}));
}

// A save that fails says why and is no save: the tab does not report its file as written, and a
// later save that succeeds does.
TEST_F(TextPad, AFailedSaveIsNotReportedAsASave) {
  testsupport::ScratchFolder pasta;
  std::filesystem::create_directories(pasta.Path() + "modelos");
  const std::string arquivo = pasta.Write("modelos/modelo.txt", "linha 1\r\n");
  TintEditor& e = Editor();
  std::vector<std::string> gravados;
  e.fOnArquivoModificado = [&](const std::string& id) { gravados.push_back(id); };
  e.AbrirArquivo("Entrada", "modelo.txt", arquivo, false);
  TMemo& memo = MemoVisivel();
  memo.SetFocus();
  memo.SetCaretPos(Point(7, 0));
  SimulateText("0");
  // The file's folder is gone when the tab is saved.
  std::filesystem::remove_all(pasta.Path() + "modelos");
  testsupport::Alerts().Clear();
  testsupport::Alerts().Expect();
  e.SalvarArquivo("Entrada", false);
  ASSERT_EQ(testsupport::Alerts().Shown().size(), 1u);
  EXPECT_TRUE(gravados.empty());
  EXPECT_FALSE(std::filesystem::exists(arquivo));

  std::filesystem::create_directories(pasta.Path() + "modelos");
  e.SalvarArquivo("Entrada", false);
  EXPECT_EQ(gravados, std::vector<std::string>{"Entrada"});
  EXPECT_EQ(Linhas(CarregarVetorStr(arquivo, false)), (std::vector<std::string>{"linha 10"}));
}

// A file opened in a tab and saved again comes back byte for byte when it is in the saved form
// (UTF-8, CR LF after every line), whatever its characters, blanks, empty lines or size; a file
// in another form comes back in that form with the same lines.
TEST_F(TextPad, AFileOpenedAndSavedAgainKeepsItsLines) {
  std::string linhas, longa(1 << 20, 'a');
  for (int i = 0; i < 100000; ++i) linhas += "linha " + std::to_string(i) + "\tã ç µ € 😀\r\n";
  struct Caso {
    const char* nome;
    std::string conteudo, gravado;
  };
  const Caso casos[] = {
      {"letters", "ã ç µ €\r\n😀 ação\r\n", "ã ç µ €\r\n😀 ação\r\n"},
      {"blanks", "\ta\tb\r\n  c  \r\n\t \r\n", "\ta\tb\r\n  c  \r\n\t \r\n"},
      {"empty lines", "\r\n\r\na\r\n\r\n", "\r\n\r\na\r\n\r\n"},
      {"one empty line", "\r\n", "\r\n"},
      {"100,000 lines", linhas, linhas},
      {"a line of 1 MB", longa + "\r\n", longa + "\r\n"},
      {"LF", "a\nb\n", "a\r\nb\r\n"},
      {"no last line end", "a\r\nb", "a\r\nb\r\n"},
      {"Windows-1252", "caf\xe9\r\n", "café\r\n"},
  };
  testsupport::ScratchFolder pasta;
  TintEditor& e = Editor();
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nome);
    const std::string arquivo = pasta.Write("modelo.txt", caso.conteudo);
    e.AbrirArquivo("Entrada", "modelo.txt", arquivo, true);
    e.SalvarArquivo("Entrada", false);
    std::string gravado;
    ASSERT_TRUE(ReadFile(arquivo, gravado));
    EXPECT_TRUE(gravado == caso.gravado) << gravado.substr(0, 80);
  }
}

}  // namespace

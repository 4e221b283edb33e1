// The fixed file dialogs and questions.
#include "framework/unitJanelas.h"

#include <gtest/gtest.h>

#include <functional>

#include "platform/Dialogs.h"
#include "platform/Forms.h"
#include "tests/support/AlertResponder.h"
#include "tests/support/DialogResponder.h"
#include "tests/support/TestEnvironment.h"

using namespace platform;

namespace {

// The responders behind Alerts() and Dialogs() keep their queued answers and recorded requests
// between calls, so they are emptied both before and after each test. Without that, an answer left
// unused by one test could be taken by the next.
class Janelas : public testing::Test {
 protected:
  void SetUp() override {
    testsupport::Alerts().Clear();
    testsupport::Dialogs().Clear();
  }
  void TearDown() override {
    // Level 0 means that each dialog or question opened by the test has also left its modal phase,
    // including those that were cancelled.
    EXPECT_EQ(Application->ModalLevel(), 0);
    testsupport::Alerts().Clear();
    testsupport::Dialogs().Clear();
  }
  // GoogleTest builds a new fixture object for each test, so tests don't share this member. The
  // tests append bare file names to Path(), so they rely on it ending with a separator.
  testsupport::ScratchFolder folder;
};

// One row of the table below: a call wrapped to take just the initial folder, and the request it
// must produce. The wrapping lets functions with different parameter lists run through one loop.
struct DialogCase {
  std::function<std::string(const std::string& pasta)> show;
  FileDialogKind kind;
  std::string title, defaultExt, filter;
  int filterIndex;
  TOpenOptions options;
};

TEST_F(Janelas, EachDialogAsksWithItsTitleFilterAndOptions) {
  // Read from a newly built save dialog, so rows that use it mean "options left at their defaults"
  // without spelling the flags out here.
  const TOpenOptions standard = TSaveDialog(nullptr).Options;
  // Filter indexes count from 1: the image row's 3 selects PNG, the third pair in its filter,
  // although its default extension is bmp. The project save dialog differs from the other save
  // rows in expecting no options at all.
  const DialogCase cases[] = {
      {[](auto p) { return GetArquivoSalvarExcel(nullptr, "Exportar tabela", p); },
       FileDialogKind::Save, "Exportar tabela", "xlsx", "Arquivo Excel|*.xlsx", 1, standard},
      {[](auto p) { return GetArquivoSalvarGif(nullptr, p); }, FileDialogKind::Save,
       "Exportar animação do gráfico", "gif", "Arquivo GIF|*.gif", 1, standard},
      {[](auto p) { return GetArquivoSalvarImagem(nullptr, p); }, FileDialogKind::Save,
       "Salvar imagem", "bmp", "Arquivo BMP|*.bmp|Arquivo JPEG|*.jpg|Arquivo PNG|*.png", 3,
       standard},
      {[](auto p) { return GetArquivoSalvarLog(nullptr, p); }, FileDialogKind::Save,
       "Salvar arquivo de log", "txt", "Arquivo de texto|*.*", 1, standard},
      {[](auto p) { return GetArquivoSalvarProjeto(nullptr, p); }, FileDialogKind::Save,
       "Salvar projeto", "orv", "Projeto Orvalis|*.orv", 1, 0},
      {[](auto p) { return GetArquivoAbrirExcel(nullptr, p); }, FileDialogKind::Open,
       "Exportar dados do Excel", "", "Arquivo Excel|*.xlsx", 1, ofFileMustExist},
      {[](auto p) { return GetArquivoAbrirProjeto(nullptr, "Projetos|*.orv;*.prj", p); },
       FileDialogKind::Open, "Abrir projeto", "", "Projetos|*.orv;*.prj", 1, ofFileMustExist},
  };
  for (const DialogCase& c : cases) {
    // Clearing in each pass makes the single recorded request, index 0, belong to the current row.
    testsupport::Dialogs().Clear();
    // A cancelled dialog yields an empty name, so there is no file to check for overwriting; that
    // is why no alert may have been shown by the end of the loop.
    testsupport::Dialogs().ExpectFileCancelled();
    EXPECT_EQ(c.show(folder.Path()), "") << c.title;
    ASSERT_EQ(testsupport::Dialogs().FileRequests().size(), 1u);
    const FileDialogRequest& r = testsupport::Dialogs().FileRequests()[0];
    EXPECT_EQ(r.kind, c.kind) << c.title;
    EXPECT_EQ(r.title, c.title);
    EXPECT_EQ(r.initialDir, folder.Path());
    EXPECT_EQ(r.defaultExt, c.defaultExt) << c.title;
    EXPECT_EQ(r.filter, c.filter) << c.title;
    EXPECT_EQ(r.filterIndex, c.filterIndex) << c.title;
    EXPECT_EQ(r.options, c.options) << c.title;
    EXPECT_EQ(r.owner, nullptr);
  }
  EXPECT_TRUE(testsupport::Alerts().Shown().empty());
}

// Refusing the replacement gives the caller the same empty string as cancelling the dialog, so
// callers have a single "no file" result to handle.
TEST_F(Janelas, SavingOverAnExistingFileAsksFirst) {
  // The file is really written to disk, because its existence is what triggers the question.
  std::string existing = folder.Write("log.txt", "old");
  struct Case {
    int answer;
    std::string expected;
  };
  for (const Case& c : {Case{mrNo, ""}, Case{mrYes, existing}}) {
    // The second pass needs an empty list too, or the count of one would fail and index 0 would
    // still be the question answered with mrNo.
    testsupport::Alerts().Clear();
    testsupport::Dialogs().ExpectFile(existing);
    testsupport::Alerts().Expect(c.answer);
    EXPECT_EQ(GetArquivoSalvarLog(nullptr, folder.Path()), c.expected);
    ASSERT_EQ(testsupport::Alerts().Shown().size(), 1u);
    const AlertRequest& question = testsupport::Alerts().Shown()[0];
    EXPECT_EQ(question.text, "Substituir o arquivo existente?");
    EXPECT_EQ(question.caption, "Salvar Arquivo");
    EXPECT_EQ(question.kind, AlertKind::Warning);
    ASSERT_EQ(question.buttons.size(), 2u);
  }
}

TEST_F(Janelas, ANewFileOrAnOpenedFileIsReturnedWithoutAQuestion) {
  // This name is never created on disk, so saving to it needs no confirmation. The open dialog
  // below gets a file that does exist, which is normal for opening and must not raise the question
  // either.
  testsupport::Dialogs().ExpectFile(folder.Path() + "novo.txt");
  EXPECT_EQ(GetArquivoSalvarLog(nullptr, ""), folder.Path() + "novo.txt");
  std::string existing = folder.Write("dados.xlsx", "x");
  testsupport::Dialogs().ExpectFile(existing);
  EXPECT_EQ(GetArquivoAbrirExcel(nullptr, ""), existing);
  EXPECT_TRUE(testsupport::Alerts().Shown().empty());
}

// The selected filter wins over the default extension: the image dialog has bmp as default but
// filter 3, "*.png", so "grafico" becomes "grafico.png". For the log the filter gives no usable
// extension and the default txt is taken.
TEST_F(Janelas, ANameTypedWithoutExtensionTakesTheSelectedFiltersExtension) {
  testsupport::Dialogs().ExpectFile(folder.Path() + "grafico");
  EXPECT_EQ(GetArquivoSalvarImagem(nullptr, ""), folder.Path() + "grafico.png");
  testsupport::Dialogs().ExpectFile(folder.Path() + "log");
  EXPECT_EQ(GetArquivoSalvarLog(nullptr, ""), folder.Path() + "log.txt");  // "*.*" names none
}

TEST_F(Janelas, DialogsAndQuestionsTellTheApplicationOfTheirModalPhase) {
  int begun = 0, ended = 0;
  // The handlers count through references to locals of this test, so they must be removed from the
  // Application object, which outlives the test, before those locals go away.
  Application->OnModalBegin = [&](TObject*) { ++begun; };
  Application->OnModalEnd = [&](TObject*) { ++ended; };
  testsupport::Dialogs().ExpectFileCancelled();
  GetArquivoSalvarProjeto(nullptr, "");
  testsupport::Alerts().Expect(mrOk);
  Alertar("Texto", "Titulo");
  Application->OnModalBegin = nullptr;
  Application->OnModalEnd = nullptr;
  // One file dialog plus one alert makes two phases. The cancelled dialog counts like a confirmed
  // one.
  EXPECT_EQ(begun, 2);
  EXPECT_EQ(ended, 2);
}

TEST_F(Janelas, QuestionsReturnTheButtonPressed) {
  testsupport::Alerts().Expect(mrYes);
  EXPECT_TRUE(PerguntarSimNao("Deseja interromper o processo?", "Parar"));
  testsupport::Alerts().Expect(mrNo);
  EXPECT_FALSE(PerguntarSimNao("Deseja interromper o processo?", "Parar"));
  testsupport::Alerts().Expect(mrOk);
  Alertar("Instalação concluída!", "Aviso");
  // Nothing is cleared between the three calls, so the list holds them in order: 0 and 1 are the
  // yes/no questions, 2 is the plain notice with its single button.
  const auto& shown = testsupport::Alerts().Shown();
  ASSERT_EQ(shown.size(), 3u);
  EXPECT_EQ(shown[0].kind, AlertKind::Warning);
  EXPECT_EQ(shown[0].buttons.size(), 2u);
  EXPECT_EQ(shown[2].text, "Instalação concluída!");
  EXPECT_EQ(shown[2].caption, "Aviso");
  EXPECT_EQ(shown[2].buttons.size(), 1u);
}

TEST_F(Janelas, ThreeOptionsWithTheirCaptionsAndLayout) {
  for (int answer : {mrYes, mrNo, mrCancel}) {
    testsupport::Alerts().Clear();
    testsupport::Alerts().Expect(answer);
    EXPECT_EQ(PerguntarTresOpcoes("Salvar o projeto?", "Projeto", "Salvar", "Descartar", "Voltar"),
              answer);
  }
  // The list is cleared in each pass, so this is the request of the last one, answered with
  // mrCancel. Closing the window gives the same result as pressing the third button, "Voltar".
  const AlertRequest& r = testsupport::Alerts().Shown()[0];
  EXPECT_EQ(r.caption, "Projeto");
  EXPECT_EQ(r.kind, AlertKind::Warning);
  EXPECT_EQ(r.width, 480);
  EXPECT_EQ(r.buttonWidth, 140);
  EXPECT_EQ(r.cancelResult, mrCancel);  // closing the window
  ASSERT_EQ(r.buttons.size(), 3u);
  EXPECT_EQ(r.buttons[0].caption, "Salvar");
  EXPECT_EQ(r.buttons[1].caption, "Descartar");
  EXPECT_EQ(r.buttons[2].result, mrCancel);
}

}  // namespace

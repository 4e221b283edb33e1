// Interface texts by language: the two layouts of identifiers, fields, cutting, failures.
#include "framework/clClasseBase.h"

#include <gtest/gtest.h>

#include "framework/Utf8.h"
#include "framework/unitSistema.h"
#include "tests/support/AlertResponder.h"

namespace {

// Opens the protected state to the tests.
class Textos : public TClasseBase {
 public:
  int GetIdioma() const { return Idioma; }
  int GetModulo() const { return nModulo; }
  platform::LibraryHandle GetLibrary() const { return hIdioma; }
};

// The record of message boxes is shared by the tests, so it is cleared on both sides of each one:
// a box left by one test would otherwise upset the counts in the next.
class ClasseBase : public testing::Test {
 protected:
  void SetUp() override { testsupport::Alerts().Clear(); }
  void TearDown() override { testsupport::Alerts().Clear(); }
};

TEST_F(ClasseBase, StartsInPortugueseWithoutModuleOrLibrary) {
  Textos t;
  EXPECT_EQ(t.GetIdioma(), 1);
  EXPECT_EQ(t.GetModulo(), 0);
  EXPECT_EQ(t.GetLibrary(), nullptr);
  EXPECT_EQ(t.GetTextoRecurso(1001), "ERRO TRADUCAO");  // the program has no such text
}

// The identifier is module * 1000 + language * 100 + number, here 3 * 1000 + 2 * 100 + 5. The
// module comes from the second argument of ConfiguraIdioma and the language from SetaIdioma.
TEST_F(ClasseBase, ModuleLayoutReadsModuleLanguageAndNumber) {
  Textos t;
  t.ConfiguraIdioma("Testes/SampleLexicon.dll", 3);
  t.SetaIdioma(2);
  EXPECT_EQ(t.GetModulo(), 3);
  EXPECT_EQ(t.GetTextoIdioma(5), "Módulo três, francês, texto cinco");  // identifier 3205
}

TEST_F(ClasseBase, LanguageLayoutReadsLanguageAndNumber) {
  Textos t;
  t.ConfiguraIdioma("Testes/SampleLexicon.dll");
  const char* graficos[] = {"Gráficos", "Graphiques", "Graphs"};
  for (int idioma = 1; idioma <= 3; ++idioma) {
    t.SetaIdioma(idioma);
    EXPECT_EQ(t.GetTextoPorIdioma(1), graficos[idioma - 1]);
  }
  // The loop leaves the language at 3, so this reads 3 * 1000 + 2: without a module the language
  // takes the thousands.
  EXPECT_EQ(t.GetTextoPorIdioma(2), "Process");  // identifier 3002
}

// Fields count from 0 and one past the last reads as empty, while a whole text that is empty or
// absent gives the fallback text.
TEST_F(ClasseBase, FieldsMissingTextsAndLongTexts) {
  Textos t;
  t.ConfiguraIdioma("Testes/SampleLexicon.dll");
  EXPECT_EQ(t.GetCampoTextoRecurso(10, 0), "a");
  EXPECT_EQ(t.GetCampoTextoRecurso(10, 1), "b");
  EXPECT_EQ(t.GetCampoTextoRecurso(10, 2), "");
  EXPECT_EQ(t.GetTextoRecurso(11), "ERRO TRADUCAO");   // stored empty
  EXPECT_EQ(t.GetTextoRecurso(999), "ERRO TRADUCAO");  // not stored
  std::string longo = t.GetTextoRecurso(12);            // 300 characters stored
  // The cut is counted in characters, not bytes: the first two bytes make up a single é.
  EXPECT_EQ(ContarCaracteres(longo), 259u);
  EXPECT_EQ(longo.substr(0, 2), "é");
}

TEST_F(ClasseBase, ALibraryThatCannotBeLoadedIsReportedOnce) {
  Textos t;
  testsupport::Alerts().Expect();
  t.ConfiguraIdioma("Testes/Missing.dll");
  ASSERT_EQ(testsupport::Alerts().Shown().size(), 1u);
  EXPECT_EQ(testsupport::Alerts().Shown()[0].text,
            ResolverCaminho("Testes/Missing.dll") + " não foi lida corretamente");
  // A failed load leaves no handle, and reading a text then gives the fallback instead of failing.
  EXPECT_EQ(t.GetLibrary(), nullptr);
  EXPECT_EQ(t.GetTextoPorIdioma(1), "ERRO TRADUCAO");
}

TEST_F(ClasseBase, ASecondLibraryReplacesTheFirst) {
  Textos t;
  t.ConfiguraIdioma("Testes/SampleLexicon.dll");
  t.ConfiguraIdioma("Testes/SampleTexts.dll");
  EXPECT_EQ(t.GetTextoRecurso(1101), "Não encontrado");
  // Language 1, number 1 is identifier 1001, which the first library answers with "Gráficos"; the
  // fallback shows that its texts are no longer consulted.
  EXPECT_EQ(t.GetTextoPorIdioma(1), "ERRO TRADUCAO");
}

TEST_F(ClasseBase, ProgrammingErrorsAreReportedInAWarningBox) {
  Textos t;
  testsupport::Alerts().Expect();
  t.AlertarErroProgramacao("ID ausente");
  ASSERT_EQ(testsupport::Alerts().Shown().size(), 1u);
  const platform::AlertRequest& shown = testsupport::Alerts().Shown()[0];
  EXPECT_EQ(shown.caption, "Erro de Programação");
  EXPECT_EQ(shown.text, "Erro de Programação: ID ausente");
  EXPECT_EQ(shown.kind, platform::AlertKind::Warning);
  ASSERT_EQ(shown.buttons.size(), 1u);
  EXPECT_EQ(shown.buttons[0].result, platform::mrOk);
}

}  // namespace

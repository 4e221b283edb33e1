/*
 * Checks the cutting of texts into fields, the resolving of program paths and the finding of a
 * link line's key.
 */
#include <gtest/gtest.h>

#include "framework/unitSistema.h"
#include "framework/unitStrings.h"
#include "platform/Paths.h"

TEST(Fields, ExtractTrimmedFields) {
  const char* text = "  a , b ,, c  ";
  EXPECT_EQ(ExtrairCampo(text, ",", 0), "a");
  EXPECT_EQ(ExtrairCampo(text, ",", 1), "b");
  EXPECT_EQ(ExtrairCampo(text, ",", 2), "");
  EXPECT_EQ(ExtrairCampo(text, ",", 3), "c");
  EXPECT_EQ(ExtrairCampo(text, ",", 4), "");
  EXPECT_EQ(ExtrairCampo("x;y z", "; ", 2), "z");
}

// Only the blanks before the whole text go; those beside a separator stay, unlike in ExtrairCampo.
// The last comma opens a third, empty field.
TEST(Fields, SplitKeepsInnerBlanksAndATrailingEmptyField) {
  TVetorStr fields = SepararCampos("\t a , b ,", ",");
  ASSERT_EQ(fields.Length(), 3);
  EXPECT_EQ(fields[0], "a ");
  EXPECT_EQ(fields[1], " b ");
  EXPECT_EQ(fields[2], "");
}

TEST(ProgramPaths, RelativeNamesResolveBelowTheProgramFolderOnly) {
  EXPECT_EQ(ResolverCaminho("Objetos\\GridSheet.dll"), platform::ProgramFolder() + "Objetos/GridSheet.dll");
  EXPECT_EQ(ResolverCaminho("/etc/hosts"), "/etc/hosts");
  EXPECT_EQ(GetArquitetura(), "64");
}

// The key of a link line ends where its model name begins, whatever the node's name holds.
TEST(Fields, ALinkLinesKeyEndsBeforeItsModelName) {
  struct Caso {
    std::string linha, chave;
  };
  // A > inside the parentheses does not end the key, so X1 (a>b)>x1 is cut after the closing
  // parenthesis. A > before any parenthesis ends it at once, as in X1>f(a)>b, and a line without >
  // is all key.
  const Caso casos[] = {{"X1>x1", "X1"},           {"X1 (x1)>x1", "X1 (x1)"},     {"X1 (a>b)>x1", "X1 (a>b)"},
                        {"X1 (a)>b)>x1", "X1 (a)>b)"}, {"X1 ((a)>b)>x1", "X1 ((a)>b)"}, {"X1 (x1)>", "X1 (x1)"},
                        {"X1 (x1)>x1>y", "X1 (x1)"},   {"X1>f(a)>b", "X1"},           {"X1 (a", "X1 (a"}};
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.linha);
    EXPECT_EQ(caso.linha.substr(0, FimChaveLigacao(caso.linha)), caso.chave);
  }
}

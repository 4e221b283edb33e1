// The workbook plan's stored runs: the exact look-up of a variable's line, the range text of a
// selection, and the study check of the runs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "plans/PlanWorkbook/clEntradasWorkbook.h"

using namespace PlanWorkbook;

namespace {

// Copies the lines into a standard vector so that gtest compares them element by element and
// prints them when they differ.
std::vector<std::string> Std(const TVetorStr& v) { return {v.begin(), v.end()}; }
using Textos = std::vector<std::string>;

// The common variables come first, then the relative ones. The descriptions count from 0 across
// both kinds, so Estudo(2, 1) describes its items as v0, v1 and v2.
TSetupGlobal Estudo(int comuns, int relativas) {
  TSetupGlobal estudo;
  for (int i = 0; i < comuns + relativas; ++i) {
    estudo.AdicionarItem(i < comuns ? "VariavelComum" : "VariavelRelativa");
    // Each pass adds one item, so i is the index of the item just added; the property has to come
    // after it.
    estudo.AdicionarPropriedade(i, "Descricao", "Descrição", TVetorStr{"v" + std::to_string(i)}, itTexto);
  }
  return estudo;
}

TEST(EntradasWorkbook, TheKeyFindsOnlyItsOwnLine) {
  // The line of variable 10 stands before that of variable 1, so a look-up by prefix would return
  // the wrong run. The others cover blanks around a run, a key with no run and text after a second
  // separator.
  const TVetorStr linhas{"#Comuns#VariavelComum10>4#2#Vertical", "#Comuns#VariavelComum1> 0#1#Horizontal ",
                         "#Comuns#VariavelComum2>", "#Relativas#VariavelRelativa1>1#3#Vertical>resto"};
  EXPECT_EQ(ProcurarFaixa(linhas, "#Comuns#VariavelComum1"), "0#1#Horizontal");
  EXPECT_EQ(ProcurarFaixa(linhas, "#Comuns#VariavelComum10"), "4#2#Vertical");
  // A key with an empty run and a key with no line both give an empty text.
  EXPECT_EQ(ProcurarFaixa(linhas, "#Comuns#VariavelComum2"), "");
  EXPECT_EQ(ProcurarFaixa(linhas, "#Comuns#VariavelComum3"), "");
  EXPECT_EQ(ProcurarFaixa(linhas, "#Relativas#VariavelRelativa1"), "1#3#Vertical");
  EXPECT_EQ(IndiceDaChave(linhas, "#Comuns#VariavelComum1"), 1);
  EXPECT_EQ(IndiceDaChave(linhas, "#Comuns#Variavel"), -1);
  EXPECT_EQ(Std(CamposDaFaixa("4#2#Vertical")), (Textos{"4", "2", "Vertical"}));
  EXPECT_EQ(CamposDaFaixa(" ").Length(), 0);
}

TEST(EntradasWorkbook, TheRangeTextOfASelection) {
  struct Caso {
    // First cell, last cell and the plan's number of points; the expected text keeps only the
    // first cell and the direction.
    int r0, c0, r1, c1, pontos;
    std::string faixa;
  };
  const std::vector<Caso> casos = {
      {2, 3, 6, 3, 5, "2#3#Vertical"},   {2, 3, 2, 7, 5, "2#3#Horizontal"},
      {2, 3, 3, 3, 5, "2#3#Vertical"},   // short, still a run
      {2, 3, 2, 3, 5, ""},               // one cell of a plan of five: no run
      {2, 3, 2, 3, 1, "2#3#Vertical"},   // one cell of a plan of one: a run of one
      {-1, -1, -1, -1, 1, ""},           // no selection
  };
  for (const Caso& c : casos)
    EXPECT_EQ(FaixaDaSelecao(c.r0, c.c0, c.r1, c.c1, c.pontos), c.faixa) << c.r0 << "," << c.c0 << "," << c.r1 << ","
                                                                         << c.c1 << " of " << c.pontos;
}

TEST(EntradasWorkbook, TheCheckNamesEveryVariableWithoutARun) {
  const TSetupGlobal estudo = Estudo(2, 1);
  const auto variaveis = VariaveisDoEstudo(estudo);
  ASSERT_EQ(variaveis.size(), 3u);
  // Keys count from 1 within each kind, so the third variable is again number 1.
  EXPECT_EQ(variaveis[1].Chave(), "#Comuns#VariavelComum2");
  EXPECT_EQ(variaveis[1].Texto, "VariavelComum 2 (v1)");
  EXPECT_EQ(variaveis[2].Chave(), "#Relativas#VariavelRelativa1");

  const TVetorStr linhas{"#Comuns#VariavelComum1>0#1#Vertical", "#Comuns#VariavelComum2>",
                         "#Relativas#VariavelRelativa1>"};
  EXPECT_EQ(Std(VerificarEntradas(estudo, linhas, true)),
            (Textos{"Variável comum não foi definida no DOE", "Variável relativa não foi definida no DOE"}));
  // Every variable has a run here, so the single message comes from the false argument alone.
  EXPECT_EQ(Std(VerificarEntradas(estudo, TVetorStr{"#Comuns#VariavelComum1>0#1#Vertical", "#Comuns#VariavelComum2>0#2#Vertical",
                                                "#Relativas#VariavelRelativa1>0#3#Vertical"},
                              false)),
            (Textos{"O programa Excel não está disponível neste computador"}));
}

}  // namespace

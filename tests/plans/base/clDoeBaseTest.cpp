// The plan container: how the raw points of a generator become designs, and the log of a
// generation.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "plans/base/clDoeBase.h"

namespace {

// A container whose generator gives fixed rows and discard flags.
struct TDoeRoteiro : TDoeBase {
  TDoeRoteiro(std::vector<std::vector<double>> linhas, std::vector<int> descartados) {
    fOnExecutarDoe = [this, linhas, descartados] {
      Pontos = TMatriz();
      for (const auto& l : linhas) {
        TVetor linha;
        for (double v : l) linha.Append(v);
        Pontos.Append(linha);
      }
      for (int i : descartados) PontosErro[i] = true;
    };
    fOnAtualizarLog = [this](const std::string& texto) { log.push_back(texto); };
    TagID = "PlanTeste";
  }
  std::vector<std::string> log;
};

std::vector<std::vector<double>> LinhasDe(int n) {
  std::vector<std::vector<double>> linhas;
  for (int i = 0; i < n; ++i) linhas.push_back({double(i + 1)});
  return linhas;
}

}  // namespace

TEST(DoeBase, LogsTheGenerationAndTheDesignsItMade) {
  const std::string inicio = "Geração de DOE iniciada (PlanTeste)";
  const struct {
    const char* caso;
    int nPontos, nLinhas;
    std::vector<int> descartados;
    std::vector<double> designs;  // the first value of each design
    std::vector<std::string> log;
  } casos[] = {
      {"nothing asked", 0, 0, {}, {}, {inicio, "DOE finalizou a geração de 0 pontos (PlanTeste)"}},
      {"all made", 3, 3, {}, {1, 2, 3}, {inicio, "DOE finalizou a geração de 3 pontos (PlanTeste)"}},
      {"rows beyond those asked are ignored", 2, 4, {}, {1, 2}, {inicio, "DOE finalizou a geração de 2 pontos (PlanTeste)"}},
      {"two discarded",
       6,
       6,
       {1, 4},
       {1, 3, 4, 6},
       {inicio, "DOE descartou o ponto 2 devido à erros nos dados (PlanTeste)",
        "DOE descartou o ponto 5 devido à erros nos dados (PlanTeste)",
        "DOE foi capaz de gerar apenas 4 pontos (PlanTeste)"}},
      // A generator that finds fewer points than asked reports the number it made.
      {"fewer rows than asked", 5, 3, {}, {1, 2, 3}, {inicio, "DOE foi capaz de gerar apenas 3 pontos (PlanTeste)"}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    TDoeRoteiro doe(LinhasDe(c.nLinhas), c.descartados);
    doe.NumPontos = c.nPontos;
    doe.NumVariaveisX = 1;
    doe.GerarPontos();
    std::vector<double> designs;
    for (const TSolucaoItem& s : ParaSolucoes(doe.Projetos)) designs.push_back(s.X[0]);
    EXPECT_EQ(designs, c.designs);
    EXPECT_EQ(doe.log, c.log);
  }
}

// Given the designs a stopped run evaluated, a generation counts its first designs that are those
// designs at their places (Projetos.Inicio) and keeps only the designs from the first that
// differs; recorded designs of other widths are not compared, and they serve one generation.
TEST(DoeBase, KeepsOnlyTheDesignsAfterTheRecordedOnesThatAreItsOwn) {
  const struct {
    const char* caso;
    std::vector<double> feitos;  // one common value each
    int numX;                    // the recorded designs' common values
    std::vector<int> descartados;
    std::size_t inicio;
    std::vector<double> designs;  // the first value of each design kept
    const char* fim;              // the log's last line
  } casos[] = {
      {"its own first designs", {1, 2, 3}, 1, {}, 3, {4, 5, 6}, "DOE finalizou a geração de 6 pontos (PlanTeste)"},
      // Its second design is not the recorded one, whose later designs are then not looked at.
      {"one differs", {1, 3, 4}, 1, {}, 1, {2, 3, 4, 5, 6}, "DOE finalizou a geração de 6 pontos (PlanTeste)"},
      {"more than the plan makes", {1, 2, 3, 4, 5, 6, 7}, 1, {}, 6, {}, "DOE finalizou a geração de 6 pontos (PlanTeste)"},
      {"after a discarded point", {1, 3}, 1, {1}, 2, {4, 5, 6}, "DOE foi capaz de gerar apenas 5 pontos (PlanTeste)"},
      {"of another width", {1, 2}, 2, {}, 0, {1, 2, 3, 4, 5, 6}, "DOE finalizou a geração de 6 pontos (PlanTeste)"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    TDoeRoteiro doe(LinhasDe(6), c.descartados);
    doe.NumPontos = 6;
    doe.NumVariaveisX = 1;
    doe.Feitos.NumX = c.numX;
    doe.Feitos.Valores = c.feitos;
    doe.Feitos.Quantidade = c.feitos.size() / static_cast<std::size_t>(c.numX);
    doe.GerarPontos();
    EXPECT_EQ(doe.Projetos.Inicio, c.inicio);
    std::vector<double> designs;
    for (const TSolucaoItem& s : ParaSolucoes(doe.Projetos)) designs.push_back(s.X[0]);
    EXPECT_EQ(designs, c.designs);
    EXPECT_EQ(doe.log.back(), c.fim);
    doe.GerarPontos();
    EXPECT_EQ(doe.Projetos.Inicio, 0u);
    EXPECT_EQ(doe.Projetos.Quantidade, 6u - c.descartados.size());
  }
}

TEST(DoeBase, SplitsEachRowIntoCommonAndRelativeValues) {
  TDoeRoteiro doe({{1, 2, 3, 4, 5}, {6, 7, 8}}, {});
  doe.fOnAtualizarLog = nullptr;  // without a log handler the generation is the same, silent
  doe.NumPontos = 2;
  doe.NumVariaveisX = 3;
  doe.NumVariaveisV = 2;
  doe.GerarPontos();
  EXPECT_TRUE(doe.Pontos.Empty());  // the raw rows are freed once converted
  const TVetorSolucaoItem designs = ParaSolucoes(doe.Projetos);
  ASSERT_EQ(designs.Length(), 2);
  const TSolucaoItem& cheio = designs[0];
  EXPECT_EQ(std::vector<double>(cheio.X.begin(), cheio.X.end()), (std::vector<double>{1, 2, 3}));
  EXPECT_EQ(std::vector<double>(cheio.V.begin(), cheio.V.end()), (std::vector<double>{4, 5}));
  EXPECT_EQ(cheio.Tag, "PlanTeste");
  EXPECT_EQ(cheio.Models.Length(), 1);
  EXPECT_TRUE(cheio.W.Empty());
  const TSolucaoItem& curto = designs[1];  // a short row: the missing values are -1
  EXPECT_EQ(std::vector<double>(curto.V.begin(), curto.V.end()), (std::vector<double>{-1, -1}));
  EXPECT_TRUE(doe.log.empty());
}

TEST(DoeBase, TakesTheCommonVariablesFirstThenTheRelativeOnes) {
  auto variavel = [](TSetupGlobal& s, const char* tipo, const char* minimo) {
    s.AdicionarItem(tipo);
    const int n = s.GetTotalItens() - 1;
    s.AdicionarPropriedade(n, "Minimo", "Minimo", TVetorStr{minimo}, itReal);
    s.AdicionarPropriedade(n, "Maximo", "Maximo", TVetorStr{"9"}, itReal);
    s.AdicionarPropriedade(n, "Resolucao", "Resolucao", TVetorStr{"0.5"}, itReal);
  };
  TSetupGlobal estudo;
  variavel(estudo, "VariavelRelativa", "1");
  variavel(estudo, "VariavelComum", "2");
  variavel(estudo, "VariavelRelativa", "3");
  variavel(estudo, "VariavelComum", "4");
  estudo.AdicionarItem("PlanTeste");
  estudo.AdicionarPropriedade(4, "NumeroPontos", "Pontos", TVetorStr{"7"}, itInteiro);
  TDoeBase doe;
  doe.AdicionarDisciplina(4, estudo);
  EXPECT_EQ(doe.NumPontos, 7);
  EXPECT_EQ(doe.NumVariaveisX, 2);
  EXPECT_EQ(doe.NumVariaveisV, 2);
  EXPECT_EQ(std::vector<double>(doe.Xmin.begin(), doe.Xmin.end()), (std::vector<double>{2, 4, 1, 3}));
  EXPECT_EQ(doe.Xres[3], 0.5);
}

TEST(DoeBase, CountsTheGridPointsOfAVariable) {
  const struct {
    double minimo, maximo, resolucao;
    std::int64_t niveis;
  } casos[] = {{0, 10, 1, 11}, {0, 1, 0.6, 3}, {0, 2.5, 1, 3}, {0, 3.5, 1, 5},  // halves go to even
               {5, 5, 1, 1},   {0, 1, 0, 1},   {0, 1, -1, 1}, {3, 1, 1, 1}};
  for (const auto& c : casos)
    EXPECT_EQ(NumeroNiveisGrade(c.minimo, c.maximo, c.resolucao), c.niveis)
        << c.minimo << " " << c.maximo << " " << c.resolucao;
}

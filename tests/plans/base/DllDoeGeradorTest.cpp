// What the three generator plans share, checked on each plug-in loaded from the program folder:
// the tool they register, the check of their settings, and the designs they hand out.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Resources.h"
#include "tests/plans/support/PlanoTeste.h"

using planoteste::TPlano;

namespace {

// Each name serves both as the library to load and as the ID of the item it registers. Every test
// below loops over the list, with SCOPED_TRACE naming the plan that failed.
const char* const kPlanos[] = {"PlanLevels", "PlanChance", "PlanLowDisc"};

std::vector<std::string> Linhas(const TVetorStr& v) { return std::vector<std::string>(v.begin(), v.end()); }

// Two common variables around a relative one: 3 x 2 x 5 = 30 grid points.
const std::vector<planoteste::TVariavel> kVariaveis = {
    {"VariavelComum", 0, 1, 0.5}, {"VariavelRelativa", -1, 1, 2}, {"VariavelComum", 10, 20, 2.5}};

}  // namespace

TEST(PlanosGeradores, RegisterTheirToolWithIconAndNumberOfPoints) {
  for (const char* nome : kPlanos) {
    SCOPED_TRACE(nome);
    TPlano plano(nome);
    const TSetupItem& item = plano.Registrado();
    EXPECT_EQ(plano.Doe().Setup.GetTotalItens(), 1);
    EXPECT_EQ(item.ID, nome);
    // The order counts as well as the values, because the loop below compares property i with row
    // i.
    const std::vector<std::pair<const char*, std::string>> valores = {
        {"ID", nome},         {"NomeDLL", std::string(nome) + ".dll"}, {"FolderDLL", "DOE"},
        {"Classe", "Estrutura"}, {"Grupo", "DOE"},                      {"Agrupamento", "DOE"},
        {"Descricao", nome},  {"Intercambiavel", "Sim"},               {"NumeroPontos", "10"},
        {"DOE", "DOE"}};
    // Stops the test on a different count, since the loop indexes valores by the item's own
    // property number.
    ASSERT_EQ(item.GetNumeroPropriedades(), static_cast<int>(valores.size()));
    for (int i = 0; i < item.GetNumeroPropriedades(); ++i) {
      EXPECT_EQ(item.GetPropriedadeID(i), valores[i].first);
      EXPECT_EQ(Linhas(item.GetPropriedadeValor(i)), std::vector<std::string>{valores[i].second});
    }
    EXPECT_EQ(item.GetPropriedadeDescricao("NumeroPontos"), "Número de Pontos Gerados");
    EXPECT_EQ(item.GetPropriedadeTipo("NumeroPontos"), itInteiro);
    EXPECT_EQ(item.GetPropriedadeDescricao("DOE"), "DOE Pontos");
    EXPECT_EQ(item.GetPropriedadeTipo("DOE"), itSaidaGrafica);

    const std::vector<std::vector<std::string>> regras = {
        {"AdicionarFerramenta", nome, "Editar DOE", "25", "25"},
        {"AdicionarIcone", "icon"},
        {"ConfigurarTipoNos", "ntInativo", "ntInativo", "ntSaida", "ntInativo"},
        {"ConfigurarTipoLabel", nome, "1"},
        {"ConfigurarNo", "poDireita", "neUnica"},
        {"AdicionarLigacaoDestino", "Interpolacao", "ligHorizontal"},
        {"AdicionarLigacaoDestino", "Analises", "ligHorizontal"}};
    // The rules are matched by position too, so the lengths must agree before regras[i] is read.
    ASSERT_EQ(item.Regra.Length(), static_cast<int>(regras.size()));
    for (int i = 0; i < item.Regra.Length(); ++i) EXPECT_EQ(Linhas(item.Regra[i].Parametros), regras[i]);

    // The icon the rows name is a bitmap of the plan's own library.
    std::optional<std::string_view> icone = platform::FindResource(plano.Modulo(), "bitmaps", "icon");
    // Must hold before the optional is dereferenced on the next line.
    ASSERT_TRUE(icone.has_value());
    // A PNG file opens with one non-text byte followed by the letters PNG, hence the three
    // characters from position 1.
    EXPECT_EQ(icone->substr(1, 3), "PNG");
  }
}

TEST(PlanosGeradores, RefuseMorePointsThanTheGridHolds) {
  for (const char* nome : kPlanos) {
    SCOPED_TRACE(nome);
    TPlano plano(nome);
    // 30 points use up the 3 x 2 x 5 grid exactly and pass with no message; 31 is the first number
    // refused.
    const TSetupGlobal cabe = plano.Estudo(30, kVariaveis);
    EXPECT_TRUE(plano.Doe().VerificarViabilidade(TPlano::ItemDoPlano(cabe), cabe).Empty());
    const TSetupGlobal excede = plano.Estudo(31, kVariaveis);
    EXPECT_EQ(Linhas(plano.Doe().VerificarViabilidade(TPlano::ItemDoPlano(excede), excede)),
              std::vector<std::string>{"O número de pontos solicitados ao " + std::string(nome) +
                                       " é maior do que o número de combinações existentes no espaço de variáveis"});
  }
}

TEST(PlanosGeradores, HandOutGridDesignsTaggedWithTheTool) {
  for (const char* nome : kPlanos) {
    SCOPED_TRACE(nome);
    TPlano plano(nome);
    // 12 is below the 30 grid points, so each plan can deliver all it is asked for.
    const TVetorSolucaoItem pontos = plano.Gerar(plano.Estudo(12, kVariaveis));
    ASSERT_EQ(pontos.Length(), 12);
    for (const TSolucaoItem& p : pontos) {
      EXPECT_EQ(p.Tag, nome);
      // The relative variable stands between the two common ones in the study, yet the design
      // keeps them apart: X[0] is the first variable, X[1] the third and V[0] the second.
      ASSERT_EQ(p.X.Length(), 2);
      ASSERT_EQ(p.V.Length(), 1);
      // Exact comparison works because 0, 0.5 and 1 have exact binary forms.
      EXPECT_TRUE(p.X[0] == 0 || p.X[0] == 0.5 || p.X[0] == 1) << p.X[0];
      EXPECT_TRUE(p.V[0] == -1 || p.V[0] == 1) << p.V[0];
      EXPECT_GE(p.X[1], 10);
      EXPECT_LE(p.X[1], 20);
      // The designs are inputs only at this stage, so the model has no outputs.
      EXPECT_EQ(p.Modelo().G.Length(), 0);
    }
    EXPECT_EQ(plano.log, (std::vector<std::string>{"Geração de DOE iniciada (" + std::string(nome) + ")",
                                                   "DOE finalizou a geração de 12 pontos (" + std::string(nome) + ")"}));
    // GetPontos hands out a copy: changing it leaves the plan's designs as they were.
    TVetorSolucaoItem copia = plano.Doe().GetPontos();
    copia[0].X[0] = 99;
    // GetPontos is called again here, so the value is read from the plan and not from the changed
    // copy. 99 lies outside the variable's limits and could not turn up by itself.
    EXPECT_NE(plano.Doe().GetPontos()[0].X[0], 99);
    // TomarPontos hands over the same designs as inputs only; the plan keeps none of them.
    const TVetorSolucaoItem antes = plano.Doe().GetPontos();
    // The designs were fetched just before, because this call empties the plan and would leave
    // nothing to compare with.
    const TPontosPlano tomados = plano.Doe().TomarPontos();
    EXPECT_EQ(tomados.Tag, nome);
    ASSERT_EQ(tomados.Quantidade, 12u);
    ASSERT_EQ(tomados.Largura(), 3u);
    for (int i = 0; i < antes.Length(); ++i) {
      // Each design is a row of three consecutive numbers, the common values first and the
      // relative one last, which differs from the order of the variables in the study.
      const double* valores = tomados.Projeto(static_cast<std::size_t>(i));
      EXPECT_EQ((std::vector<double>(valores, valores + 3)),
                (std::vector<double>{antes[i].X[0], antes[i].X[1], antes[i].V[0]}));
    }
    EXPECT_TRUE(plano.Doe().GetPontos().Empty());
    // A second take finds nothing left, and gives zero designs.
    EXPECT_EQ(plano.Doe().TomarPontos().Quantidade, 0u);
  }
}

TEST(PlanosGeradores, TakeExplicitLimitsAsCommonVariables) {
  for (const char* nome : kPlanos) {
    SCOPED_TRACE(nome);
    TPlano plano(nome);
    EXPECT_TRUE(plano.Doe().GetPontos().Empty());  // nothing before the first generation
    // Before any study, and after a study with other variables, the limits are common variables.
    for (int rodada = 0; rodada < 2; ++rodada) {
      // Two variables with two levels each make a grid of 2 x 2 = 4, so the four points asked fill
      // it exactly. The empty type names leave the plan only the limits to go by.
      const TVetorSolucaoItem pontos = plano.GerarIsolados(4, {{"", 0, 1, 1}, {"", 5, 6, 1}});
      ASSERT_EQ(pontos.Length(), 4);
      for (const TSolucaoItem& p : pontos) {
        EXPECT_EQ(p.X.Length(), 2);
        EXPECT_TRUE(p.V.Empty());
      }
      // Runs at the end of both rounds. After the first it leaves a study of three variables,
      // which the two limits of the next round do not match; after the second it sets the study
      // whose split the last check relies on.
      plano.Gerar(plano.Estudo(3, kVariaveis));
    }
    // Limits of the study's own variables keep the study's split.
    const TVetorSolucaoItem pontos = plano.GerarIsolados(2, kVariaveis);
    ASSERT_EQ(pontos.Length(), 2);
    EXPECT_EQ(pontos[0].X.Length(), 2);
    EXPECT_EQ(pontos[0].V.Length(), 1);
  }
}

TEST(PlanosGeradores, MakeNoDesignWithoutVariables) {
  for (const char* nome : kPlanos) {
    SCOPED_TRACE(nome);
    TPlano plano(nome);
    // Five points are asked of a study with no variables. The result is empty, and the log closes
    // with the shortfall line instead of the one for a finished generation.
    EXPECT_TRUE(plano.Gerar(plano.Estudo(5, {})).Empty());
    EXPECT_EQ(plano.log.back(), "DOE foi capaz de gerar apenas 0 pontos (" + std::string(nome) + ")");
  }
}

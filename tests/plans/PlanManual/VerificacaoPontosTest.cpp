// The manual plan's checks: one value against limits and resolution, texts that are no number,
// and the summary a study check reports for the stored points.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "plans/PlanManual/clVerificacaoPontos.h"

namespace {

using PlanManual::TLimitesVariavel;

std::vector<std::string> Std(const TVetorStr& v) { return {v.begin(), v.end()}; }

// Variable 1 from 0 to 10 with resolution 2; the value is point 1's.
struct CasoValor {
  std::string texto;
  std::vector<std::string> mensagens;
};
// The cases are printed by their text and name: without these the test library prints a case's
// bytes, the unused room of its strings among them.
void PrintTo(const CasoValor& c, std::ostream* os) { *os << '"' << c.texto << '"'; }

class VerificarTextoCasos : public testing::TestWithParam<CasoValor> {};

TEST_P(VerificarTextoCasos, GivesTheMessagesOfTheCell) {
  const TLimitesVariavel limites{0, 10, 2};
  EXPECT_EQ(Std(PlanManual::VerificarTexto(GetParam().texto, 0, 0, limites)), GetParam().mensagens);
}

const std::string kAbaixo = "O ponto 1 tem valor abaixo do limite inferior na variável 1";
const std::string kAcima = "O ponto 1 tem valor acima do limite superior na variável 1";
const std::string kResolucao = "O ponto 1 tem valor fora da resolução na variável 1";

INSTANTIATE_TEST_SUITE_P(
    Limites0a10Resolucao2, VerificarTextoCasos,
    testing::Values(CasoValor{"0", {}}, CasoValor{"10", {}}, CasoValor{"4", {}},
                    CasoValor{"10.0000001", {}},  // within 1e-6 of a limit
                    CasoValor{"5", {kResolucao}},
                    CasoValor{"1", {kResolucao}},  // the resolution exceeds the distance to the minimum
                    CasoValor{"-2", {kAbaixo, kResolucao}}, CasoValor{"12", {kAcima}},
                    // A text that is no number is an error of its own, never the value 0.
                    CasoValor{"abc", {"O ponto 1 tem valor não numérico na variável 1"}},
                    CasoValor{"", {"O ponto 1 tem valor não numérico na variável 1"}}));

TEST(VerificarValor, NumbersPointAndVariableFromOne) {
  EXPECT_EQ(Std(PlanManual::VerificarValor(12, 4, 2, {0, 10, 2})),
            (std::vector<std::string>{"O ponto 5 tem valor acima do limite superior na variável 3"}));
}

// Two variables, 0 to 10 with resolution 2 and 0 to 1 with resolution 0.5; 10 points asked for.
struct CasoPontos {
  const char* nome;
  std::vector<std::vector<std::string>> linhas;
  int numPontos;
  std::vector<std::string> mensagens;
};
void PrintTo(const CasoPontos& c, std::ostream* os) { *os << c.nome; }

class VerificarPontosCasos : public testing::TestWithParam<CasoPontos> {};

TEST_P(VerificarPontosCasos, ReportsOneMessagePerKind) {
  TMatrizStr linhas;
  for (const auto& l : GetParam().linhas) {
    TVetorStr v;
    for (const auto& t : l) v.Append(t);
    linhas.Append(v);
  }
  const TArray<TLimitesVariavel> limites{TLimitesVariavel{0, 10, 2}, TLimitesVariavel{0, 1, 0.5}};
  EXPECT_EQ(Std(PlanManual::VerificarPontos(linhas, GetParam().numPontos, limites, "PlanManual")),
            GetParam().mensagens);
}

const std::string kPoucos = "A quantidade de pontos gerados é menor do que o número de pontos definido (PlanManual)";
const std::string kFora = "Existem valores fora do limite de validade das variáveis (PlanManual)";
const std::string kDuplicados = "Existem itens duplcados (PlanManual)";

INSTANTIATE_TEST_SUITE_P(
    DuasVariaveis, VerificarPontosCasos,
    testing::Values(
        CasoPontos{"Vazio", {}, 10, {kPoucos}},
        CasoPontos{"Certos", {{"0", "0"}, {"2", "0.5"}}, 2, {}},
        CasoPontos{"Negativo", {}, -1, {"Foi definido um número de pontos menor do que 0 (PlanManual)"}},
        CasoPontos{"ForaDoLimite", {{"0", "0"}, {"12", "1"}}, 2, {kFora}},
        CasoPontos{"NaoNumerico", {{"0", "x"}, {"2", "1"}}, 2, {kFora}},
        // A row of zeros is no duplicate of a row whose text is no number.
        CasoPontos{"NaoNumericoNaoDuplica", {{"x", "0"}, {"0", "0"}}, 2, {kFora}},
        CasoPontos{"Duplicado", {{"2", "1"}, {"4", "0"}, {"2", "1"}}, 3, {kDuplicados}},
        CasoPontos{"ColunasDiferentes", {{"2"}, {"4", "0"}}, 2,
                   {"Número de variáveis é diferente da quantidade de dados inseridos (PlanManual)"}},
        // A later short row too: it would be generated with -1 for its missing value.
        CasoPontos{"LinhaCurta", {{"2", "1"}, {"4"}}, 2,
                   {"Número de variáveis é diferente da quantidade de dados inseridos (PlanManual)"}}),
    [](const testing::TestParamInfo<CasoPontos>& i) { return std::string(i.param.nome); });

}  // namespace

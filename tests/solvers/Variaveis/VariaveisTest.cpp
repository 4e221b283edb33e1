// The variables element, loaded from the program folder and driven through its contract as the
// host drives it: registration, range checks, final ranges and final values of relative
// variables.
#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <limits>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "framework/clRegional.h"
#include "host/hostcore/PluginHost.h"
#include "solvers/variables/intVariaveis.h"
#include "tests/solvers/support/RegistroFerramenta.h"

namespace {

struct TVariaveis {
  std::unique_ptr<hostcore::TPlugin> plugin = hostcore::CriarPlugin("Basico\\Variaveis.dll", {});
  TDllVariaveis& objeto = dynamic_cast<TDllVariaveis&>(plugin->Objeto());

  // Starts the element with the discipline of these variable items.
  void Iniciar(const TSetupGlobal& variaveis) {
    objeto.Iniciar(plugin->Setup().GetItem(0));
    objeto.setDisciplina(variaveis);
  }
};

// The discipline's variable items, built as the flowchart stores them.
class TListaVariaveis {
 public:
  TListaVariaveis& Comum(double minimo, double maximo) {
    Item("VariavelComum", minimo, maximo);
    return *this;
  }
  // nBase is the 1-based position of the base variable in the list.
  TListaVariaveis& Relativa(double minimo, double maximo, const std::string& operacao, int nBase, int nivel) {
    int n = Item("VariavelRelativa", minimo, maximo);
    dados.SetPropriedadeValor(n, "Nivel", TVetorStr{std::to_string(nivel)});
    dados.AdicionarPropriedade(n, "Operacao", "Operação", TVetorStr{operacao}, itEscolha);
    dados.AdicionarPropriedade(n, "NumeroVariavel", "Numero da Variável", TVetorStr{std::to_string(nBase)}, itReadOnly);
    return *this;
  }
  TSetupGlobal dados;

 private:
  int Item(const char* id, double minimo, double maximo) {
    dados.AdicionarItem(id);
    int n = dados.GetTotalItens() - 1;
    dados.AdicionarPropriedade(n, "Grupo", "Grupo", TVetorStr{"Variavel"}, itReadOnly);
    dados.AdicionarPropriedade(n, "Minimo", "Minimo", TVetorStr{FloatToTexto(minimo)}, itReal);
    dados.AdicionarPropriedade(n, "Maximo", "Maximo", TVetorStr{FloatToTexto(maximo)}, itReal);
    dados.AdicionarPropriedade(n, "Resolucao", "Resolucao", TVetorStr{"0.01"}, itReal);
    dados.AdicionarPropriedade(n, "Nivel", "Nivel Hierarquico", TVetorStr{"-1"}, itNivel);
    return n;
  }
};

TSolucaoItem Design(TVetor x, TVetor v) {
  TSolucaoItem s;
  s.X = x;
  s.V = v;
  return s;
}

std::vector<double> W(const TSolucaoItem& s) { return {s.W.begin(), s.W.end()}; }

}  // namespace

TEST(Variaveis, RegistersTheCommonAndTheRelativeVariable) {
  TVariaveis v;
  const TSetupGlobal& setup = v.plugin->Setup();
  ASSERT_EQ(setup.GetTotalItens(), 2);
  const std::vector<solvertest::TPropriedadeEsperada> faixa = {{"Minimo", "Minimo", itReal, {"0"}},
                                                               {"Maximo", "Maximo", itReal, {"1"}},
                                                               {"Resolucao", "Resolucao", itReal, {"0.01"}},
                                                               {"Nivel", "Nivel Hierarquico", itNivel, {"-1"}}};
  const TSetupItem& comum = setup.Item[0];
  solvertest::EsperarFerramenta(comum, {"VariavelComum", "Variaveis.dll", "Basico", "Disciplina", "Variavel", "Entrada", "X", "Sim"});
  solvertest::EsperarPropriedades(comum, 8, faixa);
  EXPECT_EQ(comum.GetNumeroPropriedades(), 12);
  solvertest::EsperarRegras(comum, 0,
                            {{"AdicionarFerramenta", "Variavel Comum", "Edição da Variavel Comum", "25", "25"},
                             {"AdicionarIcone", "icoVariavelComum"},
                             {"ConfigurarTipoLabel", "Variavel Comum", "1"},
                             {"ConfigurarNo", "poDireita", "neMultiplo"},
                             {"ConfigurarTipoNos", "ntInativo", "ntInativo", "ntSaida", "ntInativo"}});

  const TSetupItem& relativa = setup.Item[1];
  solvertest::EsperarFerramenta(relativa, {"VariavelRelativa", "Variaveis.dll", "Basico", "Disciplina", "Variavel", "Entrada", "V", "Sim"});
  solvertest::EsperarPropriedades(relativa, 8, faixa);
  solvertest::EsperarPropriedades(relativa, 12,
                                  {{"Operacao", "Operação", itEscolha, {""}, {"Adição", "Subtração", "Multiplicação", "Divisão"}},
                                   {"NumeroVariavel", "Numero da Variável", itReadOnly, {"-1"}}});
  EXPECT_EQ(relativa.GetNumeroPropriedades(), 14);
  solvertest::EsperarRegras(relativa, 0,
                            {{"AdicionarFerramenta", "Variavel Relativa", "Edição da Variavel Relativa", "25", "25"},
                             {"AdicionarIcone", "icoVariavelRelativa"},
                             {"ConfigurarTipoLabel", "Variavel Relativa", "1"},
                             {"ConfigurarNo", "poDireita", "neMultiplo"},
                             {"ConfigurarTipoNos", "ntEntrada", "ntInativo", "ntSaida", "ntInativo"},
                             {"AdicionarLigacaoOrigem", "VariavelComum", "ligHorizontal"},
                             {"AdicionarLigacaoOrigem", "VariavelRelativa", "ligHorizontal"}});
}

TEST(Variaveis, ChecksTheRangeAgainstTheResolution) {
  TVariaveis v;
  const char* kMaior = "Diferença entre o máximo valor e o mínimo valor é menor que a resolução da variável";
  const char* kZero = "A resolução de uma variável não pode ser zero";
  const char* kNaoRespeita = "O máximo valor não respeita a resolução adotada para a variável";
  struct Caso {
    const char* minimo;
    const char* maximo;
    const char* resolucao;
    std::vector<std::string> mensagens;
  } casos[] = {
      {"0", "1", "0.01", {}},
      {"0", "1.1", "0.25", {kNaoRespeita}},
      {"0", "1", "0.3", {kNaoRespeita}},
      {"0", "1", "0", {kZero}},
      {"0", "1", "0,5", {}},  // a comma is no number; the zero message is not given for it
      {"0", "1", "2", {kMaior, kNaoRespeita}},
  };
  for (const Caso& c : casos) {
    TSetupGlobal dados = v.plugin->Setup();
    dados.SetPropriedadeValor(1, "Minimo", TVetorStr{c.minimo});
    dados.SetPropriedadeValor(1, "Maximo", TVetorStr{c.maximo});
    dados.SetPropriedadeValor(1, "Resolucao", TVetorStr{c.resolucao});
    EXPECT_EQ(solvertest::Linhas(v.objeto.VerificarViabilidade(1, dados)), c.mensagens) << c.maximo << " " << c.resolucao;
  }
}

TEST(Variaveis, FinalRangesFollowTheOperationOverTheBasesRange) {
  struct Caso {
    const char* operacao;
    double minimo, maximo;
  } casos[] = {
      {"Multiplicação", 5, 40}, {"Subtração", 8, 19.5}, {"Adição", 10.5, 22}, {"Divisão", 5, 40}, {"", -1, -1},
  };
  for (const Caso& c : casos) {
    TVariaveis v;
    v.Iniciar(TListaVariaveis().Comum(10, 20).Relativa(0.5, 2, c.operacao, 1, 1).dados);
    EXPECT_EQ(v.objeto.GetValorFinalMinimo(1), c.minimo) << c.operacao;
    EXPECT_EQ(v.objeto.GetValorFinalMaximo(1), c.maximo) << c.operacao;
    EXPECT_EQ(v.objeto.GetValorFinalMaximo(0), 20);
  }
}

TEST(Variaveis, AChainOfBasesIsFollowedAndALoopOrAMissingBaseGivesMinusOne) {
  TVariaveis v;
  // 3 is based on 2, based on the common variable 1; 4 and 5 are based on each other; 6 on nothing;
  // 7 and 8 on the numbers at the ends of the Integer range, which name no variable either.
  v.Iniciar(TListaVariaveis()
                .Comum(10, 20)
                .Relativa(1, 2, "Adição", 1, 1)
                .Relativa(0, 1, "Multiplicação", 2, 2)
                .Relativa(0, 1, "Adição", 5, 1)
                .Relativa(0, 1, "Adição", 4, 2)
                .Relativa(0, 1, "Adição", -1, 1)
                .Relativa(0, 1, "Adição", std::numeric_limits<int>::min(), 1)
                .Relativa(0, 1, "Adição", std::numeric_limits<int>::max(), 1)
                .dados);
  EXPECT_EQ(v.objeto.GetValorFinalMaximo(2), 22);
  EXPECT_EQ(v.objeto.GetValorFinalMinimo(2), 0);
  TVetorSolucaoItem ajustadas = v.objeto.AjustarVariaveis(TVetorSolucaoItem{Design({15}, {1, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5})});
  EXPECT_EQ(W(ajustadas[0]), (std::vector<double>{16, 8, 1, 1.5, -1, -1, -1}));
  for (int n : {3, 4, 5, 6, 7, 9, -1}) {
    EXPECT_EQ(v.objeto.GetValorFinalMaximo(n), -1) << n;
    EXPECT_EQ(v.objeto.GetValorFinalMinimo(n), -1) << n;
  }
}

TEST(Variaveis, RelativeVariablesGetTheirFinalValuesLevelByLevel) {
  TVariaveis v;
  // V1 = X2 * V1 (level 1); V2 = W1 - V2 (level 2, on the first relative variable); V3 stays at
  // level -1; V4 divides X1 by its own value; V5 has no operation.
  v.Iniciar(TListaVariaveis()
                .Comum(0, 10)
                .Comum(0, 10)
                .Relativa(0, 2, "Multiplicação", 2, 1)
                .Relativa(0, 5, "Subtração", 3, 2)
                .Relativa(0, 5, "Adição", 1, -1)
                .Relativa(0, 5, "Divisão", 1, 1)
                .Relativa(0, 5, "", 1, 2)
                .dados);
  TVetorSolucaoItem lote{Design({3, 4}, {1.5, 2, 7, 2, 1}), Design({6, 5}, {2, 1, 0, 0, 3})};
  TVetorSolucaoItem ajustadas = v.objeto.AjustarVariaveis(lote);
  ASSERT_EQ(ajustadas.Length(), 2);
  EXPECT_EQ(W(ajustadas[0]), (std::vector<double>{6, 4, 7, 1.5, -1}));
  EXPECT_EQ(W(ajustadas[1]), (std::vector<double>{10, 9, 0, -1, -1}));  // a division by 0 gives -1
  EXPECT_EQ(lote[0].W.Length(), 0);  // the designs sent are left as they were
  EXPECT_EQ(ajustadas[1].V[4], 3);
}

// A level is any whole number a study file holds, not only the small ones the flowchart writes:
// the levels are still taken in increasing order, lower first, and the largest one (2147483647)
// ends like the others. V2 (level 5) reads V1 before V1's own level (1000000) adjusts it; V3
// (the largest level) reads V1 after. The adjustment runs on a thread of its own so that a
// level loop that never ends fails the test instead of holding it; the thread shares the element,
// which then outlives the test.
TEST(Variaveis, LevelsFarApartAreAdjustedInOrderAndTheLargestLevelEnds) {
  auto v = std::make_shared<TVariaveis>();
  v->Iniciar(TListaVariaveis()
                 .Comum(0, 10)
                 .Relativa(0, 5, "Adição", 1, 1000000)
                 .Relativa(0, 5, "Multiplicação", 2, 5)
                 .Relativa(0, 5, "Subtração", 2, 2147483647)
                 .dados);
  auto pronto = std::make_shared<std::promise<TVetorSolucaoItem>>();
  std::future<TVetorSolucaoItem> resultado = pronto->get_future();
  std::thread([v, pronto] {
    pronto->set_value(v->objeto.AjustarVariaveis(TVetorSolucaoItem{Design({3}, {1, 2, 4})}));
  }).detach();
  ASSERT_EQ(resultado.wait_for(std::chrono::seconds(20)), std::future_status::ready)
      << "the adjustment did not end";
  TVetorSolucaoItem ajustadas = resultado.get();
  ASSERT_EQ(ajustadas.Length(), 1);
  // W1 = 3 + 1 = 4; W2 = 1 (V1 before its level) * 2 = 2; W3 = W1 - 4 = 0.
  EXPECT_EQ(W(ajustadas[0]), (std::vector<double>{4, 2, 0}));
}

TEST(Variaveis, CallsBeforeIniciarAnswerAsForAnEmptyDiscipline) {
  TVariaveis v;
  v.objeto.setDisciplina(TListaVariaveis().Comum(0, 1).dados);
  EXPECT_EQ(v.objeto.GetValorFinalMaximo(0), -1);
  TVetorSolucaoItem ajustadas = v.objeto.AjustarVariaveis(TVetorSolucaoItem{Design({1}, {2, 3})});
  EXPECT_EQ(W(ajustadas[0]), (std::vector<double>{2, 3}));
}

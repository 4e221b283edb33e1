// The analytic expression evaluator: compiling equation texts, evaluating them per design and
// checking a formula solver's equation text.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "framework/Exceptions.h"
#include "framework/clPropriedades.h"
#include "optimisers/analytic/clObjetoAnalitico.h"
#include "optimisers/analytic/unitProgramasEquacao.h"
#include "optimisers/analytic/unitTextoEquacao.h"

namespace {

struct TAvaliador {
  TObjetoAnalitico objeto;
  std::vector<std::string> log;
  TAvaliador() {
    objeto.fOnAtualizarLog = [this](const std::string& t) { log.push_back(t); };
  }
  double Valor(const std::string& texto, const TVetor& X = {}, const TVetor& W = {}, const TVetor& Y = {},
               const TVetor& K = {}) {
    objeto.MontarEquacao(texto);
    return objeto.Resolver(X, TVetor(), W, Y, K);
  }
};

struct TCaso {
  const char* texto;
  double valor;
};

}  // namespace

TEST(ObjetoAnalitico, ComputesOperatorsAndPrecedence) {
  const TVetor X{3, 10};
  const TCaso casos[] = {
      {"X1", 3},           {"-2+X1", 1},         {"2^-3", 0.125},     {"2*(-3)", -6},
      {"2^3^2", 64},       {"8-2-1", 5},         {"2*(3+4)", 14},     {"2@0", 2},
      {"(-2)^3", -8},      {"1+2*3", 7},         {"8/4/2", 1},        {"2*3^2", 18},
      {"12-6/3*2", 8},    {"2-3+4", 3},         {"3@1", 3 * M_E},    {"2@-1", 2 / M_E},
      {"X2-X1*2", 4},      {"(X1+X2)*(X2-X1)", 91}, {"((X1))", 3},   {" 1.5 * X2 ", 15},
      {"1E-5*X2", 1e-4},   {"2.5e+2-X1", 247},   {"X2/4-3", -0.5},    {"+4-1", 3},
  };
  for (const TCaso& caso : casos) {
    TAvaliador a;
    EXPECT_NEAR(a.Valor(caso.texto, X), caso.valor, 1e-12) << caso.texto;
    EXPECT_TRUE(a.log.empty()) << caso.texto;
  }
}

TEST(ObjetoAnalitico, ASymbolAloneCompilesToOneTimesTheSymbol) {
  TObjetoAnalitico o;
  o.MontarEquacao("X1");
  ASSERT_EQ(o.Operacao.Length(), 1);
  EXPECT_EQ(o.Operacao[0], (TObjetoAnalitico::TOperacao{1, 101, 3}));
  EXPECT_EQ(o.TotalConstantes, 1);
  EXPECT_EQ(o.Constantes[1], 1.0);
  o.MontarEquacao("-2+X1");
  EXPECT_EQ(o.Constantes[1], -2.0);
}

TEST(ObjetoAnalitico, ATextCompiledBeforeTakesTheProgramKeptFromThen) {
  // A text no other test compiles: the first compile is counted, the second takes its program.
  const std::string texto = "X1*2.5+(X2-7)/3-0.125+K1";
  const std::uint64_t antes = EquacoesCompiladas();
  TObjetoAnalitico primeiro, segundo;
  primeiro.MontarEquacao(texto);
  segundo.MontarEquacao("1+2+3");
  segundo.MontarEquacao(texto);
  EXPECT_EQ(EquacoesCompiladas() - antes, 2u);
  ASSERT_EQ(segundo.Operacao.Length(), primeiro.Operacao.Length());
  for (int i = 0; i < primeiro.Operacao.Length(); ++i) EXPECT_EQ(segundo.Operacao[i], primeiro.Operacao[i]) << i;
  ASSERT_EQ(segundo.TotalConstantes, primeiro.TotalConstantes);
  for (int i = 1; i <= primeiro.TotalConstantes; ++i) EXPECT_EQ(segundo.Constantes[i], primeiro.Constantes[i]) << i;
  EXPECT_EQ(segundo.Resolver(TVetor{2, 10}, TVetor(), TVetor(), TVetor(), TVetor{4}), 2 * 2.5 + 1 - 0.125 + 4);
  // A text that cannot be compiled is refused with its reason every time.
  for (int vez = 0; vez < 2; ++vez) {
    EXPECT_THROW(segundo.MontarEquacao("X1*(2+"), EConvertError);
    EXPECT_EQ(segundo.Operacao.Length(), 0);
  }
  EXPECT_EQ(EquacoesCompiladas() - antes, 4u);
}

TEST(ObjetoAnalitico, AFormulaWithOtherInputsIsNeverTakenForOneCompiledBefore) {
  const struct {
    const char* texto;
    TVetorStr simbolos, nomes;
    double valor;  // with X1 = 5 and X2 = 2; NAN when the formula is refused
  } casos[] = {
      {"a-b", {"X1", "X2"}, {"a", "b"}, 3},
      {"a-b", {"X2", "X1"}, {"a", "b"}, -3},
      {"a-b", {"X1", "X2"}, {"b", "a"}, -3},
      {"a-b", {"X1"}, {"a", "b"}, NAN},        // b has no symbol
      {"a-b", {"X1", "X2"}, {"a", "c"}, 5},  // b is no input: the compiler reads it as 0
      {"ab-b", {"X1", "X2"}, {"ab", "b"}, 3},
      {"ab-b", {"X1", "X2"}, {"a", "b"}, NAN},
      {"ab-b", {"X1", "X2", "X3"}, {"ab", "b"}, 3},
  };
  // The second round takes the programs kept in the first.
  for (int rodada = 0; rodada < 2; ++rodada)
    for (const auto& caso : casos) {
      TObjetoAnalitico o;
      if (std::isnan(caso.valor)) {
        EXPECT_THROW(o.MontarEquacaoSimbolica(caso.texto, caso.simbolos, caso.nomes), EConvertError) << caso.texto;
        continue;
      }
      o.MontarEquacaoSimbolica(caso.texto, caso.simbolos, caso.nomes);
      EXPECT_EQ(o.Resolver(TVetor{5, 2}, TVetor(), TVetor(), TVetor(), TVetor()), caso.valor)
          << caso.texto << " " << caso.simbolos[0] << " " << caso.nomes[0] << ", round " << rodada;
    }
}

TEST(ObjetoAnalitico, SymbolsTakeTheirSlotsAndVReadsW) {
  TAvaliador a;
  TVetor V{99};
  a.objeto.MontarEquacao("V1+0");
  EXPECT_EQ(a.objeto.Resolver(TVetor(), V, TVetor{5}, TVetor(), TVetor()), 5);
  TVetor K;
  K.SetLength(99);
  K[98] = 4;
  EXPECT_EQ(a.Valor("X2*1000+V1*100+Y2*10+K99", TVetor{0, 1}, TVetor{2}, TVetor{0, 3}, K), 1234);
}

// A vector that fits its slots is copied whole; a longer one (a design of many variables)
// fills its slots only up to the highest symbol the program reads of it.
TEST(ObjetoAnalitico, AVectorLongerThanItsSlotsFillsOnlyWhatTheProgramReads) {
  auto vetor = [](int n) {
    TVetor v;
    v.SetLength(n);
    for (int i = 0; i < n; ++i) v[i] = i + 1;
    return v;
  };
  struct Caso {
    const char* texto;
    int x, y;             // the lengths of X and Y
    double valor;
    int ultimoX, ultimoY;  // the last slot number of X and of Y written
  } casos[] = {
      {"X3+Y2", 100, 100, 3 + 2, 100, 100},  // both fit: copied whole
      {"X3+Y2", 150, 101, 3 + 2, 3, 2},
      {"X100*1", 10000, 0, 100, 100, 0},
      {"X2+X50+0", 10000, 200, 2 + 50, 50, 0},  // as a formula of a large study
      {"K1*2", 10000, 200, 0, 0, 0},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.texto) + " " + std::to_string(c.x));
    TAvaliador a;
    for (int i = 101; i <= 400; ++i) a.objeto.Constantes[i] = -1;
    EXPECT_EQ(a.Valor(c.texto, vetor(c.x), {}, vetor(c.y), {}), c.valor);
    for (const auto& [base, ultimo] : {std::pair{100, c.ultimoX}, std::pair{300, c.ultimoY}})
      for (int n = 1; n <= 100; ++n) EXPECT_EQ(a.objeto.Constantes[base + n], n <= ultimo ? n : -1) << base + n;
  }
}

TEST(ObjetoAnalitico, SubstitutesAndWarnsWithoutStopping) {
  const struct {
    const char* texto;
    const char* aviso;
  } casos[] = {{"1/0", kMsgDivisaoPorZero}, {"(-4)^0.5", kMsgRaizNegativa}, {"X1/(X1-3)", kMsgDivisaoPorZero}};
  for (const auto& caso : casos) {
    TAvaliador a;
    EXPECT_EQ(a.Valor(caso.texto, TVetor{3}), 1E32) << caso.texto;
    ASSERT_EQ(a.log.size(), 1u) << caso.texto;
    EXPECT_EQ(a.log[0], caso.aviso);
  }
  TAvaliador a;
  EXPECT_EQ(a.Valor("2+1/0*0"), 2);  // evaluation goes on after the substitute value
  EXPECT_EQ(a.log.size(), 1u);
}

TEST(ObjetoAnalitico, RefusesTextsItCannotCompileAndKeepsNoProgram) {
  const char* recusados[] = {
      "2*-X1", "-X1+3",  // a negated symbol
      "X1+(2", "X1)+(2", ")(", "()", "2*()",  // brackets
      "2*", "*3", "2**3", "X1-",              // missing operands
      "X0", "X101", "V101", "Y101", "K100", "X1.5", "2X1", "R0",  // symbols
      "S1+2", "2!3", "$0$",  // the compiler's own marks
  };
  for (const char* texto : recusados) {
    TObjetoAnalitico o;
    o.MontarEquacao("7");
    EXPECT_THROW(o.MontarEquacao(texto), EConvertError) << texto;
    EXPECT_EQ(o.Operacao.Length(), 0) << texto;
    EXPECT_EQ(o.Resolver(TVetor{1}, TVetor(), TVetor(), TVetor(), TVetor()), 0) << texto;
  }
}

TEST(ObjetoAnalitico, HoldsAHundredConstantsAndAHundredOperations) {
  auto soma = [](int termos) {
    std::string texto = "1";
    for (int i = 1; i < termos; ++i) texto += "+1";
    return texto;
  };
  TAvaliador a;
  EXPECT_EQ(a.Valor(soma(100)), 100);  // 100 constants, 99 operations
  EXPECT_THROW(a.objeto.MontarEquacao(soma(101)), EConvertError);
  std::string produtos = "X1";
  for (int i = 1; i < 101; ++i) produtos += "*X1";  // 100 operations, no constant
  EXPECT_EQ(a.Valor(produtos, TVetor{1}), 1);
  EXPECT_THROW(a.objeto.MontarEquacao(produtos + "*X1"), EConvertError);
  // Input vectors longer than the slots are read as far as the slots go.
  TVetor longo;
  longo.SetLength(150);
  longo[99] = 7;
  EXPECT_EQ(a.Valor("X100+0", longo, longo, longo, longo), 7);
}

TEST(ObjetoAnalitico, SwapsModelNamesLongestFirst) {
  const struct {
    const char* texto;
    TVetorStr simbolos, nomes;
    const char* esperado;
  } casos[] = {
      {"xy+x", {"X1", "X2"}, {"x", "xy"}, "X2+X1"},
      {"Largura*K", {"X1", "K1"}, {"largura", "k"}, "X1*K1"},
      // The longer name takes its place though a shorter one stands further left.
      {"abcd", {"X1", "X2"}, {"ab", "bcd"}, "aX2"},
      // Each name from left to right, without overlapping itself.
      {"aaa*aa", {"X1"}, {"aa"}, "X1a*X1"},
      // Names equal letter case aside: the first one listed takes every place.
      {"AB+ab", {"X1", "X2"}, {"ab", "Ab"}, "X1+X1"},
      {"x10+x1", {"X1", "X2"}, {"x1", "x10"}, "X2+X1"},
      {"a+b", {"X1", "X2"}, {"", "b"}, "a+X2"},
      // A name without a symbol keeps a mark the compiler refuses.
      {"x+y", {"X1"}, {"x", "y"}, "X1+$1$"},
      // A name is looked for in the equation's text only, never in what replaced another name
      // (a name made of digits took the digit out of another name's stand-in).
      {"a+b*1", {"X1", "X2", "X3"}, {"a", "b", "1"}, "X1+X2*X3"},
      {"", {"X1"}, {"x"}, ""},
  };
  for (const auto& caso : casos)
    EXPECT_EQ(TrocarNomesPorSimbolos(caso.texto, caso.simbolos, caso.nomes), caso.esperado) << caso.texto;
  TAvaliador a;
  a.objeto.MontarEquacaoSimbolica("xy+x*2", TVetorStr{"X1", "X2"}, TVetorStr{"x", "xy"});
  EXPECT_EQ(a.objeto.Resolver(TVetor{1, 10}, TVetor(), TVetor(), TVetor(), TVetor()), 12);
}

TEST(ObjetoAnalitico, PublishesItsLogEventForTheSolverToHandOver) {
  TObjetoAnalitico origem, destino;
  std::string recebido;
  origem.fOnAtualizarLog = [&](const std::string& t) { recebido = t; };
  CopiarEventos(origem, destino);
  destino.MontarEquacao("1/0");
  destino.Resolver(TVetor(), TVetor(), TVetor(), TVetor(), TVetor());
  EXPECT_EQ(recebido, kMsgDivisaoPorZero);
}

TEST(ObjetoAnalitico, ChecksAFormulaSolversEquation) {
  auto item = [](const std::string& equacao) {
    TSetupItem i;
    i.ID = "EvalAlgebra";
    i.AdicionarPropriedade("Input", "Equação", TVetorStr{equacao}, itTexto);
    return i;
  };
  const std::string naoDefinidas = "Existem variáveis não definidas na equação";
  const struct {
    const char* equacao;
    TVetorStr entradas;
    int saidas;
    TVetorStr mensagens;
  } casos[] = {
      {"2*largura+altura/4", {"largura", "altura"}, 1, {}},
      {"a*b", {"a"}, 1, {naoDefinidas}},
      {"a,5", {"a"}, 1,
       {"O caractere , não é permitido em equações desse solver",
        "Vírgula usada como separador decimal ou como separador de milhar"}},
      {"y=2*x", {"x"}, 2,
       {"O sinal de = não é permitido nesse solver. Apenas o lado direito da equação deve ser digitado",
        naoDefinidas, "O solver permite apenas uma única saída"}},
      {"pressão_1", {"pressão_1", "x"}, 1,
       {"O caractere ã não é permitido em equações desse solver",
        "O caractere _ não é permitido em equações desse solver", "Variável x não encontrada na equação"}},
      {"X+x", {"x", ""}, 1, {"Variável não encontrada na equação"}},
      // A name is found as written, though it takes its place in the text letter case aside.
      {"A*b+abc", {"a", "b", "abc"}, 1, {}},
      {"A*b", {"a", "b"}, 1, {"Variável a não encontrada na equação"}},
      // The letters left around a name are undefined, though together they spell another name.
      {"aabcd", {"abc", "ad"}, 1, {"Variável ad não encontrada na equação", naoDefinidas, naoDefinidas}},
  };
  for (const auto& caso : casos) {
    TVetorStr saidas;
    for (int i = 0; i < caso.saidas; ++i) saidas.Append("S" + std::to_string(i));
    TVetorStr mensagens = TObjetoAnalitico::VerificarViabilidade(item(caso.equacao), caso.entradas, saidas);
    EXPECT_TRUE(CompararVetorStr(mensagens, caso.mensagens)) << caso.equacao << ": " << mensagens.Length();
  }
  // The caller's names keep their order.
  TVetorStr entradas{"a", "abc"};
  TObjetoAnalitico::VerificarViabilidade(item("abc+a"), entradas, TVetorStr{"S"});
  EXPECT_EQ(entradas[0], "a");
}

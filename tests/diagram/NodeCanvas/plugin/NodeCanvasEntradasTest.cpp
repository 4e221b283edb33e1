// AtualizarEntradas through the contract, with the tools of the real Variaveis, CoreElements and
// EvalFormula libraries: levels, each solver's input and output lines, and numbering.
#include "NodeCanvasTeste.h"

namespace {

class NodeCanvasEntradas : public NodeCanvasTeste {
 protected:
  void SetUp() override {
    NodeCanvasTeste::SetUp();
    RegistrarBiblioteca("Basico\\Variaveis.dll");
    RegistrarBiblioteca("Basico\\CoreElements.dll");
    RegistrarBiblioteca("Solver\\EvalFormula.dll");
  }
  std::vector<std::string> Valor(int n, const std::string& id) {
    for (int k = 0; k < d->GetNumPropriedadesItem(n); ++k)
      if (d->GetIDItemPorNumero(n, k) == id) return Linhas(d->GetPropriedade(n, k));
    ADD_FAILURE() << "no property " << id;
    return {};
  }
  void Descrever(int n, const std::string& pDescricao) { d->SetValorItem(n, "Descricao", pDescricao); }
};

TEST_F(NodeCanvasEntradas, InputLinesNameTheLinkedNodesAndKeepTheUserTextWhileTheKeyStays) {
  const int a = Adicionar("VariavelComum", 100, 100);
  const int b = Adicionar("VariavelComum", 100, 300);
  const int k = Adicionar("Parametro", 100, 500);
  const int s = Adicionar("EvalAlgebra", 400, 300);
  const int vazio = Adicionar("EvalAlgebra", 700, 300);
  Descrever(a, "a");
  Descrever(b, "b");
  Descrever(k, "k");
  Ligar(a, s);
  Ligar(b, s);
  Ligar(k, s);
  d->ProcessaComando(TMatrizStr{{"EditarPropriedade"}, {std::to_string(s)}, {"Entrada"}, {"X1 (a)>A1", "K9 (z)>Z"}});
  d->ProcessaComando(TMatrizStr{{"EditarPropriedade"}, {std::to_string(vazio)}, {"Entrada"}, {"X1 (a)>A1"}});
  d->AtualizarEntradas();
  EXPECT_EQ(Valor(s, "Entrada"), (std::vector<std::string>{"X1 (a)>A1", "X2 (b)>", "K1 (k)>"}));
  EXPECT_EQ(Valor(vazio, "Entrada"), std::vector<std::string>{});
  Descrever(a, "c");
  d->AtualizarEntradas();
  EXPECT_EQ(Valor(s, "Entrada"), (std::vector<std::string>{"X1 (c)>", "X2 (b)>", "K1 (k)>"}));
  // Variables have level 1; the solver fed by them only is level 1 among solvers and attributes.
  EXPECT_EQ(Valor(a, "Nivel"), std::vector<std::string>{"1"});
  EXPECT_EQ(Valor(s, "Nivel"), std::vector<std::string>{"1"});
  EXPECT_TRUE(testsupport::Alerts().Shown().empty());
}

// A line keeps its user text when its key differs from the node's only by blanks or control
// characters at the ends of the node's name: a project keeps the name trimmed and the keys as they
// were, so a name typed with such a blank otherwise lost its lines' text when the project was saved
// and opened again. A line with the key itself comes first; any other difference drops the text.
TEST_F(NodeCanvasEntradas, ALineWhoseKeyDiffersOnlyByBlanksAtTheEndsOfTheNameKeepsItsText) {
  struct Caso {
    const char* descricao;
    TVetorStr antigas;
    const char* esperada;
  };
  const Caso casos[] = {
      {"a", {"X1 (a )>A1"}, "X1 (a)>A1"},
      {"a", {"X1 ( a)>A1"}, "X1 (a)>A1"},
      {"a", {"X1 (\ta \r)>A1"}, "X1 (a)>A1"},
      {"a b", {"X1 ( a b )>A1"}, "X1 (a b)>A1"},
      {"a ", {"X1 (a )>A1"}, "X1 (a )>A1"},
      {"a ", {"X1 (a)>A1"}, "X1 (a )>A1"},
      {"a", {"X1 ( a)>L", "X1 (a)>E"}, "X1 (a)>E"},
      {"a", {"X1 ( a)>L", "X1 (a )>M"}, "X1 (a)>L"},
      {"a", {"X1 (b)>A1"}, "X1 (a)>"},
      {"a", {"X1 (a  b)>A1"}, "X1 (a)>"},
      {"a", {"X2 (a )>A1"}, "X1 (a)>"},
      {"a", {"X1 a>A1"}, "X1 (a)>"},
  };
  const int x = Adicionar("VariavelComum", 100, 100);
  const int s = Adicionar("EvalAlgebra", 400, 100);
  Ligar(x, s);
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.esperada);
    Descrever(x, caso.descricao);
    d->ProcessaComando(TMatrizStr{{"EditarPropriedade"}, {std::to_string(s)}, {"Entrada"}, caso.antigas});
    d->AtualizarEntradas();
    EXPECT_EQ(Valor(s, "Entrada"), std::vector<std::string>{caso.esperada});
  }
}

TEST_F(NodeCanvasEntradas, AChainOfSolversGetsRisingLevelsAndACycleKeepsMinusOne) {
  const int s1 = Adicionar("EvalAlgebra", 100, 100);
  const int y = Adicionar("AtributoPassagem", 300, 100);
  const int s2 = Adicionar("EvalAlgebra", 500, 100);
  const int r = Adicionar("Restricao", 700, 100);
  const int rSolta = Adicionar("Restricao", 700, 300);
  const int s3 = Adicionar("EvalAlgebra", 100, 500);
  const int y3 = Adicionar("AtributoPassagem", 300, 500);
  Descrever(y, "y");
  Ligar(s1, y);
  Ligar(y, s2);
  Ligar(y, r);
  Ligar(s3, y3);
  Ligar(y3, s3);
  d->AtualizarEntradas();
  EXPECT_EQ(Valor(s1, "Nivel"), std::vector<std::string>{"1"});
  EXPECT_EQ(Valor(y, "Nivel"), std::vector<std::string>{"2"});
  EXPECT_EQ(Valor(s2, "Nivel"), std::vector<std::string>{"3"});
  EXPECT_EQ(Valor(s3, "Nivel"), std::vector<std::string>{"-1"});
  EXPECT_EQ(Valor(y3, "Nivel"), std::vector<std::string>{"-1"});
  // Outputs name the attribute; the attribute's solver and the constraint's attribute by number.
  EXPECT_EQ(Valor(s1, "Saida"), std::vector<std::string>{"Y1 (y)>"});
  EXPECT_EQ(Valor(s2, "Entrada"), std::vector<std::string>{"Y1 (y)>"});
  EXPECT_EQ(Valor(y, "NumeroSolver"), std::vector<std::string>{"1"});
  EXPECT_EQ(Valor(y3, "NumeroSolver"), std::vector<std::string>{"3"});
  EXPECT_EQ(Valor(r, "NumeroAtributo"), std::vector<std::string>{"1"});
  EXPECT_EQ(Valor(rSolta, "NumeroAtributo"), std::vector<std::string>{"-1"});
  EXPECT_EQ(Valor(s1, "NumeroAcelerador"), std::vector<std::string>{"-1"});
  EXPECT_TRUE(testsupport::Alerts().Shown().empty());
}

}  // namespace

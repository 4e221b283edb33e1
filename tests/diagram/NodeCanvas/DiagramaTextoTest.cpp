// The diagram's text form and its verbs, with the faults a damaged or hand-made text can carry.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <fstream>
#include <utility>

#include "framework/Exceptions.h"
#include "tests/diagram/NodeCanvas/DiagramaTeste.h"

namespace {

using DiagramaTexto = DiagramaTeste;
using Lista = std::vector<std::string>;

Lista Linhas(const TVetorStr& v) { return Lista(v.begin(), v.end()); }
TVetorStr Texto(const Lista& l) {
  TVetorStr v;
  for (const std::string& s : l) v.Append(s);
  return v;
}

const Lista kDoisNos = {"2",   "120", "80", "Parametro", "45", "45", "1", "K", "300", "80",
                        "Solver", "60", "45", "5",       "",   "1",  "0", "1", "2",   "4"};

TEST_F(DiagramaTexto, WritesNodesThenLinksAndReadsThemBack) {
  Inserir(0, 120, 80, 45, 45, 1, "K");
  Inserir(1, 300, 80, 60, 45, 5, "");
  diagrama->AdicionarLigacao(0, 1, 2, 4);
  EXPECT_EQ(Linhas(diagrama->FluxoToTexto()), kDoisNos);

  diagrama->LimparConteudo();
  Log();
  diagrama->TextoToFluxo(Texto(kDoisNos));
  EXPECT_EQ(Linhas(diagrama->FluxoToTexto()), kDoisNos);
  // Inside the pass no link event; its end raises one model change.
  EXPECT_EQ(Log(), (Lista{"ControleAdicionado(Parametro,120,80)", "ControleAdicionado(Solver,300,80)",
                          "ModeloModificado"}));
  EXPECT_FALSE(diagrama->Editando());
}

TEST_F(DiagramaTexto, AnEmptyDiagramIsTwoZerosAndReadingThemOnlyEndsThePass) {
  EXPECT_EQ(Linhas(diagrama->FluxoToTexto()), (Lista{"0", "0"}));
  diagrama->TextoToFluxo(Texto({"// a comment", "0", "// another", "0"}));
  EXPECT_EQ(diagrama->ContaControles(), 0);
  EXPECT_EQ(Log(), (Lista{"ModeloModificado"}));
}

TEST_F(DiagramaTexto, BadInputEndsWithAClearErrorOrAMendedResult) {
  struct Caso {
    const char* porque;
    Lista texto;
    const char* erro;  // the start of the error's text; null when the read succeeds
    int nos;
    Lista ligacoes;
    int avisos;
  };
  const Caso casos[] = {
      {"the text ends early", {"2", "120", "80", "Parametro", "45", "45", "1", "K", "300"}, "linha 10: o texto termina", 1,
       {}, 0},
      {"a line that is no integer", {"1", "x", "80", "Parametro", "45", "45", "1", "K", "0"}, "linha 2: 'x'", 0, {}, 0},
      // Positions and sizes the drawing's int pixels could not reach from a node's box.
      {"a position of -2^31", {"1", "-2147483648", "80", "Parametro", "45", "45", "1", "K", "0"},
       "linha 2: a posição -2147483648 está fora de [-1000000, 1000000]", 0, {}, 0},
      {"a position of 2^31 - 1", {"1", "1", "2147483647", "Parametro", "45", "45", "1", "K", "0"},
       "linha 3: a posição 2147483647 está fora de [-1000000, 1000000]", 0, {}, 0},
      {"a negative width", {"1", "1", "1", "Parametro", "-45", "45", "1", "K", "0"}, "linha 5: a largura -45 está fora", 0, {}, 0},
      {"a height of 2^31 - 1", {"1", "1", "1", "Parametro", "45", "2147483647", "1", "K", "0"},
       "linha 6: a altura 2147483647 está fora", 0, {}, 0},
      // A negative count read no node and went on to the link lines, which named the count in an
      // error on a later line, or read as an empty diagram when no link followed.
      {"a negative count of nodes", {"-1", "1", "0", "0", "2", "4"}, "linha 1: -1 não é um número de nós válido", 0, {},
       0},
      {"a negative count of nodes and no link", {"// nodes", "-3", "0"}, "linha 2: -3 não é um número de nós válido", 0,
       {}, 0},
      // A negative count of links read none and left the link lines unread.
      {"a negative count of links", {"1", "1", "1", "Parametro", "45", "45", "1", "K", "-1", "0", "0", "2", "4"},
       "linha 9: -1 não é um número de ligações válido", 1, {}, 0},
      {"a link to node 9 of 3",
       {"3", "1", "1", "Parametro", "45", "45", "1", "", "2", "2", "Solver", "60", "45", "1", "", "3", "3", "Solver",
        "60", "45", "1", "", "1", "0", "9", "2", "4"},
       "linha 25: uma ligação ao nó 9",
       3,
       {},
       0},
      {"a node of an unknown tool goes with its links; later ends are renumbered",
       {"3", "1", "1", "Parametro", "45", "45", "1", "", "2", "2", "Nada", "60", "45", "1", "", "3", "3", "Solver",
        "60", "45", "1", "", "2", "0", "1", "2", "4", "0", "2", "2", "4"},
       nullptr,
       2,
       {"0>1:2/4"},
       1},
      {"a repeated link and a second link through a single port are dropped by the rules",
       {"3", "1", "1", "Parametro", "45", "45", "1", "", "2", "2", "Solver", "60", "45", "1", "", "3", "3", "Solver",
        "60", "45", "1", "", "3", "0", "1", "2", "4", "0", "1", "2", "4", "0", "2", "2", "4"},
       nullptr,
       3,
       {"0>1:2/4"},
       0},
      {"a name that starts like a comment is a name",
       {"1", "5", "6", "Parametro", "45", "45", "1", "//a", "0"},
       nullptr,
       1,
       {},
       0},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.porque);
    diagrama->LimparConteudo();
    testsupport::Alerts().Clear();
    for (int i = 0; i < c.avisos; ++i) testsupport::Alerts().Expect();
    if (c.erro) {
      try {
        diagrama->TextoToFluxo(Texto(c.texto));
        ADD_FAILURE() << "no error";
      } catch (const EConvertError& e) {
        EXPECT_TRUE(std::string(e.what()).starts_with(c.erro)) << e.what();
      }
    } else {
      diagrama->TextoToFluxo(Texto(c.texto));
    }
    EXPECT_EQ(diagrama->ContaControles(), c.nos);
    EXPECT_EQ(Ligacoes(), c.ligacoes);
    EXPECT_EQ(int(testsupport::Alerts().Shown().size()), c.avisos);
    // The read's pass is closed, so the next one closes normally.
    EXPECT_FALSE(diagrama->Editando());
    Log();
    diagrama->IniciarEdicaoLonga();
    diagrama->FinalizarEdicaoLonga();
    EXPECT_EQ(Log(), (Lista{"ModeloModificado"}));
  }
  EXPECT_EQ(diagrama->Dados.Controles[0].Nome, "//a");
}

// A damaged count of nodes reserves nothing for the nodes the text cannot hold: under a limit of
// 1 GB more address space than the process has, the read ends at the text's end with its line
// (it reserved 8 GB and ended in std::bad_alloc).
TEST_F(DiagramaTexto, ACountOfNodesNoTextCanHoldEndsAtTheTextsEnd) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "the address sanitizer's shadow memory fills the address space, so no limit can be set";
#endif
  long paginas = 0;
  std::ifstream("/proc/self/statm") >> paginas;
  ASSERT_GT(paginas, 0);
  rlimit antes{};
  ASSERT_EQ(::getrlimit(RLIMIT_AS, &antes), 0);
  rlimit limite = antes;
  limite.rlim_cur = static_cast<rlim_t>(paginas) * static_cast<rlim_t>(::sysconf(_SC_PAGESIZE)) + (rlim_t{1} << 30);
  ASSERT_EQ(::setrlimit(RLIMIT_AS, &limite), 0);
  std::string erro;
  try {
    diagrama->TextoToFluxo(Texto({"2147483647", "1", "1", "Parametro", "45", "45", "1", "K"}));
  } catch (const std::exception& e) {
    erro = e.what();
  }
  ::setrlimit(RLIMIT_AS, &antes);
  EXPECT_TRUE(erro.starts_with("linha 9: o texto termina antes do diagrama")) << erro;
  EXPECT_EQ(diagrama->ContaControles(), 1);
  EXPECT_FALSE(diagrama->Editando());
}

TEST_F(DiagramaTexto, VerbsAddNodesAndLinksAndClearMarks) {
  auto comando = [](const Lista& linhas) {
    TMatrizStr m;
    for (const std::string& s : linhas) m.Append(TVetorStr{s});
    return m;
  };
  diagrama->ProcessaComando(comando({"AdicionarControle", "Parametro", "100", "200"}));
  diagrama->ProcessaComando(comando({"AdicionarControle", "Solver", "300", "200"}));
  EXPECT_EQ(diagrama->DadosTemp.TipoControleSelecionado, 1);
  diagrama->Dados.Controles[0].Marcado = true;
  diagrama->ProcessaComando(comando({"AdicionarLigacao", "0", "1", "2", "4"}));
  diagrama->ProcessaComando(comando({"DesmarcarTodosItens"}));
  diagrama->ProcessaComando(comando({"OutroVerbo", "x"}));
  EXPECT_EQ(Log(), (Lista{"ControleAdicionado(Parametro,100,200)", "ControleAdicionado(Solver,300,200)",
                          "LigacaoAdicionada(0,1,2,4)"}));
  EXPECT_FALSE(diagrama->Dados.Controles[0].Marcado);
  EXPECT_THROW(diagrama->ProcessaComando(comando({"AdicionarLigacao", "0", "1", "2"})), EConvertError);
  EXPECT_THROW(diagrama->ProcessaComando(comando({"AdicionarControle", "Solver", "3x", "2"})), EConvertError);
  // A position beyond a text form's reach is refused: the drawing works in int pixels, and a node
  // at an end of the integer range overflowed there.
  for (const auto& [x, y] : {std::pair{"-2147483648", "0"}, {"0", "2147483647"}, {"1000001", "5"}})
    EXPECT_THROW(diagrama->ProcessaComando(comando({"AdicionarControle", "Solver", x, y})), EConvertError) << x << ' ' << y;
  EXPECT_EQ(diagrama->ContaControles(), 2);
  // A node placed beyond the canvas makes it grow, so it can be scrolled to.
  diagrama->ProcessaComando(comando({"AdicionarControle", "Solver", "3000", "2000"}));
  EXPECT_EQ(diagrama->CapacidadeHorizontal(), 3000 + 60 + 50);
  EXPECT_EQ(diagrama->CapacidadeVertical(), 2000 + 45 + 50);
}

}  // namespace

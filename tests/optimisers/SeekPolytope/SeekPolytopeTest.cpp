// The simplex optimiser plug-in, loaded from the program folder and driven as the optimisation
// process drives it, on linear studies whose constraints and objective are analytic solvers.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "framework/clRegional.h"
#include "host/hostcore/PluginHost.h"
#include "optimisers/core/clDllOpt.h"
#include "tests/optimisers/support/ProblemaLinear.h"

namespace {

// A study as the host keeps it: variables, parameters, one analytic solver per output and the
// pass-through attribute that links each constraint or objective to its solver.
class TEstudoLinear {
 public:
  // A common variable; its model name is the solvers' input name.
  void Variavel(const std::string& nome, double minimo, double maximo) {
    // The limits travel as text, like the host's own settings, and Resolucao is fixed at 0.01 for
    // each variable added here. The input entry carries a running number and the name on both
    // sides: a first variable "a" gives "X1 (a) > a".
    Item("VariavelComum", "Variavel", {{"Minimo", FloatToTexto(minimo)}, {"Maximo", FloatToTexto(maximo)}, {"Resolucao", "0.01"}});
    entradas_.Append("X" + std::to_string(++nVariaveis_) + " (" + nome + ") > " + nome);
  }
  void Parametro(const std::string& nome, const std::string& valor) {
    Item("Parametro", "Parametro", {{"Valor", valor}});
    // Parameters have their own count, so the first one is K1 even after several variables: "k"
    // gives "K1 > k".
    entradas_.Append("K" + std::to_string(++nParametros_) + " > " + nome);
  }
  // A constraint "equation relation limit"; sinal is "Menor que", "Maior que" or "Igual".
  void Restricao(const std::string& equacao, const std::string& sinal, double limite, const char* solver = "EvalAlgebra") {
    // Atributo runs while the argument list is built, before the body of Item. The solver and its
    // attribute therefore enter the study ahead of the constraint that refers to them by number.
    Item("Restricao", "Saida", {{"Limite", FloatToTexto(limite)}, {"Sinal", sinal}, {"NumeroAtributo", Atributo(equacao, solver)}});
  }
  // An objective has a direction but no limit, and its solver is always the analytic one; only
  // constraints can be given another kind.
  void Objetivo(const std::string& equacao, const std::string& sinal) {
    Item("Objetivo", "Saida", {{"Sinal", sinal}, {"NumeroAtributo", Atributo(equacao, "EvalAlgebra")}});
  }
  // Adds no entry to entradas_, so no equation can name this variable; its mere presence in the
  // study is what matters.
  void Relativa() { Item("VariavelRelativa", "Variavel", {{"Minimo", "0"}, {"Maximo", "1"}, {"Resolucao", "1"}}); }

  TSetupGlobal dados;

 private:
  // Each property is written to the item just added, found as the last one. Adding another item
  // between AdicionarItem and the property calls would send the properties to the wrong place.
  void Item(const char* id, const char* grupo, std::initializer_list<std::pair<const char*, std::string>> propriedades) {
    dados.AdicionarItem(id);
    int n = dados.GetTotalItens() - 1;
    dados.AdicionarPropriedade(n, "Grupo", "Grupo", TVetorStr{grupo}, itReadOnly);
    for (const auto& [propriedade, valor] : propriedades)
      dados.AdicionarPropriedade(n, propriedade, propriedade, TVetorStr{valor}, itTexto);
  }
  // A solver for the equation and the attribute that names it; returns the attribute's number.
  std::string Atributo(const std::string& equacao, const char* solver) {
    // Written out rather than passed through Item, because Entrada holds a list of several entries
    // and has its own type, while Item writes single texts.
    dados.AdicionarItem(solver);
    int n = dados.GetTotalItens() - 1;
    dados.AdicionarPropriedade(n, "Grupo", "Grupo", TVetorStr{"Solver"}, itReadOnly);
    // The solver receives the inputs gathered up to this call, so a study must declare its
    // variables and parameters before the equations that use them.
    dados.AdicionarPropriedade(n, "Entrada", "Entrada", entradas_, itEntradas);
    dados.AdicionarPropriedade(n, "Input", "Equação", TVetorStr{equacao}, itTexto);
    // One attribute is added per solver, so a single count numbers both: the second equation gets
    // solver 2 and attribute 2, and the caller stores that "2" as NumeroAtributo.
    Item("AtributoPassagem", "Atributo", {{"NumeroSolver", std::to_string(++nSolvers_)}});
    return std::to_string(nSolvers_);
  }
  TVetorStr entradas_;
  int nVariaveis_ = 0, nParametros_ = 0, nSolvers_ = 0;
};

// One variable x in [0, 10], one constraint and one objective on it.
TEstudoLinear EstudoDeX(const char* restricao, const char* sinal, double limite, const char* objetivo) {
  TEstudoLinear estudo;
  estudo.Variavel("x", 0, 10);
  estudo.Restricao(restricao, sinal, limite);
  estudo.Objetivo("x", objetivo);
  return estudo;
}

// The optimisation process's side: evaluates what it is sent and keeps what it is told.
struct THost {
  std::unique_ptr<hostcore::TPlugin> plugin = hostcore::CriarPlugin("Otimizador\\SeekPolytope.dll", {});
  // One entry per evaluation request, so the outer length counts the requests and the inner one
  // the designs in each.
  std::vector<TVetorSolucaoItem> lotes;
  std::vector<std::string> log, graficos;
  // Counts two things in one number: an empty resume state adds 1 and one with data adds 100. A
  // value of 1 thus means exactly one state, and an empty one.
  int status = 0;
  bool pararExterno = false;

  // The cast to a reference throws std::bad_cast if the plug-in's object is not an optimiser, so a
  // wrong library ends the test at once instead of giving a null pointer.
  TDllOpt& Otimizador() const { return dynamic_cast<TDllOpt&>(plugin->Objeto()); }
  const TSetupItem& Registrado() const { return plugin->Setup().Item[0]; }

  // The callbacks hold this host's address, so the host must stay in place while the optimiser can
  // call them. Logs and batches are appended and not cleared between runs, which is why each run
  // in these tests has a host of its own.
  TVetorSolucaoItem Otimizar(const TSetupGlobal& estudo, bool resume = false) {
    TDllOpt& o = Otimizador();
    o.fOnAtualizarLog = [this](const std::string& t) { log.push_back(t); };
    o.fOnAnalisarPontos = [this](const TVetorSolucaoItem& s) {
      // The batch is stored as received, before the answer is marked, so the tests look at what
      // the optimiser sent.
      lotes.push_back(s);
      TVetorSolucaoItem avaliados;
      CopiarVetorSolucaoItem(avaliados, s);
      // The only change the evaluation makes. Finding 7 in the optimum proves it was taken from
      // this answer and not from the design the optimiser had sent.
      for (TSolucaoItem& item : avaliados) item.ID = 7;
      return avaliados;
    };
    o.fOnAtualizarOptStatus = [this](const TOptStatus& s) { status += s.DadosGerais.Empty() ? 1 : 100; };
    o.fOnGetLastOptStatus = [] { return TOptStatus(); };
    o.fOnChecaPararExterno = [this] { return pararExterno; };
    o.fOnPlotarGrafico = [this](const std::string& id, const TVetorSolucaoItem&) { graficos.push_back(id); };
    TDisciplina disciplina;
    disciplina.AdicionarDisciplina(estudo);
    o.Iniciar(Registrado());
    o.Otimizar(disciplina, resume);
    // The optimum is taken before Finalizar, so the result does not depend on what the optimiser
    // keeps once it is closed.
    TVetorSolucaoItem otimo = o.Otimo;
    o.Finalizar();
    return otimo;
  }
  // The single design evaluated.
  std::vector<double> Avaliado() const {
    // Any other number of batches or designs gives an empty vector, which fails the caller's
    // comparison instead of indexing past the end.
    if (lotes.size() != 1 || lotes[0].Length() != 1) return {};
    return std::vector<double>(lotes[0][0].X.begin(), lotes[0][0].X.end());
  }
};

}  // namespace

TEST(SeekPolytope, RegistersItsToolAndNeedsNoPlan) {
  THost host;
  const TSetupItem& item = host.Registrado();
  EXPECT_EQ(item.ID, "SeekPolytope");
  EXPECT_EQ(item.GetPropriedadeValorItem("NomeDLL", 0), "SeekPolytope.dll");
  EXPECT_EQ(item.GetPropriedadeValorItem("FolderDLL", 0), "Otimizador");
  EXPECT_EQ(item.GetPropriedadeValorItem("Descricao", 0), "Simplex");
  EXPECT_EQ(item.GetNumeroPropriedades(), 8 + 7);  // the tool's and the common optimiser settings
  // Index 14 is the last of the fifteen settings, so this also fixes the order: the common
  // settings come after the tool's own.
  EXPECT_EQ(item.GetPropriedadeID(14), "MaxNAvaliacoesUnicas");
  EXPECT_FALSE(host.Otimizador().OptimizationRequiresDOE());
  // Each rule pairs an action, at [0], with the settings it applies to, at [1].
  TCuboStr regras = host.Otimizador().GetRegrasEdicaoEspecial();
  ASSERT_EQ(regras.Length(), 5);
  EXPECT_TRUE(CompararVetorStr(regras[0][0], TVetorStr{"Ocultar"}));
  EXPECT_TRUE(CompararVetorStr(regras[0][1], TVetorStr{"CriterioParadaAuto"}));
  EXPECT_EQ(regras[4][1][0], "MaxNAvaliacoesUnicas");
}

TEST(SeekPolytope, EvaluatesTheOptimumOnce) {
  // Minimising x over [0, 10] with x >= 2 stops at the constraint, not at the range's lower end,
  // so an ignored constraint would show as 0.
  TEstudoLinear estudo = EstudoDeX("x", "Maior que", 2, "Minimizar");
  THost host;
  TVetorSolucaoItem otimo = host.Otimizar(estudo.dados);
  EXPECT_EQ(host.Avaliado(), std::vector<double>{2});
  const TSolucaoItem& enviado = host.lotes[0][0];
  EXPECT_EQ(enviado.Tag, "seekPolytope");
  EXPECT_FALSE(enviado.Modelo().OcorreuErro);
  ASSERT_EQ(otimo.Length(), 1);
  EXPECT_EQ(otimo[0].ID, 7);  // the answer of the evaluation is the result
  EXPECT_EQ(host.log, (std::vector<std::string>{"Algoritmo Simplex iniciado", "Algoritmo Simplex encerrado"}));
  EXPECT_EQ(host.status, 1);  // one empty resume state
  EXPECT_EQ(host.graficos, std::vector<std::string>{"SolucaoOtimaAtual"});
}

TEST(SeekPolytope, ReadsTheStudysLinearEquations) {
  const struct {
    const char* nome;
    void (*montar)(TEstudoLinear&);
    // The expected design, in the order in which the case declares its variables.
    std::vector<double> x;
  } casos[] = {
      {"coefficients computed per term",
       [](TEstudoLinear& e) {
         // Both constraints hold with equality at the optimum: b = 9 - a turns the first into
         // 6.25a = 8.25, so a = 1.32, b = 7.68 and the objective is 10.32. The corner a = 0, b = 9
         // gives only 9.
         e.Variavel("a", 0, 100);
         e.Variavel("b", 0, 100);
         e.Restricao("2*a*3-b/4", "Menor que", 6);  // 6a - 0.25b <= 6
         e.Restricao("a + b", "Menor que", 9);  // meets the first at a = 1.32
         e.Objetivo("a*2+b", "Maximizar");
       },
       {1.32, 7.68}},
      {"a name inside a longer one",
       [](TEstudoLinear& e) {
         e.Variavel("x", 0, 100);
         e.Variavel("xy", 0, 100);
         e.Restricao("xy+x", "Menor que", 4);
         // The capital X must be read as the variable x. With x = 1 + xy the first constraint
         // becomes 2xy + 1 <= 4, hence xy = 1.5 and x = 2.5.
         e.Restricao("X-xy", "Igual", 1);
         e.Objetivo("3*xy+x", "Maximizar");
       },
       {2.5, 1.5}},
      {"parameters, negative ones too, and constant terms",
       [](TEstudoLinear& e) {
         e.Variavel("x", 0, 100);
         e.Parametro("k", "-2");
         e.Parametro("kk", "3");
         // The constant has to move to the limit's side: x + 1 <= 5 gives x <= 4, and x + 2 >= 3
         // gives x >= 1. The -4 in the objective changes its value, 8 at the optimum, but not the
         // point.
         e.Restricao("x*k+kk*x+1", "Menor que", 5);  // x + 1 <= 5
         e.Restricao("x-k", "Maior que", 3);           // x + 2 >= 3
         e.Objetivo("kk*x-4", "Maximizar");
       },
       {4}},
      {"ranges bound the optimum, a negative minimum included",
       [](TEstudoLinear& e) {
         e.Variavel("p", -3, 4);
         e.Variavel("q", 1, 2.5);
         // Never binding, since p + q is at most 6.5; the ranges alone decide. Treating p as
         // non-negative would give 0 instead of -3.
         e.Restricao("p+q", "Menor que", 10);
         e.Objetivo("p-q", "Minimizar");
       },
       {-3, 2.5}},
      {"a negative limit",
       [](TEstudoLinear& e) {
         e.Variavel("p", -5, 5);
         // The limit excludes p = 0, so zero is not a feasible point to start from.
         e.Restricao("p", "Menor que", -1);
         e.Objetivo("p", "Maximizar");
       },
       {-1}},
  };
  for (const auto& caso : casos) {
    TEstudoLinear estudo;
    caso.montar(estudo);
    THost host;
    host.Otimizar(estudo.dados);
    std::vector<double> x = host.Avaliado();
    // Also guards the access to lotes[0][0] below, because Avaliado is empty unless exactly one
    // design was sent.
    ASSERT_EQ(x.size(), caso.x.size()) << caso.nome;
    for (std::size_t k = 0; k < x.size(); ++k) EXPECT_NEAR(x[k], caso.x[k], 1e-12) << caso.nome << " " << k;
    EXPECT_FALSE(host.lotes[0][0].Modelo().OcorreuErro) << caso.nome;
  }
}

TEST(SeekPolytope, AProgrammeWithoutSolutionStillSendsItsPointMarkedFailed) {
  TEstudoLinear estudo = EstudoDeX("x", "Maior que", 20, "Maximizar");  // beyond the range
  THost host;
  host.Otimizar(estudo.dados);
  ASSERT_EQ(host.lotes.size(), 1u);
  EXPECT_TRUE(host.lotes[0][0].Modelo().OcorreuErro);
}

TEST(SeekPolytope, AResumedRunStartsAgainAndAStopSkipsTheResumeState) {
  TEstudoLinear estudo = EstudoDeX("x", "Menor que", 3, "Maximizar");
  THost host;
  // The stop is already requested when the run begins, yet the single design is still evaluated;
  // only the resume state is left out.
  host.pararExterno = true;
  host.Otimizar(estudo.dados, true);
  EXPECT_EQ(host.Avaliado(), std::vector<double>{3});
  EXPECT_EQ(host.log.front(), "Este otimizador não retoma execuções interrompidas: a otimização recomeça do início");
  EXPECT_EQ(host.status, 0);
  EXPECT_EQ(host.log.back(), "Algoritmo Simplex encerrado");
}

TEST(SeekPolytope, AnEquationItCannotReadEndsTheRunLogged) {
  // The parenthesis is never closed. The error must end inside the optimiser: an exception leaving
  // Otimizar would fail the test.
  TEstudoLinear estudo = EstudoDeX("2*(x", "Menor que", 3, "Maximizar");
  THost host;
  EXPECT_TRUE(host.Otimizar(estudo.dados).Empty());
  EXPECT_TRUE(host.lotes.empty());
  ASSERT_FALSE(host.log.empty());
  // Compares only the start of the line, since the reason after the colon depends on the equation
  // reader.
  EXPECT_EQ(host.log.back().rfind("Algoritmo Simplex interrompido: ", 0), 0u);
}

TEST(SeekPolytope, ChecksThatTheStudyIsLinear) {
  const std::string naoLinear = "Algoritmo Simplex não permitido para problemas não lineares";
  const struct {
    const char* nome;
    void (*montar)(TEstudoLinear&);
    // Empty when the study is accepted.
    TVetorStr mensagens;
  } casos[] = {
      {"linear", [](TEstudoLinear& e) { e.Restricao("2*a+b/4", "Menor que", 1); e.Objetivo("a", "Minimizar"); }, {}},
      {"product of inputs", [](TEstudoLinear& e) { e.Restricao("a*b", "Menor que", 1); e.Objetivo("a", "Minimizar"); },
       {naoLinear}},
      {"division by an input", [](TEstudoLinear& e) { e.Restricao("2/a", "Menor que", 1); e.Objetivo("a", "Minimizar"); },
       {naoLinear}},
      {"power", [](TEstudoLinear& e) { e.Restricao("a^2", "Menor que", 1); e.Objetivo("a", "Minimizar"); }, {naoLinear}},
      {"not an analytic solver",
       [](TEstudoLinear& e) { e.Restricao("a", "Menor que", 1, "EvalWorkbook"); e.Objetivo("b", "Minimizar"); },
       {"Algoritmo Simplex somente permite o uso de solvers analíticos"}},
      {"relative variable", [](TEstudoLinear& e) { e.Relativa(); e.Restricao("a", "Menor que", 1); e.Objetivo("b", "Minimizar"); },
       {naoLinear}},
      {"two objectives",
       [](TEstudoLinear& e) { e.Restricao("a", "Menor que", 1); e.Objetivo("a", "Minimizar"); e.Objetivo("b", "Minimizar"); },
       {"Algoritmo Simplex não permitido para problemas multiobjetivo"}},
      {"no constraint", [](TEstudoLinear& e) { e.Objetivo("a", "Minimizar"); },
       {"Algoritmo Simplex não permitido para problemas sem restrição"}},
      // Each rule is named once however many places break it.
      {"nonlinear in three places",
       [](TEstudoLinear& e) { e.Relativa(); e.Restricao("a*b", "Menor que", 1); e.Objetivo("a^2", "Minimizar"); },
       {naoLinear}},
      {"two solvers that are not analytic",
       [](TEstudoLinear& e) {
         e.Restricao("a", "Menor que", 1, "EvalWorkbook");
         e.Restricao("b", "Menor que", 1, "EvalWorkbook");
         e.Objetivo("a", "Minimizar");
       },
       {"Algoritmo Simplex somente permite o uso de solvers analíticos"}},
  };
  for (const auto& caso : casos) {
    TEstudoLinear estudo;
    // Declared before montar runs, so the equations of each case can use a and b.
    estudo.Variavel("a", 0, 1);
    estudo.Variavel("b", 0, 1);
    caso.montar(estudo);
    THost host;
    // The optimiser's own item joins the study last, and its index is the first argument of the
    // check. Nothing is optimised here.
    estudo.dados.AdicionarItem(host.Registrado());
    TVetorStr mensagens = host.Otimizador().VerificarViabilidade(estudo.dados.GetTotalItens() - 1, estudo.dados);
    EXPECT_TRUE(CompararVetorStr(mensagens, caso.mensagens)) << caso.nome << ": " << mensagens.Length();
  }
}

TEST(SeekPolytope, DenseStudiesReachGlpksOptimum) {
  const struct {
    int m, n;
    bool maximizar;
  } tamanhos[] = {{15, 20, true}, {15, 20, false}, {60, 80, true}};
  // Incremented before each use, so the three problems take seeds 101, 102 and 103 and are the
  // same on each run.
  unsigned semente = 100;
  for (const auto& t : tamanhos) {
    problema_linear::TProblema p = problema_linear::GerarDenso(t.m, t.n, ++semente);
    // Must be set before GLPK solves the problem, or the reference would be for the other
    // direction.
    p.maximizar = t.maximizar;
    problema_linear::TSolucao glpk = problema_linear::ResolverComGlpk(p);
    ASSERT_EQ(glpk.codigo, 0);
    // Names v1..vN: v1 lies inside v10, so the longest names must go first.
    TEstudoLinear estudo;
    // The comparison holds only while GLPK's optimum lies within this range.
    for (int k = 1; k <= t.n; ++k) estudo.Variavel("v" + std::to_string(k), 0, 1e6);
    // Writes a row as an equation: coefficients 2 and -3 become "2*v1-3*v2". A negative number
    // brings its own sign and the first term takes no plus. Zero coefficients are written too. The
    // agreement checked below also needs FloatToTexto to keep enough digits.
    auto soma = [](const std::vector<double>& coeficientes) {
      std::string texto;
      for (std::size_t k = 0; k < coeficientes.size(); ++k)
        texto += (coeficientes[k] < 0 || k == 0 ? "" : "+") + FloatToTexto(coeficientes[k]) + "*v" + std::to_string(k + 1);
      return texto;
    };
    for (std::size_t i = 0; i < p.a.size(); ++i)
      estudo.Restricao(soma(p.a[i]), p.relacao[i] == '<' ? "Menor que" : (p.relacao[i] == '>' ? "Maior que" : "Igual"), p.b[i]);
    estudo.Objetivo(soma(p.c), p.maximizar ? "Maximizar" : "Minimizar");
    THost host;
    host.Otimizar(estudo.dados);
    std::vector<double> x = host.Avaliado();
    ASSERT_EQ(x.size(), static_cast<std::size_t>(t.n));
    EXPECT_FALSE(host.lotes[0][0].Modelo().OcorreuErro);
    // The objective is recomputed from the numeric coefficients, not from their text. The
    // tolerance is relative, with a floor for small values: an optimum of 5000 allows 5e-6, one of
    // 0.1 allows 1e-9.
    EXPECT_NEAR(problema_linear::Objetivo(p, x), glpk.objetivo, 1e-9 * std::max(1.0, std::fabs(glpk.objetivo)))
        << t.m << "x" << t.n;
    // Comparing the points as well requires a single optimum; with ties, two different vertices
    // could share the same objective.
    for (int k = 0; k < t.n; ++k) EXPECT_NEAR(x[static_cast<std::size_t>(k)], glpk.x[static_cast<std::size_t>(k)], 1e-9);
  }
}

#include "host/hostcore/AvaliadorEstudo.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "framework/clRegional.h"
#include "host/hostcore/RegistroSolucoes.h"
#include "host/hostcore/TabelaResultados.h"
#include "tests/host/EstudoBox.h"

using namespace hostcore;

namespace {

TSolucaoItem Projeto(double x1, double x2) {
  TSolucaoItem s;
  s.X = TVetor{x1, x2};
  return s;
}

class TEtapaQueFalha : public TEtapaAvaliacao {
 public:
  std::string Nome() const override { return "falha"; }
  TVetorStr SimbolosSaida() const override { return TVetorStr{"Y1"}; }
  bool Avaliar(const TSolucaoItem&, TVetor&) override { return false; }
};

// Box's three outputs, fixed.
class TEtapaValores : public TEtapaAvaliacao {
 public:
  explicit TEtapaValores(TVetor pValores) : valores_(pValores) {}
  std::string Nome() const override { return "valores"; }
  TVetorStr SimbolosSaida() const override { return TVetorStr{"Y1", "Y2", "Y3"}; }
  bool Avaliar(const TSolucaoItem&, TVetor& r) override {
    CopiarVetor(r, valores_);
    return true;
  }

 private:
  TVetor valores_;
};

TDisciplina Disciplina() {
  TDisciplina d;
  d.AdicionarDisciplina(estudo_box::Modelo());
  return d;
}

}  // namespace

TEST(HostEvaluation, OutputsReachAttributesConstraintsAndObjectives) {
  int execucoes = 0;
  TAvaliadorEstudo avaliador(Disciplina());
  avaliador.AdicionarEtapa(std::make_unique<estudo_box::TEtapaBox>(&execucoes));
  const TVetorSolucaoItem enviados{Projeto(3, std::sqrt(3.0)), Projeto(1, 3)};
  TVetorSolucaoItem r = avaliador.Analisar(enviados);
  ASSERT_EQ(r.Length(), 2);
  // The designs sent are left as they were: the evaluator works on its own copies.
  EXPECT_EQ(enviados[0].Modelo().G.Length(), 0);
  EXPECT_EQ(enviados[1].Modelo().Y.Length(), 0);
  const TSolucaoSolver& otimo = r[0].Modelo();
  EXPECT_NEAR(otimo.G[0], 1, 1e-12);
  EXPECT_NEAR(otimo.R[1], 6, 1e-12);
  EXPECT_TRUE(otimo.Viavel);
  EXPECT_EQ(otimo.NivelInviabilidade, 0);
  const TSolucaoSolver& fora = r[1].Modelo();
  EXPECT_FALSE(fora.Viavel);  // x2 above x1 / sqrt 3
  EXPECT_GT(fora.NivelInviabilidade, 0);
  EXPECT_TRUE(DominaSolucao(avaliador.Disciplina(), r[0], r[1]));
  EXPECT_FALSE(DominaSolucao(avaliador.Disciplina(), r[1], r[0]));

  // Each design comes back with its number in the record, the order of first evaluation: the
  // optimisers name their points by it in the run log.
  EXPECT_EQ(r[0].ID, 1);
  EXPECT_EQ(r[1].ID, 2);

  // A design evaluated before is answered from the record, under its first number: the model
  // does not run again.
  TSolucaoItem repetido = Projeto(3, std::sqrt(3.0));
  repetido.ID = 77;
  TVetorSolucaoItem de_novo = avaliador.Analisar(TVetorSolucaoItem{repetido});
  EXPECT_EQ(execucoes, 2);
  EXPECT_EQ(de_novo[0].ID, 1);
  EXPECT_NEAR(de_novo[0].Modelo().G[0], 1, 1e-12);
  EXPECT_EQ(avaliador.NumAvaliacoesTotais(), 3);
  EXPECT_EQ(avaliador.NumAvaliacoesUnicas(), 2);
}

// An output that is not a number fails the design, in the run's language; an infinite one is a
// number (an Octave model's Inf) and is kept.
TEST(HostEvaluation, AnOutputThatIsNotANumberFailsTheDesign) {
  const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
  const struct {
    TVetor valores;
    int idioma;
    const char* falha;  // nullptr: the design is evaluated
  } casos[] = {
      {TVetor{1, nan, 2}, 1, "a saída Y2 não é um número"},
      {TVetor{nan, 1, 2}, 2, "la sortie Y1 n'est pas un nombre"},
      {TVetor{1, 1, -nan}, 3, "the output Y3 is not a number"},
      {TVetor{inf, -1, 2}, 1, nullptr},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(FloatToTexto(caso.valores[0]) + " " + FloatToTexto(caso.valores[1]) + " " + FloatToTexto(caso.valores[2]));
    TAvaliadorEstudo avaliador(Disciplina());
    avaliador.Idioma = caso.idioma;
    avaliador.AdicionarEtapa(std::make_unique<TEtapaValores>(caso.valores));
    const TSolucaoItem r = avaliador.Analisar(TVetorSolucaoItem{Projeto(3, 1)})[0];
    if (!caso.falha) {
      EXPECT_FALSE(r.Modelo().OcorreuErro);
      EXPECT_EQ(r.Modelo().G[0], inf);
      EXPECT_EQ(avaliador.NumFalhas(), 0);
      continue;
    }
    EXPECT_TRUE(r.Modelo().OcorreuErro);
    EXPECT_FALSE(r.Modelo().Viavel);
    EXPECT_EQ(r.Modelo().G[0], -inf);  // maximised: worst is -inf
    for (double y : r.Modelo().Y) EXPECT_FALSE(std::isnan(y));
    EXPECT_EQ(avaliador.NumFalhas(), 1);
    EXPECT_EQ(avaliador.PrimeiraFalha(), caso.falha);
    EXPECT_TRUE(avaliador.Historico()[0].Modelo().OcorreuErro);  // the record keeps it failed
  }
}

TEST(HostEvaluation, AFailedAnalysisGivesTheWorstInfeasibleDesign) {
  TAvaliadorEstudo avaliador(Disciplina());
  avaliador.AdicionarEtapa(std::make_unique<TEtapaQueFalha>());
  TSolucaoItem r = avaliador.Analisar(TVetorSolucaoItem{Projeto(3, 1)})[0];
  EXPECT_TRUE(r.Modelo().OcorreuErro);
  EXPECT_FALSE(r.Modelo().Viavel);
  EXPECT_EQ(r.Modelo().G[0], -std::numeric_limits<double>::infinity());  // maximised: worst is -inf
  EXPECT_EQ(r.Modelo().NivelInviabilidade, std::numeric_limits<double>::infinity());
}

TEST(HostEvaluation, DominanceFollowsTheObjectivesSigns) {
  TSetupGlobal s;
  estudo_box::Item(s, "Objetivo", "Funcao", {{"Sinal", "Minimizar"}});
  estudo_box::Item(s, "Objetivo", "Funcao", {{"Sinal", "Maximizar"}});
  TDisciplina d;
  d.AdicionarDisciplina(s);
  auto projeto = [](double f1, double f2) {
    TSolucaoItem p;
    p.Modelo().G = TVetor{f1, f2};
    p.Modelo().Viavel = true;
    return p;
  };
  EXPECT_TRUE(DominaSolucao(d, projeto(1, 5), projeto(2, 4)));
  EXPECT_FALSE(DominaSolucao(d, projeto(1, 3), projeto(2, 4)));
  EXPECT_FALSE(DominaSolucao(d, projeto(1, 5), projeto(1, 5)));
}

TEST(HostRecords, DesignsAndStatusRoundTrip) {
  TSolucaoItem s = Projeto(1.5, -2);
  s.ID = 12;
  s.Tag = "seekTheta";
  s.K = TVetor{3};
  s.Modelo().G = TVetor{-std::numeric_limits<double>::infinity()};
  s.Modelo().Viavel = true;
  s.Modelo().TagSolver = TVetorStr{"ok"};
  TOptStatus status;
  status.DadosGerais = TVetorStr{"7", "0.5"};
  status.PontosGerais = TVetorSolucaoItem{s, Projeto(0, 0)};
  TOptStatus lido = ImportarOptStatus(ExportarOptStatus(status));
  ASSERT_EQ(lido.DadosGerais.Length(), 2);
  EXPECT_EQ(lido.DadosGerais[1], "0.5");
  ASSERT_EQ(lido.PontosGerais.Length(), 2);
  const TSolucaoItem& r = lido.PontosGerais[0];
  EXPECT_EQ(r.ID, 12);
  EXPECT_EQ(r.Tag, "seekTheta");
  EXPECT_EQ(r.X[1], -2);
  EXPECT_EQ(r.K[0], 3);
  EXPECT_TRUE(r.Modelo().Viavel);
  EXPECT_EQ(r.Modelo().G[0], -std::numeric_limits<double>::infinity());
  EXPECT_EQ(r.Modelo().TagSolver[0], "ok");
  EXPECT_TRUE(lido.tbDOE.Empty());
  EXPECT_EQ(ImportarSolucoes(TVetorStr()).Length(), 0);
}

// Every number of a saved state's designs reads back as the very value written, where the 15
// significant digits of the number text gave another value (0.1 + 0.2 read back as 0.3),
// and a resumed optimiser built other designs than the stopped one would have; NaN too, which
// the number text read as 0 (a design whose result was no number came back as one that scored 0).
// A status written with 15 digits still reads, each number as the nearest value to its text.
TEST(HostRecords, TheNumbersOfAStatesDesignsReadBackExactly) {
  const double valores[] = {0.9 * 0.9 * 0.9, 0.1 + 0.2, 1.0 / 3, -2.0 / 3e7, 123456789.12345678, 1e-300,
                            std::numeric_limits<double>::denorm_min(), std::numeric_limits<double>::max(),
                            -0.0, std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN()};
  for (double v : valores) {
    SCOPED_TRACE(v);
    TSolucaoItem s = Projeto(v, v);
    s.V = TVetor{v};
    s.W = TVetor{v};
    s.K = TVetor{v};
    s.Modelo().Y = TVetor{v};
    s.Modelo().G = TVetor{v};
    s.Modelo().NivelInviabilidade = v;
    TOptStatus status;
    status.PontosEspeciais = TVetorSolucaoItem{s};
    const TVetorStr linhas = ExportarOptStatus(status);
    for (const TVetorStr& texto : {linhas, TVetorStr()}) {
      // The second pass reads the lines as a 15-digit writer wrote them.
      TVetorStr lidas = texto;
      if (texto.Empty()) {
        lidas = linhas;
        for (std::string& l : lidas)
          if (IsNumero(l)) l = FloatToTexto(TextoToFloat(l));
      }
      const bool exato = !texto.Empty();
      const double esperado = exato || std::isnan(v) ? v : TextoToFloat(FloatToTexto(v));
      const TSolucaoItem r = ImportarOptStatus(lidas).PontosEspeciais[0];
      const double lidos[] = {r.X[0], r.X[1], r.V[0], r.W[0], r.K[0], r.Modelo().Y[0], r.Modelo().G[0],
                              r.Modelo().NivelInviabilidade};
      for (double lido : lidos) {
        if (std::isnan(esperado)) {
          EXPECT_TRUE(std::isnan(lido)) << lido << " " << exato;
          continue;
        }
        EXPECT_EQ(lido, esperado) << exato;
        EXPECT_EQ(std::signbit(lido), std::signbit(esperado)) << exato;
      }
    }
  }
}

// A spreadsheet runs a cell that starts with "=", "+", "-" or "@" as a formula: such a text (an
// element's name in a header, a text cell) is written behind an apostrophe, shown and not run;
// numbers, negative ones too, stay numbers.
TEST(HostRecords, CsvTextThatASpreadsheetWouldRunIsWrittenToBeShown) {
  const std::pair<const char*, const char*> casos[] = {
      {"=HYPERLINK(\"http://x\",\"y\")", "\"'=HYPERLINK(\"\"http://x\"\",\"\"y\"\")\""},
      {"=1+1", "'=1+1"},
      {"+cost", "'+cost"},
      {"-x (attribute)", "'-x (attribute)"},
      {"@SUM(A1:A9)", "'@SUM(A1:A9)"},
      {"-1.5", "-1.5"},
      {"-1E-5", "-1E-5"},
      {"+3", "+3"},
      {"-INF", "-INF"},
      {"cost = price", "cost = price"},
      {"", ""},
  };
  for (const auto& [texto, campo] : casos) {
    EXPECT_EQ(CampoCsv(texto), campo) << texto;
    std::string linha = "1,";
    AcrescentarCampoCsv(linha, texto);
    EXPECT_EQ(linha, "1," + std::string(campo)) << texto;
  }
}

TEST(HostRecords, ResultTableNamesItsColumns) {
  TTabelaResultados tabela(Disciplina());
  // The attribute and the objective share the name f: each takes its role.
  EXPECT_EQ(tabela.Cabecalho(), "id,x1,x2,f (attribute),g1,g2,x2 - x1/sqrt3,x1 + sqrt3 x2,f (objective),feasible");
  EXPECT_EQ(tabela.NomeObjetivo(0), "f (objective)");
  EXPECT_EQ(CampoCsv("a, \"b\""), "\"a, \"\"b\"\"\"");
  TSolucaoItem s = Projeto(3, 1);
  s.ID = 4;
  s.Modelo().Y = TVetor{0.5, -1, 4.7};
  s.Modelo().R = TVetor{-1, 4.7};
  s.Modelo().G = TVetor{0.5};
  s.Modelo().Viavel = true;
  EXPECT_EQ(tabela.Linha(s), "4,3,1,0.5,-1,4.7,-1,4.7,0.5,True");
  // A writer gathering rows appends each to its text.
  std::string linhas = "id\n";
  tabela.AcrescentarLinha(s, linhas);
  EXPECT_EQ(linhas, "id\n4,3,1,0.5,-1,4.7,-1,4.7,0.5,True");
  // The optimum table: each constraint's limit and whether the design meets it, built from the
  // plain table's names.
  {
    const TTabelaResultados otimo = tabela.ComLimites();
    EXPECT_EQ(otimo.Cabecalho(),
              "id,x1,x2,f (attribute),g1,g2,x2 - x1/sqrt3,x2 - x1/sqrt3 limit,x2 - x1/sqrt3 met,x1 + sqrt3 x2,"
              "x1 + sqrt3 x2 limit,x1 + sqrt3 x2 met,f (objective),feasible");
    EXPECT_EQ(otimo.NomeObjetivo(0), "f (objective)");
    s.Modelo().R = TVetor{-1, 4.7};
    EXPECT_EQ(otimo.Linha(s), "4,3,1,0.5,-1,4.7,-1,<= 0,True,4.7,<= 6,True,0.5,True");
    s.Modelo().R = TVetor{0.25, 4.7};
    EXPECT_EQ(otimo.Linha(s).substr(0, 30), "4,3,1,0.5,-1,4.7,0.25,<= 0,Fal");
  }
}

// A design read back from a record is indexed by the identity an evaluated design is found by:
// its inputs on the variables' grids (-0 taken for 0, a value a fraction of a step off its grid
// for the grid's value, a value of a variable without a grid as printed with 15 digits) and the
// parameters' values. Inputs of each of those forms find it; inputs a step away do not.
TEST(HostEvaluation, ARecoveredDesignIsFoundByEveryFormOfItsInputs) {
  TSetupGlobal modelo = estudo_box::Modelo();
  modelo.SetPropriedadeValor("VariavelComum", 2, "Resolucao", TVetorStr{"0"});  // x2 without a grid
  estudo_box::Item(modelo, "Parametro", "Parametro", {{"Descricao", "k"}, {"Valor", "2.5"}});
  TDisciplina d;
  d.AdicionarDisciplina(modelo);
  const struct {
    double x1, x2;          // the recorded design
    double outroX1, outroX2;  // inputs asked for
    bool achado;
  } casos[] = {
      {0.0, 1.0, -0.0, 1.0, true},
      {-0.0, 2.0, 0.0, 2.0, true},
      {1.2345, 1.0, 1.23451, 1.0, true},
      {1.2345, 1.0, 1.2346, 1.0, false},
      {3.0, 0.1 + 0.2, 3.0, 0.3, true},
      {3.0, 0.1 + 0.2, 3.0, 0.3001, false},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(::testing::Message() << caso.x1 << " " << caso.x2 << " asked as " << caso.outroX1 << " " << caso.outroX2);
    // Recovered as a design object, and as a record's line gives it (X, V, W, K, Y, M, R and G
    // one after another).
    TAvaliadorEstudo avaliador(d), avaliadorCampos(d);
    TSolucaoItem recuperado = Projeto(caso.x1, caso.x2);
    recuperado.K = TVetor{2.5};
    avaliador.Recuperar(recuperado);
    const double valores[] = {caso.x1, caso.x2, 2.5};
    avaliadorCampos.Recuperar({2, 0, 0, 1, 0, 0, 0, 0}, valores, 4, 0);
    const double entradas[] = {caso.outroX1, caso.outroX2};
    for (TAvaliadorEstudo* a : {&avaliador, &avaliadorCampos}) {
      ASSERT_EQ(a->IndexarRecuperados(), 0);
      EXPECT_EQ(a->AvaliadoAntes(entradas, 2, 0), caso.achado);
    }
  }
}

// The same inputs recorded twice are a damaged record, told by the second design's position, also
// for designs without inputs.
TEST(HostEvaluation, TheSameInputsRecoveredTwiceAreTold) {
  TDisciplina d;
  d.AdicionarDisciplina(estudo_box::Modelo());
  const struct {
    std::uint32_t x;  // inputs per design
    double valores[4];
  } casos[] = {{2, {1.0, 2.0, 1.0, 2.0}}, {0, {}}};
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.x);
    TAvaliadorEstudo avaliador(d);
    avaliador.Recuperar({caso.x, 0, 0, 0, 0, 0, 0, 0}, caso.valores, 4, 0);
    avaliador.Recuperar({caso.x, 0, 0, 0, 0, 0, 0, 0}, caso.valores + caso.x, 4, 0);
    EXPECT_EQ(avaliador.IndexarRecuperados(), 2);
  }
}

// The last point of a grid has two forms: the minimum plus its steps (a random design's value,
// which can pass the maximum by a rounding error) and the maximum itself (where the grid
// adjustment puts a value past it). Both are the one design, whichever was evaluated first.
TEST(HostEvaluation, TheLastPointOfAGridIsOneDesignInEitherForm) {
  const struct {
    const char *minimo, *maximo, *resolucao;
  } grades[] = {{"-1.2", "0.3", "0.3"}, {"0.1", "1", "0.3"}, {"-0.9", "0.6", "0.3"}, {"0", "0.7", "0.1"}, {"-7", "2.1", "0.7"}};
  for (const auto& g : grades) {
    TSetupGlobal modelo = estudo_box::Modelo();
    modelo.SetPropriedadeValor("VariavelComum", 1, "Minimo", TVetorStr{g.minimo});
    modelo.SetPropriedadeValor("VariavelComum", 1, "Maximo", TVetorStr{g.maximo});
    modelo.SetPropriedadeValor("VariavelComum", 1, "Resolucao", TVetorStr{g.resolucao});
    TDisciplina d;
    d.AdicionarDisciplina(modelo);
    const double minimo = TextoToFloat(g.minimo), maximo = TextoToFloat(g.maximo), passo = TextoToFloat(g.resolucao);
    const double ultimo = minimo + std::nearbyint((maximo - minimo) / passo) * passo;
    for (const auto& [registrado, pedido] : {std::pair{ultimo, maximo}, std::pair{maximo, ultimo}}) {
      SCOPED_TRACE(::testing::Message() << g.minimo << " to " << g.maximo << " by " << g.resolucao << ": " << registrado
                                        << " asked as " << pedido);
      TAvaliadorEstudo avaliador(d);
      avaliador.Recuperar(Projeto(registrado, 1.0));
      ASSERT_EQ(avaliador.IndexarRecuperados(), 0);
      const double entradas[] = {pedido, 1.0};
      EXPECT_TRUE(avaliador.AvaliadoAntes(entradas, 2, 0));
    }
  }
}

// A resume from an optimiser's saved state counts the run's evaluations as the unbroken run
// counts them. The unbroken run asks for its batches of designs (numbered by first evaluation)
// and saves its state after the first pEstado of them; the resumed run recovers the designs
// evaluated by then and asks for what the resumed optimiser asks for. A search started again
// asks again, one design a batch, for what it asked before its state: those evaluations are in
// the state's count already. A genetic optimiser's next generation asks for its population
// beside its children in one batch, as the unbroken run does: those count (the resume counted
// them as asked again, one population too few, and the optimiser ran a generation past its
// limit on evaluations). A genetic optimiser that asks for its children one a batch may find its
// first children among the state's designs: those are asked by the unbroken run too and count
// (the resume took them for designs asked again, and SeekParetoGen's resumed run of Schaffer's
// problem counted 857 evaluations where the unbroken run counts 860).
TEST(HostEvaluation, AResumeFromAStateCountsTheEvaluationsAsTheUnbrokenRun) {
  using Lotes = std::vector<std::vector<double>>;  // each batch: the x1 of its designs
  const struct {
    const char* caso;
    Lotes inteira;     // the unbroken run's batches
    std::size_t estado;  // the state is saved after that many of them
    Lotes retomada;    // the resumed run's batches
  } casos[] = {
      {"a search started again", {{1}, {2}, {1}, {3}, {1}}, 3, {{1}, {2}, {1}, {3}, {1}}},
      {"a genetic generation", {{1, 2}, {1, 2, 3, 4}, {1, 3, 5, 6}}, 1, {{1, 2, 3, 4}, {1, 3, 5, 6}}},
      {"children one a batch, the first of the state", {{1}, {2}, {3}, {2}, {1}, {4}}, 3, {{2}, {1}, {4}}},
      {"children one a batch, the first the state's first", {{1}, {2}, {3}, {1}, {3}, {4}}, 3, {{1}, {3}, {4}}},
      {"children one a batch, the state's first ones in order", {{1}, {2}, {3}, {1}, {2}, {4}}, 3, {{1}, {2}, {4}}},
  };
  const TDisciplina d = Disciplina();
  const auto lote = [](const std::vector<double>& x1s) {
    TVetorSolucaoItem l;
    for (double x1 : x1s) l.Append(Projeto(x1, 1));
    return l;
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.caso);
    TAvaliadorEstudo inteira(d);
    int avaliacoesEstado = 0, projetosEstado = 0;
    for (std::size_t i = 0; i < caso.inteira.size(); ++i) {
      inteira.Analisar(lote(caso.inteira[i]));
      if (i + 1 == caso.estado) {
        avaliacoesEstado = inteira.NumAvaliacoesTotais();
        projetosEstado = inteira.NumAvaliacoesUnicas();
      }
    }
    TAvaliadorEstudo retomada(d);
    const std::vector<TSolucaoItem> projetos = inteira.Historico();
    for (int i = 0; i < projetosEstado; ++i) retomada.Lembrar(projetos[static_cast<std::size_t>(i)]);
    retomada.RetomarContagem(avaliacoesEstado, projetosEstado);
    for (const std::vector<double>& x1s : caso.retomada) retomada.Analisar(lote(x1s));
    EXPECT_EQ(retomada.NumAvaliacoesUnicas(), inteira.NumAvaliacoesUnicas());
    EXPECT_EQ(retomada.NumAvaliacoesTotais(), inteira.NumAvaliacoesTotais());
  }
}

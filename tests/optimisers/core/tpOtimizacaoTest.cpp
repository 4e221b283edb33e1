#include "optimisers/core/tpOtimizacao.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <limits>

#include "optimisers/core/ValorNaGrade.h"
#include "tests/optimisers/core/EstudoTeste.h"

namespace {
const double kInf = std::numeric_limits<double>::infinity();

TSolucaoItem Ponto(TVetor x, TVetor g = {}, TVetor r = {}) {
  TSolucaoItem s;
  s.X = x;
  s.Modelo().G = g;
  s.Modelo().R = r;
  return s;
}
}  // namespace

TEST(Designs, NewDesignsHoldOneModelAndCopiesAreDeep) {
  TSolucaoItem novo;
  EXPECT_EQ(novo.Models.Length(), 1);
  EXPECT_EQ(novo.Atual, 0);
  TVetorSolucaoItem vetor;
  vetor.SetLength(2);
  EXPECT_EQ(vetor[1].Models.Length(), 1);

  TSolucaoItem a = Ponto({1, 2}, {3});
  a.Modelo().TagSolver = TVetorStr{"t"};
  TSolucaoItem b;
  CopiarSolucaoItem(b, a);
  b.X[0] = 9;
  b.Modelo().G[0] = 9;
  b.Modelo().TagSolver[0] = "u";
  EXPECT_EQ(a.X[0], 1);
  EXPECT_EQ(a.Modelo().G[0], 3);
  EXPECT_EQ(a.Modelo().TagSolver[0], "t");

  TOptStatus status, copia;
  status.DadosGerais = TVetorStr{"3"};
  status.PontosGerais = TVetorSolucaoItem{a};
  CopiarOptStatus(copia, status);
  copia.PontosGerais[0].X[1] = 7;
  EXPECT_EQ(status.PontosGerais[0].X[1], 2);
}

TEST(Designs, RepeatsAreRemovedKeepingTheFirst) {
  TSolucaoItem a = Ponto({1, 2}), b = Ponto({1, 2}, {5}), c = Ponto({3, 4});
  b.Tag = "other";
  TVetorSolucaoItem v{a, b, c};
  RemoverSolucoesRepetidas(v, v);
  ASSERT_EQ(v.Length(), 2);
  EXPECT_EQ(v[0].Tag, "");
  TSolucaoItem d = Ponto({1, 2});
  d.K = TVetor{1};
  TVetorSolucaoItem w{a, d};
  RemoverSolucoesRepetidas(w, w);
  EXPECT_EQ(w.Length(), 2);  // parameters differ
  RemoverEntradasRepetidas(w, w);
  EXPECT_EQ(w.Length(), 1);  // inputs are equal
  RemoverSolucaoItem(w, 5);
  EXPECT_EQ(w.Length(), 1);
}

// The bucketed search keeps exactly the designs that comparing every pair keeps, also where
// equality within 1e-8 does not follow the bits: values a hair apart, -0 and 0, large values,
// infinite values (of either sign, as the value test has it) and undefined ones, designs of other lengths, and chains of near designs (a near b,
// b near c, a not near c: c stays only when b was dropped).
TEST(Designs, DistinctDesignsAreThoseOfTheAllPairsTest) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const TVetorSolucaoItem v{Ponto({0.1, 0.2}), Ponto({0.1 + 4e-9, 0.2 - 4e-9}), Ponto({-0.0, 0}), Ponto({0, 0}),
                            Ponto({1e12, 5}), Ponto({1e12 + 1e-4, 5}), Ponto({1e12, 5 + 9e-9}), Ponto({kInf, 1}),
                            Ponto({kInf, 1}), Ponto({-kInf, 1}), Ponto({nan, 1}), Ponto({nan, 1}), Ponto({0.1, 0.2, 0}),
                            Ponto({3, 0}), Ponto({3 + 6e-9, 0}), Ponto({3 + 1.2e-8, 0}), Ponto({3 + 1.8e-8, 0}),
                            Ponto({}), Ponto({})};
  std::vector<int> todosOsPares;
  for (int i = 0; i < v.Length(); ++i) {
    bool repetido = false;
    for (int k : todosOsPares) repetido = repetido || IsEntradaIgual(v[i], v[k]);
    if (!repetido) todosOsPares.push_back(i);
  }
  EXPECT_EQ(IndicesDistintos(v.Length(), [&v](int i) -> const TSolucaoItem& { return v[i]; }, false), todosOsPares);
  EXPECT_EQ(todosOsPares, (std::vector<int>{0, 2, 4, 5, 7, 10, 11, 12, 13, 15, 17}));
}

// Many designs crowded within a few widths of each other, at scales from 1 to 1e12 (there in
// steps a double can tell apart), so that their sums fall on both sides of the search's bucket
// edges: the distinct designs are still exactly those of comparing every pair.
TEST(Designs, DistinctCrowdedDesignsAreThoseOfTheAllPairsTest) {
  struct Caso { double escala, passo; };
  const Caso casos[] = {{1, 4e-9}, {1e6, 4e-9}, {1e12, 1e-3}};
  for (const auto& [escala, degrau] : casos) {
    TVetorSolucaoItem v;
    std::uint64_t estado = 12345;
    auto passo = [&estado] {  // 0 to 7, from a fixed sequence
      estado = estado * 6364136223846793005ull + 1442695040888963407ull;
      return static_cast<int>(estado >> 61);
    };
    for (int i = 0; i < 400; ++i) {
      TVetor x;
      for (int k = 0; k < 3; ++k) x.Append(escala * (1 + k) + passo() * degrau);
      v.Append(Ponto(x));
    }
    std::vector<int> todosOsPares;
    for (int i = 0; i < v.Length(); ++i) {
      bool repetido = false;
      for (int k : todosOsPares) repetido = repetido || IsEntradaIgual(v[i], v[k]);
      if (!repetido) todosOsPares.push_back(i);
    }
    EXPECT_EQ(IndicesDistintos(v.Length(), [&v](int i) -> const TSolucaoItem& { return v[i]; }, false), todosOsPares)
        << "scale " << escala;
    EXPECT_GT(todosOsPares.size(), 1u) << "scale " << escala;
    EXPECT_LT(todosOsPares.size(), 400u) << "scale " << escala;
  }
}

TEST(Designs, ObjectiveDistances) {
  struct Caso { double a, b, distancia; };
  const Caso casos[] = {{kInf, kInf, 0}, {-kInf, -kInf, 0}, {kInf, -kInf, kInf}, {3, kInf, kInf}, {3, -1, 4}};
  for (const Caso& c : casos) EXPECT_EQ(DistanciaObjetivo(Ponto({}, {c.a}), Ponto({}, {c.b}), 0), c.distancia);
  EXPECT_EQ(DistanciaObjetivoInfinita(Ponto({}, {1}), Ponto({}, {2}), 0), -1);
  EXPECT_DOUBLE_EQ(DistanciaObjetivos(Ponto({}, {0, 0}), Ponto({}, {3, 4})), 5);
  EXPECT_DOUBLE_EQ(DistanciaObjetivosNormalizada(Ponto({}, {0, 0}), Ponto({}, {5, 4}), TVetor{0, 0}, TVetor{10, 0}),
                   std::sqrt(0.25 + 16));
  EXPECT_EQ(DistanciaObjetivos(Ponto({}, {0, 1}), Ponto({}, {kInf, 1})), kInf);
}

TEST(Disciplines, BuiltFromTheStudyInItsOrder) {
  TDisciplina d;
  d.AdicionarDisciplina(estudo::Pequeno());
  ASSERT_EQ(d.Variaveis.GetTotalItens(), 3);
  EXPECT_EQ(d.Variaveis.GetPropriedadeValorItem(2, "Descricao", 0), "Altura");
  ASSERT_EQ(d.Objetivo.Length(), 2);
  EXPECT_EQ(d.Objetivo[0].Sinal, 1);
  EXPECT_EQ(d.Objetivo[1].Sinal, -1);
  ASSERT_EQ(d.Restricao.Length(), 1);
  EXPECT_EQ(d.Restricao[0].Limite, 250);
  EXPECT_EQ(d.Restricao[0].Sinal, -1);
  EXPECT_EQ(d.Procedimento.GetID(0), "Otimizacao");
  EXPECT_EQ(d.Procedimento.GetID(1), "Analises");
  EXPECT_EQ(d.Aplicativo.GetID(0), "EvalFormula");
  EXPECT_EQ(d.DOE.GetID(0), "PlanLowDisc");
  EXPECT_EQ(d.Otimizador.GetID(0), "SeekHybrid");
  EXPECT_EQ(d.Parametro.GetTotalItens(), 1);
  EXPECT_FALSE(d.IsMonoObjetive());
  EXPECT_EQ(d.GetNivelMaximoSolver(), 1);
  EXPECT_EQ(d.GetNivelMaximoVarRelativa(), 2);
  EXPECT_EQ(d.GetMaxNumeroCombinacoes(), 5 * 3 * 3);
  EXPECT_EQ(d.MinimoXVWK(1, vtComum), 10);
  EXPECT_EQ(d.MaximoXVWK(0, vtRelativa), 1);
  EXPECT_EQ(d.ResolucaoXVWK(2, vtAll), 5);
  EXPECT_EQ(d.DeltaXVWK(1, vtComum), 10);

  TDisciplina copia;
  CopiarDisciplina(copia, d);
  copia.Variaveis.SetPropriedadeValorItem(0, "Minimo", "5", 0);
  EXPECT_EQ(d.MinimoXVWK(0, vtComum), 0);
}

TEST(Disciplines, GridsAndFeasibility) {
  TDisciplina d;
  struct Caso { double valor, esperado; };
  for (Caso c : {Caso{5.4, 5}, {0.5, 0}, {-0.5, 0}, {-3, -3}, {10.7, 10}, {1.5, 2}})
    EXPECT_EQ(d.AjustaEntradaResolucao(c.valor, 0, 10, 1), c.esperado) << c.valor;
  EXPECT_EQ(d.AjustaEntradaResolucao(0.3, 0, 1, 0), 0.3);  // no step: no grid, no division by zero

  d.AdicionarDisciplina(estudo::Pequeno());
  TSolucaoItem s = Ponto({0.3, 13});
  s.V = TVetor{0.4};
  TSolucaoItem ajustado = d.AjustaParametros(d.AjustaEntradasResolucao(s));
  EXPECT_EQ(ajustado.X[0], 0.25);
  EXPECT_EQ(ajustado.X[1], 15);
  EXPECT_EQ(ajustado.V[0], 0);
  EXPECT_EQ(ajustado.K[0], 1.5);
  EXPECT_EQ(s.X[0], 0.3);

  TSolucaoItem viavel = d.AjustaTamAtributos(ajustado);
  EXPECT_EQ(viavel.Modelo().R.Length(), 1);
  EXPECT_EQ(viavel.Modelo().G.Length(), 2);
  viavel.Modelo().R[0] = 250;
  EXPECT_TRUE(d.IsPontoViavel(viavel));
  viavel.Modelo().R[0] = 250.01;
  EXPECT_FALSE(d.ChecaRestricoes(viavel));
  TSolucaoItem fora = viavel;
  fora.X = TVetor{1.0000000001, 20};
  EXPECT_TRUE(d.ChecaRegiaoViavel(fora));  // within the relative tolerance
  fora.X = TVetor{1.01, 20};
  EXPECT_FALSE(d.ChecaRegiaoViavel(fora));
  // The ranges [0, 1] and [10, 20]: their ends are inside, the relative tolerance reaches a
  // millionth of the larger value's order of magnitude beyond them.
  const struct {
    double x1, x2;
    bool dentro;
  } casos[] = {{0, 10, true},         {1, 20, true},          {0.5, 15, true},     {-1e-7, 10, true},
               {-1e-5, 10, false},    {1, 20.0000005, true},  {1, 20.001, false},  {0.5, 9.999999, true},
               {0.5, 9.9999, false}};
  for (const auto& c : casos) {
    fora.X = TVetor{c.x1, c.x2};
    EXPECT_EQ(d.ChecaRegiaoViavel(fora), c.dentro) << c.x1 << " " << c.x2;
  }

  TSolucaoItem pior = d.GeraSolucaoViavelDominada(viavel);
  EXPECT_EQ(pior.Modelo().R[0], 250 - 0.0001);
  EXPECT_EQ(pior.Modelo().G[0], kInf);
  EXPECT_EQ(pior.Modelo().G[1], -kInf);
  EXPECT_TRUE(pior.Modelo().Viavel);
  TSolucaoItem inviavel = d.GeraSolucaoNaoViavel(viavel);
  EXPECT_EQ(inviavel.Modelo().R[0], kInf);
  EXPECT_EQ(inviavel.Modelo().NivelInviabilidade, kInf);
}

// A batch put on grids read once answers as each design put on the grids alone, each answer
// with inputs of its own; grids read before a change of the settings stay as they were read.
TEST(Disciplines, ABatchGoesOnGridsReadBefore) {
  TDisciplina d;
  d.AdicionarDisciplina(estudo::Pequeno());
  TSolucaoItem a = Ponto({0.3, 13}), b = Ponto({0.9, 11});
  a.V = TVetor{0.4};
  const TVetorSolucaoItem lote{a, b};
  const TDisciplina::TGrades grades = d.Grades();
  const TVetorSolucaoItem ajustados = d.AjustaEntradasResolucao(lote, grades);
  ASSERT_EQ(ajustados.Length(), 2);
  for (int i = 0; i < 2; ++i) {
    EXPECT_TRUE(IsSolucaoIgual(ajustados[i], d.AjustaEntradasResolucao(lote[i]))) << i;
    EXPECT_FALSE(ajustados[i].X.SameBlock(lote[i].X)) << i;
  }
  EXPECT_EQ(ajustados[0].X[0], 0.25);
  EXPECT_EQ(lote[0].X[0], 0.3);

  d.Variaveis.SetPropriedadeValorItem(0, "Resolucao", "0.5", 0);
  EXPECT_EQ(d.AjustaEntradasResolucao(lote, grades)[0].X[0], 0.25);
  EXPECT_EQ(d.AjustaEntradasResolucao(lote)[0].X[0], 0.5);
}

// A batch puts every input on its grid with the bits of the one-value rule, whichever place the
// input has in its design: values inside a range, on the steps' midpoints (to the even step),
// just outside and farther than a step outside at either end, both zeros, not a number and
// infinities, step counts beyond 2^52, and grids of no step, a negative step or none at all.
TEST(Disciplines, ABatchPutsEachInputOnItsGridAsTheOneValueRule) {
  const double inf = std::numeric_limits<double>::infinity(), nan = std::numeric_limits<double>::quiet_NaN();
  const struct {
    double valor;
    TDisciplina::TGradeVariavel grade;
  } casos[] = {{0.3, {0, 1, 0.25}},    {0.375, {0, 1, 0.25}},  {0.125, {0, 1, 0.25}},   {-0.1, {0, 1, 0.25}},
               {-0.3, {0, 1, 0.25}},   {1.2, {0, 1, 0.25}},    {1.3, {0, 1, 0.25}},     {-0.0, {0, 1, 0.25}},
               {-0.0, {-1, 1, 0.5}},   {-0.2, {-1, 1, 0.5}},   {-0.25, {-1, 1, 0.5}},   {nan, {0, 1, 0.25}},
               {inf, {0, 1, 0.25}},    {-inf, {0, 1, 0.25}},   {0.3, {0, 1, 0}},        {0.3, {0, 1, -0.5}},
               {0.3, {0, 1, nan}},     {1, {0, 2, 1e-300}},    {-3.7, {-5, 5, 1e-6}},   {4.2e15, {0, 1e16, 0.5}},
               {2.5, {0, 5, 1}},       {3.5, {0, 5, 1}},       {1e-7, {-5, 5, 1e-6}},   {5, {-5, 5, 1e-6}},
               {-0.0, {-0.0, 1, 0.25}}, {0.1, {-0.0, 1, 0.25}}};
  const int n = static_cast<int>(std::size(casos));
  // Every case at an even place, at an odd place and as the last input of an odd count.
  for (int desvio : {0, 1, 2}) {
    const int m = n + desvio;
    TDisciplina::TGrades grades;
    TSolucaoItem s;
    s.X.SetLength(m);
    for (int i = 0; i < m; ++i) {
      const auto& c = casos[(i + desvio) % n];
      s.X[i] = c.valor;
      grades.Comuns.push_back(c.grade);
    }
    const TSolucaoItem naGrade = TDisciplina().AjustaEntradasResolucao(TVetorSolucaoItem{s}, grades)[0];
    for (int i = 0; i < m; ++i) {
      const auto& c = casos[(i + desvio) % n];
      const double esperado = ValorNaGrade(c.valor, c.grade.Minimo, c.grade.Maximo, c.grade.Resolucao);
      EXPECT_EQ(std::bit_cast<std::uint64_t>(naGrade.X[i]), std::bit_cast<std::uint64_t>(esperado))
          << c.valor << " on " << c.grade.Minimo << " " << c.grade.Maximo << " " << c.grade.Resolucao << ": "
          << naGrade.X[i] << " against " << esperado;
    }
  }
}

// A batch handed over alone is put on the grids where it stands: its list and the inputs that
// nothing else holds keep their blocks, and inputs another design shares are copied first, so
// that design keeps its values.
TEST(Disciplines, ABatchHandedOverGoesOnTheGridsInPlace) {
  TDisciplina d;
  d.AdicionarDisciplina(estudo::Pequeno());
  const TDisciplina::TGrades grades = d.Grades();
  TSolucaoItem proprio = Ponto({0.3, 13}), partilhado = Ponto({0.9, 11});
  const TSolucaoItem fora = partilhado;  // holds partilhado's inputs too
  TVetorSolucaoItem lote{std::move(proprio), partilhado};
  const TSolucaoItem* listaAntes = &lote[0];
  const double* entradasProprias = &lote[0].X[0];
  const TVetorSolucaoItem ajustados = d.AjustaEntradasResolucao(std::move(lote), grades);
  ASSERT_EQ(ajustados.Length(), 2);
  EXPECT_EQ(&ajustados[0], listaAntes);
  EXPECT_EQ(&ajustados[0].X[0], entradasProprias);
  EXPECT_EQ(ajustados[0].X[0], 0.25);
  EXPECT_FALSE(ajustados[1].X.SameBlock(fora.X));
  EXPECT_TRUE(IsSolucaoIgual(ajustados[1], d.AjustaEntradasResolucao(fora)));
  EXPECT_EQ(fora.X[0], 0.9);
}

TEST(Disciplines, EqualityConstraintsHaveATolerance) {
  TSetupGlobal s;
  estudo::Item(s, "Restricao", "Saida", {{"Limite", "1"}, {"Sinal", "Igual a"}});
  TDisciplina d;
  d.AdicionarDisciplina(s);
  EXPECT_TRUE(d.ChecaRestricoes(Ponto({}, {}, {1.0009})));
  EXPECT_FALSE(d.ChecaRestricoes(Ponto({}, {}, {1.0011})));
}

TEST(Disciplines, ModelColumnsAndCombinations) {
  TDisciplina vazia;
  EXPECT_EQ(vazia.GetMaxNumeroCombinacoes(), 0);
  TMatrizStr colunas = vazia.GetParametrosModelo();
  ASSERT_EQ(colunas.Length(), 2);
  EXPECT_EQ(colunas[1][0], "NivelInviabilidade");

  TDisciplina d;
  d.AdicionarDisciplina(estudo::Pequeno());
  colunas = d.GetParametrosModelo();
  std::vector<std::string> simbolos;
  for (const TVetorStr& linha : colunas) simbolos.push_back(linha[0]);
  EXPECT_EQ(simbolos, (std::vector<std::string>{"ID", "VariavelComum 1", "VariavelComum 2", "VariavelRelativaV 1",
                                                "VariavelRelativaW 1", "Parametro 1", "Restricao 1", "Objetivo 1",
                                                "Objetivo 2", "NivelInviabilidade"}));
  EXPECT_EQ(colunas[2][1], "Altura");

  TSetupGlobal s;
  estudo::Item(s, "VariavelComum", "Variavel", {{"Minimo", "0"}, {"Maximo", "1"}, {"Resolucao", "0.5"}});
  estudo::Item(s, "VariavelComum", "Variavel", {{"Minimo", "0"}, {"Maximo", "1"}, {"Resolucao", "0"}});
  TDisciplina duas;
  duas.AdicionarDisciplina(s);
  EXPECT_EQ(duas.GetMaxNumeroCombinacoes(), 3);
}

TEST(Designs, FlatteningAndReservedSolvers) {
  TSolucaoItem s = Ponto({1.5}, {-kInf}, {2});
  s.ID = 7;
  s.Tag = "seekHybrid";
  s.Modelo().Viavel = true;
  // Every part in its place: the ID, X, V, W, K, Y, M, R, G, the four flags, the infeasibility
  // level, the tag and the solver's tags.
  TSolucaoItem cheio = Ponto({0.25, -3}, {8}, {7});
  cheio.ID = 12;
  cheio.V = TVetor{1};
  cheio.W = TVetor{2, 2.5};
  cheio.K = TVetor{3};
  cheio.Modelo().Y = TVetor{4};
  cheio.Modelo().M = TVetor{5, 6};
  cheio.Modelo().OcorreuErro = cheio.Modelo().Otimo = true;
  cheio.Modelo().NivelInviabilidade = 0.125;
  cheio.Modelo().TagSolver = TVetorStr{"s1", ""};
  const struct {
    TSolucaoItem solucao;
    std::vector<std::string> linha;
  } casos[] = {
      {s, {"7", "1.5", "2", "-INF", "True", "False", "False", "False", "0", "seekHybrid"}},
      {cheio, {"12", "0.25", "-3", "1", "2", "2.5", "3", "4", "5", "6", "7", "8", "False", "True", "False", "True",
               "0.125", "", "s1", ""}},
  };
  for (const auto& caso : casos) {
    TVetorStr texto{"antes"};
    SolucaoItemToVetorStr(texto, caso.solucao);
    EXPECT_EQ(std::vector<std::string>(texto.begin(), texto.end()), caso.linha);
  }
  TVetor numeros;
  SolucaoItemToVetor(numeros, s);
  EXPECT_EQ(numeros.Length(), 7);
  EXPECT_EQ(numeros[5], 1);  // Viavel

  TProblema p;
  EXPECT_TRUE(IsProblemaSemSolverReservado(p));
  TDisciplina d;
  p.D.Append(d);
  EXPECT_TRUE(IsProblemaSemSolverReservado(p));
  p.D[0].Aplicativo.AdicionarItem("EvalAlgebra");
  EXPECT_TRUE(IsProblemaSemSolverReservado(p));
  p.D[0].Aplicativo.AdicionarItem("EvalWorkbook");
  EXPECT_FALSE(IsProblemaSemSolverReservado(p));
}

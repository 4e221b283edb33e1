// A response-surface study (an interpolation): what the host gives a surface to learn, what the
// check refuses, and a run in which the network learns the plan's designs.
#include "host/hostcore/SuperficieEstudo.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "framework/Random.h"
#include "host/hostcore/ExecucaoEstudo.h"
#include "host/hostcore/VerificacaoEstudo.h"
#include "platform/Process.h"
#include "tests/host/EstudoBox.h"
#include "tests/support/TestEnvironment.h"

using namespace hostcore;

namespace {

// The example study: 1 Interpolacao, 2 PlanLowDisc, 3 and 4 the variables x and y, 5 the formula
// of f = x^2 + y / 2 under the surface, 6 its attribute f, 7 the objective (least f), 8 the
// network LayeredFit 'net'.
TSetupGlobal EstudoSuperficie() { return LerEstudo(std::string(ORV_SOURCE_DIR) + "/examples/surface.study"); }

void Ajustar(TSetupGlobal& s, int elemento, const char* ajuste, const TVetorStr& valor) {
  s.Item[elemento - 1].SetPropriedadeValor(ajuste, valor);
}

std::string Nomes(const std::vector<TSaidaSuperficie>& saidas) {
  std::string texto;
  for (const TSaidaSuperficie& s : saidas) texto += (texto.empty() ? "" : " ") + std::string(1, s.vetor) + std::to_string(s.indice + 1) + ":" + s.nome;
  return texto;
}

}  // namespace

// A surface learns the attributes its solvers give, solver by solver, each by its name.
TEST(ResponseSurface, LearnsTheAttributesOfTheSolversLinkedToIt) {
  struct Caso {
    const char* oque;
    std::function<void(TSetupGlobal&)> mudanca;
    int superficie;
    std::string saidas;
  };
  const Caso casos[] = {
      {"the example's one formula", [](TSetupGlobal&) {}, 0, "Y1:f"},
      {"no solver names a surface: the only one takes every solver",
       [](TSetupGlobal& s) { Ajustar(s, 5, "NumeroAcelerador", {"-1"}); }, 0, "Y1:f"},
      {"a monitored attribute and a caption",
       [](TSetupGlobal& s) {
         s.AdicionarItem(estudo_box::ItemRegistrado("Basico\\CoreElements.dll", "AtributoMonitorado", {{"Descricao", "g"}}));
         Ajustar(s, 5, "Saida", {"Y1 (f)>f", "M1>g"});
       },
       0, "Y1:f M1:g"},
      {"the formula under a second surface",
       [](TSetupGlobal& s) {
         s.AdicionarItem(s.GetItem(7));
         Ajustar(s, 5, "NumeroAcelerador", {"2"});
       },
       1, "Y1:f"},
      {"output symbols whose numbers name no attribute, the Integer range's ends among them",
       [](TSetupGlobal& s) { Ajustar(s, 5, "Saida", {"Y-2147483648>a", "M-2147483648>b", "Y0>c", "Y1>f"}); }, 0, "Y1:f"},
      {"the first of two surfaces has no solver",
       [](TSetupGlobal& s) {
         s.AdicionarItem(s.GetItem(7));
         Ajustar(s, 5, "NumeroAcelerador", {"2"});
       },
       0, ""},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.oque);
    TSetupGlobal estudo = EstudoSuperficie();
    c.mudanca(estudo);
    TDisciplina disciplina;
    disciplina.AdicionarDisciplina(estudo);
    EXPECT_EQ(Nomes(SaidasSuperficie(disciplina, c.superficie)), c.saidas);
  }
}

// An interpolation that cannot train its surface is refused before anything runs, each fault
// naming the element and the setting.
TEST(ResponseSurface, TheCheckRefusesASurfaceThatCannotLearnTheStudy) {
  const std::string net = "element 8 (LayeredFit 'net')";
  struct Caso {
    const char* oque;
    std::function<void(TSetupGlobal&)> mudanca;
    std::string problema;
  };
  const Caso casos[] = {
      {"no plan", [](TSetupGlobal& s) { s.RemoverItem(1); }, "no experiment plan: an interpolation learns from the designs of a plan element"},
      {"no surface", [](TSetupGlobal& s) { s.RemoverItem(7); }, "no response surface: an interpolation trains a surface element"},
      {"inputs other than the variables", [](TSetupGlobal& s) { Ajustar(s, 8, "NumeroEntradas", {"3"}); },
       net + ", setting NumeroEntradas: '3' where the study has 2 design variables, the surface's inputs"},
      {"outputs other than the attributes", [](TSetupGlobal& s) { Ajustar(s, 8, "NumeroSaidas", {"2"}); },
       net + ", setting NumeroSaidas: '2' where its solvers give 1 attribute (f), the surface's outputs"},
      {"no solver under the surface", [](TSetupGlobal& s) { Ajustar(s, 5, "NumeroAcelerador", {"2"}); },
       net + ": no solver gives this surface values to learn"},
      {"more hidden layers than the network holds", [](TSetupGlobal& s) { Ajustar(s, 8, "NumeroCamadas", {"19"}); },
       net + ": Rede neural com 2 entradas, 1 saídas e 19 camadas ocultas"},
      {"no training cycle", [](TSetupGlobal& s) { Ajustar(s, 8, "LimiteCiclosTreinamento", {"0"}); },
       net + ", setting LimiteCiclosTreinamento: the training needs at least 1 cycle"},
      {"a plan in the surface's place", [](TSetupGlobal& s) { s.Item[7].SetPropriedadeValor("NomeDLL", TVetorStr{"PlanLowDisc.dll"}); },
       "the library Surface\\PlanLowDisc.dll cannot be used"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.oque);
    TSetupGlobal estudo = EstudoSuperficie();
    c.mudanca(estudo);
    std::string texto;
    for (const TProblemaEstudo& p : VerificarEstudo(estudo).problemas) texto += TextoProblema("surface.study", p) + "\n";
    EXPECT_NE(texto.find(c.problema), std::string::npos) << texto;
  }
  EXPECT_TRUE(VerificarEstudo(EstudoSuperficie()).Valido());
}

// The run: the plan's 64 designs evaluated, the network trained on them with its settings, its fit
// chart raised as it learns, and its predictions close to the formula's values.
TEST(ResponseSurface, AnInterpolationTrainsTheSurfaceOnThePlansDesigns) {
  FixarSemente(5);
  const TVerificacaoEstudo verificacao = VerificarEstudo(EstudoSuperficie());
  ASSERT_TRUE(verificacao.Valido());
  TExecucaoEstudo execucao(verificacao.estudo);
  std::vector<std::string> log;
  std::vector<double> progresso;
  std::vector<std::pair<std::string, int>> graficos;
  std::vector<TAjusteSuperficie> ajustes;
  execucao.OnLog = [&](const std::string& linha) { log.push_back(linha); };
  execucao.OnProgresso = [&](double v) { progresso.push_back(v); };
  execucao.OnGrafico = [&](const std::string& serie, const TVetorSolucaoItem& s) { graficos.emplace_back(serie, s.Length()); };
  execucao.OnAjuste = [&](const TAjusteSuperficie& a) { ajustes.push_back(a); };
  execucao.Executar(false, TOptStatus());

  EXPECT_EQ(execucao.Avaliador().NumAvaliacoesUnicas(), 64);
  ASSERT_EQ(ajustes.size(), 1u);
  const TAjusteSuperficie& a = ajustes[0];
  EXPECT_EQ(a.nome, "net");
  ASSERT_EQ(a.reais.size(), 64u);
  ASSERT_EQ(a.previstos.size(), 64u);
  for (std::size_t n = 0; n < a.reais.size(); ++n) {
    const double x = a.reais[n].X[0], y = a.reais[n].X[1];
    EXPECT_DOUBLE_EQ(a.reais[n].Modelo().Y[0], x * x + y / 2);
    EXPECT_NEAR(a.previstos[n].Modelo().Y[0], x * x + y / 2, 0.1) << x << ", " << y;
    EXPECT_EQ(a.previstos[n].X[0], x);  // the same design, with the prediction in place of f
    EXPECT_EQ(a.previstos[n].Modelo().G[0], a.previstos[n].Modelo().Y[0]);  // and of the objective reading it
  }
  ASSERT_EQ(a.erroMedio.size(), 1u);
  EXPECT_LT(a.erroMedio[0], 0.05);
  EXPECT_GE(a.erroMaximo[0], a.erroMedio[0]);
  // The fit chart every 500 cycles and at the end, on the surface's series, with every design.
  ASSERT_GE(graficos.size(), 2u);
  for (const auto& [serie, projetos] : graficos) {
    EXPECT_EQ(serie, "AderenciaSuperficie");
    EXPECT_EQ(projetos, 64);
  }
  ASSERT_FALSE(progresso.empty());
  EXPECT_EQ(progresso.back(), 0);  // the training's end
  const auto linha = [&](const std::string& parte) {
    return std::any_of(log.begin(), log.end(), [&](const std::string& l) { return l.find(parte) != std::string::npos; });
  };
  EXPECT_TRUE(linha("Superfície de resposta 'net': treinamento com 64 projetos, 2 entradas e 1 saída (f)"));
  EXPECT_TRUE(linha("Superfície de resposta 'net': f com erro médio "));
}

// Outputs near the ends of the double range: the predictions are finite and the RMS error is a
// root mean square of the errors (between the largest error over the root of the count and the
// largest error), not an infinity from squares beyond the range nor 0 from squares below it.
TEST(ResponseSurface, ErrorsOfOutputsNearTheEndsOfTheDoubleRangeAreFinite) {
  const struct {
    const char* oque;
    const char* formula;
  } casos[] = {
      {"outputs near 1e300", "x*10^300 + y"},
      {"outputs near 1e-300", "x/10^300 + y/10^300"},
      {"outputs from -1.7e308 to 1.7e308, a range wider than a double", "(2*x - 1) * 1.7*10^308 + y"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.oque);
    FixarSemente(5);
    TSetupGlobal estudo = EstudoSuperficie();
    Ajustar(estudo, 2, "NumeroPontos", {"8"});
    Ajustar(estudo, 5, "Input", {c.formula});
    Ajustar(estudo, 8, "LimiteCiclosTreinamento", {"2000"});
    const TVerificacaoEstudo verificacao = VerificarEstudo(estudo);
    ASSERT_TRUE(verificacao.Valido());
    TExecucaoEstudo execucao(verificacao.estudo);
    std::vector<TAjusteSuperficie> ajustes;
    execucao.OnAjuste = [&](const TAjusteSuperficie& a) { ajustes.push_back(a); };
    execucao.Executar(false, TOptStatus());
    ASSERT_EQ(ajustes.size(), 1u);
    const TAjusteSuperficie& a = ajustes[0];
    ASSERT_EQ(a.previstos.size(), 8u);
    for (const TSolucaoItem& p : a.previstos) EXPECT_TRUE(std::isfinite(p.Modelo().Y[0]));
    ASSERT_EQ(a.erroMedio.size(), 1u);
    EXPECT_GT(a.erroMaximo[0], 0);
    EXPECT_TRUE(std::isfinite(a.erroMaximo[0]));
    EXPECT_GE(a.erroMedio[0], a.erroMaximo[0] / std::sqrt(8.0));
    EXPECT_LE(a.erroMedio[0], a.erroMaximo[0]);
  }
}

// An Octave model gives Inf for some designs without an error: the surface learns from the other
// designs, its predictions are numbers, and the designs given Inf keep their place with a
// prediction beside them and no part in the errors.
TEST(ResponseSurface, DesignsWithOutputsThatAreNoFiniteNumbersAreLeftOutOfTheTraining) {
  testsupport::ScratchFolder dir;
  TSetupGlobal estudo = EstudoSuperficie();
  TSetupItem octave = estudo_box::ItemRegistrado("Solver\\EvalNumOpen.dll", "EvalNumOpen");
  octave.SetPropriedadeValor("Executavel", TVetorStr{platform::FindProgram("octave-cli")});
  octave.SetPropriedadeValor("Input", TVetorStr{dir.Write("modelo.m", "if x < 0.3\n  f = Inf;\nelse\n  f = x^2 + y/2;\nend\n")});
  octave.SetPropriedadeValor("Entrada", TVetorStr{"X1>x", "X2>y"});
  octave.SetPropriedadeValor("Saida", TVetorStr{"Y1>f"});
  estudo.SubstituirItem(4, octave);
  Ajustar(estudo, 2, "NumeroPontos", {"8"});
  Ajustar(estudo, 8, "LimiteCiclosTreinamento", {"2000"});
  const TVerificacaoEstudo verificacao = VerificarEstudo(estudo);
  ASSERT_TRUE(verificacao.Valido());
  FixarSemente(5);
  TExecucaoEstudo execucao(verificacao.estudo);
  std::vector<std::string> log;
  std::vector<TAjusteSuperficie> ajustes;
  std::vector<int> graficos;
  execucao.OnLog = [&](const std::string& linha) { log.push_back(linha); };
  execucao.OnGrafico = [&](const std::string&, const TVetorSolucaoItem& s) { graficos.push_back(s.Length()); };
  execucao.OnAjuste = [&](const TAjusteSuperficie& a) { ajustes.push_back(a); };
  execucao.Executar(false, TOptStatus());
  ASSERT_EQ(ajustes.size(), 1u);
  const TAjusteSuperficie& a = ajustes[0];
  ASSERT_EQ(a.reais.size(), 8u);
  ASSERT_EQ(a.previstos.size(), 8u);
  std::size_t infinitos = 0;
  for (std::size_t n = 0; n < a.reais.size(); ++n) {
    const double real = a.reais[n].Modelo().Y[0], previsto = a.previstos[n].Modelo().Y[0];
    EXPECT_TRUE(std::isfinite(previsto)) << n;
    if (std::isinf(real)) ++infinitos;
    else EXPECT_NEAR(previsto, real, 0.3) << n;
  }
  ASSERT_GT(infinitos, 0u);
  EXPECT_EQ(a.aprendidos, 8 - infinitos);
  for (int n : graficos) EXPECT_EQ(n, static_cast<int>(a.aprendidos));  // the fit chart shows the pairs learnt
  EXPECT_TRUE(std::isfinite(a.erroMedio[0]));
  EXPECT_GT(a.erroMaximo[0], 0);
  EXPECT_TRUE(std::isfinite(a.erroMaximo[0]));
  const std::string fora = "Superfície de resposta 'net': " + std::to_string(infinitos) +
                           (infinitos == 1 ? " projeto fica" : " projetos ficam") + " fora do treinamento";
  EXPECT_TRUE(std::any_of(log.begin(), log.end(), [&](const std::string& l) { return l.rfind(fora, 0) == 0; }));
}

// A stop asked during the plan's designs ends the run there: no surface is trained on a part of
// the plan.
TEST(ResponseSurface, AStoppedInterpolationTrainsNothing) {
  const TVerificacaoEstudo verificacao = VerificarEstudo(EstudoSuperficie());
  ASSERT_TRUE(verificacao.Valido());
  TExecucaoEstudo execucao(verificacao.estudo);
  std::vector<std::string> log;
  int ajustes = 0;
  execucao.OnLog = [&](const std::string& linha) { log.push_back(linha); };
  execucao.OnAjuste = [&](const TAjusteSuperficie&) { ++ajustes; };
  execucao.OnParar = [&] { return execucao.Avaliador().NumAvaliacoesUnicas() > 0; };
  execucao.Executar(false, TOptStatus());
  EXPECT_GT(execucao.Avaliador().NumAvaliacoesUnicas(), 0);
  EXPECT_EQ(ajustes, 0);
  for (const std::string& linha : log) EXPECT_EQ(linha.find("Superfície de resposta"), std::string::npos) << linha;
}

// A stop asked while the network trains ends the training between two epochs: the log tells after
// how many of the limit's, no fit is reported, and the run ends there. A resume evaluates none of
// the plan's designs again and trains the surface on them.
TEST(ResponseSurface, AStopDuringTheTrainingEndsItAndAResumeTrainsAgain) {
  TSetupGlobal estudo = EstudoSuperficie();
  Ajustar(estudo, 8, "LimiteCiclosTreinamento", {"20000"});
  Ajustar(estudo, 8, "LimiteErroMaximo", {"0"});
  const TVerificacaoEstudo verificacao = VerificarEstudo(estudo);
  ASSERT_TRUE(verificacao.Valido());
  std::vector<TSolucaoItem> avaliados;
  {
    TExecucaoEstudo execucao(verificacao.estudo);
    std::vector<std::string> log;
    int ajustes = 0;
    // The training has begun (its log line), and reported its progress (every 500 epochs).
    bool comecou = false, treinando = false;
    execucao.OnLog = [&](const std::string& linha) {
      log.push_back(linha);
      comecou = comecou || linha.find("treinamento com") != std::string::npos;
    };
    execucao.OnProgresso = [&](double) { treinando = comecou; };
    execucao.OnAjuste = [&](const TAjusteSuperficie&) { ++ajustes; };
    execucao.OnParar = [&] { return treinando; };
    execucao.Executar(false, TOptStatus());
    EXPECT_EQ(ajustes, 0);
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.back(), "Superfície de resposta 'net': treinamento interrompido após 500 de 20000 ciclos");
    avaliados = execucao.Avaliador().Historico();
  }
  ASSERT_EQ(avaliados.size(), 64u);

  TExecucaoEstudo retomada(verificacao.estudo);
  for (const TSolucaoItem& s : avaliados) retomada.Avaliador().Lembrar(s);
  int novos = 0;
  std::vector<TAjusteSuperficie> ajustes;
  retomada.Avaliador().OnNovaAvaliacao = [&](const TSolucaoItem&) { ++novos; };
  retomada.OnAjuste = [&](const TAjusteSuperficie& a) { ajustes.push_back(a); };
  retomada.Executar(true, TOptStatus());
  EXPECT_EQ(novos, 0);
  ASSERT_EQ(ajustes.size(), 1u);
  EXPECT_EQ(ajustes[0].previstos.size(), 64u);
  EXPECT_FALSE(ajustes[0].interrompido);
}

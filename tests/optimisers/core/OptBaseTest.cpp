// The engine base driven through the optimiser plug-in's events, as the optimisation process
// drives it: a test engine that evaluates random designs until a stop rule holds.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "framework/RttiRegistro.h"
#include "framework/clRegional.h"
#include "optimisers/core/clCronometro.h"
#include "optimisers/core/clDllOpt.h"
#include "optimisers/core/unitPotencia.h"
#include "tests/optimisers/core/EstudoTeste.h"

namespace OptBase {

// An engine that starts from the plan and then evaluates batches of random designs.
class TMotorTeste : public TOptBase {
  ORV_CLASSE(TMotorTeste)
  TMotorTeste() {
    // The handler holds this engine's address, so a copied engine would still run the original's
    // Executar.
    fOnMetodoOtimizacao = [this] { Executar(); };
  }
  // The stop test comes before each batch, so a stop already requested leaves no iteration behind,
  // though the start points have been asked for by then. With 4 start designs and 3 per pass the
  // count runs 4, 7, ... 28, 31, so a budget of 30 ends the loop at 31.
  void Executar() {
    Otimo = GetPontosIniciais(4, "Teste");
    for (int iteracao = 1;; ++iteracao) {
      int codigo = ChecaCriterioParada();
      if (codigo != 0) {
        // Codes count from 1 and the texts from 0, so code 1 takes entry 0. Code 99, a stop from
        // outside, has no text and must not reach the table.
        if (codigo != 99) AtualizarLog(std::string(kCriterioParada) + MensagensParada[codigo - 1]);
        return;
      }
      // The evaluated designs are not kept, so Otimo stays the four start points for the whole
      // run.
      fOnAnalisarPontos(GerarPontosAleatorios(3, "Teste"));
      TDadosIteracao dados;
      dados.Informacoes = TMatrizStr{TVetorStr{"Iteração", IntToTexto(iteracao)}};
      AdicionarIteracaoLog(dados);
      TOptStatus status;
      status.DadosGerais = TVetorStr{IntToTexto(iteracao)};
      AtualizarOptStatus(status);
      PlotarBarraProgresso(GetPorcentagemAvaliacoes());
    }
  }
};
// The static record is built on the first call and lives until the program ends, so the pointer
// returned stays valid.
TClass TMotorTeste::ClassInfo() {
  static const TClassInfo info = rtti::Classe<TMotorTeste, TOptBase>("TMotorTeste").Montar();
  return &info;
}

class TOtimizadorTeste : public TDllOpt {
  ORV_CLASSE(TOtimizadorTeste)
  void Padrao() override {
    // Tests address the settings through this same id, so Padrao has to run before they set any
    // property.
    AdicionarFerramenta("SeekTeste", "SeekTeste.dll", "Otimizador", "Estrutura", "Otimizador", "Otimizador",
                        "Teste", "Sim");
    ConfigurarOtimizador("SeekTeste", "icon", "Teste", "Edição do Otimizador");
  }
  // The engine is a member, so it outlives the call; the tests read the result from the plug-in's
  // own Otimo.
  void Otimizar(const TDisciplina& pDisciplina, bool pResume) override {
    ExecutarMotor(motor, pDisciplina, pResume);
  }
  TMotorTeste motor;
};
TClass TOtimizadorTeste::ClassInfo() {
  static const TClassInfo info = rtti::Classe<TOtimizadorTeste, TDllOpt>("TOtimizadorTeste").Montar();
  return &info;
}

// The caller's side: evaluates designs, counts evaluations and keeps what the optimiser reports.
struct THostTeste {
  std::vector<std::string> log;
  int iteracoes = 0, avaliacoes = 0, chamadas = 0;
  // Designs are told apart by the exact values of X: evaluating 0.25 twice adds 2 to avaliacoes
  // and one entry here.
  std::set<std::vector<double>> distintos;
  TOptStatus ultimoStatus;
  TVetorSolucaoItem plano;
  bool pararExterno = false;

  // Every handler holds this host's address, so the host must stay in place and alive while the
  // optimiser runs.
  void Ligar(TDllOpt& o) {
    o.fOnAtualizarLog = [this](const std::string& t) { log.push_back(t); };
    o.fOnAdicionarIteracaoLog = [this](const TDadosIteracao&) { ++iteracoes; };
    o.fOnAtualizarOptStatus = [this](const TOptStatus& s) { CopiarOptStatus(ultimoStatus, s); };
    // Hands back the status stored by the handler above, so the optimiser sees its own last
    // report.
    o.fOnGetLastOptStatus = [this] { return ultimoStatus; };
    o.fOnGetDoe = [this] { return plano; };
    o.fOnChecaPararExterno = [this] { return pararExterno; };
    o.fOnGetNumAvaliacoesTotais = [this] { return avaliacoes; };
    o.fOnGetNumAvaliacoesUnicas = [this] { return static_cast<int>(distintos.size()); };
    o.fOnAnalisarPontos = [this](const TVetorSolucaoItem& pontos) {
      ++chamadas;
      TVetorSolucaoItem avaliados;
      CopiarVetorSolucaoItem(avaliados, pontos);
      for (TSolucaoItem& p : avaliados) {
        ++avaliacoes;
        distintos.insert(std::vector<double>(p.X.begin(), p.X.end()));
        p.Modelo().G = TVetor{p.X.Length() ? p.X[0] : 0};
      }
      return avaliados;
    };
  }
};

// The range 0 to 1 includes both ends: a step of 0.25 gives 5 designs and 0.001 gives 1001. The
// variable is item 0 and the objective item 1, so an item added afterwards is number 2.
TSetupGlobal EstudoUmaVariavel(const char* resolucao) {
  TSetupGlobal s;
  estudo::Item(s, "VariavelComum", "Variavel", {{"Minimo", "0"}, {"Maximo", "1"}, {"Resolucao", resolucao}});
  estudo::Item(s, "Objetivo", "Saida", {{"Sinal", "Minimizar"}});
  return s;
}

}  // namespace OptBase

using namespace OptBase;

TEST(OptimiserEngine, StopsByEachRuleWithItsText) {
  struct Caso {
    const char* nome;
    const char* totais;
    const char* unicas;
    const char* resolucao;
    const char* texto;  // nullptr: no stop line
  };
  // The first two cases use the 1001-design grid so that the budget is reached long before the
  // grid runs out. The last one switches both budgets off and has only 5 designs, so the run ends
  // once all of them have been seen.
  const Caso casos[] = {
      {"budget", "Sim", "Não", "0.001", "Critério de parada: Número máximo de soluções avaliadas atingido"},
      {"unique", "Não", "Sim", "0.001", "Critério de parada: Número máximo de soluções únicas avaliadas atingido"},
      {"grid", "Não", "Não", "0.25",
       "Critério de parada: Todas as soluções existentes no espaço amostral já foram analisadas"},
  };
  for (const Caso& c : casos) {
    TOtimizadorTeste otimizador;
    otimizador.Padrao();
    // Both maxima are set in every case and only the switches differ, which shows that a maximum
    // whose switch is off is ignored.
    otimizador.Setup.SetPropriedadeValor("SeekTeste", "UsarNAvaliacoesTotais", TVetorStr{c.totais});
    otimizador.Setup.SetPropriedadeValor("SeekTeste", "MaxNAvaliacoesTotais", TVetorStr{"30"});
    otimizador.Setup.SetPropriedadeValor("SeekTeste", "UsarNAvaliacoesUnicas", TVetorStr{c.unicas});
    otimizador.Setup.SetPropriedadeValor("SeekTeste", "MaxNAvaliacoesUnicas", TVetorStr{"20"});
    THostTeste host;
    host.Ligar(otimizador);
    TDisciplina d;
    d.AdicionarDisciplina(EstudoUmaVariavel(c.resolucao));
    otimizador.Otimizar(d, false);
    ASSERT_FALSE(host.log.empty()) << c.nome;
    EXPECT_EQ(host.log.back(), c.texto) << c.nome;
    EXPECT_GT(host.iteracoes, 0) << c.nome;
    // The engine writes its iteration number into the status and the host counts log entries
    // separately; the two must agree at the end.
    EXPECT_EQ(host.ultimoStatus.DadosGerais[0], IntToTexto(host.iteracoes)) << c.nome;
    EXPECT_EQ(otimizador.Otimo.Length(), 4) << c.nome;
  }
}

TEST(OptimiserEngine, AStopFromOutsideEndsTheRunWithoutAStopLine) {
  TOtimizadorTeste otimizador;
  otimizador.Padrao();
  THostTeste host;
  host.Ligar(otimizador);
  // Set before the run, so the very first stop test already returns 99.
  host.pararExterno = true;
  TDisciplina d;
  d.AdicionarDisciplina(EstudoUmaVariavel("0.001"));
  otimizador.Otimizar(d, false);
  EXPECT_EQ(host.iteracoes, 0);
  for (const std::string& linha : host.log) EXPECT_EQ(linha.find(kCriterioParada), std::string::npos) << linha;
}

TEST(OptimiserEngine, StopTestCountsAndBudget) {
  TMotorTeste motor;
  EXPECT_EQ(motor.ChecaCriterioParada(), 0);  // no count handlers: nothing to test
  EXPECT_EQ(motor.GetPorcentagemAvaliacoes(), 0);
  TDisciplina d;
  d.AdicionarDisciplina(EstudoUmaVariavel("0.001"));
  motor.AdicionarDisciplina(d);
  // The handlers read these by reference, so changing a count here changes what the next stop test
  // sees.
  int totais = 4000, unicas = 0;
  motor.fOnGetNumAvaliacoesTotais = [&] { return totais; };
  motor.fOnGetNumAvaliacoesUnicas = [&] { return unicas; };
  motor.MaxNAvaliacoesTotais = 4000;
  motor.UsarNAvaliacoesTotais = true;
  // Reaching the budget is not enough: 4000 of 4000 goes on and 4001 stops.
  EXPECT_EQ(motor.ChecaCriterioParada(), 0);
  totais = 4001;
  EXPECT_EQ(motor.ChecaCriterioParada(), 1);
  motor.UsarNAvaliacoesTotais = false;
  EXPECT_EQ(motor.ChecaCriterioParada(), 0);
  motor.fOnChecaPararExterno = [] { return true; };
  // The budget is exceeded again here, so the 99 shows that a stop from outside takes precedence
  // over code 1.
  motor.UsarNAvaliacoesTotais = true;
  EXPECT_EQ(motor.ChecaCriterioParada(), 99);
  // A budget of 0 switched on is left out of the fraction instead of dividing by it.
  motor.MaxNAvaliacoesTotais = 0;
  // With the total budget left out, the fraction is measured against the grid, whose 1001 designs
  // come from 1 / 0.001 + 1.
  unicas = 1001;
  EXPECT_NEAR(motor.GetPorcentagemAvaliacoes(), 1001.0 / 1001.0, 1e-12);
}

TEST(OptimiserEngine, StartPointsFromThePlan) {
  TDisciplina d;
  d.AdicionarDisciplina(EstudoUmaVariavel("0.001"));
  // Makes a plan with one design for each value, leaving everything but X at its default.
  auto plano = [](std::initializer_list<double> xs) {
    TVetorSolucaoItem p;
    for (double x : xs) {
      TSolucaoItem s;
      s.X = TVetor{x};
      p.Append(s);
    }
    return p;
  };
  {
    TMotorTeste motor;
    THostTeste host;
    motor.AdicionarDisciplina(d);
    // The plan offers ten designs where four are wanted: four come back, after a single evaluation
    // call.
    motor.fOnGetDoe = [&] { return plano({0, .1, .2, .3, .4, .5, .6, .7, .8, .9}); };
    motor.fOnAnalisarPontos = [&](const TVetorSolucaoItem& p) { ++host.chamadas; return p; };
    TVetorSolucaoItem pontos = motor.GetPontosIniciais(4, "Teste");
    EXPECT_EQ(pontos.Length(), 4);
    EXPECT_EQ(host.chamadas, 1);
  }
  {
    TMotorTeste motor;
    motor.AdicionarDisciplina(d);
    motor.MaxNTryingNewSinglePoints = 1000;
    std::vector<std::string> log;
    motor.fOnAtualizarLog = [&](const std::string& t) { log.push_back(t); };
    // The last three designs repeat 0, 0.1 and 0.2, which leaves 7 distinct ones. The 3 missing
    // are drawn at random and can be recognised by the tag given to GetPontosIniciais.
    motor.fOnGetDoe = [&] { return plano({0, .1, .2, .3, .4, .5, .6, 0, .1, .2}); };
    motor.fOnAnalisarPontos = [](const TVetorSolucaoItem& p) { return p; };
    TVetorSolucaoItem pontos = motor.GetPontosIniciais(10, "Teste");
    ASSERT_EQ(pontos.Length(), 10);
    EXPECT_EQ(std::count_if(pontos.begin(), pontos.end(), [](const TSolucaoItem& s) { return s.Tag == "Teste"; }), 3);
    EXPECT_EQ(log.front(), "Teste iniciou a complementação dos pontos iniciais gerando pontos aleatórios");
    EXPECT_EQ(log.back(), "Teste finalizou a complementação dos pontos iniciais");
  }
  // With a limit of 0 the search gives up before adding a design. With 1 all five designs come
  // back, yet the interruption is still logged, as the middle one of three lines.
  for (int limite : {0, 1}) {
    TMotorTeste motor;
    motor.AdicionarDisciplina(d);
    motor.MaxNTryingNewSinglePoints = limite;
    std::vector<std::string> log;
    motor.fOnAtualizarLog = [&](const std::string& t) { log.push_back(t); };
    TVetorSolucaoItem pontos = motor.CompletarPontosUnicos(TVetorSolucaoItem(), 5, "Teste");
    EXPECT_EQ(pontos.Length(), limite == 0 ? 0 : 5);
    ASSERT_EQ(log.size(), 3u);
    EXPECT_EQ(log[1], "Teste interrompeu geração de pontos únicos após " + IntToTexto(limite) + " tentativas");
  }
}

TEST(OptimiserEngine, RandomDesignsLieOnTheGrid) {
  TMotorTeste motor;
  TDisciplina d;
  d.AdicionarDisciplina(EstudoUmaVariavel("0.25"));
  motor.AdicionarDisciplina(d);
  std::set<double> vistos;
  // In 200 draws the chance of missing one of the 5 levels is about 2e-19, so the set can be
  // required in full. Multiples of 0.25 are exact in binary, so comparing doubles for equality
  // works.
  for (const TSolucaoItem& s : motor.GerarPontosAleatorios(200, "x")) vistos.insert(s.X[0]);
  EXPECT_EQ(vistos, (std::set<double>{0, 0.25, 0.5, 0.75, 1}));

  // A grid of more levels than a whole-number draw reaches (10^10) is drawn from whole, on its
  // steps: the draws once stopped at level 2^31 - 1, about a fifth of the range.
  TDisciplina fina;
  fina.AdicionarDisciplina(EstudoUmaVariavel("1e-10"));
  motor.AdicionarDisciplina(fina);
  double maior = 0;
  for (const TSolucaoItem& s : motor.GerarPontosAleatorios(200, "x")) {
    EXPECT_GE(s.X[0], 0);
    EXPECT_LE(s.X[0], 1);
    // The step 1e-10 has no exact binary form, so the value is rebuilt from its nearest level and
    // compared within a tolerance far below one step.
    EXPECT_NEAR(std::nearbyint(s.X[0] / 1e-10) * 1e-10, s.X[0], 1e-15);
    maior = std::max(maior, s.X[0]);
  }
  // Draws ending at level 2^31 - 1 would stay below 0.215, while even draws over the whole range
  // all but surely pass 0.5 in 200 tries.
  EXPECT_GT(maior, 0.5);

  // Without a step the variable keeps its minimum, with one log line per run.
  TDisciplina semPasso;
  semPasso.AdicionarDisciplina(EstudoUmaVariavel("0"));
  motor.AdicionarDisciplina(semPasso);
  std::vector<std::string> log;
  motor.fOnAtualizarLog = [&](const std::string& t) { log.push_back(t); };
  for (const TSolucaoItem& s : motor.GerarPontosAleatorios(3, "x")) EXPECT_EQ(s.X[0], 0);
  EXPECT_EQ(log.size(), 1u);
}

TEST(OptimiserEngine, AResumeWithoutAResumeMethodStartsAfresh) {
  TOtimizadorTeste otimizador;
  otimizador.Padrao();
  THostTeste host;
  host.Ligar(otimizador);
  // Ends the run at its first stop test, so the single evaluation call counted below can only come
  // from the start points.
  host.pararExterno = true;
  TDisciplina d;
  d.AdicionarDisciplina(EstudoUmaVariavel("0.25"));
  otimizador.Otimizar(d, true);
  ASSERT_FALSE(host.log.empty());
  EXPECT_EQ(host.log.front(), "Este otimizador não retoma execuções interrompidas: a otimização recomeça do início");
  EXPECT_EQ(host.chamadas, 1);  // the start points of a fresh run
}

TEST(OptimiserPlugin, CommonAndGeneticSettings) {
  class TGenetico : public TDllOptGenetico {};
  TGenetico g;
  g.AdicionarFerramenta("SeekX", "SeekX.dll", "Otimizador", "Estrutura", "Otimizador", "Otimizador", "X", "Sim");
  g.ConfigurarOtimizadorGenetico("SeekX", "icon", "X", "Edição do Otimizador");
  std::vector<std::string> ids;
  // Counting from 8 passes over the properties that stand before the optimiser's own settings.
  for (int i = 8; i < g.Setup.GetNumeroPropriedades("SeekX"); ++i) ids.push_back(g.Setup.GetPropriedadeID("SeekX", i));
  // The whole list is compared, so adding, removing or moving a setting fails here.
  EXPECT_EQ(ids, (std::vector<std::string>{
                     "SolucaoAtual", "TamanhoPopulacao", "Geracoes", "ProbMutacao", "ProbCruzamento",
                     "IndiceDistribuicaoMutacao", "ManterFilhoPreMutacao", "MaxNTryingNewGeneration",
                     "SolucaoOtimaAtual", "MaxNTryingNewSinglePoints", "CriterioParadaAuto", "UsarNAvaliacoesTotais",
                     "MaxNAvaliacoesTotais", "UsarNAvaliacoesUnicas", "MaxNAvaliacoesUnicas", "UsarNTryingsRank1",
                     "MaxNTryingsRank1", "UsarNTryingsEqualF", "MaxNTryingsEqualF"}));
  EXPECT_EQ(g.Setup.GetNumeroOrdens("SeekX"), 8);
  EXPECT_EQ(g.Setup.GetOrdemParametro("SeekX", 7, 1), "Otimizacao");
  TCuboStr regras = g.GetRegrasOtimizadorGenetico();
  ASSERT_EQ(regras.Length(), 8);
  EXPECT_EQ(regras[0][1][0], "UsarNAvaliacoesTotais");
  EXPECT_EQ(regras[7][0][0], "ExibirCondicionadaVisivel");
  EXPECT_EQ(regras[7][3][0], "Sim");
  EXPECT_TRUE(g.OptimizationRequiresDOE());

  TSetupGlobal estudoSemVariaveis;
  estudoSemVariaveis.AdicionarItem(g.Setup.Item[0]);
  // A study without variables gives exactly one message.
  EXPECT_EQ(g.VerificarViabilidade(0, estudoSemVariaveis).Length(), 1);
  TSetupGlobal quatro = EstudoUmaVariavel("0.25");  // 5 designs
  quatro.AdicionarItem(g.Setup.Item[0]);
  // Item 2 is the optimiser, after the variable and the objective. A population of 5 equals the
  // number of designs on the grid, the largest that distinct designs can fill, and is accepted.
  quatro.SetPropriedadeValorItem(2, "TamanhoPopulacao", "5", 0);
  EXPECT_TRUE(g.VerificarViabilidade(2, quatro).Empty());
}

TEST(Utilities, SignedRealPowerAndStopwatch) {
  // A negative base keeps its sign under a fractional exponent, where std::pow would return NaN:
  // -8 to 1/3 gives -2, and -2 to 0.5 gives -1.414. Whole exponents follow the usual rule, so -2
  // squared is 4, and an exponent of 0 gives 1 even for base 0.
  struct Caso { double b, e, r; };
  for (Caso c : {Caso{-8, 1.0 / 3, -2}, {-2, 3, -8}, {-2, 2, 4}, {-2, 0.5, -1.4142135623730951}, {-2, -1, -0.5},
                 {1e-16, 2, 0}, {0, 0, 1}, {-3, 0, 1}, {2, 1e-20, 1}})
    EXPECT_NEAR(PotenciaReal(c.b, c.e), c.r, 1e-12) << c.b << "^" << c.e;

  // Total adds up over both rounds: twice 30 ms is 60, and the bound of 58 leaves room for timer
  // rounding. The upper bound is wide so that a busy machine doesn't fail the test. Each Parar(5)
  // adds 5 to Iteracoes, hence 10.
  TCronometro cronometro("Teste");
  for (int i = 0; i < 2; ++i) {
    cronometro.Iniciar();
    cronometro.Aguardar(30);
    cronometro.Parar(5);
  }
  EXPECT_GE(cronometro.Total, 58);
  EXPECT_LT(cronometro.Total, 500);
  EXPECT_EQ(cronometro.Iteracoes, 10);
  EXPECT_GE(AguardarTempo(10), 10);
}

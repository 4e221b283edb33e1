// A study run end to end by the host: the optimisation process and the modified complex
// optimiser loaded from the program folder, designs evaluated by the host's machinery.
#include "host/hostcore/ExecucaoEstudo.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "framework/Random.h"
#include "tests/host/EstudoBox.h"
#include "tests/support/AlertResponder.h"

using namespace hostcore;

namespace {

void EsperarOtimoDeBox(const std::vector<TSolucaoItem>& otimo) {
  ASSERT_EQ(otimo.size(), 1u);
  EXPECT_TRUE(otimo[0].Modelo().Viavel);
  EXPECT_NEAR(otimo[0].Modelo().G[0], 1, 1e-3);
  EXPECT_NEAR(otimo[0].X[0], 3, 2e-2);
  EXPECT_NEAR(otimo[0].X[1], std::sqrt(3.0), 2e-2);
}

}  // namespace

TEST(HostRun, ReachesTheOptimumOfBoxsProblem) {
  FixarSemente(7);
  int execucoes = 0;
  TExecucaoEstudo execucao(estudo_box::Estudo());
  execucao.Avaliador().AdicionarEtapa(std::make_unique<estudo_box::TEtapaBox>(&execucoes));
  std::vector<std::string> log;
  execucao.OnLog = [&](const std::string& linha) { log.push_back(linha); };
  execucao.Executar(false, TOptStatus());
  EsperarOtimoDeBox(execucao.Otimo());
  EXPECT_EQ(execucoes, execucao.Avaliador().NumAvaliacoesUnicas());  // no design evaluated twice
  EXPECT_FALSE(log.empty());
}

TEST(HostRun, AStoppedRunResumesWithoutEvaluatingAnyDesignAgain) {
  FixarSemente(11);
  TOptStatus status;
  std::vector<TSolucaoItem> avaliados;
  {
    TExecucaoEstudo execucao(estudo_box::Estudo());
    execucao.Avaliador().AdicionarEtapa(std::make_unique<estudo_box::TEtapaBox>());
    execucao.OnStatus = [&](const TOptStatus& s) { CopiarOptStatus(status, s); };
    execucao.OnParar = [&] { return execucao.Avaliador().NumAvaliacoesUnicas() >= 150; };
    execucao.Executar(false, TOptStatus());
    avaliados = execucao.Avaliador().Historico();
  }
  ASSERT_GE(avaliados.size(), 150u);
  ASSERT_FALSE(status.DadosGerais.Empty());

  int execucoes = 0;
  TExecucaoEstudo retomada(estudo_box::Estudo());
  retomada.Avaliador().AdicionarEtapa(std::make_unique<estudo_box::TEtapaBox>(&execucoes));
  for (const TSolucaoItem& s : avaliados) retomada.Avaliador().Lembrar(s);
  retomada.Executar(true, status);
  EsperarOtimoDeBox(retomada.Otimo());
  // Only designs never seen before were evaluated.
  EXPECT_EQ(execucoes + static_cast<int>(avaliados.size()), retomada.Avaliador().NumAvaliacoesUnicas());
}

namespace {

// The inputs of every distinct design of a run, in the order of their first evaluation.
std::vector<std::vector<double>> EntradasDoHistorico(TExecucaoEstudo& pExecucao) {
  std::vector<std::vector<double>> entradas;
  for (const TSolucaoItem& s : pExecucao.Avaliador().Historico()) entradas.emplace_back(s.X.data(), s.X.data() + s.X.Length());
  return entradas;
}

// The stop rule that ended a run, as its log says it.
std::string LinhaDeParada(const std::vector<std::string>& pLog) {
  for (auto linha = pLog.rbegin(); linha != pLog.rend(); ++linha)
    if (linha->starts_with("Critério de parada: ")) return *linha;
  return "";
}

}  // namespace

// A genetic optimiser stopped after some designs and resumed from the state kept in memory, as
// the workbench keeps it (with the run's counts then): handed the random draws that stood when
// the state was saved, the resumed generations draw what the unbroken run drew, whatever the
// generator holds when the resume starts; and the state holds the counts of generations without
// progress as the saved generation left them, so a run stopped while it counted them ends where
// the unbroken run ends, by the same rule and with the same designs. Before, the resumed
// generations drew from wherever the generator stood; and a resume counted those generations from
// 0: ZDT1 of seed 21 stopped at four fifths of its designs ended with more designs than the
// unbroken run.
TEST(HostRun, AResumedGeneticOptimiserBreedsTheDesignsOfTheUnbrokenRun) {
  const std::string exemplos = std::string(ORV_SOURCE_DIR) + "/examples/";
  for (const char* estudo : {"hybrid.study", "paretogen.study", "zdt1.study"}) {
    SCOPED_TRACE(estudo);
    FixarSemente(21);
    TExecucaoEstudo inteira(LerEstudo(exemplos + estudo));
    std::vector<std::string> logInteira;
    inteira.OnLog = [&](const std::string& linha) { logInteira.push_back(linha); };
    inteira.Executar(false, TOptStatus());
    const std::vector<std::vector<double>> esperadas = EntradasDoHistorico(inteira);
    const std::string parou = LinhaDeParada(logInteira);
    ASSERT_NE(parou, "");
    // Stopped from a fifth of the unbroken run's designs to nine tenths, late enough for the run
    // to be counting generations without progress towards the rule that ends it.
    for (int decimos : {2, 4, 6, 8, 9}) {
      const int parada = static_cast<int>(esperadas.size()) * decimos / 10;
      SCOPED_TRACE(parada);
      FixarSemente(21);
      TOptStatus status;
      TEstadoRandom sorteios{};
      int avaliacoesStatus = 0, projetosStatus = 0;
      std::vector<TSolucaoItem> avaliados;
      {
        TExecucaoEstudo execucao(LerEstudo(exemplos + estudo));
        execucao.OnStatus = [&](const TOptStatus& s) {
          CopiarOptStatus(status, s);
          sorteios = execucao.SorteiosStatus();
          avaliacoesStatus = execucao.Avaliador().NumAvaliacoesTotais();
          projetosStatus = execucao.Avaliador().NumAvaliacoesUnicas();
        };
        execucao.OnParar = [&] { return execucao.Avaliador().NumAvaliacoesUnicas() >= parada; };
        execucao.Executar(false, TOptStatus());
        avaliados = execucao.Avaliador().Historico();
      }
      ASSERT_FALSE(status.DadosGerais.Empty()) << "no state was saved before the stop";
      // The generator stands elsewhere when the resume starts (in the workbench, at a new seed).
      FixarSemente(12345);
      TExecucaoEstudo retomada(LerEstudo(exemplos + estudo));
      std::vector<std::string> log;
      retomada.OnLog = [&](const std::string& linha) { log.push_back(linha); };
      for (const TSolucaoItem& s : avaliados) retomada.Avaliador().Lembrar(s);
      // The optimisers stop on a count of evaluations, which goes on from the state's as well.
      retomada.Avaliador().RetomarContagem(avaliacoesStatus, projetosStatus);
      retomada.Executar(true, status, sorteios);
      const std::vector<std::vector<double>> obtidas = EntradasDoHistorico(retomada);
      EXPECT_EQ(obtidas.size(), esperadas.size());
      EXPECT_TRUE(obtidas == esperadas);
      EXPECT_EQ(LinhaDeParada(log), parou);
    }
  }
}

TEST(HostRun, RecoveredDesignsAreFoundOnceIndexedAndARepeatedOneIsNamed) {
  FixarSemente(13);
  std::vector<TSolucaoItem> avaliados;
  {
    TExecucaoEstudo execucao(estudo_box::Estudo());
    execucao.Avaliador().AdicionarEtapa(std::make_unique<estudo_box::TEtapaBox>());
    execucao.OnParar = [&] { return execucao.Avaliador().NumAvaliacoesUnicas() >= 100; };
    execucao.Executar(false, TOptStatus());
    avaliados = execucao.Avaliador().Historico();
  }
  ASSERT_GE(avaliados.size(), 100u);
  // A record read back: indexed at once, every design is then found by its inputs alone (no
  // position given), as a design recovered one by one is, whatever the designs expected in all.
  const int n = static_cast<int>(avaliados.size());
  // A repeat whose first input is one step of the last bit away is the same design on the grid
  // in another form, as older builds recorded a grid's last point twice: it stays recovered.
  const struct {
    int repetido;  // the position of a design recorded again at the end, -1 for none
    bool outraForma;  // the repeat's first input moved by the last bit
    int esperado;  // what the indexing answers
    std::size_t previstos;  // the designs the run expects to hold in all
  } casos[] = {{-1, false, 0, 0}, {-1, false, 0, 3u * n}, {-1, false, 0, 1u << 30}, {0, false, n + 1, 0},
               {42, false, n + 1, 0}, {42, false, n + 1, 3u * n}, {42, true, 0, 0}, {0, true, 0, 3u * n}};
  for (const auto& caso : casos) {
    TExecucaoEstudo retomada(estudo_box::Estudo());
    TAvaliadorEstudo& avaliador = retomada.Avaliador();
    for (const TSolucaoItem& s : avaliados) avaliador.Recuperar(s);
    if (caso.repetido >= 0) {
      TSolucaoItem repetido;
      CopiarSolucaoItem(repetido, avaliados[static_cast<std::size_t>(caso.repetido)]);
      if (caso.outraForma) repetido.X[0] = std::nextafter(repetido.X[0], 1e300);
      avaliador.Recuperar(repetido);
    }
    EXPECT_EQ(avaliador.IndexarRecuperados(caso.previstos), caso.esperado) << caso.repetido << " " << caso.previstos;
    if (caso.esperado != 0) continue;
    for (const TSolucaoItem& s : avaliados) EXPECT_TRUE(avaliador.AvaliadoAntes(s.X.data(), s.X.Length(), s.V.Length()));
    const double fora[] = {1e6, -1e6};
    EXPECT_FALSE(avaliador.AvaliadoAntes(fora, 2, 0));
    EXPECT_EQ(avaliador.NumAvaliacoesUnicas(), static_cast<int>(avaliados.size()) + (caso.outraForma ? 1 : 0));
  }
}

TEST(HostRun, StudiesThatCannotRunAreRefused) {
  EXPECT_THROW(TExecucaoEstudo(estudo_box::Modelo()), EEstudoInvalido);  // no procedure
  TSetupGlobal semVariaveis;
  semVariaveis.AdicionarItem(estudo_box::ItemRegistrado("Processo\\RunImprove.dll", "Otimizacao"));
  EXPECT_THROW(TExecucaoEstudo{semVariaveis}, EEstudoInvalido);
  EXPECT_THROW(LerEstudo("/no/such/study"), EEstudoInvalido);

  TSetupGlobal semOtimizador = estudo_box::Modelo();
  semOtimizador.AdicionarItem(estudo_box::ItemRegistrado("Processo\\RunImprove.dll", "Otimizacao"));
  TExecucaoEstudo execucao(semOtimizador);
  execucao.Avaliador().AdicionarEtapa(std::make_unique<estudo_box::TEtapaBox>());
  testsupport::Alerts().Clear();
  for (int i = 0; i < 4; ++i) testsupport::Alerts().Expect();
  execucao.Executar(false, TOptStatus());  // the process reports the missing optimiser and runs nothing
  EXPECT_EQ(execucao.Avaliador().NumAvaliacoesUnicas(), 0);
  testsupport::Alerts().Clear();
}

// An analysis evaluates its plan's designs and says in its log how many, or that a stop cut it
// short.
TEST(HostRun, AnAnalysisLogsHowManyOfThePlansDesignsItEvaluated) {
  const struct {
    bool parar;
    const char* linha;
  } casos[] = {{false, "Avaliação do plano concluída: 64 projetos avaliados (PlanLowDisc)"},
               {true, "Avaliação do plano interrompida: 0 de 64 projetos avaliados (PlanLowDisc)"}};
  for (const auto& caso : casos) {
    TExecucaoEstudo execucao(LerEstudo(std::string(ORV_SOURCE_DIR) + "/examples/lowdisc.study"));
    std::vector<std::string> log;
    execucao.OnLog = [&](const std::string& linha) { log.push_back(linha); };
    execucao.OnParar = [&] { return caso.parar; };
    execucao.Executar(false, TOptStatus());
    EXPECT_EQ(execucao.Avaliador().NumAvaliacoesUnicas(), caso.parar ? 0 : 64);
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.back(), caso.linha);
  }
}

// A resumed analysis counts the plan's designs that the stopped run evaluated without building
// and sending them again: only the rest reach the evaluation, in as few batches as they fill, and
// the record ends as an unbroken run's does. A record that is not the plan's first designs in its
// order (the plan compares them at their places) ends with the plan's designs it lacks, in the
// plan's order, as any record does; a record holding a design the plan does not make is another
// plan's, and is refused.
TEST(HostRun, AResumedAnalysisSendsOnlyThePlansDesignsNotEvaluatedYet) {
  TSetupGlobal estudo = LerEstudo(std::string(ORV_SOURCE_DIR) + "/examples/lowdisc.study");
  estudo.SetPropriedadeValor("PlanLowDisc", "NumeroPontos", TVetorStr{"1000"});
  for (int n = 1; n <= 2; ++n) estudo.SetPropriedadeValor("VariavelComum", n, "Resolucao", TVetorStr{"0.0001"});
  std::vector<TSolucaoItem> inteira, parada;
  {
    TExecucaoEstudo execucao(estudo);
    execucao.Executar(false, TOptStatus());
    inteira = execucao.Avaliador().Historico();
  }
  {
    TExecucaoEstudo execucao(estudo);
    execucao.OnParar = [&] { return execucao.Avaliador().NumAvaliacoesUnicas() >= 768; };
    execucao.Executar(false, TOptStatus());
    parada = execucao.Avaliador().Historico();
  }
  ASSERT_EQ(inteira.size(), 1000u);
  ASSERT_EQ(parada.size(), 768u);  // three batches of 256

  const struct {
    const char* registro;
    int trocado;  // a design swapped with the next one, -1 for none
    int estranho;  // a design replaced by one the plan does not make, -1 for none
    int lotes;  // from the first design of the plan that the record lacks
    int novos;  // -1: the resume is refused
  } casos[] = {{"the plan's first designs", -1, -1, 1, 232},
               {"two designs swapped", 10, -1, 1, 232},
               {"a design the plan does not make", -1, 4, 0, -1}};
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.registro);
    std::vector<TSolucaoItem> registro = parada;
    if (caso.trocado >= 0) std::swap(registro[caso.trocado], registro[caso.trocado + 1]);
    if (caso.estranho >= 0) {
      registro[caso.estranho].X = TVetor{0.1234, 0.5678};
    }
    // What any resume ends with: the record, then the plan's designs it lacks in the plan's order.
    std::vector<std::vector<double>> esperado;
    for (const TSolucaoItem& s : registro) esperado.emplace_back(s.X.begin(), s.X.end());
    for (const TSolucaoItem& s : inteira)
      if (std::find(esperado.begin(), esperado.begin() + 768, std::vector<double>(s.X.begin(), s.X.end())) == esperado.begin() + 768)
        esperado.emplace_back(s.X.begin(), s.X.end());

    TExecucaoEstudo retomada(estudo);
    for (const TSolucaoItem& s : registro) retomada.Avaliador().Lembrar(s);
    int lotes = 0, novos = 0;
    retomada.Avaliador().OnLoteAvaliado = [&] { ++lotes; };
    retomada.Avaliador().OnNovaAvaliacao = [&](const TSolucaoItem&) { ++novos; };
    if (caso.novos < 0) {
      EXPECT_THROW(retomada.Executar(false, TOptStatus()), EEstudoInvalido);
      EXPECT_EQ(novos, 0);
      EXPECT_EQ(retomada.Avaliador().NumAvaliacoesUnicas(), 768);
      continue;
    }
    retomada.Executar(false, TOptStatus());
    EXPECT_EQ(lotes, caso.lotes);
    EXPECT_EQ(novos, caso.novos);
    EXPECT_EQ(retomada.Avaliador().NumAvaliacoesTotais(), 1000);
    const std::vector<TSolucaoItem> historico = retomada.Avaliador().Historico();
    ASSERT_EQ(historico.size(), esperado.size());
    for (std::size_t i = 0; i < historico.size(); ++i)
      EXPECT_EQ(std::vector<double>(historico[i].X.begin(), historico[i].X.end()), esperado[i]) << "design " << i + 1;
    // The designs the resume evaluated have the unbroken run's results.
    for (std::size_t i = 768; i < historico.size(); ++i) {
      const auto igual = std::find_if(inteira.begin(), inteira.end(), [&](const TSolucaoItem& s) { return IsVetorIgual(s.X, historico[i].X); });
      ASSERT_NE(igual, inteira.end());
      EXPECT_TRUE(IsVetorIgual(historico[i].Modelo().G, igual->Modelo().G)) << "design " << i + 1;
    }
  }
}

// A refused resume is told in the language of the run: the workbench gives its interface
// language, the command line English.
TEST(HostRun, ARefusedResumeIsToldInTheLanguageOfTheRun) {
  auto estudo = [](int pontos) {
    TSetupGlobal e = LerEstudo(std::string(ORV_SOURCE_DIR) + "/examples/lowdisc.study");
    e.Item[1].SetPropriedadeValor("NumeroPontos", TVetorStr{std::to_string(pontos)});
    return e;
  };
  FixarSemente(1);
  TExecucaoEstudo parada(estudo(64));
  parada.Executar(false, TOptStatus());
  std::vector<TSolucaoItem> registro = parada.Avaliador().Historico();
  registro.resize(12);
  const struct {
    int idioma;
    const char* texto;
  } casos[] = {
      {1, "não é possível retomar: o projeto 9 da execução interrompida não é um dos projetos do plano PlanLowDisc como está "
          "configurado agora; seus ajustes mudaram desde a interrupção. Retome com os ajustes com que a execução começou, ou "
          "execute o estudo em outra pasta"},
      {2, "impossible de reprendre : la conception 9 de l'exécution interrompue n'est pas une des conceptions du plan "
          "PlanLowDisc tel qu'il est réglé maintenant ; ses réglages ont changé depuis l'interruption. Reprenez avec les "
          "réglages du début de l'exécution, ou exécutez l'étude dans un autre dossier"},
      {3, "cannot resume: design 9 of the stopped run is not one of the designs of the plan PlanLowDisc as it is now set; its "
          "settings changed since the stop. Resume with the settings the run began with, or run the study into another folder"},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.idioma);
    // Asked for fewer designs than the stopped run evaluated, the plan lacks the last ones.
    TExecucaoEstudo retomada(estudo(8));
    retomada.Idioma = caso.idioma;
    for (const TSolucaoItem& s : registro) retomada.Avaliador().Lembrar(s);
    try {
      retomada.Executar(false, TOptStatus());
      ADD_FAILURE() << "the resume went on";
    } catch (const EEstudoInvalido& erro) {
      EXPECT_EQ(std::string(erro.what()), caso.texto);
    }
  }
}

// A plan whose settings changed between a stop and the resume goes on only when every design the
// stopped run evaluated is one of its designs (a plan of the same sequence asked for more), and
// then ends as an unbroken run of the new settings; a plan of other designs is refused before it
// evaluates any, so that the history never holds the designs of two plans.
TEST(HostRun, APlanResumedWithOtherSettingsGoesOnOnlyWhenItHoldsTheStoppedRunsDesigns) {
  auto estudo = [](const char* plano, int pontos) {
    TSetupGlobal e = LerEstudo(std::string(ORV_SOURCE_DIR) + "/examples/lowdisc.study");
    TSetupItem& item = e.Item[1];
    item.ID = plano;
    item.SetPropriedadeValor("ID", TVetorStr{plano});
    item.SetPropriedadeValor("NomeDLL", TVetorStr{std::string(plano) + ".dll"});
    item.SetPropriedadeValor("NumeroPontos", TVetorStr{std::to_string(pontos)});
    return e;
  };
  auto executar = [](const TSetupGlobal& e, int semente, const std::vector<TSolucaoItem>& registro) {
    FixarSemente(semente);
    auto execucao = std::make_unique<TExecucaoEstudo>(e);
    for (const TSolucaoItem& s : registro) execucao->Avaliador().Lembrar(s);
    execucao->Executar(false, TOptStatus());
    return execucao;
  };
  const struct {
    const char* oque;
    const char* plano;
    int pontos, semente;  // the stopped run's
    int pontosDepois, sementeDepois;  // the resume's
    bool recusado;
  } casos[] = {
      {"a low-discrepancy plan asked for more designs", "PlanLowDisc", 64, 1, 100, 1, false},
      {"a low-discrepancy plan asked for fewer designs than were evaluated", "PlanLowDisc", 64, 1, 8, 1, true},
      {"a level plan as it was", "PlanLevels", 20, 1, 20, 1, false},
      {"a level plan asked for more designs, so of other levels", "PlanLevels", 20, 1, 30, 1, true},
      {"a random plan asked for more designs", "PlanChance", 30, 5, 40, 5, false},
      {"a random plan drawn from another seed", "PlanChance", 30, 5, 30, 6, true},
  };
  constexpr std::size_t kParados = 12;
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.oque);
    std::vector<TSolucaoItem> registro = executar(estudo(caso.plano, caso.pontos), caso.semente, {})->Avaliador().Historico();
    ASSERT_GT(registro.size(), kParados);
    registro.resize(kParados);
    const TSetupGlobal depois = estudo(caso.plano, caso.pontosDepois);
    if (caso.recusado) {
      FixarSemente(caso.sementeDepois);
      TExecucaoEstudo retomada(depois);
      for (const TSolucaoItem& s : registro) retomada.Avaliador().Lembrar(s);
      int novos = 0;
      retomada.Avaliador().OnNovaAvaliacao = [&](const TSolucaoItem&) { ++novos; };
      try {
        retomada.Executar(false, TOptStatus());
        ADD_FAILURE() << "the resume went on";
      } catch (const EEstudoInvalido& erro) {
        EXPECT_NE(std::string(erro.what()).find("is not one of the designs of the plan " + std::string(caso.plano)), std::string::npos)
            << erro.what();
      }
      EXPECT_EQ(novos, 0);
      EXPECT_EQ(retomada.Avaliador().NumAvaliacoesUnicas(), static_cast<int>(kParados));
      continue;
    }
    const auto inteira = executar(depois, caso.sementeDepois, {});
    const auto retomada = executar(depois, caso.sementeDepois, registro);
    EXPECT_EQ(EntradasDoHistorico(*retomada), EntradasDoHistorico(*inteira));
  }
}

// Several analyses at once: the host's analysis slots (worker processes holding their own
// solvers) give the same record as one slot, fail a design alone when its solver fails or its
// slot dies, and stop and resume as a run in one slot does.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <cmath>
#include <thread>

#include "framework/Random.h"
#include "framework/clFileVetorStr.h"
#include "framework/clRegional.h"
#include "host/hostcore/ExecucaoEstudo.h"
#include "host/hostcore/RegistroExecucao.h"
#include "host/hostcore/SlotsAnalise.h"
#include "platform/Paths.h"
#include "platform/TempFolder.h"
#include "host/hostcore/VerificacaoEstudo.h"
#include "tests/host/EstudoBox.h"
#include "tests/host/ProgramaOrvalis.h"
#include "tests/support/TestEnvironment.h"

using namespace hostcore;
using namespace programa_orvalis;

namespace {

TSetupGlobal Exemplo(const std::string& nome) { return VerificarEstudo(LerEstudo(kExemplos + nome)).estudo; }

// The study with its solvers (in file order) replaced by pSolvers, and its optimiser's or
// process's settings changed.
TSetupGlobal Com(TSetupGlobal estudo, const std::vector<TSetupItem>& pSolvers,
                 std::initializer_list<std::tuple<const char*, const char*, const char*>> ajustes = {}) {
  std::size_t n = 0;
  for (int i = 0; i < estudo.GetTotalItens() && n < pSolvers.size(); ++i)
    if (estudo.Item[i].ID == "EvalAlgebra") estudo.SubstituirItem(i, pSolvers[n++]);
  for (const auto& [item, propriedade, valor] : ajustes)
    for (TSetupItem& it : estudo.Item)
      if (it.ID == item) it.SetPropriedadeValor(propriedade, TVetorStr{valor});
  return VerificarEstudo(estudo).estudo;
}

// A finite-element solver run by the stand-in batch program: the macro's lines after the
// inputs, the inputs and outputs.
TSetupItem Console(const testsupport::ScratchFolder& dir, const std::string& nome, const std::string& macro, TVetorStr entradas,
                   TVetorStr saidas) {
  TSetupItem item = estudo_box::ItemRegistrado("Solver\\EvalStructural.dll", "EvalStructural");
  item.SetPropriedadeValor("Executavel", TVetorStr{std::string(ORV_FE_STANDIN)});
  item.SetPropriedadeValor("ArquivoEntrada", TVetorStr{dir.Write(nome + "/" + nome + ".mac", macro)});
  item.SetPropriedadeValor("Entrada", entradas);
  item.SetPropriedadeValor("Saida", saidas);
  return item;
}

TSetupItem Octave(const testsupport::ScratchFolder& dir, const std::string& script, TVetorStr entradas, TVetorStr saidas) {
  TSetupItem item = estudo_box::ItemRegistrado("Solver\\EvalNumOpen.dll", "EvalNumOpen");
  item.SetPropriedadeValor("Executavel", TVetorStr{platform::FindProgram("octave-cli")});
  item.SetPropriedadeValor("Input", TVetorStr{dir.Write("modelo.m", script)});
  item.SetPropriedadeValor("Entrada", entradas);
  item.SetPropriedadeValor("Saida", saidas);
  return item;
}

// The low-discrepancy example with a plan of 8 designs and an Octave model of f that runs
// pInicio first.
TSetupGlobal PlanoOctave(const testsupport::ScratchFolder& dir, const std::string& pInicio) {
  return Com(Exemplo("lowdisc.study"), {Octave(dir, pInicio + "f = (x - 0.3)^2 + (y - 0.7)^2;\n", {"X1>x", "X2>y"}, {"Y1>f"})},
             {{"PlanLowDisc", "NumeroPontos", "8"}});
}

// The run's record, design by design, as the run record writes it, and last the run's count of
// evaluations (the designs answered from the record too).
std::vector<std::string> Registro(const TSetupGlobal& estudo, int slots, std::vector<std::string>* log = nullptr) {
  FixarSemente(5);
  TExecucaoEstudo execucao(estudo, slots);
  EXPECT_EQ(execucao.NumSlots(), slots);
  std::vector<std::string> linhas;
  execucao.Avaliador().OnNovaAvaliacao = [&](const TSolucaoItem& s) { linhas.push_back(LinhaProjeto(s)); };
  if (log) execucao.OnLog = [&](const std::string& linha) { log->push_back(linha); };
  execucao.Executar(false, TOptStatus());
  linhas.push_back(std::to_string(execucao.Avaliador().NumAvaliacoesTotais()) + " evaluations");
  return linhas;
}

}  // namespace

// A plan and a genetic optimiser (which sends designs evaluated before again) with the formula
// solver sent to 1, 2 and 4 slots: the same record and the same count of evaluations.
TEST(AnalysisSlots, TheRecordIsTheSameWithOneTwoAndFourSlots) {
  const TSetupGlobal estudos[] = {Exemplo("lowdisc.study"), Com(Exemplo("paretogen.study"), {}, {{"SeekParetoGen", "Geracoes", "8"}})};
  for (const TSetupGlobal& estudo : estudos) {
    const std::vector<std::string> um = Registro(estudo, 1);
    ASSERT_GT(um.size(), 50u);
    for (int slots : {2, 4}) EXPECT_EQ(Registro(estudo, slots), um) << slots << " slots";
  }
}

namespace {

// The low-discrepancy example with its plan replaced by the registered item of pPlano, with
// pAjustes (property and its value lines).
TSetupGlobal ComPlano(const std::string& pPlano, std::initializer_list<std::pair<const char*, TVetorStr>> pAjustes) {
  TSetupGlobal estudo = Exemplo("lowdisc.study");
  TSetupItem plano = estudo_box::ItemRegistrado("DOE\\" + pPlano + ".dll", pPlano);
  for (const auto& [propriedade, valor] : pAjustes) plano.SetPropriedadeValor(propriedade, valor);
  estudo.SubstituirItem("PlanLowDisc", plano);
  return VerificarEstudo(estudo).estudo;
}

// The best designs of a run, as the record writes them.
std::vector<std::string> Otimo(const TExecucaoEstudo& pExecucao) {
  std::vector<std::string> linhas;
  for (const TSolucaoItem& s : pExecucao.Otimo()) linhas.push_back(LinhaProjeto(s));
  return linhas;
}

}  // namespace

// Every driver (the plans, the response surface and each optimiser), small, with its designs sent
// to 1, 2, 4 and 16 slots from the same seed: the same designs in the same order with the same
// results, the same count of evaluations and the same best designs.
TEST(AnalysisSlots, EveryDriverGivesTheSameRunWithAnyNumberOfSlots) {
  struct TCaso {
    const char* nome;
    TSetupGlobal estudo;
  } casos[] = {
      {"PlanLowDisc", Com(Exemplo("lowdisc.study"), {}, {{"PlanLowDisc", "NumeroPontos", "20"}})},
      {"PlanChance", ComPlano("PlanChance", {{"NumeroPontos", TVetorStr{"20"}}})},
      {"PlanLevels", ComPlano("PlanLevels", {{"NumeroPontos", TVetorStr{"9"}}})},
      {"PlanManual", ComPlano("PlanManual", {{"NumeroPontos", TVetorStr{"4"}},
                                             {"Pontos", TVetorStr{"{", "0.1", "0.2", "}", "{", "0.9", "0.8", "}", "{", "0.1", "0.2", "}",
                                                                  "{", "0.5", "0.5", "}"}}})},
      {"LayeredFit", Com(Exemplo("surface.study"), {}, {{"PlanLowDisc", "NumeroPontos", "20"}})},
      {"SeekHybrid", Com(Exemplo("hybrid.study"), {}, {{"SeekHybrid", "Geracoes", "4"}, {"SeekHybrid", "TamanhoPopulacao", "10"}})},
      {"SeekParetoGen", Com(Exemplo("paretogen.study"), {}, {{"SeekParetoGen", "Geracoes", "4"}})},
      {"SeekRankGen", Com(Exemplo("zdt1.study"), {}, {{"SeekRankGen", "Geracoes", "3"}, {"SeekRankGen", "TamanhoPopulacao", "12"}})},
      {"SeekPolytope", Exemplo("polytope.study")},
      {"SeekTheta", Com(Exemplo("box.study"), {}, {{"SeekTheta", "CiclosConvergencia", "10"}})},
      {"SeekCorners", Exemplo("corners.study")},
  };
  for (const TCaso& caso : casos) {
    SCOPED_TRACE(caso.nome);
    std::vector<std::string> um, otimoUm;
    for (int slots : {1, 2, 4, 16}) {
      SCOPED_TRACE(slots);
      FixarSemente(5);
      TExecucaoEstudo execucao(caso.estudo, slots);
      ASSERT_EQ(execucao.NumSlots(), slots);
      std::vector<std::string> linhas;
      execucao.Avaliador().OnNovaAvaliacao = [&](const TSolucaoItem& s) { linhas.push_back(LinhaProjeto(s)); };
      execucao.Executar(false, TOptStatus());
      linhas.push_back(std::to_string(execucao.Avaliador().NumAvaliacoesTotais()) + " evaluations, " +
                       std::to_string(execucao.Avaliador().NumAvaliacoesUnicas()) + " designs, " +
                       std::to_string(execucao.Avaliador().NumFalhas()) + " failed");
      if (slots == 1) {
        um = linhas;
        otimoUm = Otimo(execucao);
        EXPECT_GT(um.size(), 1u);
        EXPECT_FALSE(otimoUm.empty());
      } else {
        EXPECT_EQ(linhas, um);
        EXPECT_EQ(Otimo(execucao), otimoUm);
      }
    }
  }
}

// The console (finite-element) and Octave solvers in two slots: each slot has its own solver
// instance and the results are those of one slot.
TEST(AnalysisSlots, ConsoleAndOctaveSolversRunInTwoSlots) {
  testsupport::ScratchFolder dir;
  const TSetupGlobal lowdisc = Com(Exemplo("lowdisc.study"), {}, {{"PlanLowDisc", "NumeroPontos", "16"}});
  const TSetupGlobal estudos[] = {
      Com(lowdisc, {Console(dir, "quadrado", "*SET,a,x-0.3\n*SET,b,y-0.7\n*SET,a2,a*a\n*SET,b2,b*b\n*SET,f,a2+b2\n*WRITE,f.txt,f\n",
                            {"X1>x", "X2>y"}, {"Y1>f.txt"})}),
      Com(lowdisc, {Octave(dir, "f = (x - 0.3)^2 + (y - 0.7)^2;\n", {"X1>x", "X2>y"}, {"Y1>f"})})};
  for (const TSetupGlobal& estudo : estudos) {
    std::vector<std::string> log;
    const std::vector<std::string> dois = Registro(estudo, 2, &log);
    EXPECT_EQ(dois, Registro(estudo, 1)) << testing::PrintToString(log);
    EXPECT_FALSE(dois.empty());
  }
}

// In two slots, an Octave model that fails some designs, kills its own Octave in others and its
// slot's process in others: each such design is recorded failed, with its reason, and every other
// design is evaluated.
TEST(AnalysisSlots, AFailingOrDyingSolverFailsItsDesignAlone) {
  testsupport::ScratchFolder dir;
  const std::string script =
      "if x < 0.2\n  error('projeto recusado');\nend\n"
      "if x > 0.85\n  kill(getppid(), 9);\nelseif x > 0.7\n  kill(getpid(), 9);\nend\n"
      "f = (x - 0.3)^2 + (y - 0.7)^2;\n";
  const TSetupGlobal estudo = Com(Exemplo("lowdisc.study"), {Octave(dir, script, {"X1>x", "X2>y"}, {"Y1>f"})},
                                  {{"PlanLowDisc", "NumeroPontos", "24"}});
  TExecucaoEstudo execucao(estudo, 2);
  std::vector<std::string> log;
  execucao.OnLog = [&](const std::string& linha) { log.push_back(linha); };
  execucao.Executar(false, TOptStatus());
  const std::vector<TSolucaoItem> projetos = execucao.Avaliador().Historico();
  ASSERT_EQ(projetos.size(), 24u);
  int porFaixa[4] = {};
  for (const TSolucaoItem& p : projetos) {
    const double x = p.X[0], y = p.X[1];
    const int faixa = x < 0.2 ? 0 : x > 0.85 ? 1 : x > 0.7 ? 2 : 3;
    ++porFaixa[faixa];
    EXPECT_EQ(p.Modelo().OcorreuErro, faixa != 3) << x;
    if (faixa == 3) {
      EXPECT_DOUBLE_EQ(p.Modelo().Y[0], (x - 0.3) * (x - 0.3) + (y - 0.7) * (y - 0.7));
    }
  }
  for (int n : porFaixa) EXPECT_GT(n, 0);
  EXPECT_EQ(execucao.Avaliador().NumFalhas(), 24 - porFaixa[3]);
  EXPECT_NE(testing::PrintToString(log).find("projeto recusado"), std::string::npos);
}

// A slot that a model ends is told in the run's language: the workbench shows the first failure
// of a run whose every design failed.
TEST(AnalysisSlots, ASlotThatEndedIsToldInTheLanguageOfTheRun) {
  testsupport::ScratchFolder dir;
  const TSetupGlobal estudo = Com(Exemplo("lowdisc.study"), {Octave(dir, "kill(getppid(), 9);\nf = x + y;\n", {"X1>x", "X2>y"}, {"Y1>f"})},
                                  {{"PlanLowDisc", "NumeroPontos", "2"}});
  const struct {
    int idioma;
    const char *inicio, *fim;
  } casos[] = {
      {1, "a análise simultânea ", " terminou com o sinal 9"},
      {2, "l'analyse simultanée ", " s'est terminée par le signal 9"},
      {3, "analysis slot ", " ended by signal 9"},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.idioma);
    TExecucaoEstudo execucao(estudo, 2);
    execucao.Idioma = caso.idioma;
    execucao.Executar(false, TOptStatus());
    EXPECT_EQ(execucao.Avaliador().NumFalhas(), 2);
    const std::string falha = execucao.Avaliador().PrimeiraFalha();
    EXPECT_EQ(falha.rfind(caso.inicio, 0), 0u) << falha;
    EXPECT_TRUE(falha.size() > std::strlen(caso.fim) && falha.substr(falha.size() - std::strlen(caso.fim)) == caso.fim) << falha;
  }
}

// A plan stopped while one design hangs in its slot: the designs recorded by then are the run's
// evaluations, and those under way or back after the hung one, which the stop leaves unrecorded,
// are not counted, in the run's count and in the log's count of the plan's designs evaluated.
TEST(AnalysisSlots, AStopCountsOnlyTheDesignsRecorded) {
  testsupport::ScratchFolder dir;
  TExecucaoEstudo execucao(PlanoOctave(dir, "if x > 0.6\n  pause(600);\nend\n"), 2);
  std::vector<std::string> log;
  execucao.OnLog = [&](const std::string& linha) { log.push_back(linha); };
  // Stopped once a design is recorded and the slots have had time to finish all they can.
  std::chrono::steady_clock::time_point primeiro{};
  execucao.OnParar = [&] {
    if (execucao.Avaliador().NumAvaliacoesUnicas() == 0) return false;
    if (primeiro == std::chrono::steady_clock::time_point{}) primeiro = std::chrono::steady_clock::now();
    return std::chrono::steady_clock::now() - primeiro > std::chrono::seconds(2);
  };
  execucao.Executar(false, TOptStatus());
  const std::vector<TSolucaoItem> projetos = execucao.Avaliador().Historico();
  ASSERT_GE(projetos.size(), 1u);
  ASSERT_LT(projetos.size(), 8u);
  EXPECT_EQ(execucao.Avaliador().NumAvaliacoesUnicas(), static_cast<int>(projetos.size()));
  EXPECT_EQ(execucao.Avaliador().NumAvaliacoesTotais(), static_cast<int>(projetos.size()));
  ASSERT_FALSE(log.empty());
  EXPECT_EQ(log.back(), "Avaliação do plano interrompida: " + std::to_string(projetos.size()) + " de 8 projeto" +
                            (projetos.size() == 1 ? " avaliado" : "s avaliados") + " (PlanLowDisc)");
}

// A stop asked while the host's own process evaluates a batch of slow designs (one slot, an Octave
// model of 0.3 s a design) takes effect after the design under way, as in the slots: before, the
// batch went on to its end (a plan's batch of 256 such designs held a stop for over a minute).
TEST(AnalysisSlots, AStopInTheHostsOwnProcessEndsTheBatchAfterTheDesignUnderWay) {
  testsupport::ScratchFolder dir;
  TExecucaoEstudo execucao(PlanoOctave(dir, "pause(0.3);\n"), 1);
  std::vector<std::string> log;
  execucao.OnLog = [&](const std::string& linha) { log.push_back(linha); };
  execucao.OnParar = [&] { return execucao.Avaliador().NumAvaliacoesUnicas() > 0; };
  execucao.Executar(false, TOptStatus());
  const int projetos = execucao.Avaliador().NumAvaliacoesUnicas();
  EXPECT_EQ(projetos, 1);
  EXPECT_EQ(execucao.Avaliador().NumAvaliacoesTotais(), projetos);
  ASSERT_FALSE(log.empty());
  EXPECT_EQ(log.back(), "Avaliação do plano interrompida: 1 de 8 projeto avaliado (PlanLowDisc)");
}

// The finite-element solver in two slots whose batch program fails every design with x >= 0.5
// (exit code 1 after its result): each failure replaces its slot, the first slot too, yet every
// design runs in its own iteration folder inside the one process folder that the first slot
// opened (a replaced first slot once opened a second process folder of its own).
TEST(AnalysisSlots, AReplacedSlotKeepsToTheRunsProcessFolder) {
  testsupport::ScratchFolder dir;
  const TSetupGlobal estudo =
      Com(Exemplo("lowdisc.study"),
          {Console(dir, "falha", "*SET,f,x+y\n*WRITE,f.txt,f\n*SET,c,x*2\n/EXIT,c\n", {"X1>x", "X2>y"}, {"Y1>f.txt"})},
          {{"PlanLowDisc", "NumeroPontos", "16"}});
  TExecucaoEstudo execucao(estudo, 2);
  execucao.Executar(false, TOptStatus());
  const std::vector<TSolucaoItem> projetos = execucao.Avaliador().Historico();
  ASSERT_EQ(projetos.size(), 16u);
  int falhas = 0;
  for (const TSolucaoItem& p : projetos) {
    EXPECT_EQ(p.Modelo().OcorreuErro, p.X[0] >= 0.5) << p.X[0];
    falhas += p.Modelo().OcorreuErro ? 1 : 0;
  }
  ASSERT_GE(falhas, 4);
  std::vector<std::string> processos, iteracoes;
  for (const auto& e : std::filesystem::directory_iterator(dir.Path() + "falha/"))
    if (e.is_directory()) processos.push_back(e.path().filename().string());
  ASSERT_EQ(processos, std::vector<std::string>{"Optimization-01"});
  for (const auto& e : std::filesystem::directory_iterator(dir.Path() + "falha/Optimization-01/")) iteracoes.push_back(e.path().filename().string());
  EXPECT_EQ(iteracoes.size(), projetos.size());
}

// The finite-element solver keeps each design's input macro in an iteration folder named by the
// design's number: in one slot (the host's own process) as in two, every design of the plan has
// its own folder, named by its number in the record, holding its own inputs (in one slot every
// design once went to folder 00000, each emptying it for the next).
TEST(AnalysisSlots, EachDesignKeepsItsOwnIterationFolderWithAnyNumberOfSlots) {
  for (int slots : {1, 2}) {
    SCOPED_TRACE(slots);
    testsupport::ScratchFolder dir;
    const TSetupGlobal estudo = Com(Exemplo("lowdisc.study"), {Console(dir, "f", "*SET,f,x+y\n*WRITE,f.txt,f\n", {"X1>x", "X2>y"}, {"Y1>f.txt"})},
                                    {{"PlanLowDisc", "NumeroPontos", "6"}});
    TExecucaoEstudo execucao(estudo, slots);
    ASSERT_EQ(execucao.NumSlots(), slots);
    execucao.Executar(false, TOptStatus());
    const std::vector<TSolucaoItem> projetos = execucao.Avaliador().Historico();
    ASSERT_EQ(projetos.size(), 6u);
    std::vector<std::string> pastas, esperadas;
    for (const auto& e : std::filesystem::directory_iterator(dir.Path() + "f/Optimization-01/")) pastas.push_back(e.path().filename().string());
    std::sort(pastas.begin(), pastas.end());
    auto nome = [](int numero) {
      char texto[16];
      std::snprintf(texto, sizeof texto, "%05d", numero);
      return std::string(texto);
    };
    for (const TSolucaoItem& p : projetos) esperadas.push_back(nome(p.ID));
    ASSERT_EQ(pastas, esperadas);
    for (const TSolucaoItem& p : projetos) {
      const std::string pasta = dir.Path() + "f/Optimization-01/" + nome(p.ID) + "/";
      const TVetorStr macro = CarregarVetorStr(pasta + "f-" + nome(p.ID) + ".mac", false);
      EXPECT_NE(std::find(macro.begin(), macro.end(), "*SET,x," + FloatToTexto(p.X[0])), macro.end()) << pasta;
    }
  }
}

namespace {

// Paretogen's study (a genetic optimiser) with its first formula evaluated by the stand-in
// finite-element program (its second stays a formula, evaluated in the slots with it), in pSlots
// slots; written as a study file. Each run of the program adds a line to f1/execucoes.txt.
std::string EstudoConsole(const testsupport::ScratchFolder& dir, int pSlots) {
  const TSetupGlobal estudo = Com(Exemplo("paretogen.study"), {Console(dir, "f1", "*SET,f,x*x\n*WRITE,f1.txt,f\n*WRITE,../../execucoes.txt,1\n", {"X1>x"}, {"Y1>f1.txt"})},
                                  {{"SeekParetoGen", "Geracoes", "3"}, {"SeekParetoGen", "TamanhoPopulacao", "12"}, {"Otimizacao", "Paralelismo", std::to_string(pSlots).c_str()}});
  const std::string arquivo = dir.Path() + "console" + std::to_string(pSlots) + ".study";
  SalvarVetorStr(estudo.ExportToVetorStr(), arquivo, true);
  return arquivo;
}

std::vector<std::string> Projetos(const std::string& pasta) {
  std::vector<std::string> projetos;
  LerRegistro(Ler(pasta + "evaluations.txt"), [&](TSolucaoItem&& s) { projetos.push_back(LinhaProjeto(s)); });
  return projetos;
}

// The processes whose parent is pPai.
std::vector<int> Filhos(int pPai) {
  std::vector<int> filhos;
  for (const auto& entrada : std::filesystem::directory_iterator("/proc")) {
    const std::string nome = entrada.path().filename().string();
    if (nome.find_first_not_of("0123456789") != std::string::npos) continue;
    std::string stat = Ler(entrada.path().string() + "/stat");
    const std::size_t fecha = stat.rfind(')');
    if (fecha == std::string::npos) continue;
    int ppid = 0;
    char estado = 0;
    if (std::sscanf(stat.c_str() + fecha + 1, " %c %d", &estado, &ppid) == 2 && ppid == pPai) filhos.push_back(std::stoi(nome));
  }
  return filhos;
}

bool Vivo(int pid) { return ::kill(pid, 0) == 0 && Ler("/proc/" + std::to_string(pid) + "/stat").find(") Z") == std::string::npos; }

}  // namespace

// `orvalis run` with four slots, stopped in its second generation: Ctrl-C ends every slot within a
// second, and the resumed run ends with the record of a run never stopped; so does SIGTERM, which
// a batch system sends to end a job (its default ended the host alone, and what the slots'
// programs had started in the background went on running); kill -9 of the host
// takes its slots with it; a full disk stops the run with one message, and its resume ends alike.
TEST(AnalysisSlots, OrvalisRunStopsAndResumesWithFourSlots) {
  using Relogio = std::chrono::steady_clock;
  testsupport::ScratchFolder dir;
  const std::string estudo = EstudoConsole(dir, 4);
  // The batch program's runs so far: every new design is one, a design answered from the record none.
  auto execucoes = [&] { return Contar(Ler(dir.Path() + "f1/execucoes.txt"), "\n"); };
  std::string texto;
  ASSERT_EQ(Executar({"run", estudo, "--out", dir.Path() + "inteiro/", "--seed", "3", "--quiet"}, texto), 0) << texto;
  const std::vector<std::string> inteiro = Projetos(dir.Path() + "inteiro/");
  ASSERT_GT(inteiro.size(), 30u);
  EXPECT_EQ(execucoes(), static_cast<int>(inteiro.size()));

  constexpr int kVezes = testsupport::kTimeSlack;
  for (int sinal : {SIGINT, SIGTERM, SIGKILL}) {
    SCOPED_TRACE(sinal);
    const std::string pasta = dir.Path() + "parado" + std::to_string(sinal) + "/";
    platform::Pipe saida;
    auto processo = Iniciar({"run", estudo, "--out", pasta, "--seed", "3", "--quiet"}, saida);
    ASSERT_TRUE(processo);
    // The first generation's 12 designs recorded and some of the second's: its batch is under way.
    const auto limite = Relogio::now() + std::chrono::seconds(60);
    while (Contar(Ler(pasta + "evaluations.txt"), "\nd ") < 15 && Relogio::now() < limite)
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    const std::vector<int> slots = Filhos(processo->Pid());
    EXPECT_EQ(slots.size(), 4u);
    const auto antes = Relogio::now();
    ::kill(processo->Pid(), sinal);
    const auto fim = antes + kVezes * std::chrono::seconds(2);
    auto algumVivo = [&] { return std::any_of(slots.begin(), slots.end(), Vivo); };
    while (algumVivo() && Relogio::now() < fim) std::this_thread::sleep_for(std::chrono::milliseconds(2));
    EXPECT_LT(Relogio::now() - antes, kVezes * std::chrono::seconds(1)) << "a slot outlived the stop by a second";
    ASSERT_TRUE(processo->Wait(5000));
    EXPECT_LT(Relogio::now() - antes, kVezes * std::chrono::milliseconds(1500));
    EXPECT_EQ(processo->ExitCode(), sinal == SIGKILL ? 128 + SIGKILL : 3) << saida.ReadAvailable();
    const std::size_t gravados = Projetos(pasta).size();
    EXPECT_GT(gravados, 12u);
    EXPECT_LT(gravados, inteiro.size());
    std::string retomada;
    const int antesDaRetomada = execucoes();
    ASSERT_EQ(Executar({"run", estudo, "--out", pasta, "--seed", "3", "--quiet", "--resume"}, retomada), 0) << retomada;
    EXPECT_EQ(Projetos(pasta), inteiro);
    // The recorded designs went to no slot again: the resume ran the program for the rest only.
    EXPECT_EQ(execucoes() - antesDaRetomada, static_cast<int>(inteiro.size() - gravados));
  }

  // The test hook makes the results files behave as a disk with that many bytes free.
  const std::string cheio = dir.Path() + "cheio/";
  ::setenv("ORVALIS_TEST_DISK_BYTES", "3000", 1);
  const int status = Executar({"run", estudo, "--out", cheio, "--seed", "3", "--quiet"}, texto);
  ::unsetenv("ORVALIS_TEST_DISK_BYTES");
  EXPECT_EQ(status, 1) << texto;
  EXPECT_NE(texto.find("No space left on device"), std::string::npos) << texto;
  EXPECT_EQ(Contar(texto, "cannot write"), 1) << texto;
  ASSERT_EQ(Executar({"run", estudo, "--out", cheio, "--seed", "3", "--quiet", "--resume"}, texto), 0) << texto;
  EXPECT_EQ(Projetos(cheio), inteiro);
}

// `orvalis run` of the corners method in two slots, whose second batch (the four corners) has a
// first design of 2 s, two quick ones and a last one that hangs: once the first is back the three
// are recorded together, and the record on disk holds them while the last one still runs, so
// kill -9 then loses none of them (the two quick ones stayed in the record's buffer until the next
// design came, and a resume evaluated them again).
TEST(AnalysisSlots, ADesignRecordedWhileOthersRunIsOnDiskBeforeTheNextOneComesBack) {
  using Relogio = std::chrono::steady_clock;
  testsupport::ScratchFolder dir;
  // u = (x + 5) / 10 and v = (y + 5) / 10: sleeps 60 (uv)^8 + 2 ((1 - u)(1 - v))^8 seconds, so the
  // centre (0, 0) and the corners (-5, 5), (5, -5) are quick, (-5, -5) takes 2 s and (5, 5) 60 s.
  const std::string macro =
      "*SET,u,x+5\n*SET,u,u/10\n*SET,v,y+5\n*SET,v,v/10\n*SET,p,u*v\n*SET,p,p*p\n*SET,p,p*p\n*SET,p,p*p\n*SET,h,p*60\n"
      "*SET,q,1-u\n*SET,r,1-v\n*SET,w,q*r\n*SET,w,w*w\n*SET,w,w*w\n*SET,w,w*w\n*SET,w,w*2\n*SET,s,h+w\n*SLEEP,s\n"
      "*SET,a,x*x\n*SET,c,y*y\n*SET,f,a+c\n*WRITE,f.txt,f\n*WRITE,../../execucoes.txt,x\n";
  const TSetupGlobal estudo = Com(Exemplo("corners.study"), {Console(dir, "f", macro, {"X1>x", "X2>y"}, {"Y1>f.txt"})},
                                  {{"Otimizacao", "Paralelismo", "2"}});
  const std::string arquivo = dir.Path() + "corners.study";
  SalvarVetorStr(estudo.ExportToVetorStr(), arquivo, true);
  const std::string pasta = dir.Path() + "resultados/";
  platform::Pipe saida;
  auto processo = Iniciar({"run", arquivo, "--out", pasta, "--seed", "1", "--quiet"}, saida);
  ASSERT_TRUE(processo);
  // The centre, the two quick corners and the 2 s one have run.
  const auto limite = Relogio::now() + std::chrono::seconds(30);
  while (Contar(Ler(dir.Path() + "f/execucoes.txt"), "\n") < 4 && Relogio::now() < limite)
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  ASSERT_EQ(Contar(Ler(dir.Path() + "f/execucoes.txt"), "\n"), 4) << saida.ReadAvailable();
  // Given a moment, the record on disk holds all four while the last corner hangs.
  const auto espera = Relogio::now() + std::chrono::seconds(5);
  while (Contar(Ler(pasta + "evaluations.txt"), "\nd ") < 4 && Relogio::now() < espera)
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  ::kill(processo->Pid(), SIGKILL);
  ASSERT_TRUE(processo->Wait(5000));
  std::vector<std::pair<double, double>> entradas;
  LerRegistro(Ler(pasta + "evaluations.txt"), [&](TSolucaoItem&& s) { entradas.emplace_back(s.X[0], s.X[1]); });
  std::sort(entradas.begin(), entradas.end());
  EXPECT_EQ(entradas, (std::vector<std::pair<double, double>>{{-5, -5}, {-5, 5}, {0, 0}, {5, -5}}));
}

// kill -9 of `orvalis run` leaves its two slots' temporary folders (the host removes them when a
// slot ends, and it was killed): the next run in the same temporary folder, the resume, removes
// them, and leaves none of its own.
TEST(AnalysisSlots, TheSlotsFoldersOfAKilledRunAreRemovedByTheNextRun) {
  using Relogio = std::chrono::steady_clock;
  testsupport::ScratchFolder dir, temporaria;
  const TSetupGlobal estudo = Com(Exemplo("paretogen.study"), {Console(dir, "f1", "*SLEEP,0.2\n*SET,f,x*x\n*WRITE,f1.txt,f\n", {"X1>x"}, {"Y1>f1.txt"})},
                                  {{"SeekParetoGen", "Geracoes", "2"}, {"SeekParetoGen", "TamanhoPopulacao", "8"}, {"Otimizacao", "Paralelismo", "2"}});
  const std::string arquivo = dir.Path() + "paretogen.study", pasta = dir.Path() + "resultados/";
  SalvarVetorStr(estudo.ExportToVetorStr(), arquivo, true);
  platform::Pipe saida;
  auto iniciar = [&](std::vector<std::string> argumentos) {
    platform::ProcessOptions opcoes;
    opcoes.argv = {testsupport::DistFolder() + "orvalis", "run", arquivo, "--out", pasta, "--seed", "3", "--quiet"};
    opcoes.argv.insert(opcoes.argv.end(), argumentos.begin(), argumentos.end());
    opcoes.environment = {"TMPDIR=" + temporaria.Path()};
    opcoes.stdoutFd = saida.WriteFd();
    opcoes.stderrFd = saida.WriteFd();
    return platform::Process::Start(opcoes);
  };
  auto pastasDeSlots = [&] {
    std::vector<std::string> pastas;
    const std::string privada = temporaria.Path() + "Orvalis-" + std::to_string(::getuid()) + "/";
    if (std::filesystem::exists(privada))
      for (const auto& e : std::filesystem::directory_iterator(privada))
        if (e.path().filename().string().rfind("slot-", 0) == 0) pastas.push_back(e.path().filename().string());
    return pastas;
  };
  auto morto = iniciar({});
  ASSERT_TRUE(morto);
  const auto limite = Relogio::now() + std::chrono::seconds(30);
  while (Contar(Ler(pasta + "evaluations.txt"), "\nd ") < 2 && Relogio::now() < limite)
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  ::kill(morto->Pid(), SIGKILL);
  ASSERT_TRUE(morto->Wait(5000));
  ASSERT_EQ(pastasDeSlots().size(), 2u) << saida.ReadAvailable();
  auto retomada = iniciar({"--resume"});
  ASSERT_TRUE(retomada);
  ASSERT_TRUE(retomada->Wait(60000));
  EXPECT_EQ(retomada->ExitCode(), 0) << saida.ReadAvailable();
  EXPECT_EQ(pastasDeSlots(), std::vector<std::string>{});
}

// Only the folder of a dead host is removed when a run makes its slots. A process id is known in
// its own process namespace only: a host in a container sharing the temporary folder has an id
// this process does not see, and it holds its folders locked (the test holds one so here). An
// entry of the name that is no folder is no slot's folder.
TEST(AnalysisSlots, OnlyTheUnlockedFolderOfAHostThatNoLongerExistsIsRemoved) {
  testsupport::ScratchFolder temporaria;
  const char* antes = ::getenv("TMPDIR");
  const std::string salvo = antes ? antes : "";
  ::setenv("TMPDIR", temporaria.Path().c_str(), 1);
  const std::string privada = platform::PrivateTempFolder();
  const pid_t filho = ::fork();
  if (filho == 0) ::_exit(0);
  ASSERT_GT(filho, 0);
  ::waitpid(filho, nullptr, 0);
  const std::string morto = "slot-" + std::to_string(filho) + "-";
  enum TTipo { kPasta, kPastaTravada, kArquivo, kLigacao };
  struct TCaso {
    std::string nome;
    TTipo tipo;
    bool fica;
  } casos[] = {
      {morto + "aaaaaa", kPasta, false},
      {morto + "bbbbbb", kPastaTravada, true},
      {morto + "cccccc", kArquivo, true},
      {morto + "dddddd", kLigacao, true},
      {"slot-" + std::to_string(::getpid()) + "-eeeeee", kPasta, true},
  };
  const std::string alvo = temporaria.Path() + "alvo";
  ASSERT_TRUE(platform::ForceDirectories(alvo));
  std::vector<int> travas;
  for (const TCaso& c : casos) {
    const std::string caminho = privada + c.nome;
    if (c.tipo == kArquivo) {
      temporaria.Write("Orvalis-" + std::to_string(::getuid()) + "/" + c.nome, "x");
    } else if (c.tipo == kLigacao) {
      ASSERT_EQ(::symlink(alvo.c_str(), caminho.c_str()), 0);
    } else {
      ASSERT_TRUE(platform::ForceDirectories(caminho + "/perfil"));
      if (c.tipo == kPastaTravada) {
        travas.push_back(::open(caminho.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        ASSERT_EQ(::flock(travas.back(), LOCK_EX | LOCK_NB), 0);
      }
    }
  }
  { TSlotsAnalise slots(TVetorStr(), 1); }
  for (const TCaso& c : casos) {
    struct stat st {};
    EXPECT_EQ(::lstat((privada + c.nome).c_str(), &st) == 0, c.fica) << c.nome;
  }
  EXPECT_TRUE(std::filesystem::is_directory(alvo));
  for (int trava : travas) ::close(trava);
  if (salvo.empty()) ::unsetenv("TMPDIR");
  else ::setenv("TMPDIR", salvo.c_str(), 1);
}

// A stop while the slots' batch programs hang ends the slots at once, and with them what those
// programs started (a helper, a worker), which the end of the slot alone left running.
TEST(AnalysisSlots, AStopEndsWhatTheSlotsProgramsStarted) {
  testsupport::ScratchFolder dir;
  const std::string filhos = dir.Path() + "filhos.txt";
  const std::string programa = dir.Write("programa.sh", "#!/bin/sh\nsleep 60 &\necho $! >> '" + filhos + "'\nwait\n");
  ASSERT_EQ(::chmod(programa.c_str(), 0755), 0);
  TSetupItem item = Console(dir, "m", "*SET,a,x\n", {"X1>x", "X2>y"}, {"Y1>f.txt"});
  item.SetPropriedadeValor("Executavel", TVetorStr{programa});
  TExecucaoEstudo execucao(Com(Exemplo("lowdisc.study"), {item}, {{"PlanLowDisc", "NumeroPontos", "8"}}), 2);
  // Stopped once both slots' programs have started their helpers.
  execucao.OnParar = [&] { return Contar(Ler(filhos), "\n") >= 2; };
  execucao.Executar(false, TOptStatus());
  std::vector<int> pids;
  for (const std::string& linha : CarregarVetorStr(filhos, false)) pids.push_back(std::stoi(linha));
  ASSERT_EQ(pids.size(), 2u);
  const auto fim = std::chrono::steady_clock::now() + std::chrono::seconds(2);
  while (std::any_of(pids.begin(), pids.end(), Vivo) && std::chrono::steady_clock::now() < fim)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  for (int pid : pids) EXPECT_FALSE(Vivo(pid)) << "sleep " << pid << " outlived its slot";
}

// The program keeps itself from being ended by the file size limit's signal, but the programs a
// run starts, in the host's own process or in a slot, get that signal's default: ignored there,
// a batch program under `ulimit -f` would go on past the limit with its results cut off.
TEST(AnalysisSlots, TheProgramsARunStartsAreEndedByTheFileSizeLimitAsUsual) {
  for (const int slots : {1, 2}) {
    SCOPED_TRACE(slots);
    testsupport::ScratchFolder dir;
    const std::string ignorados = dir.Path() + "ignorados.txt";
    const std::string programa = dir.Write("programa.sh", "#!/bin/sh\ngrep SigIgn /proc/self/status >> '" + ignorados + "'\necho 1 > f.txt\n");
    ASSERT_EQ(::chmod(programa.c_str(), 0755), 0);
    TSetupItem item = Console(dir, "m", "*SET,a,x\n", {"X1>x"}, {"Y1>f.txt"});
    item.SetPropriedadeValor("Executavel", TVetorStr{programa});
    const TSetupGlobal estudo = Com(Exemplo("paretogen.study"), {item},
                                    {{"SeekParetoGen", "Geracoes", "1"}, {"SeekParetoGen", "TamanhoPopulacao", "4"},
                                     {"Otimizacao", "Paralelismo", std::to_string(slots).c_str()}});
    const std::string arquivo = dir.Path() + "estudo.study";
    SalvarVetorStr(estudo.ExportToVetorStr(), arquivo, true);
    std::string texto;
    Executar({"run", arquivo, "--out", dir.Path() + "saida/", "--quiet"}, texto);
    const TVetorStr linhas = CarregarVetorStr(ignorados, false);
    ASSERT_GT(linhas.Length(), 0) << texto;
    for (const std::string& linha : linhas) {
      const unsigned long mascara = std::stoul(linha.substr(linha.find(':') + 1), nullptr, 16);
      EXPECT_EQ(mascara & (1ul << (SIGXFSZ - 1)), 0ul) << linha;
    }
  }
}

// A batch program that fails some designs (exit code 1), crashes on others (a signal) and hangs on
// others past the solver's time-out of 1 s: with 1, 2 and 4 slots the same designs fail, every
// other design has its own result, and no hung program is left running.
TEST(AnalysisSlots, FailingCrashingAndHungDesignsGiveTheSameRecordWithAnyNumberOfSlots) {
  testsupport::ScratchFolder dir;
  const std::string iniciados = dir.Path() + "iniciados.txt";
  const std::string programa = dir.Write(
      "programa.sh",
      "#!/bin/sh\n"
      "while [ $# -gt 0 ]; do [ \"$1\" = -i ] && macro=$2; shift; done\n"
      "x=$(sed -n 's/^\\*SET,x,//p' \"$macro\")\n"
      "y=$(sed -n 's/^\\*SET,y,//p' \"$macro\")\n"
      "echo $$ >> '" + iniciados + "'\n"
      "case $(awk -v x=\"$x\" 'BEGIN { print (x < 0.15) ? \"falha\" : (x < 0.3) ? \"queda\" : (x > 0.85) ? \"pendura\" : \"ok\" }') in\n"
      "  falha) exit 1 ;;\n"
      "  queda) kill -SEGV $$ ;;\n"
      "  pendura) exec sleep 60 ;;\n"
      "esac\n"
      "awk -v x=\"$x\" -v y=\"$y\" 'BEGIN { printf \"%.17g\\n\", (x - 0.3) * (x - 0.3) + y }' > f.txt\n");
  ASSERT_EQ(::chmod(programa.c_str(), 0755), 0);
  TSetupItem item = Console(dir, "m", "*SET,a,x\n", {"X1>x", "X2>y"}, {"Y1>f.txt"});
  item.SetPropriedadeValor("Executavel", TVetorStr{programa});
  item.SetPropriedadeValor("HasTimeOut", TVetorStr{"Sim"});
  item.SetPropriedadeValor("LimiteTimeOut", TVetorStr{"1"});
  const TSetupGlobal estudo = Com(Exemplo("lowdisc.study"), {item}, {{"PlanLowDisc", "NumeroPontos", "16"}});
  std::vector<std::string> um;
  for (int slots : {1, 2, 4}) {
    SCOPED_TRACE(slots);
    FixarSemente(5);
    TExecucaoEstudo execucao(estudo, slots);
    std::vector<std::string> registro, log;
    execucao.Avaliador().OnNovaAvaliacao = [&](const TSolucaoItem& s) { registro.push_back(LinhaProjeto(s)); };
    execucao.OnLog = [&](const std::string& linha) { log.push_back(linha); };
    execucao.Executar(false, TOptStatus());
    registro.push_back(std::to_string(execucao.Avaliador().NumAvaliacoesTotais()) + " evaluations");
    int porFaixa[4] = {};
    for (const TSolucaoItem& p : execucao.Avaliador().Historico()) {
      const double x = p.X[0], y = p.X[1];
      const int faixa = x < 0.15 ? 0 : x < 0.3 ? 1 : x > 0.85 ? 2 : 3;
      ++porFaixa[faixa];
      EXPECT_EQ(p.Modelo().OcorreuErro, faixa != 3) << x;
      if (faixa == 3) {
        EXPECT_DOUBLE_EQ(p.Modelo().Y[0], (x - 0.3) * (x - 0.3) + y) << x;
      }
    }
    for (int n : porFaixa) EXPECT_GT(n, 0);
    if (slots == 1) um = registro;
    else EXPECT_EQ(registro, um) << testing::PrintToString(log);
  }
  std::vector<int> pids;
  for (const std::string& linha : CarregarVetorStr(iniciados, false)) pids.push_back(std::stoi(linha));
  EXPECT_EQ(pids.size(), 3 * 16u);
  for (int pid : pids) EXPECT_FALSE(Vivo(pid)) << "program " << pid << " outlived its run";
}

// A solver's start that fails (the finite-element program is missing) reaches the run's log in one
// slot as in two: in one slot the solvers start in this process when the run is made, before its
// host connects the run's log, and the line was lost; each design then failed with "O Ansys não foi
// iniciado", which does not say why.
TEST(AnalysisSlots, ASolversStartReachesTheRunsLogWithOneSlotAsWithTwo) {
  testsupport::ScratchFolder dir;
  TSetupItem fe = Console(dir, "sem", "*SET,f,x\n*WRITE,f.txt,f\n", {"X1>x"}, {"Y1>f.txt"});
  fe.SetPropriedadeValor("Executavel", TVetorStr{dir.Path() + "sem-programa"});
  const TSetupGlobal estudo = Com(Exemplo("lowdisc.study"), {fe}, {{"PlanLowDisc", "NumeroPontos", "2"}});
  for (const int slots : {1, 2}) {
    std::vector<std::string> log;
    Registro(estudo, slots, &log);
    ASSERT_FALSE(log.empty()) << slots;
    EXPECT_NE(testing::PrintToString(log).find("Erro ao procurar executável do Ansys"), std::string::npos)
        << slots << " slots: " << testing::PrintToString(log);
  }
}

// A slot that ended while it waited for work (killed between two batches) is replaced, and the
// design that was handed to it, which never reached it, goes to a slot that evaluates it: it was
// recorded failed, "analysis slot 2 ended by signal 9", though no solver had seen it.
TEST(AnalysisSlots, ADesignHandedToASlotThatHadEndedIsEvaluatedElsewhere) {
  const TSetupGlobal estudo = Com(Exemplo("lowdisc.study"), {}, {{"PlanLowDisc", "NumeroPontos", "8"}});
  const std::vector<std::string> um = Registro(estudo, 1);
  FixarSemente(5);
  TExecucaoEstudo execucao(estudo, 2);
  std::vector<std::string> linhas;
  execucao.Avaliador().OnNovaAvaliacao = [&](const TSolucaoItem& s) { linhas.push_back(LinhaProjeto(s)); };
  // The slots are ready when the batch comes: one of them is killed then, before it gets a design.
  execucao.OnLoteSlots = [&](const TVetorSolucaoItem&) {
    const std::vector<int> slots = Filhos(::getpid());
    ASSERT_EQ(slots.size(), 2u);
    ::kill(slots[1], SIGKILL);
    const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (Vivo(slots[1]) && std::chrono::steady_clock::now() < limite) std::this_thread::sleep_for(std::chrono::milliseconds(2));
  };
  execucao.Executar(false, TOptStatus());
  linhas.push_back(std::to_string(execucao.Avaliador().NumAvaliacoesTotais()) + " evaluations");
  EXPECT_EQ(execucao.Avaliador().NumFalhas(), 0) << execucao.Avaliador().PrimeiraFalha();
  EXPECT_EQ(linhas, um);
}

// A stop asked while an optimiser's designs are evaluated (in the host's own process, in the
// middle of a batch) ends the run as a stop, not as a failure of the optimiser: the log tells no
// failure and nothing in English.
TEST(AnalysisSlots, AStopWhileAnOptimisersDesignsAreEvaluatedIsNoFailure) {
  for (const char* exemplo : {"box.study", "hybrid.study", "paretogen.study", "zdt1.study", "polytope.study", "corners.study"}) {
    SCOPED_TRACE(exemplo);
    FixarSemente(5);
    TExecucaoEstudo execucao(Exemplo(exemplo), 1);
    std::vector<std::string> log;
    execucao.OnLog = [&](const std::string& linha) { log.push_back(linha); };
    execucao.OnParar = [&] { return execucao.Avaliador().NumAvaliacoesTotais() >= 3; };
    execucao.Executar(false, TOptStatus());
    EXPECT_LT(execucao.Avaliador().NumAvaliacoesTotais(), 10);
    for (const std::string& linha : log) {
      EXPECT_EQ(linha.find("falhou"), std::string::npos) << linha;
      EXPECT_EQ(linha.find("stopped"), std::string::npos) << linha;
    }
  }
}

// `orvalis run` stopped by Ctrl-C or SIGTERM while a design waits on a program that hangs (it
// started a helper first), with the design in the host's own process and in two slots: the run
// stops cleanly within a second, the hung program and its helper are ended, and the resume ends
// with the record of a run never stopped. In the host's own process nothing looked at the stop
// while the design waited: the run was ended from outside as a phase that cannot stop cleanly,
// and the helper went on running.
TEST(AnalysisSlots, OrvalisRunStoppedWhileAProgramHangsStopsCleanlyAndResumes) {
  testsupport::ScratchFolder dir;
  // The program runs the stand-in batch program, except while the file "pendurar" exists: its
  // eleventh run then starts a helper and hangs, each writing its process id.
  const std::string execucoes = dir.Path() + "execucoes.txt", pendurar = dir.Path() + "pendurar";
  const std::string pendurados = dir.Path() + "pendurados.txt";
  const std::string programa = dir.Write(
      "programa.sh", "#!/bin/sh\nn=$(cat '" + execucoes + "' 2>/dev/null | wc -l)\necho $$ >> '" + execucoes + "'\n" +
                         "if [ -e '" + pendurar + "' ] && [ $n -ge 10 ]; then\n  sleep 600 &\n  echo $! >> '" + pendurados +
                         "'\n  echo $$ >> '" + pendurados + "'\n  exec sleep 600\nfi\nexec '" ORV_FE_STANDIN "' \"$@\"\n");
  ASSERT_EQ(::chmod(programa.c_str(), 0755), 0);
  auto estudo = [&](const char* slots) {
    TSetupItem item = Console(dir, "f1", "*SET,f,x*x\n*WRITE,f1.txt,f\n", {"X1>x"}, {"Y1>f1.txt"});
    item.SetPropriedadeValor("Executavel", TVetorStr{programa});
    const TSetupGlobal setup = Com(Exemplo("paretogen.study"), {item},
                                   {{"SeekParetoGen", "Geracoes", "3"}, {"SeekParetoGen", "TamanhoPopulacao", "12"}, {"Otimizacao", "Paralelismo", slots}});
    const std::string arquivo = dir.Path() + "estudo" + slots + ".study";
    SalvarVetorStr(setup.ExportToVetorStr(), arquivo, true);
    return arquivo;
  };
  std::string texto;
  ASSERT_EQ(Executar({"run", estudo("1"), "--out", dir.Path() + "inteiro/", "--seed", "3", "--quiet"}, texto), 0) << texto;
  const std::vector<std::string> inteiro = Projetos(dir.Path() + "inteiro/");
  ASSERT_GT(inteiro.size(), 12u);

#if defined(ORV_SANITIZE)
  // A sanitized program's exit includes its leak check, which a loaded machine draws out (3.7 s
  // seen at a load of 18); a run that cannot stop cleanly is told apart by its message below.
  constexpr int kVezes = 5;
#else
  constexpr int kVezes = 1;
#endif
  const std::pair<int, const char*> casos[] = {{SIGINT, "1"}, {SIGTERM, "1"}, {SIGINT, "2"}};
  for (const auto& [sinal, slots] : casos) {
    SCOPED_TRACE(std::string(slots) + " slots, signal " + std::to_string(sinal));
    const std::string pasta = dir.Path() + "parado" + slots + "-" + std::to_string(sinal) + "/";
    ASSERT_TRUE(platform::WriteFileAtomic(execucoes, ""));
    ASSERT_TRUE(platform::WriteFileAtomic(pendurados, ""));
    ASSERT_TRUE(platform::WriteFileAtomic(pendurar, ""));
    platform::Pipe saida;
    auto processo = Iniciar({"run", estudo(slots), "--out", pasta, "--seed", "3", "--quiet"}, saida);
    ASSERT_TRUE(processo);
    const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (Contar(Ler(pendurados), "\n") < 2 && std::chrono::steady_clock::now() < limite)
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    const auto antes = std::chrono::steady_clock::now();
    ::kill(processo->Pid(), sinal);
    ASSERT_TRUE(processo->Wait(10000));
    EXPECT_LT(std::chrono::steady_clock::now() - antes, kVezes * std::chrono::seconds(1));
    const std::string impresso = saida.ReadAvailable();
    EXPECT_EQ(processo->ExitCode(), 3) << impresso;
    EXPECT_EQ(impresso.find("cannot stop cleanly"), std::string::npos) << impresso;
    std::vector<int> pids;
    for (const std::string& linha : CarregarVetorStr(pendurados, false)) pids.push_back(std::stoi(linha));
    ASSERT_GE(pids.size(), 2u);  // in two slots, another design may hang beside the first
    const auto fim = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    while (std::any_of(pids.begin(), pids.end(), Vivo) && std::chrono::steady_clock::now() < fim)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    for (int pid : pids) EXPECT_FALSE(Vivo(pid)) << "process " << pid << " outlived the stop";
    // In one slot every design before the hung one is recorded. In two, designs are recorded in
    // their batch's order, so one still under way in the other slot holds back those after it
    // that came back meanwhile, however many a loaded machine let the hung slot do first; a stop
    // drops them all, and the resume evaluates them.
    const std::size_t gravados = Projetos(pasta).size();
    EXPECT_GE(gravados, std::string(slots) == "1" ? 10u : 1u);
    EXPECT_LT(gravados, inteiro.size());
    ASSERT_TRUE(platform::DeleteFile(pendurar));
    ASSERT_EQ(Executar({"run", estudo(slots), "--out", pasta, "--seed", "3", "--quiet", "--resume"}, texto), 0) << texto;
    EXPECT_EQ(Projetos(pasta), inteiro);
  }
}

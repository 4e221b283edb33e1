// The example studies run through the orvalis program, as `make run` runs them.
#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <cmath>
#include <thread>

#include "framework/unitStrings.h"
#include "platform/Paths.h"
#include "platform/Process.h"
#include "tests/host/ProgramaOrvalis.h"
#include "tests/support/TestEnvironment.h"

namespace {

using namespace programa_orvalis;

// The values of the first design row of a results table, by column name.
std::map<std::string, double> PrimeiraLinha(const std::string& csv) {
  std::vector<std::string> linhas;
  for (const std::string& l : SepararCampos(csv, "\n")) linhas.push_back(l);
  std::map<std::string, double> valores;
  if (linhas.size() < 2) return valores;
  TVetorStr nomes = SepararCampos(linhas[0], ","), numeros = SepararCampos(linhas[1], ",");
  for (int i = 0; i < nomes.Length() && i < numeros.Length(); ++i) valores[nomes[i]] = std::atof(numeros[i].c_str());
  return valores;
}

}  // namespace

TEST(Examples, StudyFilesMatchTheLibrariesRegistrations) {
  testsupport::ScratchFolder dir;
  platform::ProcessOptions opcoes;
  opcoes.argv = {std::string(ORV_TOOLS_DIR) + "/gerar_exemplos", testsupport::DistFolder(), dir.Path(), dir.Path()};
  auto processo = platform::Process::Start(opcoes);
  ASSERT_TRUE(processo);
  // It loads every library of the program folder: about 20 s under the sanitizers on a busy
  // machine, more inside a full parallel run. The limit only catches a program that never ends.
  if (!processo->Wait(600000)) processo->Terminate();
  ASSERT_EQ(processo->ExitCode(), 0);
  for (const char* estudo : {"box.study", "lowdisc.study", "surface.study", "zdt1.study", "corners.study", "hybrid.study",
                             "paretogen.study", "polytope.study", "box.orv", "surface.orv"})
    EXPECT_EQ(Ler(dir.Path() + estudo), Ler(kExemplos + estudo))
        << "examples/" << estudo << " is out of date: run build/tools/gerar_exemplos build/dist examples docs";
  const std::string elementos = Ler(dir.Path() + "elements.md");
  EXPECT_EQ(elementos, Ler(std::string(ORV_SOURCE_DIR) + "/docs/elements.md"))
      << "docs/elements.md is out of date: run build/tools/gerar_exemplos build/dist examples docs";
  // Every optimiser, plan and solver of the program folder is listed with its settings.
  for (const char* ferramenta : {"### SeekTheta", "### SeekRankGen", "### PlanLowDisc", "### EvalAlgebra",
                                 "### VariavelComum", "### Objetivo", "| NumeroAtributo |"})
    EXPECT_NE(elementos.find(ferramenta), std::string::npos) << ferramenta;
}

// Each optimiser's example study reaches its known answer.
TEST(Examples, EachOptimisersExampleReachesItsKnownAnswer) {
  struct Caso { const char* estudo; const char* coluna; double valor, tolerancia; };
  const Caso casos[] = {
      {"corners.study", "distance", 0, 1e-3},
      {"hybrid.study", "rosenbrock (objective)", 0, 0.05},
      {"polytope.study", "profit (objective)", 12, 1e-6},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.estudo);
    testsupport::ScratchFolder dir;
    std::string texto;
    ASSERT_EQ(Executar({"run", kExemplos + c.estudo, "--out", dir.Path(), "--seed", "1", "--quiet"}, texto), 0) << texto;
    EXPECT_NEAR(PrimeiraLinha(Ler(dir.Path() + "optimum.csv"))[c.coluna], c.valor, c.tolerancia);
  }
  // Schaffer's two objectives: every non-dominated design lies on the true front, x in [0, 2].
  testsupport::ScratchFolder dir;
  std::string texto;
  ASSERT_EQ(Executar({"run", kExemplos + "paretogen.study", "--out", dir.Path(), "--seed", "1", "--quiet"}, texto), 0) << texto;
  TVetorStr linhas = SepararCampos(Ler(dir.Path() + "optimum.csv"), "\n");
  int projetos = 0;
  for (int i = 1; i < linhas.Length(); ++i) {
    if (linhas[i].empty()) continue;
    double x = std::atof(SepararCampos(linhas[i], ",")[1].c_str());
    EXPECT_GE(x, -1e-9);
    EXPECT_LE(x, 2 + 1e-9);
    ++projetos;
  }
  EXPECT_GE(projetos, 5);
}

TEST(Examples, BoxsProblemReachesItsOptimum) {
  testsupport::ScratchFolder dir;
  std::string texto;
  ASSERT_EQ(Executar({"run", kExemplos + "box.study", "--out", dir.Path(), "--seed", "1", "--quiet"}, texto), 0) << texto;
  std::map<std::string, double> otimo = PrimeiraLinha(Ler(dir.Path() + "optimum.csv"));
  EXPECT_NEAR(otimo["x1"], 3, 1e-2);
  EXPECT_NEAR(otimo["x2"], 1.732, 1e-2);
  EXPECT_NEAR(otimo["f (objective)"], 1, 1e-3);
  // Each constraint's limit and whether the optimum meets it.
  EXPECT_EQ(otimo.count("x1 + sqrt(3) x2 met"), 1u);
  const std::string csv = Ler(dir.Path() + "optimum.csv");
  EXPECT_NE(csv.find(",<= 6,True,"), std::string::npos) << csv;
  EXPECT_GT(Contar(Ler(dir.Path() + "history.csv"), "\n"), 100);
  EXPECT_NE(Ler(dir.Path() + "log.txt").find("Critério de parada: "), std::string::npos);
  // The summary: the optimum, why the run stopped, the seed that repeats it, the counts.
  for (const char* parte : {"Optimum: design", "  x1 + sqrt(3) x2 limit", "Stopped: Critério de parada: ",
                            "Seed 1 (repeat the run with --seed 1)", " distinct designs\nResults in "})
    EXPECT_NE(texto.find(parte), std::string::npos) << parte << "\n" << texto;
}

TEST(Examples, AStoppedRunResumesAndLosesNoDesign) {
  testsupport::ScratchFolder dir;
  const std::string avaliacoes = dir.Path() + "evaluations.txt";
  platform::Pipe saida;
  auto processo = Iniciar({"run", kExemplos + "box.study", "--out", dir.Path(), "--seed", "2", "--quiet"}, saida);
  ASSERT_TRUE(processo);
  auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  while (Contar(Ler(avaliacoes), "\nd ") < 200 && processo->IsRunning() && std::chrono::steady_clock::now() < limite)
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  // Held still while it is checked and interrupted, so the run cannot end in between (Box's
  // study runs for a fraction of a second).
  ::kill(processo->Pid(), SIGSTOP);
  ASSERT_TRUE(processo->IsRunning()) << "the run ended before it could be stopped";
  ::kill(processo->Pid(), SIGINT);
  ::kill(processo->Pid(), SIGCONT);
  processo->Wait(60000);
  std::string texto = saida.ReadAvailable();
  ASSERT_EQ(processo->ExitCode(), 3) << texto;
  EXPECT_NE(texto.find("--out " + dir.Path() + " --resume"), std::string::npos) << texto;
  const std::string antes = Ler(avaliacoes);
  const int avaliadosAntes = Contar(antes, "\nd ");

  std::string retomada;
  ASSERT_EQ(Executar({"run", kExemplos + "box.study", "--out", dir.Path(), "--resume", "--quiet"}, retomada), 0) << retomada;
  const std::string depois = Ler(avaliacoes);
  EXPECT_EQ(depois.compare(0, antes.size(), antes), 0);  // the designs of the first part are all kept
  EXPECT_EQ(Contar(Ler(dir.Path() + "history.csv"), "\n") - 1, Contar(depois, "\nd "));
  EXPECT_GT(Contar(depois, "\nd "), avaliadosAntes);
  // The resumed part draws from a new seed and the stop falls where the clock put it, so the run's
  // end is one of the complex method's many: over 200 seeds Box's run ended up to 1.01e-3 below
  // the optimum.
  EXPECT_NEAR(PrimeiraLinha(Ler(dir.Path() + "optimum.csv"))["f (objective)"], 1, 2e-3);
}

TEST(Examples, ALowDiscrepancyPlanIsEvaluatedDesignByDesign) {
  testsupport::ScratchFolder dir;
  std::string texto;
  ASSERT_EQ(Executar({"run", kExemplos + "lowdisc.study", "--out", dir.Path(), "--quiet"}, texto), 0) << texto;
  EXPECT_EQ(Contar(Ler(dir.Path() + "history.csv"), "\n"), 65);  // the header and the plan's 64 designs
  EXPECT_LT(PrimeiraLinha(Ler(dir.Path() + "optimum.csv"))["distance"], 0.01);
  const std::string log = Ler(dir.Path() + "log.txt");
  EXPECT_NE(log.find("DOE finalizou a geração de 64 pontos"), std::string::npos) << log;
  EXPECT_NE(log.find("Avaliação do plano concluída: 64 projetos avaliados (PlanLowDisc)"), std::string::npos) << log;
}

// The response surface: the plan's 64 designs evaluated, the network trained on them, its fit
// in surface.csv (each design's f as the formula gives it and as the network predicts it) and in
// the summary.
TEST(Examples, AResponseSurfaceLearnsThePlansDesigns) {
  testsupport::ScratchFolder dir;
  std::string texto;
  ASSERT_EQ(Executar({"run", kExemplos + "surface.study", "--out", dir.Path(), "--seed", "1", "--quiet"}, texto), 0) << texto;
  EXPECT_EQ(Contar(Ler(dir.Path() + "history.csv"), "\n"), 65);
  const TVetorStr linhas = SepararCampos(Ler(dir.Path() + "surface.csv"), "\n");
  ASSERT_GE(linhas.Length(), 65);
  EXPECT_EQ(linhas[0], "id,x,y,f,f (surface)");
  int projetos = 0;
  for (int i = 1; i < linhas.Length(); ++i) {
    if (linhas[i].empty()) continue;
    const TVetorStr v = SepararCampos(linhas[i], ",");
    ASSERT_EQ(v.Length(), 5) << linhas[i];
    const double x = std::atof(v[1].c_str()), y = std::atof(v[2].c_str());
    EXPECT_NEAR(std::atof(v[3].c_str()), x * x + y / 2, 1e-9);
    EXPECT_NEAR(std::atof(v[4].c_str()), x * x + y / 2, 0.1) << linhas[i];
    ++projetos;
  }
  EXPECT_EQ(projetos, 64);
  for (const char* parte : {"Response surface 'net' (64 designs): f RMS error ", "; all in surface.csv",
                            "Stopped: every design of the plan was evaluated and the response surfaces trained"})
    EXPECT_NE(texto.find(parte), std::string::npos) << parte << "\n" << texto;
  EXPECT_NE(Ler(dir.Path() + "log.txt").find("Superfície de resposta 'net': f com erro médio "), std::string::npos);
}

TEST(Examples, Zdt1GivesANonDominatedSetNearTheTrueFront) {
  testsupport::ScratchFolder dir;
  std::string texto;
  ASSERT_EQ(Executar({"run", kExemplos + "zdt1.study", "--out", dir.Path(), "--seed", "3", "--quiet"}, texto), 0) << texto;
  TVetorStr linhas = SepararCampos(Ler(dir.Path() + "optimum.csv"), "\n");
  TVetorStr colunas = SepararCampos(linhas[0], ",");
  int f1 = GetIndiceNoVetorStr("f1 (objective)", colunas), f2 = GetIndiceNoVetorStr("f2 (objective)", colunas);
  ASSERT_GE(f1, 0);
  int projetos = 0;
  double somaDistancias = 0;
  for (int i = 1; i < linhas.Length(); ++i) {
    if (linhas[i].empty()) continue;
    TVetorStr valores = SepararCampos(linhas[i], ",");
    double a = std::atof(valores[f1].c_str()), b = std::atof(valores[f2].c_str());
    double frente = 1 - std::sqrt(a);
    EXPECT_GE(b, frente - 1e-9);  // no design lies beyond the true front
    somaDistancias += b - frente;
    ++projetos;
  }
  EXPECT_GE(projetos, 20);
  EXPECT_LT(somaDistancias / projetos, 0.5);
  // The summary prints the set as a table sorted by the first objective.
  EXPECT_NE(texto.find("Non-dominated designs: " + std::to_string(projetos) + ", sorted by f1 (objective)"), std::string::npos)
      << texto;
}

// On a terminal a non-dominated set shows its first 20 designs and says where the rest is.
TEST(Examples, OnATerminalANonDominatedSetShowsTwentyRows) {
  testsupport::ScratchFolder dir;
  platform::Pipe saida;
  platform::ProcessOptions opcoes;
  // script(1) gives the program a terminal as its standard output.
  opcoes.argv = {"/usr/bin/script", "-qec",
                 testsupport::DistFolder() + "orvalis run " + kExemplos + "zdt1.study --out " + dir.Path() +
                     " --seed 3 --quiet",
                 "/dev/null"};
  opcoes.stdoutFd = saida.WriteFd();
  auto processo = platform::Process::Start(opcoes);
  ASSERT_TRUE(processo);
  std::string texto;
  while (!processo->Wait(50)) texto += saida.ReadAvailable();
  texto += saida.ReadAvailable();
  ASSERT_EQ(processo->ExitCode(), 0) << texto;
  const int total = Contar(Ler(dir.Path() + "optimum.csv"), "\n") - 1;
  ASSERT_GT(total, 20);
  const std::size_t inicio = texto.find("Non-dominated designs: ");
  const std::size_t resto = texto.find("  ... " + std::to_string(total - 20) + " more; all " + std::to_string(total) + " in optimum.csv");
  ASSERT_NE(inicio, std::string::npos) << texto;
  ASSERT_NE(resto, std::string::npos) << texto;
  EXPECT_EQ(Contar(texto.substr(inicio, resto - inicio), "\n"), 22);  // the title, the header, 20 designs
}

// The optimisation process loaded from the program folder and driven as the host drives it.
#include <gtest/gtest.h>

#include "platform/Paths.h"
#include "platform/System.h"
#include "tests/optimisers/support/EstudoOtimizador.h"
#include "tests/optimisers/support/ProcessoOtimizacao.h"
#include "tests/support/AlertResponder.h"

using hostteste::TAvaliador;
using hostteste::TRunImprove;

namespace {

// Drives the optimisation process on a two-variable quadratic problem and judges it by what the
// host records: log lines, evaluation counts and alerts. The helpers build a settings item for the
// vertices optimiser, optionally pointed at another library, and wrap it in a discipline. The
// tests that run the process call Preparar first, which hands over the host and the disciplines,
// and then Executar.
TSetupItem SeekCorners() { return hostteste::ItemOtimizador("Otimizador\\SeekCorners.dll"); }

// An optimiser item that names another library.
TSetupItem Otimizador(const char* folder, const char* nome) {
  // Starting from a valid item leaves the folder and the library name as the only differences, so
  // a refusal can only come from the location.
  TSetupItem item = SeekCorners();
  item.SetPropriedadeValor("FolderDLL", TVetorStr{folder});
  item.SetPropriedadeValor("NomeDLL", TVetorStr{nome});
  return item;
}

TDisciplina Quadratica(const TSetupItem& otimizador) {
  return hostteste::Disciplina(problemas::Quadratica(2), otimizador);
}

}  // namespace

TEST(RunImprove, RegistersTheOptimisationTool) {
  auto plugin = hostcore::CriarPlugin("Processo\\RunImprove.dll", hostcore::TRespostasHost());
  const TSetupGlobal& s = plugin->Setup();
  ASSERT_EQ(s.GetTotalItens(), 1);
  EXPECT_EQ(hostcore::CaminhoBiblioteca(s.Item[0]), "Processo\\RunImprove.dll");
  ASSERT_EQ(s.GetNumeroPropriedades("Otimizacao"), 10);
  EXPECT_EQ(s.GetPropriedadeID("Otimizacao", 8), "Paralelismo");
  EXPECT_EQ(s.GetPropriedadeID("Otimizacao", 9), "AnaliseNova");
  int n = platform::GetProcessorCount();
  // The expected value is worked out from the machine's processor count, with strict limits: 10
  // processors give 2, 11 give 3 and 31 give 9.
  int paralelismo = n > 30 ? 9 : n > 20 ? 6 : n > 10 ? 3 : n > 6 ? 2 : 1;
  EXPECT_EQ(s.GetPropriedadeValorItem("Otimizacao", "Paralelismo", 0), IntToTexto(paralelismo));
  ASSERT_EQ(s.GetNumeroOrdens("Otimizacao"), 5);
  EXPECT_EQ(s.GetOrdemParametro("Otimizacao", 1, 1), "icoOtimizacao");
  EXPECT_EQ(s.GetOrdemParametro("Otimizacao", 4, 1), "Disciplina");
}

TEST(RunImprove, RunsEachDisciplinesOptimiserUntilTheHostStops) {
  TAvaliador host(problemas::Quadratica(2));
  TRunImprove processo;
  processo.Preparar(host, TVetorDisciplina{Quadratica(SeekCorners()), Quadratica(SeekCorners())});
  EXPECT_TRUE(processo.Processo().OptimizationRequiresDOE());
  processo.Executar(false);
  // Two variables give 2^2 = 4 vertices, and the line appears once per discipline.
  EXPECT_EQ(host.ContarLinhas("Algoritmo Vértices iniciado com 4 vertices"), 2);
  EXPECT_EQ(host.ContarLinhas("Algoritmo Vértices encerrado após "), 2);
  EXPECT_EQ(std::count(host.log.begin(), host.log.end(), ""), 2);  // each discipline's run opens with one

  // A stop asked during the first discipline ends it (no stop reason) and the second never starts.
  TAvaliador parado(problemas::Quadratica(2));
  // The start point and two rounds of four corners make 1 + 4 + 4 = 9 evaluations, so the limit
  // falls at the end of a batch and the exact count below can hold.
  parado.pararQuando = [](const TAvaliador& a) { return a.avaliacoes >= 9; };
  TRunImprove processoParado;
  processoParado.Preparar(parado, TVetorDisciplina{Quadratica(SeekCorners()), Quadratica(SeekCorners())});
  processoParado.Executar(false);
  EXPECT_EQ(parado.ContarLinhas("Algoritmo Vértices iniciado"), 1);
  EXPECT_EQ(parado.ContarLinhas("Critério de parada: "), 0);
  EXPECT_EQ(parado.avaliacoes, 9);
}

TEST(RunImprove, LoadsOptimisersOnlyFromTheOptimiserFolder) {
  struct Caso {
    const char* folder;
    const char* nome;
    const char* caminho;  // below the program folder, as the message shows it
  };
  // The first three cases name a library that exists outside the optimiser folder, reached by a
  // wrong folder, by ".." in the name and by ".." in the folder. The last stays in the right
  // folder but names a missing library.
  const Caso casos[] = {
      {"Processo", "RunImprove.dll", "Processo\\RunImprove.dll"},
      {"Otimizador", "..\\Processo\\RunImprove.dll", "Otimizador\\..\\Processo\\RunImprove.dll"},
      {"Otimizador\\..\\Processo", "RunImprove.dll", "Otimizador\\..\\Processo\\RunImprove.dll"},
      {"Otimizador", "SeekNada.dll", "Otimizador\\SeekNada.dll"},
  };
  for (const Caso& c : casos) {
    // Reset for each case, so that the single alert counted below belongs to this case alone.
    testsupport::Alerts().Clear();
    testsupport::Alerts().Expect();
    TAvaliador host(problemas::Quadratica(2));
    TRunImprove processo;
    processo.Preparar(host, TVetorDisciplina{Quadratica(Otimizador(c.folder, c.nome)), Quadratica(SeekCorners())});
    std::string mensagem = platform::SlashPath(platform::ProgramFolder() + c.caminho) + " não foi lida corretamente";
    // Checked before Executar: the alert is already raised while the disciplines are being
    // prepared.
    ASSERT_EQ(testsupport::Alerts().Shown().size(), 1u) << c.nome;
    EXPECT_EQ(testsupport::Alerts().Shown()[0].text, mensagem);
    processo.Executar(false);
    // The discipline is skipped with its message; the next one runs.
    ASSERT_GE(host.log.size(), 3u);
    // The refused discipline still opens with its blank line, followed by the message; the second
    // blank line opens the next discipline.
    EXPECT_EQ(host.log[0], "");
    EXPECT_EQ(host.log[1], mensagem);
    EXPECT_EQ(host.log[2], "");
    EXPECT_EQ(host.ContarLinhas("Algoritmo Vértices iniciado"), 1);
  }
}

TEST(RunImprove, ReportsAHostThatCannotEvaluate) {
  TAvaliador host(problemas::Quadratica(2));
  TRunImprove processo;
  processo.Preparar(host, TVetorDisciplina{Quadratica(SeekCorners())});
  // Removed only after Preparar, so that the process is otherwise fully set up and lacks just this
  // handler.
  processo.Processo().fOnAnalisarPontos = nullptr;
  testsupport::Alerts().Clear();
  testsupport::Alerts().Expect();
  processo.Executar(false);
  ASSERT_EQ(testsupport::Alerts().Shown().size(), 1u);
  EXPECT_EQ(testsupport::Alerts().Shown()[0].text,
            "O processo de otimização não pode avaliar pontos: o evento OnAnalisarPontos não foi atribuído");
  // No start line in the log shows that the run ended before the optimiser began.
  EXPECT_EQ(host.ContarLinhas("Algoritmo Vértices iniciado"), 0);
}

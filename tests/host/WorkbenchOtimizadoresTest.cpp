// Box's study run in the workbench with each optimiser that reports its iterations: the run log's
// "Algoritmo" view shows, for every iteration, the iteration's points as the rows of the history
// whose "ID" the optimiser names, so each point must name a row of the history, and the results
// area must hold the run's designs.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "examples/ProjetoBox.h"
#include "framework/clFileVetorStr.h"
#include "framework/clRegional.h"
#include "host/desk/ArquivoProjeto.h"
#include "monitors/core/tpTaskJournal.h"
#include "tests/host/WorkbenchTeste.h"
#include "tests/support/AlertResponder.h"
#include "tests/support/TestEnvironment.h"
#include "tests/maininterface/MainDesk/plugin/HistoricoTeste.h"

namespace {

using hostdesk::kAbaDisciplina;

class WorkbenchOtimizadores : public workbenchteste::WorkbenchTeste {
 protected:
  // The results' "Processo" tab, its "Algoritmo" page and that page's "Pontos" and "Estatística"
  // tabs clicked as a user clicks them, each saved into the gallery.
  void FotosDoAlgoritmo() {
    Desk().ProcessaComando(TMatrizStr{{"ShowAbaCentral", "Output"}});
    const struct {
      int x, y;
      const char* estado;
    } cliques[] = {{218, 44, nullptr}, {785, 142, nullptr}, {232, 129, "box-algorithm-points"},
                   {289, 129, "box-algorithm-statistics"}};
    for (const auto& c : cliques) {
      testsupport::ProcessEventsFor(50);
      platform::SimulateClick(Janela(), c.x, c.y);
      if (c.estado) Foto(c.estado);
    }
  }

  // Box's study with pOtimizador written to pNome in the scratch folder and opened; a project a
  // run before left modified is closed without saving.
  void AbrirBox(const TOtimizadorBox& pOtimizador, const std::string& pNome) {
    const std::string arquivo = dir.Path() + pNome;
    hostdesk::GravarArquivoProjeto(arquivo, ProjetoBox(pOtimizador));
    if (Area().Estado().modificado) testsupport::Alerts().Expect(platform::mrNo);
    Abrir(arquivo);
    ASSERT_TRUE(Area().Estado().aberto);
  }

  // F5, stopped with the lower bar's stop once pProjetos designs were evaluated, then resumed with
  // Ctrl+F5 to its end (the stopped run left the project modified: "Continuar sem salvar").
  void RodarParandoERetomando(std::size_t pProjetos) {
    ASSERT_TRUE(RodarParandoQuando([&] { return Projetos().size() >= pProjetos; }));
    ASSERT_TRUE(Area().Execucao().ParadaPeloUsuario());
    testsupport::Alerts().Expect(platform::mrNo);
    Rodar(true);
    EXPECT_FALSE(Area().Execucao().ParadaPeloUsuario());
  }

  testsupport::ScratchFolder dir;
};

TEST_F(WorkbenchOtimizadores, EachOptimisersIterationsShowTheirPointsFromTheHistory) {
  const TOtimizadorBox otimizadores[] = {
      SeekThetaBox(), {"SeekCorners", {}}, {"SeekRankGen", {}}, {"SeekParetoGen", {}}, {"SeekHybrid", {}},
  };
  for (const TOtimizadorBox& otimizador : otimizadores) {
    SCOPED_TRACE(otimizador.ferramenta);
    ASSERT_NO_FATAL_FAILURE(AbrirBox(otimizador, otimizador.ferramenta + ".orv"));
    Rodar(false);

    // The results area holds every design of the run.
    ASSERT_FALSE(Projetos().empty());
    EXPECT_EQ(Desk().GetTotalItensHistorico(kAbaDisciplina), static_cast<int>(Projetos().size()));
    const std::map<int, std::vector<double>> historico = historicoteste::VariaveisPorID(
        Desk().ProcessaComando(TMatrizStr{{"GetResultados", kAbaDisciplina}}), {"x1", "x2"});
    ASSERT_EQ(historico.size(), Projetos().size());

    // The run log kept the optimiser's iterations; each point is a design of the history (the
    // view showed ID 0 and zeros when the points carried no number of the history).
    TVetorDadosIteracao iteracoes;
    VetorStrToVetorDadosIteracao(iteracoes, GetConteudoBloco("LogIteracao", Desk().ExportarProjeto()));
    ASSERT_GT(iteracoes.Length(), 0);
    int pontos = 0;
    for (const TDadosIteracao& iteracao : iteracoes) {
      ASSERT_EQ(iteracao.PontosID.Length(), iteracao.PontosLabel.Length());
      // A corner may lie at the origin; an iteration all of whose points do is the fault.
      bool foraDaOrigem = false;
      for (const std::string& id : iteracao.PontosID) {
        const auto linha = historico.find(TextoToInt(id));
        ASSERT_NE(linha, historico.end()) << "point " << id << " is not in the history";
        foraDaOrigem = foraDaOrigem || linha->second[0] != 0 || linha->second[1] != 0;
        ++pontos;
      }
      EXPECT_TRUE(foraDaOrigem);
    }
    EXPECT_GT(pontos, iteracoes.Length());
    if (otimizador.ferramenta == "SeekTheta") FotosDoAlgoritmo();
  }
}

// An optimiser limited to 300 evaluations, stopped after 150 designs (of some 200 the run makes)
// and resumed with Ctrl+F5, keeps the limit for the whole run: the resume counts the evaluations
// made before the state it goes on from. Before, the count began again at the resume, and the run
// evaluated some 300 more: its history held more designs than any run of 300 evaluations makes,
// and its pie more new designs than evaluations. The run log's pie of evaluations counts the whole
// run too: every design of the history as new.
TEST_F(WorkbenchOtimizadores, AResumedRunKeepsTheStudysLimitOnEvaluations) {
  ASSERT_NO_FATAL_FAILURE(AbrirBox(
      {"SeekHybrid", {{"CriterioParadaAuto", "Não"}, {"UsarNAvaliacoesTotais", "Sim"}, {"MaxNAvaliacoesTotais", "300"}}},
      "hybrid.orv"));
  ASSERT_NO_FATAL_FAILURE(RodarParandoERetomando(150));
  const std::vector<double> contagens = workbenchteste::ContagensDoLog(Desk().ExportarProjeto());
  ASSERT_EQ(contagens.size(), 5u);
  EXPECT_EQ(contagens[0], static_cast<double>(Projetos().size()));
  EXPECT_GE(contagens[1], 0);  // the evaluations are no fewer than the designs
  EXPECT_EQ(contagens[3] + contagens[4], static_cast<double>(Projetos().size()));
  // The limit is looked at after each generation, which asks again for its population of 20 and
  // for up to 20 children and as many mutated ones.
  const double avaliacoes = contagens[0] + contagens[1];
  EXPECT_GT(avaliacoes, 300);
  EXPECT_LE(avaliacoes, 360);
}

// Box's study with SeekTheta and with SeekCorners, stopped after 100 designs and resumed with
// Ctrl+F5, counts its evaluations as the same study run without a stop: the run log's pies show
// the same new and repeated evaluations. SeekTheta, stopped in its initial search, resumes by
// asking again for the designs it asked for before its state; the resume counted those on top of
// the state's whole count, and its pie showed 140 repeated evaluations where the unbroken run
// shows 29.
TEST_F(WorkbenchOtimizadores, AResumedSearchCountsItsEvaluationsAsTheUnbrokenRun) {
  for (const TOtimizadorBox& otimizador : {SeekThetaBox(), TOtimizadorBox{"SeekCorners", {}}}) {
    SCOPED_TRACE(otimizador.ferramenta);
    ASSERT_NO_FATAL_FAILURE(AbrirBox(otimizador, otimizador.ferramenta + "-resumed.orv"));
    ASSERT_TRUE(Projetos().empty());
    ASSERT_NO_FATAL_FAILURE(RodarParandoERetomando(100));
    const std::vector<double> retomada = workbenchteste::ContagensDoLog(Desk().ExportarProjeto());

    // The same study run again without a stop.
    testsupport::Alerts().Expect(platform::mrNo);
    Rodar(false);
    const std::vector<double> inteira = workbenchteste::ContagensDoLog(Desk().ExportarProjeto());
    ASSERT_EQ(inteira.size(), 5u);
    EXPECT_EQ(retomada, inteira);
  }
}

// A stop while a generation's designs are being evaluated is told in the run's log as the
// optimiser's stop, in the workbench's language: neither as the optimiser's failure ("O otimizador
// falhou: ...") nor in the host's English words. An optimiser that ends on its own (the algorithm's
// name given) and one whose end the process tells.
TEST_F(WorkbenchOtimizadores, AStopInTheMiddleOfABatchIsLoggedAsAStop) {
  const struct {
    TOtimizadorBox otimizador;
    const char* parada;  // the log line's beginning
  } casos[] = {
      {{"SeekHybrid", {}}, "Otimização interrompida pelo usuário"},
      {{"SeekRankGen", {}}, "Algoritmo NSGA2 interrompido pelo usuário"},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.otimizador.ferramenta);
    ASSERT_NO_FATAL_FAILURE(AbrirBox(caso.otimizador, caso.otimizador.ferramenta + "-stopped.orv"));
    ASSERT_TRUE(RodarParandoQuando([&] { return Projetos().size() >= 30; }));
    ASSERT_TRUE(Area().Execucao().ParadaPeloUsuario());
    const TVetorStr log = Desk().ProcessaComando(TMatrizStr{{"GetLogGlobal", kAbaDisciplina}});
    bool parada = false;
    for (const std::string& linha : log) {
      EXPECT_EQ(linha.find("the run was stopped"), std::string::npos) << linha;
      EXPECT_EQ(linha.find("falhou"), std::string::npos) << linha;
      parada = parada || linha.find(caso.parada) != std::string::npos;
    }
    EXPECT_TRUE(parada);
  }
}

}  // namespace

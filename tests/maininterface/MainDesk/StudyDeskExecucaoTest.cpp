// A run through the study desk with the real bars and central area: the state of the areas at
// each event the host hears shows the order of the steps; the start conditions and their
// questions; a run that fails, at its start or in the host, still releases the host and returns
// the bars to rest.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <functional>
#include <stdexcept>
#include <string>
#include <utility>

#include "framework/clUseResource.h"
#include "platform/Paths.h"
#include "platform/Timers.h"
#include "tests/maininterface/support/CentralTeste.h"
#include "tests/maininterface/MainDesk/StudyDeskTeste.h"

namespace studydesk {
namespace {

class StudyDeskExecucao : public StudyDeskTeste {
 protected:
  // A project saved in its file, so that a run may copy the recovery file over it.
  void ProjetoSalvo() {
    NovoProjeto();
    SemErros();
    Salvar();
  }
  void Salvar() {
    arquivo = pasta.Path() + "estudo.orv";
    desk->SalvarProjeto(arquivo, true);
    host.Eventos();
  }
  // Box's study, whose model the check finds nothing wrong with, read from the example project;
  // the host takes its discipline from the drawing, as it does before a run.
  void SemErros() {
    desk->ImportarProjeto(CarregarVetorStr(std::string(ORV_SOURCE_DIR) + "/examples/box.orv", true));
    TDisciplina d;
    d.AdicionarDisciplina(desk->GetDadosControles());
    host.disciplinas = TVetorDisciplina{d};
    host.problema.D = host.disciplinas;
    host.problema.Modificado = false;
    host.Eventos();
    ASSERT_FALSE(desk->ExistemErrosProblema());
  }
  // What a host hears and what the user sees at that moment. The status text is shown from the
  // end of the run on: earlier ones may already have timed out.
  std::string Estado(const std::string& pEvento) {
    auto b = [](bool v) { return v ? "1" : "0"; };
    const bool fim = pEvento == "checa" || pEvento == "parar";
    return pEvento + " nivel=" + std::to_string(host.nivel) + " progresso=" + b(Rodando()) +
           " saidas=" + b(ResultadosHabilitados()) + " menu=" + b(ItemExecutarAtivo("Executar")) +
           " resume=" + b(ItemExecutarAtivo("Resume")) + " modificado=" + b(Modificado()) +
           (fim ? " texto=" + TextoStatus() : std::string()) + " arquivo=" + PrimeiroDe(arquivo);
  }

  testsupport::ScratchFolder pasta;
  std::string arquivo;
};

TEST_F(StudyDeskExecucao, TheAreasChangeStateInTheOrderOfARun) {
  Criar();
  ProjetoSalvo();
  // A name of its own: the program's temporary folder is shared by every test program running at
  // the same time, and a copy of this test running beside it removed a file of a fixed name.
  std::string recuperacao = GetPastaTemporariaPrograma("") + "recuperacao-teste-XXXXXX";
  const int descritor = ::mkstemp(recuperacao.data());
  ASSERT_GE(descritor, 0);
  ::close(descritor);
  ASSERT_TRUE(platform::WriteFileAtomic(recuperacao, "recuperado\n"));
  desk->setRecoverySaveFilename(platform::ExtractFileName(recuperacao));
  const std::string original = PrimeiroDe(arquivo);
  ASSERT_NE(original, "");
  host.pararPeloUsuario = true;
  std::vector<std::string> estados;
  host.aoEvento = [&](const std::string& e) { estados.push_back(Estado(e)); };

  desk->ExecutarProjeto();

  const std::string o = " arquivo=" + original;
  EXPECT_EQ(estados, (std::vector<std::string>{
                         "iniciar nivel=1 progresso=0 saidas=0 menu=1 resume=0 modificado=0" + o,
                         "executar nivel=1 progresso=1 saidas=1 menu=0 resume=0 modificado=0" + o,
                         "modificado nivel=1 progresso=1 saidas=1 menu=0 resume=0 modificado=0" + o,
                         "checa nivel=1 progresso=0 saidas=1 menu=0 resume=0 modificado=1 texto=Otimização concluída" + o,
                         "parar nivel=0 progresso=1 saidas=1 menu=1 resume=1 modificado=1 texto=Otimização concluída"
                         " arquivo=recuperado",
                     }));
  platform::DeleteFile(recuperacao);
}

// The host tells of a run the user stopped once it has ended: the resume stays offered (the menu's
// "Resume", the lower bar's resume button) until the model changes, and is offered again when the
// host tells of the interruption after that change.
TEST_F(StudyDeskExecucao, AnInterruptedRunOffersTheResumeUntilTheModelChanges) {
  Criar();
  ProjetoSalvo();
  host.pararPeloUsuario = true;
  desk->ForcedExecutarProjeto();
  host.Eventos();
  auto oferecida = [this] { return ItemExecutarAtivo("Resume") && Rodando(); };
  EXPECT_TRUE(oferecida());
  desk->ProjetoInterrompido();
  EXPECT_TRUE(oferecida());
  desk->ProcessaComando(TMatrizStr{{"ModeloModificado"}});
  EXPECT_FALSE(ItemExecutarAtivo("Resume"));
  EXPECT_FALSE(Rodando());
  desk->ProjetoInterrompido();
  EXPECT_TRUE(oferecida());
  EXPECT_EQ(host.nivel, 0);
}

// A resume asked when the bars offer none (nothing stopped, a finished run, a stopped run whose
// model then changed, a closed project) does what the menu's disabled "Resume" does: nothing, by
// every road it may come (the command, as a command script sends it, the forced command, the
// lower bar's resume button, the menu's item), with no question and no event to the host. A run the user stopped is resumed by
// each of them.
TEST_F(StudyDeskExecucao, AResumeWithNoStoppedRunDoesNothingByEveryRoad) {
  struct Caso {
    const char* nome;
    std::function<void()> acao;
  };
  const Caso vias[] = {
      {"Resume", [this] { desk->ProcessaComando(TMatrizStr{{"Resume"}}); }},
      {"ForcedResume", [this] { desk->ProcessaComando(TMatrizStr{{"ForcedResume"}}); }},
      {"resume button", [this] { Inferior().fOnResumeProcess(); }},
      {"menu", [this] { Superior().fOnAtivarOpcaoMenu("Executar", "Resume"); }},
  };
  auto rodar = [this](bool pParar) {
    host.pararPeloUsuario = pParar;
    desk->ForcedExecutarProjeto();
    host.pararPeloUsuario = false;
    host.problema.Modificado = false;  // as if saved: a resume asks nothing
  };
  const Caso estados[] = {
      {"nothing run", [] {}},
      {"a finished run", [&] { rodar(false); }},
      {"a stopped run, then a model change",
       [&, this] {
         rodar(true);
         desk->ProcessaComando(TMatrizStr{{"ModeloModificado"}});
         host.problema.Modificado = false;
       }},
      {"a stopped run, then the project closed",
       [&, this] {
         rodar(true);
         desk->FecharProjeto();
       }},
  };
  Criar();
  for (const Caso& e : estados)
    for (const Caso& v : vias) {
      SCOPED_TRACE(std::string(e.nome) + ", " + v.nome);
      ProjetoSalvo();
      e.acao();
      host.Eventos();
      v.acao();
      EXPECT_EQ(host.Eventos(), Linhas{});
      EXPECT_EQ(Avisos(), Linhas{});
      EXPECT_EQ(host.nivel, 0);
      EXPECT_FALSE(ItemExecutarAtivo("Resume"));
    }
  for (const Caso& v : vias) {
    SCOPED_TRACE(std::string("a stopped run, ") + v.nome);
    ProjetoSalvo();
    rodar(true);
    host.Eventos();
    v.acao();
    EXPECT_EQ(host.Eventos(), (Linhas{"iniciar", "resume", "modificado", "checa", "parar"}));
    EXPECT_EQ(host.nivel, 0);
    host.problema.Modificado = false;
  }
}

// Before a run: errors in the model block it with their box; a modified project asks whether to
// save first, and only a save that happened lets "Salvar e continuar" run.
TEST_F(StudyDeskExecucao, TheStartConditionsAskAndDecide) {
  const std::string kErros = "Erros encontrados: Foram encontrados erros nos dados do problema";
  const std::string kPergunta = "Projeto modificado: É altamente recomendável salvar o projeto antes de executar o processo.";
  struct Caso {
    const char* nome;
    bool erros;
    bool salvo;    // the project has its file
    int resposta;  // to the save question; 0: none expected
    bool dialogoCancelado;
    Linhas eventos;
    Linhas avisos;
  };
  const Caso casos[] = {
      {"erros", true, true, 0, false, {}, {kErros}},
      {"continuar sem salvar", false, true, 7, false, {"iniciar", "executar", "modificado", "checa", "parar"}, {kPergunta}},
      {"cancelar", false, true, 2, false, {}, {kPergunta}},
      {"salvar e continuar",
       false,
       true,
       6,
       false,
       {"iniciar", "salvar", "parar", "iniciar", "executar", "modificado", "checa", "parar"},
       {kPergunta}},
      {"salvar sem arquivo, dialogo cancelado", false, false, 6, true, {}, {kPergunta}},
  };
  Criar();
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    host.problema.Modificado = false;  // the last case's project closes without a question
    NovoProjeto();
    if (!c.erros) SemErros();
    if (c.salvo) Salvar();
    host.problema.Modificado = true;
    if (c.resposta) testsupport::Alerts().Expect(c.resposta);
    if (c.erros) testsupport::Alerts().Expect(platform::mrOk);
    if (c.dialogoCancelado) testsupport::Dialogs().ExpectFileCancelled();
    desk->ProcessaComando(TMatrizStr{{"Executar"}});
    Linhas eventos;
    for (const std::string& e : host.Eventos()) eventos.push_back(e.substr(0, e.find(' ')));
    EXPECT_EQ(eventos, c.eventos);
    EXPECT_EQ(Avisos(), c.avisos);
    EXPECT_EQ(host.nivel, 0);
  }
}

// A run that fails, in the host's run or at its start (the project state cannot be read once the
// upper bar is in its running state): the exception reaches the caller (a script too), the
// bracket is released, the bars are at rest and nothing of a finished run happens.
TEST_F(StudyDeskExecucao, AFailingRunReleasesTheHostAndReturnsTheBarsToRest) {
  Criar();
  ProjetoSalvo();
  struct Caso {
    const char* nome;
    bool noInicio;
    Linhas eventos;
  };
  const Caso casos[] = {
      {"the host's run", false, {"iniciar", "iniciar", "executar", "parar", "parar"}},
      {"the run's start", true, {"iniciar", "iniciar", "parar", "parar"}},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nome);
    bool falhar = true;
    auto falha = [&falhar] {
      if (std::exchange(falhar, false)) throw std::runtime_error("falhou");
    };
    if (caso.noInicio)
      host.aoGetProblema = falha;
    else
      host.aoExecutar = falha;
    EXPECT_THROW(desk->ExecutarScript(Script({{"ForcedExecutar"}, {"ModeloModificado"}})), std::runtime_error);
    host.aoGetProblema = nullptr;
    host.aoExecutar = nullptr;
    EXPECT_EQ(host.Eventos(), caso.eventos);
    EXPECT_EQ(host.nivel, 0);
    EXPECT_FALSE(Rodando());
    EXPECT_TRUE(ItemExecutarAtivo("Executar"));
    EXPECT_FALSE(Modificado());
    EXPECT_NE(TextoStatus(), "Otimização concluída");
  }
}

// From the run's start to its end the model cannot be edited, though the host answers that it can
// while its own run has not begun or has returned: a flowchart edit handled in the messages the
// desk lets through as the run starts (after the results area is built for it) or as it ends
// (before the areas return to rest) emptied the results area, so the run's designs, or the end's
// settings of the history, went to a tab that no longer existed: an internal-error box naming it.
TEST_F(StudyDeskExecucao, TheModelCannotBeEditedFromTheRunsStartToItsEnd) {
  Criar();
  ProjetoSalvo();
  // As the desktop program's host answers: editable unless its own run is under way.
  desk->fOnCanEditar = [this] { return !host.problema.EmProcessamento; };
  MainDesk::TInterfaceCentral& central = *desk->InterfaceCentral;
  // What the flowchart does on a user's edit: it asks first, and a change empties the results.
  int edicoes = 0;
  auto editar = [&] {
    if (!central.fOnCanEditar()) return;
    ++edicoes;
    central.ProblemaModificado();
  };
  platform::TTimer relogio(nullptr);
  relogio.SetEnabled(false);
  relogio.SetInterval(1);
  relogio.OnTimer = [&](platform::TObject*) {
    relogio.SetEnabled(false);
    editar();
  };
  struct Caso {
    const char* nome;
    bool noInicio;  // else as the run ends
  };
  for (const Caso caso : {Caso{"as the run starts", true}, Caso{"as the run ends", false}}) {
    SCOPED_TRACE(caso.nome);
    edicoes = 0;
    testsupport::Alerts().Clear();
    // The start's messages are handled after the announce; the end's before the host is asked
    // whether the user stopped the run.
    host.aoEvento = [&](const std::string& e) {
      if (caso.noInicio && e == "iniciar") relogio.SetEnabled(true);
      if (!caso.noInicio && e == "checa") editar();
    };
    host.aoExecutar = [&] {
      host.problema.EmProcessamento = true;
      desk->AdicionarItemHistorico(MainDesk::kAbaPrimeira, maindeskteste::Solucoes(1, 3));
      host.problema.EmProcessamento = false;
    };
    desk->ForcedExecutarProjeto();
    host.aoEvento = nullptr;
    host.aoExecutar = nullptr;
    EXPECT_EQ(edicoes, 0);
    EXPECT_EQ(Avisos(), Linhas{});
    EXPECT_EQ(desk->GetTotalItensHistorico(MainDesk::kAbaPrimeira), 3);
    // At rest again, the model is the user's to edit.
    EXPECT_TRUE(central.fOnCanEditar());
  }
}

// Unassigned, the host's required questions have neutral answers: no file name (so no recovery
// copy), not stopped by the user, and an empty project, which is neither closed nor modified nor
// running, so the exit check lets the program close without a question.
TEST_F(StudyDeskExecucao, UnassignedRequiredEventsAnswerNeutrally) {
  Criar();
  NovoProjeto();
  SemErros();
  desk->fOnGetProblemaFilename = nullptr;
  desk->fOnChecaPararByUser = nullptr;
  desk->setRecoverySaveFilename("recuperacao-teste.orv");
  desk->ForcedExecutarProjeto();
  EXPECT_EQ(host.Eventos(), (Linhas{"iniciar", "executar", "modificado", "parar"}));
  EXPECT_FALSE(ItemExecutarAtivo("Resume"));  // not stopped by the user
  EXPECT_FALSE(desk->CanSaveOverProjeto());
  EXPECT_TRUE(Avisos().empty());

  host.problema.Modificado = true;
  desk->fOnGetProblema = nullptr;
  EXPECT_TRUE(desk->CanEncerrarPrograma());
  EXPECT_TRUE(Avisos().empty());
}

}  // namespace
}  // namespace studydesk

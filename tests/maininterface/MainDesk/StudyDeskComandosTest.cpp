// Commands and command scripts through the study desk with the real bars and flowchart: the
// answer of "Interromper", a cancelled question that stops a script, commands that are no
// commands, the unlocking of the desk, model editing, routing of other verbs, and the status texts
// around a script.
#include <gtest/gtest.h>

#include "platform/Paths.h"
#include "tests/maininterface/MainDesk/StudyDeskTeste.h"

namespace studydesk {
namespace {

// ["Interromper"] answers with the lower bar's stop question: exactly one element.
TEST_F(StudyDeskTeste, InterromperAnswersExactlyTrueOrFalse) {
  Criar();
  NovoProjeto();
  int paradas = 0;
  desk->fOnStopProcess = [&] { ++paradas; };
  struct Caso {
    int resposta;
    Linhas resultado;
    int paradas;
  };
  for (const Caso& c : {Caso{platform::mrYes, {"True"}, 1}, Caso{platform::mrNo, {"False"}, 1}}) {
    testsupport::Alerts().Expect(c.resposta);
    EXPECT_EQ(ComoLinhas(desk->ExecutarScript(Script({{"Interromper"}}))), c.resultado);
    EXPECT_EQ(paradas, c.paradas);
    EXPECT_EQ(Avisos(), (Linhas{"Interromper processo: Deseja interromper o processo?"}));
  }
}

// A modified project: the close question of "NovoProjeto" cancelled, or answered Yes with the
// save dialog cancelled, stops the script; "Executar" never runs.
TEST_F(StudyDeskTeste, ACancelledQuestionStopsTheScript) {
  Criar();
  struct Caso {
    const char* nome;
    int resposta;
    bool dialogo;
  };
  for (const Caso& c : {Caso{"cancel", platform::mrCancel, false}, Caso{"yes, save dialog cancelled", platform::mrYes, true}}) {
    SCOPED_TRACE(c.nome);
    host.problema.Modificado = false;  // the last case's project closes without a question
    NovoProjeto();
    host.problema.Modificado = true;
    testsupport::Alerts().Expect(c.resposta);
    if (c.dialogo) testsupport::Dialogs().ExpectFileCancelled();
    EXPECT_EQ(ComoLinhas(desk->ExecutarScript(Script({{"NovoProjeto"}, {"Executar"}}))), (Linhas{"Cancel"}));
    EXPECT_EQ(host.Eventos(), (Linhas{"iniciar", "parar"}));
    EXPECT_EQ(Avisos(), (Linhas{"Arquivo modificado: Você gostaria de salvar o projeto antes?"}));
    EXPECT_FALSE(host.problema.Fechado);  // the old project stays open
  }
}

// After "Cancel" nothing of the script runs, even a command that would ask nothing.
TEST_F(StudyDeskTeste, CommandsAfterCancelNeverRun) {
  Criar();
  NovoProjeto();
  testsupport::Dialogs().ExpectFileCancelled();
  EXPECT_EQ(ComoLinhas(desk->ExecutarScript(Script({{"SalvarAsProjeto"}, {"ModeloModificado"}, {"NovoForcedProjeto"}}))),
            (Linhas{"Cancel"}));
  EXPECT_EQ(host.Eventos(), (Linhas{"iniciar", "parar"}));
}

// Commands without a verb, or without the argument their verb needs, do nothing at all (the desk
// stays locked too) and answer empty.
TEST_F(StudyDeskTeste, ACommandWithoutItsVerbOrArgumentDoesNothing) {
  Criar();
  NovoProjeto();
  TVetorStr vazia;
  for (const TMatrizStr& comando :
       {TMatrizStr(), TMatrizStr{vazia}, TMatrizStr{{"AbrirProjeto"}}, TMatrizStr{{"ShowAbaCentral"}}}) {
    desk->SetTravado(true);
    EXPECT_EQ(desk->ProcessaComando(comando).Length(), 0);
    EXPECT_TRUE(desk->Travado());
    EXPECT_TRUE(host.Eventos().empty());
    EXPECT_EQ(AbaSelecionada(), "Fluxograma");
  }
  desk->SetTravado(false);
}

// Every command first unlocks the desk, also one the central area answers.
TEST_F(StudyDeskTeste, EveryCommandUnlocksTheDeskFirst) {
  Criar();
  NovoProjeto();
  for (const char* verbo : {"ModeloModificado", "GetResultados", "VerboQueNinguemConhece"}) {
    desk->SetTravado(true);
    desk->ProcessaComando(TMatrizStr{{verbo}});
    EXPECT_FALSE(desk->Travado()) << verbo;
  }
}

// "EditarModelo" holds the painting of the central area until "FinalizarModelo", which refreshes
// the model once and marks it modified.
TEST_F(StudyDeskTeste, EditingTheModelHoldsThePaintingUntilItEnds) {
  Criar();
  NovoProjeto();
  desk->ProcessaComando(TMatrizStr{{"EditarModelo"}});
  EXPECT_TRUE(desk->Editando());
  EXPECT_TRUE(desk->InterfaceCentral->Editando());
  EXPECT_TRUE(host.Eventos().empty());
  desk->ProcessaComando(TMatrizStr{{"FinalizarModelo"}});
  EXPECT_FALSE(desk->Editando());
  EXPECT_FALSE(desk->InterfaceCentral->Editando());
  EXPECT_EQ(host.Eventos(), (Linhas{"modificado"}));
  EXPECT_TRUE(Modificado());
}

// The desk's own verbs answer from the desk; others from the central area: the results area's
// verbs empty without results, the flowchart's with its own answer.
TEST_F(StudyDeskTeste, OtherVerbsAreAnsweredByTheCentralArea) {
  Criar();
  NovoProjeto();
  EXPECT_EQ(desk->ProcessaComando(TMatrizStr{{"GetResultados"}}).Length(), 0);
  EXPECT_EQ(desk->ProcessaComando(TMatrizStr{{"GetLogGlobal"}}).Length(), 0);
  EXPECT_GT(desk->ProcessaComando(TMatrizStr{{"GetErrosModelo"}}).Length(), 0);  // the empty model's findings
  EXPECT_EQ(ComoLinhas(desk->ProcessaComando(TMatrizStr{{"GetFileHistoryList"}})),
            ComoLinhas(Superior().GetFileHistoryList()));
  desk->ProcessaComando(TMatrizStr{{"ShowAbaCentral", "Input"}});
  EXPECT_EQ(AbaSelecionada(), "Input");
  EXPECT_EQ(desk->InterfaceCentral->getAbaSelecionada(), "Input");
}

// ProcessarScript frames the script with its two status texts; the new-project script leaves a
// new project whose status is "Modificado".
TEST_F(StudyDeskTeste, ProcessarScriptShowsTheAutomationTexts) {
  Criar();
  std::vector<std::string> textos;
  host.aoEvento = [&](const std::string& e) {
    if (e == "novo") textos.push_back(TextoStatus());
  };
  EXPECT_EQ(desk->ProcessarScript(Script({{"EditarModelo"}, {"NovoProjeto"}, {"FinalizarModelo"}})).Length(), 0);
  EXPECT_EQ(textos, (std::vector<std::string>{"Iniciando rotina de automatização"}));
  EXPECT_EQ(TextoStatus(), "Rotina de automatização finalizada");
  EXPECT_EQ(host.Eventos(), (Linhas{"iniciar", "novo", "modificado", "parar"}));
  EXPECT_FALSE(host.problema.Fechado);
  EXPECT_TRUE(Modificado());
}

}  // namespace
}  // namespace studydesk

// Saving, opening, closing and the recovery copy through the study desk with a host that writes
// and reads the project file: where a save goes, a save that fails, a project that cannot be
// read, the exit check's answers, the forced new project, and a recovery copy that cannot be made.
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

#include "framework/clUseResource.h"
#include "platform/Paths.h"
#include "tests/maininterface/MainDesk/StudyDeskTeste.h"

namespace studydesk {
namespace {

class StudyDeskProjeto : public StudyDeskTeste {
 protected:
  void SetUp() override {
    StudyDeskTeste::SetUp();
    Criar();
    NovoProjeto();
  }
  testsupport::ScratchFolder pasta;
};

// A direct save goes to the file the host names when it exists, or when the save dialog chose it;
// a missing file or the recovery copy's name opens the save dialog instead.
TEST_F(StudyDeskProjeto, ASaveGoesWhereTheFileIsOrAsksForOne) {
  desk->setRecoverySaveFilename("recuperacao.orv");
  const std::string existente = pasta.Write("existente.orv", "x\n");
  const std::string ausente = pasta.Path() + "ausente.orv";
  const std::string escolhido = pasta.Path() + "escolhido.orv";
  struct Caso {
    std::string arquivo;
    bool novo;
    const char* dialogo;  // the save dialog's answer; null: no dialog expected
    Linhas resultado;
    Linhas eventos;
  };
  const Caso casos[] = {
      {existente, false, nullptr, {}, {"iniciar", "salvar " + existente, "parar"}},
      {ausente, true, nullptr, {}, {"iniciar", "salvar " + ausente, "parar"}},
      {pasta.Path() + "outro.orv", false, "", {"Cancel"}, {}},
      {pasta.Path() + "recuperacao.orv", true, escolhido.c_str(), {escolhido}, {"iniciar", "salvar " + escolhido, "parar"}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.arquivo);
    host.problema.Modificado = true;
    Inferior().AtualizaStatus("Modificado", true);
    if (c.dialogo && *c.dialogo)
      testsupport::Dialogs().ExpectFile(c.dialogo);
    else if (c.dialogo)
      testsupport::Dialogs().ExpectFileCancelled();
    EXPECT_EQ(ComoLinhas(desk->SalvarProjeto(c.arquivo, c.novo)), c.resultado);
    EXPECT_EQ(host.Eventos(), c.eventos);
    EXPECT_EQ(Modificado(), c.eventos.empty());
    if (!c.eventos.empty()) {
      EXPECT_EQ(TextoStatus(), "Problema salvo");
    }
  }
}

// A save whose host handler fails, or that has no handler, is reported in a box and in the status
// text; the project stays marked modified, the host is released, and a save as that fails leaves
// the recent files as they were.
TEST_F(StudyDeskProjeto, AFailedSaveIsReportedAndLeavesTheProjectModified) {
  const std::string arquivo = pasta.Write("estudo.orv", "x\n");
  for (const bool semHandler : {false, true}) {
    SCOPED_TRACE(semHandler);
    if (semHandler)
      desk->fOnSalvarProjeto = nullptr;
    else
      host.aoSalvar = [] { throw std::runtime_error("disco cheio"); };
    Inferior().AtualizaStatus("Modificado", true);
    testsupport::Alerts().Expect(platform::mrOk);
    EXPECT_EQ(desk->SalvarProjeto(arquivo, false).Length(), 0);
    EXPECT_EQ(Avisos(), (Linhas{"Erro ao salvar o projeto: Erro ao salvar o projeto"}));
    EXPECT_EQ(TextoStatus(), "Erro ao salvar o projeto");
    EXPECT_TRUE(Modificado());
    EXPECT_EQ(host.nivel, 0);
    EXPECT_EQ(PrimeiroDe(arquivo), "x");
  }

  // A save as that fails answers the chosen name but does not offer it among the recent files.
  const std::string novo = pasta.Path() + "novo.orv";
  testsupport::Dialogs().ExpectFile(novo);
  testsupport::Alerts().Expect(platform::mrOk);
  EXPECT_EQ(ComoLinhas(desk->SalvarAsProjeto()), (Linhas{novo}));
  EXPECT_EQ(Avisos(), (Linhas{"Erro ao salvar o projeto: Erro ao salvar o projeto"}));
  const Linhas recentes = ComoLinhas(Superior().GetFileHistoryList());
  EXPECT_EQ(std::find(recentes.begin(), recentes.end(), novo), recentes.end());
}

// A project the host cannot read: the error box and status text, the state fields reset, the
// host released; the next open works.
TEST_F(StudyDeskProjeto, AnUnreadableProjectIsReportedAndResetsTheState) {
  const std::string arquivo = pasta.Path() + "estudo.orv";
  desk->SalvarProjeto(arquivo, true);
  host.Eventos();
  Inferior().AtualizaStatus("Modificado", true);
  Inferior().AtualizaStatus("Protegido", true);
  host.aoAbrir = [] { throw std::runtime_error("the host cannot read it"); };
  testsupport::Alerts().Expect(platform::mrOk);
  desk->AbrirProjeto(arquivo);
  EXPECT_EQ(Avisos(), (Linhas{"Erro ao abrir o projeto: Erro ao abrir o projeto\n\nthe host cannot read it"}));
  EXPECT_EQ(TextoStatus(), "Erro ao abrir o projeto");
  EXPECT_FALSE(Modificado());
  EXPECT_FALSE(Protegido());
  EXPECT_EQ(host.nivel, 0);
  EXPECT_EQ(host.Eventos(), (Linhas{"fechado", "iniciar", "abrir " + arquivo, "parar"}));

  host.aoAbrir = nullptr;
  desk->AbrirProjeto(arquivo);
  EXPECT_TRUE(Avisos().empty());
  EXPECT_EQ(TextoStatus(), "Problema aberto");
  EXPECT_EQ(ComoLinhas(Superior().GetFileHistoryList()).front(), arquivo);
}

// A file that is not a whole project (missing, any other text, cut short) is refused with the
// reason, in the desk's language, before the open project is closed: the host hears nothing and
// the state stays.
TEST_F(StudyDeskProjeto, AFileThatIsNotAWholeProjectIsRefusedBeforeTheProjectCloses) {
  const std::string arquivo = pasta.Path() + "estudo.orv";
  desk->SalvarProjeto(arquivo, true);
  std::string inteiro;
  ASSERT_TRUE(platform::ReadFile(arquivo, inteiro));
  struct Caso { const char* nome; std::string conteudo; const char* motivo; };
  const Caso casos[] = {
      {"nao-existe.orv", "", "Não é possível abrir o arquivo"},
      {"lista.orv", "bread\n", "linha 1: \"bread\" está fora de todos os blocos"},
      {"cortado.orv", inteiro.substr(0, inteiro.size() / 2), "não tem fim"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    const std::string refusado = *c.conteudo.c_str() ? pasta.Write(c.nome, c.conteudo) : pasta.Path() + c.nome;
    host.Eventos();
    Inferior().AtualizaStatus("Modificado", true);
    Inferior().AtualizaStatus("Protegido", true);
    testsupport::Alerts().Expect(platform::mrOk);
    desk->AbrirProjeto(refusado);
    const Linhas avisos = Avisos();
    ASSERT_EQ(avisos.size(), 1u);
    EXPECT_EQ(avisos[0].rfind("Erro ao abrir o projeto: Erro ao abrir o projeto\n\n", 0), 0u) << avisos[0];
    EXPECT_NE(avisos[0].find(c.motivo), std::string::npos) << avisos[0];
    EXPECT_EQ(TextoStatus(), "Erro ao abrir o projeto");
    EXPECT_TRUE(Modificado());
    EXPECT_TRUE(Protegido());
    EXPECT_TRUE(host.Eventos().empty());
    EXPECT_EQ(host.problema.Arquivo, arquivo);
  }
}

// The verb "AbrirProjeto" opens the file through the host and is then handed on to the
// flowchart, whose answer is the command's.
TEST_F(StudyDeskProjeto, TheOpenVerbOpensThroughTheHostAndIsHandedOn) {
  const std::string arquivo = pasta.Path() + "estudo.orv";
  desk->SalvarProjeto(arquivo, true);
  host.Eventos();
  const TMatrizStr comando{{"AbrirProjeto", arquivo}};
  const Linhas resposta = ComoLinhas(desk->ProcessaComando(comando));
  EXPECT_EQ(resposta, ComoLinhas(desk->InterfaceCentral->ProcessaComando(comando)));
  const Linhas eventos = host.Eventos();
  EXPECT_NE(std::find(eventos.begin(), eventos.end(), "abrir " + arquivo), eventos.end());
  EXPECT_EQ(TextoStatus(), "Problema aberto");
  EXPECT_TRUE(Avisos().empty());
}

// The exit check by project state and answer.
TEST_F(StudyDeskProjeto, TheExitCheckAnswersByStateAndQuestion) {
  const std::string arquivo = pasta.Path() + "estudo.orv";
  desk->SalvarProjeto(arquivo, true);
  const std::string kPergunta = "Arquivo modificado: Você gostaria de salvar o projeto antes?";
  struct Caso {
    const char* nome;
    bool fechado, rodando, modificado;
    int resposta;             // to the question; 0: none
    bool hostAindaModificado;  // OnGetProblemaModificado after the save
    bool salvarFalha;
    bool resultado;
    Linhas eventos;
    Linhas avisos;
  };
  const Caso casos[] = {
      {"closed", true, false, false, 0, false, false, true, {}, {}},
      {"not modified", false, false, false, 0, false, false, true, {}, {}},
      {"running", false, true, false, platform::mrNo, false, false, false, {},
       {"Interromper processo: Deseja interromper o processo?"}},
      {"cancel", false, false, true, platform::mrCancel, false, false, false, {}, {kPergunta}},
      {"no", false, false, true, platform::mrNo, false, false, true, {"salvo ''"}, {kPergunta}},
      {"yes", false, false, true, platform::mrYes, false, false, true, {"iniciar", "salvar " + arquivo, "parar"}, {kPergunta}},
      {"yes, host still modified", false, false, true, platform::mrYes, true, false, false,
       {"iniciar", "salvar " + arquivo, "parar"}, {kPergunta}},
      {"yes, save failed", false, false, true, platform::mrYes, false, true, false,
       {"iniciar", "salvar " + arquivo, "parar"}, {kPergunta, "Erro ao salvar o projeto: Erro ao salvar o projeto"}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    host.Eventos();
    host.problema.Fechado = c.fechado;
    host.problema.EmProcessamento = c.rodando;
    host.problema.Modificado = c.modificado;
    host.problema.Arquivo = arquivo;
    desk->fOnGetProblemaModificado = [&] { return c.hostAindaModificado; };
    host.aoSalvar = [&] {
      if (c.salvarFalha) throw std::runtime_error("falhou");
    };
    if (c.resposta) testsupport::Alerts().Expect(c.resposta);
    if (c.salvarFalha) testsupport::Alerts().Expect(platform::mrOk);
    EXPECT_EQ(desk->CanEncerrarPrograma(), c.resultado);
    EXPECT_EQ(host.Eventos(), c.eventos);
    EXPECT_EQ(Avisos(), c.avisos);
  }
  host.problema.EmProcessamento = false;
}

// "NovoForcedProjeto" asks nothing, drops the changes and hands the old file name back.
TEST_F(StudyDeskProjeto, AForcedNewProjectAsksNothing) {
  const std::string arquivo = pasta.Path() + "estudo.orv";
  desk->SalvarProjeto(arquivo, true);
  host.Eventos();
  host.problema.Modificado = true;
  EXPECT_EQ(desk->ProcessaComando(TMatrizStr{{"NovoForcedProjeto"}}).Length(), 0);
  const Linhas eventos = host.Eventos();
  ASSERT_GE(eventos.size(), 3u);
  EXPECT_EQ(eventos.front(), "fechado");
  EXPECT_NE(std::find(eventos.begin(), eventos.end(), "novo"), eventos.end());
  EXPECT_EQ(eventos.back(), "arquivo anterior " + arquivo);
  EXPECT_TRUE(Avisos().empty());
  EXPECT_EQ(TextoStatus(), "Novo problema iniciado");
  EXPECT_TRUE(Modificado());
}

// The recovery copy may replace the project file only when the host has named a recovery file,
// the project file exists, and it is not itself named like the recovery copy.
TEST_F(StudyDeskProjeto, TheRecoveryCopyReplacesOnlyAnExistingProjectFileOfAnotherName) {
  const std::string existente = pasta.Write("estudo.orv", "x\n");
  const std::string comNomeDaCopia = pasta.Write("recuperacao.orv", "x\n");
  struct Caso {
    std::string recuperacao, projeto;
    bool pode;
  };
  for (const Caso& c : {Caso{"recuperacao.orv", existente, true}, Caso{"", existente, false},
                        Caso{"recuperacao.orv", pasta.Path() + "ausente.orv", false},
                        Caso{"recuperacao.orv", comNomeDaCopia, false}, Caso{"recuperacao.orv", "", false}}) {
    SCOPED_TRACE(c.recuperacao + " " + c.projeto);
    desk->setRecoverySaveFilename(c.recuperacao);
    host.problema.Arquivo = c.projeto;
    EXPECT_EQ(desk->CanSaveOverProjeto(), c.pode);
  }
}

// A recovery copy that cannot be made is reported with both names; the project file keeps its
// content.
TEST_F(StudyDeskProjeto, AFailedRecoveryCopyIsReportedAndLeavesTheProjectFile) {
  const std::string arquivo = pasta.Path() + "estudo.orv";
  desk->SalvarProjeto(arquivo, true);
  const std::string antes = PrimeiroDe(arquivo);
  desk->setRecoverySaveFilename("recuperacao-que-nao-existe.orv");
  ASSERT_TRUE(desk->CanSaveOverProjeto());
  testsupport::Alerts().Expect(platform::mrOk);
  desk->SalvarProjetoAtualFromRecoveryFile();
  const Linhas avisos = Avisos();
  ASSERT_EQ(avisos.size(), 1u);
  EXPECT_NE(avisos[0].find(GetPastaTemporariaPrograma("") + "recuperacao-que-nao-existe.orv"), std::string::npos);
  EXPECT_NE(avisos[0].find(arquivo), std::string::npos);
  EXPECT_EQ(PrimeiroDe(arquivo), antes);
  std::vector<platform::FolderEntry> restos = platform::ListFolder(pasta.Path(), "*");
  EXPECT_EQ(restos.size(), 1u);  // no temporary file left beside it
}

}  // namespace
}  // namespace studydesk

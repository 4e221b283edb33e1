// The card's update prompt against a local server of the test, through the contract: the prompt
// replaces the steps with the description and the two buttons; keeping this version brings the
// steps back; updating downloads with the bar moving and starts the installer described, or, when
// the installer is not the one described, warns and runs nothing. "-NoUpdate" on the command line
// keeps the card from asking the server ("-noupdate" does not count). Gallery pictures of the
// prompt and the download.
#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>

#include "platform/InputSimulation.h"
#include "platform/Paths.h"
#include "platform/Process.h"
#include "platform/Registry.h"
#include "platform/Timers.h"
#include "splash/controls/clMegaTMemo.h"
#include "splash/update/clUpdate.h"
#include "splash/update/unitDownload.h"
#include "splash/update/unitVersion.h"
#include "tests/splash/WelcomeCard/CartaoTeste.h"
#include "tests/splash/support/ServidorLocal.h"
#include "tests/splash/support/TmpdirProprio.h"
#include "tests/support/AlertResponder.h"
#include "tests/support/GuiTestSupport.h"

using namespace platform;

namespace {

const char* kReleaseDesk = "DLLs\\ReleaseDesk.dll";

class WelcomeCardUpdate : public CartaoTeste {
 protected:
  void SetUp() override {
    CartaoTeste::SetUp();
    setup = GetUpdateSetup(kReleaseDesk);
    ASSERT_FALSE(setup.Version.empty());
    ASSERT_TRUE(WriteRegistryValue(RegistryRoot::CurrentUser, kChaveUpdate, kValorServidor, servidor.Base()));
  }
  void TearDown() override {
    WriteRegistryValue(RegistryRoot::CurrentUser, kChaveUpdate, kValorServidor, "");
    CartaoTeste::TearDown();
  }
  // The server describes version 99.0 by this installer and serves pServido as the installer.
  void Oferecer(const std::string& pInstalador, const std::string& pServido, int pPausaMs = 0) {
    std::string hash = Sha256Arquivo(pastaMarca.Write("instalador", pInstalador));
    std::string dados = "Orvalis Update\r\n99.0\r\n" + hash + "\r\n" + std::to_string(pInstalador.size()) +
                        "\r\n<Descricao> =\r\nVersão 99.0\r\n- novo otimizador\r\n</Descricao>\r\n";
    servidor.Servir("/releases/" + setup.Link, dados);
    servidor.Servir("/releases/" + setup.Filename, pServido, pPausaMs);
  }
  // An installer that writes its first argument into a file of the test; what follows "exit" only
  // makes it longer, so its download takes a while.
  std::string Instalador(std::size_t pEnchimento = 0) {
    return "#!/bin/sh\nprintf '%s' \"$1\" > " + pastaMarca.Path() + "m.tmp && mv " + pastaMarca.Path() + "m.tmp " +
           pastaMarca.Path() + "marca\nexit 0\n" + std::string(pEnchimento, '#');
  }
  std::string EsperarMarca(int pMs) {
    for (int i = 0; i < pMs / 20; ++i) {
      std::ifstream in(pastaMarca.Path() + "marca");
      if (in) {
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return "(nothing ran)";
  }
  void Verificar() {
    Criar();
    Cartao().setVersaoAtual(setup.Version);
    Cartao().setUpdateVersaoDll(kReleaseDesk);
    ASSERT_TRUE(Cartao().VerificarUpdate());
    testsupport::ProcessEventsFor(30);
  }
  TMegaTMemo* MemoUpdate() {
    for (int i = 0; i < Janela().ControlCount(); ++i)
      if (auto* m = dynamic_cast<TMegaTMemo*>(Janela().Controls(i))) return m;
    return nullptr;
  }

  testsupport::TmpdirProprio tmpdir;
  testsupport::ServidorLocal servidor;
  testsupport::ScratchFolder pastaMarca;
  TUpdateSetup setup;
};

TEST_F(WelcomeCardUpdate, ThePromptReplacesTheStepsAndKeepingTheVersionBringsThemBack) {
  Oferecer(Instalador(), Instalador());
  Verificar();
  for (TMegaTCheckBox* passo : Passos()) EXPECT_FALSE(passo->Visible());
  TMegaTMemo* memo = MemoUpdate();
  ASSERT_NE(memo, nullptr);
  EXPECT_TRUE(memo->Visible());
  EXPECT_EQ(memo->BoundsRect(), Bounds(28, 137, 744, 208));
  EXPECT_EQ(memo->Text(), "Versão 99.0\r\n- novo otimizador");
  TButton* ok = Botao("Atualizar programa");
  TButton* manter = Botao("Manter a versão atual");
  ASSERT_NE(ok, nullptr);
  ASSERT_NE(manter, nullptr);
  EXPECT_EQ(ok->BoundsRect(), Bounds(457, 388, 150, 32));
  EXPECT_EQ(manter->BoundsRect(), Bounds(627, 388, 150, 32));
  EXPECT_TRUE(ok->Visible() && ok->Default());
  EXPECT_TRUE(manter->Visible() && manter->Cancel());
  EXPECT_EQ(servidor.Pedidos(), std::vector<std::string>{"/releases/" + setup.Link});
  testsupport::SaveScreen(Janela(), "WelcomeCard", "update");

  Cartao().AtualizarCheckBox("ckSetup", true);
  SimulateClick(*manter, 10, 10);
  testsupport::ProcessEventsFor(20);
  EXPECT_EQ(Log(), std::vector<std::string>{"cancelado"});
  for (TMegaTCheckBox* passo : Passos()) EXPECT_TRUE(passo->Visible());
  EXPECT_TRUE(Passo("Verificando configurações do programa")->Checked());
  EXPECT_FALSE(ok->Visible() || manter->Visible() || memo->Visible());
  EXPECT_EQ(servidor.Pedidos().size(), 1u);
}

TEST_F(WelcomeCardUpdate, UpdatingDownloadsWithTheBarMovingAndStartsTheInstaller) {
  const std::string instalador = Instalador(640 * 1024);
  Oferecer(instalador, instalador, 40);
  Verificar();
  // The card lets the window system run while it downloads: a timer of the test sees the card then.
  bool fotografado = false;
  TTimer relogio(nullptr);
  relogio.SetInterval(60);
  relogio.OnTimer = [&](platform::TObject*) {
    if (fotografado || !LabelEm(23, 370)) return;
    fotografado = true;
    testsupport::SaveScreen(Janela(), "WelcomeCard", "download");
  };
  SimulateClick(*Botao("Atualizar programa"), 10, 10);
  relogio.SetEnabled(false);
  EXPECT_TRUE(fotografado);
  EXPECT_EQ(Log(), std::vector<std::string>{"concluido"});
  EXPECT_EQ(LabelEm(23, 370)->Caption(),
            "Por favor aguarde o reinicio do programa após a instalação da nova versão!");
  EXPECT_EQ(EsperarMarca(5000), ProgramFolder());
  EXPECT_EQ(servidor.Pedidos().back(), "/releases/" + setup.Filename);
}

TEST_F(WelcomeCardUpdate, AnInstallerThatIsNotTheOneDescribedIsNeverRun) {
  const std::string instalador = Instalador();
  std::string outro = instalador;
  outro[outro.size() - 2] = '1';
  Oferecer(instalador, outro);
  Verificar();
  testsupport::Alerts().Expect();
  SimulateClick(*Botao("Atualizar programa"), 10, 10);
  ASSERT_EQ(testsupport::Alerts().Shown().size(), 1u);
  EXPECT_EQ(testsupport::Alerts().Shown()[0].text,
            "Não foi possível baixar a nova versão. O programa continua na versão atual.");
  EXPECT_EQ(Log(), std::vector<std::string>{"cancelado"});
  EXPECT_EQ(EsperarMarca(300), "(nothing ran)");
  for (TMegaTCheckBox* passo : Passos()) EXPECT_TRUE(passo->Visible());
}

// Runs this program again with one switch, as the program would be started, and tells the copy
// where the server is and what VerificarUpdate must answer.
int RodarCopia(const std::string& pChave, const std::string& pServidor, bool pEsperado) {
  char caminho[4096];
  ssize_t n = ::readlink("/proc/self/exe", caminho, sizeof caminho - 1);
  ProcessOptions opcoes;
  opcoes.argv = {std::string(caminho, n > 0 ? static_cast<std::size_t>(n) : 0),
                 "--gtest_filter=WelcomeCardCopia.*", pChave};
  ::setenv("ORV_TESTE_SERVIDOR", pServidor.c_str(), 1);
  ::setenv("ORV_TESTE_ESPERADO", pEsperado ? "1" : "0", 1);
  auto processo = Process::Start(opcoes);
  ::unsetenv("ORV_TESTE_SERVIDOR");
  ::unsetenv("ORV_TESTE_ESPERADO");
  if (!processo || !processo->Wait(60000)) return -1;
  return processo->ExitCode();
}

TEST_F(WelcomeCardUpdate, NoUpdateOnTheCommandLineKeepsTheCardFromTheServer) {
  Oferecer(Instalador(), Instalador());
  EXPECT_EQ(RodarCopia("-NoUpdate", servidor.Base(), false), 0);
  EXPECT_TRUE(servidor.Pedidos().empty());
  EXPECT_EQ(RodarCopia("-noupdate", servidor.Base(), true), 0);
  EXPECT_EQ(servidor.Pedidos(), std::vector<std::string>{"/releases/" + setup.Link});
}

// The copy's side of the test above (skipped when run directly).
class WelcomeCardCopia : public CartaoTeste {};

TEST_F(WelcomeCardCopia, VerificarUpdate) {
  const char* servidor = std::getenv("ORV_TESTE_SERVIDOR");
  const char* esperado = std::getenv("ORV_TESTE_ESPERADO");
  if (!servidor || !esperado) GTEST_SKIP() << "run by NoUpdateOnTheCommandLineKeepsTheCardFromTheServer";
  testsupport::TmpdirProprio tmpdir;
  ASSERT_TRUE(WriteRegistryValue(RegistryRoot::CurrentUser, kChaveUpdate, kValorServidor, servidor));
  Criar();
  Cartao().setUpdateVersaoDll(kReleaseDesk);
  EXPECT_EQ(Cartao().VerificarUpdate(), std::string(esperado) == "1");
}

}  // namespace

#pragma once
// What the study desk tests share: a host that keeps the project state and the project file as
// the desktop program does, and a desk built in a 1000 x 700 form with the real bars, flowchart,
// editor and result station from the program folder, read back through what the bars show.

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "bars/contracts/intLowerBand.h"
#include "bars/contracts/intUpperBand.h"
#include "framework/clFileVetorStr.h"
#include "maininterface/MainDesk/clInterfaceCentral.h"
#include "maininterface/MainDesk/clStudyDesk.h"
#include "platform/Forms.h"
#include "platform/Paths.h"
#include "platform/Timers.h"
#include "tests/bars/StatusDock/EstadoStatusDock.h"
#include "tests/bars/TopDock/EstadoTopDock.h"
#include "tests/framework/controls/FormularioTeste.h"
#include "tests/support/AlertResponder.h"
#include "tests/support/DialogResponder.h"
#include "tests/support/TestEnvironment.h"

namespace studydesk {

using Linhas = std::vector<std::string>;

inline Linhas ComoLinhas(const TVetorStr& v) { return Linhas(v.begin(), v.end()); }

// The first line of a text file; empty when it has none.
inline std::string PrimeiroDe(const std::string& pArquivo) {
  const TVetorStr linhas = CarregarVetorStr(pArquivo, true);
  return linhas.Length() ? linhas[0] : std::string();
}

// A script from its commands, each given by its row 0 (verb and argument).
inline TCuboStr Script(const std::vector<Linhas>& pComandos) {
  TCuboStr script;
  for (const Linhas& c : pComandos) {
    TVetorStr linha;
    for (const std::string& s : c) linha.Append(s);
    script.Append(TMatrizStr{linha});
  }
  return script;
}

// The host as the desktop program is one: it holds the project state, writes the project text
// to the project file when asked to save and reads it back when asked to open, and logs what it
// hears in order. Hooks let a test act at the moment an event arrives.
class HostTeste {
 public:
  HostTeste() { problema.Fechado = true; }

  void Ligar(MainDesk::TStudyDesk& d) {
    desk = &d;
    d.fOnIniciarProcessoLongo = [this] {
      ++nivel;
      Registrar("iniciar");
    };
    d.fOnPararProcessoLongo = [this] {
      --nivel;
      Registrar("parar");
    };
    d.fOnProblemaNovo = [this] {
      problema = TProblema();
      problema.D = disciplinas;
      Registrar("novo");
    };
    d.fOnProblemaModificado = [this] {
      problema.Modificado = true;
      Registrar("modificado");
    };
    d.fOnProblemaFechado = [this] {
      problema = TProblema();
      problema.Fechado = true;
      Registrar("fechado");
    };
    d.fOnGetProblema = [this] {
      if (aoGetProblema) aoGetProblema();
      return problema;
    };
    d.fOnGetProblemaFilename = [this] { return problema.Arquivo; };
    d.fOnSalvarProjeto = [this](const std::string& pArquivo) {
      Registrar("salvar " + pArquivo);
      if (aoSalvar) aoSalvar();
      SalvarVetorStr(desk->ExportarProjeto(), pArquivo, true);
      problema.Arquivo = pArquivo;
      problema.Modificado = false;
    };
    d.fOnAbrirProjeto = [this](const std::string& pArquivo) {
      Registrar("abrir " + pArquivo);
      if (aoAbrir) aoAbrir();
      if (!platform::FileExists(pArquivo)) throw std::runtime_error("no file " + pArquivo);
      const TVetorStr texto = CarregarVetorStr(pArquivo, true);
      problema = TProblema();
      problema.D = disciplinas;
      problema.Arquivo = pArquivo;
      desk->ImportarProjeto(texto);
      problema.Modificado = false;
    };
    d.fOnExecutar = [this] {
      Registrar("executar");
      if (aoExecutar) aoExecutar();
    };
    d.fOnResume = [this] { Registrar("resume"); };
    d.fOnChecaPararByUser = [this] {
      Registrar("checa");
      return pararPeloUsuario;
    };
    d.fOnProblemaSalvo = [this](const std::string& pArquivo) { Registrar("salvo '" + pArquivo + "'"); };
    d.fOnChangeProblemaFilename = [this](const std::string& pArquivo) { Registrar("arquivo anterior " + pArquivo); };
  }

  // The events heard since the last call.
  Linhas Eventos() { return std::exchange(eventos, {}); }

  MainDesk::TStudyDesk* desk = nullptr;
  TProblema problema;
  TVetorDisciplina disciplinas;  // what a new or opened project holds
  int nivel = 0;                 // long-process brackets open now
  bool pararPeloUsuario = false;
  // Called when the event of that name arrives, after it is logged.
  std::function<void(const std::string& pEvento)> aoEvento;
  std::function<void()> aoExecutar;
  std::function<void()> aoSalvar;
  std::function<void()> aoAbrir;  // inside the open, before the file is read
  std::function<void()> aoGetProblema;

 private:
  void Registrar(const std::string& pEvento) {
    eventos.push_back(pEvento);
    if (aoEvento) aoEvento(pEvento);
  }
  Linhas eventos;
};

class StudyDeskTeste : public FormularioTeste {
 protected:
  void SetUp() override {
    FormularioTeste::SetUp();
    form->SetBounds(40, 40, 1000, 700);
    platform::Application->ProcessMessages();
  }
  void TearDown() override {
    // The desk closes the project as it goes; nothing is left to ask about.
    host.problema.Modificado = false;
    host.problema.EmProcessamento = false;
    host.aoEvento = nullptr;
    host.aoExecutar = nullptr;
    host.aoSalvar = nullptr;
    host.aoGetProblema = nullptr;
    desk.reset();
    FormularioTeste::TearDown();
  }
  // As the host builds it: the desk, its events, the flowchart's tools and tab.
  void Criar() {
    desk = std::make_unique<MainDesk::TStudyDesk>(form.get(), 0, 0, 1000, 700);
    host.Ligar(*desk);
    desk->ConstruirFluxograma();
    platform::Application->ProcessMessages();
    host.Eventos();
  }
  // A new project, the way the script of the new-project dialog makes one.
  void NovoProjeto() {
    desk->ExecutarScript(Script({{"NovoProjeto"}}));
    host.Eventos();
  }

  TintUpperBand& Superior() { return *desk->UpperBand->DllUpperBand; }
  TintLowerBand& Inferior() { return *desk->LowerBand->DllLowerBand; }
  // What the user sees of the bars.
  std::string TextoStatus() { return estadostatusdock::Texto(Inferior()); }
  bool Modificado() { return estadostatusdock::Ativo(Inferior(), "Modificado"); }
  bool Protegido() { return estadostatusdock::Ativo(Inferior(), "Protegido"); }
  bool Rodando() { return estadostatusdock::ProgressoVisivel(Inferior()); }
  bool ResultadosHabilitados() { return estadostatusdock::AbaAtiva(Inferior(), "Output"); }
  std::string AbaSelecionada() { return estadostatusdock::AbaSelecionada(Inferior()); }
  // An item of the menu "Executar": off while the menu is off for a run.
  bool ItemExecutarAtivo(const std::string& pItem) { return estadotopdock::ItemAtivo(Superior(), "Executar", pItem); }
  // The messages shown since the last call, as "caption: text".
  Linhas Avisos() {
    Linhas r;
    for (const platform::AlertRequest& a : testsupport::Alerts().Shown()) r.push_back(a.caption + ": " + a.text);
    testsupport::Alerts().Clear();
    return r;
  }

  HostTeste host;
  std::unique_ptr<MainDesk::TStudyDesk> desk;
};

// Runs pAcao once the condition holds, from inside whatever modal loop is running then; checked
// every 50 ms.
class AcaoNoModal {
 public:
  AcaoNoModal(std::function<bool()> pPronto, std::function<void()> pAcao)
      : pronto(std::move(pPronto)), acao(std::move(pAcao)), timer(nullptr) {
    timer.SetInterval(50);
    timer.OnTimer = [this](platform::TObject*) {
      if (!pronto()) return;
      timer.SetEnabled(false);
      acao();
    };
    timer.SetEnabled(true);
  }

 private:
  std::function<bool()> pronto;
  std::function<void()> acao;
  platform::TTimer timer;
};

}  // namespace studydesk

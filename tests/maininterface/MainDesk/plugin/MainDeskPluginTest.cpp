// MainDesk loaded from the program folder through TintInterface, as a host loads it: the slots it
// leaves abstract, the hand-over of the host's events at Preparar and nothing later, and the
// answers it gives before any project has results.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "maininterface/intInterface.h"
#include "platform/Forms.h"
#include "tests/support/AlertResponder.h"
#include "tests/support/GuiTestSupport.h"

namespace {

TProblema ProjetoFechado() {
  TProblema p;
  p.Fechado = true;
  return p;
}

class MainDeskPlugin : public testsupport::GuiTest {
 protected:
  void SetUp() override {
    GuiTest::SetUp();
    form = std::make_unique<platform::TForm>(nullptr);
    form->SetBounds(20, 20, 1000, 700);
    platform::Application->SetMainForm(form.get());
    testsupport::ShowForm(*form);
  }
  void TearDown() override {
    dll.reset();
    platform::Application->SetMainForm(nullptr);
    form.reset();
    GuiTest::TearDown();
  }
  // Loads MainDesk as a host does; its events are assigned before or after Preparar.
  void Carregar(bool pEventosAntes) {
    dll = std::make_unique<TInterfaceDll>(form.get(), 0, 0, form->ClientWidth(), form->ClientHeight());
    ASSERT_NE(dll->DllInterface, nullptr);
    if (pEventosAntes) AtribuirEventos();
    I().Preparar();
    if (!pEventosAntes) AtribuirEventos();
    I().ConstruirFluxograma();
  }
  // A host's state: a closed project until the desk makes a new one.
  void AtribuirEventos() {
    I().fOnGetProblema = [this] { return problema; };
    I().fOnGetProblemaFilename = [] { return std::string(); };
    I().fOnSalvarProjeto = [this](const std::string&) { eventos.push_back("OnSalvarProjeto"); };
    I().fOnChecaPararByUser = [] { return false; };
    I().fOnProblemaNovo = [this] {
      eventos.push_back("OnProblemaNovo");
      problema.Fechado = false;
    };
    I().fOnProblemaFechado = [this] { eventos.push_back("OnProblemaFechado"); };
  }
  TintInterface& I() { return *dll->DllInterface; }

  std::unique_ptr<platform::TForm> form;
  std::unique_ptr<TInterfaceDll> dll;
  TProblema problema = ProjetoFechado();
  std::vector<std::string> eventos;
};

TEST_F(MainDeskPlugin, LoadsThroughItsContractAndLeavesTheToolSlotsAbstract) {
  Carregar(true);
  EXPECT_EQ(I().ClassType()->Nome, "TCustomDLLInterface");
  testsupport::SaveScreen(*form, "MainDesk", "empty");

  // MainDesk registers no tools and edits no special property.
  const TSetupGlobal dados;
  const std::vector<std::pair<const char*, std::function<void()>>> abstratas = {
      {"0 Padrao", [&] { I().Padrao(); }},
      {"2 Iniciar", [&] { I().Iniciar(TSetupItem()); }},
      {"4 EditarPropriedadeEspecial", [&] { I().EditarPropriedadeEspecial(0, 0, dados, form.get()); }},
      {"28 AtivarOpcaoProblema", [&] { I().AtivarOpcaoProblema("Novo"); }},
      {"29 AtivarOpcaoExecutar", [&] { I().AtivarOpcaoExecutar("Executar"); }},
  };
  for (const auto& [slot, chamar] : abstratas) EXPECT_THROW(chamar(), EAbstractError) << slot;

  // No results area before a run or an import with results; a finished batch changes nothing.
  EXPECT_EQ(I().GetTotalItensHistorico("Disciplina0"), -1);
  I().LoteAnalisesFinalizado("Disciplina0", TVetorSolucaoItem());
  EXPECT_EQ(I().GetTotalItensHistorico("Disciplina0"), -1);

  // Its own string table holds the program's message texts; any other number has no text.
  const std::vector<std::pair<int, std::string>> textos = {
      {1001, "//"}, {3001, "//"}, {1, "ERRO TRADUCAO"}, {1002, "ERRO TRADUCAO"}, {-5, "ERRO TRADUCAO"}};
  for (const auto& [n, texto] : textos) EXPECT_EQ(I().inTraducao(n), texto) << n;
  EXPECT_TRUE(testsupport::Alerts().Shown().empty());
}

// Preparar hands the host's handlers over once: a handler assigned after it never reaches the
// desk, which then behaves as with no handler (the new project is made all the same).
TEST_F(MainDeskPlugin, OnlyEventsAssignedBeforePrepararReachTheDesk) {
  struct Caso {
    bool eventosAntes;
    std::vector<std::string> eventos;
  };
  const Caso casos[] = {{true, {"OnProblemaNovo"}}, {false, {}}};
  for (const Caso& caso : casos) {
    Carregar(caso.eventosAntes);
    eventos.clear();
    problema = ProjetoFechado();
    I().NovoArquivoProblema();
    EXPECT_EQ(eventos, caso.eventos) << caso.eventosAntes;
    EXPECT_EQ(I().GetDadosControles().GetTotalItens(), 0) << caso.eventosAntes;
    dll.reset();
  }
}

}  // namespace

// The tabbed property grid: TraitPanel grids from the program folder under a TabStrip bar, each
// tab reached by its ID, also after another tab is removed; the warning of a missing tab; the
// events of the grids relayed with the tab's ID; a grid that locks the user out of the other tabs.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "bars/contracts/intBarraAbas.h"
#include "diagram/NodeCanvas/clMegaGridPropriedades.h"
#include "platform/Forms.h"
#include "tests/diagram/NodeCanvas/GradeAbasTeste.h"
#include "tests/support/AlertResponder.h"
#include "tests/support/GuiTestSupport.h"

using NodeCanvas::TMegaGridPropriedades;

namespace {

TSetupItem Item(const std::string& pValor) {
  TSetupItem item;
  item.ID = "Item" + pValor;
  item.AdicionarPropriedade("Nome", "Nome", TVetorStr{pValor}, itTexto);
  item.AdicionarPropriedade("Peso", "Peso", TVetorStr{"1.5"}, itReal);
  return item;
}

class MegaGridTeste : public testsupport::GuiTest {
 protected:
  void SetUp() override {
    GuiTest::SetUp();
    form = std::make_unique<platform::TForm>(nullptr);
    form->SetBounds(40, 40, 520, 360);
    testsupport::ShowForm(*form);
    grade = std::make_unique<TMegaGridPropriedades>(form.get(), 0, 0, 520, 360);
    grade->fOnPropriedadeModificada = [this](const std::string& pID, const std::string& pIDItem) {
      eventos.push_back("modificada " + pID + " " + pIDItem);
    };
    grade->fOnAbaBeforeSelecionar = [this](const std::string& pID) { eventos.push_back("antes " + pID); };
    grade->fOnBloquearInteracaoUser = [this](bool pValor) { eventos.push_back(pValor ? "bloquear" : "liberar"); };
    for (const char* id : {"A", "B", "C"}) {
      grade->AdicionarAbaComum(id, std::string("Aba ") + id);
      grade->AdicionarPropriedades(id, Item(id));
    }
    grade->Mostrar();
    grade->SelecionarAba("A");
    platform::Application->ProcessMessages();
    eventos.clear();
  }
  void TearDown() override {
    grade.reset();
    form.reset();
    GuiTest::TearDown();
  }

  std::unique_ptr<platform::TForm> form;
  std::unique_ptr<TMegaGridPropriedades> grade;
  std::vector<std::string> eventos;
};

}  // namespace

// Each tab is its own grid: after the first of three tabs goes, the other two still answer with
// their own values and take their own changes; adding a tab whose ID is there changes nothing.
TEST_F(MegaGridTeste, AfterRemovingTheFirstTabTheOthersReachTheirOwnGrids) {
  testsupport::SaveScreen(*grade->Janela(), "NodeCanvas", "tabbed-grid");
  grade->AdicionarAbaComum("B", "Outra");
  EXPECT_EQ(grade->GetNumeroAbas(), 3);
  EXPECT_EQ(Lista(grade->GetPropriedade("B", "Nome")), std::vector<std::string>{"B"});

  grade->RemoverAba("A");
  ASSERT_EQ(grade->GetNumeroAbas(), 2);
  EXPECT_EQ(grade->GetAbaID(0), "B");
  EXPECT_EQ(grade->GetAbaAtualID(), "B");
  // The bar selected the neighbour while the pages were already in step.
  EXPECT_EQ(eventos, std::vector<std::string>{"antes B"});
  EXPECT_EQ(Linhas(grade->GetValoresEditados("B")), (std::vector<std::vector<std::string>>{{"B"}, {"1.5"}}));
  grade->ModificarPropriedade("C", 0, TVetorStr{"z"});
  EXPECT_EQ(Lista(grade->GetPropriedade("C", 0)), std::vector<std::string>{"z"});
  EXPECT_EQ(Lista(grade->GetPropriedade("B", 0)), std::vector<std::string>{"B"});
  EXPECT_EQ(Lista(grade->GetValoresOriginais("C")[0]), std::vector<std::string>{"C"});
  EXPECT_EQ(Lista(grade->GetDescricao("C")), (std::vector<std::string>{"Nome", "Peso"}));

  // A value changed in a box is reported with the tab's ID.
  eventos.clear();
  CaixasDaGrade(*grade->Grade("C")).setValorTexto(1, "2.5");
  ASSERT_FALSE(eventos.empty());
  EXPECT_EQ(eventos[0], "modificada C Peso");
  EXPECT_TRUE(testsupport::Alerts().Shown().empty());
}

// The property operations on a missing tab show the tab bar's warning and answer empty; the
// tab operations and the choice list's clearing and applying stay silent.
TEST_F(MegaGridTeste, AMissingTabIsWarnedOfByThePropertyOperationsOnly) {
  struct Caso {
    const char* nome;
    bool avisa;
    std::function<bool(TMegaGridPropriedades&)> vazio;
  };
  const std::vector<Caso> casos = {
      {"GetValoresEditados", true, [](auto& g) { return g.GetValoresEditados("missing").Length() == 0; }},
      {"GetValoresOriginais", true, [](auto& g) { return g.GetValoresOriginais("missing").Length() == 0; }},
      {"GetPropriedade", true, [](auto& g) { return g.GetPropriedade("missing", "Nome").Length() == 0; }},
      {"GetTipos", true, [](auto& g) { return g.GetTipos("missing").Length() == 0; }},
      {"GetResultadoAbaEspecial", true, [](auto& g) { return g.GetResultadoAbaEspecial("missing").Length() == 0; }},
      {"ModificarPropriedade", true, [](auto& g) { return g.ModificarPropriedade("missing", 0, TVetorStr{"x"}), true; }},
      {"AdicionarOpcoesObrigatorias", true,
       [](auto& g) { return g.AdicionarOpcoesObrigatorias("missing", TVetorStr{"x"}), true; }},
      {"LimparOpcoesObrigatorias", false, [](auto& g) { return g.LimparOpcoesObrigatorias("missing"), true; }},
      {"AplicarOpcoesObrigatorias", false, [](auto& g) { return g.AplicarOpcoesObrigatorias("missing"), true; }},
      {"RemoverAba", false, [](auto& g) { return g.RemoverAba("missing"), g.GetNumeroAbas() == 3; }},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nome);
    testsupport::Alerts().Clear();
    if (caso.avisa) testsupport::Alerts().Expect();
    EXPECT_TRUE(caso.vazio(*grade));
    const auto& vistos = testsupport::Alerts().Shown();
    ASSERT_EQ(vistos.size(), caso.avisa ? 1u : 0u);
    if (caso.avisa) {
      EXPECT_EQ(vistos[0].text, "Erro de Programação: missing");
    }
  }
  EXPECT_EQ(Lista(grade->GetPropriedade("A", "Nome")), std::vector<std::string>{"A"});
}

// A grid that locks the user in makes every other tab inactive until it unlocks; the lock is
// passed on.
TEST_F(MegaGridTeste, AGridThatLocksTheUserInKeepsTheOtherTabsFromBeingChosen) {
  TintTraitPanel& a = *grade->Grade("A");
  a.fOnBloquearInteracaoUser(true);
  grade->SelecionarAba("C");
  EXPECT_EQ(grade->GetAbaAtualID(), "A");
  a.fOnBloquearInteracaoUser(false);
  grade->SelecionarAba("C");
  EXPECT_EQ(grade->GetAbaAtualID(), "C");
  EXPECT_EQ(eventos, (std::vector<std::string>{"bloquear", "liberar", "antes C"}));
}

// A grid's question for a special value is the owner's; unanswered, the value stays.
TEST_F(MegaGridTeste, AnUnansweredSpecialValueKeepsTheCurrentOne) {
  TintTraitPanel& b = *grade->Grade("B");
  EXPECT_EQ(b.fOnEditarEspecial("Parametro", "K1"), "K1");
  grade->fOnEditarEspecial = [](const std::string& pID, const std::string& pValorAtual) {
    return pID + ":" + pValorAtual;
  };
  EXPECT_EQ(b.fOnEditarEspecial("Parametro", "K1"), "Parametro:K1");
}

// TMenuTask on a form: its size and rows from the text sizes, the highlight under the mouse (a
// row boundary belongs to neither row), and choosing a command with the mouse.
#include <gtest/gtest.h>

#include "bars/menu/clMenuTask.h"
#include "platform/InputSimulation.h"
#include "tests/support/AlertResponder.h"
#include "tests/framework/controls/FormularioTeste.h"

using namespace platform;

namespace {

class MenuTaskTeste : public FormularioTeste {
 protected:
  void SetUp() override {
    FormularioTeste::SetUp();
    lista = std::make_unique<TMenuTask>("Lista", form.get());
    lista->fOnAtivarOpcao = [this](const std::string& pID, const std::string& pIDItem) {
      log.push_back("ativar " + pID + " " + pIDItem);
    };
    lista->fOnItemSelecionado = [this](const std::string& pID, const std::string& pIDItem) {
      log.push_back("selecionado " + pID + " " + pIDItem);
    };
  }
  void TearDown() override {
    lista.reset();
    FormularioTeste::TearDown();
  }
  void Mover(int y) {
    SimulateMouseMove(*lista->Janela(), 30, y);
    Application->ProcessMessages();
  }
  std::unique_ptr<TMenuTask> lista;
};

TEST_F(MenuTaskTeste, SizeAndRowsFollowTheTexts) {
  lista->AddItem("a", "Abrir", true);
  lista->AddItem("b", "Salvar Arquivo Como", true);
  const int w2 = lista->Tela()->TextWidth("Salvar Arquivo Como");
  ASSERT_LT(lista->Tela()->TextWidth("Abrir"), w2);
  const int h = lista->Tela()->TextHeight("Abrir");
  EXPECT_EQ(lista->Largura(), 52 + w2);
  EXPECT_EQ(lista->Altura(), 4 + 2 * (8 + h));
  EXPECT_EQ(lista->Itens[0].Yi, 2);
  EXPECT_EQ(lista->Itens[0].Yf, 2 + 8 + h);
  EXPECT_EQ(lista->Itens[1].Yi, 2 + 8 + h);
  EXPECT_EQ(lista->Itens[1].Yf, 2 + 2 * (8 + h));

  // Emptying keeps the size until the next item.
  lista->LimparConteudo();
  EXPECT_EQ(lista->Largura(), 52 + w2);
  lista->AddItem("c", "Abrir", true);
  EXPECT_EQ(lista->Largura(), 52 + lista->Tela()->TextWidth("Abrir"));
}

TEST_F(MenuTaskTeste, TheMouseHighlightsEnabledRowsAndChoosesTheHighlightedOne) {
  lista->AddItem("a", "Novo", true);
  lista->AddItem("b", "Desativado", false);
  lista->AddItem("c", "Sair", true);
  lista->Mostrar();
  const TMenuTaskItem a = lista->Itens[0], c = lista->Itens[2];

  struct Caso {
    int y;
    int selecionado;
  };
  // Inside row a; on the boundary a/b (neither, the highlight stays); over the disabled row
  // (stays); inside row c.
  const Caso casos[] = {{(a.Yi + a.Yf) / 2, 0}, {a.Yf, 0}, {(lista->Itens[1].Yi + lista->Itens[1].Yf) / 2, 0},
                        {(c.Yi + c.Yf) / 2, 2}};
  for (const Caso& k : casos) {
    Mover(k.y);
    EXPECT_EQ(lista->ItemSelecionado, k.selecionado) << k.y;
  }
  // From a fresh highlight, a row boundary highlights nothing.
  SimulateMouseMove(*form, 390, 290);
  Application->ProcessMessages();
  EXPECT_EQ(lista->ItemSelecionado, -1);
  Mover(a.Yf);
  EXPECT_EQ(lista->ItemSelecionado, -1);
  EXPECT_EQ(lista->getItemSelecionadoID(), "");
  Log();

  Mover((c.Yi + c.Yf) / 2);
  SimulateClick(*lista->Janela(), 30, (c.Yi + c.Yf) / 2);
  EXPECT_EQ(Log(), (std::vector<std::string>{"selecionado Lista c", "ativar Lista c"}));
  EXPECT_FALSE(lista->Visivel());
  EXPECT_EQ(lista->ItemSelecionado, -1);
}

TEST_F(MenuTaskTeste, UnknownIDsWarnOnceAndChangeNothing) {
  lista->AddItem("a", "Novo", true);
  testsupport::Alerts().Clear();
  testsupport::Alerts().Expect();
  testsupport::Alerts().Expect();
  lista->ModificarItemStatus("x", false);
  EXPECT_FALSE(lista->IsOpcaoMenuAtiva("y"));
  ASSERT_EQ(testsupport::Alerts().Shown().size(), 2u);
  EXPECT_EQ(testsupport::Alerts().Shown()[0].text, "Erro de Programação: x");
  EXPECT_EQ(testsupport::Alerts().Shown()[0].caption, "Erro de Programação");
  EXPECT_TRUE(lista->IsOpcaoMenuAtiva("a"));
  testsupport::Alerts().Clear();
}

}  // namespace

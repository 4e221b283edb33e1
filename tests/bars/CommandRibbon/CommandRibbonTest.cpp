// CommandRibbon loaded from the program folder through TMegaMenuDll and driven through its
// contract on a form off screen; the mouse goes through the window system. Sizes come from the
// text widths of the menu's font.
#include <gtest/gtest.h>

#include "bars/contracts/intMegaMenu.h"
#include "framework/controls/clControleBase.h"
#include "framework/controls/clMegaTPanel.h"
#include "platform/Bitmap.h"
#include "platform/InputSimulation.h"
#include "tests/framework/controls/FormularioTeste.h"
#include "tests/bars/support/MenuTeste.h"
#include "tests/support/AlertResponder.h"

using namespace platform;

namespace {

// Hosts a menu on the test form and turns its four callbacks into text lines in log, so a test can
// compare both which events came and in what order. Positions are computed from measured text,
// because item widths follow the font.
class CommandRibbonTeste : public FormularioTeste {
 protected:
  void SetUp() override {
    FormularioTeste::SetUp();
    form->SetBounds(40, 40, 700, 360);
    Application->ProcessMessages();
    // The menu is 600 wide and 30 high at the form's origin; the expected positions in the tests
    // are built on these two numbers. The form is wider, so a list could pass the menu's right
    // edge and still be on the form.
    wrapper = std::make_unique<TMegaMenuDll>(form.get(), 0, 0, 600, 30);
    // A fatal failure in SetUp makes the test framework skip the test body, so Menu() is not
    // dereferenced there without a loaded menu.
    ASSERT_NE(wrapper->DllMegaMenu, nullptr);
    TintMegaMenu& m = Menu();
    // The callbacks are set before Preparar and Mostrar so that nothing raised from then on is
    // missed. They capture this, so the menu must not outlive the fixture.
    m.fOnAtivarOpcao = [this](const std::string& pID, const std::string& pItem) { log.push_back("opcao " + pID + " " + pItem); };
    m.fOnModificarItem = [this](const std::string& pID, const std::string& pBox, const std::string& pItem) {
      log.push_back("item " + pID + " " + pBox + " " + pItem);
    };
    m.fOnAtualizarMenuFlutuante = [this](const std::string& pID, const std::string& pItem) {
      log.push_back("flutuante " + pID + " " + pItem);
    };
    m.fOnBeforeExibirItem = [this](const std::string& pID) { log.push_back("exibir " + pID); };
    m.Preparar();
    m.Mostrar();
  }
  void TearDown() override {
    // The menu goes before the base class tears down, because it was created on the form.
    wrapper.reset();
    FormularioTeste::TearDown();
  }
  TintMegaMenu& Menu() { return *wrapper->DllMegaMenu; }
  // The bar's window inside the menu's window.
  TWinControl& Barra() {
    TWinControl* janela = Menu().getJanela();
    for (int i = 0; i < janela->ControlCount(); ++i)
      if (auto* painel = dynamic_cast<TMegaTPanel*>(janela->Controls(i))) return *painel;
    // A reference cannot express "not found", so a missing panel ends the test with an exception.
    throw std::runtime_error("no bar");
  }
  // A pop-up's window among the form's children, by its name "pa" + ID.
  TWinControl* PopUp(const std::string& pID) {
    // Gives null both for an unknown name and for a child that is not a window, which is why tests
    // check the result before using it.
    return dynamic_cast<TWinControl*>(menuteste::Procurar(*form, "pa" + pID));
  }
  int Largura(const std::string& pTexto) { return menuteste::LarguraTexto(pTexto); }
  int Altura() { return menuteste::AlturaTexto(); }
  void MoverBarra(int x) {
    // The height 15 is the middle of the 30 pixel bar. Messages are processed at once so that the
    // caller can check the result on its next line.
    SimulateMouseMove(Barra(), x, 15);
    Application->ProcessMessages();
  }
  void ClicarBarra(int x) {
    // The pointer reaches the item before the button goes down, the order a real mouse gives.
    MoverBarra(x);
    SimulateMouseDown(Barra(), x, 15);
    SimulateMouseUp(Barra(), x, 15);
    Application->ProcessMessages();
  }
  void Mover(TWinControl& janela, int x, int y) {
    SimulateMouseMove(janela, x, y);
    Application->ProcessMessages();
  }
  // "Problema" (Novo, Abrir, Sair) and "Edit" (Desfazer), with their titles.
  void MontarListas() {
    TintMegaMenu& m = Menu();
    m.BeginUpdate();
    // Menus are added before their commands, since adding a command to an unknown menu ID raises
    // an alert. IDs and shown texts differ on purpose: events report "Abrir" while the row reads
    // "Abrir Arquivo".
    m.AddItemMenu("Problema", tsmLista);
    m.AddItemMenu("Edit", tsmLista);
    m.ModificarItemMenuTexto("Problema", "Problema");
    m.ModificarItemMenuTexto("Edit", "Editar");
    m.AddItemSubMenu("Problema", "", "Novo", 0, 0, "Novo Arquivo", true);
    m.AddItemSubMenu("Problema", "", "Abrir", 0, 0, "Abrir Arquivo", true);
    m.AddItemSubMenu("Problema", "", "Sair", 0, 0, "Finalizar", true);
    m.AddItemSubMenu("Edit", "", "Desfazer", 0, 0, "Desfazer", true);
    m.EndUpdate();
  }
  std::unique_ptr<TMegaMenuDll> wrapper;
};

TEST_F(CommandRibbonTeste, ABarItemReadsPaAndItsIDUntilTheOwnerNamesIt) {
  Menu().AddItemMenu("Edit", tsmLista);
  Menu().AddItemMenu("Outro", tsmLista);
  Menu().AddItemSubMenu("Outro", "", "x", 0, 0, "Comando", true);
  // The second item starts where "paEdit" between its two margins of 10 ends.
  const int xi = 20 + Largura("paEdit");
  ClicarBarra(xi + 10);
  TWinControl* lista = PopUp("Outro");
  ASSERT_NE(lista, nullptr);
  EXPECT_TRUE(lista->Visible());
  // A drop-down opens 5 pixels right of its item's start, half a margin, and its top at 26
  // overlaps the bar by 4.
  EXPECT_EQ(lista->Left(), xi + 5);
  EXPECT_EQ(lista->Top(), 30 - 4);
  EXPECT_EQ(Log(), (std::vector<std::string>{"exibir Outro"}));
}

TEST_F(CommandRibbonTeste, ADropDownThatWouldLeaveTheMenuIsAlignedToItsRightEdge) {
  MontarListas();
  const int xiEdit = 20 + Largura("Problema");
  // The text grows until the list's right edge, at the usual offset of 5, would pass 620. That is
  // more than 20 beyond the menu's edge at 600, whatever the font. The 52 is the width a list adds
  // to its longest text.
  std::string longo = "Um comando de nome longo";
  while (xiEdit + 5 + 52 + Largura(longo) <= 620) longo += " e mais longo";
  Menu().AddItemSubMenu("Edit", "", "Longo", 0, 0, longo, true);
  const int w = 52 + Largura(longo);
  ASSERT_GT(xiEdit + 5 + w, 600);
  struct Caso {
    std::string id;
    int x, left;
  };
  // "Problema" starts at 0 and keeps the usual offset of 5. "Edit" is pushed left until its right
  // edge meets 600: a list 450 wide would start at 150.
  const Caso casos[] = {{"Problema", 10, 5}, {"Edit", xiEdit + 10, 600 - w}};
  for (const Caso& c : casos) {
    ClicarBarra(c.x);
    TWinControl* lista = PopUp(c.id);
    ASSERT_NE(lista, nullptr);
    EXPECT_TRUE(lista->Visible()) << c.id;
    EXPECT_EQ(lista->Left(), c.left) << c.id;
    EXPECT_EQ(lista->Top(), 26) << c.id;
  }
  // Opening "Edit" closed "Problema"; a second press closes "Edit".
  EXPECT_FALSE(PopUp("Problema")->Visible());
  ClicarBarra(xiEdit + 10);
  EXPECT_FALSE(PopUp("Edit")->Visible());
}

TEST_F(CommandRibbonTeste, HoverFrameOpenListHighlightAndChoosingACommand) {
  MontarListas();
  const int H = 30, TH = Altura(), M = 10;
  // The item spans 20 plus its text, and the hover frame is inset by half a margin at both ends,
  // so its sides lie at 5 and x2.
  const int x2 = 20 + Largura("Problema") - M / 2;
  MoverBarra(12);
  TBitmap barra = testsupport::Snapshot(Barra());
  // With a text height of 16, integer division gives yt = 15 / 3 = 5 and yb = 30 - 14 / 3 = 26.
  // The probes two pixels inside, at 7 and 24, hit the vertical sides clear of the corners.
  const int yt = (H - TH + 1) / 3, yb = H - (H - TH) / 3;
  EXPECT_EQ(testsupport::PixelAt(barra, 5, yt + 2), clWhite);       // left side of the raised frame
  EXPECT_EQ(testsupport::PixelAt(barra, x2, yb - 2), clBlack);      // right side
  EXPECT_EQ(testsupport::PixelAt(barra, x2 + 30, yb - 2), clSilver);  // beside it, the bar
  testsupport::SaveScreen(*form, "CommandRibbon", "bar");

  ClicarBarra(12);
  TWinControl* lista = PopUp("Problema");
  ASSERT_TRUE(lista && lista->Visible());
  // Rows are 8 plus the text height and start at 2. With a text height of 16 the second row begins
  // at 26 and its middle is 38.
  const int meioSegunda = 2 + (8 + TH) + (8 + TH) / 2;
  Mover(*lista, 40, meioSegunda);
  TBitmap imagem = testsupport::Snapshot(*lista);
  EXPECT_EQ(testsupport::PixelAt(imagem, 24, meioSegunda - 5), clSkyBlue);  // the highlighted row
  EXPECT_EQ(testsupport::PixelAt(imagem, 2, 2 + (8 + TH)), clBlue);       // its frame
  EXPECT_EQ(testsupport::PixelAt(imagem, 24, 2 + (8 + TH) / 2), clWhite);  // another row (list background)
  testsupport::SaveScreen(*form, "CommandRibbon", "lista");

  // Discards the "exibir Problema" entry left by opening the list, so the comparison below sees
  // only what the click raised.
  Log();
  SimulateClick(*lista, 40, meioSegunda);
  Application->ProcessMessages();
  EXPECT_EQ(Log(), (std::vector<std::string>{"opcao Problema Abrir"}));
  EXPECT_FALSE(lista->Visible());
}

TEST_F(CommandRibbonTeste, AFlyOutOpensOnceBesideItsItemAndClosesOnAnotherItem) {
  MontarListas();
  Menu().AdicionarMenuFlutuante("Recentes", "Problema", "Abrir");
  // The path serves as both ID and text, so the event logged later carries the path itself.
  Menu().AdicionarItemMenuFlutuante("Recentes", "/tmp/a.orv", "/tmp/a.orv", true);
  Menu().AdicionarItemMenuFlutuante("Recentes", "/tmp/b.orv", "/tmp/b.orv", false);
  ClicarBarra(12);
  TWinControl* lista = PopUp("Problema");
  TWinControl* voo = PopUp("Recentes");
  ASSERT_TRUE(lista && voo);
  const int TH = Altura();
  const int yAbrir = 2 + (8 + TH);
  Log();
  Mover(*lista, 40, yAbrir + 4);
  // A second move within the same row must not ask the owner to refresh the fly-out again: two
  // moves, one "flutuante" entry.
  Mover(*lista, 44, yAbrir + 6);
  EXPECT_EQ(Log(), (std::vector<std::string>{"flutuante Recentes Abrir"}));
  ASSERT_TRUE(voo->Visible());
  EXPECT_EQ(voo->Left(), lista->Left() + lista->Width());
  // The fly-out's left edge touches the list's right edge, and its top is level with the row that
  // opened it.
  EXPECT_EQ(voo->Top(), lista->Top() + yAbrir);
  Mover(*voo, 40, 2 + (8 + TH) / 2);
  testsupport::SaveScreen(*form, "CommandRibbon", "flyout");

  // The fly-out's command reaches the owner and closes the menu.
  SimulateClick(*voo, 40, 2 + (8 + TH) / 2);
  Application->ProcessMessages();
  // The command is reported under the fly-out's own ID, not under the "Problema" menu it hangs
  // from.
  EXPECT_EQ(Log(), (std::vector<std::string>{"opcao Recentes /tmp/a.orv"}));
  EXPECT_FALSE(voo->Visible());
  EXPECT_FALSE(lista->Visible());

  // Hovering another item of the list hides an open fly-out.
  ClicarBarra(12);
  // The same window pointers are used after reopening, so this also relies on the pop-ups being
  // hidden, not destroyed, on closing.
  Mover(*lista, 40, yAbrir + 4);
  ASSERT_TRUE(voo->Visible());
  Mover(*lista, 40, 2 + (8 + TH) / 2);
  EXPECT_FALSE(voo->Visible());
}

TEST_F(CommandRibbonTeste, ASwitchedOffMenuStaysDisabledUntilSwitchedOn) {
  MontarListas();
  TintMegaMenu& m = Menu();
  EXPECT_TRUE(m.IsOpcaoMenuAtiva("Problema", "", "Novo"));
  m.ModificarItemMenuStatus("Problema", false);
  EXPECT_FALSE(m.IsOpcaoMenuAtiva("Problema", "", "Novo"));
  // The item is switched on again first, so that the False expected below can only come from
  // setDesativado.
  m.ModificarItemMenuStatus("Problema", true);
  m.setDesativado(true);
  EXPECT_TRUE(m.getDesativado());
  // Ativar must not override the switched-off state: the command stays inactive until
  // setDesativado(false).
  m.Ativar();
  EXPECT_FALSE(m.IsOpcaoMenuAtiva("Problema", "", "Novo"));
  ClicarBarra(12);
  EXPECT_FALSE(PopUp("Problema")->Visible());  // a disabled bar opens nothing
  m.setDesativado(false);
  EXPECT_TRUE(m.IsOpcaoMenuAtiva("Problema", "", "Novo"));
  m.Desativar();
  EXPECT_FALSE(m.IsOpcaoMenuAtiva("Problema", "", "Novo"));
}

TEST_F(CommandRibbonTeste, BoxDropDownsInnerMenusAndMissingIDs) {
  TintMegaMenu& m = Menu();
  // Built from the outside in: menu, box, then the inner panel "sub" and its own box "In". Inner
  // calls therefore name the whole path to an item.
  m.AddItemMenu("Opcoes", tsmPainel);
  m.AdicionarBoxSubMenu("Opcoes", "Texto", "Arquivo");
  m.AddItemSubMenu("Opcoes", "Texto", "ck", 2, 0, "Exibir linhas", true);
  m.AddSubPainelSubMenu("Opcoes", "Texto", "sub", 0);
  m.AdicionarBoxSubMenuInterno("sub", "Texto", "Opcoes", "In", "Interno");
  m.AddItemSubMenuInterno("sub", "Texto", "Opcoes", "In", "rb", 3, 0, "Rádio", true);
  m.MenuInternoPut("sub", "Texto", "Opcoes", "In", "rb", 2, true);
  EXPECT_TRUE(m.MenuInternoGet("sub", "Texto", "Opcoes", "In", "rb", 2));
  m.Put("Opcoes", "Texto", "ck", 2, true);
  // Inner panels raise nothing; the box drop-down reports with its box.
  EXPECT_EQ(Log(), (std::vector<std::string>{"item Opcoes Texto ck"}));
  // The box operations on a list drop-down change nothing and answer False, silently.
  m.AddItemMenu("Lista", tsmLista);
  m.Put("Lista", "", "x", 2, true);
  EXPECT_FALSE(m.Get("Lista", "", "x", 2));

  testsupport::Alerts().Clear();
  // One alert is announced ahead of each call expected to raise one. Clearing first makes the
  // count of two below cover these calls alone.
  testsupport::Alerts().Expect();
  m.AddItemSubMenu("Nada", "", "x", 0, 0, "x", true);
  testsupport::Alerts().Expect();
  m.LimparSubMenu("Opcoes");  // removes the inner menu too
  // With the inner menu gone, the same query that answered True before now gives False and an
  // alert naming "sub".
  EXPECT_FALSE(m.MenuInternoGet("sub", "Texto", "Opcoes", "In", "rb", 2));
  // A fatal check, because the next lines index both entries.
  ASSERT_EQ(testsupport::Alerts().Shown().size(), 2u);
  EXPECT_EQ(testsupport::Alerts().Shown()[0].text, "Erro de Programação: Nada");
  EXPECT_EQ(testsupport::Alerts().Shown()[1].text, "Erro de Programação: sub");
  testsupport::Alerts().Clear();
}

}  // namespace

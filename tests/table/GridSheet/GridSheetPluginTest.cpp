// The GridSheet plug-in through its contract: events before and after Preparar, the wheel and the
// keys inside the scroll panel, arrays handed out as copies, bad input, a missing scroll panel.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/clHookTeclado.h"
#include "platform/InputSimulation.h"
#include "platform/Paths.h"
#include "platform/StdCtrls.h"
#include "tests/support/TestEnvironment.h"
#include "tests/table/GridSheet/GridSheetPluginFixture.h"

using namespace platform;
using namespace tpGridSheet;

namespace {

class GridSheetPlugin : public GridSheetPluginTeste {
 protected:
  TScrollBar& Barra(TScrollBarKind pTipo) {
    TWinControl& painel = *Painel().getJanela();
    for (int i = 0; i < painel.ControlCount(); ++i)
      if (auto* b = dynamic_cast<TScrollBar*>(painel.Controls(i)); b && b->Kind() == pTipo) return *b;
    throw std::logic_error("no bar");
  }
  TScrollBar& BarraVertical() { return Barra(sbVertical); }
  TScrollBar& BarraHorizontal() { return Barra(sbHorizontal); }
  void Linhas(int n, int colunas = 1) {
    for (int c = 0; c < colunas; ++c)
      G().AdicionarColuna("C" + std::to_string(c), "Coluna número " + std::to_string(c), alCentro, true, true,
                          tpTab_Texto, 0);
    TMatrizStr m;
    for (int k = 0; k < n; ++k) {
      TVetorStr linha;
      for (int c = 0; c < colunas; ++c) linha.Append("linha " + std::to_string(k) + "." + std::to_string(c));
      m.Append(linha);
    }
    G().AdicionarItens(m);
  }
  int Topo() { return G().GetItemScreenRect(0).Top; }
};

// Before Preparar, opening the filter window from the column bar (which locks the table) reaches
// the client's OnTravarInterface through the plug-in's relay; the table's other events reach the
// client only once Preparar has handed them over, and a handler assigned later waits for the next
// Preparar.
TEST_F(GridSheetPlugin, EventsReachTheClientThroughPreparar) {
  Preencher();
  std::vector<std::string> log;
  G().fOnTravarInterface = [&](bool v) { log.push_back(v ? "travado" : "destravado"); };
  G().fOnItemSelecionado = [&](int n) { log.push_back("selecionado " + std::to_string(n)); };
  G().setSelecionado(0);
  // A right click on the title of "C" shows the column bar with its one tool, the filter.
  G().setPermiteFiltro(true);
  G().setPermiteOcultar(false);
  G().setPermiteCopiarColuna(false);
  auto& tabela = dynamic_cast<TWinControl&>(JanelaTabela());
  std::vector<TControl*> visiveis;
  for (int i = 0; i < tabela.ControlCount(); ++i)
    if (tabela.Controls(i)->Visible()) visiveis.push_back(tabela.Controls(i));
  const platform::TRect titulo = G().GetColunaScreenRect(3);
  SimulateClick(tabela, (titulo.Left + titulo.Right) / 2, titulo.Top + 8, mbRight);
  TControl* barra = nullptr;
  for (int i = 0; i < tabela.ControlCount(); ++i)
    if (TControl* c = tabela.Controls(i); c->Visible() && std::find(visiveis.begin(), visiveis.end(), c) == visiveis.end())
      barra = c;
  ASSERT_NE(barra, nullptr);
  SimulateClick(*barra, barra->Width() / 2, barra->Height() / 2);
  EXPECT_EQ(log, (std::vector<std::string>{"travado"}));
  wrapper.reset();  // the filter window goes with the table
  Carregar();
  Preencher();

  // The lock through the panel (which locks the table it holds), before and after Preparar.
  log.clear();
  G().fOnTravarInterface = [&](bool v) { log.push_back(v ? "travado" : "destravado"); };
  G().fOnItemSelecionado = [&](int n) { log.push_back("selecionado " + std::to_string(n)); };
  G().setTravado(true);
  G().setTravado(false);
  G().setSelecionado(0);
  EXPECT_EQ(log, (std::vector<std::string>{"travado", "destravado"}));

  log.clear();
  G().Preparar();
  G().setSelecionado(1);
  G().setTravado(true);
  G().setTravado(false);
  EXPECT_EQ(log, (std::vector<std::string>{"selecionado 1", "travado", "destravado"}));

  log.clear();
  G().fOnItemSelecionado = [&](int n) { log.push_back("novo " + std::to_string(n)); };
  G().setSelecionado(2);
  G().Preparar();
  G().setSelecionado(0);
  EXPECT_EQ(log, (std::vector<std::string>{"selecionado 2", "novo 0"}));

  // A client that leaves OnTravarInterface unassigned: after Preparar the table raises nothing.
  log.clear();
  G().fOnTravarInterface = nullptr;
  G().Preparar();
  G().setTravado(true);
  G().setTravado(false);
  EXPECT_TRUE(log.empty());
}

// The wheel scrolls the table only while the pointer is inside the panel; one notch moves one
// LargeChange of the table.
TEST_F(GridSheetPlugin, TheWheelScrollsTheTableOnlyWithThePointerInside) {
  G().setAutoScrollItemInserido(false);
  Linhas(200);
  const int topo = Topo();
  TControl& tabela = JanelaTabela();
  MoverPonteiro(*form, 490, 330);
  SimulateMouseWheel(tabela, 50, 100, -120);
  EXPECT_EQ(Topo(), topo);
  MoverPonteiro(tabela, 50, 100);
  SimulateMouseWheel(tabela, 50, 100, -120);
  EXPECT_LT(Topo(), topo);
  SimulateMouseWheel(tabela, 50, 100, 120);
  EXPECT_EQ(Topo(), topo);
}

// The keys are the table's: they move its selection through the process's keyboard monitor,
// and the panel's bar, focused when the pointer came in, does not scroll by them as well.
TEST_F(GridSheetPlugin, ArrowAndPageKeysAreTheTablesNotThePanels) {
  auto* monitor = new THookTeclado;
  monitor->OnTeclaMonitoradaPressionada = [](void* c, int tecla, bool ctrl) {
    static_cast<TControleBase*>(c)->TeclaMonitoradaPressionada(tecla, ctrl);
  };
  Carregar();  // the table finds the monitor when it is made
  G().setAutoScrollItemInserido(false);
  Linhas(200);
  G().setSelecionado(0);
  const int topo = Topo();  // the view at the top: the offset is topo - Topo()
  MoverPonteiro(*form, 490, 330);
  MoverPonteiro(JanelaTabela(), 50, 100);
  ASSERT_TRUE(BarraVertical().Focused());
  SimulateKeyPress(VK_DOWN);
  EXPECT_EQ(G().getSelecionado(), 1);
  EXPECT_EQ(Topo(), topo);
  EXPECT_EQ(BarraVertical().Position(), 0);
  SimulateKeyPress(VK_NEXT);
  const int pagina = G().getSelecionado();
  EXPECT_GT(pagina, 5);
  EXPECT_EQ(Topo(), topo);  // the new selection is still on screen: the view stays
  SimulateKeyPress(VK_END);
  EXPECT_EQ(G().getSelecionado(), 199);
  EXPECT_GT(topo - Topo(), 0);
  EXPECT_EQ(BarraVertical().Position(), topo - Topo());  // the bar follows the table's own scrolling
  wrapper.reset();
  delete monitor;
}

// 5,000 rows of ten columns, scrolled to the middle: both bars.
TEST_F(GridSheetPlugin, ALongAndWideTableShowsBothBars) {
  Linhas(2500, 10);  // the view follows the last row added ...
  G().setAutoScrollItemInserido(false);
  TMatrizStr resto;
  for (int k = 2500; k < 5000; ++k) resto.Append(G().GetItem(k - 2500));
  G().AdicionarItens(resto);  // ... and stays there
  G().setSelecionado(2490);
  Application->ProcessMessages();
  EXPECT_EQ(G().getTotalItens(), 5000);
  EXPECT_TRUE(BarraVertical().Visible());
  EXPECT_TRUE(BarraHorizontal().Visible());
  EXPECT_GT(BarraVertical().Position(), 0);
  EXPECT_GT(G().GetItemScreenRect(2499).Top, 0);
  EXPECT_LT(G().GetItemScreenRect(2499).Top, 300);
  testsupport::SaveScreen(*Painel().getJanela(), "GridSheet", "plugin");
}

// Arrays handed out are the caller's own: writing into them leaves the table.
TEST_F(GridSheetPlugin, ArraysHandedOutAreCopies) {
  Preencher();
  TMatrizStr itens = G().GetItens();
  itens[0][0] = "mudado";
  TVetorStr opcoes = G().GetColunaOpcoes("D");
  opcoes[0] = "mudado";
  TVetorStr selecionado = G().getItemSelecionado();
  selecionado[1] = "mudado";
  TVetorStr item = G().GetItem(1);
  item[0] = "mudado";
  EXPECT_EQ(G().GetCell(0, "A"), "1.5");
  EXPECT_EQ(G().GetColunaOpcoes("D")[0], "x");
  EXPECT_EQ(G().GetCell(2, "A"), "3.5");
  EXPECT_EQ(G().GetCell(1, "A"), "2.5");
}

// An unknown column ID gives the table's neutral answer and one box, whatever the slot; bad
// indices give the neutral answer silently; nothing throws across the contract.
TEST_F(GridSheetPlugin, BadInputGivesNeutralAnswersAndOneBoxPerUnknownColumn) {
  Preencher();
  auto Texto = [&] { const TVetorStr t = G().ExportarConteudoFormaTexto(';'); return std::vector<std::string>(t.begin(), t.end()); };
  const std::vector<std::string> antes = Texto();
  struct Caso {
    const char* nome;
    std::function<std::string()> chamar;
    std::string esperado;
  };
  const Caso comCaixa[] = {
      {"GetCell", [&] { return G().GetCell(0, "Z"); }, ""},
      {"GetCellNumero", [&] { return FloatToTexto(G().GetCellNumero(0, "Z")); }, "-1"},
      {"GetCellAtualInteiro", [&] { return std::to_string(G().GetCellAtualInteiro("Z")); }, "-1"},
      {"GetItensColuna", [&] { return std::to_string(G().GetItensColuna("Z").Length()); }, "0"},
      {"GetColunaOpcoes", [&] { return std::to_string(G().GetColunaOpcoes("Z").Length()); }, "0"},
      {"SetCell", [&] { G().SetCell(0, "Z", "x"); return std::string(); }, ""},
      {"SetCellByID", [&] { G().SetCellByID(G().GetItemID(0), "Z", 2.5); return std::string(); }, ""},
      {"SetColunaLargura", [&] { G().SetColunaLargura("Z", 50); return std::string(); }, ""},
      {"SetCellsInColuna", [&] { G().SetCellsInColuna("Z", "x"); return std::string(); }, ""},
      {"GetFirstItemIndexInColuna", [&] { return std::to_string(G().GetFirstItemIndexInColuna("Z", "x")); }, "-1"},
  };
  for (const Caso& caso : comCaixa) {
    SCOPED_TRACE(caso.nome);
    testsupport::Alerts().Clear();
    testsupport::Alerts().Expect();
    std::string resposta;
    EXPECT_NO_THROW(resposta = caso.chamar());
    EXPECT_EQ(resposta, caso.esperado);
    ASSERT_EQ(testsupport::Alerts().Shown().size(), 1u);
    EXPECT_NE(testsupport::Alerts().Shown()[0].text.find("Z"), std::string::npos);
  }
  testsupport::Alerts().Clear();
  EXPECT_EQ(G().GetCell(7, 1), "");
  EXPECT_EQ(G().GetItem(-1).Length(), 0);
  EXPECT_EQ(G().GetColunaID(99), "");
  EXPECT_FALSE(G().ExisteColuna("Z"));
  EXPECT_NO_THROW(G().RemoverItem(42));
  EXPECT_NO_THROW(G().SetCell(-3, 2, "x"));
  EXPECT_NO_THROW(G().Indexar(77));
  EXPECT_NO_THROW(G().AplicarFiltro(42, ftIgual, "x"));
  EXPECT_TRUE(testsupport::Alerts().Shown().empty());
  EXPECT_EQ(Texto(), antes);
}

// Without GlideView the loader's message is shown once and the client's loader raises
// EDllLoadError; nothing of the table is left on the form.
TEST_F(GridSheetPlugin, AMissingScrollPanelIsReportedOnceAndRaised) {
  namespace fs = std::filesystem;
  wrapper.reset();
  testsupport::ScratchFolder pasta;
  const fs::path dist = testsupport::DistFolder();
  const fs::path programa = pasta.Path();
  fs::create_directory_symlink(dist / "lib", programa / "lib");
  fs::create_directory(programa / "Objetos");
  fs::create_directory(programa / "DLLs");
  for (const char* nome : {"GridSheet.dll", "FieldKit.dll", "ConfirmBox.dll"})
    fs::copy_file(dist / "Objetos" / nome, programa / "Objetos" / nome);
  for (const char* nome : {"Tabela.dll", "GlyphVault.DLL"}) fs::copy_file(dist / "DLLs" / nome, programa / "DLLs" / nome);
  platform::SetProgramFolder(pasta.Path());
  const int filhos = form->ControlCount();
  testsupport::Alerts().Clear();
  testsupport::Alerts().Expect();
  EXPECT_THROW(TGridSheetDll(form.get(), 0, 0, 100, 100), EDllLoadError);
  ASSERT_EQ(testsupport::Alerts().Shown().size(), 1u);
  EXPECT_NE(testsupport::Alerts().Shown()[0].text.find("GlideView.dll não foi lida corretamente"), std::string::npos)
      << testsupport::Alerts().Shown()[0].text;
  EXPECT_EQ(form->ControlCount(), filhos);

  // A client that made the object itself and went on after the failure: every call does nothing.
  TClasseInsideDLL carregador;
  auto dllfunc = reinterpret_cast<TDllfunc>(carregador.CarregarDll(kArquivoGridSheet));
  ASSERT_NE(dllfunc, nullptr);
  std::unique_ptr<::TObject> criado(dllfunc()->Create());
  auto* tabela = dynamic_cast<TintGridSheet*>(criado.get());
  ASSERT_NE(tabela, nullptr);
  testsupport::Alerts().Clear();
  testsupport::Alerts().Expect();
  EXPECT_THROW(tabela->Iniciar(form.get(), 0, 0, 100, 100), EDllLoadError);
  EXPECT_NO_THROW(tabela->AdicionarColuna("A", "A", alCentro, false, false, tpTab_Texto, 0));
  EXPECT_NO_THROW(tabela->AdicionarItens(TMatrizStr{TVetorStr{"x"}}));
  EXPECT_EQ(tabela->getTotalItens(), 0);
  EXPECT_EQ(tabela->GetCell(0, "A"), "");
  EXPECT_NO_THROW(tabela->Mostrar());
  EXPECT_NO_THROW(tabela->Preparar());
  EXPECT_NO_THROW(tabela->Finalizar());
  EXPECT_EQ(testsupport::Alerts().Shown().size(), 1u);
  criado.reset();
  platform::SetProgramFolder(testsupport::DistFolder());
}

}  // namespace

// The common tab of the property grid, loaded from the program folder through its client loader:
// what a property's kind makes of its box, the events of typed and written changes, the pool of
// mandatory options, bad input, the keyboard and the editing mode.
#include <gtest/gtest.h>

#include <algorithm>

#include "host/hostcore/PluginHost.h"
#include "platform/InputSimulation.h"
#include "platform/Keys.h"
#include "tests/propertyeditor/TraitPanel/TraitPanelTeste.h"

using namespace platform;

namespace {

TSetupItem ItemViga() {
  TSetupItem item;
  item.ID = "Viga";
  item.AdicionarPropriedade("Nome", "Nome", TVetorStr{"Viga"}, itTexto, TVetorStr{"a", "b"});
  item.AdicionarPropriedade("L", "Comprimento", TVetorStr{"2.5"}, itReal);
  item.AdicionarPropriedade("Entrada", "Entrada", TVetorStr{"x1"}, itEntradaObrigatoria);
  item.AdicionarPropriedade("Modo", "Modo", TVetorStr{"A"}, itEscolha, TVetorStr{"A", "B"});
  return item;
}

// Replaces the focused box's text by typing.
void Digitar(TArrayGlobalEdit& caixas, int n, const std::string& texto) {
  caixas.Caixa(n)->Focus();
  Application->ProcessMessages();
  SimulateKeyPress(VK_END);
  const std::size_t comprimento = caixas.getValorTexto(n).size();
  for (std::size_t i = 0; i < comprimento; ++i) SimulateKeyPress(VK_BACK);
  SimulateText(texto);
  Application->ProcessMessages();
}

}  // namespace

// A change typed in a box raises OnPropriedadeModificada with the tab's and the property's ID,
// then OnExisteErro; a value the client writes raises nothing. A read-only property gets a
// disabled, hidden text box whose value is still answered.
TEST_F(TraitPanelTeste, ATypedChangeIsRelayedAndAClientsWriteIsNot) {
  TintTraitPanel& p = AbrirComum(ItemViga());
  EXPECT_EQ(eventos, std::vector<std::string>{"erro Geral não"});
  eventos.clear();

  p.ModificarPropriedade(0, TVetorStr{"Laje"});
  EXPECT_TRUE(eventos.empty());
  EXPECT_EQ(Lista(p.GetPropriedade(0)), std::vector<std::string>{"Laje"});

  TArrayGlobalEdit& caixas = Caixas();
  EXPECT_EQ(caixas.getTipo(2), tpeString);
  EXPECT_FALSE(caixas.getAtivado(2));
  EXPECT_TRUE(caixas.getOculto(2));
  EXPECT_FALSE(caixas.getVisivel(2));
  EXPECT_EQ(Lista(p.GetPropriedade(2)), std::vector<std::string>{"x1"});
  EXPECT_EQ(Lista(p.GetPropriedade("Entrada")), std::vector<std::string>{"x1"});
  EXPECT_TRUE(p.GetPropriedade("Nenhuma").Length() == 0);
  EXPECT_EQ(caixas.getTipo(1), tpeDouble);
  EXPECT_EQ(caixas.getTipo(3), tpeEscolha);
  // A text property with two options stores them; a choice offers its own.
  EXPECT_EQ(Lista(caixas.Caixa(0)->getOpcoes()), (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(Lista(caixas.Caixa(3)->getOpcoes()), (std::vector<std::string>{"A", "B"}));

  Digitar(caixas, 0, "Pilar");
  ASSERT_GE(eventos.size(), 2u);
  EXPECT_EQ(eventos[0], "modificada Geral Nome");
  EXPECT_EQ(eventos[1], "erro Geral não");
  EXPECT_EQ(Lista(p.GetPropriedade("Nome")), std::vector<std::string>{"Pilar"});

  const TVetorInfoTipo tipos = p.GetTipos();
  ASSERT_EQ(tipos.Length(), 4);
  EXPECT_EQ(tipos[2], itEntradaObrigatoria);
  EXPECT_EQ(Lista(p.GetDescricao()), (std::vector<std::string>{"Nome", "Comprimento", "Entrada", "Modo"}));
  const TMatrizStr originais = p.GetValoresOriginais();
  ASSERT_EQ(originais.Length(), 4);
  EXPECT_EQ(Lista(originais[0]), std::vector<std::string>{"Viga"});
  EXPECT_EQ(Lista(p.GetValoresEditados()[0]), std::vector<std::string>{"Pilar"});
  testsupport::SaveScreen(*Painel().Janela(), "TraitPanel", "item");
}

// The pool is shared out: an option one box holds is offered to no other box, and each box
// offers its own value, then the empty choice that frees it.
TEST_F(TraitPanelTeste, ThePoolOffersEachOptionToOneBoxOnly) {
  TSetupItem item;
  for (const char* id : {"P1", "P2", "P3"}) item.AdicionarPropriedade(id, id, TVetorStr{""}, itEscolha);
  item.AdicionarPropriedade("Nota", "Nota", TVetorStr{""}, itTexto);
  item.SetPropriedadeValor(0, TVetorStr{"Y"});
  TintTraitPanel& p = AbrirComum(item);
  p.AdicionarOpcoesObrigatorias(TVetorStr{"X", "Y", "Z"});
  p.AplicarOpcoesObrigatorias();
  const std::vector<std::vector<std::string>> esperadas = {{"X", "Z", "Y", ""}, {"X", "Z", ""}, {"X", "Z", ""}};
  for (int n = 0; n < 3; ++n) EXPECT_EQ(Lista(Caixas().Caixa(n)->getOpcoes()), esperadas[n]) << n;

  // The client's write re-applies nothing; a typed change re-applies the pool before it is
  // reported: Z, written into the second box, is taken.
  p.ModificarPropriedade(1, TVetorStr{"Z"});
  EXPECT_EQ(Lista(Caixas().Caixa(0)->getOpcoes()), (std::vector<std::string>{"X", "Z", "Y", ""}));
  eventos.clear();
  Digitar(Caixas(), 3, "n");
  EXPECT_EQ(Lista(Caixas().Caixa(0)->getOpcoes()), (std::vector<std::string>{"X", "Y", ""}));
  EXPECT_EQ(Lista(Caixas().Caixa(1)->getOpcoes()), (std::vector<std::string>{"X", "Z", ""}));
  EXPECT_EQ(Lista(Caixas().Caixa(2)->getOpcoes()), (std::vector<std::string>{"X", ""}));
  EXPECT_EQ(eventos, (std::vector<std::string>{"modificada Geral Nota", "erro Geral não"}));

  // Loading the item again empties the pool; emptying it leaves every box without options.
  p.AdicionarOpcoesObrigatorias(TVetorStr{"W"});
  p.AdicionarPropriedades(item);
  p.AplicarOpcoesObrigatorias();
  EXPECT_EQ(Lista(Caixas().Caixa(1)->getOpcoes()), Lista(item.GetPropriedadeOpcoes(1)));
  p.AdicionarOpcoesObrigatorias(TVetorStr{"X"});
  p.AplicarOpcoesObrigatorias();
  p.LimparOpcoesObrigatorias();
  for (int n = 0; n < 4; ++n) EXPECT_EQ(Caixas().Caixa(n)->getOpcoes().Length(), 0) << n;
  EXPECT_EQ(Lista(p.GetPropriedade(0)), std::vector<std::string>{"Y"});
}

// "1,5" typed into a real number stays as typed, marked, and the tab reports the error; the
// value as loaded stays among the originals.
TEST_F(TraitPanelTeste, ACommaInARealIsKeptMarkedAndReported) {
  TintTraitPanel& p = AbrirComum(ItemViga());
  eventos.clear();
  Digitar(Caixas(), 1, "1,5");
  EXPECT_EQ(Lista(p.GetPropriedade(1)), std::vector<std::string>{"1,5"});
  EXPECT_TRUE(Caixas().getError(1));
  ASSERT_FALSE(eventos.empty());
  EXPECT_EQ(eventos.back(), "erro Geral sim");
  EXPECT_EQ(Lista(p.GetValoresOriginais()[1]), std::vector<std::string>{"2.5"});
  TBitmap foto = testsupport::Snapshot(*Caixas().Caixa(1)->getJanela());
  int vermelhos = 0;
  for (int y = 0; y < foto.Height(); ++y)
    for (int x = 0; x < foto.Width(); ++x) vermelhos += testsupport::PixelAt(foto, x, y) == clRed;
  EXPECT_GT(vermelhos, 4);
  testsupport::SaveScreen(*Painel().Janela(), "TraitPanel", "error");
}

// In editing mode the panel neither lays out its scroll panel nor reports typed changes; leaving
// it places the tab at the panel's usable area again.
TEST_F(TraitPanelTeste, EditingModeHoldsTheLayoutAndTheEvents) {
  TintTraitPanel& p = AbrirComum(ItemViga());
  TraitPanel::TGridPropriedades& aba = *Painel().Comum();
  const int largura = aba.Largura(), altura = aba.Altura();
  EXPECT_GT(largura, 300);
  p.setEditando(true);
  p.Posiciona(10, 10, 300, 200);
  Application->ProcessMessages();
  EXPECT_EQ(aba.Largura(), largura);
  EXPECT_EQ(aba.Altura(), altura);
  eventos.clear();
  Caixas().setValorTexto(0, "Outra");
  EXPECT_TRUE(eventos.empty());
  p.setEditando(false);
  Application->ProcessMessages();
  EXPECT_LT(aba.Largura(), largura);
  EXPECT_LT(aba.Altura(), altura);
}

// Every editable property of the formula tool is edited by keys alone: Tab walks the shown rows,
// Enter and Escape raise OnLostFocus (other keys do not), and the values come back edited. A
// handler assigned after Preparar never runs.
TEST_F(TraitPanelTeste, TheFormulaToolIsEditedByKeysAlone) {
  auto plugin = hostcore::CriarPlugin("Solver\\EvalFormula.dll", {});
  const TSetupItem item = plugin->Setup().Item[0];
  TintTraitPanel& p = Carregar();
  p.Preparar();
  bool tarde = false;
  p.fOnPropriedadeModificada = [&tarde](const std::string&, const std::string&) { tarde = true; };
  p.setEditando(false);
  p.AdicionarAbaComum("Geral", "Propriedades");
  p.AdicionarPropriedades(item);
  p.SubstituirRegrasEdicao(plugin->Objeto().GetRegrasEdicaoEspecial());
  Application->ProcessMessages();

  TArrayGlobalEdit& caixas = Caixas();
  std::vector<int> editaveis;
  for (int n = 0; n < caixas.TotalItens(); ++n)
    if (!caixas.getOculto(n) && !caixas.getOcultoByRegra(n) && caixas.getAtivado(n)) editaveis.push_back(n);
  ASSERT_GE(editaveis.size(), 2u);
  caixas.Caixa(editaveis[0])->Focus();
  Application->ProcessMessages();
  for (std::size_t k = 0; k < editaveis.size(); ++k) {
    const int n = editaveis[k];
    SCOPED_TRACE(caixas.getID(n));
    ASSERT_TRUE(caixas.getIsFocused(n));
    SimulateKeyPress(VK_END);
    SimulateText("_" + std::to_string(k));
    if (k + 1 < editaveis.size()) SimulateKeyPress(VK_TAB);
    Application->ProcessMessages();
  }
  eventos.clear();
  SimulateKeyPress(VK_RETURN);
  SimulateKeyPress(VK_ESCAPE);
  SimulateKeyPress(VK_LEFT);
  SimulateKeyPress(VK_HOME);
  EXPECT_EQ(std::count(eventos.begin(), eventos.end(), "lostfocus"), 2);

  const TMatrizStr editados = p.GetValoresEditados();
  ASSERT_EQ(editados.Length(), item.GetNumeroPropriedades());
  for (int n = 0; n < editados.Length(); ++n) {
    const auto posicao = std::find(editaveis.begin(), editaveis.end(), n);
    std::string esperado = item.GetPropriedadeValorItem(n, 0);
    if (posicao != editaveis.end()) esperado += "_" + std::to_string(posicao - editaveis.begin());
    EXPECT_EQ(editados[n][0], esperado) << item.GetPropriedadeID(n);
  }
  EXPECT_FALSE(tarde);
  testsupport::SaveScreen(*Painel().Janela(), "TraitPanel", "common");
}

// A genetic optimiser's item: its switches offer "Sim" and "Não", and a limit shows only while its
// switch, itself shown, is on.
TEST_F(TraitPanelTeste, AGeneticOptimisersSwitchesShowTheirLimits) {
  auto plugin = hostcore::CriarPlugin("Otimizador\\SeekRankGen.dll", {});
  struct Caso {
    const char* criterio;
    const char* usar;
    bool chaveExibida, limiteExibido;
  };
  for (const Caso& c : {Caso{"Sim", "Sim", false, false}, Caso{"Não", "Não", true, false},
                        Caso{"Não", "Sim", true, true}}) {
    SCOPED_TRACE(std::string(c.criterio) + "/" + c.usar);
    TSetupItem item = plugin->Setup().GetItem(0);
    item.SetPropriedadeValor("CriterioParadaAuto", TVetorStr{c.criterio});
    item.SetPropriedadeValor("UsarNAvaliacoesTotais", TVetorStr{c.usar});
    TintTraitPanel& p = AbrirComum(item, plugin->Objeto().GetRegrasEdicaoEspecial());
    TArrayGlobalEdit& caixas = Caixas();
    auto exibida = [&caixas](const char* id) { return !caixas.getOculto(id) && !caixas.getOcultoByRegra(id); };
    EXPECT_EQ(Lista(caixas.Caixa(caixas.getNumItem("CriterioParadaAuto"))->getOpcoes()),
              (std::vector<std::string>{"Sim", "Não"}));
    EXPECT_EQ(caixas.getTipo("UsarNAvaliacoesTotais"), tpeEscolha);
    EXPECT_EQ(exibida("UsarNAvaliacoesTotais"), c.chaveExibida);
    EXPECT_EQ(exibida("MaxNAvaliacoesTotais"), c.limiteExibido);
    EXPECT_EQ(Lista(p.GetPropriedade("MaxNAvaliacoesTotais")), std::vector<std::string>{"4000"});
  }
}

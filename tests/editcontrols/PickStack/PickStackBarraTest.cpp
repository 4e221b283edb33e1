// The property bars of the box list: records given by chart actions, opened in the property
// editor (the recording stand-in) by keys and clicks, edits confirmed and cancelled, the option
// window hiding; and a tree walked and used by keys only.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/InputSimulation.h"
#include "platform/Keys.h"
#include "tests/editcontrols/PickStack/PickStackTeste.h"

using namespace platform;

namespace {

class PickStackBarra : public PickStackTeste {
 protected:
  void SetUp() override {
    PickStackTeste::SetUp();
    Lista().setEstilo(gsPropriedade);
    Acao({"G", "Grafico"}, acAdicionarBar);
    for (const char* id : {"E1", "E2", "E3", "S1", "N"}) {
      TBoxItem item;
      item.Texto = std::string("Tool ") + id;
      item.LarguraReal = 16;
      item.AlturaReal = 20;
      Acao({"G", id}, acFerramentaModificar1, &item);
    }
    for (int i = 0; i < 3; ++i) {
      eixos[i] = GerarEixoPadrao(i);
      Lista().AcaoGrafico(TVetorStr{"G", "E" + std::to_string(i + 1)}, stEixo, &eixos[i]);
    }
    serie = GerarSeriePadrao(0);
    Lista().AcaoGrafico(TVetorStr{"G", "S1"}, stSerie, &serie);
    Acao({"G"}, acAdicionarJanelaOpcao, &janelaOpcao);
    bool verdadeiro = true;
    Acao({"G"}, acBoxAtivar, &verdadeiro);
    Editor();
  }
  // Takes the focus with a click on the list below its boxes.
  void Focar() { SimulateClick(*form, X0() + 200, Y0() + 400); }
  // The editor's calls that name the entry text.
  static std::vector<std::string> Textos(const std::vector<std::string>& chamadas) {
    std::vector<std::string> linhas;
    for (const std::string& c : chamadas)
      if (c.rfind("ModificarPropriedadeTexto", 0) == 0) linhas.push_back(c);
    return linhas;
  }

  TEixo eixos[3];
  TSerie serie;
};

TEST_F(PickStackBarra, ToolsOpenTheirRecordsNumberedWithinTheirKind) {
  Focar();
  Tecla(VK_DOWN, 2);  // the box's title, then its first tool
  Tecla(VK_SPACE);
  const auto primeiro = Editor();
  EXPECT_EQ(primeiro, (std::vector<std::string>{"Iniciar", "setDelayChange 1", "ConfigurarEstilo 0",
                                                "ConfiguraIndice Eixo|Eixo|Eixo|Eixo",
                                                "EditarPropriedade tpGrafico.TEixo Eixo#Eixo0",
                                                "ModificarPropriedadeTexto Eixo0|Eixo 1"}));
  std::vector<std::string> textos;
  for (int i = 0; i < 3; ++i) {
    Tecla(VK_DOWN);
    Tecla(VK_RETURN);
    const auto chamadas = Editor();
    for (const std::string& t : Textos(chamadas)) textos.push_back(t);
    // The earlier editor is closed first and its split is where the next one starts.
    EXPECT_EQ(chamadas.at(0), "Finalizar");
    EXPECT_NE(std::find(chamadas.begin(), chamadas.end(), "SetPosicaoSplitPropriedades 0.250000"), chamadas.end());
  }
  EXPECT_EQ(textos, (std::vector<std::string>{"ModificarPropriedadeTexto Eixo0|Eixo 2",
                                              "ModificarPropriedadeTexto Eixo0|Eixo 3",
                                              "ModificarPropriedadeTexto Serie0|Serie 1"}));
  Log();
  // A tool without a record is reported and opens nothing.
  Tecla(VK_DOWN);
  Tecla(VK_SPACE);
  EXPECT_EQ(Log(), (std::vector<std::string>{"Ferramenta #G N"}));
  EXPECT_TRUE(Editor().empty());
}

TEST_F(PickStackBarra, ConfirmedEditsComeBackAsRecordsAndTheWindowClosesTheEditor) {
  Lista().setID("Top");
  Focar();
  Tecla(VK_DOWN, 5);  // the series tool
  Tecla(VK_SPACE);
  EXPECT_EQ(Log(), (std::vector<std::string>{"Ferramenta Top#G S1", "Exibida"}));
  testsupport::ProcessEventsFor(50);
  testsupport::SaveScreen(*form, "PickStack", "editor");
  SimulateClick(*form, 380 + 40, 10 + 40);  // the editor's panel confirms
  EXPECT_EQ(Log(), (std::vector<std::string>{"Mudou Top#G S1 " + std::to_string(int(stSerie)) + " record",
                                             "Mudaram Top#G S1 3 1"}));
  SimulateClick(*form, 380 + 40, 10 + 40, mbRight);  // and cancels
  EXPECT_EQ(Log(), (std::vector<std::string>{"Fechada"}));
  Editor();
  janelaOpcao->Ocultar();
  EXPECT_EQ(Editor(), (std::vector<std::string>{"Finalizar"}));
}

TEST_F(PickStackBarra, KeysSelectAnEntryThreeLevelsDownAndOpenARecord) {
  Lista().setID("Top");
  Lista().setSelecao(true);
  Lista().setSelecaoInterna(true);
  Acao({"A", "Alpha"}, acAdicionarList);
  Acao({"A", "B", "Beta"}, acAdicionarList);
  Acao({"A", "B", "C", "Gamma"}, acAdicionarList);
  Acao({"A", "B", "D", "Delta"}, acAdicionarList);
  Log();
  Focar();
  // Titles and tools in display order: G, its five tools, A (closed).
  Tecla(VK_DOWN, 7);
  Tecla(VK_RIGHT);  // opens A
  Tecla(VK_DOWN);   // B
  Tecla(VK_ADD);    // opens B
  Tecla(VK_DOWN);   // C: in the property look the arrows select as they go
  const auto eventos = Log();
  ASSERT_FALSE(eventos.empty());
  EXPECT_EQ(eventos.back(), "Selecionado Top#A#B#C 1");
  testsupport::SaveScreen(*form, "PickStack", "focus");
  // Opening A closed G (one open box at a time): back up to G, selecting each title on the way,
  // open it as a click on its square does, open its first record.
  Tecla(VK_UP, 3);
  Tecla(VK_RIGHT);
  EXPECT_EQ(Log(), (std::vector<std::string>{"Selecionado Top#A#B 1", "Selecionado Top#A 1", "Selecionado Top#G 1",
                                             "Modificado -1 1"}));
  Tecla(VK_DOWN);
  Tecla(VK_RETURN);
  const auto chamadas = Editor();
  EXPECT_NE(std::find(chamadas.begin(), chamadas.end(), "ModificarPropriedadeTexto Eixo0|Eixo 1"), chamadas.end());
  EXPECT_EQ(Log(), (std::vector<std::string>{"Ferramenta Top#G E1", "Exibida"}));
}

}  // namespace

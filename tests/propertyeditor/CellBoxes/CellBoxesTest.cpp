// CellBoxes through its contract: the slots its clients rely on, rows added and read by ID,
// hiding a row without a new layout, the handlers handed to the grid by Preparar (and only
// those), and the gallery's CellBoxes-grid picture.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "framework/RttiRegistro.h"
#include "platform/Forms.h"
#include "platform/StdCtrls.h"
#include "propertyeditor/contract/intGridCaixas.h"
#include "tests/framework/controls/FormularioTeste.h"

namespace {

// The position of a virtual operation in the class's table of virtual operations (Itanium ABI:
// a pointer to a virtual member holds 1 + the byte offset of its entry).
template <class M>
std::ptrdiff_t Entrada(M pMembro) {
  std::uintptr_t valor = 0;
  std::memcpy(&valor, &pMembro, sizeof valor);
  return std::ptrdiff_t(valor - 1) / std::ptrdiff_t(sizeof(void*));
}

// An enumeration of the client's, registered as its records' field types are: a box of the
// generic enumeration kind takes its rows from the type handed with the row.
enum TEscalaEixo : std::uint8_t { eeLinear, eeLog };
const rtti::TTypeInfo kEscalaEixo = rtti::Enumeracao<TEscalaEixo>("CellBoxesTest.TEscalaEixo", {"Linear", "Log"});
const rtti::TRegistroTipo registroEscala(&kEscalaEixo);

// The row a drop list of the grid shows, -1 for none; -2 when the grid has no drop list.
int LinhaDaLista(platform::TWinControl& pJanela) {
  for (int i = 0; i < pJanela.ControlCount(); ++i) {
    if (auto* lista = dynamic_cast<platform::TComboBox*>(pJanela.Controls(i))) return lista->ItemIndex();
    if (auto* janela = dynamic_cast<platform::TWinControl*>(pJanela.Controls(i)))
      if (const int n = LinhaDaLista(*janela); n != -2) return n;
  }
  return -2;
}

class CellBoxesTest : public FormularioTeste {
 protected:
  void SetUp() override {
    FormularioTeste::SetUp();
    form->SetBounds(40, 40, 420, 300);
    wrapper = std::make_unique<TGridCaixasDll>(form.get(), 0, 0, 0, 0);
  }
  void TearDown() override {
    wrapper.reset();
    FormularioTeste::TearDown();
  }
  TintGridCaixas& Grid() { return *wrapper->DllGridCaixas; }
  void Mostrar() {
    Grid().Posiciona(10, 10, 380, 240);
    Grid().setBordas(false);
    Grid().Mostrar();
    platform::Application->ProcessMessages();
  }

  std::unique_ptr<TGridCaixasDll> wrapper;
};

// The evolution graphs call these operations by their place in the contract, counting Padrao
// as 0.
TEST_F(CellBoxesTest, OperationsSitWhereTheirClientsCallThem) {
  using C = TintGridCaixas;
  using S = const std::string&;
  const std::ptrdiff_t padrao = Entrada(&C::Padrao);
  const struct {
    std::ptrdiff_t entrada;
    int slot;
  } casos[] = {
      {Entrada(&C::Preparar), 1},
      {Entrada(static_cast<bool (C::*)(S, S, S, TTipoEdit, platform::TAlignment)>(&C::AdicionarControle)), 23},
      {Entrada(&C::ControleSetOculto), 32},
      {Entrada(&C::ControleSetOpcoes), 34},
      {Entrada(&C::ControleSetValorTexto), 38},
      {Entrada(&C::ControleGetValorTexto), 46},
      {Entrada(&C::setLarguraControles), 56},
      {Entrada(&C::setPermitirMudarLarguraControles), 58},
  };
  for (const auto& caso : casos) EXPECT_EQ(caso.entrada - padrao, caso.slot);
}

// A handler assigned before Preparar reaches the grid; one assigned after it is never called.
TEST_F(CellBoxesTest, OnlyHandlersAssignedBeforePrepararAreCalled) {
  std::vector<std::string> antes, depois;
  Grid().fOnModificado = [&antes](const std::string& pID) { antes.push_back(pID); };
  Grid().Preparar();
  Grid().fOnModificado = [&depois](const std::string& pID) { depois.push_back(pID); };
  Grid().fOnAlteradoByRegra = [&depois] { depois.push_back("regra"); };
  Mostrar();
  ASSERT_TRUE(Grid().AdicionarControle("Serie", "Série", "", tpeString, platform::taLeftJustify));
  ASSERT_TRUE(Grid().AdicionarControle("Cor", "Cor", "Azul", tpeString, platform::taCenter));
  Grid().SubstituirRegrasEdicao(TCuboStr{TMatrizStr{{"Ocultar"}, {"Cor"}}});
  antes.clear();  // a row added with a value reports it
  Grid().ControleSetValorTexto("Serie", "Massa");
  platform::Application->ProcessMessages();
  EXPECT_EQ(antes, std::vector<std::string>{"Serie"});
  EXPECT_TRUE(depois.empty());
}

TEST_F(CellBoxesTest, RowsAreReachedByIDAndHiddenAtTheNextLayout) {
  Grid().Preparar();
  Mostrar();
  Grid().setLarguraControles(0.45);
  Grid().setPermitirMudarLarguraControles(false);
  ASSERT_TRUE(Grid().AdicionarControle("Eixo", "Eixo X", "Tempo", tpeString, platform::taLeftJustify));
  ASSERT_TRUE(Grid().AdicionarControle("Escala", "Escala", "Linear", tpeEnum, platform::taCenter,
                                       rtti::ProcurarTipo("CellBoxesTest.TEscalaEixo")));
  ASSERT_TRUE(Grid().AdicionarControle("Pontos", "Pontos", "100", tpeInteger, platform::taCenter));
  ASSERT_TRUE(Grid().AdicionarControle("Grade", "Grade", "True", tpeBoolean, platform::taRightJustify));
  Grid().ControleSetValorTexto("Escala", "Log");
  EXPECT_EQ(LinhaDaLista(*Grid().getJanela()), int(eeLog));
  Grid().ControleSetValorTexto("Nada", "x");
  EXPECT_EQ(Grid().ControleGetValorTexto("Escala"), "Log");
  EXPECT_EQ(Grid().ControleGetValorTexto("Nada"), "");
  EXPECT_EQ(Grid().ControleGetValorInteiro("Pontos"), 100);
  EXPECT_TRUE(Grid().ControleGetValorBinario("Grade"));
  const TVetorStr valores = Grid().GetVetorValoresTexto();
  EXPECT_EQ(std::vector<std::string>(valores.begin(), valores.end()),
            (std::vector<std::string>{"Tempo", "Log", "100", "True"}));
  EXPECT_FALSE(Grid().ExisteErro());
  platform::Application->ProcessMessages();
  testsupport::SaveScreen(*Grid().getJanela(), "CellBoxes", "grid");

  // Hidden through the contract, the row keeps its line until the grid lays out again.
  const int alturaAntes = Grid().GetAlturaItensVisiveis();
  Grid().ControleSetOculto("Escala", true);
  EXPECT_EQ(Grid().GetAlturaItensVisiveis(), alturaAntes - 27);
  EXPECT_TRUE(Grid().ControleGetVisivel("Escala"));
  Grid().Posiciona(10, 10, 380, 230);
  EXPECT_FALSE(Grid().ControleGetVisivel("Escala"));
  Grid().ControleSetValorTexto("Pontos", "1,5");
  EXPECT_TRUE(Grid().ExisteErro());
}

}  // namespace

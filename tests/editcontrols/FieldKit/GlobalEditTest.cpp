// The edit box through its contract: a new box, the validity rule of each kind and the client's
// own rule, the error mark that keeps the value, options, the ID carried by the events, the
// width beside the text, and values the inner control cannot take.
#include <gtest/gtest.h>

#include <clocale>
#include <locale>

#include "framework/Rtti.h"
#include "framework/clClasseBaseDLL.h"
#include "platform/Forms.h"
#include "platform/InputSimulation.h"
#include "platform/MemoWindow.h"
#include "platform/Paths.h"
#include "tests/editcontrols/FieldKit/FieldKitTeste.h"
#include "tests/support/TestEnvironment.h"

using namespace platform;

namespace {

class GlobalEditTest : public FieldKitTeste {};

TEST_F(GlobalEditTest, NewBoxIsAnEmptyTextInErrorUntilAValueArrives) {
  TintGlobalEdit& caixa = NovaCaixa();
  EXPECT_EQ(caixa.getTipo(), tpeString);
  EXPECT_EQ(caixa.getValor().Length(), 0);
  EXPECT_TRUE(caixa.getError());
  caixa.setValor(TVetorStr());
  EXPECT_TRUE(caixa.getError());
  caixa.setValor(Vetor({""}));
  EXPECT_FALSE(caixa.getError());

  caixa.setValorTexto("12");
  caixa.setTipo(tpeInteger);
  EXPECT_EQ(Lista(caixa.getValor()), std::vector<std::string>{"12"});
  EXPECT_FALSE(caixa.getError());
  EXPECT_EQ(caixa.getValorInteiro(), 12);
  caixa.setTipo(tpeBoolean);
  EXPECT_EQ(caixa.getValorTexto(), "False");

  TVetorStr copia = caixa.getValor();
  copia[0] = "mudado";
  EXPECT_EQ(caixa.getValorTexto(), "False");
}

TEST_F(GlobalEditTest, EachKindJudgesItsValue) {
  // A folder of this process's own: runs of this program side by side (other checkouts of the
  // same user) must not rewrite or remove each other's files between writing and judging them.
  testsupport::ScratchFolder scratch;
  const std::string& pasta = scratch.Path();
  scratch.Write("dados.txt", "1 2 3");
  scratch.Write("PROGRAMA.EXE", "MZ");
  scratch.Write("vazio.exe", "");
  scratch.Write("script.sh", "#!/bin/sh\n");
  ::chmod((pasta + "script.sh").c_str(), 0700);
  struct Caso {
    TTipoEdit tipo;
    TVetorStr valor;
    bool erro;
  };
  const Caso casos[] = {
      {tpeArray, TVetorStr(), false},
      {tpeString, Vetor({""}), false},
      {tpePassword, Vetor({""}), true},
      {tpePassword, Vetor({"segredo"}), false},
      {tpeInteger, Vetor({"-42"}), false},
      {tpeInteger, Vetor({"abc"}), true},
      {tpeInteger, Vetor({"1.5"}), true},
      {tpeInteger, Vetor({"+-5"}), true},  // the box would read it as 0
      {tpeDouble, Vetor({"1.5"}), false},
      {tpeDouble, Vetor({"1,5"}), true},
      {tpeDouble, Vetor({"1e-3"}), false},
      // The number text's infinities are numbers of a real box (an unbounded axis limit).
      {tpeDouble, Vetor({"+INF"}), false},
      {tpeDouble, Vetor({"-INF"}), false},
      {tpeDouble, Vetor({"INF"}), true},
      // Both number kinds take the spaces around a number alike.
      {tpeDouble, Vetor({" 1"}), false},
      {tpeDouble, Vetor({"1 "}), false},
      {tpeInteger, Vetor({" 1"}), false},
      {tpeInteger, Vetor({"1 "}), false},
      {tpeInteger, Vetor({"1 2"}), true},
      {tpeArquivo, Vetor({(pasta + "dados.txt").c_str()}), false},
      {tpeArquivo, Vetor({(pasta + "falta.txt").c_str()}), true},
      {tpeArquivo, Vetor({pasta.c_str()}), true},
      {tpeAplicativo, Vetor({(pasta + "PROGRAMA.EXE").c_str()}), false},
      {tpeAplicativo, Vetor({(pasta + "dados.txt").c_str()}), true},
      {tpeAplicativo, Vetor({(pasta + "vazio.exe").c_str()}), true},
      {tpeAplicativo, Vetor({(pasta + "script.sh").c_str()}), false},
      {tpeAplicativo, Vetor({"/bin/sh"}), false},
      {tpeEspecialEdit, Vetor({""}), true},
      {tpeColor, Vetor({"255"}), false},
  };
  TintGlobalEdit& caixa = NovaCaixa();
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::to_string(c.tipo) + " " + (c.valor.Length() ? c.valor[0] : "[]"));
    caixa.setTipo(c.tipo);
    caixa.setValor(c.valor);
    EXPECT_EQ(caixa.getError(), c.erro);
  }
}

// "1,5" is no invariant number, whatever the regional settings say; the box keeps it and marks it.
TEST_F(GlobalEditTest, CommaNumberIsMarkedAndKeptUnderACommaLocale) {
  struct Virgula : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
  };
  const std::locale anterior = std::locale::global(std::locale(std::locale::classic(), new Virgula));
  std::setlocale(LC_NUMERIC, "de_DE.UTF-8");
  form->SetBounds(40, 40, 220, 72);
  TintGlobalEdit& valida = NovaCaixa(10, 10);
  TintGlobalEdit& errada = NovaCaixa(10, 40);
  for (TintGlobalEdit* c : {&valida, &errada}) c->setTipo(tpeDouble);
  valida.setValorTexto("1.5");
  errada.setValorTexto("1,5");
  Application->ProcessMessages();
  std::setlocale(LC_NUMERIC, "C");
  std::locale::global(anterior);

  EXPECT_FALSE(valida.getError());
  EXPECT_TRUE(errada.getError());
  EXPECT_EQ(errada.getValorTexto(), "1,5");
  EXPECT_EQ(ContarPixels(valida, clRed), 0);
  EXPECT_GT(ContarPixels(errada, clRed), 4);
  testsupport::SaveScreen(*form, "FieldKit", "error");
}

TEST_F(GlobalEditTest, ClientRuleReplacesTheKindsOnlyWhenAssigned) {
  TintGlobalEdit& caixa = NovaCaixa();
  caixa.setTipo(tpeInteger);
  caixa.setCheckErrorEspecial(true);
  caixa.setValorTexto("abc");
  EXPECT_TRUE(caixa.getError());  // no client rule: the kind's holds

  std::vector<std::string> perguntas;
  caixa.fOnErrorEspecial = [&perguntas](const std::string& pID, const std::string& pValor) {
    perguntas.push_back(pID + "=" + pValor);
    return false;
  };
  caixa.setID("N");
  caixa.setValorTexto("abc");
  EXPECT_FALSE(caixa.getError());
  EXPECT_EQ(perguntas, std::vector<std::string>{"N=abc"});

  caixa.setErrorOnlyVisible(true);
  caixa.fOnErrorEspecial = nullptr;
  caixa.Ocultar();
  EXPECT_FALSE(caixa.getError());
  caixa.Mostrar();
  EXPECT_TRUE(caixa.getError());
}

TEST_F(GlobalEditTest, SameKindChangesNothingAndTheTypeReachesOnlyAnEnumerationBox) {
  TintGlobalEdit& caixa = NovaCaixa();
  caixa.setTipo(tpeInteger);
  caixa.setValorTexto("abc");
  int mudancas = 0;
  caixa.fOnModificado = [&mudancas](const std::string&) { ++mudancas; };
  caixa.setTipo(tpeInteger);
  EXPECT_EQ(caixa.getValorTexto(), "abc");
  EXPECT_TRUE(caixa.getError());
  EXPECT_EQ(mudancas, 0);

  // A type written to another kind only fills the options.
  caixa.setTipo(tpeString);
  caixa.setClasse(rtti::TypeInfo<TTipoEdit>());
  EXPECT_EQ(caixa.getOpcoes().Length(), 24);
  EXPECT_EQ(caixa.getOpcoes()[2], "tpeString");
  caixa.setTipo(tpeEnum);
  caixa.setClasse(rtti::TypeInfo<TTipoEdit>());
  caixa.setValorTexto("tpeDouble");
  EXPECT_EQ(caixa.getValorTexto(), "tpeDouble");
  EXPECT_FALSE(caixa.getError());

  // An array box is never in error; an empty vector empties what it stores.
  caixa.setTipo(tpeArray);
  caixa.setValor(Vetor({"a", "b"}));
  EXPECT_EQ(Lista(caixa.getValor()), (std::vector<std::string>{"a", "b"}));
  caixa.setValor(TVetorStr());
  EXPECT_EQ(caixa.getValor().Length(), 0);
  EXPECT_FALSE(caixa.getError());
}

TEST_F(GlobalEditTest, OptionsAreAddedReplacedAndKeptAcrossKinds) {
  TintGlobalEdit& caixa = NovaCaixa();
  caixa.setTipo(tpeEscolha);
  caixa.setOpcoes(Vetor({"a", "b"}));
  caixa.addOpcoes(Vetor({"c"}));
  EXPECT_EQ(Lista(caixa.getOpcoes()), (std::vector<std::string>{"a", "b", "c"}));
  caixa.setTipo(tpeString);
  caixa.setTipo(tpeStringEscolha);
  EXPECT_EQ(Lista(caixa.getOpcoes()), (std::vector<std::string>{"a", "b", "c"}));
  caixa.replaceOpcoes(Vetor({"c"}));
  EXPECT_EQ(Lista(caixa.getOpcoes()), std::vector<std::string>{"c"});
  caixa.LimparConteudo();
  EXPECT_EQ(caixa.getTipo(), tpeString);
  EXPECT_EQ(caixa.getOpcoes().Length(), 0);
  EXPECT_EQ(Lista(caixa.getValor()), std::vector<std::string>{""});
}

TEST_F(GlobalEditTest, EventsCarryTheIdOfTheMomentTheyFire) {
  TintGlobalEdit& caixa = NovaCaixa();
  std::vector<std::string> eventos;
  caixa.setID("A");
  caixa.fOnEnter = [&eventos](const std::string& pID) { eventos.push_back("enter " + pID); };
  caixa.fOnModificado = [&eventos](const std::string& pID) { eventos.push_back("mod " + pID); };
  caixa.fOnKeyDown = [&eventos](int pTecla) { eventos.push_back("key " + std::to_string(pTecla)); };
  caixa.Focus();
  Application->ProcessMessages();
  EXPECT_TRUE(caixa.getIsFocused());
  caixa.setID("B");
  caixa.RemoverFocus();
  Application->ProcessMessages();
  EXPECT_FALSE(caixa.getIsFocused());
  caixa.Focus();
  Application->ProcessMessages();
  SimulateKeyPress('X');
  EXPECT_EQ(eventos, (std::vector<std::string>{"enter A", "enter B", "key 88", "mod B"}));
  EXPECT_EQ(caixa.getValorTexto(), "x");
}

TEST_F(GlobalEditTest, ExtraWidthLeavesRoomForTheKindsButton) {
  struct Caso {
    TTipoEdit tipo;
    int largura;
  };
  const int seta = VerticalScrollBarWidth();
  TintGlobalEdit& caixa = NovaCaixa();
  for (Caso c : {Caso{tpePassword, 14}, Caso{tpeArquivo, 14}, Caso{tpeColor, 0}, Caso{tpeDouble, 0},
                 Caso{tpeEscala, 0}, Caso{tpeEscolha, seta}, Caso{tpeStringEscolha, seta}, Caso{tpePenEstilo, seta}}) {
    SCOPED_TRACE(c.tipo);
    caixa.setTipo(c.tipo);
    EXPECT_EQ(caixa.getExtraWidth(), c.largura);
  }
  EXPECT_GT(seta, 0);
}

// No exception crosses the contract: a value or options the inner control cannot take leave the
// box as it was.
TEST_F(GlobalEditTest, UnreadableFontOrScaleLeavesTheBoxAsItWas) {
  TintGlobalEdit& fonte = NovaCaixa(10, 10);
  fonte.setTipo(tpeFonte);
  fonte.setValorTexto("DejaVu Sans;10;0;Bold");
  EXPECT_NO_THROW(fonte.setValorTexto("DejaVu Sans;dez;0;Bold"));
  EXPECT_EQ(fonte.getValorTexto(), "DejaVu Sans;10;0;Bold");

  TintGlobalEdit& escala = NovaCaixa(10, 40);
  escala.setTipo(tpeEscala);
  escala.setValorTexto("2.6;0;10;0.5");
  EXPECT_EQ(escala.getValorTexto(), "2.5;0;10;0.5");
  escala.setValorTexto("+INF;0;10;1");
  EXPECT_EQ(escala.getValorTexto(), "10;0;10;1");
  escala.setValorTexto("2.6;0;10;0.5");
  EXPECT_NO_THROW(escala.setOpcoes(Vetor({"0", "x", "1"})));
  EXPECT_EQ(escala.getValorTexto(), "2.5;0;10;0.5");
}

// Without an editor a click on a special box keeps its value.
TEST_F(GlobalEditTest, SpecialBoxWithoutEditorKeepsItsValue) {
  TintGlobalEdit& caixa = NovaCaixa();
  caixa.setTipo(tpeEspecialEdit);
  caixa.setValorTexto("valor");
  int mudancas = 0;
  caixa.fOnModificado = [&mudancas](const std::string&) { ++mudancas; };
  SimulateClick(*caixa.getJanela(), 50, 10);
  EXPECT_EQ(caixa.getValorTexto(), "valor");
  caixa.fOnEditarEspecial = [](const std::string& pID, const std::string& pAtual) { return pID + pAtual + "!"; };
  caixa.setID("E:");
  SimulateClick(*caixa.getJanela(), 50, 10);
  EXPECT_EQ(caixa.getValorTexto(), "E:valor!");
  EXPECT_EQ(mudancas, 1);
}

}  // namespace

namespace {

// With the delayed change a key reaches the client once, and the change arrives from the event
// loop after it, once for several keys.
TEST_F(GlobalEditTest, DelayedChangeReportsEachKeyOnceAndTheChangeAfterIt) {
  TintGlobalEdit& caixa = NovaCaixa();
  caixa.setValorTexto("");
  caixa.setDelayChange(true);
  std::vector<std::string> eventos;
  caixa.fOnKeyDown = [&eventos](int pTecla) { eventos.push_back("key " + std::to_string(pTecla)); };
  caixa.fOnModificado = [&eventos, &caixa](const std::string&) { eventos.push_back("mod " + caixa.getValorTexto()); };
  caixa.Focus();
  Application->ProcessMessages();
  SimulateKeyPress('A');
  ASSERT_FALSE(eventos.empty());
  EXPECT_EQ(eventos.front(), "key 65");  // the change comes after the key, never inside it
  SimulateKeyPress('B');
  SimulateKeyPress(VK_RETURN);
  // The change comes from the box's timer, later on a loaded machine than on an idle one.
  testsupport::ProcessEventsUntil([&eventos] { return eventos.back().starts_with("mod"); });
  std::vector<std::string> teclas;
  for (const std::string& e : eventos)
    if (e.starts_with("key")) teclas.push_back(e);
  EXPECT_EQ(teclas, (std::vector<std::string>{"key 65", "key 66", "key 13"}));
  EXPECT_EQ(eventos.back(), "mod ab");
}

}  // namespace

// A user changes a box of each of the 24 kinds with the keyboard alone: typing in the edits,
// Space on the check box, arrows on the lists and the track bar, Space, F4 or Alt+Down on the
// click boxes (their dialogs answered by the test's responder). The gallery's FieldKit-kinds shows
// the 24 kinds in a column.
#include <gtest/gtest.h>

#include <functional>

#include "framework/Rtti.h"
#include "platform/Clipboard.h"
#include "platform/Forms.h"
#include "platform/InputSimulation.h"
#include "platform/StdCtrls.h"
#include "tests/editcontrols/FieldKit/FieldKitTeste.h"

using namespace platform;

namespace {

struct Caso {
  TTipoEdit tipo;
  const char* valor;  // written first ("" writes nothing)
  std::function<void(TintGlobalEdit&)> preparar;
  std::function<void()> teclas;
  const char* esperado;  // the value afterwards; "" = any other than before
};

TVetorStr Opcoes() { return Vetor({"alfa", "beta", "gama"}); }

void Digitar(const char* texto) {
  SimulateKeyPress(VK_END);
  SimulateText(texto);
}

std::vector<Caso> Casos() {
  auto nada = [](TintGlobalEdit&) {};
  auto comOpcoes = [](TintGlobalEdit& c) { c.setOpcoes(Opcoes()); };
  auto abaixo = [] { SimulateKeyPress(VK_DOWN); };
  auto espaco = [] { SimulateKeyPress(VK_SPACE); };
  auto arquivo = [](TintGlobalEdit&) { testsupport::Dialogs().ExpectFile("/bin/sh"); };
  return {
      {tpeBoolean, "False", nada, espaco, "True"},
      {tpeArray, "1", nada, [] { Digitar("2"); }, "12"},
      {tpeString, "ab", nada, [] { Digitar("c"); }, "abc"},
      {tpePassword, "se", nada, [] { Digitar("gredo"); }, "segredo"},
      {tpeStringEscolha, "alfa", comOpcoes, abaixo, "beta"},
      {tpeInteger, "4", nada, [] { Digitar("2"); }, "42"},
      {tpeDouble, "1.", nada, [] { Digitar("5"); }, "1.5"},
      {tpeColor, "255", [](TintGlobalEdit&) { testsupport::Dialogs().ExpectColor(TColor(0x00FF00)); }, espaco,
       "65280"},
      {tpeThickness, "", nada, abaixo, ""},
      {tpeBrushEstilo, "", nada, abaixo, ""},
      {tpePenEstilo, "psSolid", nada, abaixo, "psDash"},
      {tpeEnum, "tpeBoolean", [](TintGlobalEdit& c) { c.setClasse(rtti::TypeInfo<TTipoEdit>()); }, abaixo,
       "tpeArray"},
      {tpeFonte, "DejaVu Sans;10;0;",
       [](TintGlobalEdit&) {
         TFont fonte;
         fonte.SetName("DejaVu Serif");
         fonte.SetSize(12);
         testsupport::Dialogs().ExpectFont(fonte);
       },
       [] { SimulateKeyPress(VK_F4); }, ""},
      {tpeEspecialEdit, "antes",
       [](TintGlobalEdit& c) {
         c.fOnEditarEspecial = [](const std::string&, const std::string&) { return std::string("depois"); };
       },
       [] { SimulateKeyPress(VK_DOWN, ssAlt); }, "depois"},
      {tpeEspecialCombo, "alfa", comOpcoes, abaixo, "beta"},
      {tpeMarcaEstilo, "", nada, abaixo, ""},
      {tpeEscolha, "alfa", comOpcoes, abaixo, "beta"},
      {tpeArquivo, "", arquivo, espaco, "/bin/sh"},
      {tpeAplicativo, "", arquivo, [] { SimulateKeyPress(VK_F4); }, "/bin/sh"},
      {tpeEscala, "5;0;10;1", nada, [] { SimulateKeyPress(VK_RIGHT); }, "6;0;10;1"},
      {tpeLegendaPosition, "", nada, abaixo, ""},
      {tpePlotTipo, "", nada, abaixo, ""},
      {tpePlotFiltro1, "", nada, abaixo, ""},
      {tpeRegressaoTipo, "", nada, abaixo, ""},
  };
}

class TecladoTest : public FieldKitTeste {};

TEST_F(TecladoTest, EveryKindIsChangedByKeys) {
  std::vector<Caso> casos = Casos();
  ASSERT_EQ(casos.size(), 24u);
  for (std::size_t i = 0; i < casos.size(); ++i) {
    const Caso& c = casos[i];
    SCOPED_TRACE(rtti::TypeInfo<TTipoEdit>()->Nomes[c.tipo]);
    EXPECT_EQ(c.tipo, TTipoEdit(i));
    TintGlobalEdit& caixa = NovaCaixa(10, 10, 200, 24);
    caixa.setTipo(c.tipo);
    c.preparar(caixa);
    if (*c.valor) caixa.setValorTexto(c.valor);
    std::string antes = caixa.getValorTexto();
    int mudancas = 0;
    caixa.fOnModificado = [&mudancas](const std::string&) { ++mudancas; };
    caixa.Focus();
    Application->ProcessMessages();
    ASSERT_TRUE(caixa.getIsFocused());
    c.teclas();
    Application->ProcessMessages();
    if (*c.esperado) EXPECT_EQ(caixa.getValorTexto(), c.esperado);
    else EXPECT_NE(caixa.getValorTexto(), antes);
    EXPECT_EQ(mudancas, c.tipo == tpePassword ? 5 : 1);  // one change per key
    caixa.Ocultar();
    caixas.clear();
  }
}

TEST_F(TecladoTest, ALockedBoxOfAnyKindIgnoresTheKeys) {
  for (const Caso& c : Casos()) {
    SCOPED_TRACE(rtti::TypeInfo<TTipoEdit>()->Nomes[c.tipo]);
    TintGlobalEdit& caixa = NovaCaixa(10, 10, 200, 24);
    caixa.setTipo(c.tipo);
    c.preparar(caixa);
    if (*c.valor) caixa.setValorTexto(c.valor);
    std::string antes = caixa.getValorTexto();
    int mudancas = 0;
    caixa.fOnModificado = [&mudancas](const std::string&) { ++mudancas; };
    caixa.Focus();
    caixa.setTravado(true);
    Application->ProcessMessages();
    c.teclas();
    Application->ProcessMessages();
    EXPECT_EQ(caixa.getValorTexto(), antes);
    EXPECT_EQ(mudancas, 0);
    caixas.clear();
    testsupport::Dialogs().Clear();
  }
}

TEST_F(TecladoTest, TheKindsInAColumnForTheGallery) {
  std::vector<Caso> casos = Casos();
  const int altura = 22, passo = 26;
  form->SetBounds(40, 40, 360, 16 + passo * int(casos.size()));
  std::vector<std::unique_ptr<TLabel>> rotulos;
  for (std::size_t i = 0; i < casos.size(); ++i) {
    const Caso& c = casos[i];
    int top = 8 + passo * int(i);
    auto rotulo = std::make_unique<TLabel>(nullptr);
    rotulo->SetParent(form.get());
    rotulo->SetBounds(8, top + 4, 130, altura);
    rotulo->SetCaption(rtti::TypeInfo<TTipoEdit>()->Nomes[c.tipo]);
    rotulo->Show();
    rotulos.push_back(std::move(rotulo));
    TintGlobalEdit& caixa = NovaCaixa(140, top, 210, altura);
    caixa.setTipo(c.tipo);
    if (c.tipo == tpeEnum) caixa.setClasse(rtti::TypeInfo<TTipoEdit>());
    if (c.tipo == tpeStringEscolha || c.tipo == tpeEspecialCombo || c.tipo == tpeEscolha) caixa.setOpcoes(Opcoes());
    if (c.tipo == tpeEspecialCombo) {
      caixa.fOnDrawIteriorCustomizado = [](const std::string&, TCanvas& dc, TRect r, const std::string& t) {
        dc.TextOut(r.Left + 2, r.Top + 2, "<" + t + ">");
      };
    }
    if (*c.valor) caixa.setValorTexto(c.valor);
    if (c.tipo == tpeArquivo || c.tipo == tpeAplicativo) caixa.setValorTexto("/bin/sh");
  }
  Application->ProcessMessages();
  for (auto& w : caixas) EXPECT_FALSE(w->DllGlobalEdit->getError()) << w->DllGlobalEdit->getTipo();
  testsupport::SaveScreen(*form, "FieldKit", "kinds");
}

}  // namespace

namespace {

// A client that changes the box's kind from the box's own key handler, as a grid does when Tab
// moves its edit box to a cell of another kind: the inner control whose key is being handled is
// replaced, yet its code runs on after the handler, so it must outlive the handler. Every way a
// key reaches the handler (Tab, Ctrl+Tab, Enter, a letter); the box then takes the next keys in
// its new kind.
TEST_F(FieldKitTeste, AKeyHandlerThatChangesTheKindLeavesTheBoxUsable) {
  struct Caso {
    std::uint16_t tecla;
    TShiftState shift;
  };
  for (const Caso& c : {Caso{VK_TAB, 0}, Caso{VK_TAB, ssCtrl}, Caso{VK_RETURN, 0}, Caso{'Q', 0}}) {
    SCOPED_TRACE(std::to_string(c.tecla) + "/" + std::to_string(c.shift));
    TintGlobalEdit& caixa = NovaCaixa();
    caixa.setTipo(tpeString);
    caixa.setValorTexto("texto");
    int trocas = 0;
    caixa.fOnKeyDown = [&caixa, &trocas, &c](int pTecla) {
      if (pTecla != c.tecla) return;
      ++trocas;
      caixa.LimparConteudo();
      caixa.setTipo(trocas % 2 ? tpeDouble : tpeString);
      caixa.Focus();
    };
    caixa.Focus();
    Application->ProcessMessages();
    SimulateKeyPress(c.tecla, c.shift);
    Application->ProcessMessages();
    EXPECT_EQ(trocas, 1);
    EXPECT_EQ(caixa.getTipo(), tpeDouble);
    caixa.Focus();
    SimulateText("25");
    Application->ProcessMessages();
    EXPECT_EQ(caixa.getValorTexto(), "25");
    SimulateKeyPress(c.tecla, c.shift);
    Application->ProcessMessages();
    EXPECT_EQ(caixa.getTipo(), tpeString);
    caixas.clear();
  }
}

// A text box holds a value of any length, as the system's edit control does: a value longer than
// 32,767 characters stays whole when it is shown, is changed by the keys where they act, and a
// long text pasted into the box is pasted whole.
TEST_F(FieldKitTeste, ATextBoxKeepsALongValueWholeWhileItIsEdited) {
  std::string longo;
  for (int i = 0; i < 100000; ++i) longo += char('a' + i % 26);
  const std::string colado(100000, 'x');
  struct Caso {
    const char* nome;
    std::function<void()> teclas;
    std::string esperado;
  };
  const Caso casos[] = {
      {"first character deleted", [] { SimulateKeyPress(VK_HOME); SimulateKeyPress(VK_DELETE); }, longo.substr(1)},
      {"a letter typed at the end", [] { SimulateKeyPress(VK_END); SimulateText("Z"); }, longo + "Z"},
      {"100,000 characters pasted at the end",
       [&colado] {
         Clipboard()->SetAsText(colado);
         SimulateKeyPress(VK_END);
         SimulateKeyPress('V', ssCtrl);
       },
       longo + colado},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    TintGlobalEdit& caixa = NovaCaixa();
    caixa.setValorTexto(longo);
    caixa.Focus();
    Application->ProcessMessages();
    c.teclas();
    Application->ProcessMessages();
    EXPECT_TRUE(caixa.getValorTexto() == c.esperado) << caixa.getValorTexto().size() << " characters";
    caixas.clear();
  }
}

// A text pasted into a text box gives the box its first line, up to the first line break or NUL,
// as the system's one-line edit takes it, by either paste key; Ctrl+Z takes the paste back.
TEST_F(FieldKitTeste, ATextBoxTakesTheFirstLineOfAPastedText) {
  struct Caso {
    std::string colado;
    std::string valor;
  };
  const Caso casos[] = {
      {"nova\r\nsegunda\r\n", "inicionova"},
      {"nova\nsegunda", "inicionova"},
      {"nova\rsegunda", "inicionova"},
      {std::string("no\0va", 5), "iniciono"},
      {"\r\nsegunda", "inicio"},
      {"ã ç µ € 😀\tfim", "inicioã ç µ € 😀\tfim"},
  };
  for (const TShiftState shift : {TShiftState(ssCtrl), TShiftState(ssShift)}) {
    for (const Caso& c : casos) {
      SCOPED_TRACE(c.colado + (shift == ssCtrl ? " by Ctrl+V" : " by Shift+Insert"));
      TintGlobalEdit& caixa = NovaCaixa();
      caixa.setValorTexto("inicio");
      caixa.Focus();
      Application->ProcessMessages();
      SimulateKeyPress(VK_END);
      Clipboard()->SetAsText(c.colado);
      SimulateKeyPress(shift == ssCtrl ? std::uint16_t('V') : std::uint16_t(VK_INSERT), shift);
      Application->ProcessMessages();
      EXPECT_EQ(caixa.getValorTexto(), c.valor);
      SimulateKeyPress('Z', ssCtrl);
      Application->ProcessMessages();
      EXPECT_EQ(caixa.getValorTexto(), "inicio");
      caixas.clear();
    }
  }
}

}  // namespace

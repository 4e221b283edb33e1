// The hint card of the study text: its entries sized to their texts, its drawing read from the
// recording canvas, its place on the desktop, and texts that name no entry.
#include "maininterface/MainDesk/clHintEditor.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/Canvas.h"
#include "platform/Forms.h"
#include "platform/System.h"
#include "tests/support/ControlDrawing.h"
#include "tests/support/GuiTestSupport.h"

using namespace platform;
using MainDesk::THintEditor;

namespace {

// Gives each test a fresh card and measures texts on that card's own canvas, so the expected sizes
// come from the same fonts and metrics the card has at hand, not from fixed pixel numbers.
class HintEditor : public testsupport::GuiTest {
 protected:
  void SetUp() override {
    GuiTest::SetUp();
    card = std::make_unique<THintEditor>(nullptr);
  }
  void TearDown() override {
    // The card goes before the base class tears down, the reverse of the order in SetUp.
    card.reset();
    GuiTest::TearDown();
  }
  int Largura(const std::string& texto, const TFont& fonte) {
    // The font must be assigned before measuring, and it stays on the canvas afterwards; each
    // measurement therefore sets its own.
    card->Canvas()->Font.Assign(fonte);
    return card->Canvas()->TextWidth(texto);
  }
  int Altura(const std::string& texto, const TFont& fonte) {
    card->Canvas()->Font.Assign(fonte);
    return card->Canvas()->TextHeight(texto);
  }
  // Milliseconds that ActivateHint took, counted in the ticks the card waits by: it waits for 3000
  // whole ticks, which milliseconds counted from another instant may read as 2999.
  long long Mostrar(const TRect& r, const std::string& texto) {
    const std::uint64_t inicio = platform::GetTickCount64();
    // The call returns only when its wait is over, so the tick difference covers the whole time
    // the card was held.
    card->ActivateHint(r, texto);
    return static_cast<long long>(platform::GetTickCount64() - inicio);
  }

  std::unique_ptr<THintEditor> card;
};

// The position of an entry matters as much as its title, because a hint text such as "5" picks the
// entry by its index, counted from 0.
TEST_F(HintEditor, HoldsTheNineEntriesAndTheConstraintsEntryIsTheLargest) {
  std::vector<std::string> titulos;
  for (const THintEditor::THint& e : card->HintEditors) titulos.push_back(e.Titulo);
  EXPECT_EQ(titulos, (std::vector<std::string>{"Texto Inicial", "Disciplinas", "Topologia", "Variáveis",
                                               "Parâmetros", "Restrições", "Objetivos", "Descrições", "Outros"}));
  const THintEditor::THint& restricoes = card->HintEditors[5];
  for (const THintEditor::THint& e : card->HintEditors) EXPECT_LE(e.Altura, restricoes.Altura) << e.Titulo;
  ASSERT_EQ(restricoes.Itens.Length(), 5);
  // Sub-lines start at type 2 here: index 4 holds type 6, and for the objectives below index 0
  // holds type 2.
  EXPECT_EQ(restricoes.Itens[1].SubItens[4], "Restrição do Tipo 6: Arquivo de Saida do SAP");
  EXPECT_EQ(card->HintEditors[6].Itens[1].SubItens[0], "Objetivo do Tipo 2: Expressão");
  EXPECT_EQ(card->HintEditors[6].Itens.Length(), 4);  // no limit value for objectives
}

// Entry 2 has three lines and nothing else; entry 1 has sub-lines under one line and a legend,
// each of which adds its extra space once.
TEST_F(HintEditor, EachEntryIsSizedToItsTexts) {
  const THintEditor::THint& topologia = card->HintEditors[2];
  ASSERT_EQ(topologia.Itens.Length(), 3);
  EXPECT_TRUE(topologia.Legendas.Empty());
  // The fixed parts add up to 40 pixels (5 + 20 + 5 + 5 + 5); the rest is the measured height of
  // each text.
  int altura = 5 + 20 + 5 + 5 + Altura(topologia.Descricao, topologia.FonteDescricao) +
               Altura(topologia.Estrutura, topologia.FonteEstrutura) + 5;
  // The width is that of the widest text with its margin: 25 for the description and the item
  // lines, 15 for the structure line.
  int largura = std::max(Largura(topologia.Descricao, topologia.FonteDescricao) + 25,
                         Largura(topologia.Estrutura, topologia.FonteEstrutura) + 15);
  for (const THintEditor::TItens& item : topologia.Itens) {
    altura += Altura(item.Texto, item.FonteItens);
    largura = std::max(largura, Largura(item.Texto, item.FonteItens) + 25);
    EXPECT_TRUE(item.SubItens.Empty());
  }
  EXPECT_EQ(topologia.Altura, altura);
  EXPECT_EQ(topologia.Largura, largura);

  const THintEditor::THint& disciplinas = card->HintEditors[1];
  // The same 40 fixed pixels plus 10 and 8, one for the sub-lines and one for the legend, make 58
  // before any text is counted.
  altura = 5 + 20 + 5 + 5 + Altura(disciplinas.Descricao, disciplinas.FonteDescricao) +
           Altura(disciplinas.Estrutura, disciplinas.FonteEstrutura) + 5 + 10 + 8;
  for (const THintEditor::TItens& item : disciplinas.Itens) {
    altura += Altura(item.Texto, item.FonteItens);
    for (const std::string& sub : item.SubItens) altura += Altura(sub, item.FonteSubItens);
  }
  for (const THintEditor::TLegendas& legenda : disciplinas.Legendas) altura += Altura(legenda.Texto, legenda.Fonte);
  EXPECT_EQ(disciplinas.Altura, altura);
  EXPECT_EQ(disciplinas.Itens[7].FonteSubItens.Style(), fsItalic);
  EXPECT_EQ(disciplinas.Itens[7].FonteSubItens.Color(), clNavy);
  EXPECT_EQ(disciplinas.Legendas[1].Cor, clGray);
}

TEST_F(HintEditor, DrawsTheTitleBandAsAGradientRowByRow) {
  // Caption and bounds are set by hand, so the card can be painted without ActivateHint and its
  // three-second wait.
  card->SetCaption("5");
  card->SetBounds(0, 0, card->HintEditors[5].Largura, card->HintEditors[5].Altura);
  const std::vector<TCanvasCall> chamadas = testsupport::RecordDrawing(*card->Canvas(), [&] { testsupport::Snapshot(*card); });
  std::vector<TCanvasCall> faixas;
  for (const TCanvasCall& c : chamadas)
    if (c.name == "FillRect") faixas.push_back(c);
  // An ASSERT, because the checks below index the rows. The band's frame is 21 pixels high with
  // edges on rows 0 and 20, which leaves rows 1 to 19 for the gradient.
  ASSERT_EQ(faixas.size(), 19u);
  const int largura = card->ClientWidth();
  for (int i = 1; i <= 19; ++i) EXPECT_EQ(faixas[i - 1].args, (std::vector<int>{1, i, largura - 1, i + 1})) << i;
  // Halfway down, each component is half of 208..255, 220..255, 242..255, rounded to even.
  EXPECT_EQ(faixas[9].brushColor, RGB(232, 238, 248));
  // Row i lies i/20 of the way from the first colour to the last. For row 1 that gives 208 + 47/20
  // = 210.35, 220 + 35/20 = 221.75 and 242 + 13/20 = 242.65, rounded to 210, 222 and 243.
  EXPECT_EQ(faixas[0].brushColor, RGB(210, 222, 243));
  // The frame of the card and of the title band come first, in silver on white.
  ASSERT_GE(chamadas.size(), 2u);
  EXPECT_EQ(chamadas[0].name, "Rectangle");
  EXPECT_EQ(chamadas[0].args, (std::vector<int>{0, 0, largura, card->Height()}));
  EXPECT_EQ(chamadas[1].args, (std::vector<int>{0, 0, largura, 21}));
  EXPECT_EQ(chamadas[1].penColor, clSilver);
  EXPECT_EQ(chamadas[1].brushColor, clWhite);
}

TEST_F(HintEditor, ACardStaysOnTheDesktop) {
  const TRect desktop = Rect(0, 0, 1024, 768);
  struct Caso {
    const char* onde;
    TRect pedido;
    TRect esperado;
  };
  // The card is placed from the left and top of the requested rectangle. In the second case 902 +
  // 300 passes 1024, so left becomes 722, and 702 + 400 passes 768, so top becomes 366. In the
  // third, -48 and -78 are raised to 0, without the 2 pixels kept at the right and bottom.
  for (const Caso& c : {Caso{"inside: 2 pixels right and below", Rect(100, 200, 110, 210), Bounds(102, 202, 300, 400)},
                        Caso{"past right and bottom: ends 2 inside", Rect(900, 700, 910, 710),
                             Bounds(1024 - 300 - 2, 768 - 400 - 2, 300, 400)},
                        Caso{"above and left of the desktop: at its edges", Rect(-50, -80, 0, 0), Bounds(0, 0, 300, 400)}}) {
    SCOPED_TRACE(c.onde);
    EXPECT_EQ(THintEditor::PosicaoNaTela(c.pedido, 300, 400, desktop), c.esperado);
  }
  // A desktop that does not start at 0, 0 keeps the card off its left and top margins.
  EXPECT_EQ(THintEditor::PosicaoNaTela(Rect(0, 0, 0, 0), 300, 400, Rect(40, 30, 1064, 798)), Bounds(40, 30, 300, 400));
}

TEST_F(HintEditor, ShowsTheCardOfTheNamedEntryForThreeSeconds) {
  const TRect desktop = Screen->DesktopRect();
  const THintEditor::THint& restricoes = card->HintEditors[5];
  // A rectangle in the last 10 pixels of the desktop's corner leaves no room to the right or
  // below, so the card has to be pulled back on both axes.
  const long long ms = Mostrar(Rect(desktop.Width() - 10, desktop.Height() - 10, desktop.Width(), desktop.Height()), "5");
  EXPECT_GE(ms, 3000);
  // Once the call returns, the activating flag is down again but the card is still showing; the
  // end of the wait does not hide it.
  EXPECT_FALSE(card->FActivating);
  EXPECT_TRUE(card->Visible());
  EXPECT_EQ(card->Caption(), "5");
  EXPECT_EQ(card->Left(), desktop.Width() - restricoes.Largura - 2);
  EXPECT_EQ(card->Top(), desktop.Height() - restricoes.Altura - 2);
  EXPECT_EQ(card->Width(), restricoes.Largura);
  EXPECT_EQ(card->Height(), restricoes.Altura);
  testsupport::SaveScreen(*card, "MainDesk", "hint-5");
}

// With nine entries the valid texts run from "0" to "8", so "9" is the first one past the end.
// "5a" and " 5" show that the whole text must be the number, not just part of it. The 500 ms limit
// lies far below the three-second wait, which leaves room for a slow machine.
TEST_F(HintEditor, ATextThatNamesNoEntryShowsNothingAndDoesNotWait) {
  for (const char* texto : {"", "9", "-1", "x", "5a", " 5", "12"}) {
    SCOPED_TRACE(texto);
    EXPECT_LT(Mostrar(Rect(10, 10, 20, 20), texto), 500);
    EXPECT_FALSE(card->Visible());
    EXPECT_FALSE(card->FActivating);
  }
}

}  // namespace

// The tool bar with tools added by program: its defaults, layout in each arrangement, selection
// rules, the mouse, pop-up placement and what its painting draws.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/framework/controls/BarTeste.h"

using namespace platform;

namespace {

// Drives a tool bar through the BarFixture and checks what can be observed from outside: tool
// positions, the bar's size, raised events, recorded canvas calls and painted pixels. A test adds
// square tools, changes the arrangement or the selection rules, then reads the result through the
// tool records that the bar lays out. The fixture writes the "antes" and "depois" selection events
// into a log, and reading the log empties it, so a test that reads it again sees only what came
// since. The constant below is the transparent colour that the test icon and the expected blit
// arguments share.
constexpr TColor kChave = 0x7D00FF;

class Bar : public BarFixture {
 protected:
  // n square tools "f1", "f2", ... of the given size.
  void Adicionar(int n, int tamanho = 25) {
    // Ids and texts count from 1, while the bar's own indices count from 0: "f1" is index 0 and
    // "f2" is index 1.
    for (int i = 1; i <= n; ++i) {
      const std::string numero = std::to_string(i);
      bar->AdicionarFerramenta("f" + numero, "Texto " + numero, tamanho, tamanho);
    }
  }
  // Hidden tools are skipped, so an entry's place in the result is the tool's index only while no
  // earlier tool is hidden.
  std::vector<TPoint> Posicoes() const {
    std::vector<TPoint> p;
    for (const TBar::TFerramenta& f : bar->Ferramentas)
      if (!f.Oculto) p.push_back(Point(f.x, f.y));
    return p;
  }
  // A 6 x 6 blue icon whose top-left pixel has the key colour.
  static TBitmap Icone() {
    TBitmap b(6, 6);
    b.Canvas()->Brush.SetColor(clBlue);
    b.Canvas()->FillRect(Rect(0, 0, 6, 6));
    // Must come after the fill, which would otherwise cover the key pixel with blue.
    b.Canvas()->SetPixel(0, 0, kChave);
    return b;
  }
};

TEST_F(Bar, ANewBarIsShownAndLaysEightToolsInOneRowSizingItselfToThem) {
  EXPECT_TRUE(bar->Visivel());
  EXPECT_FALSE(bar->Flutuante);
  EXPECT_EQ(bar->ItemSelecionado, -1);
  EXPECT_EQ(std::vector<int>({bar->MargemEsquerda(), bar->MargemSuperior(), bar->MargemDireita(),
                              bar->MargemInferior()}),
            std::vector<int>({2, 2, 4, 2}));
  EXPECT_EQ(bar->Setup.Orientacao, TOrientacao::Horizontal);
  EXPECT_TRUE(bar->Setup.Ilimitada);
  EXPECT_TRUE(bar->Setup.AutoTamanhoX && bar->Setup.AutoTamanhoY);
  EXPECT_EQ(bar->Setup.MaxDimensaoX, -1);
  EXPECT_FALSE(bar->PermitirSelecao() || bar->Multiplicidade() || bar->PermitirDrag() || bar->Setup.LinhaChamada);
  EXPECT_EQ(bar->LinhaCentral_Cor(), clBlack);
  EXPECT_FALSE(bar->LinhaCentral_Solida());

  // Neighbours lie 28 apart, the 25 of the tool plus a gap of 3. The last one starts at 2 + 7 * 28
  // = 198, so the width is 198 + 25 + 4 = 227 and the height 2 + 25 + 2 = 29.
  Adicionar(8);
  std::vector<TPoint> esperado;
  for (int x = 2; x <= 198; x += 28) esperado.push_back(Point(x, 2));
  EXPECT_EQ(Posicoes(), esperado);
  EXPECT_EQ(bar->Largura(), 227);
  EXPECT_EQ(bar->Altura(), 29);
  const TBar::TFerramenta& f = bar->Ferramenta("f1");
  EXPECT_EQ(f.PosIcone, 3);
  EXPECT_EQ(f.CorBorda, 0xCDCDC2);
  EXPECT_EQ(f.CorInterna, 0xF3F3EC);
  EXPECT_TRUE(f.Ativo && f.Selecionavel && f.Bordas);

  bar->TamanhoX(false, -1);  // the maximum is already -1: nothing changes
  EXPECT_TRUE(bar->Setup.AutoTamanhoX);
  // With at most 100 pixels a row takes three tools: the third ends at 58 + 25 = 83, or 87 with
  // the right margin, while a fourth at 86 would need 115. The third row starts at 58, which gives
  // the height 58 + 25 + 2 = 85.
  bar->TamanhoX(true, 100);
  EXPECT_FALSE(bar->Setup.Ilimitada);
  EXPECT_EQ(Posicoes(),
            (std::vector<TPoint>{{2, 2}, {30, 2}, {58, 2}, {2, 30}, {30, 30}, {58, 30}, {2, 58}, {30, 58}}));
  EXPECT_EQ(bar->Largura(), 87);
  EXPECT_EQ(bar->Altura(), 85);
}

TEST_F(Bar, AVerticalBarFillsColumnsUpToItsMaximumHeight) {
  Adicionar(5);
  bar->ConfigurarArranjo(TOrientacao::Vertical, false);
  // Two tools fit in a column, 30 + 25 + 2 = 57; a third at 58 would pass 60, so it opens the next
  // column 28 to the right. The last column makes the width 58 + 25 + 4 = 87.
  bar->TamanhoY(true, 60);
  EXPECT_EQ(Posicoes(), (std::vector<TPoint>{{2, 2}, {2, 30}, {30, 2}, {30, 30}, {58, 2}}));
  EXPECT_EQ(bar->Largura(), 87);
  EXPECT_EQ(bar->Altura(), 57);
}

TEST_F(Bar, ListRowsShareTheWidestRowAndHiddenToolsTakeNoPlace) {
  Adicionar(3, 16);
  // Makes the middle row the widest one. The loop below measures "f3", whose own text is shorter,
  // so a row sized to its own text would fail.
  bar->ModificarFerramenta("f2", "Um texto bem mais comprido");
  const int larguraTexto = bar->Tela()->TextWidth("Um texto bem mais comprido");
  struct Caso {
    TOrientacao orientacao;
    int x;
    int largura;
  };
  const Caso casos[] = {
      {TOrientacao::VerticalAlinhado, 8, 2 + 16 + larguraTexto + 5},
      {TOrientacao::VerticalLista, 2, 2 + 16 + larguraTexto + 5},
      {TOrientacao::VerticalEspecial, 8, 0},  // measured by the holder, who does not measure
  };
  // The same bar is rearranged for each case, so the layout must not depend on the arrangement
  // before it. Rows lie 19 apart, the 16 of the tool plus the gap of 3.
  for (const Caso& c : casos) {
    bar->ConfigurarArranjo(c.orientacao, true);
    EXPECT_EQ(Posicoes(), (std::vector<TPoint>{{c.x, 2}, {c.x, 21}, {c.x, 40}})) << int(c.orientacao);
    EXPECT_EQ(bar->Ferramenta("f3").LarguraPlotada, c.largura) << int(c.orientacao);
  }
  // Assigning the handler lays nothing out; its width shows after the next call, which hides a
  // tool and so arranges the rest again. The 52 below means it was asked with 2, which is both the
  // index of "f3" and the number of tools still shown.
  bar->fOnCalcularLarguraItemEspecial = [](int n) { return 50 + n; };
  bar->OcultarFerramenta("f2", true);
  EXPECT_EQ(bar->ContaFerramentasVisiveis(), 2);
  // "f3" moves up from 40 to 21, the place the hidden "f2" had.
  EXPECT_EQ(Posicoes(), (std::vector<TPoint>{{8, 2}, {8, 21}}));
  EXPECT_EQ(bar->Ferramenta("f3").LarguraPlotada, 52);
  EXPECT_EQ(bar->Largura(), 8 + 52 + 4);
}

// One row of the selection table. The first two flags are set on the bar, while
// permitirDesselecionar is given to "f1" alone; the clicks are made in the order listed.
struct CasoSelecao {
  const char* nome;
  bool permitirSelecao, multiplicidade, permitirDesselecionar;
  std::vector<std::string> cliques;
  std::vector<bool> selecionadas;  // f1, f2 after the clicks
};

TEST_F(Bar, ClicksRaiseBothEventsAndSelectAsTheBarAndTheToolAllow) {
  const CasoSelecao casos[] = {
      {"no selection", false, false, false, {"f1"}, {false, false}},
      {"one at a time", true, false, false, {"f1", "f2"}, {false, true}},
      {"several", true, true, false, {"f1", "f2"}, {true, true}},
      {"second click keeps", true, false, false, {"f1", "f1"}, {true, false}},
      {"second click deselects", true, false, true, {"f1", "f1"}, {false, false}},
  };
  for (const CasoSelecao& c : casos) {
    // The cases share one bar, so the tools are thrown away and added again; otherwise a selection
    // left by one case would carry over into the next.
    bar->LimparConteudo();
    Adicionar(2);
    bar->SetPermitirSelecao(c.permitirSelecao);
    bar->SetMultiplicidade(c.multiplicidade);
    bar->PermitirDesselecionar("f1", c.permitirDesselecionar);
    // Discards what the setup may have logged, so that the comparison below holds only the events
    // of the clicks.
    Log();
    std::vector<std::string> esperado;
    for (const std::string& id : c.cliques) {
      Clicar(id);
      // Both events are expected for each click whatever its effect, also when the bar allows no
      // selection or when a second click leaves the tool selected.
      esperado.push_back("antes barra " + id);
      esperado.push_back("depois barra " + id);
    }
    EXPECT_EQ(Log(), esperado) << c.nome;
    const std::vector<bool> selecionadas{bar->IsFerramentaSelecionada("f1"), bar->IsFerramentaSelecionada("f2")};
    EXPECT_EQ(selecionadas, c.selecionadas) << c.nome;
  }
}

TEST_F(Bar, SelectingByProgramToAValueItAlreadyHasRaisesNothing) {
  Adicionar(2);
  bar->SetPermitirSelecao(true);
  // "f2" is not selected yet, so asking for false changes nothing. The two calls after it name a
  // tool that does not exist, by id and by an index beyond the two tools, and must be ignored
  // without an event.
  bar->SelecionarFerramenta("f2", false);
  bar->SelecionarFerramenta("desconhecida");
  bar->SelecionarFerramenta(7);
  EXPECT_TRUE(Log().empty());
  // Index 1 is "f2". Here the value really changes, so selecting by program raises the same pair
  // of events as a click.
  bar->SelecionarFerramenta(1, true);
  EXPECT_EQ(Log(), (std::vector<std::string>{"antes barra f2", "depois barra f2"}));
  EXPECT_TRUE(bar->IsFerramentaSelecionada("f2"));
  EXPECT_FALSE(bar->IsFerramentaSelecionada("desconhecida"));
  bar->DeSelecionar();
  EXPECT_FALSE(bar->IsFerramentaSelecionada("f2"));
}

TEST_F(Bar, TheMouseShowsTheToolsHintAndAnInactiveToolAnswersNoClick) {
  Adicionar(2);
  // The inactive text replaces the normal hint only while the tool is inactive, which is why the
  // tool is switched off right after it.
  bar->AdicionarTextoInativo("f2", "Indisponível");
  bar->AtivarFerramenta("f2", false);
  const TBar::TFerramenta& f1 = bar->Ferramenta("f1");
  // Five pixels in from the corner is well inside the tool. ItemSelecionado follows the mouse
  // here, not the selection: it becomes the index of the tool under the pointer, and -1 when there
  // is none.
  SimulateMouseMove(*bar->Janela(), f1.x + 5, f1.y + 5);
  EXPECT_EQ(bar->ItemSelecionado, 0);
  EXPECT_EQ(bar->Imagem().Hint(), "Texto 1");
  EXPECT_TRUE(bar->Imagem().ShowHint());
  const TBar::TFerramenta& f2 = bar->Ferramenta("f2");
  SimulateMouseMove(*bar->Janela(), f2.x + 5, f2.y + 5);
  EXPECT_EQ(bar->Imagem().Hint(), "Indisponível");
  SimulateMouseMove(*bar->Janela(), f1.x, f1.y + 5);  // a tool's border is not on it
  EXPECT_EQ(bar->ItemSelecionado, -1);
  EXPECT_FALSE(bar->Imagem().ShowHint());
  Clicar("f2");
  EXPECT_TRUE(Log().empty());
  bar->SetAtivado(false);  // a disabled bar disables its tools
  EXPECT_FALSE(bar->Ferramenta("f1").Ativo);
}

TEST_F(Bar, APopUpKeepsFivePixelsInsideItsLimits) {
  Adicionar(2);  // 2 + 28 + 25 + 4 = 59 wide, 29 high
  bar->Ocultar();
  // Starting at 380 the bar would end at 439, so it is pushed left until its right edge is 400 - 5
  // = 395. The top at 10 already respects the limits and is kept.
  bar->Exibir(380, 10, 0, 400, 0, 300);
  EXPECT_TRUE(bar->Visivel());
  EXPECT_EQ(bar->Direita(), 395);
  EXPECT_EQ(bar->Superior(), 10);
  // The call toggles: on a visible bar it hides it and the position does not matter, on a hidden
  // one it shows it within the limits.
  bar->ClickFlutuante(0, 0, 0, 400, 0, 300);
  EXPECT_FALSE(bar->Visivel());
  // Keeping the right edge at 35 would put the left one at 35 - 59 = -24, so the left limit of 5
  // prevails. Vertically there is room: 290 + 29 passes 300, and the bottom is pulled up to 295.
  bar->ClickFlutuante(0, 290, 0, 40, 0, 300);  // too narrow: the minimum wins
  EXPECT_EQ(bar->Esquerda(), 5);
  EXPECT_EQ(bar->Inferior(), 295);
}

TEST_F(Bar, PaintingHighlightsTheSelectedToolAndCentresItsIconOnTheKeyColour) {
  Adicionar(2, 20);
  bar->AdicionarIcone("f1", Icone());
  bar->AdicionarIcone("f2", Icone());
  bar->SetPermitirSelecao(true);
  bar->SelecionarFerramenta("f1");
  bar->MarcarErroFerramenta("f2", true);
  // Recording leaves the background out, so the list holds only what the bar draws for its tools,
  // in drawing order.
  const std::vector<TCanvasCall> chamadas = Gravar();
  std::vector<std::string> nomes;
  for (const TCanvasCall& c : chamadas) nomes.push_back(c.name);
  // The selected tool's highlight and icon, the other icon and its error mark.
  EXPECT_EQ(nomes, (std::vector<std::string>{"Rectangle", "TransparentBlt", "TransparentBlt", "Ellipse"}));
  EXPECT_EQ(chamadas[0].args, (std::vector<int>{2, 2, 22, 22}));
  EXPECT_EQ(chamadas[0].penColor, 0xCDCDC2);
  EXPECT_EQ(chamadas[0].brushColor, 0xF3F3EC);
  // The 6 pixel icon is centred in the 20 pixel tool: 2 + (20 - 6) / 2 = 9, ending at 15. The last
  // argument is the colour left undrawn.
  EXPECT_EQ(chamadas[1].args, (std::vector<int>{9, 9, 15, 15, kChave}));
  // "f2" starts at 2 + 20 + 3 = 25 and ends at 45. Its mark is 6 wide and sits 2 pixels in from
  // the top right corner: 43 - 6 = 37 across and 2 + 2 = 4 down.
  EXPECT_EQ(chamadas[3].args, (std::vector<int>{37, 4, 43, 10}));
  EXPECT_EQ(chamadas[3].brushColor, clRed);

  const TBitmap pintura = Pintura();
  EXPECT_EQ(testsupport::PixelAt(pintura, 9, 9), 0xF3F3EC);  // the key pixel shows the highlight
  EXPECT_EQ(testsupport::PixelAt(pintura, 12, 12), clBlue);
  bar->AtivarFerramenta("f1", false);  // inactive: grey, and no highlight although selected
  const TBitmap cinza = Pintura();
  // Blue weighs 0.114 in the usual luminance formula, and 0.114 * 255 is about 29. The key pixel
  // stays undrawn in grey too, so it shows the plain white background.
  EXPECT_EQ(testsupport::PixelAt(cinza, 12, 12), RGB(29, 29, 29));
  EXPECT_EQ(testsupport::PixelAt(cinza, 9, 9), RGB(255, 255, 255));
}

TEST_F(Bar, ListRowsHangFromTheCallLineWithTheirIconAndText) {
  bar->AdicionarFerramenta("f1", "Primeiro", 16, 16);
  bar->AdicionarIcone("f1", Icone());
  bar->ConfigurarArranjo(TOrientacao::VerticalLista, true);
  bar->ConfigurarLinhaChamada(true, 1);
  bar->SetLinhaCentral_Cor(clRed);
  const std::vector<TCanvasCall> chamadas = Gravar();
  // The dotted row line from the call line to the tool (x 1 to 3 at y 10: the even pixel 2),
  // the icon, the text clipped to the row, then the call line down to the row's middle.
  ASSERT_EQ(chamadas.size(), 9u);
  // The row's middle is 2 + 16 / 2 = 10.
  EXPECT_EQ(chamadas[0].args, (std::vector<int>{2, 10, clRed}));
  EXPECT_EQ(chamadas[1].name, "TransparentBlt");
  EXPECT_EQ(chamadas[1].args[0], 1 + 2 + 5);
  // Centred vertically in the row: 2 + (16 - 6) / 2 = 7.
  EXPECT_EQ(chamadas[1].args[1], 7);
  EXPECT_EQ(chamadas[2].name, "TextRect");
  EXPECT_EQ(chamadas[2].text, "Primeiro");
  EXPECT_EQ(chamadas[2].args[0], 8 + 6 + 5);
  EXPECT_EQ(chamadas[2].brushStyle, bsClear);
  // The call line is dotted on even pixels from the top to the row's middle: i = 3 gives y 0 and i
  // = 8 gives y 10. These six calls and the three before them make the nine asserted above.
  for (int i = 3; i < 9; ++i) EXPECT_EQ(chamadas[i].args, (std::vector<int>{1, 2 * (i - 3), clRed})) << i;
}

// A list row is drawn from the call line on: its text ends inside the row and inside the bar
// whatever the call line's indent, also when the indent is set after the arrangement.
TEST_F(Bar, ListRowTextFitsItsRowWhateverTheCallLinesIndent) {
  TBitmap icone(16, 16);
  icone.Canvas()->Brush.SetColor(clBlue);
  icone.Canvas()->FillRect(Rect(0, 0, 16, 16));
  bar->AdicionarFerramenta("f1", "Axis X", 20, 22);
  bar->AdicionarIcone("f1", icone);
  const int larguraTexto = bar->Tela()->TextWidth("Axis X");
  for (TOrientacao orientacao : {TOrientacao::VerticalAlinhado, TOrientacao::VerticalLista}) {
    for (int recuo : {0, 4, 12}) {
      SCOPED_TRACE(std::to_string(int(orientacao)) + " indent " + std::to_string(recuo));
      bar->ConfigurarArranjo(orientacao, false);
      // Set after the arrangement on purpose: the indent moves the row's contents, so the row and
      // the bar must be measured again here and not only when the arrangement changes.
      bar->ConfigurarLinhaChamada(true, recuo);
      const std::vector<TCanvasCall> chamadas = Gravar();
      // The text is looked up by name because the number of line pixels drawn before it varies
      // with the indent.
      auto texto = std::find_if(chamadas.begin(), chamadas.end(), [](const TCanvasCall& c) { return c.name == "TextRect"; });
      ASSERT_NE(texto, chamadas.end());
      // Argument 4 is the x where the text starts, and argument 2 is the right edge of the clip
      // rectangle.
      const int fimTexto = texto->args[4] + larguraTexto;
      EXPECT_LE(fimTexto, texto->args[2]);  // the row's clip
      EXPECT_LE(fimTexto, bar->Largura());
    }
  }
}

}  // namespace

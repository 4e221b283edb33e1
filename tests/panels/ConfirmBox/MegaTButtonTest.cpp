// The message window's own button and window, held directly: the button's colours in each
// state, its pressed look and its veil, and the window in the style with the wide left margin.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>

#include "framework/controls/clControleBase.h"
#include "panels/ConfirmBox/clJanelaOK.h"
#include "panels/ConfirmBox/clMegaTButton.h"
#include "platform/InputSimulation.h"
#include "tests/framework/controls/FormularioTeste.h"

using namespace platform;
using ConfirmBox::TMegaTButton;

namespace {

class MegaTButton : public FormularioTeste {
 protected:
  void SetUp() override {
    FormularioTeste::SetUp();
    botao = std::make_unique<TMegaTButton>(nullptr);
    botao->SetParent(form.get());
    botao->SetBounds(20, 20, 75, 25);
    botao->SetCaption("OK");
    outro = std::make_unique<TMegaTButton>(nullptr);
    outro->SetParent(form.get());
    outro->SetBounds(200, 20, 75, 25);
    outro->SetCaption("Cancelar");  // the message window's pair, as a user sees it
    Application->ProcessMessages();
  }
  void TearDown() override {
    botao.reset();
    outro.reset();
    FormularioTeste::TearDown();
  }
  // Fill (inside the frame, away from the text), frame, and whether the text is drawn in that
  // colour: its darkest pixel is, within the smoothing of the glyphs' edges.
  struct Aparencia {
    TColor fundo, moldura;
    bool texto;
    bool operator==(const Aparencia&) const = default;
  };
  Aparencia Ver(TColor pCorTexto) {
    TBitmap imagem = testsupport::Snapshot(*botao);
    TColor maisEscuro = clWhite;
    for (int y = 3; y < 22; ++y)
      for (int x = 20; x < 55; ++x) maisEscuro = std::min(maisEscuro, testsupport::PixelAt(imagem, x, y));
    bool texto = true;
    for (int deslocamento : {0, 8, 16}) {
      texto = texto && std::abs(int(maisEscuro >> deslocamento & 0xFF) - int(pCorTexto >> deslocamento & 0xFF)) <= 8;
    }
    return {testsupport::PixelAt(imagem, 6, 12), testsupport::PixelAt(imagem, 0, 12), texto};
  }

  std::unique_ptr<TMegaTButton> botao, outro;
};

TEST_F(MegaTButton, TheColoursFollowFocusPointerAndEnabled) {
  EXPECT_EQ(Ver(clBlack), (Aparencia{0x00E1E1E1, 0x00B3B3B3, true}));  // active

  MoverPonteiro(*botao, 30, 12);
  EXPECT_EQ(Ver(clBlack), (Aparencia{0x00FBF1E5, 0x00DA9844, true}));  // under the pointer
  botao->SetFocus();
  Application->ProcessMessages();
  ASSERT_TRUE(botao->Focused());
  EXPECT_EQ(Ver(clBlack), (Aparencia{0x00FBF1E5, 0x00D8841A, true}));  // both
  MoverPonteiro(*form, 390, 290);
  EXPECT_EQ(Ver(clBlack), (Aparencia{0x00E1E1E1, 0x00D8841A, true}));  // focused

  // Disabled: the Inativo colours, whatever else holds.
  MoverPonteiro(*botao, 30, 12);
  botao->SetEnabled(false);
  EXPECT_EQ(Ver(0x007F7F7F), (Aparencia{0x00CCCCCC, 0x00C3C3C3, true}));
  EXPECT_EQ(botao->CorTextoAtual(), 0x007F7F7F);
  testsupport::SaveScreen(*form, "ConfirmBox", "buttons");
}

TEST_F(MegaTButton, APressedButtonTakesThePushColours) {
  int cliques = 0;
  botao->OnClick = [&cliques](platform::TObject*) { ++cliques; };
  SimulateMouseDown(*botao, 30, 12);
  EXPECT_EQ(Ver(clBlack), (Aparencia{0x00F7E4CC, 0x00A1651A, true}));
  SimulateMouseUp(*botao, 30, 12);
  EXPECT_EQ(cliques, 1);
}

// A locked button lies under black at opacity 178: each channel keeps 77 of 255.
TEST_F(MegaTButton, ALockedButtonIsVeiled) {
  botao->SetTravado(true);
  const TColor fundo = 0x00E1E1E1;
  const int canal = (0xE1 * 77 + 127) / 255;
  EXPECT_EQ(Ver(clBlack).fundo, TColor(canal | canal << 8 | canal << 16));
  botao->SetTravado(false);
  EXPECT_EQ(Ver(clBlack).fundo, fundo);
}

// The window itself, held without its plug-in.
using JanelaOK = FormularioTeste;

TEST_F(JanelaOK, TheLateralStyleLeavesAWideLeftMargin) {
  form->SetBounds(40, 40, 600, 400);
  auto* conteudo = new TControleBase(form.get(), 0, 0, 10, 10);
  conteudo->SetCorFundo(clSkyBlue);
  {
    ConfirmBox::TJanelaOK janela(form.get(), 20, 20, 500, 370);
    janela.SetEstilo(jokBarraLateral);
    janela.AdicionarCampo(&conteudo, caControle);
    janela.ConfigurarTitulo("Novo projeto", nullptr);
    janela.Mostrar();
    // Left margin 4 + 180, right 4 + 6, top 4 + 28, bottom 4 + 6; the buttons keep their
    // height of 25 and stay above the content.
    EXPECT_EQ(conteudo->Esquerda(), 184);
    EXPECT_EQ(conteudo->Superior(), 32);
    EXPECT_EQ(conteudo->Largura(), 306);
    EXPECT_EQ(conteudo->Altura(), 328);
    EXPECT_EQ(janela.Botoes[0]->Height(), 25);
    EXPECT_EQ(janela.Botoes[0]->Top(), 336);
    Application->ProcessMessages();
    TBitmap imagem = testsupport::Snapshot(*janela.Janela());
    EXPECT_EQ(testsupport::PixelAt(imagem, 340, 340), 0x00E1E1E1);  // the OK button over the content
    testsupport::SaveScreen(*janela.Janela(), "ConfirmBox", "lateral");
  }
  delete conteudo;
}

}  // namespace

// CaptionFrame loaded from the program folder through its loader and driven through its
// contract: the title bar's height from its font, the hosted control between the title bar and
// the control bar, the title bar and the control bar turned off and on, and the close button.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <string>

#include "framework/controls/clControleBase.h"
#include "framework/tpGrafico.h"
#include "panels/contracts/intWithTitulo.h"
#include "platform/InputSimulation.h"
#include "tests/framework/controls/FormularioTeste.h"

using namespace platform;

namespace {

constexpr TColor kCorConteudo = clSkyBlue;
constexpr TColor kCorBarraControle = clMoneyGreen;

class CaptionFrame : public FormularioTeste {
 protected:
  void SetUp() override {
    FormularioTeste::SetUp();
    form->SetBounds(40, 40, 500, 400);
    conteudo = new TControleBase(form.get(), 0, 0, 10, 10);
    conteudo->SetCorFundo(kCorConteudo);
    barraControle = new TControleBase(form.get(), 0, 0, 10, 30);
    barraControle->SetCorFundo(kCorBarraControle);
    // 402 x 302 with the default one-pixel borders: usable 400 x 300 from (1, 1).
    wrapper = std::make_unique<TWithTituloDll>(form.get(), 10, 10, 402, 302);
    moldura = wrapper->DllWithTitulo;
    moldura->AdicionarCampo(&conteudo, caControle);
    moldura->Mostrar();
  }
  void TearDown() override {
    wrapper.reset();
    delete conteudo;
    delete barraControle;
    FormularioTeste::TearDown();
  }
  // The hosted control's top and height.
  std::array<int, 2> Conteudo() const { return {conteudo->Superior(), conteudo->Altura()}; }
  static int AlturaTexto(int pTamanho, const std::string& pTexto) {
    TBitmap bitmap(1, 1);
    bitmap.Canvas()->Font.SetName("Arial");
    bitmap.Canvas()->Font.SetSize(pTamanho);
    return bitmap.Canvas()->TextHeight(pTexto);
  }

  std::unique_ptr<TWithTituloDll> wrapper;
  TintWithTitulo* moldura = nullptr;
  TControleBase* conteudo = nullptr;
  TControleBase* barraControle = nullptr;
};

// At least 20 pixels, else the caption's text height and the bar's top and bottom margins (0 and
// its lower border's 1).
TEST_F(CaptionFrame, TheTitleBarIsAsHighAsItsCaptionNeeds) {
  for (int tamanho : {8, 20}) {
    SCOPED_TRACE(tamanho);
    const int esperada = std::max(20, AlturaTexto(tamanho, "Resultados") + 1);
    if (tamanho == 20) {
      ASSERT_GT(esperada, 20);
    }
    moldura->setFonte(GerarFonte(tamanho, "Arial", "", clBlack));
    moldura->setHasBarraTitulo(true);
    moldura->ConfigurarTitulo("Resultados");
    EXPECT_EQ(Conteudo(), (std::array<int, 2>{1 + esperada, 300 - esperada}));
  }
}

TEST_F(CaptionFrame, TheContentFillsWhatTheBarsLeave) {
  moldura->setFonte(GerarFonte(8, "Arial", "", clBlack));
  EXPECT_EQ(Conteudo(), (std::array<int, 2>{1, 300}));
  moldura->ConfigurarTitulo("Resultados");
  moldura->setHasBarraTitulo(true);
  EXPECT_EQ(Conteudo(), (std::array<int, 2>{21, 280}));

  moldura->AdicionarBarraControle(&barraControle);
  EXPECT_EQ(Conteudo(), (std::array<int, 2>{21, 250}));
  EXPECT_EQ(barraControle->Superior(), 271);
  EXPECT_TRUE(barraControle->Visivel());

  // A hidden control bar stays hidden through later layouts and gives its height away.
  moldura->OcultarBarraControle();
  EXPECT_EQ(Conteudo(), (std::array<int, 2>{21, 280}));
  moldura->Posiciona(10, 10, 402, 352);
  EXPECT_EQ(Conteudo(), (std::array<int, 2>{21, 330}));
  EXPECT_FALSE(barraControle->Visivel());
  moldura->MostrarBarraControle();
  EXPECT_EQ(Conteudo(), (std::array<int, 2>{21, 300}));
  EXPECT_TRUE(barraControle->Visivel());

  // Without the title bar, the content starts at the top and the title bar is not left over it.
  moldura->setHasBarraTitulo(false);
  EXPECT_EQ(Conteudo(), (std::array<int, 2>{1, 320}));
  TBitmap imagem = testsupport::Snapshot(*moldura->getJanela());
  EXPECT_EQ(testsupport::PixelAt(imagem, 200, 10), kCorConteudo);

  moldura->RemoverBarraControle();
  EXPECT_EQ(Conteudo(), (std::array<int, 2>{1, 350}));
  EXPECT_FALSE(barraControle->Visivel());
  EXPECT_EQ(barraControle->Parente(), nullptr);
  moldura->RemoverBarraControle();  // none set: nothing happens
}

// The content is hidden only when nothing of it would show.
TEST_F(CaptionFrame, TheContentIsHiddenOnlyWhenItHasNoRoom) {
  moldura->setFonte(GerarFonte(8, "Arial", "", clBlack));
  moldura->ConfigurarTitulo("Resultados");
  moldura->setHasBarraTitulo(true);
  struct Caso {
    int alturaMoldura;
    int alturaConteudo;
    bool visivel;
  };
  for (const Caso c : {Caso{37, 15, true}, Caso{22, 0, false}, Caso{302, 280, true}}) {
    SCOPED_TRACE(c.alturaMoldura);
    moldura->Posiciona(10, 10, 402, c.alturaMoldura);
    EXPECT_EQ(conteudo->Altura(), c.alturaConteudo);
    EXPECT_EQ(conteudo->Visivel(), c.visivel);
  }
}

TEST_F(CaptionFrame, TheCloseButtonRaisesOnJanelaFechada) {
  moldura->setFonte(GerarFonte(8, "Arial", "", clBlack));
  moldura->ConfigurarTitulo("Resultados");
  moldura->setHasBarraTitulo(true);
  moldura->AdicionarBarraMenu();
  moldura->AdicionarBarraMenu();
  moldura->AdicionarBarraControle(&barraControle);
  Application->ProcessMessages();
  // The button's middle: 10 pixels from the title bar's right end, the frame at (10, 10).
  const int x = 10 + 1 + 400 - 10, y = 10 + 1 + 10;

  SimulateClick(*form, x, y);  // nobody listens: nothing happens
  int fechadas = 0;
  moldura->OnJanelaFechada = [&fechadas] { ++fechadas; };
  SimulateClick(*form, x, y);
  EXPECT_EQ(fechadas, 1);
  SimulateClick(*form, 200, y);  // the caption is no button
  EXPECT_EQ(fechadas, 1);
  testsupport::SaveScreen(*moldura->getJanela(), "CaptionFrame", "title");
}

}  // namespace

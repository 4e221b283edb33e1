// ConfirmBox loaded from the program folder through its loader and driven through its contract:
// the layout of the hosted control and the buttons, the modal answers of OK and Cancel by
// click, key and operation, hiding and blocking the buttons, the double click that fills the
// parent, the placement before showing, and the title bar with its icon.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/controls/clControleBase.h"
#include "panels/contracts/intJanelaOK.h"
#include "platform/InputSimulation.h"
#include "platform/StdCtrls.h"
#include "platform/Timers.h"
#include "tests/framework/controls/FormularioTeste.h"

using namespace platform;

namespace {

constexpr TColor kCorConteudo = clSkyBlue;

class ConfirmBox : public FormularioTeste {
 protected:
  void SetUp() override {
    FormularioTeste::SetUp();
    form->SetBounds(40, 40, 700, 500);
    conteudo = new TControleBase(form.get(), 0, 0, 10, 10);
    conteudo->SetCorFundo(kCorConteudo);
    wrapper = std::make_unique<TJanelaOKDll>(form.get(), 20, 30, 500, 370);
    janela = wrapper->DllJanelaOK;
    janela->setAutoCentralizar(false);
    janela->AdicionarCampo(&conteudo, caControle);
    janela->OnOK = [this] { log.push_back("OnOK"); };
    janela->OnCancel = [this] { log.push_back("OnCancel"); };
  }
  void TearDown() override {
    wrapper.reset();
    delete conteudo;
    FormularioTeste::TearDown();
  }
  // The window's button with that caption, found among the children of its window.
  TButton& Botao(const std::string& pCaption) const {
    TWinControl* j = janela->getJanela();
    for (int i = 0; i < j->ControlCount(); ++i)
      if (auto* botao = dynamic_cast<TButton*>(j->Controls(i)); botao && botao->Caption() == pCaption) return *botao;
    throw std::logic_error("no button " + pCaption);
  }
  static std::array<int, 4> Caixa(const TControl& c) { return {c.Left(), c.Top(), c.Width(), c.Height()}; }
  std::array<int, 4> Janela() const {
    return {janela->getEsquerda(), janela->getSuperior(), janela->getLargura(), janela->getAltura()};
  }
  // Runs the modal loop; pAcao runs inside it once the window shows. A loop that nothing ends
  // is ended with the answer 99 after a minute (a guard against a hung test only).
  int Modal(const std::function<void()>& pAcao) {
    TTimer acao(nullptr), guarda(nullptr);
    acao.SetInterval(20);
    acao.OnTimer = [&](platform::TObject*) {
      acao.SetEnabled(false);
      pAcao();
    };
    guarda.SetInterval(60000);
    guarda.OnTimer = [&](platform::TObject*) { janela->ControleAtual()->SetModalResult(99); };
    const int resultado = janela->MostrarModal();
    acao.SetEnabled(false);
    guarda.SetEnabled(false);
    return resultado;
  }

  std::unique_ptr<TJanelaOKDll> wrapper;
  TintJanelaOK* janela = nullptr;
  TControleBase* conteudo = nullptr;
};

TEST_F(ConfirmBox, TheContentAndTheButtonsLieInsideTheMargins) {
  // Margins of 4 on a 500 x 370 window: usable area (4, 4) to (496, 366).
  EXPECT_EQ(Janela(), (std::array<int, 4>{20, 30, 500, 370}));
  EXPECT_EQ((std::array<int, 4>{conteudo->Esquerda(), conteudo->Superior(), conteudo->Largura(), conteudo->Altura()}),
            (std::array<int, 4>{10, 32, 480, 294}));
  EXPECT_EQ(Caixa(Botao("OK")), (std::array<int, 4>{330, 336, 75, 25}));
  EXPECT_EQ(Caixa(Botao("Cancelar")), (std::array<int, 4>{415, 336, 75, 25}));

  // A new size moves them along.
  janela->Posiciona(20, 30, 400, 300);
  EXPECT_EQ(conteudo->Largura(), 380);
  EXPECT_EQ(conteudo->Altura(), 224);
  EXPECT_EQ(Caixa(Botao("OK")), (std::array<int, 4>{230, 266, 75, 25}));
}

// The content is hidden only when nothing of it would show.
TEST_F(ConfirmBox, TheContentIsHiddenOnlyWhenItHasNoRoom) {
  janela->Mostrar();
  struct Caso {
    int largura, altura;
    bool visivel;
  };
  // The content is 20 pixels narrower and 76 lower than the window, from (10, 32): 14 pixels
  // of height or 5 of width still show.
  for (const Caso c : {Caso{500, 76, false}, Caso{500, 90, true}, Caso{20, 370, false}, Caso{25, 370, true},
                       Caso{500, 370, true}}) {
    SCOPED_TRACE(std::to_string(c.largura) + " x " + std::to_string(c.altura));
    janela->Posiciona(20, 30, c.largura, c.altura);
    EXPECT_EQ(conteudo->Visivel(), c.visivel);
  }
}

TEST_F(ConfirmBox, OkAndCancelAnswerTheModalLoop) {
  struct Caso {
    const char* nome;
    std::function<void()> acao;
    int resultado;
    const char* evento;
  };
  const std::vector<Caso> casos = {
      // Esc while OK has the focus cancels.
      {"Esc on OK",
       [this] {
         janela->SetFocusOpcao();
         EXPECT_TRUE(Botao("OK").Focused());
         SimulateKeyPress(VK_ESCAPE);
       },
       2, "OnCancel"},
      {"Enter on Cancel",
       [this] {
         Botao("Cancelar").SetFocus();
         SimulateKeyPress(VK_RETURN);
       },
       1, "OnOK"},
      {"click OK", [this] { SimulateClick(Botao("OK"), 10, 10); }, 1, "OnOK"},
      {"click Cancel", [this] { SimulateClick(Botao("Cancelar"), 10, 10); }, 2, "OnCancel"},
      {"ConfirmarOpcao", [this] { janela->ConfirmarOpcao(); }, 1, "OnOK"},
      {"CancelarOpcao", [this] { janela->CancelarOpcao(); }, 2, "OnCancel"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    EXPECT_EQ(Modal(c.acao), c.resultado);
    EXPECT_EQ(Log(), std::vector<std::string>{c.evento});
    EXPECT_FALSE(janela->getVisivel());
  }
}

TEST_F(ConfirmBox, BlockedButtonsDoNotAnswerButTheOperationsStillDo) {
  janela->BloquearOK(true);
  EXPECT_EQ(Modal([&] {
              SimulateClick(Botao("OK"), 10, 10);
              EXPECT_TRUE(janela->getVisivel());
              janela->SetFocusOpcao();  // OK cannot take the focus: Cancel has it
              EXPECT_TRUE(Botao("Cancelar").Focused());
              janela->ConfirmarOpcao();
            }),
            1);
  EXPECT_EQ(Log(), std::vector<std::string>{"OnOK"});

  janela->BloquearOK(false);
  janela->BloquearInteracaoUser(true);
  EXPECT_FALSE(Botao("OK").Enabled());
  EXPECT_FALSE(Botao("Cancelar").Enabled());
  janela->BloquearInteracaoUser(false);
  janela->BloquearCancel(true);
  EXPECT_TRUE(Botao("OK").Enabled());
  EXPECT_FALSE(Botao("Cancelar").Enabled());
}

TEST_F(ConfirmBox, HidingTheInteractionHidesTheButtonsAndTheAlertText) {
  janela->setTextoAlerta("Selecione um item");
  janela->Mostrar();
  Application->ProcessMessages();
  // The alert text ends 10 pixels left of the OK button, centred on it.
  const int xTexto = 330 - 10 - 1;
  auto temTexto = [&] {
    TBitmap imagem = testsupport::Snapshot(*janela->getJanela());
    for (int y = 336; y < 361; ++y)
      for (int x = 200; x <= xTexto; ++x)
        if (testsupport::PixelAt(imagem, x, y) == clBlack) return true;
    return false;
  };
  EXPECT_TRUE(temTexto());
  janela->OcultarInteracaoUser(true);
  EXPECT_FALSE(Botao("OK").Visible());
  EXPECT_FALSE(Botao("Cancelar").Visible());
  EXPECT_FALSE(temTexto());
  janela->OcultarInteracaoUser(false);
  EXPECT_TRUE(Botao("OK").Visible());
  EXPECT_TRUE(temTexto());
}

TEST_F(ConfirmBox, TheButtonTextsFollowTheirSetters) {
  janela->setTextoOK("Aplicar");
  janela->setTextoCancel("Fechar");
  EXPECT_EQ(Botao("Aplicar").Caption(), "Aplicar");
  EXPECT_EQ(Botao("Fechar").Caption(), "Fechar");
  Botao("Aplicar").SetCaption("outro");
  janela->setTextoOK("Aplicar");  // the current text: nothing changes
  EXPECT_EQ(Botao("outro").Caption(), "outro");
  janela->inJanelaFechada();  // a client that calls it does no harm
}

TEST_F(ConfirmBox, ADoubleClickFillsTheParentAndASecondPutsTheWindowBack) {
  janela->Mostrar();
  Application->ProcessMessages();
  // On the title bar, away from the edges that size the window. The pointer stays where it
  // is, as the user's does: the press also starts moving the window with the mouse.
  SimulateDoubleClick(*form, 20 + 200, 30 + 14);
  EXPECT_EQ(Janela(), (std::array<int, 4>{0, 0, 700, 500}));
  EXPECT_EQ(conteudo->Largura(), 680);
  SimulateDoubleClick(*form, 220, 14);
  EXPECT_EQ(Janela(), (std::array<int, 4>{20, 30, 500, 370}));
}

// A window given its parent's whole area (a wizard opened in the place of a dialog that the user
// had made fill the window) has no earlier place: a double click leaves it where it is, and its
// Cancelar still ends the loop.
TEST_F(ConfirmBox, ADoubleClickOnAWindowThatOpenedFillingItsParentLeavesItThere) {
  janela->Posiciona(0, 0, 700, 500);
  const int resultado = Modal([&] {
    SimulateDoubleClick(*form, 200, 14);
    EXPECT_EQ(Janela(), (std::array<int, 4>{0, 0, 700, 500}));
    TButton& cancelar = Botao("Cancelar");
    SimulateClick(cancelar, cancelar.Width() / 2, cancelar.Height() / 2);
  });
  EXPECT_EQ(resultado, 2);
  EXPECT_EQ(Log(), std::vector<std::string>{"OnCancel"});
}

TEST_F(ConfirmBox, ShowingPlacesTheWindowInItsParent) {
  // Centred with its size kept, never above or left of the parent.
  janela->setAutoCentralizar(true);
  janela->Mostrar();
  EXPECT_EQ(Janela(), (std::array<int, 4>{100, 65, 500, 370}));
  janela->Ocultar();
  janela->Posiciona(20, 30, 800, 370);
  janela->Mostrar();
  EXPECT_EQ(Janela(), (std::array<int, 4>{0, 65, 800, 370}));
  janela->Ocultar();

  // Corrected: no larger than the parent, and centred.
  janela->setAutoCorrigirPosicao(true);
  janela->Posiciona(20, 30, 900, 600);
  janela->Mostrar();
  EXPECT_EQ(Janela(), (std::array<int, 4>{0, 0, 700, 500}));
  EXPECT_TRUE(janela->getVisivel());
  EXPECT_TRUE(conteudo->Visivel());
  janela->Ocultar();
  janela->Posiciona(20, 30, 300, 200);
  janela->CorrigirPosicao();  // hidden: stays hidden
  EXPECT_EQ(Janela(), (std::array<int, 4>{200, 150, 300, 200}));
  EXPECT_FALSE(janela->getJanela()->Visible());
}

TEST_F(ConfirmBox, TheTitleBarShowsTheCaptionAndTheIcon) {
  // A 16 x 16 icon: red, with a corner in the transparent colour.
  TBitmap icone(16, 16);
  icone.Canvas()->Brush.SetColor(clRed);
  icone.Canvas()->FillRect(Rect(0, 0, 16, 16));
  icone.Canvas()->Brush.SetColor(0x007D00FF);
  icone.Canvas()->FillRect(Rect(0, 0, 4, 4));
  janela->ConfigurarTitulo("Filtrar dados (Pressão)", &icone);
  janela->setTextoAlerta("Informe o critério");
  janela->Mostrar();
  Application->ProcessMessages();

  TBitmap imagem = testsupport::Snapshot(*janela->getJanela());
  // The icon at (4, Round(12.5 - 8)) = (4, 4); its transparent corner shows the gradient.
  EXPECT_EQ(testsupport::PixelAt(imagem, 10, 10), clRed);
  EXPECT_NE(testsupport::PixelAt(imagem, 5, 5), 0x007D00FF);
  // The gradient runs from $3B1714 at x = 1 to $EF8576 at the right; the line below it is black.
  EXPECT_EQ(testsupport::PixelAt(imagem, 1, 20), 0x003B1714);
  EXPECT_EQ(testsupport::PixelAt(imagem, 498, 2), 0x00EF8576);
  EXPECT_EQ(testsupport::PixelAt(imagem, 250, 25), clBlack);
  EXPECT_EQ(testsupport::PixelAt(imagem, 250, 100), kCorConteudo);
  testsupport::SaveScreen(*janela->getJanela(), "ConfirmBox", "inferior");

  // Without the title bar the background shows there.
  janela->setHasBarraTitulo(false);
  imagem = testsupport::Snapshot(*janela->getJanela());
  EXPECT_EQ(testsupport::PixelAt(imagem, 250, 10), 0x00E1E1E1);
}

}  // namespace

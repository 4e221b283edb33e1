// PictureRail loaded from the program folder through its loader and driven through its
// contract: which item shows as items are added, stepped through and removed; where the arrows
// stand; and what they show (the picture under them, a darkened disc, a white chevron).
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "framework/controls/clControleBase.h"
#include "panels/contracts/intGallery.h"
#include "platform/InputSimulation.h"
#include "tests/framework/controls/FormularioTeste.h"

using namespace platform;

namespace {

class PictureRail : public FormularioTeste {
 protected:
  void SetUp() override {
    FormularioTeste::SetUp();
    form->SetBounds(40, 40, 700, 500);
    const TColor cores[] = {clSkyBlue, clMoneyGreen, clCream};
    for (int i = 0; i < 3; ++i) {
      itens[i] = new TControleBase(form.get(), 0, 0, 10, 10);
      itens[i]->SetCorFundo(cores[i]);
    }
    wrapper = std::make_unique<TGalleryDll>(form.get(), 10, 10, 600, 400);
    galeria = wrapper->DllGallery;
    galeria->Mostrar();
  }
  void TearDown() override {
    wrapper.reset();
    for (TControleBase* item : itens) delete item;
    FormularioTeste::TearDown();
  }
  void Adicionar(int n) {
    for (int i = 0; i < n; ++i) galeria->AdicionarCampo(std::string(1, char('A' + i)), &itens[i], caControle);
    Application->ProcessMessages();
  }
  // The items shown, by ID.
  std::string Exibidos() const {
    std::string ids;
    for (int i = 0; i < 3; ++i)
      if (itens[i]->Visivel()) ids += char('A' + i);
    return ids;
  }
  // The rectangles of the arrows showing on the gallery, left to right.
  std::vector<TRect> Flechas() const {
    std::vector<TRect> flechas;
    TWinControl& janela = *galeria->getJanela();
    for (int i = 0; i < janela.ControlCount(); ++i) {
      TControl* c = janela.Controls(i);
      if (c->Width() == 29 && c->Height() == 29 && c->Showing()) flechas.push_back(c->BoundsRect());
    }
    std::sort(flechas.begin(), flechas.end(), [](const TRect& a, const TRect& b) { return a.Left < b.Left; });
    return flechas;
  }

  std::unique_ptr<TGalleryDll> wrapper;
  TintGallery* galeria = nullptr;
  TControleBase* itens[3] = {};
};

TEST_F(PictureRail, StepsThroughTheItemsAndWrapsAround) {
  galeria->MostrarProximo();  // empty: nothing happens
  Adicionar(3);
  EXPECT_EQ(Exibidos(), "C");
  galeria->MostrarProximo();
  EXPECT_EQ(Exibidos(), "A");
  galeria->MostrarAnterior();
  EXPECT_EQ(Exibidos(), "C");
  galeria->ExibirCampo("B");
  EXPECT_EQ(Exibidos(), "B");
  galeria->ExibirCampo("X");
  EXPECT_EQ(Exibidos(), "B");

  // The arrows step too: the right one to the next, the left one to the previous.
  std::vector<TRect> flechas = Flechas();
  ASSERT_EQ(flechas.size(), 2u);
  SimulateClick(*form, 10 + flechas[1].Left + 14, 10 + flechas[1].Top + 14);
  EXPECT_EQ(Exibidos(), "C");
  SimulateClick(*form, 10 + flechas[0].Left + 14, 10 + flechas[0].Top + 14);
  EXPECT_EQ(Exibidos(), "B");
}

// Removing shows the last item; the gallery has a border only while it holds items after a
// removal, and none after an addition.
TEST_F(PictureRail, RemovingShowsTheLastItem) {
  Adicionar(3);
  EXPECT_EQ(galeria->getXUtil(), 0);
  galeria->ExibirCampo("B");
  galeria->RemoverCampo("B");
  EXPECT_EQ(Exibidos(), "C");
  EXPECT_EQ(galeria->getXUtil(), 1);
  galeria->RemoverCampo("X");
  EXPECT_EQ(Exibidos(), "C");
  galeria->RemoverCampo("C");
  EXPECT_EQ(Exibidos(), "A");
  EXPECT_TRUE(Flechas().empty());  // one item: no arrows
  galeria->RemoverCampo("A");
  EXPECT_EQ(Exibidos(), "");
  EXPECT_EQ(galeria->getXUtil(), 0);
  galeria->MostrarAnterior();
  EXPECT_EQ(Exibidos(), "");
}

// 5 pixels from the left, 34 from the right, centred in height with the half rounded to even.
TEST_F(PictureRail, TheArrowsStandAtTheEdgesHalfWayDown) {
  Adicionar(2);
  for (const auto& [altura, topo] : {std::pair{400, 186}, std::pair{398, 184}}) {
    SCOPED_TRACE(altura);
    galeria->Posiciona(10, 10, 600, altura);
    std::vector<TRect> flechas = Flechas();
    ASSERT_EQ(flechas.size(), 2u);
    EXPECT_EQ(flechas[0], Bounds(5, topo, 29, 29));
    EXPECT_EQ(flechas[1], Bounds(566, topo, 29, 29));
  }
}

TEST_F(PictureRail, TheArrowsShowTheItemUnderADarkenedDiscWithAWhiteChevron) {
  Adicionar(2);
  const TColor fundo = itens[1]->CorFundo();
  TBitmap imagem = testsupport::Snapshot(*galeria->getJanela());
  testsupport::SaveScreen(*galeria->getJanela(), "PictureRail", "arrows");
  auto escurecido = [fundo](TColor c) {
    for (int canal = 0; canal < 3; ++canal) {
      const int a = (c >> (8 * canal)) & 0xFF, b = (fundo >> (8 * canal)) & 0xFF;
      if (a >= b) return false;
    }
    return true;
  };
  // Left arrow at (5, 186): tip (7, 14) of the arrow, arms to (19, 8) and (19, 20); right arrow
  // at (566, 186): tip (20, 14), arms to (8, 8) and (8, 20).
  struct Caso {
    const char* nome;
    int x, y;
  };
  for (const Caso c : {Caso{"left", 5, 186}, Caso{"right", 566, 186}}) {
    SCOPED_TRACE(c.nome);
    const bool esquerda = c.x == 5;
    EXPECT_EQ(testsupport::PixelAt(imagem, c.x, c.y), fundo);  // the corner, outside the disc
    EXPECT_TRUE(escurecido(testsupport::PixelAt(imagem, c.x + (esquerda ? 22 : 6), c.y + 14)));
    EXPECT_EQ(testsupport::PixelAt(imagem, c.x + (esquerda ? 13 : 14), c.y + 11), clWhite);
  }

  // Under the pointer the disc is darker.
  const TColor antes = testsupport::PixelAt(imagem, 5 + 22, 186 + 14);
  MoverPonteiro(*galeria->getJanela(), 5 + 22, 186 + 14);
  const TColor depois = testsupport::PixelAt(testsupport::Snapshot(*galeria->getJanela()), 5 + 22, 186 + 14);
  EXPECT_LT(depois & 0xFF, antes & 0xFF);
}

}  // namespace

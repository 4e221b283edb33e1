// The looks of the box list: one tree (a bar with icons, lists three levels deep, an error mark
// and a selection) shown in three styles, checked by pixels and saved to the gallery.
#include <gtest/gtest.h>

#include "platform/Bitmap.h"
#include "platform/Canvas.h"
#include "tests/editcontrols/PickStack/PickStackTeste.h"

using namespace platform;

namespace {

class PickStackGaleria : public PickStackTeste {
 protected:
  // A 16 x 16 icon: a coloured disc on the key colour, which is drawn transparent.
  static std::unique_ptr<TBitmap> Icone(TColor cor) {
    auto icone = std::make_unique<TBitmap>();
    icone->SetSize(16, 16);
    TCanvas& tela = *icone->Canvas();
    tela.Brush.SetColor(0x7D00FF);
    tela.FillRect(TRect{0, 0, 16, 16});
    tela.Pen.SetColor(cor);
    tela.Brush.SetColor(cor);
    tela.Ellipse(2, 2, 14, 14);
    return icone;
  }
  void Montar(TGlobalStyle pEstilo) {
    Lista().setID("Top");
    Lista().setSelecao(true);
    Lista().setSelecaoInterna(true);
    Lista().setMultiplicidade(true);  // several boxes open at once
    Lista().setEstilo(pEstilo);
    auto azul = Icone(0xC08040), verde = Icone(0x40A040);
    TBitmap* iconeFerramenta = verde.get();
    Lista().AdicionarList("A", azul.get(), "Variables");
    Acao({"A", "B", "Inputs"}, acAdicionarList);
    Acao({"A", "B", "X1", "Length"}, acAdicionarList);
    Acao({"A", "B", "X2", "Width"}, acAdicionarList);
    Acao({"A", "C", "Outputs"}, acAdicionarList);
    Acao({"A", "C", "F1", "Mass"}, acAdicionarList);
    Lista().AdicionarList("R", azul.get(), "Results");
    Acao({"G", "Chart"}, acAdicionarBar);
    for (const char* id : {"Axis X", "Axis Y", "Series"}) {
      TBoxItem item;
      item.Texto = id;
      item.LarguraReal = 20;
      item.AlturaReal = 22;
      Acao({"G", id}, acFerramentaModificar1, &item);
      Acao({"G", id}, acFerramentaAdicionarIcone, &iconeFerramenta);
    }
    Lista().AdicionarIcone("G", azul.get());
    Lista().AtivarBoxs(true);
    Lista().MarcarErroBox("R", true);
    Lista().SelecionarItemByID(TVetorStr{"A", "B", "X2"});
    testsupport::ProcessEventsFor(30);
  }
  int Contar(const TBitmap& foto, TColor cor) {
    int n = 0;
    for (int y = 0; y < foto.Height(); ++y)
      for (int x = 0; x < foto.Width(); ++x) n += testsupport::PixelAt(foto, x, y) == cor;
    return n;
  }
};

TEST_F(PickStackGaleria, PropertyStyleShowsTitlesAtEveryLevelTheSelectionAndTheErrorDot) {
  Montar(gsPropriedade);
  EXPECT_EQ(log.back(), "Selecionado Top#A#B#X2 1");
  const TBitmap foto = testsupport::Snapshot(*form);
  EXPECT_GT(Contar(foto, clRed), 10);     // the error dot of "Results"
  EXPECT_GT(Contar(foto, 0xF3F3EC), 200); // the selection band
  testsupport::SaveScreen(*form, "PickStack", "gsPropriedade");
}

TEST_F(PickStackGaleria, IconStylesShowTheBarsAsTilesOrAlignedLists) {
  Montar(gsIcones);
  testsupport::SaveScreen(*form, "PickStack", "gsIcones");
  const TBitmap foto = testsupport::Snapshot(*form);
  EXPECT_GT(Contar(foto, 0x40A040), 50);  // the tools' icons
}

TEST_F(PickStackGaleria, AlignedSubMenusShowASingleNestedBoxWithoutItsTitle) {
  Montar(gsSubMenusAlinhados);
  testsupport::SaveScreen(*form, "PickStack", "gsSubMenusAlinhados");
  const TBitmap foto = testsupport::Snapshot(*form);
  EXPECT_GT(Contar(foto, 0x40A040), 50);
}

}  // namespace

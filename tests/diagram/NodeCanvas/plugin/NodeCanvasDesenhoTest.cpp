// What a script draws through the plug-in shows on screen with no other action: nodes of the
// verb "AdicionarControle" and links of "AdicionarLigacao", also when the script ran while the
// window was not showing (a form not shown yet, or hidden meanwhile). Pixels of the form.
#include "NodeCanvasTeste.h"
#include "platform/Colors.h"

namespace {

using namespace platform;

// A node's default fill colour.
constexpr TColor kCorNo = 0xD7D7EF;

class NodeCanvasDesenho : public NodeCanvasTeste {
 protected:
  // A new form, not shown yet, holding a new diagram with one tool that its client has shown
  // (Mostrar).
  void Recriar() {
    CriarDiagrama();
    d->AdicionarGrupo("G");
    d->AdicionarFerramenta("A", "G", "No", "Nó", 45, 45);
    d->ConfigurarTipoNos("No", ntEntrada, ntInativo, ntSaida, ntInativo);
    d->Mostrar();
  }
  // The form's pixel at a canvas point of the diagram (not scrolled).
  TColor Pixel(const TBitmap& tela, int x, int y) const {
    return testsupport::PixelAt(tela, d->getXUtil() + x, d->getYUtil() + y);
  }
};

TEST_F(NodeCanvasDesenho, NodesAndLinksOfTheVerbsShowWithoutAnyOtherAction) {
  enum Momento { kFormVisivel, kAntesDeMostrar, kFormOculto };
  struct Caso {
    const char* nome;
    Momento momento;
  };
  const Caso casos[] = {
      {"the form was not shown yet", kAntesDeMostrar},
      {"the form shows", kFormVisivel},
      {"the form was hidden after it showed", kFormOculto},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    Recriar();
    if (c.momento != kAntesDeMostrar) testsupport::ShowForm(*form);
    if (c.momento == kFormOculto) form->Hide();
    const int a = Adicionar("No", 150, 150), b = Adicionar("No", 400, 150);
    Ligar(a, b);
    ASSERT_EQ(d->ContaLigacoesSaindo(a), 1);
    testsupport::ShowForm(*form);
    const TBitmap tela = testsupport::Snapshot(*form);
    EXPECT_EQ(Pixel(tela, 150, 150), kCorNo);
    EXPECT_EQ(Pixel(tela, 400, 150), kCorNo);
    // The link runs along row 150 between the right port of a and the left port of b.
    EXPECT_EQ(Pixel(tela, 275, 150), clBlack);
    EXPECT_EQ(Pixel(tela, 275, 140), clWhite);
    if (c.momento == kFormOculto) testsupport::SaveScreen(*form, "NodeCanvas", "script");
  }
}

}  // namespace

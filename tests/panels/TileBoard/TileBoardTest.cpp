// TileBoard loaded from the program folder through its loader and driven through its contract:
// panes placed between bars, bars bounded by bars, a layout that ends when bars bound each other,
// one layout for a batch, a drag over the still cover, the client's bar painting, and IDs that
// name nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <tuple>

#include "framework/controls/clControleBase.h"
#include "panels/contracts/intMosaico.h"
#include "panels/contracts/intWithTitulo.h"
#include "framework/controls/unitControleGeralDll.h"
#include "platform/InputSimulation.h"
#include "tests/framework/controls/FormularioTeste.h"
#include "tests/support/AlertResponder.h"

using namespace platform;

namespace {

constexpr TColor kCorA = clSkyBlue;
constexpr TColor kCorB = clMoneyGreen;
constexpr TColor kCorC = clCream;
constexpr TColor kCorBarra = clRed;

class TileBoard : public FormularioTeste {
 protected:
  void SetUp() override {
    FormularioTeste::SetUp();
    form->SetBounds(40, 40, 600, 400);
    // 402 x 302 with the default one-pixel borders: usable 400 x 300 from (1, 1).
    wrapper = std::make_unique<TMosaicoDll>(form.get(), 10, 10, 402, 302);
    mosaico = wrapper->DllMosaico;
    const TColor cores[] = {kCorA, kCorB, kCorC};
    for (int i = 0; i < 3; ++i) {
      paineis[i] = new TControleBase(form.get(), 0, 0, 10, 10);
      paineis[i]->SetCorFundo(cores[i]);
    }
    mosaico->Mostrar();
  }
  void TearDown() override {
    wrapper.reset();
    for (TControleBase*& painel : paineis) {
      delete painel;
      painel = nullptr;
    }
    FormularioTeste::TearDown();
  }
  // Pane i's control, placed between the named bars.
  void Campo(const std::string& pID, int i, const std::string& e, const std::string& d, const std::string& s = "",
             const std::string& in = "") {
    mosaico->AdicionarCampo(pID, &paineis[i], caControle, e, d, s, in);
  }
  TBitmap Imagem() { return testsupport::Snapshot(*mosaico->getJanela()); }
  // The pane's control's columns [first, last) and rows [first, last).
  static std::array<int, 4> Retangulo(const TControleBase& c) {
    return {c.Esquerda(), c.Direita(), c.Superior(), c.Inferior()};
  }

  std::unique_ptr<TMosaicoDll> wrapper;
  TintMosaico* mosaico = nullptr;
  TControleBase* paineis[3] = {};
};

TEST_F(TileBoard, PanesTakeTheSidesOfAVerticalBar) {
  mosaico->fOnDesenharSplitEspecial = [](const std::string&, TCanvas* pTela) {
    pTela->Brush.SetColor(kCorBarra);
    pTela->FillRect(pTela->ClipRect());
  };
  mosaico->Preparar();
  struct Caso {
    double fracao;
    int esquerdaBarra;  // the 3-pixel bar's first column
  };
  for (const Caso c : {Caso{0.5, 198}, Caso{0.8, 318}}) {
    SCOPED_TRACE(c.fracao);
    mosaico->LimparCampos();
    mosaico->LimparSplits();
    mosaico->AdicionarSplitV("V1", c.fracao, sbMovel);
    Campo("A", 0, "", "V1");
    Campo("B", 1, "V1", "");
    EXPECT_EQ(Retangulo(*paineis[0]), (std::array<int, 4>{1, c.esquerdaBarra, 1, 301}));
    EXPECT_EQ(Retangulo(*paineis[1]), (std::array<int, 4>{c.esquerdaBarra + 3, 401, 1, 301}));
    EXPECT_DOUBLE_EQ(mosaico->GetPosicaoSplit("V1"), c.fracao);
    // The bar: 3 columns from the top to the bottom of the usable area.
    TBitmap imagem = Imagem();
    for (auto [x, y, cor] : {std::tuple{c.esquerdaBarra, 1, kCorBarra}, std::tuple{c.esquerdaBarra + 2, 300, kCorBarra},
                             std::tuple{c.esquerdaBarra, 0, clBlack}, std::tuple{c.esquerdaBarra - 2, 150, kCorA},
                             std::tuple{c.esquerdaBarra + 4, 150, kCorB}})
      EXPECT_EQ(testsupport::PixelAt(imagem, x, y), cor) << x << ", " << y;
  }
}

// mvVisivel shows a pane even of no width, mvOculto hides it, mvAuto shows it only with room.
TEST_F(TileBoard, APaneShowsByItsVisibilityRule) {
  // A bar at the right edge: the pane on its right has no width.
  mosaico->AdicionarSplitV("V1", 1.0, sbMovel);
  Campo("A", 0, "V1", "");
  Campo("B", 1, "", "V1");
  struct Caso {
    TMosaicoVisivel regra;
    bool semLargura, comLargura;
  };
  for (const Caso c : {Caso{mvVisivel, true, true}, Caso{mvOculto, false, false}, Caso{mvAuto, false, true}}) {
    SCOPED_TRACE(int(c.regra));
    mosaico->ConfigurarCampo("A", c.regra);
    mosaico->ConfigurarCampo("B", c.regra);
    mosaico->RePosicionarCampos();
    EXPECT_EQ(paineis[0]->Largura(), 0);
    EXPECT_EQ(paineis[0]->Visivel(), c.semLargura);
    EXPECT_EQ(paineis[1]->Visivel(), c.comLargura);
  }
}

// Evenly spaced bars move at once; their panes follow at the next layout.
TEST_F(TileBoard, AutoPlacedBarsAreSpacedEvenly) {
  mosaico->AdicionarSplitV("V1", 0.1, sbMovel);
  mosaico->AdicionarSplitV("V2", 0.2, sbMovel);
  Campo("A", 0, "", "V1");
  mosaico->AutoPosicionarSplits();
  EXPECT_DOUBLE_EQ(mosaico->GetPosicaoSplit("V1"), 1.0 / 3);
  EXPECT_DOUBLE_EQ(mosaico->GetPosicaoSplit("V2"), 2.0 / 3);
  EXPECT_EQ(paineis[0]->Direita(), 38);
  mosaico->RePosicionarCampos();
  EXPECT_EQ(paineis[0]->Direita(), 131);  // Round(400 / 3) - 2
}

// Forgetting the panes leaves their controls as they are; adding one again places it again.
TEST_F(TileBoard, ForgottenPanesKeepTheirControls) {
  mosaico->AdicionarSplitV("V1", 0.5, sbMovel);
  Campo("A", 0, "", "V1");
  mosaico->LimparCampos();
  mosaico->PosicionarSplit("V1", 0.8);
  EXPECT_EQ(Retangulo(*paineis[0]), (std::array<int, 4>{1, 198, 1, 301}));
  EXPECT_TRUE(paineis[0]->Visivel());
  Campo("A", 0, "", "V1");
  EXPECT_EQ(Retangulo(*paineis[0]), (std::array<int, 4>{1, 318, 1, 301}));
}

// A pane may hold another plug-in's object: here a titled frame, which lays its own content out
// inside the pane's rectangle.
TEST_F(TileBoard, APaneHoldsAnotherPlugInsObject) {
  TWithTituloDll moldura(form.get(), 0, 0, 10, 10);
  moldura.DllWithTitulo->AdicionarCampo(&paineis[2], caControle);
  mosaico->AdicionarSplitV("V1", 0.5, sbMovel);
  Campo("A", 0, "", "V1");
  mosaico->AdicionarCampo("B", &moldura.DllWithTitulo, caControleDll, "V1", "", "", "");
  TintWithTitulo& frame = *moldura.DllWithTitulo;
  EXPECT_EQ(frame.getParente(), mosaico->getJanela());
  EXPECT_EQ((std::array<int, 4>{frame.getEsquerda(), frame.getLargura(), frame.getSuperior(), frame.getAltura()}),
            (std::array<int, 4>{201, 200, 1, 300}));
  // The frame's own content fills its usable area.
  EXPECT_EQ(Retangulo(*paineis[2]), (std::array<int, 4>{1, 199, 1, 299}));
  mosaico->LimparCampos();
}

// A double click on a bar reaches the client's OnDblClick, handed over by Preparar.
TEST_F(TileBoard, ADoubleClickOnABarReachesTheClient) {
  int cliques = 0;
  mosaico->fOnDblClick = [&cliques] { ++cliques; };
  mosaico->Preparar();
  mosaico->AdicionarSplitV("V1", 0.5, sbMovel);
  Application->ProcessMessages();
  SimulateDoubleClick(*form, 209, 160);
  EXPECT_EQ(cliques, 1);
}

// The client paints the bars (after Preparar); a horizontal bar bounded on its left by a
// vertical bar starts at that bar's right side.
TEST_F(TileBoard, BarsArePaintedByTheClientAndBoundedByTheirLimits) {
  std::vector<std::string> pintadas;
  mosaico->fOnDesenharSplitEspecial = [&](const std::string& pID, TCanvas* pTela) {
    pintadas.push_back(pID);
    pTela->Brush.SetColor(kCorBarra);
    pTela->FillRect(pTela->ClipRect());
  };
  mosaico->Preparar();
  mosaico->setEditando(true);
  mosaico->AdicionarSplitV("V1", 0.4, sbMovel);
  mosaico->AdicionarSplitH("H1", 0.5, sbMovel);
  mosaico->LimitarSplit("H1", "V1", "");
  Campo("A", 0, "", "V1");
  Campo("B", 1, "V1", "", "", "H1");
  Campo("C", 2, "V1", "", "H1", "");
  mosaico->setEditando(false);
  Application->ProcessMessages();

  EXPECT_NE(std::find(pintadas.begin(), pintadas.end(), "V1"), pintadas.end());
  EXPECT_NE(std::find(pintadas.begin(), pintadas.end(), "H1"), pintadas.end());
  // V1 on columns 158 to 160, H1 on rows 148 to 150 from column 161 on.
  EXPECT_EQ(Retangulo(*paineis[1]), (std::array<int, 4>{161, 401, 1, 148}));
  EXPECT_EQ(Retangulo(*paineis[2]), (std::array<int, 4>{161, 401, 151, 301}));
  TBitmap imagem = Imagem();
  EXPECT_EQ(testsupport::PixelAt(imagem, 159, 20), kCorBarra);
  EXPECT_EQ(testsupport::PixelAt(imagem, 300, 149), kCorBarra);
  EXPECT_EQ(testsupport::PixelAt(imagem, 100, 149), kCorA);
  testsupport::SaveScreen(*mosaico->getJanela(), "TileBoard", "panes");
}

TEST_F(TileBoard, BarsThatBoundEachOtherStayUnplacedAndThePanesArePlaced) {
  mosaico->AdicionarSplitV("V1", 0.5, sbMovel);
  mosaico->AdicionarSplitH("H1", 0.5, sbMovel);
  mosaico->LimitarSplit("V1", "H1", "");
  mosaico->LimitarSplit("H1", "", "V1");
  Campo("A", 0, "", "V1");
  Campo("B", 1, "", "");
  // The wider mosaic would put V1 at column 248; it stays at 198.
  mosaico->Posiciona(10, 10, 502, 302);
  EXPECT_EQ(Retangulo(*paineis[0]), (std::array<int, 4>{1, 198, 1, 301}));
  EXPECT_EQ(Retangulo(*paineis[1]), (std::array<int, 4>{1, 501, 1, 301}));
}

TEST_F(TileBoard, ABatchBetweenEditingOnAndOffIsLaidOutOnce) {
  int redimensionados[3] = {};
  for (int i = 0; i < 3; ++i) paineis[i]->fOnTamanhoModificado = [&redimensionados, i] { ++redimensionados[i]; };
  mosaico->setEditando(true);
  Campo("A", 0, "", "V1");
  Campo("B", 1, "V1", "", "", "H1");
  Campo("C", 2, "V1", "", "H1", "");
  mosaico->AdicionarSplitV("V1", 0.5, sbMovel);
  mosaico->AdicionarSplitH("H1", 0.5, sbFixo);
  EXPECT_EQ(redimensionados[0] + redimensionados[1] + redimensionados[2], 0);
  mosaico->setEditando(false);
  EXPECT_EQ(redimensionados[0], 1);
  EXPECT_EQ(redimensionados[1], 1);
  EXPECT_EQ(redimensionados[2], 1);
  EXPECT_EQ(Retangulo(*paineis[2]), (std::array<int, 4>{201, 401, 151, 301}));
}

// The drag line is drawn over a still picture of the mosaic; the release moves the bar by the
// distance dragged (40 of 400 pixels: +0.1) and takes the picture away.
TEST_F(TileBoard, DraggingABarMovesItAndItsPanes) {
  mosaico->AdicionarSplitV("V1", 0.5, sbMovel);
  Campo("A", 0, "", "V1");
  Campo("B", 1, "V1", "");
  Application->ProcessMessages();
  auto linhaVisivel = [this](int x) {
    TBitmap imagem = Imagem();
    int diferentes = 0;  // inside the pane's own border lines
    for (int y = 2; y < 300; ++y) diferentes += testsupport::PixelAt(imagem, x, y) != kCorB;
    return diferentes;
  };
  // The bar's centre column is 199 of the mosaic, 209 of the form.
  SimulateMouseDown(*form, 209, 160);
  SimulateMouseMove(*form, 229, 160);
  SimulateMouseMove(*form, 249, 160);
  EXPECT_GT(linhaVisivel(239), 100);  // dotted
  EXPECT_EQ(linhaVisivel(229), 0);    // erased
  testsupport::SaveScreen(*mosaico->getJanela(), "TileBoard", "drag");
  SimulateMouseUp(*form, 249, 160);

  EXPECT_NEAR(mosaico->GetPosicaoSplit("V1"), 0.6, 1e-12);
  EXPECT_EQ(paineis[0]->Direita(), 238);
  EXPECT_EQ(paineis[1]->Esquerda(), 241);
  EXPECT_EQ(linhaVisivel(260), 0);
}

TEST_F(TileBoard, AnIdThatNamesNothingChangesNothing) {
  mosaico->AdicionarSplitV("V1", 0.5, sbMovel);
  mosaico->AdicionarSplitH("V1", 0.25, sbMovel);
  Campo("A", 0, "", "V1");
  const auto antes = Retangulo(*paineis[0]);
  // Operations that look a pane up with an alert say so; the others stay silent.
  struct Caso {
    const char* nome;
    void (*operacao)(TintMosaico&);
    bool alerta;
  };
  const Caso casos[] = {
      {"PosicionarCampo", [](TintMosaico& m) { m.PosicionarCampo("X", "", "", "", ""); }, true},
      {"ConfigurarCampo", [](TintMosaico& m) { m.ConfigurarCampo("X", mvOculto); }, true},
      {"RemoverCampo", [](TintMosaico& m) { m.RemoverCampo("X"); }, false},
      {"RemoverSplit", [](TintMosaico& m) { m.RemoverSplit("X"); }, false},
      {"PosicionarSplit", [](TintMosaico& m) { m.PosicionarSplit("X", 0.1); }, false},
      {"ConfigurarSplit", [](TintMosaico& m) { m.ConfigurarSplit("X", sbFixo); }, false},
      {"LimitarSplit", [](TintMosaico& m) { m.LimitarSplit("X", "V1", "V1"); }, false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    testsupport::Alerts().Clear();
    if (c.alerta) testsupport::Alerts().Expect();
    c.operacao(*mosaico);
    mosaico->RePosicionarCampos();
    if (c.alerta) {
      ASSERT_EQ(testsupport::Alerts().Shown().size(), 1u);
      EXPECT_EQ(testsupport::Alerts().Shown()[0].text, "Erro de Programação: X");
      EXPECT_EQ(testsupport::Alerts().Shown()[0].caption, "Erro de Programação");
    } else {
      EXPECT_TRUE(testsupport::Alerts().Shown().empty());
    }
    EXPECT_EQ(Retangulo(*paineis[0]), antes);
    EXPECT_TRUE(paineis[0]->Visivel());
  }
  EXPECT_DOUBLE_EQ(mosaico->GetPosicaoSplit("X"), -1.0);
  EXPECT_FALSE(mosaico->ExisteSplit("X"));
  // An ID of both kinds answers with the horizontal bar's fraction.
  EXPECT_TRUE(mosaico->ExisteSplit("V1"));
  EXPECT_DOUBLE_EQ(mosaico->GetPosicaoSplit("V1"), 0.25);
}

TEST_F(TileBoard, ALibraryThatCannotBeLoadedIsReportedAndRaises) {
  testsupport::Alerts().Expect();
  TClasseInsideDLL carregador;
  EXPECT_THROW(IniciarControleGeralDll(carregador, "Objetos\\Ausente.dll", TintMosaico::ClassInfo(), form.get(), 0,
                                       0, 10, 10),
               EDllLoadError);
  ASSERT_EQ(testsupport::Alerts().Shown().size(), 1u);
  EXPECT_NE(testsupport::Alerts().Shown()[0].text.find("Ausente.dll não foi lida corretamente"), std::string::npos);
}

}  // namespace

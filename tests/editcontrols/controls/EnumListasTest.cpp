// The enumeration lists: rows in ordinal order, the value's row, one change per pick (none while
// locked), the word lists' texts and the drawn open list.

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "editcontrols/controls/clEnumComboBox.h"
#include "framework/clPropriedades.h"
#include "framework/tpCurveFit.h"
#include "framework/tpGrafico.h"
#include "platform/ExtCtrls.h"
#include "platform/InputSimulation.h"
#include "tests/editcontrols/controls/CamposTeste.h"

using namespace platform;

namespace {

// Checks lists whose value is the name of an enumeration constant while the row may show a word or
// a picture for it. Setting a value selects the row of that name, and picking a row sets the value
// to its name. A name with no row leaves the index at -1 but is still kept as the value. Drawing
// is tested without opening a real popup: either the whole open list is painted on a bitmap, or
// one row is requested by a message handed to the decorator.
class EnumListasTest : public CamposTeste {};

std::vector<std::string> Linhas(TComboBox& lista) {
  std::vector<std::string> r;
  for (int i = 0; i < lista.Items()->Count(); ++i) r.push_back(lista.Items()->Get(i));
  return r;
}

TEST_F(EnumListasTest, LineStyleListOffersTheFiveDrawnStylesOnly) {
  TLineStyleComboBox lista(nullptr);
  ColocarEmPainel(lista, 10, 10, 120, 23);
  EXPECT_EQ(Linhas(lista), (std::vector<std::string>{"psSolid", "psDash", "psDot", "psDashDot", "psDashDotDot"}));
  EXPECT_EQ(lista.Valor(), "psSolid");
  EXPECT_EQ(lista.ItemIndex(), 0);
  lista.SetValor("psDot");
  EXPECT_EQ(lista.ItemIndex(), 2);
  // psClear has no row here, so nothing is selected, yet the value must keep the name rather than
  // fall back to the default.
  lista.SetValor("psClear");
  EXPECT_EQ(lista.ItemIndex(), -1);
  EXPECT_EQ(lista.Valor(), "psClear");
}

TEST_F(EnumListasTest, GenericListFollowsItsTypeAndKeepsAnUnknownName) {
  TEnumComboBoxEx lista(nullptr);
  ColocarEmPainel(lista, 10, 10, 120, 23);
  const rtti::TTypeInfo* tipo = TypeInfoOf(rtti::Tag<TRegressaoTipo>{});
  lista.SetClasse(tipo);
  // The rows are the type's own names in ordinal order, which is why rtCubica is expected at row
  // 3.
  lista.SetOpcoes(GetNomesEnum(tipo));
  lista.SetValor("rtCubica");
  EXPECT_EQ(lista.ItemIndex(), 3);
  lista.SetValor("rtNenhuma");
  EXPECT_EQ(lista.ItemIndex(), -1);
  EXPECT_EQ(lista.Valor(), "rtNenhuma");
  // The same name again does nothing, even after the rows were refilled.
  lista.SetValor("rtLinear");
  // Refilling leaves no row selected while the value is still rtLinear. As the next call brings
  // the same value, it returns without looking for the row, and the index stays at -1.
  lista.SetOpcoes(GetNomesEnum(tipo));
  lista.SetValor("rtLinear");
  EXPECT_EQ(lista.ItemIndex(), -1);
  EXPECT_EQ(lista.Opcoes().Length(), 7);
}

TEST_F(EnumListasTest, PickGivesTheNameOfTheWordShownWithOneChange) {
  TRegressaoTipoComboBox lista(nullptr);
  ColocarEmPainel(lista, 10, 10, 120, 23);
  EXPECT_EQ(lista.Valor(), "rtLinear");
  int mudancas = 0;
  // The handler is attached after the default is in place, so it counts the user's picks alone.
  lista.fOnModificado = [&mudancas] { ++mudancas; };
  lista.SetFocus();
  Application->ProcessMessages();
  // Down on the closed list picks the next row at once, from rtLinear to rtQuadratica, without
  // opening it.
  SimulateKeyPress(VK_DOWN);
  Application->ProcessMessages();
  EXPECT_EQ(lista.Valor(), "rtQuadratica");
  // The value stays the constant's name, and TextoDe gives the word shown for it.
  EXPECT_EQ(lista.TextoDe(lista.Valor()), "Quadrática");
  EXPECT_EQ(mudancas, 1);
  lista.SetupControl->SetTravado(true);
  // While locked, the same key must move neither the value nor the row, and must raise no event.
  SimulateKeyPress(VK_DOWN);
  Application->ProcessMessages();
  EXPECT_EQ(lista.Valor(), "rtQuadratica");
  EXPECT_EQ(lista.ItemIndex(), 2);
  EXPECT_EQ(mudancas, 1);
}

TEST_F(EnumListasTest, WordListsShowTheirTexts) {
  struct Caso {
    std::string nome, texto;
  };
  TPlotFiltro1ComboBox filtro(nullptr);
  EXPECT_EQ(filtro.Valor(), "pf1Todos");
  // A name outside the enumeration gives an empty text instead of an error.
  for (Caso c : {Caso{"pf1Todos", "Todos"}, Caso{"pf1Viaveis", "Viáveis"}, Caso{"pf1Inviaveis", "Inviáveis"},
                 Caso{"pf1Outro", ""}})
    EXPECT_EQ(filtro.TextoDe(c.nome), c.texto) << c.nome;
  TRegressaoTipoComboBox regressao(nullptr);
  EXPECT_EQ(regressao.TextoDe("rtGrau4"), "Grau 4");
  EXPECT_EQ(regressao.TextoDe("rtExponencial"), "Exponencial");
}

TEST_F(EnumListasTest, OpenListsDrawLinesAndWords) {
  TLineStyleComboBox estilos(nullptr);
  ColocarEmPainel(estilos, 10, 10, 120, 23);
  TRegressaoTipoComboBox regressao(nullptr);
  ColocarEmPainel(regressao, 140, 10, 120, 23);
  TImage aberta(nullptr);
  aberta.SetAutoSize(true);
  // The closed face is 23 pixels high and each row 17. The longer list has 7 rows, so the image is
  // 23 + 119 = 142 high. Its width is two lists of 120 with a gap of 10.
  int altura = 23 + 7 * 17;
  aberta.Picture()->Bitmap()->SetSize(250, altura);
  TCanvas& tela = *aberta.Picture()->Bitmap()->Canvas();
  tela.Brush.SetColor(clBtnFace);
  tela.FillRect(Rect(0, 0, 250, altura));
  // The line styles have 5 rows, so their bitmap is 108 high, and the clBtnFace fill shows beneath
  // it.
  TBitmap esquerda(120, 23 + 5 * 17), direita(120, altura);
  PintarListaAberta(estilos, *esquerda.Canvas());
  PintarListaAberta(regressao, *direita.Canvas());
  tela.Draw(0, 0, esquerda);
  tela.Draw(130, 0, direita);
  Colocar(aberta, 10, 40, 250, altura);
  const TBitmap& imagem = *aberta.Picture()->Bitmap();
  // The solid line of the first row, grey, from 7 pixels inside the row on.
  int meio = 23 + 17 / 2;
  EXPECT_EQ(testsupport::PixelAt(imagem, 3 + 7, meio), TColor(0x808080));
  EXPECT_EQ(testsupport::PixelAt(imagem, 60, meio), TColor(0x808080));
  // Three pixels below the line, y 34 is still in the first row. That row is the default psSolid,
  // hence selected, so its background is the focus colour.
  EXPECT_EQ(testsupport::PixelAt(imagem, 60, meio + 3), estilos.SetupControl->CorFundoFocused());
  testsupport::SaveScreen(aberta, "FieldKit", "enum-open");
}

TEST_F(EnumListasTest, PictureListsHoldTheirEnumerationAndDefault) {
  struct Caso {
    // A factory lets one table hold lists of different classes, each built only when its turn
    // comes.
    std::function<std::unique_ptr<TEnumComboBoxEx>()> criar;
    int linhas;
    std::string padrao, ultima;
  };
  const Caso casos[] = {
      {[] { return std::make_unique<TFillStyleComboBox>(nullptr); }, 8, "bsSolid", "bsDiagCross"},
      {[] { return std::make_unique<TMarcaStyleComboBox>(nullptr); }, 6, "msQuadrado", "msTrianguloDown"},
      {[] { return std::make_unique<TLineWidthComboBox>(nullptr); }, 5, "pw1", "pw5"},
      {[] { return std::make_unique<TLegendaPositionComboBox>(nullptr); }, 7, "poInferior", "poBottomRight"},
      {[] { return std::make_unique<TPlotTipoComboBox>(nullptr); }, 3, "ptAcumulativo", "ptHistorico"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.padrao);
    auto lista = c.criar();
    EXPECT_EQ(lista->Items()->Count(), c.linhas);
    EXPECT_EQ(lista->Valor(), c.padrao);
    EXPECT_EQ(lista->ItemIndex(), 0);
    lista->SetValor(c.ultima);
    // The last constant must land on the last row, which together with the count shows that no
    // name is missing at the end.
    EXPECT_EQ(lista->ItemIndex(), c.linhas - 1);
  }
}

// One open row of the list drawn on a recording canvas of 100 x 20.
std::unique_ptr<TBitmap> Linha(TEnumComboBoxEx& lista, int pLinha) {
  auto b = std::make_unique<TBitmap>(100, 20);
  // Recording has to start before the message is sent, or Chamadas would find none of the row's
  // calls.
  b->Canvas()->StartRecording();
  THookMessage m;
  m.Kind = hkDrawItem;
  m.Item = pLinha;
  m.Canvas = b->Canvas();
  m.ItemRect = Rect(0, 0, 100, 20);
  // The message goes straight to the decorator, so the list needs neither a parent nor an open
  // popup.
  lista.SetupControl->evWindowProc(m);
  return b;
}

TEST_F(EnumListasTest, LegendAndPlotKindPicturesAreDrawnAroundTheRowCentre) {
  // Row 3..97 x 0..20 (the decorator moves the edges in by 3): centre (50, 10).
  TLegendaPositionComboBox legenda(nullptr);
  // The constant itself serves as the row number, which holds because rows follow ordinal order.
  auto b = Linha(legenda, poEsquerda);
  auto caixas = Chamadas(*b->Canvas(), "Rectangle");
  ASSERT_EQ(caixas.size(), 2u);
  // The two boxes span x 45 to 55 with a one-pixel gap from 47 to 48, and y 5 to 15, so the
  // picture as a whole is centred on (50, 10).
  EXPECT_EQ(caixas[0].args, (std::vector<int>{48, 5, 55, 15}));
  EXPECT_EQ(caixas[1].args, (std::vector<int>{45, 5, 47, 15}));
  EXPECT_EQ(testsupport::PixelAt(*b, 46, 10), clBlack);

  TPlotTipoComboBox tipo(nullptr);
  b = Linha(tipo, ptHistorico);
  const TColor esperadas[] = {TColor(0xC0C0C0), TColor(0xC0C0C0), TColor(0x808080), TColor(0x808080), clBlack};
  // The samples fall at x 33, 41, 49, 57 and 65, one in each bar, running from light grey to
  // black.
  for (int i = 0; i < 5; ++i) EXPECT_EQ(testsupport::PixelAt(*b, 50 - 17 + 8 * i, 10), esperadas[i]) << i;
}

TEST_F(EnumListasTest, PictureListsOpenForTheGallery) {
  TFillStyleComboBox fill(nullptr);
  TMarcaStyleComboBox marca(nullptr);
  TLineWidthComboBox largura(nullptr);
  TLegendaPositionComboBox legenda(nullptr);
  TPlotTipoComboBox tipo(nullptr);
  TEnumComboBoxEx* listas[] = {&fill, &marca, &largura, &legenda, &tipo};
  // The fill styles have the most rows, 8, so 23 + 136 = 159 is enough for each list.
  int altura = 23 + 8 * 17;
  TImage aberta(nullptr);
  aberta.SetAutoSize(true);
  aberta.Picture()->Bitmap()->SetSize(5 * 90, altura);
  TCanvas& tela = *aberta.Picture()->Bitmap()->Canvas();
  tela.Brush.SetColor(clBtnFace);
  tela.FillRect(Rect(0, 0, 5 * 90, altura));
  for (int i = 0; i < 5; ++i) {
    ColocarEmPainel(*listas[i], 10 + 90 * i, 10, 80, 23);
    // Each bitmap is sized from its own row count, and the five stand 90 pixels apart, 80 for the
    // list and 10 of gap.
    TBitmap b(80, 23 + listas[i]->Items()->Count() * 17);
    PintarListaAberta(*listas[i], *b.Canvas());
    tela.Draw(90 * i, 0, b);
  }
  Colocar(aberta, 0, 40, 5 * 90, altura);
  testsupport::SaveScreen(aberta, "FieldKit", "enum-pictures");
}

}  // namespace

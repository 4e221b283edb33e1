// The enumeration lists: rows in ordinal order, the value's row, one change per pick (none while
// locked), the word lists' texts and the drawn open list.

#include <gtest/gtest.h>

#include "editcontrols/controls/clEnumComboBox.h"
#include "framework/clPropriedades.h"
#include "framework/tpCurveFit.h"
#include "platform/ExtCtrls.h"
#include "platform/InputSimulation.h"
#include "tests/editcontrols/controls/CamposTeste.h"

using namespace platform;

namespace {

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
  lista.SetValor("psClear");
  EXPECT_EQ(lista.ItemIndex(), -1);
  EXPECT_EQ(lista.Valor(), "psClear");
}

TEST_F(EnumListasTest, GenericListFollowsItsTypeAndKeepsAnUnknownName) {
  TEnumComboBoxEx lista(nullptr);
  ColocarEmPainel(lista, 10, 10, 120, 23);
  const rtti::TTypeInfo* tipo = TypeInfoOf(rtti::Tag<TRegressaoTipo>{});
  lista.SetClasse(tipo);
  lista.SetOpcoes(GetNomesEnum(tipo));
  lista.SetValor("rtCubica");
  EXPECT_EQ(lista.ItemIndex(), 3);
  lista.SetValor("rtNenhuma");
  EXPECT_EQ(lista.ItemIndex(), -1);
  EXPECT_EQ(lista.Valor(), "rtNenhuma");
  // The same name again does nothing, even after the rows were refilled.
  lista.SetValor("rtLinear");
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
  lista.fOnModificado = [&mudancas] { ++mudancas; };
  lista.SetFocus();
  Application->ProcessMessages();
  SimulateKeyPress(VK_DOWN);
  Application->ProcessMessages();
  EXPECT_EQ(lista.Valor(), "rtQuadratica");
  EXPECT_EQ(lista.TextoDe(lista.Valor()), "Quadrática");
  EXPECT_EQ(mudancas, 1);
  lista.SetupControl->SetTravado(true);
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
  int altura = 23 + 7 * 17;
  aberta.Picture()->Bitmap()->SetSize(250, altura);
  TCanvas& tela = *aberta.Picture()->Bitmap()->Canvas();
  tela.Brush.SetColor(clBtnFace);
  tela.FillRect(Rect(0, 0, 250, altura));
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
  EXPECT_EQ(testsupport::PixelAt(imagem, 60, meio + 3), estilos.SetupControl->CorFundoFocused());
  testsupport::SaveScreen(aberta, "FieldKit", "enum-open");
}

}  // namespace

// The error list: its three hidden columns, rows added while editing, and the row painter checked
// on the recording canvas and in pixels.

#include <gtest/gtest.h>

#include <algorithm>

#include "flowchart/errortable/clTabelaErrors.h"
#include "tests/framework/controls/FormularioTeste.h"
#include "tests/support/AlertResponder.h"

namespace {

class TabelaErrorsTeste : public FormularioTeste {
 protected:
  void SetUp() override {
    FormularioTeste::SetUp();
    tabela = std::make_unique<TTabelaErrors>(form.get(), 10, 10, 360, 200);
    tabela->Mostrar();
  }
  void TearDown() override {
    tabela.reset();
    FormularioTeste::TearDown();
  }
  TintGridSheet& G() { return *tabela->Tabela->DllGridSheet; }
  void Preencher() {
    G().setEditando(true);
    G().RemoverItens();
    G().AdicionarItens(TMatrizStr{TVetorStr{"O modelo não tem objetivo", "Erro", "-1"},
                                  TVetorStr{"Variável sem limite", "Alerta", "3"},
                                  TVetorStr{"Restrição sem análise", "Erro", "5"}});
    G().setEditando(false);
  }

  std::unique_ptr<TTabelaErrors> tabela;
};

TEST_F(TabelaErrorsTeste, HoldsThreeHiddenColumnsAndTheRowsAddedWhileEditing) {
  ASSERT_NE(tabela->Tabela->DllGridSheet, nullptr);
  for (const char* id : {"Texto", "Tipo", "Controle"}) EXPECT_TRUE(G().ExisteColuna(id)) << id;
  EXPECT_LT(G().GetColunaIndex("Texto"), G().GetColunaIndex("Tipo"));
  EXPECT_LT(G().GetColunaIndex("Tipo"), G().GetColunaIndex("Controle"));
  Preencher();
  ASSERT_EQ(G().getTotalItens(), 3);
  const TVetorStr linha = G().GetItem(1);
  EXPECT_EQ(std::vector<std::string>(linha.begin(), linha.end()),
            (std::vector<std::string>{"Variável sem limite", "Alerta", "3"}));
  EXPECT_EQ(G().getSelecionado(), -1);  // an added row is not selected
  EXPECT_TRUE(testsupport::Alerts().Shown().empty());
}

// The calls that drew with the named operation, in order.
std::vector<platform::TCanvasCall> Chamadas(const platform::TCanvas& tela, const std::string& nome) {
  std::vector<platform::TCanvasCall> r;
  for (const auto& c : tela.Recording())
    if (c.name == nome) r.push_back(c);
  return r;
}

// A selected row: the light background across the row, its text past the arrow, then the arrow;
// an unselected row: only its text, 5 pixels in. Row 0 is 20 pixels high, the others 18, so the
// selected row 1 lies at 20..38.
TEST_F(TabelaErrorsTeste, PaintsTheSelectedRowWithBackgroundAndArrow) {
  G().fOnGetAlturaItem = [](int n) { return n == 0 ? 20 : 18; };
  G().Preparar();
  Preencher();
  const platform::TRect B = G().GetItemScreenRect(1);
  ASSERT_EQ(B.Top, 20);
  ASSERT_EQ(B.Bottom, 38);

  tpGridSheet::TArrayItem itens;
  for (int i = 0; i < 2; ++i) {
    tpGridSheet::TItem item;
    item.Valores = tpGridSheet::VetorStrToTabValor(G().GetItem(i));
    item.Selecionado = i == 1;
    tpGridSheet::AdicionarItemToArray(itens, item);
  }
  platform::TCanvas tela;
  tela.StartRecording();
  const platform::TRect R{0, 0, 300, 120};
  tabela->DesenharLinhas(&tela, R, itens);

  const auto fundos = Chamadas(tela, "Rectangle");
  ASSERT_EQ(fundos.size(), 1u);
  EXPECT_EQ(fundos[0].args, (std::vector<int>{0, 20, 300, 38}));
  EXPECT_EQ(fundos[0].brushColor, 0xFFE9E9);
  EXPECT_EQ(fundos[0].penColor, 0xFFE9E9);

  const auto setas = Chamadas(tela, "Polygon");
  ASSERT_EQ(setas.size(), 1u);
  EXPECT_EQ(setas[0].args, (std::vector<int>{5, 24, 14, 29, 5, 34}));
  EXPECT_EQ(setas[0].brushColor, 0xDC0000);
  EXPECT_EQ(setas[0].penColor, platform::clBlack);

  const auto textos = Chamadas(tela, "TextRect");
  ASSERT_EQ(textos.size(), 2u);
  EXPECT_EQ(textos[0].text, "O modelo não tem objetivo");
  EXPECT_EQ(textos[0].args, (std::vector<int>{5, 1, 298, 19, 5, 1}));
  EXPECT_EQ(textos[1].text, "Variável sem limite");
  EXPECT_EQ(textos[1].args, (std::vector<int>{22, 21, 298, 37, 22, 21}));
  EXPECT_EQ(textos[1].brushStyle, platform::bsClear);
  // The order: background, text, arrow.
  std::vector<std::string> ordem;
  for (const auto& c : tela.Recording()) ordem.push_back(c.name);
  EXPECT_LT(std::find(ordem.begin(), ordem.end(), "Rectangle") - ordem.begin(),
            std::find(ordem.begin(), ordem.end(), "Polygon") - ordem.begin());
}

// The table on screen paints through the row painter: the selected row's background and arrow
// in pixels, and no cell or title of the table's own.
TEST_F(TabelaErrorsTeste, ShowsTheSelectedRowOnScreen) {
  Preencher();
  testsupport::SaveScreen(*tabela->Janela(), "ErrorTable", "list");
  G().setSelecionado(1);
  const platform::TRect B = G().GetItemScreenRect(1);
  const platform::TBitmap imagem = testsupport::Snapshot(*tabela->Janela());
  const int meio = (B.Top + B.Bottom) / 2;
  EXPECT_EQ(testsupport::PixelAt(imagem, B.Right - 3, meio), 0xFFE9E9);
  EXPECT_EQ(testsupport::PixelAt(imagem, 7, meio), 0xDC0000);
  EXPECT_NE(testsupport::PixelAt(imagem, B.Right - 3, G().GetItemScreenRect(2).Top + 2), 0xFFE9E9);
  testsupport::SaveScreen(*tabela->Janela(), "ErrorTable", "selected");
}

}  // namespace

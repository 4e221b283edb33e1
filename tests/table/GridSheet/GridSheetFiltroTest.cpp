// The table's filters: the criteria by column kind, accumulation, the external filter, and the
// filter window opened from the column bar.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/clPropriedades.h"
#include "framework/clRegional.h"
#include "platform/InputSimulation.h"
#include "table/GridSheet/control/JanelaMensagem.h"
#include "table/GridSheet/control/clSetupFiltro.h"
#include "tests/table/GridSheet/TabelaFixture.h"

using namespace tpGridSheet;

namespace {

class GridSheetFiltro : public TabelaTeste {
 protected:
  void SetUp() override {
    TabelaTeste::SetUp();
    tabela->AdicionarColuna("N", "Valor", alDireita, true, true, tpTab_Numero, 2);
    tabela->AdicionarColuna("T", "Nome", alEsquerda, true, true, tpTab_Texto, 0);
    tabela->AdicionarColuna("B", "Marca", alCentro, true, true, tpTab_Boolean, 0);
    tabela->AdicionarItens(TMatrizStr{TVetorStr{"10.5", "9", "True"}, TVetorStr{"10", "100", "Sim"},
                                      TVetorStr{"9.9", "1", "False"}, TVetorStr{"abc", "09", "true"}});
  }
  // The items shown, by their index.
  std::vector<int> Exibidos() const {
    std::vector<int> v;
    for (int n = 0; n < tabela->TotalItens(); ++n)
      if (!tabela->GetRegistroItem(n).Oculto) v.push_back(n);
    return v;
  }
  // The filter window as the user fills it in and confirms it.
  void Confirmar(int nColuna, TFiltro pFiltro, const std::string& pValor, bool pRemover = false) {
    tabela->AbrirFiltro(nColuna);
    TSetupFiltro& painel = *tabela->SetupFiltro();
    painel.BarraOptions().SelecionarFerramenta(OrdinalToNomeEnum(rtti::TypeInfo<TFiltro>(), pFiltro));
    painel.EditValor().setValor(TVetorStr{pValor});
    painel.CheckResetarFiltros().SetChecked(pRemover);
    tabela->JanelaOK()->ConfirmarOpcao();
  }
  // "Exibir todos os dados" confirmed in the window.
  void MostrarTodos() { Confirmar(1, ftNoFiltro, ""); }
};

TEST_F(GridSheetFiltro, CriteriaCompareByTheColumnsKind) {
  struct Caso {
    int coluna;
    TFiltro filtro;
    std::string criterio;
    std::vector<int> exibidos;
  };
  const std::vector<Caso> casos = {
      {1, ftMaior, "10", {1, 2, 3}},         // numbers: only 10.5 is above 10
      {1, ftMaiorIgual, "10", {2, 3}},
      {1, ftIgual, "x", {0, 1, 2}},          // a criterion that is no number is 0, as "abc" is
      {1, ftMaior, "abc", {3}},
      {2, ftMaior, "10", {2, 3}},            // texts by code units: "9" and "100" are above "10"
      {2, ftDiferente, "09", {3}},
      {3, ftIgual, "True", {1, 2, 3}},       // booleans compare their stored text exactly
      {0, ftMenorIgual, "2", {2, 3}},        // the ID column compares IDs
      {1, ftNoFiltro, "10", {0, 1, 2, 3}},
  };
  for (const Caso& c : casos) {
    MostrarTodos();
    tabela->AplicarFiltro(c.coluna, c.filtro, c.criterio);
    EXPECT_EQ(Exibidos(), c.exibidos) << "column " << c.coluna << " criterion " << int(c.filtro) << " " << c.criterio;
    EXPECT_EQ(tabela->TotalItensNaoOcultos(), int(c.exibidos.size()));
  }
}

TEST_F(GridSheetFiltro, TheWindowAccumulatesFiltersUnlessTheBoxIsChecked) {
  tabela->SetPermiteFiltro(true);
  tabela->AbrirFiltro(1);
  EXPECT_TRUE(tabela->Travado());
  EXPECT_EQ(tabela->JanelaOK()->Titulo(), "Filtrar dados (Valor)");
  EXPECT_TRUE(tabela->JanelaOK()->Visivel());
  tabela->JanelaOK()->ConfirmarOpcao();
  EXPECT_FALSE(tabela->Travado());
  EXPECT_FALSE(tabela->JanelaOK()->Visivel());

  Confirmar(1, ftMaior, "10");
  Confirmar(2, ftIgual, "1");
  EXPECT_EQ(Exibidos(), (std::vector<int>{1, 3}));  // the union of both
  Confirmar(2, ftIgual, "1", true);
  EXPECT_EQ(Exibidos(), (std::vector<int>{0, 1, 3}));  // the second alone
  Confirmar(1, ftNoFiltro, "");
  EXPECT_EQ(Exibidos(), (std::vector<int>{0, 1, 2, 3}));  // "Exibir todos os dados" shows all
}

TEST_F(GridSheetFiltro, ThePanelFollowsTheCriterionAndTheColumnKind) {
  TSetupFiltro& painel = *tabela->SetupFiltro();
  EXPECT_EQ(painel.LabelAcao().Caption(), "Exibir todos os dados");
  EXPECT_FALSE(painel.EditValor().Visivel());
  painel.BarraOptions().SelecionarFerramenta("ftMenorIgual");
  EXPECT_EQ(painel.Filter, ftMenorIgual);
  EXPECT_EQ(painel.LabelAcao().Caption(), "Ocultar, menores/iguais a:");
  EXPECT_TRUE(painel.EditValor().Visivel());
  painel.AtribuirTipoDados(tpTab_Boolean);
  for (const char* id : {"ftMenor", "ftMenorIgual", "ftMaior", "ftMaiorIgual"})
    EXPECT_FALSE(painel.BarraOptions().IsFerramentaVisivel(id)) << id;
  EXPECT_TRUE(painel.BarraOptions().IsFerramentaVisivel("ftIgual"));
  painel.AtribuirTipoDados(tpTab_Numero);
  EXPECT_TRUE(painel.BarraOptions().IsFerramentaVisivel("ftMaior"));
  EXPECT_EQ(painel.Filter, ftMenorIgual);  // the criterion stays
}

TEST_F(GridSheetFiltro, GalleryTheFilterWindowOverTheTable) {
  form->SetBounds(40, 40, 500, 320);
  tabela->AbrirFiltro(1);
  TSetupFiltro& painel = *tabela->SetupFiltro();
  painel.BarraOptions().SelecionarFerramenta("ftMaior");
  painel.EditValor().setValor(TVetorStr{"10"});
  testsupport::ProcessEventsFor(50);
  testsupport::SaveScreen(*form, "GridSheet", "filter");
  tabela->JanelaOK()->CancelarOpcao();
}

TEST_F(GridSheetFiltro, CancellingUnlocksAndChangesNothing) {
  tabela->AbrirFiltro(1);
  tabela->JanelaOK()->CancelarOpcao();
  EXPECT_FALSE(tabela->Travado());
  EXPECT_EQ(Exibidos(), (std::vector<int>{0, 1, 2, 3}));
}

// While the filter window holds the table locked, the column bar is gone and the item bar's
// add, remove, copy and paste take no click; closing the window gives them back.
TEST_F(GridSheetFiltro, TheWindowLocksBothCommandBarsUntilItCloses) {
  tabela->SetPermiteAdicionar(true);
  tabela->SetPermiteRemover(true);
  TBar& itens = *tabela->BarraSetup();
  TBar& coluna = *tabela->BarraComandoColuna();
  for (const bool confirmar : {true, false}) {
    const platform::TRect titulo = tabela->GetColunaScreenRect(1);
    platform::SimulateClick(*tabela->Janela(), (titulo.Left + titulo.Right) / 2, 10, platform::mbRight);
    ASSERT_TRUE(coluna.Visivel());
    ASSERT_FALSE(itens.Travado());
    tabela->AbrirFiltro(1);
    EXPECT_FALSE(coluna.Visivel());
    EXPECT_TRUE(itens.Travado());  // a locked bar takes no click
    if (confirmar)
      tabela->JanelaOK()->ConfirmarOpcao();
    else
      tabela->JanelaOK()->CancelarOpcao();
    EXPECT_FALSE(itens.Travado());
  }
}

TEST_F(GridSheetFiltro, TheExternalFilterHasTheLastWordOnEveryItem) {
  std::vector<int> vistos;
  tabela->fOnFiltrarItemExterno = [&](int n, bool oculto) {
    vistos.push_back(n);
    return n == 3 ? true : n == 0 ? false : oculto;
  };
  tabela->AplicarFiltro(1, ftMaior, "10");  // hides item 0, which the handler shows again
  EXPECT_EQ(vistos, (std::vector<int>{0, 1, 2, 3}));
  EXPECT_EQ(Exibidos(), (std::vector<int>{0, 1, 2}));
  tabela->fOnFiltrarItemExterno = [](int, bool) { return false; };
  tabela->AtualizarFiltros();
  EXPECT_EQ(Exibidos(), (std::vector<int>{0, 1, 2, 3}));
}

TEST_F(GridSheetFiltro, AfterAFilterNothingIsSelectedAndTheViewIsOnTop) {
  TMatrizStr muitos;
  for (int k = 0; k < 200; ++k) muitos.Append(TVetorStr{IntToTexto(k), "t", "True"});
  tabela->AdicionarItens(muitos);
  ASSERT_GT(tabela->DeslocamentoVertical(), 0);
  ASSERT_GE(tabela->Selecionado(), 0);
  tabela->AplicarFiltro(1, ftMaior, "150");
  EXPECT_EQ(tabela->Selecionado(), -1);
  EXPECT_EQ(tabela->DeslocamentoVertical(), 0);
  EXPECT_EQ(tabela->PrimeiroItemNaoOculto(), 0);
  EXPECT_EQ(tabela->TotalItensNaoOcultos(), 4 + 151);
}

TEST_F(GridSheetFiltro, WithoutTheExternalFilterUpdatingChangesNothing) {
  tabela->AplicarFiltro(1, ftMaior, "10");
  tabela->AtualizarFiltros();
  EXPECT_EQ(Exibidos(), (std::vector<int>{1, 2, 3}));
}

}  // namespace

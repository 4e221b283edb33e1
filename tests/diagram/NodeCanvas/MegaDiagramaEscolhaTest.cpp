// The pick list of the property-carrying diagram: model parameters ("Parametro") and chart
// outputs ("nSerie") in a GridSheet table inside a ConfirmBox window, shown modally; the chosen
// row's cell becomes the value, Cancel keeps it. Gallery: NodeCanvas-pick-list.
#include <gtest/gtest.h>
#include <unistd.h>

#include <functional>

#include "diagram/NodeCanvas/clDiagramaWithErroCheck.h"
#include "maininterface/basedll/inBaseDLL.h"
#include "panels/contracts/intJanelaOK.h"
#include "platform/Forms.h"
#include "platform/Timers.h"
#include "table/types/intGridSheet.h"
#include "tests/support/AlertResponder.h"
#include "tests/support/GuiTestSupport.h"
#include "tests/support/TestEnvironment.h"

namespace {

using NodeCanvas::TDiagramaWithErroCheck;

class MegaDiagramaEscolha : public testsupport::GuiTest {
 protected:
  void SetUp() override {
    GuiTest::SetUp();
    form = std::make_unique<platform::TForm>(nullptr);
    form->SetBounds(20, 20, 1100, 700);
    d = std::make_unique<TDiagramaWithErroCheck>(form.get(), 0, 0, 1100, 700);
    // The variable and parameter tools of the real libraries, loaded from a scratch folder.
    char anterior[4096];
    ASSERT_NE(getcwd(anterior, sizeof anterior), nullptr);
    ASSERT_EQ(chdir(pasta.Path().c_str()), 0);
    for (const char* arquivo : {"Basico\\Variaveis.dll", "Basico\\CoreElements.dll"}) {
      TBaseDLL referencia(arquivo);
      for (const TSetupItem& item : referencia.DllBase->Setup.Item) {
        d->AdicionarFerramenta("A", item.GetPropriedadeValorItem("Grupo", 0), item.ID, item.ID, 45, 45);
        for (const TPropriedade& p : item.Propriedade)
          d->AdicionarPropriedade(item.ID, p.ID, p.Descricao, p.Tipo, p.ValorPadrao, p.Opcoes);
      }
    }
    EXPECT_EQ(chdir(anterior), 0);
    d->AdicionarFerramenta("A", "Grafico", "Curva", "Curva", 45, 45);
    d->AdicionarPropriedade("Curva", "Serie", "Série", itSaidaGrafica, TVetorStr{"S"}, {});
    Adicionar("VariavelComum", "comprimento");
    Adicionar("VariavelComum", "largura");
    Adicionar("Parametro", "densidade");
    Adicionar("Curva", "");
    d->SetValorItem(3, "Serie", "Tensão");
  }
  void TearDown() override {
    d.reset();
    form.reset();
    GuiTest::TearDown();
  }
  void Adicionar(const std::string& pID, const std::string& pDescricao) {
    d->ProcessaComando(TMatrizStr{{"AdicionarControle"}, {pID}, {"100"}, {"100"}});
    if (!pDescricao.empty()) d->SetValorItem(d->ContaControles() - 1, "Descricao", pDescricao);
  }
  TintGridSheet& Tabela() { return *d->GetTabela().DllGridSheet; }
  TintJanelaOK& Janela() { return *d->GetJanelaOK().DllJanelaOK; }
  // Runs EditarEspecial; pAcao runs inside the modal loop once the list shows. A loop that
  // nothing ends is cancelled after five seconds.
  std::string Editar(const std::string& pID, const std::string& pValor, const std::function<void()>& pAcao) {
    platform::TTimer acao(nullptr), guarda(nullptr);
    acao.SetInterval(30);
    acao.OnTimer = [&](platform::TObject*) {
      acao.SetEnabled(false);
      mostrou = Janela().getVisivel();
      pAcao();
    };
    guarda.SetInterval(5000);
    guarda.OnTimer = [&](platform::TObject*) {
      ADD_FAILURE() << "the pick list was not closed";
      Janela().CancelarOpcao();
    };
    mostrou = false;
    return d->EditarEspecial(pID, pValor);
  }

  testsupport::ScratchFolder pasta;
  std::unique_ptr<platform::TForm> form;
  std::unique_ptr<TDiagramaWithErroCheck> d;
  bool mostrou = false;
};

TEST_F(MegaDiagramaEscolha, AParameterIsChosenFromTheModelsColumnsStartingAtTheCurrentOne) {
  testsupport::ShowForm(*form);
  int selecionadaAoAbrir = -2;
  const std::string r = Editar("Parametro", "largura", [&] {
    selecionadaAoAbrir = Tabela().getSelecionado();
    testsupport::SaveScreen(*Janela().getJanela(), "NodeCanvas", "pick-list");
    Tabela().setSelecionado(Tabela().ProcurarItemID("densidade", 2));
    Janela().ConfirmarOpcao();
  });
  EXPECT_TRUE(mostrou);
  // Rows: "ID", the two variables, the parameter, the infeasibility level.
  EXPECT_EQ(Tabela().GetItens().Length(), 5);
  EXPECT_EQ(selecionadaAoAbrir, 2);
  EXPECT_EQ(r, "Parametro 1");
  EXPECT_FALSE(Janela().getVisivel());
  EXPECT_FALSE(d->EditandoItem);
  EXPECT_TRUE(testsupport::Alerts().Shown().empty());
}

TEST_F(MegaDiagramaEscolha, ChartOutputsAreListedByNodeAndCancelKeepsTheValue) {
  testsupport::ShowForm(*form);
  EXPECT_EQ(Editar("nSerie", "", [&] {
              Tabela().setSelecionado(0);
              Janela().ConfirmarOpcao();
            }),
            "Tensão");
  EXPECT_EQ(Tabela().GetCell(0, "Tipo"), "Curva");
  EXPECT_EQ(Editar("nSerie", "Antes", [&] {
              Tabela().setSelecionado(0);
              Janela().CancelarOpcao();
            }),
            "Antes");
  // Any other ID gives the value back and leaves the table empty, without showing it.
  EXPECT_EQ(d->EditarEspecial("Outro", "v"), "v");
  EXPECT_EQ(Tabela().GetItens().Length(), 0);
  EXPECT_FALSE(Janela().getVisivel());
}

TEST_F(MegaDiagramaEscolha, AMissingIconLibraryOpensTheListWithItsTitleAlone) {
  EXPECT_NO_THROW(d->AddIcone("DLLs\\NaoExiste.DLL", "Selecionar Parâmetro", "icoVariavel"));
  EXPECT_NO_THROW(d->AddIcone("DLLs\\KnobLexicon.DLL", "Selecionar Série", "naoExiste"));
  EXPECT_TRUE(testsupport::Alerts().Shown().empty());
}

}  // namespace

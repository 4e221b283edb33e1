#pragma once
// The fixture of the property-carrying diagram's window tests: the diagram with its checks on a
// form off screen, the tools of the real Variaveis, CoreElements and EvalFormula libraries and a
// chart tool, and a small study: two variables, a parameter, a chart node and a solver fed by the
// first variable and the parameter. Modal windows are driven from inside their loop.

#include <gtest/gtest.h>
#include <unistd.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "diagram/NodeCanvas/clDiagramaWithErroCheck.h"
#include "maininterface/basedll/inBaseDLL.h"
#include "panels/contracts/intJanelaOK.h"
#include "platform/Forms.h"
#include "platform/Timers.h"
#include "table/types/intGridSheet.h"
#include "tests/support/AlertResponder.h"
#include "tests/support/GuiTestSupport.h"
#include "tests/support/TestEnvironment.h"

inline std::vector<std::string> Linhas(const TVetorStr& v) { return std::vector<std::string>(v.begin(), v.end()); }

class MegaDiagramaTeste : public testsupport::GuiTest {
 protected:
  // Where the solver's centre lies on the diagram.
  static constexpr int kSolverX = 400, kSolverY = 300;

  void SetUp() override {
    GuiTest::SetUp();
    form = std::make_unique<platform::TForm>(nullptr);
    form->SetBounds(20, 20, 1100, 700);
    d = std::make_unique<NodeCanvas::TDiagramaWithErroCheck>(form.get(), 0, 0, 1100, 700);
    d->Mostrar();  // as its client shows it
    // The libraries are loaded from a scratch current folder, as the program runs.
    char anterior[4096];
    ASSERT_NE(getcwd(anterior, sizeof anterior), nullptr);
    ASSERT_EQ(chdir(pasta.Path().c_str()), 0);
    for (const char* arquivo : {"Basico\\Variaveis.dll", "Basico\\CoreElements.dll", "Solver\\EvalFormula.dll"}) {
      TBaseDLL referencia(arquivo);
      for (const TSetupItem& item : referencia.DllBase->Setup.Item) {
        const std::string grupo = item.GetPropriedadeValorItem("Grupo", 0);
        d->AdicionarGrupo(grupo);
        d->AdicionarFerramenta("A", grupo, item.ID, "Editar " + item.ID, 45, 45);
        d->ConfigurarTipoNos(item.ID, ntEntrada, ntInativo, ntSaida, ntInativo);
        for (const TPropriedade& p : item.Propriedade)
          d->AdicionarPropriedade(item.ID, p.ID, p.Descricao, p.Tipo, p.ValorPadrao, p.Opcoes);
      }
    }
    EXPECT_EQ(chdir(anterior), 0);
    d->AdicionarFerramenta("A", "Grafico", "Curva", "Curva", 45, 45);
    d->AdicionarPropriedade("Curva", "Serie", "Série", itSaidaGrafica, TVetorStr{"S"}, {});
    d->ConfiguracaoGeral(true, true, true);
    Adicionar("VariavelComum", "comprimento", 100, 100);
    Adicionar("VariavelComum", "largura", 100, 250);
    Adicionar("Parametro", "densidade", 100, 400);
    Adicionar("Curva", "", 700, 100);
    d->SetValorItem(3, "Serie", "Tensão");
    Adicionar("EvalAlgebra", "solver", kSolverX, kSolverY);
    d->GetDiagrama().AdicionarLigacao(0, 4, 2, 4);
    d->GetDiagrama().AdicionarLigacao(2, 4, 2, 4);
  }
  void TearDown() override {
    d.reset();
    form.reset();
    GuiTest::TearDown();
  }
  void Adicionar(const std::string& pID, const std::string& pDescricao, int x, int y) {
    d->ProcessaComando(TMatrizStr{{"AdicionarControle"}, {pID}, {std::to_string(x)}, {std::to_string(y)}});
    if (!pDescricao.empty()) d->SetValorItem(d->ContaControles() - 1, "Descricao", pDescricao);
  }
  TintGridSheet& Tabela() { return *d->GetTabela().DllGridSheet; }
  TintJanelaOK& Janela() { return *d->GetJanelaOK().DllJanelaOK; }
  // Runs pEditar, which opens a modal window; pAcao runs inside its loop once the window shows.
  // A loop that nothing ends is cancelled after a minute. The guard only catches a hang: on a
  // busy machine (the test took 17 s instead of about 2 s) a guard of five seconds once came due and
  // cancelled the list, losing the choice.
  void Modal(const std::function<void()>& pEditar, const std::function<void()>& pAcao) {
    platform::TTimer acao(nullptr), guarda(nullptr);
    acao.SetInterval(30);
    acao.OnTimer = [&](platform::TObject*) {
      if (!Janela().getVisivel()) return;
      acao.SetEnabled(false);
      mostrou = true;
      pAcao();
    };
    guarda.SetInterval(60000);
    guarda.OnTimer = [&](platform::TObject*) {
      ADD_FAILURE() << "the pick list was not closed";
      Janela().CancelarOpcao();
    };
    mostrou = false;
    pEditar();
  }
  std::string Editar(const std::string& pID, const std::string& pValor, const std::function<void()>& pAcao) {
    std::string r;
    Modal([&] { r = d->EditarEspecial(pID, pValor); }, pAcao);
    return r;
  }

  testsupport::ScratchFolder pasta;
  std::unique_ptr<platform::TForm> form;
  std::unique_ptr<NodeCanvas::TDiagramaWithErroCheck> d;
  bool mostrou = false;
};

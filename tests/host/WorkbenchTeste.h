#pragma once
// What the workbench's end-to-end tests share: the workbench started and shown off screen, its
// window, content and run, the keys that open a project and run it, and the window saved into the
// gallery as build/screens/Orvalis-<state>.png.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/Random.h"
#include "framework/clFileVetorStr.h"
#include "framework/clRegional.h"
#include "framework/RttiRegistro.h"
#include "framework/clPropriedades.h"
#include "framework/tpGrafico.h"
#include "host/desk/AreaTrabalho.h"
#include "host/desk/ExecucaoWorkbench.h"
#include "host/desk/JanelaPrincipal.h"
#include "host/desk/Workbench.h"
#include "maininterface/intInterface.h"
#include "platform/Forms.h"
#include "platform/InputSimulation.h"
#include "platform/Keys.h"
#include "platform/Timers.h"
#include "tests/bars/support/MenuTeste.h"
#include "tests/support/AlertResponder.h"
#include "tests/support/DialogResponder.h"
#include "tests/support/GuiTestSupport.h"

namespace workbenchteste {

// The points a chart series holds: record pSerie (from 0) of the chart's series block in the
// project text (the chart block of pIDGrafico), a cube with one matrix per plotting.
inline TCubo PontosDaSerie(const TVetorStr& pProjeto, const std::string& pIDGrafico, int pSerie = 0) {
  bool noGrafico = false, naSerie = false;
  int registro = -1;
  TVetorStr linhas;
  for (const std::string& l : pProjeto) {
    if (l == "<Grafico = " + pIDGrafico + ">") noGrafico = true;
    if (!noGrafico) continue;
    if (l == "</Grafico = " + pIDGrafico + ">" || (naSerie && l == "</Record>")) break;
    if (naSerie) linhas.Append(l);
    if (l == "<Record>") naSerie = ++registro == pSerie;
  }
  TCubo cubo;
  VetorStrToCubo(cubo, linhas);
  return cubo;
}

// The counts the run log's two pies show, as the project text keeps them: the evaluations (new,
// repeated, failed), then the designs (feasible, infeasible).
inline std::vector<double> ContagensDoLog(const TVetorStr& pProjeto) {
  TMatrizStr linhas;
  VetorStrToMatrizStr(linhas, GetConteudoBloco("Graficos", pProjeto));
  std::vector<double> contagens;
  for (int linha : {2, 6})
    if (linha < linhas.Length())
      for (const std::string& valor : linhas[linha]) contagens.push_back(TextoToFloat(valor));
  return contagens;
}

class WorkbenchTeste : public testsupport::GuiTest {
 protected:
  void SetUp() override {
    GuiTest::SetUp();
    workbench = std::make_unique<hostdesk::TWorkbench>(hostdesk::TOpcoesWorkbench{"teste", ""});
    ASSERT_TRUE(workbench->Iniciado());
    testsupport::ShowForm(Janela());
  }
  void TearDown() override {
    workbench.reset();
    testsupport::ProcessEventsFor(50);
    GuiTest::TearDown();
  }

  platform::TForm& Janela() { return workbench->Janela().Form(); }
  hostdesk::TAreaTrabalho& Area() { return workbench->Area(); }
  TintInterface& Desk() { return Area().Desk(); }
  const std::vector<TSolucaoItem>& Projetos() { return Area().Execucao().Projetos(); }

  void Foto(const char* pEstado) {
    testsupport::ProcessEventsFor(100);
    testsupport::SaveScreen(Janela(), "Orvalis", pEstado);
  }
  // The lower bar's language menu: a click on its flag opens it; the menu while it shows, nullptr
  // otherwise; the middle of a language's row in it (1 Brasil, 2 Franca, 3 EUA).
  void ClicarBandeira() { platform::SimulateClick(Janela(), 10, Janela().ClientHeight() - 11); }
  platform::TWinControl* MenuIdiomas() {
    auto* menu = dynamic_cast<platform::TWinControl*>(menuteste::Procurar(Janela(), "paTrocarIdioma"));
    return menu && menu->Visible() ? menu : nullptr;
  }
  static int LinhaIdioma(const platform::TWinControl& pMenu, int pIdioma) { return pMenu.Height() * (2 * pIdioma - 1) / 6; }
  // Ctrl+O with the open dialog choosing the file.
  void Abrir(const std::string& pArquivo) {
    testsupport::Dialogs().ExpectFile(pArquivo);
    platform::SimulateKeyPress('O', platform::ssCtrl);
    testsupport::ProcessEventsFor(50);
  }
  // F5 (or Ctrl+F5 to resume) and the events until the run has ended. Every new run starts from
  // one seed, so what a run reaches is the same on every machine and load; the seed is only set
  // (the reseeds from the clock left on, as in the desktop program) and a resume is left to go on
  // with the draws of the run it resumes, wherever a timed stop fell, as a user's is.
  void Rodar(bool pRetomar) {
    if (!pRetomar) RandSeed(1);
    platform::SimulateKeyPress(platform::VK_F5, pRetomar ? platform::TShiftState(platform::ssCtrl) : platform::TShiftState(0));
    ASSERT_TRUE(testsupport::ProcessEventsUntil([&] { return !Area().Estado().emProcessamento && !workbench->Janela().Travada(); }, 120000));
  }

  // F5, and the lower bar's stop (its question answered "Sim") asked on the first tick of the
  // timer, or the first handling of the window's messages by the run, at which pQuando holds;
  // pAntes runs just before the stop. Whether the stop was asked.
  bool RodarParandoQuando(const std::function<bool()>& pQuando, const std::function<void()>& pAntes = {}) {
    platform::TTimer parada(nullptr);
    parada.SetInterval(1);
    bool pediu = false;
    auto talvezParar = [&] {
      if (pediu || !pQuando()) return;
      pediu = true;
      if (pAntes) pAntes();
      testsupport::Alerts().Expect(platform::mrYes);  // "Deseja interromper o processo?"
      Desk().ProcessaComando(TMatrizStr{{"Interromper"}});
    };
    parada.OnTimer = [&](platform::TObject*) { talvezParar(); };
    // A fast plan ends within a millisecond, before the timer's first tick.
    Area().Execucao().AoAtenderMensagens = talvezParar;
    parada.SetEnabled(true);
    Rodar(false);
    parada.SetEnabled(false);
    Area().Execucao().AoAtenderMensagens = nullptr;
    return pediu;
  }

  // A 2D chart node added to the model being edited, its one series (described pDescricao) a
  // cloud of the points that the run hands the results area under the group pGrupo, drawn on the
  // axes pEixos.
  void AdicionarGraficoDePontos(const std::string& pGrupo, const std::string& pDescricao, const TVetorEixo& pEixos) {
    TSerie serie = GerarSerie("Serie1", pDescricao);
    serie.nSerie = pGrupo;
    serie.Linha.Plotar = false;
    const int no = Desk().GetDadosControles().GetTotalItens();
    Desk().ProcessaComando(TMatrizStr{{"AdicionarControle"}, {"PlotPlane"}, {"760"}, {"60"}});
    for (const auto& [id, valor] : {std::pair{"Eixos", TMegaValue(rtti::TypeInfo<TEixo>()->NomeQualificado).ExportarArray(pEixos)},
                                    std::pair{"Series", TMegaValue(rtti::TypeInfo<TSerie>()->NomeQualificado).ExportarArray(TVetorSerie{serie})}}) {
      TMatrizStr comando{{"EditarPropriedade"}, {std::to_string(no)}, {id}};
      comando.Append(valor);
      Desk().ProcessaComando(comando);
    }
  }
  // The results' "Gráficos" tab shown: the black marks inside the middle of the window, where the
  // charts' grid is light grey.
  int MarcasNosGraficos() {
    Desk().ProcessaComando(TMatrizStr{{"ShowAbaCentral", "Output"}});
    testsupport::ProcessEventsFor(50);
    platform::SimulateClick(Janela(), 160, 44);
    testsupport::ProcessEventsFor(100);
    const platform::TBitmap tela = testsupport::Snapshot(Janela());
    int marcas = 0;
    for (int y = tela.Height() / 4; y < tela.Height() * 3 / 4; ++y)
      for (int x = tela.Width() / 4; x < tela.Width() * 3 / 4; ++x) marcas += testsupport::PixelAt(tela, x, y) == 0;
    return marcas;
  }

  std::unique_ptr<hostdesk::TWorkbench> workbench;
};

}  // namespace workbenchteste

// The tab's pieces together: a tool chosen in the palette and dropped on the diagram, the
// mini-map following the diagram and scrolling it, the palette's control bar; the gallery.
#include "FlowBoardTeste.h"
#include "framework/clHookTeclado.h"
#include "framework/controls/clControleBase.h"
#include "platform/InputSimulation.h"
#include "platform/Keys.h"
#include "tests/support/ControlDrawing.h"

namespace {

using Fluxograma = FlowBoardTeste;
constexpr platform::TColor kCorCalculo = 0xC87832;  // the icon of the tool "Calculo"

// The fixture registered three tools in two groupings: one palette box each, titled by the
// grouping's ID, and the diagram knows both groupings and the three groups.
TEST_F(Fluxograma, ToolsOfANewGroupingMakeOnePaletteBoxTitledByItsId) {
  TintMixBoxList& paleta = aba->GetBarraLateral()->Paleta();
  EXPECT_EQ(paleta.getTotalItens(), 2);
  EXPECT_EQ(paleta.GetItemTexto("Modelo"), "Modelo");
  EXPECT_EQ(paleta.GetItemTexto("Processo"), "Processo");
  EXPECT_TRUE(aba->ExisteAgrupamento("Processo"));
  for (const char* grupo : {"Dados", "Metas", "Analise"}) EXPECT_TRUE(aba->ExisteGrupo(grupo)) << grupo;
  aba->ModificarGrupo("Modelo", "Elementos do modelo");
  EXPECT_EQ(paleta.GetItemTexto("Modelo"), "Elementos do modelo");
  EXPECT_EQ(W().GetTiposControle().GetTotalItens(), 3);
}

// The first pixel of the colour in the picture, as (x, y); (-1, -1) when there is none.
std::pair<int, int> Procurar(const platform::TBitmap& img, platform::TColor cor) {
  for (int y = 0; y < img.Height(); ++y)
    for (int x = 0; x < img.Width(); ++x)
      if (testsupport::PixelAt(img, x, y) == cor) return {x, y};
  return {-1, -1};
}

// The user's gesture: press on the tool's icon in the palette, drag onto the diagram, release.
TEST_F(Fluxograma, AToolDraggedFromThePaletteOntoTheDiagramBecomesANodeOfIt) {
  aba->Novo();
  aba->GetBarraLateral()->BarraControle->SelecionarFerramenta("AtivarAll");
  testsupport::ProcessEventsFor(50);
  platform::TWinControl& paleta = *aba->GetBarraLateral()->Paleta().getJanela();
  const auto [x, y] = Procurar(testsupport::Snapshot(paleta), kCorCalculo);
  ASSERT_GE(x, 0) << "the tool's icon is not in the palette";
  platform::SimulateMouseDown(paleta, x + 3, y + 3);
  platform::SimulateMouseMove(*D().getJanela(), 300, 200, platform::ssLeft);
  platform::SimulateMouseUp(*D().getJanela(), 300, 200);
  ASSERT_EQ(W().ContaControles(), 1);
  EXPECT_EQ(W().GetID(0), "Calculo");
  EXPECT_EQ(Mapa().Itens.Length(), 1);
  EXPECT_EQ(aba->GetNumberAcoesDesfazer(), 2);
}

// A tab used as created, with no "Novo" first (as the plug-in's registration leaves it): the
// mini-map knows the diagram's area from the start, so nodes drawn by verbs land inside it as
// blue dots, and the view rectangle too.
TEST_F(Fluxograma, NodesDrawnByVerbsOnAFreshTabShowInTheMiniMap) {
  const int a = Adicionar("Entrada", 100, 100);
  const int b = Adicionar("Calculo", 1200, 800);
  Ligar(a, b);
  FlowBoard::TJanelaPan& mapa = Mapa();
  EXPECT_EQ(std::make_pair(mapa.LarguraReal, mapa.AlturaReal), std::make_pair(2400, 1600));
  std::vector<std::vector<int>> pontos;
  int linhas = 0;
  for (const platform::TCanvasCall& c : testsupport::RecordRepaint(mapa)) {
    if (c.name == "Rectangle" && c.brushColor == platform::clBlue) pontos.push_back(c.args);
    if (c.name == "Rectangle" && c.brushStyle == platform::bsClear) {
      // The view rectangle starts at the diagram's top left and is no larger than the map.
      EXPECT_LE(c.args[0], mapa.XUtil() + 1);
      EXPECT_LE(c.args[2], mapa.XUtil() + mapa.LarguraUtil());
      EXPECT_LE(c.args[3], mapa.YUtil() + mapa.AlturaUtil());
    }
    if (c.name == "LineTo") ++linhas;
  }
  // Each dot at its node's centre scaled by map size over diagram area.
  ASSERT_EQ(pontos.size(), 2u);
  for (std::size_t i = 0; i < 2; ++i) {
    const int x = mapa.XUtil() + (i == 0 ? 100 : 1200) * mapa.LarguraUtil() / 2400;
    const int y = mapa.YUtil() + (i == 0 ? 100 : 800) * mapa.AlturaUtil() / 1600;
    EXPECT_NEAR(pontos[i][0], x - 1, 1) << i;
    EXPECT_NEAR(pontos[i][1], y - 1, 1) << i;
  }
  EXPECT_EQ(linhas, 2);  // the link's elbow
}

TEST_F(Fluxograma, ADragInTheMiniMapScrollsTheDiagramWhoseReportMovesTheView) {
  aba->Novo();
  const int a = Adicionar("Entrada", 100, 100);
  const int b = Adicionar("Calculo", 2600, 1800);
  Ligar(a, b);
  testsupport::ProcessEventsFor(50);
  FlowBoard::TJanelaPan& mapa = Mapa();
  ASSERT_EQ(mapa.Itens.Length(), 2);
  ASSERT_EQ(mapa.Ligacoes.Length(), 1);
  ASSERT_GT(mapa.LarguraReal, mapa.PanLargura);
  ASSERT_GT(mapa.AlturaReal, mapa.PanAltura);
  EXPECT_EQ(mapa.PanX, 0);

  // What the diagram reports of its visible part, on its way to the mini-map.
  std::vector<std::pair<int, int>> relatos;
  auto relay = W().fOnMudancaAreaPlotagem;
  W().fOnMudancaAreaPlotagem = [&, relay](int px, int py, int l, int h) {
    relatos.push_back({px, py});
    relay(px, py, l, h);
  };
  // A press near the far corner asks for the view there, clamped to the area.
  platform::SimulateMouseDown(*mapa.Janela(), mapa.LarguraUtil() - 2, mapa.AlturaUtil() - 2);
  platform::SimulateMouseUp(*mapa.Janela(), mapa.LarguraUtil() - 2, mapa.AlturaUtil() - 2);
  ASSERT_FALSE(relatos.empty());
  EXPECT_EQ(relatos.back(), std::make_pair(mapa.LarguraReal - mapa.PanLargura, mapa.AlturaReal - mapa.PanAltura));
  EXPECT_EQ(relatos.back(), std::make_pair(mapa.PanX, mapa.PanY));
}

bool MesmaImagem(const platform::TBitmap& a, const platform::TBitmap& b) {
  if (a.Width() != b.Width() || a.Height() != b.Height()) return false;
  for (int y = 0; y < a.Height(); ++y)
    for (int x = 0; x < a.Width(); ++x)
      if (testsupport::PixelAt(a, x, y) != testsupport::PixelAt(b, x, y)) return false;
  return true;
}

// The bar starts on "Horizontal" (icons only); "Vertical" adds the texts, "Horizontal" takes
// them away again.
TEST_F(Fluxograma, TheControlBarSwitchesThePaletteBetweenIconsAndIconsWithText) {
  FlowBoard::TBarraLateral& barra = *aba->GetBarraLateral();
  platform::TWinControl& paleta = *barra.Paleta().getJanela();
  EXPECT_TRUE(barra.BarraControle->IsFerramentaSelecionada("Horizontal"));
  barra.BarraControle->SelecionarFerramenta("AtivarAll");
  testsupport::ProcessEventsFor(50);
  const platform::TBitmap icones = testsupport::Snapshot(paleta);
  barra.BarraControle->SelecionarFerramenta("Vertical");
  testsupport::ProcessEventsFor(50);
  EXPECT_TRUE(barra.BarraControle->IsFerramentaSelecionada("Vertical"));
  EXPECT_FALSE(MesmaImagem(icones, testsupport::Snapshot(paleta)));
  testsupport::SaveScreen(*aba->Janela(), "FlowBoard", "palette-text");
  barra.BarraControle->SelecionarFerramenta("Horizontal");
  testsupport::ProcessEventsFor(50);
  EXPECT_TRUE(MesmaImagem(icones, testsupport::Snapshot(paleta)));
}

// The tab with the process's keyboard monitor, which brings the diagram its Delete key.
class FluxogramaComTeclado : public FlowBoardTeste {
 protected:
  void SetUp() override {
    monitor = new THookTeclado;
    monitor->OnTeclaMonitoradaPressionada = [](void* c, int tecla, bool ctrl) {
      static_cast<TControleBase*>(c)->TeclaMonitoradaPressionada(tecla, ctrl);
    };
    FlowBoardTeste::SetUp();
  }
  void TearDown() override {
    FlowBoardTeste::TearDown();
    delete monitor;
  }
  THookTeclado* monitor = nullptr;
};

// Deleting many marked nodes at once: the mini-map follows every node and link of the deletion
// but draws itself once, at its end, not once per node and link (which cost the whole map each
// time: half of a 5,000-node flowchart took 19 s).
TEST_F(FluxogramaComTeclado, DeletingManyMarkedNodesDrawsTheMiniMapOnce) {
  constexpr int kNos = 40;
  for (int i = 0; i < kNos; ++i) Adicionar("Entrada", 100 + (i % 10) * 120, 100 + (i / 10) * 120);
  for (int i = 0; i + 1 < kNos; ++i) Ligar(i, i + 1);
  THistoricoAcao h = W().GetHistoricoAcao();
  for (int i = 0; i < kNos; i += 2) h.Controles[i].Marcado = true;
  W().SetHistoricoAcao(h);
  FlowBoard::TJanelaPan& mapa = Mapa();
  int desenhos = 0;
  const auto pintar = mapa.fOnDesenharComplemento;
  mapa.fOnDesenharComplemento = [&] {
    if (!mapa.Editando()) ++desenhos;
    pintar();
  };
  platform::SimulateKeyPress(platform::VK_DELETE);
  ASSERT_EQ(W().ContaControles(), kNos / 2);
  EXPECT_LE(desenhos, 2);
  EXPECT_FALSE(mapa.Editando());
  // The map shows what is left: every other node, none of the links (each lost one end).
  EXPECT_EQ(mapa.Itens.Length(), kNos / 2);
  EXPECT_EQ(mapa.Ligacoes.Length(), 0);
  int pontos = 0;
  for (const platform::TCanvasCall& c : testsupport::RecordRepaint(mapa))
    if (c.name == "Rectangle" && c.brushColor == platform::clBlue) ++pontos;
  EXPECT_EQ(pontos, kNos / 2);
  mapa.fOnDesenharComplemento = pintar;
}

// A deletion of marked nodes is one change for the tab's owner: it is told once, at its end, and
// undone in one step. Told for every node and link removed, the workbench brought the whole
// project's interface up to date each time: 300 nodes took 50 s.
TEST_F(FluxogramaComTeclado, DeletingManyMarkedNodesIsToldOnce) {
  aba->Novo();
  constexpr int kNos = 12;
  for (int i = 0; i < kNos; ++i) Adicionar("Entrada", 100 + (i % 6) * 120, 100 + (i / 6) * 120);
  for (int i = 0; i + 1 < kNos; ++i) Ligar(i, i + 1);
  THistoricoAcao h = W().GetHistoricoAcao();
  for (int i = 0; i < kNos; i += 2) h.Controles[i].Marcado = true;
  W().SetHistoricoAcao(h);
  const TVetorStr antes = aba->ExportarFluxograma();
  int avisos = 0;
  aba->fOnProblemaModificado = [&](const std::string&) { ++avisos; };
  platform::SimulateKeyPress(platform::VK_DELETE);
  ASSERT_EQ(W().ContaControles(), kNos / 2);
  EXPECT_EQ(avisos, 1);
  aba->DesfazerAcao();
  EXPECT_EQ(W().ContaControles(), kNos);
  EXPECT_EQ(Linhas(aba->ExportarFluxograma()), Linhas(antes));
  aba->fOnProblemaModificado = nullptr;
}

// The gallery's picture of a tab: palette with icons, mini-map, diagram and the error table
// with its second row picked.
TEST_F(Fluxograma, GalleryTab) {
  aba->Novo();
  const int v1 = Adicionar("Entrada", 80, 80);
  const int v2 = Adicionar("Entrada", 80, 240);
  const int s = Adicionar("Calculo", 320, 160);
  const int o = Adicionar("Meta", 560, 160);
  Ligar(v1, s);
  Ligar(v2, s);
  Ligar(s, o);
  W().IniciarVerificacaoErro();
  W().LimparErros();
  W().AdicionarErro("-1", TVetorStr{"Problema requer ao menos 1 disciplina"}, taErro);
  W().AdicionarErro(std::to_string(o), TVetorStr{"Objetivo não conectado"}, taErro);
  W().FinalizarVerificacaoErro();
  Tabela().setSelecionado(1);
  aba->GetBarraLateral()->BarraControle->SelecionarFerramenta("AtivarAll");
  testsupport::ProcessEventsFor(100);
  const std::string arquivo = testsupport::SaveScreen(*aba->Janela(), "FlowBoard", "tab");
  EXPECT_FALSE(arquivo.empty());
  EXPECT_TRUE(testsupport::Alerts().Shown().empty());
}

}  // namespace

// TrendWall loaded from the program folder through TEvolucaoMultiGraficoDll on a form and driven
// through its contract, with the real CellBoxes, PlotPlane and TabStrip. The host has the variable
// "x", the objectives "f" and "g" and the constraint "r"; the history has one row per design with
// the columns below ("Total" is their count, asked by the chart). The checks read the graphs (reached through ControleAtual) and the pixels.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <thread>
#include <utility>

#include "charts/contract/clDllGrafico.h"
#include "framework/clFileVetorStr.h"
#include "monitors/TrendWall/clMultiGraficos.h"
#include "monitors/contracts/intEvolucaoMultiGrafico.h"
#include "propertyeditor/contract/intGridCaixas.h"
#include "platform/ExtCtrls.h"
#include "platform/InputSimulation.h"
#include "platform/Keys.h"
#include "platform/Timers.h"
#include "tests/framework/controls/FormularioTeste.h"

using namespace platform;
using TrendWall::TGraphWithGrid;
using TrendWall::TMultiGraficos;

namespace {

constexpr double kLimiteR = 0.5;
const std::map<std::string, int> kColunas = {{"ID", 0},        {"VariavelComum1", 1}, {"Objetivo1", 2},
                                             {"Objetivo2", 3}, {"Restricao1", 4},     {"NivelInviabilidade", 5},
                                             {"Viavel", 6},   {"Total", 7}};

// Twenty designs: r rises from 0 to 1, so the limit 0.5 lies in the middle of the Y axis.
TCubo Historico() {
  TMatriz linhas;
  for (int i = 0; i < 20; ++i) {
    const double t = i / 19.0;
    linhas.Append(TVetor{double(i + 1), t, 1 - t, t * t, t, i % 3 ? 0.0 : 0.3, i % 3 ? 1.0 : 0.0});
  }
  return TCubo{linhas};
}

class TrendWallTeste : public FormularioTeste {
 protected:
  void SetUp() override {
    FormularioTeste::SetUp();
    form->SetBounds(40, 40, 640, 480);
    graficos = std::make_unique<TEvolucaoMultiGraficoDll>(form.get(), 0, 0, 640, 480);
    TintEvolucaoMultiGrafico& g = G();
    g.fOnGetIndexParametro = [this](const std::string& id) {
      if (aoPerguntarColuna) aoPerguntarColuna();
      const auto it = kColunas.find(id);
      return it == kColunas.end() ? -1 : it->second;
    };
    g.fOnGetRestricaoLimite = [this](int n) {
      restricoesPedidas.push_back(n);
      return limiteR;
    };
    g.fOnGetListVariaveisComuns = [] { return TVetorStr{"x"}; };
    g.fOnGetListObjetivos = [] { return TVetorStr{"f", "g"}; };
    g.fOnGetListRestricoes = [] { return TVetorStr{"r"}; };
    g.Preparar();
    g.Mostrar();
  }
  void TearDown() override {
    graficos.reset();
    FormularioTeste::TearDown();
  }
  TintEvolucaoMultiGrafico& G() { return *graficos->DllEvolucaoMultiGrafico; }
  TMultiGraficos& Multi() { return *static_cast<TMultiGraficos*>(G().ControleAtual()); }
  TGraphWithGrid& Grafico(int i) { return *Multi().GraphWithGrid.at(i); }
  TDllGrafico& Chart(int i) { return *Grafico(i).Grafico->DllGrafico; }
  TintGridCaixas& Caixas(int i) { return *Grafico(i).gridSetup->DllGridCaixas; }
  // The user's way to a choice: focus the n-th shown box of graph i's option strip and step
  // through its options with the arrow keys (positive: down).
  void Escolher(TintGridCaixas& caixas, int n, int passos) {
    std::vector<TWinControl*> edicoes;
    EdicoesVisiveis(*caixas.getJanela(), edicoes);
    std::sort(edicoes.begin(), edicoes.end(), [](TWinControl* a, TWinControl* b) {
      return a->ClientToScreen(Point(0, 0)).Y < b->ClientToScreen(Point(0, 0)).Y;
    });
    ASSERT_LT(n, int(edicoes.size()));
    edicoes[n]->SetFocus();
    Application->ProcessMessages();
    for (int k = 0; k < std::abs(passos); ++k) SimulateKeyPress(passos > 0 ? VK_DOWN : VK_UP);
    Application->ProcessMessages();
  }
  // The shown edit boxes: windows of a box's height without child windows whose every parent
  // shows (the strip's label and split panels are taller).
  static void EdicoesVisiveis(TWinControl& w, std::vector<TWinControl*>& edicoes) {
    if (!w.Visible()) return;
    bool filhos = false;
    for (int i = 0; i < w.ControlCount(); ++i)
      if (auto* filho = dynamic_cast<TWinControl*>(w.Controls(i))) {
        filhos = true;
        EdicoesVisiveis(*filho, edicoes);
      }
    if (!filhos && w.CanFocus() && w.Height() < 40 && w.Width() > 20) edicoes.push_back(&w);
  }
  // The row (or column) of the form's picture, inside graph i's chart, that holds the most red
  // pixels, and how many red and how many other pixels lie between its first and last red one.
  struct LinhaVermelha {
    int y = -1, vermelhos = 0, outros = 0;
  };
  LinhaVermelha MaisVermelha(int i, bool pColunas = false) {
    TDllGrafico& chart = Chart(i);
    const TBitmap foto = testsupport::Snapshot(*form);
    const TPoint origem = form->ScreenToClient(chart.getJanela()->ClientToScreen(Point(0, 0)));
    LinhaVermelha melhor;
    const int linhas = pColunas ? chart.getLargura() : chart.getAltura();
    const int colunas = pColunas ? chart.getAltura() : chart.getLargura();
    for (int y = 0; y < linhas; ++y) {
      int primeiro = -1, ultimo = -1, vermelhos = 0;
      for (int x = 0; x < colunas; ++x) {
        const int px = pColunas ? y : x, py = pColunas ? x : y;
        if (testsupport::PixelAt(foto, origem.X + px, origem.Y + py) != clRed) continue;
        if (primeiro < 0) primeiro = x;
        ultimo = x;
        ++vermelhos;
      }
      if (vermelhos > melhor.vermelhos) melhor = {y, vermelhos, ultimo - primeiro + 1 - vermelhos};
    }
    return melhor;
  }

  // How many times the plot area of graph i's chart painted during the action: a buffered
  // control ends each paint by drawing its whole buffer onto the image that shows it, and the
  // plot area's image is the one under the chart's window whose picture holds the most of the
  // feasible series' green.
  int PinturasDaArea(int i, const std::function<void()>& pAcao) {
    std::vector<TImage*> imagens;
    std::function<void(TWinControl&)> procurar = [&](TWinControl& w) {
      for (int k = 0; k < w.ControlCount(); ++k) {
        if (auto* imagem = dynamic_cast<TImage*>(w.Controls(k))) imagens.push_back(imagem);
        else if (auto* filho = dynamic_cast<TWinControl*>(w.Controls(k))) procurar(*filho);
      }
    };
    procurar(*Chart(i).getJanela());
    // A paint ends by handing the finished frame to the image's picture: one change of its bitmap.
    std::vector<int> pinturas(imagens.size(), 0);
    std::vector<std::function<void()>> anteriores;
    for (std::size_t k = 0; k < imagens.size(); ++k) {
      TBitmap& foto = *imagens[k]->Picture()->Bitmap();
      anteriores.push_back(foto.OnChange);
      foto.OnChange = [&pinturas, k, anterior = foto.OnChange] {
        ++pinturas[k];
        if (anterior) anterior();
      };
    }
    pAcao();
    for (std::size_t k = 0; k < imagens.size(); ++k) imagens[k]->Picture()->Bitmap()->OnChange = anteriores[k];
    std::size_t area = 0;
    int maisVerde = -1;
    for (std::size_t k = 0; k < imagens.size(); ++k) {
      const TBitmap& foto = *imagens[k]->Picture()->Bitmap();
      int verdes = 0;
      for (int y = 0; y < foto.Height(); ++y)
        for (int x = 0; x < foto.Width(); ++x) verdes += testsupport::PixelAt(foto, x, y) == clGreen;
      if (verdes > maisVerde) area = k, maisVerde = verdes;
    }
    return pinturas[area];
  }

  // Evolution and Pareto on their tabs, Evolution's chosen and showing the limit of r
  // ("Objetivos" -> "Restrições"); the tab bar.
  TintBarraAbas& EvolucaoComLimiteEPareto() {
    G().AdicionarGraficoEvolution();
    G().AdicionarGraficoPareto();
    TintBarraAbas& abas = *Multi().abasGrafico->DllBarraAbas;
    abas.SelecionarAba("Evolution");
    Application->ProcessMessages();
    Escolher(Caixas(0), 0, 1);
    return abas;
  }

  std::unique_ptr<TEvolucaoMultiGraficoDll> graficos;
  std::vector<int> restricoesPedidas;
  double limiteR = kLimiteR;  // the host's limit of r
  std::function<void()> aoPerguntarColuna;  // run at every column the graphs ask of the host
};

TEST_F(TrendWallTeste, ChoosingConstraintsInEvolutionDrawsTheLimitAsARedDottedLine) {
  G().AdicionarGraficoEvolution();
  ASSERT_EQ(Multi().GraphWithGrid.size(), 1u);
  EXPECT_EQ(Grafico(0).ID, "Evolution");
  EXPECT_EQ(Chart(0).GetTitulo(), "Evolução");
  EXPECT_EQ(Caixas(0).ControleGetValorTexto("stClasseEixoY"), "Objetivos");
  EXPECT_EQ(Caixas(0).ControleGetValorTexto("stEixoY"), "f");
  EXPECT_EQ(Chart(0).GetEixoTitulo(1), "f");
  G().PlotarGraficos("AnaliseNova", Historico());
  EXPECT_LT(MaisVermelha(0).vermelhos, 20);

  Escolher(Caixas(0), 0, 1);  // "Objetivos" -> "Restrições"
  EXPECT_EQ(Caixas(0).ControleGetValorTexto("stClasseEixoY"), "Restrições");
  EXPECT_EQ(Caixas(0).ControleGetValorTexto("stEixoY"), "r");
  EXPECT_EQ(Chart(0).GetEixoTitulo(1), "r");
  ASSERT_FALSE(restricoesPedidas.empty());
  EXPECT_EQ(restricoesPedidas.back(), 0);
  const LinhaVermelha limite = MaisVermelha(0);
  EXPECT_GT(limite.vermelhos, 100);
  EXPECT_GT(limite.outros, 20) << "dotted, not solid";
  // Half way up the plot: the limit 0.5 on an axis from 0 to 1.
  EXPECT_GT(limite.y, Chart(0).getAltura() / 4);
  EXPECT_LT(limite.y, Chart(0).getAltura() * 3 / 4);
  testsupport::SaveScreen(*form, "TrendWall", "evolution");

  // A class with an empty list changes nothing else.
  Escolher(Caixas(0), 0, 1);  // -> "Monitorados"
  EXPECT_EQ(Caixas(0).ControleGetValorTexto("stEixoY"), "r");
  EXPECT_EQ(Chart(0).GetEixoTitulo(1), "r");
  EXPECT_GT(MaisVermelha(0).vermelhos, 100);

  // Back to an objective: the limit goes.
  Escolher(Caixas(0), 0, -2);  // -> "Objetivos"
  EXPECT_EQ(Caixas(0).ControleGetValorTexto("stEixoY"), "f");
  EXPECT_LT(MaisVermelha(0).vermelhos, 20);
}

// Every refresh of a run keeps the limit the chart shows, and moves it when the host's value
// changed.
TEST_F(TrendWallTeste, RefreshesKeepTheLimitAndFollowItsValue) {
  G().AdicionarGraficoEvolution();
  Escolher(Caixas(0), 0, 1);  // "Objetivos" -> "Restrições": the limit of r
  G().SubstituirGraficosDados("AnaliseNova", Historico());
  const LinhaVermelha primeira = MaisVermelha(0);
  ASSERT_GT(primeira.vermelhos, 100);
  G().SubstituirGraficosDados("AnaliseNova", Historico());
  EXPECT_EQ(MaisVermelha(0).y, primeira.y);
  EXPECT_EQ(MaisVermelha(0).vermelhos, primeira.vermelhos);

  limiteR = 0.75;
  G().SubstituirGraficosDados("AnaliseNova", Historico());
  const LinhaVermelha acima = MaisVermelha(0);
  EXPECT_GT(acima.vermelhos, 100);
  EXPECT_LT(acima.y, primeira.y) << "a higher limit lies higher";
}

// A graph kept several additions while its tab was not chosen: choosing it hands them all over
// and then asks the host for its limit and refreshes once, not once per addition.
TEST_F(TrendWallTeste, ChoosingATabAfterSeveralAdditionsUpdatesItsLimitOnce) {
  TintBarraAbas& abas = EvolucaoComLimiteEPareto();
  abas.SelecionarAba("Pareto");
  Application->ProcessMessages();
  for (int i = 0; i < 3; ++i) G().PlotarGraficos("AnaliseNova", Historico());
  restricoesPedidas.clear();
  abas.SelecionarAba("Evolution");
  Application->ProcessMessages();
  EXPECT_EQ(restricoesPedidas, std::vector<int>{0});
  EXPECT_GT(MaisVermelha(0).vermelhos, 100);
}

std::vector<std::string> Linhas(const TVetorStr& v) { return std::vector<std::string>(v.begin(), v.end()); }

TEST_F(TrendWallTeste, CorrelationDrawsAConstraintOnXAsAVerticalLimit) {
  G().AdicionarGraficoCorrelation();
  G().PlotarGraficos("AnaliseNova", Historico());
  TintGridCaixas& secundarias = *Grafico(0).gridSetupSecundario->DllGridCaixas;
  EXPECT_EQ(secundarias.ControleGetValorTexto("stEixoX"), "x");
  EXPECT_EQ(secundarias.ControleGetValorTexto("stEixoY"), "f");
  EXPECT_EQ(Chart(0).GetEixoTitulo(0), "x");
  EXPECT_LT(MaisVermelha(0, true).vermelhos, 20);

  Escolher(Caixas(0), 0, 2);  // X class "Variáveis" -> "Restrições"
  EXPECT_EQ(secundarias.ControleGetValorTexto("stEixoX"), "r");
  EXPECT_EQ(Chart(0).GetEixoTitulo(0), "r");
  const LinhaVermelha limite = MaisVermelha(0, true);
  EXPECT_GT(limite.vermelhos, 80);
  EXPECT_GT(limite.outros, 20) << "dotted, not solid";
  EXPECT_LT(MaisVermelha(0).vermelhos, 20) << "no horizontal limit";
  testsupport::SaveScreen(*form, "TrendWall", "correlation");

  Escolher(Caixas(0), 0, -2);  // back to the variables: the vertical limit goes
  EXPECT_EQ(secundarias.ControleGetValorTexto("stEixoX"), "x");
  EXPECT_LT(MaisVermelha(0, true).vermelhos, 20);
}

TEST_F(TrendWallTeste, ParetoAndInfeasibilityShowTheirAxes) {
  G().AdicionarGraficoPareto();
  G().AdicionarGraficoNivelInviabilidade();
  G().PlotarGraficos("AnaliseNova", Historico());
  ASSERT_EQ(Multi().GraphWithGrid.size(), 2u);
  EXPECT_EQ(Chart(0).GetEixoTitulo(0), "f");
  EXPECT_EQ(Chart(0).GetEixoTitulo(1), "g");
  EXPECT_FALSE(Grafico(1).ExibirGrid());
  EXPECT_EQ(Grafico(1).AlturaBarraControle(), 20);
  EXPECT_EQ(Chart(1).GetEixoTitulo(1), "Inviabilidade");
  TintBarraAbas& abas = *Multi().abasGrafico->DllBarraAbas;
  ASSERT_EQ(abas.GetNumeroAbas(), 2);
  EXPECT_EQ(abas.GetAbaID(0), "Pareto");
  EXPECT_EQ(abas.GetAbaID(1), "Inviabilidade");
  abas.SelecionarAba("Pareto");
  Application->ProcessMessages();
  testsupport::SaveScreen(*form, "TrendWall", "pareto");
  abas.SelecionarAba("Inviabilidade");
  Application->ProcessMessages();
  testsupport::SaveScreen(*form, "TrendWall", "inviabilidade");
}

TEST_F(TrendWallTeste, TheProjectTextHoldsEachGraphsSetupAndContentAndBuildsThemAgain) {
  EXPECT_EQ(Linhas(G().ExportarProjeto()), (std::vector<std::string>{"<Grafico_ID> =", "</Grafico_ID>"}));
  G().AdicionarGraficoEvolution();
  G().AdicionarGraficoPareto();
  G().PlotarGraficos("AnaliseNova", Historico());
  const std::vector<std::string> dois = Linhas(G().ExportarProjeto());
  ASSERT_GE(dois.size(), 4u);
  EXPECT_EQ(std::vector<std::string>(dois.begin(), dois.begin() + 4),
            (std::vector<std::string>{"<Grafico_ID> =", "Evolution", "Pareto", "</Grafico_ID>"}));
  // The blocks in order: each graph's block holds its setup, then its content.
  std::vector<std::string> aberturas;
  for (const std::string& l : dois)
    if (l.size() > 3 && l.front() == '<' && l.ends_with("> =") && l != "<Grafico_ID> =") aberturas.push_back(l);
  const std::vector<std::string> blocos = {"<Evolution> =", "<GraficoSetup> =", "<GraficoConteudo> =",
                                           "<Pareto> =",    "<GraficoSetup> =", "<GraficoConteudo> ="};
  std::vector<std::string> nossos;
  for (const std::string& l : aberturas)
    if (std::find(blocos.begin(), blocos.end(), l) != blocos.end()) nossos.push_back(l);
  EXPECT_EQ(nossos, blocos);
  EXPECT_FALSE(GetConteudoBloco("GraficoConteudo", GetConteudoBloco("Evolution", G().ExportarProjeto())).Empty());

  G().AdicionarGraficoCorrelation();
  G().AdicionarGraficoNivelInviabilidade();
  G().PlotarGraficos("AnaliseNova", Historico());
  const TVetorStr quatro = G().ExportarProjeto();
  G().Resetar();
  EXPECT_TRUE(Multi().GraphWithGrid.empty());
  EXPECT_TRUE(Multi().Controles.empty());
  G().ImportarProjeto(quatro);
  ASSERT_EQ(Multi().GraphWithGrid.size(), 4u);
  TintBarraAbas& abas = *Multi().abasGrafico->DllBarraAbas;
  const char* ids[] = {"Evolution", "Pareto", "Correlation", "Inviabilidade"};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(abas.GetAbaID(i), ids[i]);
  EXPECT_EQ(Linhas(G().ExportarProjeto()), Linhas(quatro));

  // A block naming an unknown graph is skipped; a truncated text builds what it names.
  TVetorStr estranho = quatro;
  estranho.Insert(1, "Radar");
  G().ImportarProjeto(estranho);
  EXPECT_EQ(Multi().GraphWithGrid.size(), 4u);
  G().ImportarProjeto(TVetorStr{"<Grafico_ID> =", "Pareto", "</Grafico_ID>", "<Pareto> =", "<GraficoSetup> ="});
  ASSERT_EQ(Multi().GraphWithGrid.size(), 1u);
  EXPECT_EQ(Grafico(0).ID, "Pareto");
  G().ImportarProjeto(TVetorStr{"<Grafico_ID> =", "Evolution"});
  ASSERT_EQ(Multi().GraphWithGrid.size(), 1u);
  EXPECT_EQ(Grafico(0).ID, "Evolution");
}

// The feeding loop pumps messages between graphs; a Resetar that a pending message runs there
// (here a due timer) ends the loop: no further graph is fed, none is touched after it is freed,
// and the bar is left without tabs.
TEST_F(TrendWallTeste, AResetarInsideTheFeedingLoopEndsIt) {
  using Alimentar = void (TintEvolucaoMultiGrafico::*)(const std::string&, const TCubo&);
  const std::pair<const char*, Alimentar> casos[] = {{"PlotarGraficos", &TintEvolucaoMultiGrafico::PlotarGraficos},
                                                     {"SubstituirGraficosDados",
                                                      &TintEvolucaoMultiGrafico::SubstituirGraficosDados}};
  for (const auto& [nome, alimentar] : casos) {
    G().AdicionarGraficoEvolution();
    G().AdicionarGraficoPareto();
    G().AdicionarGraficoCorrelation();
    // The first graph's tab is chosen, so that it is fed first (the others keep the data).
    Multi().abasGrafico->DllBarraAbas->SelecionarAba("Evolution");
    Application->ProcessMessages();
    // Every graph asks the host for its columns while it is fed: the asks are counted, and the
    // first one waits until the timer is due, so that the pump after the first graph runs it.
    int perguntas = 0, perguntasAoResetar = -1;
    aoPerguntarColuna = [&] {
      if (perguntas++ == 0) std::this_thread::sleep_for(std::chrono::milliseconds(20));
    };
    TTimer relogio(nullptr);
    relogio.SetInterval(5);
    relogio.OnTimer = [&](platform::TObject*) {
      relogio.SetEnabled(false);
      perguntasAoResetar = perguntas;
      G().Resetar();
    };
    (G().*alimentar)("AnaliseNova", Historico());
    EXPECT_GT(perguntasAoResetar, 0) << nome;
    EXPECT_EQ(perguntas, perguntasAoResetar) << nome << ": a graph was fed after the Resetar";
    EXPECT_TRUE(Multi().GraphWithGrid.empty()) << nome;
    EXPECT_TRUE(Multi().Controles.empty()) << nome;
    EXPECT_EQ(Multi().abasGrafico->DllBarraAbas->GetNumeroAbas(), 0) << nome;
    aoPerguntarColuna = nullptr;
  }
}

// The host resets the deck, or ends it, while it answers a chart that is being fed (the chart
// asks for its columns): the feed ends without touching the graphs it took away, whose charts
// are still running; after a reset the deck is empty and its project text is the empty block.
TEST_F(TrendWallTeste, AResetOrEndInsideAChartsQuestionEndsTheFeed) {
  for (const bool finalizar : {false, true}) {
    SCOPED_TRACE(finalizar ? "Finalizar" : "Resetar");
    G().AdicionarGraficoEvolution();
    G().AdicionarGraficoPareto();
    Multi().abasGrafico->DllBarraAbas->SelecionarAba("Evolution");
    Application->ProcessMessages();
    int perguntas = 0;
    aoPerguntarColuna = [&] {
      if (perguntas++ > 0) return;
      if (finalizar)
        G().Finalizar();
      else
        G().Resetar();
    };
    G().PlotarGraficos("AnaliseNova", Historico());
    aoPerguntarColuna = nullptr;
    EXPECT_GT(perguntas, 0);
    if (finalizar) {
      EXPECT_EQ(G().ControleAtual(), nullptr);
    } else {
      EXPECT_TRUE(Multi().GraphWithGrid.empty());
      EXPECT_EQ(Multi().abasGrafico->DllBarraAbas->GetNumeroAbas(), 0);
      const TVetorStr texto = G().ExportarProjeto(), vazio = CriarBloco("Grafico_ID", TVetorStr());
      EXPECT_EQ(std::vector<std::string>(texto.begin(), texto.end()), std::vector<std::string>(vazio.begin(), vazio.end()));
    }
  }
}

// A run's history, n designs with scattered values (a third infeasible), so that Pareto and
// correlation order each refresh's new designs among the earlier ones.
TCubo HistoricoEspalhado(int n) {
  TMatriz linhas;
  for (int i = 0; i < n; ++i) {
    const double x = std::fmod(i * 0.618034, 1.0), f = std::fmod(i * 0.414214 + 0.2, 1.0);
    linhas.Append(TVetor{double(i + 1), x, f, 1 - f * x, x * f, i % 3 ? 0.0 : 0.3, i % 3 ? 1.0 : 0.0});
  }
  return TCubo{linhas};
}

// A history that grows over refreshes while one tab is shown gives each graph, once its tab is
// chosen, the picture of the whole history given while it is shown; the project text holds it
// also for a graph never shown since.
TEST_F(TrendWallTeste, AGrowingHistoryPaintsAsTheWholeHistoryGivenOnce) {
  auto adicionarQuatro = [this] {
    G().AdicionarGraficoEvolution();
    G().AdicionarGraficoPareto();
    G().AdicionarGraficoCorrelation();
    G().AdicionarGraficoNivelInviabilidade();
  };
  TintBarraAbas& abas = *Multi().abasGrafico->DllBarraAbas;
  auto fotos = [&] {
    std::vector<std::vector<TColor>> pixels;
    for (int i = 0; i < 4; ++i) {
      abas.SelecionarAba(Grafico(i).ID);
      Application->ProcessMessages();
      const TBitmap foto = testsupport::Snapshot(*Chart(i).getJanela());
      std::vector<TColor> p;
      for (int y = 0; y < foto.Height(); ++y)
        for (int x = 0; x < foto.Width(); ++x) p.push_back(testsupport::PixelAt(foto, x, y));
      pixels.push_back(std::move(p));
    }
    return pixels;
  };
  // Each graph given the whole history while its tab is chosen.
  adicionarQuatro();
  for (int i = 0; i < 4; ++i) {
    abas.SelecionarAba(Grafico(i).ID);
    Application->ProcessMessages();
    G().SubstituirGraficosDados("AnaliseNova", HistoricoEspalhado(300));
  }
  const std::vector<std::vector<TColor>> esperadas = fotos();

  G().Resetar();
  adicionarQuatro();
  abas.SelecionarAba("Correlation");
  Application->ProcessMessages();
  for (int n : {40, 40, 170, 300}) G().SubstituirGraficosDados("AnaliseNova", HistoricoEspalhado(n));
  const TVetorStr projeto = G().ExportarProjeto();
  const std::vector<std::vector<TColor>> crescidas = fotos();
  EXPECT_EQ(Linhas(G().ExportarProjeto()), Linhas(projeto));
  for (int i = 0; i < 4; ++i) {
    EXPECT_TRUE(crescidas[i] == esperadas[i]) << Grafico(i).ID;
    if (i < 3) {
      EXPECT_GT(std::count(crescidas[i].begin(), crescidas[i].end(), clGreen), 50) << Grafico(i).ID;
    }
  }
}

// A refresh of a run paints the graph on screen once, also when it adds designs; a tab chosen
// after refreshes kept for it paints its graph once as it shows.
TEST_F(TrendWallTeste, ARefreshPaintsTheShownGraphOnce) {
  TintBarraAbas& abas = EvolucaoComLimiteEPareto();
  G().SubstituirGraficosDados("AnaliseNova", Historico());
  const std::pair<const char*, std::function<void()>> refrescos[] = {
      {"whole history", [&] { G().SubstituirGraficosDados("AnaliseNova", HistoricoEspalhado(300)); }},
      {"designs added", [&] { G().PlotarGraficos("AnaliseNova", Historico()); }},
  };
  for (const auto& [refresco, fazer] : refrescos) {
    SCOPED_TRACE(refresco);
    EXPECT_EQ(PinturasDaArea(0, fazer), 1);
  }
  EXPECT_GT(MaisVermelha(0).vermelhos, 100);

  abas.SelecionarAba("Pareto");
  Application->ProcessMessages();
  for (int n : {40, 170, 300}) G().SubstituirGraficosDados("AnaliseNova", HistoricoEspalhado(n));
  EXPECT_EQ(PinturasDaArea(0,
                           [&] {
                             abas.SelecionarAba("Evolution");
                             Application->ProcessMessages();
                             testsupport::Snapshot(*form);
                           }),
            1);
  EXPECT_GT(MaisVermelha(0).vermelhos, 100);
}

// Hosts with short lists: every graph still builds, with empty boxes and axes without parameter.
TEST_F(TrendWallTeste, ShortHostListsGiveEmptyBoxesAndDraw) {
  G().Resetar();
  TEvolucaoMultiGraficoDll vazio(form.get(), 0, 0, 640, 480);
  TintEvolucaoMultiGrafico& g = *vazio.DllEvolucaoMultiGrafico;
  g.fOnGetListObjetivos = [] { return TVetorStr{"f"}; };
  g.Preparar();
  g.Mostrar();
  g.AdicionarGraficoEvolution();
  g.AdicionarGraficoPareto();
  g.AdicionarGraficoCorrelation();
  auto& multi = *static_cast<TMultiGraficos*>(g.ControleAtual());
  ASSERT_EQ(multi.GraphWithGrid.size(), 3u);
  EXPECT_EQ(multi.GraphWithGrid[1]->gridSetup->DllGridCaixas->ControleGetValorTexto("stEixoY"), "");
  EXPECT_EQ(multi.GraphWithGrid[2]->gridSetupSecundario->DllGridCaixas->ControleGetValorTexto("stEixoX"), "");
  g.PlotarGraficos("AnaliseNova", Historico());
  g.SubstituirGraficosDados("AnaliseNova", Historico());
  EXPECT_EQ(multi.GraphWithGrid[1]->Grafico->DllGrafico->GetEixoTitulo(1), "");
}

}  // namespace

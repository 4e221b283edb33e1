// OutcomeDeck loaded from the program folder through TOutcomeBayDll (constructor, then Iniciar)
// with the real libraries it embeds, fed as the main interface feeds it: history columns
// declared per tab, designs appended per batch, messages and charts (pies of the chart loader).
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "editcontrols/boxlist/intMixBoxList.h"
#include "framework/controls/clBar.h"
#include "monitors/OutcomeDeck/OutcomeDeck.h"
#include "monitors/OutcomeDeck/clMosaicoGrafico.h"
#include "monitors/OutcomeDeck/clOutcomeBay.h"
#include "monitors/OutcomeDeck/clOutputs.h"
#include "monitors/chartloader/clGraficoBase.h"
#include "monitors/contracts/intOutcomeBay.h"
#include "panels/contracts/intMosaico.h"
#include "platform/InputSimulation.h"
#include "tests/framework/controls/FormularioTeste.h"
#include "tests/support/AlertResponder.h"
#include "tests/support/RandomUser.h"
#include "tests/support/TestEnvironment.h"

namespace {

using namespace tpGridSheet;

TSolucaoItem Solucao(int pID, double x, double f, bool pViavel, double pNivel = 0) {
  TSolucaoItem s;
  s.ID = pID;
  s.X = TVetor{x};
  s.Models[0].G = TVetor{f};
  s.Models[0].Viavel = pViavel;
  s.Models[0].NivelInviabilidade = pNivel;
  return s;
}

class OutcomeDeckTeste : public FormularioTeste {
 protected:
  void SetUp() override {
    FormularioTeste::SetUp();
    form->SetBounds(20, 20, 1000, 600);
    deck = std::make_unique<TOutcomeBayDll>(form.get(), 0, 0, 1000, 600);
    D().Mostrar();
  }
  void TearDown() override {
    deck.reset();
    graficos.clear();
    FormularioTeste::TearDown();
  }
  TintOutcomeBay& D() { return *deck->DllOutcomeBay; }
  OutcomeDeck::TOutcomeBay& Estacao(const std::string& pIDAba) {
    OutcomeDeck::TOutcomeBay* s = static_cast<OutcomeDeck::TCustomDLLOutcomeBay&>(D()).Estacao(pIDAba);
    EXPECT_NE(s, nullptr);
    return *s;
  }
  // The history columns as the main interface declares them, in the order of a design's text row
  // (one common variable X1, one objective G1): "ID" neither hideable nor filterable, the others
  // hideable and filterable, "Descartada", "NivelInviabilidade" and "Tag" secondary.
  void Aba(const std::string& pIDAba) {
    D().AdicionarItem(pIDAba, pIDAba);
    const struct {
      const char *id, *texto;
      TGridSheetTipo tipo;
      int precisao;
      bool secundaria;
    } colunas[] = {{"ID", "ID", tpTab_Inteiro, 0, false},
                   {"X1", "x", tpTab_Numero, 3, false},
                   {"G1", "f", tpTab_Numero, 4, false},
                   {"Viável", "Viável", tpTab_Boolean, 0, false},
                   {"Erro", "Erro", tpTab_Boolean, 0, false},
                   {"Descartada", "Descartada", tpTab_Boolean, 0, true},
                   {"Ótimo", "Ótimo", tpTab_Boolean, 0, false},
                   {"NivelInviabilidade", "Nivel de Inviabilidade", tpTab_Numero, 3, true},
                   {"Tag", "Tag", tpTab_Texto, 0, true}};
    for (const auto& c : colunas) {
      const bool id = std::string(c.id) == "ID";
      D().AdicionarColunaHistorico(pIDAba, c.id, c.texto, alCentro, !id, !id, c.tipo, c.precisao);
      if (c.secundaria) D().SetColunaSecundaria(pIDAba, c.id, true);
    }
  }
  // A series chart (PlotPlane) as the main interface makes them.
  void* NovoGrafico(const std::string& pTitulo) {
    auto g = std::make_unique<TGraficoBase>(form.get());
    g->PrepararGraficoSerie(g->GerarGraficoSerie(pTitulo));
    g->TrocarEixos(TVetorStr{"Eixo1", "Eixo2"}, TVetorStr{"Iteração", pTitulo}, TVetorStr{"", ""});
    graficos.push_back(std::move(g));
    return &graficos.back()->DllGrafico;
  }
  // A pie (PlotSlices) whose slices the pixels show.
  void* NovaPizza(const std::string& pTitulo) {
    auto g = std::make_unique<TGraficoBase>(form.get());
    g->PrepararGraficoPizza(g->GerarGraficoPizza(pTitulo, TVetorStr{"a", "b"}, TVetorStr{"A", "B"},
                                                 TVetorInt{0x3050D0, 0x40A040}));
    TVetor valores{2, 1};
    g->DllGrafico->Acao(TVetorStr(), acParteReplaceAllDados, &valores);
    graficos.push_back(std::move(g));
    return &graficos.back()->DllGrafico;
  }
  // Dark (text) pixels of the deck inside a rectangle: an empty pane has none.
  int TextoEscuro(double x1, double y1, double x2, double y2) {
    const platform::TBitmap imagem = testsupport::Snapshot(*D().Janela());
    int escuros = 0;
    for (int y = int(y1); y < std::min(int(y2), imagem.Height()); ++y)
      for (int x = int(x1); x < std::min(int(x2), imagem.Width()); ++x) {
        const unsigned cor = testsupport::PixelAt(imagem, x, y);
        escuros += (cor & 0xFF) < 0x50 && ((cor >> 8) & 0xFF) < 0x50 && ((cor >> 16) & 0xFF) < 0x50;
      }
    return escuros;
  }
  TintGridSheet& Historico(const std::string& pIDAba) { return *Estacao(pIDAba).Outputs().Tabela(); }

  std::vector<std::unique_ptr<TGraficoBase>> graficos;
  std::unique_ptr<TOutcomeBayDll> deck;
};

TEST_F(OutcomeDeckTeste, ANewStationSplitsAtFifteenPercentAndPlacesTheOptionEditorAsTheStyleBarSays) {
  Aba("A");
  D().AdicionarGrafico("A", "g1", "Convergência", NovaPizza("Convergência"));
  TEixo eixo = GerarEixoPadrao(0);
  eixo.Parametro = "Iteração";
  D().AddOpcaoGrafico("A", "g1", "Geral", "Eixo1", "Eixo X", stEixo, &eixo);
  OutcomeDeck::TOutcomeBay& s = Estacao("A");
  TintMosaico& m = *s.Mosaico().DllMosaico;
  EXPECT_DOUBLE_EQ(m.GetPosicaoSplit("V1"), 0.15);
  EXPECT_EQ(m.GetPosicaoSplit("V2"), -1.0);
  EXPECT_EQ(s.Setup(), optLateral);
  EXPECT_TRUE(s.BarraControle().IsFerramentaSelecionada("optLateral"));
  EXPECT_FALSE(s.ExibindoOpcoes());
  TintMixBoxList& lista = *s.OutcomeRoll().DllMixBoxList;
  testsupport::SaveScreen(*D().Janela(), "OutcomeDeck", "graficos-1");
  // The single chart shows in the first gallery, not covered by the five empty ones.
  const platform::TBitmap imagem = testsupport::Snapshot(*D().Janela());
  int fatia = 0;
  for (int y = 0; y < imagem.Height(); ++y)
    for (int x = 0; x < imagem.Width(); ++x) fatia += testsupport::PixelAt(imagem, x, y) == 0x3050D0;
  EXPECT_GT(fatia, 10000);

  // As a user: open "Gráficos" by its square (its only chart opens with it), then click the axis
  // tool under the chart's own row "Convergência".
  platform::SimulateClick(*D().Janela(), 13, 35);
  testsupport::ProcessEventsFor(50);
  auto clicarEixo = [&] {
    platform::SimulateClick(*D().Janela(), 75, 79);
    testsupport::ProcessEventsFor(50);
  };
  clicarEixo();
  EXPECT_TRUE(s.ExibindoOpcoes());
  EXPECT_DOUBLE_EQ(m.GetPosicaoSplit("V2"), 0.85);
  EXPECT_GT(TextoEscuro(0.85 * 1000, 0, 1000, 600), 200) << "the option pane shows the axis editor";
  testsupport::SaveScreen(*D().Janela(), "OutcomeDeck", "editor-lateral");

  s.BarraControle().SelecionarFerramenta("optAbaixo");
  EXPECT_EQ(s.Setup(), optAbaixo);
  EXPECT_FALSE(s.ExibindoOpcoes());
  EXPECT_EQ(m.GetPosicaoSplit("V2"), -1.0);
  clicarEixo();
  EXPECT_DOUBLE_EQ(m.GetPosicaoSplit("H1"), 0.35);
  EXPECT_GT(TextoEscuro(0, 0.35 * 600, 0.15 * 1000, 600), 200) << "the option pane shows the axis editor";
  testsupport::SaveScreen(*D().Janela(), "OutcomeDeck", "editor-abaixo");

  s.BarraControle().SelecionarFerramenta("optFlutuante");
  EXPECT_EQ(m.GetPosicaoSplit("H1"), -1.0);
  lista.fOnSelecionarFerramenta("OutcomeRoll#Graficos#g1#Geral", "Propriedades");
  lista.fOnPropriedadeExibida();
  EXPECT_TRUE(s.JanelaPropriedade().Visible());
  EXPECT_EQ(s.JanelaPropriedade().Text(), "Ajustar parâmetro");
  EXPECT_EQ(s.JanelaPropriedade().Width(), 350);
  EXPECT_EQ(s.JanelaPropriedade().Height(), 600);
  s.JanelaPropriedade().Close();
  EXPECT_FALSE(s.ExibindoOpcoes());
  EXPECT_TRUE(testsupport::Alerts().Shown().empty());
}

TEST_F(OutcomeDeckTeste, ChartsAddedOneByOneTakeOneFourThenSixGalleriesAndTheSeventhGoesToTheFirst) {
  Aba("A");
  OutcomeDeck::TMosaicoGrafico& mosaico = *Estacao("A").Outputs().MosaicoGrafico();
  const TMosaicoArranjo esperado[] = {Arranjo1x, Arranjo4x, Arranjo4x, Arranjo4x, Arranjo6x, Arranjo6x, Arranjo6x};
  for (int i = 0; i < 7; ++i) {
    const std::string id = "g" + std::to_string(i + 1);
    D().AdicionarGrafico("A", id, id, NovoGrafico(id));
    EXPECT_EQ(mosaico.Arranjo(), esperado[i]) << id;
    if (i == 3) testsupport::SaveScreen(*D().Janela(), "OutcomeDeck", "graficos");
  }
  EXPECT_EQ(mosaico.ConteudoGallery(0), (std::vector<std::string>{"g1", "g7"}));
  EXPECT_EQ(mosaico.ConteudoGallery(5), (std::vector<std::string>{"g6"}));
  // The bar's two-gallery arrangement deals the charts left and right.
  Estacao("A").Outputs().BarraArranjo()->SelecionarFerramenta("Arranjo2x");
  EXPECT_EQ(mosaico.ConteudoGallery(1), (std::vector<std::string>{"g2", "g4", "g6"}));
  D().SelecionarItem("A", "Graficos");
  D().GraficoAtualizado("A", "nenhum");
  EXPECT_TRUE(testsupport::Alerts().Shown().empty());
}

TEST_F(OutcomeDeckTeste, HistoryRowsTakeInfeasibilityLevelsAndOptimumMarksByTheirIDs) {
  Aba("A");
  D().AdicionarItemHistorico("A", TVetorSolucaoItem{Solucao(3, 1.5, 4, true), Solucao(1, 0.5, 9, false)});
  D().AdicionarItemHistorico("A", TVetorSolucaoItem{Solucao(7, 2.5, 1, true)});  // a gap: no IDs 2, 4 to 6
  TintGridSheet& h = Historico("A");
  ASSERT_EQ(D().GetTotalItensHistorico("A"), 3);
  EXPECT_TRUE(D().ExisteResultados("A"));

  D().DoeDone("A", TVetorSolucaoItem{});
  for (int n = 0; n < 3; ++n) EXPECT_EQ(h.GetCell(n, "NivelInviabilidade"), "-1") << n;

  D().AtualizarItemHistorico("A", TVetorInt{7}, TVetorInt{3, 1, 5, 99});
  const std::vector<std::pair<std::string, std::string>> esperado = {{"1", "False"}, {"3", "False"}, {"7", "True"}};
  for (int n = 0; n < 3; ++n) {
    EXPECT_EQ(h.GetCell(n, "ID"), esperado[n].first);
    EXPECT_EQ(h.GetCell(n, "Ótimo"), esperado[n].second);
  }
  D().SelecionarItem("A", "Historico");
  const std::string arquivo = testsupport::SaveScreen(*D().Janela(), "OutcomeDeck", "historico");
  // Unselected rows: light green when feasible, light pink when not.
  const platform::TBitmap imagem = testsupport::Snapshot(*D().Janela());
  int verde = 0, rosa = 0;
  for (int y = 0; y < imagem.Height(); ++y)
    for (int x = 0; x < imagem.Width(); ++x) {
      const platform::TColor c = testsupport::PixelAt(imagem, x, y);
      verde += c == 0xF2FFF2;
      rosa += c == 0xEEEEFF;
    }
  EXPECT_GT(verde, 2 * rosa / 3);
  EXPECT_GT(rosa, 100);
  EXPECT_TRUE(testsupport::Alerts().Shown().empty());
}

// The optimum of a long run (thousands of designs of a two-objective front) is marked at the
// run's end by the rows' IDs, the history read by ID once, not once per design.
TEST_F(OutcomeDeckTeste, ALargeOptimumIsMarkedWithOneReadingOfTheHistory) {
  Aba("A");
  constexpr int kLinhas = 3000;
  TVetorSolucaoItem lote;
  for (int id = kLinhas; id >= 1; --id) lote.Append(Solucao(id, id * 0.5, id, id % 4 != 0));
  D().AdicionarItemHistorico("A", lote);
  TVetorInt atuais, iniciais;
  for (int id = 1; id <= kLinhas + 10; id += 2) atuais.Append(id);  // the last five have no row
  for (int id = 1; id <= kLinhas; id += 3) iniciais.Append(id);
  const std::uint64_t antes = Estacao("A").Outputs().CelulasIDLidas();
  D().AtualizarItemHistorico("A", atuais, iniciais);
  EXPECT_EQ(Estacao("A").Outputs().CelulasIDLidas() - antes, std::uint64_t(kLinhas));
  TintGridSheet& h = Historico("A");
  ASSERT_EQ(h.getTotalItens(), kLinhas);
  int verdadeiros = 0, falsos = 0;
  for (int n = 0; n < kLinhas; ++n) {
    const int id = std::stoi(h.GetCell(n, "ID"));
    ASSERT_EQ(id, n + 1) << "sorted by ID";
    const std::string esperado = id % 2 == 1 ? "True" : id % 3 == 1 ? "False" : h.GetCell(n, "Ótimo");
    EXPECT_EQ(h.GetCell(n, "Ótimo"), esperado) << id;
    verdadeiros += esperado == "True";
    falsos += esperado == "False" && id % 3 == 1;
  }
  EXPECT_EQ(verdadeiros, kLinhas / 2);
  EXPECT_EQ(falsos, kLinhas / 6);
}

// The end of a large plan gives each row the infeasibility level of the first design whose ID
// is the row's item ID (-1 without one), the plan read once, not once per row.
TEST_F(OutcomeDeckTeste, ALargePlansLevelsAreGivenWithOneReadingOfThePlan) {
  Aba("A");
  constexpr int kLinhas = 3000;
  TVetorSolucaoItem lote, plano;
  for (int id = 1; id <= kLinhas; ++id) lote.Append(Solucao(id, id * 0.5, id, true));
  D().AdicionarItemHistorico("A", lote);
  // The plan in another order, without the last ten designs, with a second design of ID 1 that
  // must not win over the first, and designs that have no row.
  for (int id = kLinhas - 10; id >= 1; --id) plano.Append(Solucao(id, 0, 0, false, id + 0.25));
  plano.Append(Solucao(1, 0, 0, false, 99));
  for (int id = kLinhas + 1; id <= kLinhas + 5; ++id) plano.Append(Solucao(id, 0, 0, false, 7));
  const std::uint64_t antes = Estacao("A").Outputs().SolucoesLidas();
  D().DoeDone("A", plano);
  EXPECT_EQ(Estacao("A").Outputs().SolucoesLidas() - antes, std::uint64_t(plano.Length()));
  TintGridSheet& h = Historico("A");
  const int c = h.GetColunaIndex("NivelInviabilidade");
  for (int n = 0; n < kLinhas; ++n) {
    const int id = h.GetItemID(n);
    ASSERT_NEAR(h.GetCellNumero(n, c), id > kLinhas - 10 ? -1.0 : id + 0.25, 1e-9) << id;
  }
}

// The run monitor finds each iteration's points in the history by ID from one reading of it: rows
// appended later are read as they come, and a new sort order or a history read from a project
// makes it read the history again, so every point still finds the first row of its ID.
TEST_F(OutcomeDeckTeste, TheMonitorFindsItsPointsInALargeHistoryWithOneReadingOfIt) {
  Aba("A");
  constexpr int kLinhas = 3000;
  TVetorSolucaoItem lote;
  for (int id = kLinhas; id >= 1; --id) lote.Append(Solucao(id, id * 0.5, id, true));
  D().AdicionarItemHistorico("A", lote);
  OutcomeDeck::TOutputs& saidas = Estacao("A").Outputs();
  auto lidas = [&] { return saidas.CelulasIDLidasPeloMonitor(); };
  // The monitor's answer for a point, beside the row the table's own search finds.
  auto confere = [&](int pID) {
    TintGridSheet& h = Historico("A");
    const std::string id = std::to_string(pID);
    const int linha = h.GetFirstItemIndexInColuna("ID", id);
    const TVetorStr achada = Estacao("A").Outputs().Monitor()->fOnGetFirstItemInColuna("ID", id);
    const TVetorStr esperada = linha < 0 ? TVetorStr{} : h.GetItem(linha);
    EXPECT_EQ(std::vector<std::string>(achada.begin(), achada.end()),
              std::vector<std::string>(esperada.begin(), esperada.end()))
        << pID;
    return achada.Length() > 1 ? achada[1] : std::string();
  };

  std::uint64_t antes = lidas();
  for (int id = 0; id <= 1000; ++id) confere(id);
  EXPECT_LE(lidas() - antes, std::uint64_t(kLinhas + 1000));

  // Appended rows, one of them a second row of ID 5: only the new rows are read, and ID 5 keeps
  // its first row.
  const std::string x5 = confere(5);
  antes = lidas();
  D().AdicionarItemHistorico("A", TVetorSolucaoItem{Solucao(kLinhas + 1, 1, 1, true), Solucao(5, 77, 1, true)});
  EXPECT_FALSE(confere(kLinhas + 1).empty());
  EXPECT_EQ(confere(5), x5);
  EXPECT_LE(lidas() - antes, std::uint64_t(2 + 2));

  // The user sorts the history by a column: the rows move, and the points follow them.
  Historico("A").Indexar(Historico("A").GetColunaIndex("X1"), false);
  for (const int id : {1, 5, kLinhas, kLinhas + 1, kLinhas + 2}) confere(id);

  // A history read from a project into a tab whose monitor has already looked points up.
  const TVetorStr salvo = D().ExportarHistoricos();
  D().RemoverAbas();
  Aba("A");
  confere(1);
  D().ImportarHistorico(salvo);
  ASSERT_EQ(D().GetTotalItensHistorico("A"), kLinhas + 2);
  for (const int id : {1, 5, kLinhas + 1}) EXPECT_FALSE(confere(id).empty());
  EXPECT_TRUE(testsupport::Alerts().Shown().empty());
}

TEST_F(OutcomeDeckTeste, CodedMessagesFillTheirPlaceholdersFromTheProgramsStringTable) {
  Aba("A");
  D().AdicionarMensagem("A", TVetorInt{5, 7}, "a // b // c //");
  D().AdicionarMensagem("A", TVetorInt{5}, "   ");
  D().SelecionarItem("A", "Processo");
  testsupport::SaveScreen(*D().Janela(), "OutcomeDeck", "processo");
  const TVetorStr log = D().ProcessaComando(TMatrizStr{TVetorStr{"GetLogGlobal", "A"}});
  std::string texto;
  for (const std::string& l : log) texto += l + "\n";
  EXPECT_NE(texto.find("a X b Y c //"), std::string::npos) << texto;
  EXPECT_TRUE(D().ProcessaComando(TMatrizStr{TVetorStr{"Executar", "A"}}).Empty());
  EXPECT_TRUE(testsupport::Alerts().Shown().empty());
}

TEST_F(OutcomeDeckTeste, HistoryBlocksGoOutInTabOrderAndComeBackToTheirTab) {
  Aba("A");
  Aba("B");
  D().AdicionarItemHistorico("A", TVetorSolucaoItem{Solucao(1, 0.5, 9, true)});
  const TVetorStr a = Historico("A").ExportarDados();
  const TVetorStr b = Historico("B").ExportarDados();
  const TVetorStr blocos = D().ExportarHistoricos();
  ASSERT_EQ(blocos.Length(), a.Length() + b.Length() + 4);
  EXPECT_EQ(blocos[0], "<Historico = A>");
  for (int i = 0; i < a.Length(); ++i) EXPECT_EQ(blocos[i + 1], a[i]);
  EXPECT_EQ(blocos[a.Length() + 1], "</Historico = A>");
  EXPECT_EQ(blocos[a.Length() + 2], "<Historico = B>");
  EXPECT_EQ(blocos[blocos.Length() - 1], "</Historico = B>");

  // A's block, named in lower case, read into B: only B changes.
  TVetorStr bloco{"<historico = B>"};
  for (const std::string& l : a) bloco.Append(l);
  bloco.Append("</Historico = B>");
  D().ImportarHistorico(bloco);
  EXPECT_EQ(D().GetTotalItensHistorico("B"), 1);
  EXPECT_EQ(D().GetTotalItensHistorico("A"), 1);
  D().ImportarHistorico(TVetorStr{"<Historico = A>"});  // fewer than two lines: ignored
  EXPECT_EQ(D().GetTotalItensHistorico("A"), 1);

  D().RemoverAbas();
  Aba("A");
  EXPECT_EQ(D().GetTotalItensHistorico("A"), 0);
  EXPECT_TRUE(testsupport::Alerts().Shown().empty());
}

// A project file whose history lost the ID of a column that the area reads by ID (the line after
// a column record's "ID" changed, as a disk fault or a hand edit leaves it). The history is read
// as the main interface reads it, into a tab whose columns were declared, and a run then goes on
// in it as the workbench's run does: batches of designs, the run monitor's look-up of a design,
// the optimum marks, the plan's infeasibility levels, the history page painted. The damage is told
// once, as the history is read, naming the column; every design of the run is in the history and
// in the text the project saves, and the damaged column is saved as it was read.
TEST_F(OutcomeDeckTeste, AHistoryReadWithoutAColumnItReadsByIDIsToldOnceAndTheRunGoesOnInIt) {
  const struct {
    std::vector<std::string> danificadas;
    int idioma;
    const char* titulo;
  } casos[] = {{{"ID"}, 1, "Histórico danificado"},
               {{"Viável"}, 1, "Histórico danificado"},
               {{"Ótimo"}, 2, "Historique endommagé"},
               {{"NivelInviabilidade"}, 1, "Histórico danificado"},
               {{"Viável", "Ótimo"}, 3, "Damaged history"}};
  for (const auto& caso : casos) {
    const std::vector<std::string>& danificadas = caso.danificadas;
    SCOPED_TRACE(danificadas[0] + (danificadas.size() > 1 ? " and " + danificadas[1] : ""));
    D().SetaIdioma(caso.idioma);
    Aba("A");
    D().AdicionarItemHistorico("A", TVetorSolucaoItem{Solucao(1, 0.5, 9, true), Solucao(2, 1.5, 4, false, 2)});
    TVetorStr bloco = D().ExportarHistoricos();
    int trocadas = 0;
    for (int i = 1; i + 1 < bloco.Length(); ++i)
      if (bloco[i - 1] == "<Record>" && bloco[i] == "ID" &&
          std::find(danificadas.begin(), danificadas.end(), bloco[i + 1]) != danificadas.end()) {
        bloco[i + 1] += "#";
        ++trocadas;
      }
    ASSERT_EQ(trocadas, int(danificadas.size()));
    D().RemoverAbas();
    Aba("A");

    testsupport::Alerts().Clear();
    testsupport::Alerts().Expect();
    D().ImportarHistorico(bloco);
    ASSERT_EQ(testsupport::Alerts().Shown().size(), 1u);
    const platform::AlertRequest aviso = testsupport::Alerts().Shown()[0];
    EXPECT_EQ(aviso.caption, caso.titulo);
    for (const std::string& id : danificadas) EXPECT_NE(aviso.text.find("\"" + id + "\""), std::string::npos) << aviso.text;
    EXPECT_EQ(D().GetTotalItensHistorico("A"), 2);

    D().SelecionarItem("A", "Historico");
    D().SetColunaVisivel("A", "Ótimo", false);
    TVetorSolucaoItem plano, lote;
    int lotes = 0;
    for (int k = 3; k <= 302; ++k) {
      plano.Append(Solucao(k, 0.01 * k, 1000 - k, k % 3 != 0, k % 3 == 0 ? 1 : 0));
      lote.Append(plano[plano.High()]);
      if (lote.Length() == 16 || k == 302) {
        D().AdicionarItemHistorico("A", lote);
        lote = TVetorSolucaoItem();
        if (++lotes % 4 == 0) testsupport::Snapshot(*D().Janela());  // painted as the window shows it
      }
    }
    Estacao("A").Outputs().Monitor()->fOnGetFirstItemInColuna("ID", "7");
    D().AtualizarItemHistorico("A", TVetorInt{302}, TVetorInt{});
    D().DoeDone("A", plano);
    D().SetColunaVisivel("A", "Ótimo", true);
    const platform::TBitmap imagem = testsupport::Snapshot(*D().Janela());
    EXPECT_EQ(testsupport::Alerts().Shown().size(), 1u);

    // Every design is in the history, in the order it came, and in the text the project saves.
    ASSERT_EQ(D().GetTotalItensHistorico("A"), 302);
    TintGridSheet& h = Historico("A");
    const int x = h.GetColunaIndex("X1");
    for (int n = 0; n < 302; ++n) ASSERT_NEAR(h.GetCellNumero(n, x), n < 2 ? 0.5 + n : 0.01 * (n + 1), 1e-12) << n;
    const TVetorStr salvo = D().ExportarHistoricos();
    for (const std::string& id : danificadas)
      EXPECT_NE(std::find(salvo.begin(), salvo.end(), id + "#"), salvo.end()) << id;
    D().RemoverAbas();
    Aba("A");
    testsupport::Alerts().Expect();
    D().ImportarHistorico(salvo);
    EXPECT_EQ(D().GetTotalItensHistorico("A"), 302);
    EXPECT_EQ(testsupport::Alerts().Shown().size(), 2u);

    // Without its feasibility column a row takes no colour; the other damages leave the colours.
    int coloridos = 0;
    for (int y = 0; y < imagem.Height(); ++y)
      for (int px = 0; px < imagem.Width(); ++px) {
        const platform::TColor c = testsupport::PixelAt(imagem, px, y);
        coloridos += c == 0xF2FFF2 || c == 0xEEEEFF;
      }
    if (danificadas[0] == "Viável") EXPECT_EQ(coloridos, 0);
    else EXPECT_GT(coloridos, 1000);
    testsupport::Alerts().Clear();
    D().RemoverAbas();
  }
  D().SetaIdioma(1);
}

// A project whose history block the table refuses (its sort or column block cut short, or a
// column field it cannot read): the tab shows no design, keeps its columns for the next run, and
// the user is told that the history was not read, since saving writes that empty history.
TEST_F(OutcomeDeckTeste, AHistoryTheTableRefusesIsToldAndShownEmpty) {
  // A column field that cannot be read is told by the same one box: the reader's own English text
  // ("'2.5' is not a valid integer value") was shown first, in a box of its own.
  const struct {
    const char* dano;
  } casos[] = {{"sort block not closed"}, {"column block not closed"}, {"decimals read \"2.5\""}};
  D().SetaIdioma(3);
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.dano);
    Aba("A");
    D().AdicionarItemHistorico("A", TVetorSolucaoItem{Solucao(1, 0.5, 9, true)});
    TVetorStr bloco = D().ExportarHistoricos();
    const int fimColunas = 1 + 4 + 1 + Historico("A").ExportarColunas().Length();
    ASSERT_EQ(bloco[4], "</Record>");
    ASSERT_EQ(bloco[fimColunas], "</Record>");
    const std::string dano = caso.dano;
    if (dano == "sort block not closed") bloco.Delete(4);
    else if (dano == "column block not closed") bloco.Delete(fimColunas);
    else {
      int k = 0;
      while (k + 1 < bloco.Length() && Trim(bloco[k]) != "Precisao") ++k;
      ASSERT_LT(k + 1, bloco.Length());
      bloco[k + 1] = "2.5";
    }

    testsupport::Alerts().Clear();
    testsupport::Alerts().Expect();
    D().ImportarHistorico(bloco);
    ASSERT_EQ(testsupport::Alerts().Shown().size(), 1u);
    const platform::AlertRequest aviso = testsupport::Alerts().Shown()[0];
    EXPECT_EQ(aviso.caption, "Damaged history");
    EXPECT_NE(aviso.text.find("could not be read"), std::string::npos) << aviso.text;
    EXPECT_EQ(D().GetTotalItensHistorico("A"), 0);

    D().AdicionarItemHistorico("A", TVetorSolucaoItem{Solucao(2, 1.5, 4, true)});
    EXPECT_EQ(D().GetTotalItensHistorico("A"), 1);
    EXPECT_EQ(Historico("A").GetCellNumero(0, Historico("A").GetColunaIndex("X1")), 1.5);
    D().RemoverAbas();
  }
  testsupport::Alerts().Clear();
  D().SetaIdioma(1);
}

// A project whose history or run log block names a tab the project does not have (its name
// changed by a hand edit or a disk fault): the block is not read, and the user is told in the
// interface language that the file is damaged and opens without it, as for a history the table
// refuses. The tab bar's "Erro de Programação: B" box was shown instead, as for a caller's mistake.
TEST_F(OutcomeDeckTeste, AResultsBlockForATabTheProjectDoesNotHaveIsToldAsDamage) {
  const struct {
    const char* bloco;
    int idioma;
    const char* titulo;
    const char* texto;
  } casos[] = {{"Historico", 1, "Histórico danificado", "histórico de \"B\""},
               {"Historico", 3, "Damaged history", "history of \"B\""},
               {"TaskJournal", 2, "Journal endommagé", "journal de \"B\""},
               {"TaskJournal", 1, "Log danificado", "log de \"B\""}};
  auto Linhas = [](const TVetorStr& t) { return std::vector<std::string>(t.begin(), t.end()); };
  Aba("A");
  D().AdicionarItemHistorico("A", TVetorSolucaoItem{Solucao(1, 0.5, 9, true)});
  const TVetorStr historico = D().ExportarHistoricos();
  const TVetorStr log = D().ExportarTaskJournal();
  for (const auto& caso : casos) {
    SCOPED_TRACE(std::string(caso.bloco) + " " + std::to_string(caso.idioma));
    const std::string tipo = caso.bloco;
    TVetorStr bloco = (tipo == "Historico" ? historico : log).Clone();
    bloco[0] = "<" + tipo + " = B>";
    bloco[bloco.High()] = "</" + tipo + " = B>";
    D().SetaIdioma(caso.idioma);
    testsupport::Alerts().Clear();
    testsupport::Alerts().Expect();
    if (tipo == "Historico") D().ImportarHistorico(bloco);
    else D().ImportarTaskJournal(bloco);
    ASSERT_EQ(testsupport::Alerts().Shown().size(), 1u);
    const platform::AlertRequest aviso = testsupport::Alerts().Shown()[0];
    EXPECT_EQ(aviso.caption, caso.titulo);
    EXPECT_NE(aviso.text.find(caso.texto), std::string::npos) << aviso.text;
    EXPECT_EQ(D().GetTotalItensHistorico("A"), 1);
    EXPECT_EQ(Linhas(D().ExportarHistoricos()), Linhas(historico));
    EXPECT_EQ(Linhas(D().ExportarTaskJournal()), Linhas(log));
  }
  testsupport::Alerts().Clear();
  D().SetaIdioma(1);
}

TEST_F(OutcomeDeckTeste, TheStandardEntriesTakeTheStationsTextsInEachLanguage) {
  Aba("A");
  TintMixBoxList& lista = *Estacao("A").OutcomeRoll().DllMixBoxList;
  const struct {
    int idioma;
    std::vector<std::string> textos;
  } casos[] = {{1, {"Gráficos", "Processo", "Historico"}},
               {2, {"Graphiques", "Process", "Histoire"}},
               {3, {"Graphs", "Process", "History"}}};
  for (const auto& c : casos) {
    D().SetaIdioma(c.idioma);
    EXPECT_EQ(std::vector<std::string>({lista.GetItemTexto("Graficos"), lista.GetItemTexto("Processo"),
                                        lista.GetItemTexto("Historico")}),
              c.textos)
        << c.idioma;
  }
  EXPECT_TRUE(testsupport::Alerts().Shown().empty());
}

TEST_F(OutcomeDeckTeste, AnUnknownTabGivesOneWarningAndChangesNothing) {
  Aba("A");
  testsupport::Alerts().Expect();
  EXPECT_EQ(D().GetTotalItensHistorico("Z"), -1);
  ASSERT_EQ(testsupport::Alerts().Shown().size(), 1u);
  EXPECT_EQ(testsupport::Alerts().Shown()[0].text, "Erro de Programação: Z");
  testsupport::Alerts().Clear();
  // An unknown page gets the page bar's one warning; unknown charts are ignored silently.
  testsupport::Alerts().Expect();
  D().SelecionarItem("A", "NaoExiste");
  ASSERT_EQ(testsupport::Alerts().Shown().size(), 1u);
  EXPECT_EQ(testsupport::Alerts().Shown()[0].text, "Erro de Programação: NaoExiste");
  testsupport::Alerts().Clear();
  D().GraficoAtualizado("A", "NaoExiste");
  D().RePosicionarGraficos("A");
  D().RemoveSerie("A", "NaoExiste", "s");
  D().MegaAcao("A", TVetorStr{}, TBarraAbasAcao{}, true);
  D().inMudouPropriedades("x", "y", TSetupData{});
  EXPECT_TRUE(testsupport::Alerts().Shown().empty());
}

TEST_F(OutcomeDeckTeste, AMissingEmbeddedLibraryIsReportedOnceAndTheOtherTabsStayUsable) {
  testsupport::Alerts().Expect();
  testsupport::Alerts().Expect();
  {
    const testsupport::ProgramFolderWithout semMonitor({"Objetos/RunMonitor.dll"});
    EXPECT_NO_THROW(D().AdicionarItem("B", "B"));
  }
  Aba("A");
  ASSERT_EQ(testsupport::Alerts().Shown().size(), 1u);
  EXPECT_NE(testsupport::Alerts().Shown()[0].text.find("RunMonitor.dll não foi lida corretamente"), std::string::npos);
  testsupport::Alerts().Clear();
  D().AdicionarItemHistorico("A", TVetorSolucaoItem{Solucao(1, 0.5, 9, true)});
  EXPECT_EQ(D().GetTotalItensHistorico("A"), 1);
}

// A random user over a results tab: a series chart and a pie with their option tools (formatting,
// axes, series), history rows and messages, driven with seeded clicks (the result list, its
// option tools, the style bar, the pages, the charts), drags, keys and typed text. The option
// editors open beside the list, under it or in their floating window, which the user reaches as
// a window of its own. The run starts in the floating style; a while after the user has chosen
// another style on the style bar, the floating one is chosen there again. The seed printed first
// replays a run (ORV_MONKEY_SEED, tests/support/RandomUser.h).
TEST_F(OutcomeDeckTeste, ARandomUserDrivesTheResultsAndTheirFloatingOptionWindow) {
  Aba("A");
  // The records the option tools edit live beside the charts, as in the main interface.
  TFormatacao formatacao = GerarFormatacao();
  TEixo eixos[] = {GerarEixoPadrao(0), GerarEixoPadrao(1)};
  TSerie serie = GerarSeriePadrao(0);
  D().AdicionarGrafico("A", "g1", "Convergência", NovoGrafico("Convergência"));
  D().AdicionarGrafico("A", "g2", "Avaliações", NovaPizza("Avaliações"));
  for (const char* grafico : {"g1", "g2"}) {
    D().AddOpcaoGrafico("A", grafico, "Geral", "Formatacao", "Formatação", stFormatacao, &formatacao);
    D().AddOpcaoGrafico("A", grafico, "Geral", "Eixo1", "Eixo 1", stEixo, &eixos[0]);
    D().AddOpcaoGrafico("A", grafico, "Geral", "Eixo2", "Eixo 2", stEixo, &eixos[1]);
  }
  D().AddOpcaoGrafico("A", "g1", "Geral", "S1", "Série 1", stSerie, &serie);
  for (int id = 1; id <= 20; ++id)
    D().AdicionarItemHistorico("A", TVetorSolucaoItem{Solucao(id, id * 0.5, 9 - id, id % 3 != 0)});
  D().AdicionarMensagem("A", TVetorInt{5}, "a // b //");
  OutcomeDeck::TOutcomeBay& s = Estacao("A");
  s.BarraControle().SelecionarFerramenta("optFlutuante");

  testsupport::RandomUser usuario("results", testsupport::RandomUserSettings::FromEnvironment(3000, 40));
  int id = 20;
  usuario.AddCommand("AdicionarItemHistorico", [&] {
    ++id;
    D().AdicionarItemHistorico("A", TVetorSolucaoItem{Solucao(id, id * 0.5, 9 - id, id % 2 == 0)});
  });
  usuario.AddCommand("AdicionarMensagem", [&] { D().AdicionarMensagem("A", TVetorInt{5, 7}, "c // d //"); });
  usuario.AddCommand("GraficoAtualizado", [&] { D().GraficoAtualizado("A", id % 2 ? "g1" : "g2"); });
  usuario.AddCommand("OcultarJanelaEdicao", [&] { D().OcultarJanelaEdicao(); });
  int espera = 0;
  usuario.WhenNoModalWindow([&] {
    if (s.JanelaPropriedade().Showing() || s.Setup() == optFlutuante) return false;
    if (espera > 0) return --espera, false;
    espera = 50;
    s.BarraControle().SelecionarFerramenta("optFlutuante");
    return true;
  });
  usuario.Run(*form);
  EXPECT_GT(usuario.EventsDone(), 0);
}

}  // namespace

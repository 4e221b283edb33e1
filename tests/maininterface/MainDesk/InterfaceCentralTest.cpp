// The central area with the real FlowBoard, TextPad and OutcomeDeck from the program folder, off
// screen: the tool palette and the routing of verbs, the views, each discipline's history columns
// as OutcomeDeck reads them back, the results area's charts (PlotPlane, and a chart that records
// its calls), runs, bad chart items, the project text, and the gallery's MainDesk pictures.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "framework/clPropriedades.h"
#include "framework/controls/ContagemPinturas.h"
#include "framework/RttiRegistro.h"
#include "framework/tpGrafico.h"
#include "maininterface/MainDesk/clBlocosProjeto.h"
#include "table/types/tpGridSheet.h"
#include "tests/maininterface/support/CentralTeste.h"
#include "tests/support/AlertResponder.h"

namespace {

using namespace maindeskteste;
using namespace MainDesk;
using namespace tpGridSheet;

class InterfaceCentralTeste : public CentralTeste {
 protected:
  // The columns of a tab's history as the station exports them: its second record block.
  TArrayColuna Colunas(const std::string& pIDAba) {
    const TVetorStr dados = C().ProcessaComando(TMatrizStr{{"GetResultados", pIDAba}});
    TVetorStr registros;
    int profundidade = 0, bloco = 0;
    for (const std::string& linha : dados) {
      if (profundidade == 0 && linha == "<Record>") {
        ++bloco;
        profundidade = 1;
        continue;
      }
      if (linha == "<Record>") ++profundidade;
      if (linha == "</Record>" && --profundidade == 0) continue;
      if (bloco == 2) registros.Append(linha);
    }
    TArrayColuna colunas;
    if (registros.Length() > 0) TMegaValue("tpGridSheet.TColuna").ImportarArray(colunas, registros);
    return colunas;
  }
  // What a recording chart of the results area was asked, in order.
  Linhas Registro(int nGrafico) { return Textos(R().GetGrafico(nGrafico)->ExportarConteudo()); }
  // The last two lines a recording chart recorded.
  Linhas Ultimas(int nGrafico) {
    const Linhas r = Registro(nGrafico);
    return r.size() < 2 ? r : Linhas(r.end() - 2, r.end());
  }
  static TDisciplina DisciplinaComGraficos(const std::vector<TSetupItem>& pGraficos) {
    TDisciplina d;
    d.Variaveis.AdicionarItem(Variavel("VariavelComum", "x", "0.01"));
    d.Objetivo.Append(TSaida{0, 1, ItemDescrito("Objetivo", "f")});
    for (const TSetupItem& g : pGraficos) d.Grafico.AdicionarItem(g);
    return d;
  }
  static TSetupItem Registrador() { return ItemGrafico("Testes", "GraficoRegistro.dll"); }
  // A PlotPlane node as the user sets it in a study: f against x, fed by the optimiser's new
  // analyses.
  static TSetupItem GraficoDoEstudo() {
    TSetupItem item = ItemGrafico("Grafico", "PlotPlane.dll");
    const TVetorEixo eixos{GerarEixo("Eixo0", "x", "VariavelComum 1", 0, 11, false, false, false),
                           GerarEixo("Eixo1", "f", "Objetivo 1", 0, 121, false, false, false)};
    TSerie serie = GerarSerie("Serie0", "f");
    serie.nSerie = "AnaliseNova";
    item.SetPropriedadeValor("Eixos", TMegaValue(rtti::TypeInfo<TEixo>()->NomeQualificado).ExportarArray(eixos));
    item.SetPropriedadeValor("Series", TMegaValue(rtti::TypeInfo<TSerie>()->NomeQualificado).ExportarArray(TVetorSerie{serie}));
    return item;
  }
};

const Linhas kPastas = {"Basico", "Processo", "Solver", "DOE", "Otimizador", "Surface", "Grafico"};

TEST_F(InterfaceCentralTeste, ThePaletteComesFromTheSevenFoldersAndVerbsGoToTheFlowchartOrTheResults) {
  EXPECT_EQ(Textos(PastasFerramentas()), kPastas);
  const TMatrizStr regras = RegrasLigacao();
  ASSERT_EQ(regras.Length(), 2);
  EXPECT_EQ(Textos(regras[0]), (Linhas{"AdicionarLigacao", "Acelerador", "Solver", "ligVertical"}));
  EXPECT_EQ(Textos(regras[1]), (Linhas{"AdicionarLigacao", "DOE", "Otimizador", "ligHorizontal"}));

  int lidos = 0;
  C().fOnLendoAdmin = [&](int, int) { ++lidos; };
  C().ConstruirFluxograma();
  // FlowBoard registered the tools it found in exactly those folders, folder by folder.
  Linhas pastas;
  const TSetupGlobal tipos = C().GetTiposControle();
  for (int i = 0; i < tipos.GetTotalItens(); ++i) {
    const std::string pasta = tipos.GetItem(i).GetPropriedadeValorItem("FolderDLL", 0);
    if (std::find(pastas.begin(), pastas.end(), pasta) == pastas.end()) pastas.push_back(pasta);
  }
  EXPECT_EQ(pastas, kPastas);
  EXPECT_GT(lidos, 0);

  // A drawing verb reaches the flowchart's tab "Entrada"; the results' verbs answer empty
  // while there are no results.
  C().ProcessaComando(TMatrizStr{{"AdicionarControle"}, {"Disciplina"}, {"460"}, {"120"}});
  C().ProcessaComando(TMatrizStr{{"AdicionarControle"}, {"VariavelComum"}, {"200"}, {"240"}});
  EXPECT_EQ(C().GetDadosControles().GetTotalItens(), 2);
  EXPECT_EQ(C().GetNumberAcoesDesfazer(kAbaEntrada), 2);
  C().DesfazerAcao(kAbaEntrada);
  EXPECT_EQ(C().GetDadosControles().GetTotalItens(), 1);
  C().RefazerAcao(kAbaEntrada);
  EXPECT_EQ(C().GetDadosControles().GetTotalItens(), 2);
  EXPECT_TRUE(C().ProcessaComando(TMatrizStr{{"GetResultados", "Disciplina0"}}).Empty());
  EXPECT_TRUE(C().ProcessaComando(TMatrizStr{{"GetLogGlobal", "Disciplina0"}}).Empty());

  // With results, the history comes from the station.
  C().HabilitarResultados(Problema(DisciplinaComGraficos({})));
  C().AdicionarItemHistorico("Disciplina0", Solucoes(1, 3));
  EXPECT_FALSE(C().ProcessaComando(TMatrizStr{{"GetResultados", "Disciplina0"}}).Empty());
  C().LogAdicionarMensagem("Disciplina0", TVetorInt(), "Mensagem de teste");
  const Linhas log = Textos(C().ProcessaComando(TMatrizStr{{"GetLogGlobal", "Disciplina0"}}));
  EXPECT_TRUE(std::any_of(log.begin(), log.end(),
                          [](const std::string& l) { return l.find("Mensagem de teste") != std::string::npos; }));
  C().Selecionar(kViewFluxograma);
  testsupport::SaveScreen(*form, "MainDesk", "central-flowchart");
}

TEST_F(InterfaceCentralTeste, OneViewShowsAtATimeAndAnUnknownOneHidesAll) {
  EXPECT_EQ(C().GetTotalItensHistorico("Disciplina0"), -1);
  EXPECT_FALSE(C().ExisteResultados("Disciplina0"));
  EXPECT_TRUE(C().CanEncerrarPrograma());
  AbaEntrada();
  C().CriarInterfaceProblema();
  ASSERT_NE(C().InterfaceResultados, nullptr);
  EXPECT_EQ(C().getAbaSelecionada(), kViewFluxograma);
  const struct {
    const char* vista;
    bool fluxograma, editor, resultados;
    const char* selecionada;
  } casos[] = {{"Input", false, true, false, "Input"},
               {"Output", false, false, true, "Output"},
               {"Fluxograma", true, false, false, "Fluxograma"},
               {"Outra", false, false, false, "Fluxograma"}};
  for (const auto& c : casos) {
    C().Selecionar(c.vista);
    EXPECT_EQ(C().Fluxograma().getVisivel(), c.fluxograma) << c.vista;
    EXPECT_EQ(C().Editor().Visivel(), c.editor) << c.vista;
    EXPECT_EQ(R().Visivel(), c.resultados) << c.vista;
    EXPECT_EQ(C().getAbaSelecionada(), c.selecionada) << c.vista;
  }
  // A lock of the area locks its three children and the station.
  C().SetTravado(true);
  EXPECT_TRUE(C().Editor().Travado());
  EXPECT_TRUE(R().Travado());
  EXPECT_TRUE(R().Estacao().Travado());
  C().SetTravado(false);
  EXPECT_FALSE(R().Estacao().Travado());
  // A special edit asked for by the results shows the flowchart while it lasts, then the results.
  C().Selecionar(kViewOutput);
  EXPECT_EQ(R().fOnEditarEspecial("Nenhum", "valor"), "valor");  // the flowchart keeps a value it cannot edit
  EXPECT_EQ(C().getAbaSelecionada(), kViewOutput);
  C().FecharProblema();
  EXPECT_EQ(C().InterfaceResultados, nullptr);
  EXPECT_FALSE(C().Visivel());
}

// A host may ask about a tab at any time: with a project open the results area exists before any
// run has made a tab, and a question about a tab it has not made answers empty without a box
// (the test's alert service fails on any box).
TEST_F(InterfaceCentralTeste, QuestionsAboutATabNoRunHasMadeAnswerEmptyWithoutABox) {
  const auto semResposta = [&](const std::string& pIDAba) {
    EXPECT_EQ(C().GetTotalItensHistorico(pIDAba), -1) << pIDAba;
    EXPECT_FALSE(C().ExisteResultados(pIDAba)) << pIDAba;
    for (const char* verbo : {"GetResultados", "GetLogGlobal"})
      EXPECT_TRUE(C().ProcessaComando(TMatrizStr{{verbo, pIDAba}}).Empty()) << verbo << " " << pIDAba;
  };
  C().CriarInterfaceProblema();
  ASSERT_NE(C().InterfaceResultados, nullptr);
  semResposta("Disciplina0");

  // A run makes "Disciplina0" only; a new project empties the results area and its tabs.
  C().ProcessoIniciado(false, Problema(DisciplinaComGraficos({})));
  C().AdicionarItemHistorico("Disciplina0", Solucoes(1, 2));
  EXPECT_EQ(C().GetTotalItensHistorico("Disciplina0"), 2);
  EXPECT_TRUE(C().ExisteResultados("Disciplina0"));
  EXPECT_FALSE(C().ProcessaComando(TMatrizStr{{"GetLogGlobal", "Disciplina0"}}).Empty());
  semResposta("Disciplina1");
  C().ProcessoFinalizado(false);
  C().CriarInterfaceProblema();
  semResposta("Disciplina0");
  EXPECT_TRUE(testsupport::Alerts().Shown().empty());
}

TEST_F(InterfaceCentralTeste, EachDisciplineGetsItsHistoryColumnsOnItsOwnTab) {
  TDisciplina d;
  d.Variaveis.AdicionarItem(Variavel("VariavelComum", "a", "0.01"));
  d.Variaveis.AdicionarItem(Variavel("VariavelRelativa", "b", "0.5"));
  d.Variaveis.AdicionarItem(Variavel("VariavelComum", "c", "1"));
  TProblema p = Problema(d);
  TDisciplina segunda;
  segunda.Parametro.AdicionarItem(ItemDescrito("Parametro", "k"));
  segunda.AtributoPassagem.AdicionarItem(ItemDescrito("AtributoPassagem", "y"));
  segunda.AtributoMonitorado.AdicionarItem(ItemDescrito("AtributoMonitorado", "m"));
  segunda.Restricao.Append(TSaida{0, 1, ItemDescrito("Restricao", "r")});
  segunda.Objetivo.Append(TSaida{0, 1, ItemDescrito("Objetivo", "g")});
  p.D.Append(segunda);
  C().HabilitarResultados(p);

  const struct {
    const char *id, *texto;
    TGridSheetTipo tipo;
    int precisao;
    bool livre, secundaria, oculta;
  } primeira[] = {
      {"ID", "ID", tpTab_Inteiro, 0, false, false, false},
      {"X1", "a", tpTab_Numero, 2, true, false, false},
      {"X3", "c", tpTab_Numero, 0, true, false, false},
      {"V2", "b", tpTab_Numero, 1, true, true, false},
      {"W2", "b (Final)", tpTab_Numero, 1, true, false, false},
      {"Viável", "Viável", tpTab_Boolean, 2, true, false, false},
      {"Erro", "Erro", tpTab_Boolean, 2, true, false, false},
      {"Descartada", "Descartada", tpTab_Boolean, 2, true, true, false},
      {"Ótimo", "Ótimo", tpTab_Boolean, 2, true, false, true},
      {"NivelInviabilidade", "Nivel de Inviabilidade", tpTab_Numero, 3, true, true, false},
      {"Tag", "Tag", tpTab_Texto, 2, true, true, false},
  };
  const TArrayColuna colunas = Colunas("Disciplina0");
  ASSERT_EQ(colunas.Length(), int(std::size(primeira)));
  for (int i = 0; i < colunas.Length(); ++i) {
    const auto& e = primeira[i];
    const TColuna& c = colunas[i];
    EXPECT_EQ(c.ID, e.id);
    EXPECT_EQ(c.Texto, e.texto) << e.id;
    EXPECT_EQ(c.Tipo, e.tipo) << e.id;
    EXPECT_EQ(c.Precisao, e.precisao) << e.id;
    EXPECT_EQ(c.Ocultavel, e.livre) << e.id;
    EXPECT_EQ(c.Filtravel, e.livre) << e.id;
    EXPECT_EQ(c.Secundaria, e.secundaria) << e.id;
    EXPECT_EQ(c.Ocultada, e.oculta) << e.id;
    EXPECT_EQ(c.Alinhamento, alCentro) << e.id;
  }

  // The second discipline is prepared on "Disciplina1", where its columns and logs land.
  Linhas ids;
  for (const TColuna& c : Colunas("Disciplina1")) ids.push_back(c.ID);
  EXPECT_EQ(ids, (Linhas{"ID", "K1", "Y1", "M1", "R1", "G1", "Viável", "Erro", "Descartada", "Ótimo",
                         "NivelInviabilidade", "Tag"}));
  bool ySecundaria = false;
  for (const TColuna& c : Colunas("Disciplina1")) ySecundaria |= c.ID == "Y1" && c.Secundaria;
  EXPECT_TRUE(ySecundaria);
  // Both tabs hold the logs "Global" and "Algoritmo".
  for (const char* aba : {"Disciplina0", "Disciplina1"}) {
    const Linhas journal = Textos(R().ExportarLogs());
    EXPECT_NE(std::find(journal.begin(), journal.end(), std::string("<TaskJournal = ") + aba + ">"), journal.end());
  }
  C().Selecionar(kViewOutput);
  testsupport::SaveScreen(*form, "MainDesk", "results-columns");
}

// Building the results paints a fixed number of times whatever the number of history columns:
// a table painted for each column added made a large study's opening cost the square of its size.
TEST_F(InterfaceCentralTeste, BuildingTheResultsPaintsAsOftenForManyColumnsAsForFew) {
  form->Show();  // out of sight every control only owes its painting
  C().Selecionar(kViewOutput);
  long pinturas[2] = {};
  for (int k = 0; k < 2; ++k) {
    TDisciplina d;
    for (int i = 0; i < (k == 0 ? 2 : 60); ++i) {
      d.Variaveis.AdicionarItem(Variavel("VariavelComum", "x" + std::to_string(i), "0.01"));
      d.AtributoPassagem.AdicionarItem(ItemDescrito("AtributoPassagem", "y" + std::to_string(i)));
    }
    const long antes = PinturasDeControles();
    C().HabilitarResultados(Problema(d));
    pinturas[k] = PinturasDeControles() - antes;
    ASSERT_EQ(Colunas("Disciplina0").Length(), k == 0 ? 11 : 127);
  }
  EXPECT_EQ(pinturas[1], pinturas[0]);
}

TEST_F(InterfaceCentralTeste, PreparingADisciplineAddsItsTabAndItsChartsInOrder) {
  C().CriarInterfaceProblema();
  TDisciplina d = DisciplinaComGraficos({});
  for (int i = 0; i < 3; ++i) d.Grafico.AdicionarItem(ItemGrafico("Grafico", "PlotPlane.dll"));
  R().PrepararOtimizacao(d, 2);
  EXPECT_EQ(R().GetTotalItensHistorico("Disciplina2"), 0);
  ASSERT_EQ(R().TotalGraficos(), 3);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(R().GetGrafico(i)->ID, "G" + std::to_string(i));

  // The chart blocks, one per chart in order, each between its tags.
  Linhas aberturas;
  const Linhas texto = Textos(R().ExportarGraficos());
  for (const std::string& l : texto)
    if (l.rfind("<Grafico = ", 0) == 0 || l.rfind("</Grafico = ", 0) == 0) aberturas.push_back(l);
  EXPECT_EQ(aberturas, (Linhas{"<Grafico = G0>", "</Grafico = G0>", "<Grafico = G1>", "</Grafico = G1>",
                               "<Grafico = G2>", "</Grafico = G2>"}));

  R().SelecionarItem("Disciplina2", "Graficos");

  // A run of a discipline with two such charts, for the gallery.
  TDisciplina comDados = DisciplinaComGraficos({GraficoDoEstudo(), GraficoDoEstudo()});
  comDados.AtributoObjetivo.AdicionarItem(ItemDescrito("Objetivo", "f"));  // names the objective's column
  ResponderParametros(comDados);
  C().ProcessoIniciado(false, Problema(comDados));
  C().AdicionarItemHistorico("Disciplina0", Solucoes(1, 12));
  C().PlotarGrafico("Disciplina0", "AnaliseNova", Solucoes(1, 12));
  C().ProcessoFinalizado(false);
  EXPECT_EQ(C().GetTotalItensHistorico("Disciplina0"), 12);
  C().Selecionar(kViewOutput);
  testsupport::ProcessEventsFor(50);
  testsupport::SaveScreen(*form, "MainDesk", "results");
  R().SelecionarItem("Disciplina0", "Graficos");
  testsupport::ProcessEventsFor(50);
  testsupport::SaveScreen(*form, "MainDesk", "results-charts");
}

TEST_F(InterfaceCentralTeste, ARunSetsEveryChartsDelayAndHighlightingAndItsEndResetsThem) {
  const TProblema p = Problema(DisciplinaComGraficos({Registrador(), Registrador()}));
  C().ProcessoIniciado(false, p);
  ASSERT_EQ(R().TotalGraficos(), 2);
  const std::string atraso = "Acao " + std::to_string(int(stDelayUpdateTela)) + " []";
  const std::string destaque = "Acao " + std::to_string(int(stDestacarDadosMouse)) + " []";
  for (int g = 0; g < 2; ++g) {
    EXPECT_EQ(Registro(g)[0], "Iniciar GraficoRegistro");
    EXPECT_EQ(Registro(g)[1], "PrepararGrafico G" + std::to_string(g));
    EXPECT_EQ(Ultimas(g), (Linhas{atraso + " 1500", destaque + " False"})) << g;
  }
  C().ProcessoFinalizado(false);
  for (int g = 0; g < 2; ++g) EXPECT_EQ(Ultimas(g), (Linhas{atraso + " 0", destaque + " True"})) << g;

  // Data and formats reach the charts: DoeDone every chart, FormatarGrafico the one named.
  C().DoeDone("Disciplina0", Solucoes(1, 3));
  const std::string substituir = "Acao " + std::to_string(int(acSerieSubstituirDadosGrupo)) + " AnaliseNova 3";
  for (int g = 0; g < 2; ++g) EXPECT_EQ(Registro(g).back(), substituir) << g;
  TSetupItem formato;
  formato.ID = "Formato";
  C().FormatarGrafico("Disciplina0", "G1", formato);
  C().FormatarGrafico("Disciplina0", "G9", formato);
  EXPECT_EQ(Registro(0).back(), substituir);
  EXPECT_EQ(Registro(1).back(), "FormatarGrafico item Formato");

  // A resume finds the results as the run left them; a non-analytic run leaves the charts be.
  TProblema comSolver = p;
  comSolver.D[0].Aplicativo.AdicionarItem("EvalFormula");
  const std::size_t antes = Registro(0).size();
  C().ProcessoIniciado(true, comSolver);
  EXPECT_EQ(Registro(0).size(), antes);
  EXPECT_EQ(R().TotalGraficos(), 2);
}

// Charts plotted while the station shows its history skip their paints; showing the charts page
// plots each of them again (a hidden chart would keep the picture of its empty start).
TEST_F(InterfaceCentralTeste, ShowingTheChartsPagePlotsEveryChartAgain) {
  C().ProcessoIniciado(false, Problema(DisciplinaComGraficos({Registrador(), Registrador()})));
  C().PlotarGrafico("Disciplina0", "SolucaoAtual", Solucoes(1, 3));
  C().ProcessoFinalizado(false);
  const std::string plotar = "Acao " + std::to_string(int(acPlotar)) + " []";
  for (int g = 0; g < 2; ++g) EXPECT_NE(Registro(g).back(), plotar) << g;
  R().SelecionarItem("Disciplina0", "Graficos");
  for (int g = 0; g < 2; ++g) EXPECT_EQ(Registro(g).back(), plotar) << g;
}

TEST_F(InterfaceCentralTeste, AChartsSettingsChangedInTheStationAreReportedAndApplied) {
  C().ProcessoIniciado(false, Problema(DisciplinaComGraficos({Registrador(), Registrador()})));
  Linhas relatados;
  R().fOnAtualizarSetupGrafico = [&](const std::string& a, const std::string& g, const std::string& p,
                                     const TVetorStr& d) {
    relatados.push_back(a + " " + g + " " + p + (d.Empty() ? " vazio" : " " + d[0]));
  };
  TSetupData dados;
  dados.Eixos.Append(TEixo{});
  dados.Barras.Append(TBarra{});
  dados.Formatacao.Append(TFormatacao{});
  R().Estacao().fOnModificarGrafico("Disciplina7", "G1", dados);
  // No parts: their line is left out; every array as record text.
  EXPECT_EQ(relatados, (Linhas{"Disciplina7 G1 Eixos <Record>", "Disciplina7 G1 Series vazio",
                               "Disciplina7 G1 Barras <Record>", "Disciplina7 G1 Formatacao <Record>"}));
  EXPECT_EQ(Registro(1).back(), "FormatarGrafico dados");
  EXPECT_NE(Registro(0).back(), "FormatarGrafico dados");
  relatados.clear();
  R().Estacao().fOnModificarGrafico("Disciplina0", "G5", dados);
  EXPECT_EQ(relatados.size(), 4u);
}

// A resume whose results are gone (never made, or emptied since the stopped run, as a changed
// model empties them before the host offers the resume again) builds them as a fresh run does:
// its designs went to a tab the results no longer had, each batch an internal-error box.
TEST_F(InterfaceCentralTeste, AResumeWithoutResultsBuildsThemAndAnEndWithoutThemDoesNothing) {
  for (const bool esvaziados : {false, true}) {
    SCOPED_TRACE(esvaziados ? "results emptied" : "no results");
    if (esvaziados) {
      C().ProcessoIniciado(false, Problema(DisciplinaComGraficos({Registrador()})));
      C().AdicionarItemHistorico("Disciplina0", Solucoes(1, 2));
      C().ProcessoFinalizado(true);
      C().CriarInterfaceProblema();
      ASSERT_NE(C().InterfaceResultados, nullptr);
    } else {
      C().ProcessoFinalizado(true);
      EXPECT_EQ(C().InterfaceResultados, nullptr);
    }
    C().ProcessoIniciado(true, Problema(DisciplinaComGraficos({Registrador()})));
    ASSERT_NE(C().InterfaceResultados, nullptr);
    EXPECT_EQ(C().GetTotalItensHistorico("Disciplina0"), 0);
    EXPECT_EQ(R().TotalGraficos(), 1);
    C().AdicionarItemHistorico("Disciplina0", Solucoes(1, 4));
    EXPECT_EQ(C().GetTotalItensHistorico("Disciplina0"), 4);
    EXPECT_TRUE(C().ExisteResultados("Disciplina0"));
    C().ProcessoFinalizado(false);
  }
  EXPECT_TRUE(testsupport::Alerts().Shown().empty());
}

TEST_F(InterfaceCentralTeste, AChartItemOutsideTheProgramFolderOrMissingIsReportedAndSkipped) {
  const TProblema p = Problema(DisciplinaComGraficos(
      {Registrador(), ItemBiblioteca("..", "x.dll"), ItemBiblioteca("Grafico", "Nada.dll"), Registrador()}));
  testsupport::Alerts().Expect();
  testsupport::Alerts().Expect();
  C().ProcessoIniciado(false, p);
  const auto& mostrados = testsupport::Alerts().Shown();
  ASSERT_EQ(mostrados.size(), 2u);
  for (const auto& m : mostrados) EXPECT_NE(m.text.find(" não foi lida corretamente"), std::string::npos) << m.text;
  EXPECT_NE(mostrados[0].text.find("x.dll"), std::string::npos);
  EXPECT_NE(mostrados[1].text.find("Nada.dll"), std::string::npos);
  testsupport::Alerts().Clear();
  // The two good charts keep the IDs of their items; the run goes on.
  ASSERT_EQ(R().TotalGraficos(), 2);
  EXPECT_EQ(R().GetGrafico(0)->ID, "G0");
  EXPECT_EQ(R().GetGrafico(1)->ID, "G3");
  C().AdicionarItemHistorico("Disciplina0", Solucoes(1, 5));
  C().PlotarGrafico("Disciplina0", "AnaliseNova", Solucoes(1, 5));
  C().ProcessoFinalizado(false);
  EXPECT_EQ(C().GetTotalItensHistorico("Disciplina0"), 5);
  EXPECT_EQ(Registro(1)[Registro(1).size() - 3], "PlotarGrafico AnaliseNova 5");
}

TEST_F(InterfaceCentralTeste, TheProjectTextCarriesEveryBlockBackToItsOwner) {
  C().ConstruirFluxograma();
  C().ProcessaComando(TMatrizStr{{"AdicionarControle"}, {"Disciplina"}, {"460"}, {"120"}});
  const TProblema p = Problema(DisciplinaComGraficos({Registrador(), Registrador()}));
  C().ProcessoIniciado(false, p);
  C().AdicionarItemHistorico("Disciplina0", Solucoes(1, 6));
  C().ProcessoFinalizado(false);
  const TVetorStr texto = C().ExportarProblema();

  // Flowchart, history, charts, run log, in that order.
  Linhas tags;
  for (const std::string& l : texto)
    if (l.rfind("</", 0) == 0 && TipoFimBloco(l) != tbNenhum) tags.push_back(l);
  EXPECT_EQ(tags, (Linhas{"</Fluxograma = Entrada>", "</Historico = Disciplina0>", "</Grafico = G0>",
                          "</Grafico = G1>", "</TaskJournal = Disciplina0>"}));

  // Read into a second central area as the desk does: flowchart, results rebuilt, then the rest.
  TInterfaceCentral outra(form.get(), 0, 0, 1000, 646);
  outra.ConstruirFluxograma();
  outra.ImportarProblema(texto, rdHistoricos);  // without results: nothing to hand over
  outra.ImportarProblema(texto, rdFluxogramas);
  EXPECT_EQ(outra.GetDadosControles().GetTotalItens(), 1);
  outra.HabilitarResultados(p);
  for (TReadItem passo : {rdHistoricos, rdGraficos, rdLog}) outra.ImportarProblema(texto, passo);
  EXPECT_EQ(outra.GetTotalItensHistorico("Disciplina0"), 6);
  for (int g = 0; g < 2; ++g) {
    const Linhas r = Textos(outra.InterfaceResultados->GetGrafico(g)->ExportarConteudo());
    EXPECT_EQ(r.back().rfind("ImportarConteudo ", 0), 0u) << g;
  }
  const TVetorStr denovo = outra.ExportarProblema();
  auto bloco = [](const TVetorStr& t, const std::string& tag) {
    Linhas b;
    bool dentro = false;
    for (const std::string& l : t) {
      if (l == "<" + tag + ">") dentro = true;
      if (dentro) b.push_back(l);
      if (l == "</" + tag + ">") break;
    }
    return b;
  };
  EXPECT_EQ(bloco(denovo, "Historico = Disciplina0"), bloco(texto, "Historico = Disciplina0"));
  EXPECT_EQ(bloco(denovo, "Fluxograma = Entrada"), bloco(texto, "Fluxograma = Entrada"));
}

TEST_F(InterfaceCentralTeste, ImportedChartBlocksFindTheirChartByTheOpeningLine) {
  C().CriarInterfaceProblema();
  R().PrepararOtimizacao(DisciplinaComGraficos({Registrador(), Registrador()}), 0);
  R().PrepararOtimizacao(DisciplinaComGraficos({Registrador()}), 1);
  ASSERT_EQ(R().TotalGraficos(), 3);
  R().ImportarGrafico(TVetorStr{"<grafico = G1>", "linha", "</Grafico = G1>"});
  R().ImportarGrafico(TVetorStr{"<Grafico = G0>", "a", "b", "</Grafico = G0>"});
  R().ImportarGrafico(TVetorStr{"<Grafico = G7>", "x", "</Grafico = G7>"});
  R().ImportarGrafico(TVetorStr());
  EXPECT_EQ(Registro(0).back(), "ImportarConteudo 2 a");  // the first discipline's G0
  EXPECT_EQ(Registro(1).back(), "ImportarConteudo 1 linha");
  EXPECT_EQ(Registro(2).back(), "PrepararGrafico G0");
}

TEST_F(InterfaceCentralTeste, TheStudyTextIsAReadOnlyTabThatAChangedModelKeeps) {
  C().ConstruirFluxograma();
  int modificado = 0;
  Linhas externos;
  C().fOnArquivoModificado = [&] { ++modificado; };
  C().fOnAdicionarArquivoExterno = [&](const std::string& a, const std::string& id) { externos.push_back(a + "|" + id); };
  C().AdicionarArquivo("Texto", "Texto", TVetorStr{"[Disciplina]", "// o estudo", "Variaveis = 2", "[Fim]"}, true);
  C().ConfiguracaoPadraoOpt("Texto");
  C().AdicionarArquivo("Outro", "Outro", TVetorStr{"<Valor 1>"}, true);
  C().ConfiguracaoPadraoEntrada("Outro");
  EXPECT_TRUE(C().IsAberto("Texto"));
  EXPECT_TRUE(C().IsAberto("Outro"));
  C().Selecionar(kViewInput);
  C().Editor().SelecionarArquivo("Texto");
  testsupport::SaveScreen(*form, "MainDesk", "central-text");

  // The model names no external file: its tabs close, the study text stays.
  C().ProblemaModificado();
  EXPECT_TRUE(C().IsAberto("Texto"));
  EXPECT_FALSE(C().IsAberto("Outro"));
  EXPECT_EQ(modificado, 1);
  EXPECT_TRUE(externos.empty());
  EXPECT_EQ(C().GeraHint("Texto", 9), "2");
}

}  // namespace

// The plot area's model: hiding by ID, clearing and resetting, the operations on series found by
// ID, settings read from a settings item (also when cut short) and the published names.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/clPropriedades.h"
#include "tests/charts/engine/AreaGraficaFixture.h"

using namespace platform;
using testsupport::AreaGraficaTest;

namespace {

// The ID doubles as the description, so a test that needs to tell two series with one ID apart has
// to change Descricao afterwards.
TSerie SerieCom(const std::string& id, const TCubo& valores) {
  TSerie s = GerarSerie(id, id);
  s.Valores = valores;
  return s;
}

}  // namespace

TEST_F(AreaGraficaTest, OcultarItemHidesEveryKindWithTheIdAndIgnoresUnknownIds) {
  area->AddSerie(GerarSerie("X", "serie"));
  area->AddSerie(GerarSerie("Y", "outra"));
  area->AddBarra(GerarBarra("X", "barra", 0xFF0000));
  TLimite limite;
  limite.ID = "L";
  area->AddLimite(limite);

  // One call has to reach both the series and the bar named X. Series Y and limit L stay visible,
  // so the match is by ID within each array and not by position.
  area->OcultarItem("X", true);
  EXPECT_TRUE(area->Serie[0].Ocultado);
  EXPECT_FALSE(area->Serie[1].Ocultado);
  EXPECT_TRUE(area->Barra[0].Ocultado);
  EXPECT_FALSE(area->Limite[0].Ocultado);

  area->OcultarItem("nada", true);  // no warning: the responder fails on any
  EXPECT_TRUE(testsupport::Alerts().Shown().empty());
  EXPECT_FALSE(area->Serie[1].Ocultado);
  EXPECT_FALSE(area->Limite[0].Ocultado);

  area->OcultarItem("X", false);
  EXPECT_FALSE(area->Serie[0].Ocultado);
  EXPECT_FALSE(area->Barra[0].Ocultado);
}

TEST_F(AreaGraficaTest, ResetarDadosKeepsTopologiesAndAxesLimparAreaClearsAxesAndLaysOut) {
  EXPECT_GE(registro.Reposicionamentos, 1);  // the constructor's clearing laid out already
  area->AdicionarEixo(EixoFixo("X", 0, 10));
  area->AddSerie("S", Cubo({Linhas({{1, 2}})}), "S");
  area->AddParte("P", 3, 255, "P");
  // The middle layer's 3 is read back after the reset, which shows that the topology kept its
  // content and not just its place in the array.
  area->AddTopologia(TVetorInt{2, 3, 1}, TVetorStr{"a", "b", "y"});
  area->AddFigura("figura.png");
  area->AddFluxograma();
  area->AddPontoExtra(Cubo({Linhas({{1, 1}})}), GerarMarca(true, bsSolid, 0, 0, msCirculo, 4));

  // Series, parts, extra points, pictures and flowcharts go, while topologies and axes stay. A
  // caller can therefore load new data without building the axes again.
  area->ResetarDados();
  EXPECT_TRUE(area->Serie.Empty());
  EXPECT_TRUE(area->Parte.Empty());
  EXPECT_TRUE(area->Conteudo[0].Pontos.Empty());
  EXPECT_TRUE(area->Conteudo[0].Figuras.Empty());
  EXPECT_TRUE(area->Conteudo[0].Fluxogramas.Empty());
  ASSERT_EQ(area->Conteudo[0].Topologias.Length(), 1);
  EXPECT_EQ(area->Conteudo[0].Topologias[0].Camadas[1], 3);
  EXPECT_EQ(area->Eixo.Length(), 1);

  // The counter runs on from the constructor, so only the difference is meaningful: LimparArea
  // must add exactly one layout.
  const int antes = registro.Reposicionamentos;
  area->LimparArea();
  EXPECT_TRUE(area->Eixo.Empty());
  EXPECT_EQ(registro.Reposicionamentos, antes + 1);
  // One content element remains after the clearing, because the rest of the code goes on indexing
  // Conteudo[0].
  EXPECT_EQ(area->Conteudo.Length(), 1);
}

// A group's data replaced again and again (a run's history, growing or changed): every series of
// the group holds the values handed each time, in rows of its own that the caller's later writes
// do not reach.
TEST_F(AreaGraficaTest, ReplacingAGroupsDataKeepsACopyOfTheValuesHandedEachTime) {
  for (const char* id : {"A", "B"}) {
    TSerie s = GerarSerie(id, id);
    // The two series differ in ID and share only nSerie, which is the key the group operations
    // look for.
    s.nSerie = "G";
    area->AddSerie(s);
  }
  // The order of the entries matters, since each one is laid over the data left by the one before.
  // The second keeps two rows and adds {3, 9}, the third turns {2, 4} into {2, 5}, and the last
  // shrinks four rows to one, so no old row may be left behind.
  const std::vector<std::vector<std::vector<double>>> vezes = {
      {{1, 1}, {2, 4}},
      {{1, 1}, {2, 4}, {3, 9}},            // grown at its end
      {{1, 1}, {2, 5}, {3, 9}, {4, 16}},  // a row changed in the middle
      {{0, 7}},                            // shorter
  };
  for (const auto& vez : vezes) {
    TMatriz linhas;
    for (const auto& v : vez) linhas.Append(TVetor{v[0], v[1]});
    area->ReplaceSerieDadosGrupo("G", TCubo{linhas});
    // Had a series kept the caller's rows instead of its own, the comparison below would read -1
    // where it expects, for example, 4.
    for (int i = 0; i < linhas.Length(); ++i) linhas[i][1] = -1;  // the caller's rows written after
    for (int n = 0; n < 2; ++n) {
      ASSERT_EQ(area->Serie[n].Valores.Length(), 1);
      const TMatriz& guardadas = area->Serie[n].Valores[0];
      ASSERT_EQ(guardadas.Length(), int(vez.size()));
      for (int i = 0; i < guardadas.Length(); ++i)
        EXPECT_EQ((std::vector<double>{guardadas[i][0], guardadas[i][1]}), vez[std::size_t(i)])
            << "series " << n << ", row " << i;
    }
  }
}

// Charts handed the same data one after another (the graphs of one run's history) hold one copy
// of its rows between them; a row whose values differ is a copy of its own, and the caller's
// later writes reach none of them.
TEST_F(AreaGraficaTest, ChartsHandedTheSameDataShareOneCopyOfItsRows) {
  // A second chart on the same form, so that sharing is checked between two charts and not between
  // two series of one chart.
  testsupport::TGraficoTeste outra(form.get(), kLargura, kAltura, &registro);
  for (TAreaGrafica* a : {static_cast<TAreaGrafica*>(area.get()), static_cast<TAreaGrafica*>(&outra)}) {
    TSerie s = GerarSerie("A", "A");
    s.nSerie = "G";
    a->AddSerie(s);
  }
  using Entregar = void (TAreaGrafica::*)(const std::string&, const TCubo&);
  // Pointers to the two member functions let replacing and adding go through the same checks.
  for (Entregar entregar : {&TAreaGrafica::ReplaceSerieDadosGrupo, &TAreaGrafica::AddSerieDadosGrupo}) {
    // Both charts start each pass without data. Otherwise the second pass, which adds, would begin
    // with the rows the first pass left. The series themselves stay, as Serie[0] is read again
    // below.
    area->DelSerieDadosGrupo("G");
    outra.DelSerieDadosGrupo("G");
    TMatriz linhas = Linhas({{1, 1}, {2, 4}, {3, 9}});
    (area.get()->*entregar)("G", TCubo{linhas});
    // The whole row is exchanged between the two deliveries, so the charts get {2, 4} and {2, 5}
    // at index 1 and equal values at 0 and 2.
    linhas[1] = TVetor{2, 5};
    (outra.*entregar)("G", TCubo{linhas});
    for (int i = 0; i < linhas.Length(); ++i) linhas[i][1] = -1;
    // The references are taken only after both deliveries and anew in each pass, because a
    // delivery may replace the matrix they point into.
    const TMatriz& primeira = area->Serie[0].Valores[0];
    const TMatriz& segunda = outra.Serie[0].Valores[0];
    EXPECT_EQ(Valores(primeira[1]), (std::vector<double>{2, 4}));
    EXPECT_EQ(Valores(segunda[1]), (std::vector<double>{2, 5}));
    EXPECT_EQ(Valores(segunda[2]), (std::vector<double>{3, 9}));
    // SameBlock looks at the storage, so two separate rows with equal values would fail here. Rows
    // 0 and 2 must be shared, and row 1 must not.
    EXPECT_TRUE(primeira[0].SameBlock(segunda[0]));
    EXPECT_TRUE(primeira[2].SameBlock(segunda[2]));
    EXPECT_FALSE(primeira[1].SameBlock(segunda[1]));
  }
}

TEST_F(AreaGraficaTest, OperationsByIdReachEveryMatchOrTheFirstAndWarnOnUnknownIds) {
  area->AddSerie(SerieCom("S", Cubo({Linhas({{1, 1}})})));
  area->AddSerie(SerieCom("T", Cubo({Linhas({{2, 2}})})));
  area->AddSerie(SerieCom("S", Cubo({Linhas({{3, 3}})})));
  // Both series have the ID S, so the description is what tells which of them is left after the
  // removal.
  area->Serie[2].Descricao = "segunda S";

  // Replacing by ID reaches every match: the first values 1 and 3 both become 9, while T keeps its
  // 2.
  area->ReplaceSerieDadosID("S", Cubo({Linhas({{9, 8}})}));
  EXPECT_EQ(area->Serie[0].Valores[0][0][0], 9);
  EXPECT_EQ(area->Serie[1].Valores[0][0][0], 2);
  EXPECT_EQ(area->Serie[2].Valores[0][0][0], 9);

  // Removing by ID takes only the first match. The rest move down one place, T from index 1 to 0
  // and the second S from 2 to 1.
  area->RemoveSerie("S");
  ASSERT_EQ(area->Serie.Length(), 2);
  EXPECT_EQ(area->Serie[0].ID, "T");
  EXPECT_EQ(area->Serie[1].Descricao, "segunda S");

  // The answer must be queued before the call that raises the warning, since an alert nobody
  // expects fails the test.
  testsupport::Alerts().Expect(mrOk);
  area->RemoveSerie("nope");
  ASSERT_EQ(testsupport::Alerts().Shown().size(), 1u);
  EXPECT_EQ(testsupport::Alerts().Shown()[0].caption, "Erro de Programação");
  EXPECT_EQ(testsupport::Alerts().Shown()[0].text, "Erro de Programação: nope");
  EXPECT_EQ(area->Serie.Length(), 2);

  testsupport::Alerts().Expect(mrOk);
  area->RemoveEixo("nope");
  // Shown() keeps earlier alerts, so 2 stands for one from RemoveSerie and one from RemoveEixo.
  EXPECT_EQ(testsupport::Alerts().Shown().size(), 2u);

  // The silent ones: limits, groups and data by ID.
  area->RemoveLimite("nope");
  area->RemoveSerieGrupo("nope");
  area->DelSerieDadosID("nope");
  // No answer was queued for these three calls, and the count staying at 2 confirms that they
  // raise nothing on an unknown ID.
  EXPECT_EQ(testsupport::Alerts().Shown().size(), 2u);
  EXPECT_EQ(area->Serie.Length(), 2);
}

TEST_F(AreaGraficaTest, IndexArgumentsOutsideTheirArraysGiveTheEmptyAnswer) {
  area->AdicionarEixo(EixoFixo("X", 0, 1));
  EXPECT_EQ(area->GetEixoTitulo(0), "X");
  EXPECT_EQ(area->GetEixoTitulo(1), "");
  EXPECT_EQ(area->GetEixoTitulo(-1), "");
  EXPECT_EQ(area->GetValorCubo(TCubo{}, 0, 0, 0), 0);
  // The cube holds the single value 4, so index 3 lies outside it and the answer is 0, the same as
  // for an empty cube.
  EXPECT_EQ(area->GetValorCubo(Cubo({Linhas({{4}})}), 0, 3, 0), 0);
  EXPECT_FALSE(area->PontoNoLimiteEixo(TVetor{0}, 5));
  area->AddFluxograma();
  // Only flowchart 0 exists, so the box for 3 is dropped, as is the arrow for -1 below. The second
  // box names a valid flowchart but its start has one coordinate instead of two, which is refused
  // as well.
  area->AddCaixaTexto(3, "C", "texto", TVetor{0, 0}, TVetor{1, 1}, 0);
  area->AddCaixaTexto(0, "C", "texto", TVetor{0}, TVetor{1, 1}, 0);
  area->AddSetaP(-1, "P", TVetor{0, 0}, TVetor{1, 1}, stFim, "");
  EXPECT_TRUE(area->Conteudo[0].Fluxogramas[0].Caixas.Empty());
  EXPECT_TRUE(area->Conteudo[0].Fluxogramas[0].SetasP.Empty());
  area->AddCaixaTexto(0, "C", "texto", TVetor{2, 3}, TVetor{4, 5}, 0.5);
  // The stored point has a 0 in front of the coordinates given, so the 4 and 5 passed in are found
  // at indices 1 and 2.
  EXPECT_EQ(Valores(area->Conteudo[0].Fluxogramas[0].Caixas[0].Pf), (std::vector<double>{0, 4, 5}));
  area->ReplaceParteAllDados(TVetor{1, 2, 3});  // no parts: nothing to set
  EXPECT_TRUE(area->Parte.Empty());
}

TEST_F(AreaGraficaTest, AxisTitlesAskTheFeederOnlyWhenAutomaticAndAnswered) {
  TEixo manual = GerarEixo("X", "texto", "massa", 0, 1, false, false, false);
  manual.Titulo.AutoTexto = false;
  const TEixo automatico = GerarEixo("Y", "texto", "massa", 0, 1, false, false, false);  // AutoTexto True
  // An automatic title falls back to the axis's own text as long as no handler is set.
  EXPECT_EQ(area->GetEixoTitulo(automatico), "texto");  // nobody to ask
  area->fOnGetDescricaoParametro = [](const std::string& p) { return "Descrição de " + p; };
  EXPECT_EQ(area->GetEixoTitulo(manual), "texto");
  // The handler is asked with the axis's parameter name, massa, and its answer takes the place of
  // the text. The manual axis above keeps its text even with the handler present.
  EXPECT_EQ(area->GetEixoTitulo(automatico), "Descrição de massa");
  EXPECT_EQ(area->MaxHeightTituloEixos(TVetorEixo{}), 0);
  EXPECT_GT(area->MaxHeightTituloEixos(TVetorEixo{manual, automatico}), 0);
  // The width is measured on the title as resolved, so the longer answer of the handler makes the
  // automatic axis wider although both carry the same text.
  EXPECT_GT(area->WidthTitulo(automatico), area->WidthTitulo(manual));
  area->fOnGetDescricaoParametro = nullptr;
}

TEST_F(AreaGraficaTest, AllowRegressaoReachesPresentAndLaterSeries) {
  area->AddSerie(GerarSerie("A", "A"));
  // Switched off by hand first, so that the check after SetAllowRegressao can only pass if the
  // setter reaches series already present.
  area->Serie[0].Regressao.Permitida = false;
  area->SetAllowRegressao(true);
  EXPECT_TRUE(area->Serie[0].Regressao.Permitida);
  area->AddSerie("B", Cubo({Linhas({{1, 2}})}), "B");
  EXPECT_TRUE(area->Serie[1].Regressao.Permitida);
  // Permission is not the regression itself: a new series may have one, but none is added until
  // asked for.
  EXPECT_FALSE(area->Serie[1].Regressao.Adicionada);
  EXPECT_TRUE(area->Serie[1].DestacarPontos);
  // No formatting was loaded in this test, so white is the fallback colour.
  EXPECT_EQ(area->CorAreaInterna(), 0xFFFFFF);
}

namespace {

// A settings item with the record text of the arrays named; the others are missing.
TSetupItem ItemDeGrafico(const std::vector<std::string>& propriedades) {
  // Title, colour and limit get values of their own, so a test can tell loaded records from
  // defaults.
  TFormatacao formatacao = GerarFormatacao();
  formatacao.Titulo.Texto = "Grafico";
  formatacao.CorFundo = 0x00FFEE;
  TLimite limite;
  limite.ID = "L";
  limite.Valor = 0.5;
  limite.Tipo = ltHorizontal;
  TSetupItem item;
  item.ID = "PlotPlane";
  // The type name given to TMegaValue must match the element type of the vector exported. A name
  // outside the six would still add a property, with empty text.
  for (const std::string& id : propriedades) {
    TVetorStr texto;
    if (id == "Formatacao") texto = TMegaValue("tpGrafico.TFormatacao").ExportarArray(TVetorFormatacao{formatacao});
    if (id == "Eixos") texto = TMegaValue("tpGrafico.TEixo").ExportarArray(TVetorEixo{GerarEixoPadrao(0), GerarEixoPadrao(1)});
    if (id == "Series") texto = TMegaValue("tpGrafico.TSerie").ExportarArray(TVetorSerie{GerarSeriePadrao(0)});
    if (id == "Partes") texto = TMegaValue("tpGrafico.TParte").ExportarArray(TVetorParte{GerarPartePadrao(0)});
    if (id == "Barras") texto = TMegaValue("tpGrafico.TBarra").ExportarArray(TVetorBarra{GerarBarraPadrao(0)});
    if (id == "Limites") texto = TMegaValue("tpGrafico.TLimite").ExportarArray(TVetorLimite{limite});
    item.AdicionarPropriedade(id, id, texto, itTexto);
  }
  return item;
}

}  // namespace

TEST_F(AreaGraficaTest, AdicionarSetupReadsTheSixArraysAndLeavesMissingOnesEmpty) {
  area->AdicionarSetup(ItemDeGrafico({"Formatacao", "Eixos", "Series", "Partes", "Barras", "Limites"}));
  ASSERT_EQ(area->Formatacao.Length(), 1);
  EXPECT_EQ(area->GetTitulo(), "Grafico");
  EXPECT_EQ(area->CorAreaInterna(), 0x00FFEE);
  ASSERT_EQ(area->Eixo.Length(), 2);
  // IDs count from 0 and titles from 1, so the axis at index 1 is Eixo1 with the title Eixo 2. The
  // series follow the same pattern.
  EXPECT_EQ(area->Eixo[1].ID, "Eixo1");
  EXPECT_EQ(area->GetEixoTitulo(1), "Eixo 2");
  ASSERT_EQ(area->Serie.Length(), 1);
  EXPECT_EQ(area->Serie[0].Descricao, "Série 1");
  EXPECT_EQ(area->Parte.Length(), 1);
  ASSERT_EQ(area->Barra.Length(), 1);
  EXPECT_EQ(area->Barra[0].Cor, 0xFF0000);
  ASSERT_EQ(area->Limite.Length(), 1);
  EXPECT_EQ(area->Limite[0].Tipo, ltHorizontal);
  EXPECT_EQ(area->Limite[0].Valor, 0.5);

  // A second load replaces the first. The axes number 2 and not 4, and the arrays missing from
  // this item are emptied instead of keeping their earlier records.
  area->AdicionarSetup(ItemDeGrafico({"Eixos", "Barras"}));
  EXPECT_TRUE(area->Formatacao.Empty());
  EXPECT_EQ(area->Eixo.Length(), 2);
  EXPECT_TRUE(area->Serie.Empty());
  EXPECT_TRUE(area->Parte.Empty());
  EXPECT_EQ(area->Barra.Length(), 1);
  EXPECT_TRUE(area->Limite.Empty());
  EXPECT_EQ(area->GetTitulo(), "");
}

TEST_F(AreaGraficaTest, SeriesTextCutShortLoadsOnlyTheWholeRecords) {
  TSerie segunda = GerarSeriePadrao(1);
  TSetupItem item;
  const TVetorStr texto = TMegaValue("tpGrafico.TSerie").ExportarArray(TVetorSerie{GerarSeriePadrao(0), segunda});
  // The number of text lines the second record takes by itself. The longest cut is one line less
  // than this, so the first record stays whole at every cut.
  const int primeiraFim = TMegaValue("tpGrafico.TSerie").ExportarRecord(&segunda, "tpGrafico.TSerie").Length();
  // Cut at several places inside the second record, nested records included.
  for (int corte : {1, 5, primeiraFim / 2, primeiraFim - 1}) {
    TVetorStr cortado;
    for (int i = 0; i < texto.Length() - corte; ++i) cortado.Append(texto[i]);
    item.AdicionarPropriedade("Series", "Series", cortado, itTexto);
    area->AdicionarSetup(item);
    // Exactly one series means that the damaged record is dropped entirely, with no half-filled
    // series in its place.
    ASSERT_EQ(area->Serie.Length(), 1) << corte;
    EXPECT_EQ(area->Serie[0].ID, "Serie0");
    // The property is taken out so that the next round adds its text under a name that is free
    // again.
    item.RemoverPropriedade("Series");
  }
}

TEST_F(AreaGraficaTest, ModificarSetupChangesLooksOfCommonItemsAndKeepsData) {
  area->AddSerie("S", Cubo({Linhas({{1, 2}})}), "antes");
  area->AddParte("P", 7, 255, "parte");
  TSetupData setup;
  // The new series brings data of its own, {5, 5}, to show that only its looks are taken over: the
  // description changes and the value stays 1.
  TSerie nova = GerarSerie("S", "depois");
  nova.Valores = Cubo({Linhas({{5, 5}})});
  // The series extra has no counterpart in the chart and must not be added, so the length stays 1.
  setup.Series = TVetorSerie{nova, GerarSerie("extra", "extra")};
  TParte parte = GerarParte("P", "outra", 0xFF);
  parte.Valor = 99;
  setup.Partes = TVetorParte{parte};
  area->ModificarSetup(setup);
  ASSERT_EQ(area->Serie.Length(), 1);
  EXPECT_EQ(area->Serie[0].Descricao, "depois");
  EXPECT_EQ(area->Serie[0].Valores[0][0][0], 1);
  EXPECT_EQ(area->Parte[0].Descricao, "outra");
  EXPECT_EQ(area->Parte[0].Valor, 7);
}

TEST_F(AreaGraficaTest, EventsAndPropertiesArePublishedByName) {
  const std::vector<std::string> eventos = {
      "OnRePosicionarItens", "OnMouseDownDireito",     "OnZoomSelecionado",   "OnPlotarBase",
      "OnPlotarEixos",       "OnPlotarGrids",          "OnPlotarMarcas",      "OnPlotarValores",
      "OnPlotarTitulos",     "OnPlotarPontoDestacado", "OnGetIndexParametro", "OnGetDescricaoParametro",
      "OnVerificarPonto",    "OnGetSerieFiltrada"};
  // Names are looked up at run time, so the compiler does not notice a renamed or dropped
  // property. A null result here does.
  TClass classe = TAreaGrafica::ClassInfo();
  for (const std::string& nome : eventos) EXPECT_NE(classe->Propriedade(nome), nullptr) << nome;
  for (const char* nome : {"Plotar", "AllowRegressao", "BotaoEsquerdoInteracao", "DestacarDadosMouse"})
    EXPECT_NE(classe->Propriedade(nome), nullptr) << nome;
  EXPECT_EQ(area->ClassName(), "TAreaGrafica");

  // A plug-in hands its handlers and settings over by name.
  testsupport::TGraficoTeste fonte(form.get(), 100, 100, nullptr);
  int perguntas = 0;
  // The comma expression counts the question and then answers index 0.
  fonte.fOnGetIndexParametro = [&](std::string) { return ++perguntas, 0; };
  fonte.SetBotaoEsquerdoInteracao(beiZoom);
  // The handler and the plain setting are copied by different functions, both of which find the
  // property by its name.
  CopiarPropriedade(fonte, *area, "OnGetIndexParametro");
  CopiarValorPropriedade(fonte, *area, "BotaoEsquerdoInteracao");
  area->AdicionarEixo(EixoFixo("X", 0, 1));
  // Adding the axis lays the area out and paints it, which asks as well.
  perguntas = 0;
  EXPECT_EQ(area->GetIndexParametro(0), 0);
  EXPECT_EQ(perguntas, 1);
  EXPECT_EQ(area->BotaoEsquerdoInteracao(), beiZoom);
  // The copied handler holds a reference to the local perguntas, and the chart outlives this test
  // body, so it is dropped before the counter goes away.
  area->fOnGetIndexParametro = nullptr;
}

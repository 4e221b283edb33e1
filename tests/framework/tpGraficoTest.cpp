// The chart model: font text, action codes, builders, deep copies, arrays of records and the
// record text of every record.
#include "framework/tpGrafico.h"

#include <gtest/gtest.h>

#include "framework/Exceptions.h"
#include "framework/clPropriedades.h"

#include <cstring>
#include <string>
#include <vector>

using namespace platform;

namespace {

// One font setup and the exact text ExtrairFonte must give for it.
struct CasoFonte {
  const char* nome;
  int tamanho;
  TColor cor;
  TFontStyles estilos;
  const char* texto;
};

TEST(tpGrafico, ExtrairFonteWritesNameSizeColourAndTheStyleWords) {
  // Colours are written as signed decimal numbers, so clRed is 255 and the system colour
  // clWindowText comes out negative. The style words have a fixed order whatever order the flags
  // were combined in, as the Verdana row shows. Without styles the last semicolon is still
  // written.
  const CasoFonte casos[] = {
      {"Tahoma", 12, clRed, fsBold | fsItalic, "Tahoma;12;255;fsBold fsItalic"},
      {"Arial", 10, clBlack, 0, "Arial;10;0;"},
      {"Verdana", 8, clWindowText, fsStrikeOut | fsUnderline | fsBold, "Verdana;8;-16777208;fsBold fsUnderline fsStrikeout"},
  };
  for (const CasoFonte& caso : casos) {
    TFont fonte;
    fonte.SetName(caso.nome);
    fonte.SetSize(caso.tamanho);
    fonte.SetColor(caso.cor);
    fonte.SetStyle(caso.estilos);
    EXPECT_EQ(ExtrairFonte(fonte), caso.texto);
  }
}

// The arguments come as size, name, style, colour, but the text runs name, size, colour, style.
// The style is inserted as given, brackets included.
TEST(tpGrafico, GerarFonteJoinsTheFieldsInTextOrder) {
  EXPECT_EQ(GerarFonte(10, "Arial", "[fsBold]", 0), "Arial;10;0;[fsBold]");
  EXPECT_EQ(GerarFonte(8, "Arial", "", 0), "Arial;8;0;");
}

TEST(tpGrafico, RecordsStartEmptyAndAreKnownByTheirQualifiedNames) {
  TMarca marca;
  EXPECT_EQ(marca.Tipo, msQuadrado);
  EXPECT_FALSE(marca.Plotar);
  EXPECT_TRUE(marca.Tamanho.empty());
  TCaneta caneta;
  EXPECT_EQ(caneta.Espessura, pw1);
  EXPECT_EQ(caneta.Cor, 0);

  // Types are looked up by unit and type name joined with a dot; a bare name is not used anywhere
  // in these tests.
  const rtti::TTypeInfo* tipo = rtti::ProcurarTipo("tpGrafico.TMarca");
  ASSERT_NE(tipo, nullptr);
  std::vector<std::string> campos;
  for (const rtti::TFieldInfo& campo : tipo->Campos) campos.push_back(campo.Nome);
  EXPECT_EQ(campos, (std::vector<std::string>{"Tipo", "Estilo", "CorBorda", "CorFundo", "Tamanho", "Plotar"}));
  // Field 1 is Estilo. The names of an enumeration are indexed by ordinal, so Nomes[1] is the name
  // of the value 1.
  EXPECT_EQ(tipo->Campos[1].Tipo->Nomes[1], "bsClear");
  const rtti::TTypeInfo* espessura = rtti::ProcurarTipo("tpGrafico.TPenWidth");
  ASSERT_NE(espessura, nullptr);
  EXPECT_EQ(espessura->Nomes.back(), "pw5");
  ASSERT_NE(rtti::ProcurarTipo("tpGrafico.TCaneta"), nullptr);
}

// Codes spread over the whole range are pinned to their numbers. A code inserted in the middle
// would shift all later ones, and the checks after that point would fail.
TEST(tpGrafico, ActionCodesKeepTheirOrdinalsAndNames) {
  struct Caso {
    TGraficoAcao acao;
    int ordinal;
    const char* nome;
  };
  const Caso casos[] = {{acPlotar, 0, "acPlotar"},
                        {stEixo, 4, "stEixo"},
                        {acEixoReplaceAll, 8, "acEixoReplaceAll"},
                        {acSerieAdicionar, 13, "acSerieAdicionar"},
                        {acSerieSubstituirDadosGrupo, 19, "acSerieSubstituirDadosGrupo"},
                        {acAreaBaseAdicionar, 22, "acAreaBaseAdicionar"},
                        {acSetupAdicionar, 23, "acSetupAdicionar"},
                        {acParteSetupModificar, 32, "acParteSetupModificar"},
                        {acBarraSetupModificar, 37, "acBarraSetupModificar"},
                        {acLimiteReplaceDados, 41, "acLimiteReplaceDados"},
                        {stDelayUpdateTela, 43, "stDelayUpdateTela"},
                        {stDestacarDadosMouse, 44, "stDestacarDadosMouse"},
                        {stFonte, 45, "stFonte"}};
  const rtti::TTypeInfo* tipo = rtti::ProcurarTipo("tpGrafico.TGraficoAcao");
  ASSERT_NE(tipo, nullptr);
  // This has to stop the test when it fails, because the loop below indexes the names up to 45.
  ASSERT_EQ(tipo->Nomes.size(), 46u);
  EXPECT_EQ(sizeof(TGraficoAcao), 1u);
  for (const Caso& caso : casos) {
    EXPECT_EQ(static_cast<int>(caso.acao), caso.ordinal) << caso.nome;
    EXPECT_EQ(tipo->Nomes[static_cast<std::size_t>(caso.ordinal)], caso.nome);
  }
}

// This writer drops the fs prefix and puts nothing between the words: BoldItalic, where
// ExtrairFonte writes fsBold fsItalic.
TEST(tpGrafico, GetTextoFonteRunsTheShortStyleWordsTogether) {
  TFont fonte;
  fonte.SetName("Arial");
  fonte.SetSize(9);
  fonte.SetColor(clRed);
  fonte.SetStyle(fsBold | fsItalic);
  EXPECT_EQ(GetTextoFonte(fonte), "Arial;9;255;BoldItalic");
  fonte.SetStyle(0);
  EXPECT_EQ(GetTextoFonte(fonte), "Arial;9;255;");
}

TEST(tpGrafico, AplicarTextoFonteReadsEveryWriterAndOnlyAddsStyles) {
  struct Caso {
    const char* texto;
    TFontStyles antes;
    TFontStyles depois;
  };
  // The style part may come from any of the writers: bracketed, separated by spaces or run
  // together. The words found are added to the styles the font already has, so ItalicStrikeout on
  // a bold font gives all three, and an empty style part takes nothing away.
  const Caso casos[] = {{"Arial;10;0;[fsBold]", fsItalic, fsBold | fsItalic},
                        {"Arial;10;0;fsBold fsUnderline", 0, fsBold | fsUnderline},
                        {"Arial;10;0;ItalicStrikeout", fsBold, fsBold | fsItalic | fsStrikeOut},
                        {"Arial;10;0;", fsUnderline, fsUnderline},
                        {"Arial;10;0;bold", 0, 0}};  // words are case-sensitive
  for (const Caso& caso : casos) {
    TFont fonte;
    fonte.SetStyle(caso.antes);
    AplicarTextoFonte(caso.texto, fonte);
    EXPECT_EQ(fonte.Name(), "Arial") << caso.texto;
    EXPECT_EQ(fonte.Size(), 10) << caso.texto;
    EXPECT_EQ(fonte.Color(), 0) << caso.texto;
    EXPECT_EQ(fonte.Style(), caso.depois) << caso.texto;
  }
  // The control's font setter reads the same text, but its styles replace the font's.
  TFont fonte;
  fonte.SetStyle(fsItalic);
  // The first row of the table above applies the same text to an italic font and keeps the italic;
  // here only bold is left.
  SubstituirTextoFonte("Arial;10;0;[fsBold]", fonte);
  EXPECT_EQ(fonte.Style(), fsBold);
}

// The fields are applied from left to right and the first bad number throws, so the earlier fields
// stay changed and the later ones untouched. For "Verdana;12;red;Bold" the name and size are new,
// while the colour is still blue and the style empty.
TEST(tpGrafico, AplicarTextoFonteRefusesANonNumericSizeOrColourKeepingWhatWasApplied) {
  struct Caso {
    const char* texto;
    const char* nome;
    int tamanho;
  };
  // A field counts only when a semicolon closes it. "Arial;10;0" therefore has no colour, and
  // "Verdana" alone gives an empty name and then fails on the size.
  const Caso casos[] = {{"Arial;10;0", "Arial", 10},  // the colour field is missing
                        {"Verdana;doze;0;", "Verdana", 8},
                        {"Verdana;12;red;Bold", "Verdana", 12},
                        {"Verdana", "", 8}};
  for (const Caso& caso : casos) {
    TFont fonte;
    // Size and colour get known values first, so a field that was not applied can be told from one
    // that was.
    fonte.SetSize(8);
    fonte.SetColor(clBlue);
    EXPECT_THROW(AplicarTextoFonte(caso.texto, fonte), EConvertError) << caso.texto;
    EXPECT_EQ(fonte.Name(), caso.nome) << caso.texto;
    EXPECT_EQ(fonte.Size(), caso.tamanho) << caso.texto;
    EXPECT_EQ(fonte.Color(), clBlue) << caso.texto;
    EXPECT_EQ(fonte.Style(), 0) << caso.texto;
  }
}

TEST(tpGrafico, BuildersGiveTheDefaultsOfANewChart) {
  // The index counts from zero in the ID but from one in the text the user reads: index 0 gives
  // Eixo0 and "Eixo 1", and index 2 below gives Serie2 and "Série 3".
  TEixo eixo = GerarEixoPadrao(0);
  EXPECT_EQ(eixo.ID, "Eixo0");
  EXPECT_EQ(eixo.Titulo.Texto, "Eixo 1");
  EXPECT_TRUE(eixo.Titulo.AutoTexto);
  EXPECT_EQ(eixo.Titulo.Fonte, "Arial;10;0;");
  EXPECT_EQ(eixo.MarcasMaior, "10;1;100;1");
  EXPECT_EQ(eixo.MarcasMenor, "25;1;100;1");
  EXPECT_EQ(eixo.Valores.Fonte, "Arial;8;0;");
  EXPECT_EQ(eixo.Grid.Cor, 0xE9E9E9);
  EXPECT_EQ(eixo.Grid.Estilo, psDot);
  EXPECT_EQ(eixo.vMax, 1);

  TSerie serie = GerarSeriePadrao(2);
  EXPECT_EQ(serie.ID, "Serie2");
  EXPECT_EQ(serie.Descricao, "Série 3");
  EXPECT_EQ(serie.Marca.Tamanho, "4;0;10;1");
  EXPECT_TRUE(serie.Plotar && serie.DestacarPontos && serie.Linha.Plotar);
  EXPECT_EQ(serie.Regressao.Tipo, rtLinear);
  // A new series already has a regression type, but the regression is neither permitted nor added
  // until something turns it on.
  EXPECT_FALSE(serie.Regressao.Permitida || serie.Regressao.Adicionada);
  EXPECT_EQ(serie.Regressao.Marca.Tamanho, "2;0;10;1");
  EXPECT_EQ(serie.Regressao.Linha.Traco.Estilo, psDot);

  TFormatacao formatacao;
  formatacao.CorFundo = clYellow;
  // This form fills a record the caller passes in; the form without arguments, used further down,
  // returns a new one.
  GerarFormatacao(formatacao);
  EXPECT_EQ(formatacao.Titulo.Fonte, "Arial;10;0;[fsBold]");
  EXPECT_EQ(formatacao.CorFundo, clYellow);  // the caller's background stays
  EXPECT_EQ(formatacao.Legenda.EspacamentoHorizontal, 40);
  EXPECT_EQ(formatacao.Legenda.CorBorda, 0xFFFFFF);
  EXPECT_EQ(GerarPartePadrao(1).Descricao, "Parte 2");
  // TColor keeps red in the lowest byte, as clRed = 255 shows, so 0xFF0000 is pure blue.
  EXPECT_EQ(GerarBarraPadrao(0).Cor, 0xFF0000);
}

TEST(tpGrafico, AxisRangeFollowsTheZoomOnlyWhileItIsOn) {
  // The axis runs from 2 to 10 and also carries a zoom range of 4 to 5. With the zoom off the
  // amplitude is 10 - 2 = 8, and a new maximum goes to vMax.
  TEixo eixo = GerarEixo("E", "E", "", 2, 10, false, false, false);
  eixo.vMinZoom = 4;
  eixo.vMaxZoom = 5;
  EXPECT_EQ(GetEixoMinimo(eixo), 2);
  EXPECT_EQ(GetEixoAmplitude(eixo), 8);
  SetEixoMaximo(12, eixo);
  EXPECT_EQ(eixo.vMax, 12);
  // From here the same functions work on the zoom fields: the amplitude is 5 - 4 = 1 and the new
  // maximum 6 goes to vMaxZoom. vMax keeps its 12, so the full range is still there when the zoom
  // ends.
  eixo.ZoomAtivado = true;
  EXPECT_EQ(GetEixoAmplitude(eixo), 1);
  SetEixoMaximo(6, eixo);
  EXPECT_EQ(eixo.vMaxZoom, 6);
  EXPECT_EQ(eixo.vMax, 12);
}

// Each part changes the copy and then reads the source. A copy routine that leaves out an array
// field, or shares it, would let the change show through.
TEST(tpGrafico, CopiesShareNoStorageWithTheirSource) {
  TSerie serie = GerarSeriePadrao(0);
  // Valores is nested three levels deep and DadosPlotados two. The writes go to the innermost
  // elements, because a copy that stopped at an outer level would still share those.
  serie.Valores = TCubo{TMatriz{TVetor{1, 2}}};
  serie.DadosPlotados = TMatriz{TVetor{3}};
  TSerie copia;
  CopiarSerie(serie, copia);
  copia.Valores[0][0][0] = 99;
  copia.DadosPlotados[0][0] = 98;
  EXPECT_EQ(serie.Valores[0][0][0], 1);
  EXPECT_EQ(serie.DadosPlotados[0][0], 3);
  EXPECT_EQ(copia.Valores[0][0][1], 2);

  TBarra barra = GerarBarraPadrao(0);
  barra.Valores = TVetor{5};
  TBarra copiaBarra;
  CopiarBarra(barra, copiaBarra);
  copiaBarra.Valores[0] = 6;
  EXPECT_EQ(barra.Valores[0], 5);

  TFormatacaoBarras formato;
  formato.Labels = TVetorStr{"a"};
  TFormatacaoBarras copiaFormato;
  CopiarFormatacaoBarras(formato, copiaFormato);
  copiaFormato.Labels[0] = "b";
  EXPECT_EQ(formato.Labels[0], "a");

  TVetorSerie series{serie};
  TVetorSerie copias;
  CopiarVetorSerie(series, copias);
  copias[0].Valores[0][0][0] = 97;
  EXPECT_EQ(series[0].Valores[0][0][0], 1);
  // The copied list holds one series, so the added one lands at index 1; it too must be a full
  // copy of serie.
  AdicionarSerieToVetorSerie(serie, copias);
  copias[1].Valores[0][0][0] = 96;
  EXPECT_EQ(serie.Valores[0][0][0], 1);
}

TEST(tpGrafico, RemovingAnElementKeepsTheOthersInOrder) {
  TVetorSerie series{GerarSeriePadrao(0), GerarSeriePadrao(1), GerarSeriePadrao(2)};
  // An index past the end is ignored and the list keeps its three elements.
  RemoverElementoVetorSerie(series, 5);
  ASSERT_EQ(series.Length(), 3);
  RemoverElementoVetorSerie(series, 1);
  ASSERT_EQ(series.Length(), 2);
  EXPECT_EQ(series[0].ID, "Serie0");
  EXPECT_EQ(series[1].ID, "Serie2");

  // A legend keeps each item's type when the part items are taken out of it.
  TVetorLegendaItens itens;
  for (TLegendaItemType tipo : {itSerie, itParte, itBarra, itParte}) {
    TLegendaItens item;
    item.LegendaItemType = tipo;
    AdicionarLegendaItensToVetor(item, itens);
  }
  TVetorLegendaItens restantes;
  // The part items are left out by building a second list from the others, which turns series,
  // part, bar, part into series, bar.
  for (const TLegendaItens& item : itens)
    if (item.LegendaItemType != itParte) AdicionarLegendaItensToVetor(item, restantes);
  TVetorLegendaItens copia;
  CopiarVetorLegendaItens(restantes, copia);
  ASSERT_EQ(copia.Length(), 2);
  EXPECT_EQ(copia[0].LegendaItemType, itSerie);
  EXPECT_EQ(copia[1].LegendaItemType, itBarra);
  // Valid indexes run from 0 to Length() - 1: with two items 1 exists, while 2 and -1 do not.
  EXPECT_TRUE(ExisteIndiceLegendaItens(1, copia));
  EXPECT_FALSE(ExisteIndiceLegendaItens(2, copia));
  EXPECT_FALSE(ExisteIndiceLegendaItens(-1, copia));
  LimparVetorLegendaItens(copia);
  EXPECT_TRUE(copia.Empty());
}

// Writes the record as text, reads it into a fresh record and writes that again: the two texts
// agree when every written field came back.
template <class R>
void ConferirIdaEVolta(const R& registro) {
  // The name comes from the type information, so the same function serves every registered record
  // and a failure says which one it was.
  const std::string nome = rtti::TypeInfo<R>()->NomeQualificado;
  TMegaValue mega(nome);
  TVetorStr texto = mega.ExportarRecord(&registro, nome);
  R lido{};
  mega.ImportarRecord(&lido, nome, texto, -1);
  TVetorStr denovo = mega.ExportarRecord(&lido, nome);
  // Both lists become standard vectors, so a failed comparison can print their elements.
  EXPECT_EQ(std::vector<std::string>(denovo.begin(), denovo.end()),
            std::vector<std::string>(texto.begin(), texto.end()))
      << nome;
}

TEST(tpGrafico, EveryRecordGoesThroughRecordTextAndBackUnchanged) {
  // Many values here differ from those of a fresh record. A field lost while reading would
  // otherwise hold its default again and give the same text. The fractions -1.5, 2.25 and 0.125
  // are exact in binary, so they can be compared for equality after the trip through text.
  TEixo eixo = GerarEixo("X", "Tempo", "t", -1.5, 2.25, true, true, false);
  eixo.ZoomAtivado = true;
  eixo.vMinZoom = 0.125;
  // The data of a series is not part of its settings text: the series goes with empty data.
  TSerie serie = GerarSerie("S", "Série ç");
  serie.Regressao.Tipo = rtExponencial;
  serie.Plotagem = ptHistorico;
  serie.TimeStep = 7;
  TBarra barra = GerarBarraPadrao(3);
  barra.Valores = TVetor{1.5, -2};
  // The values are matched to the fields by position, here and for partes and item, so changing
  // the field order in one of these records means changing its line too.
  TLimite limite{"L", "Limite", true, ltHorizontal, GerarLinha(true, clRed, pw3, psDash), 4.5};
  TFormatacaoPartes partes{30, true, true, false, "Arial;9;0;"};
  TFormatacaoBarras barras;
  barras.AdmensionalMax = baLocal;
  barras.Labels = TVetorStr{"a", "b"};
  barras.FatorAlturaMaxima = 0.8;
  TFormatacao formatacao = GerarFormatacao();
  formatacao.Borda = GerarCaneta(clGreen, pw2, psDashDot);
  TLegendaItens item{"S", "G", "Texto", 4, 5, true, GerarMarca(true, bsClear, 1, 2, msLosango, 6), itBarra};
  TSetupData setup;

  // The small records are also checked on their own besides inside the larger ones, so a failure
  // can be narrowed down to the part that causes it.
  ConferirIdaEVolta(GerarTexto("Título", "Arial;10;0;"));
  ConferirIdaEVolta(eixo.Titulo);
  ConferirIdaEVolta(eixo.Grid);
  ConferirIdaEVolta(serie.Linha);
  ConferirIdaEVolta(serie.Marca);
  ConferirIdaEVolta(eixo.Valores);
  ConferirIdaEVolta(eixo);
  ConferirIdaEVolta(GerarLegenda(true, poBottomRight, false, true, lcAutomatico, true, 3, 4));
  ConferirIdaEVolta(serie.Regressao);
  ConferirIdaEVolta(serie);
  ConferirIdaEVolta(GerarPartePadrao(1));
  ConferirIdaEVolta(barra);
  ConferirIdaEVolta(limite);
  ConferirIdaEVolta(partes);
  ConferirIdaEVolta(barras);
  ConferirIdaEVolta(formatacao);
  ConferirIdaEVolta(setup);
  ConferirIdaEVolta(item);

  // Spot checks that the values, not only the texts, came back.
  TMegaValue mega("tpGrafico.TEixo");
  TEixo lido;
  // A field missing from both texts would not make them differ, so this reads an axis back and
  // looks at its fields directly.
  mega.ImportarRecord(&lido, "tpGrafico.TEixo", mega.ExportarRecord(&eixo, "tpGrafico.TEixo"), -1);
  EXPECT_EQ(lido.vMin, -1.5);
  EXPECT_EQ(lido.vMinZoom, 0.125);
  EXPECT_EQ(lido.Grid.Estilo, psDot);
  EXPECT_EQ(lido.Titulo.Texto, "Tempo");
  EXPECT_TRUE(lido.Adimensional);
}

// The platform's pen and brush styles have no fixed type: a -1 stored there (a damaged chart
// format in a project, "psDot" followed by stray bytes) was undefined where the chart drew with
// it. A name the style does not know leaves the field as it was; a known one is read.
TEST(tpGrafico, APenStyleKeepsItsValueForANameItDoesNotKnow) {
  struct Caso {
    const char* nome;
    platform::TPenStyle lido;
  };
  // Only the exact name psDot is read. Stray bytes after it, a different letter case, an empty
  // name and "-1" all leave the earlier value.
  for (const Caso& c : {Caso{"psDot\xC3\xAF", platform::psDash}, Caso{"psdot", platform::psDash}, Caso{"", platform::psDash},
                        Caso{"-1", platform::psDash}, Caso{"psDot", platform::psDot}}) {
    TCaneta caneta;
    // Starting from psDash separates a field left alone from one that was read as psDot.
    caneta.Estilo = platform::psDash;
    // The text of a record is a flat list: an opening mark, then each field name followed by its
    // value, then a closing mark. "pw9" is not a name of TPenWidth, whose last one is pw5.
    ImportarRecord(caneta, TVetorStr{"<Record>", "Estilo", c.nome, "Espessura", "pw9", "</Record>"}, -1);
    int estilo = 0;
    // The bytes are copied instead of converting the enumeration, because loading a value outside
    // its range would itself be undefined for a type without a fixed underlying type.
    std::memcpy(&estilo, &caneta.Estilo, sizeof estilo);
    EXPECT_EQ(estilo, static_cast<int>(c.lido)) << c.nome;
    // A one-byte enumeration still stores -1 for a name it does not know.
    EXPECT_EQ(static_cast<int>(caneta.Espessura), 255) << c.nome;
  }
}

TEST(tpGrafico, EveryEnumerationIsKnownByItsQualifiedName) {
  // The regression type is registered under tpCurveFit, although the series records of the chart
  // use it.
  const char* nomes[] = {"tpGrafico.TBotaoEsquerdoInteracao", "tpGrafico.TLegendaOrientacao",
                         "tpGrafico.TLegendaClick",           "tpGrafico.TLegendaPosition",
                         "tpGrafico.TLegendaItemType",        "tpGrafico.TLimiteType",
                         "tpGrafico.TPlotTipo",               "tpGrafico.TPlotFiltro1",
                         "tpGrafico.TBarraAdmensional",       "tpCurveFit.TRegressaoTipo"};
  for (const char* nome : nomes) EXPECT_NE(rtti::ProcurarTipo(nome), nullptr) << nome;
  // The last name belongs to the highest ordinal, so a value added at the end of the enumeration
  // shows up here.
  EXPECT_EQ(rtti::ProcurarTipo("tpCurveFit.TRegressaoTipo")->Nomes.back(), "rtExponencial");
}

}  // namespace

#pragma once
// The chart model: the records and enumerations that chart settings, plot areas and their
// editors share, and the font text in which every font of the model is stored:
//   "Nome;Tamanho;Cor;Estilos"   e.g. "Arial;10;0;fsBold"
// size and colour as decimal integers (a colour as its signed $00BBGGRR value), the styles as
// words that readers find by the substrings "Bold", "Italic", "Underline" and "Strikeout".
// The records and enumerations are registered with the type registry as "tpGrafico.<name>",
// their fields in declaration order: field order and ordinal values are the contract between
// the libraries that exchange these records by value and by address.

#include <cstdint>
#include <string>

#include "framework/Rtti.h"
#include "framework/tpCurveFit.h"
#include "framework/tpMatrix.h"
#include "framework/tpEscala.h"
#include "platform/GraphicsObjects.h"

// A font as text (see above); an identifier; the name of a model quantity an axis or a series
// plots.
using TFonte = std::string;
using TId = std::string;
using TEspecial = std::string;

// What the left mouse button does in a plot area.
enum TBotaoEsquerdoInteracao : std::uint8_t { beiNone, beiZoom, beiRotation };
enum TLegendaOrientacao : std::uint8_t { loVertical, loHorizontal };
enum TLegendaClick : std::uint8_t { lcNunca, lcSempre, lcAutomatico };
enum TLegendaPosition : std::uint8_t {
  poInferior, poEsquerda, poDireita, poTopLeft, poTopRight, poBottomLeft, poBottomRight
};
enum TLegendaItemType : std::uint8_t { itSerie, itParte, itBarra };
enum TLimiteType : std::uint8_t { ltVertical, ltHorizontal };
// Pen widths of 1 to 5 pixels: the width is the ordinal + 1.
enum TPenWidth : std::uint8_t { pw1, pw2, pw3, pw4, pw5 };
enum TMarcaStyle : std::uint8_t { msQuadrado, msCirculo, msCruz, msLosango, msTrianguloUp, msTrianguloDown };
enum TPlotTipo : std::uint8_t { ptAcumulativo, ptLast, ptHistorico };
enum TPlotFiltro1 : std::uint8_t { pf1Todos, pf1Viaveis, pf1Inviaveis };
enum TBarraAdmensional : std::uint8_t { baFixo, baGlobal, baLocal };

// The actions by which one library drives a chart living in another. An action carries an item
// (element 0: an ID or a series group) and the address of a value the caller owns. Codes named
// st... only group the list (they do nothing but stDelayUpdateTela and stDestacarDadosMouse).
enum TGraficoAcao : std::uint8_t {
  acPlotar, acRefresh, acLimparAll, acResetarDados,
  stEixo, acEixoLimpar, acEixoAdicionar, acEixoRemover, acEixoReplaceAll,
  stSerie, acSerieRemover, acSerieRemoverGrupo, acSerieLimpar, acSerieAdicionar, acSerieRemoverDadosID,
  acSerieRemoverDadosGrupo, acSerieAdicionarDadosID, acSerieAdicionarDadosGrupo, acSerieSubstituirDadosID,
  acSerieSubstituirDadosGrupo,
  stLegenda, stFormatacao, acAreaBaseAdicionar, acSetupAdicionar, acSetupModificar, acPontosRemover,
  acPontosAdicionar,
  stParte, acParteAdicionar, acParteModificar, acParteReplaceDados, acParteReplaceAllDados, acParteSetupModificar,
  stBarra, acBarraAdicionar, acBarraReplaceDados, acBarraReplaceLabels, acBarraSetupModificar,
  stLimite, acLimiteRemover, acLimiteAdicionar, acLimiteReplaceDados,
  stPlotar, stDelayUpdateTela, stDestacarDadosMouse, stFonte
};

struct TTexto {
  std::string Texto;
  TFonte Fonte;
};

// An axis title; AutoTexto shows the plotted quantity's description instead of Texto.
struct TTituloEixo {
  bool AutoTexto = false;
  std::string Texto;
  TFonte Fonte;
};

// A pen.
struct TCaneta {
  TPenWidth Espessura = pw1;
  platform::TPenStyle Estilo = platform::psSolid;
  platform::TColor Cor = 0;
};

struct TLinha {
  TCaneta Traco;
  bool Plotar = false;  // draw the line at all
};

// A point marker.
struct TMarca {
  TMarcaStyle Tipo = msQuadrado;
  platform::TBrushStyle Estilo = platform::bsSolid;
  platform::TColor CorBorda = 0;
  platform::TColor CorFundo = 0;
  TEscala Tamanho;      // scale text; its value is the marker's size in pixels
  bool Plotar = false;  // draw the marker at all
};

// The font of an axis's tick labels.
struct TValores {
  TFonte Fonte;
};

// An axis. MarcasMaior and MarcasMenor hold the tick spacing in their value field, in percent of
// the axis range; an Adimensional axis is shown as the fraction 0..1 of its range.
struct TEixo {
  TId ID;
  TEspecial Parametro;  // empty: not defined
  TTituloEixo Titulo;
  bool ZoomAtivado = false;
  double vMinZoom = 0;
  double vMaxZoom = 0;
  bool AutoMin = false;
  double vMin = 0;
  bool AutoMax = false;
  double vMax = 0;
  TEscala MarcasMaior;
  TEscala MarcasMenor;
  TValores Valores;
  TCaneta Linha;
  TCaneta Marcas;
  TCaneta Grid;
  bool Adimensional = false;
};

struct TLegenda {
  bool Plotar = false;
  TLegendaPosition Posicao = poInferior;
  bool Centralizar = false;
  bool FundoTransparente = false;
  platform::TColor CorFundo = 0;
  platform::TColor CorBorda = 0;
  bool TamanhoItensPadronizado = false;  // all items the same size
  std::int32_t EspacamentoHorizontal = 0;  // pixels
  std::int32_t EspacamentoVertical = 0;
  TLegendaClick TipoClick = lcNunca;
};

// A curve fitted over a series: Permitida when the chart type allows it, Adicionada when the
// user switched it on.
struct TRegressao {
  bool Permitida = false;
  bool Adicionada = false;
  TRegressaoTipo Tipo = rtMedia;
  TMarca Marca;
  TLinha Linha;
  bool PlotarEquacao = false;
  bool PlotarR2 = false;
  TFonte Fonte;  // of the equation text
};

// A data series: Valores as received; DadosPlotaveis and DadosPlotados are the plot area's
// working copies.
struct TSerie {
  TId ID;
  TEspecial nSerie;  // empty: not defined
  std::string Descricao;  // legend text
  TCubo Valores;
  TCubo DadosPlotaveis;
  TMatriz DadosPlotados;
  TMarca Marca;
  TLinha Linha;
  TRegressao Regressao;
  TPlotTipo Plotagem = ptAcumulativo;
  TPlotFiltro1 PlotFiltro1 = pf1Todos;
  bool Plotar = false;
  bool Ocultado = false;
  bool DestacarPontos = false;
  std::int32_t TimeStep = 0;
};

// A part of a pie.
struct TParte {
  TId ID;
  std::string Descricao;
  double Valor = 0;
  platform::TColor Cor = 0;
};

struct TBarra {
  TId ID;
  std::string Descricao;
  bool Ocultado = false;
  TVetor Valores;
  TVetor ValoresPlotados;
  platform::TColor Cor = 0;
};

// A limit line at Valor on its axis.
struct TLimite {
  TId ID;
  std::string Descricao;
  bool Ocultado = false;
  TLimiteType Tipo = ltVertical;
  TLinha Linha;
  double Valor = 0;
};

struct TFormatacaoPartes {
  double AnguloInicial = 0;
  bool AnguloInicialRandom = false;
  bool PlotaValores = false;
  bool PlotaLinhaChamada = false;
  TFonte FonteValores;
};

struct TFormatacaoBarras {
  double ValorMin = 0;
  double ValorMax = 0;
  bool DestacarPontos = false;
  bool Plota3D = false;
  bool PlotaValores = false;
  bool PlotaBordaValores = false;
  TBarraAdmensional AdmensionalMin = baFixo;
  TBarraAdmensional AdmensionalMax = baFixo;
  double MinGapBarras = 0;
  double FatorAlturaMaxima = 0;
  TFonte FonteValores;
  TVetorStr Labels;
};

// A chart's formatting; Plotar shows the title.
struct TFormatacao {
  TTexto Titulo;
  bool Plotar = false;
  TLegenda Legenda;
  platform::TColor CorFundo = 0;
  TCaneta Borda;
  bool DestacarDadosMouse = false;
};

using TVetorFormatacao = TArray<TFormatacao>;
using TVetorEixo = TArray<TEixo>;
using TVetorSerie = TArray<TSerie>;
using TVetorParte = TArray<TParte>;
using TVetorBarra = TArray<TBarra>;
using TVetorLimite = TArray<TLimite>;

struct TSetupData {
  TVetorFormatacao Formatacao;
  TVetorEixo Eixos;
  TVetorSerie Series;
  TVetorParte Partes;
  TVetorBarra Barras;
  TVetorLimite Limites;
};

// One legend entry at (X, Y).
struct TLegendaItens {
  std::string ID2;
  std::string Grupo;
  std::string Texto;
  std::int32_t X = 0;
  std::int32_t Y = 0;
  bool Ocultado = false;
  TMarca Marca;
  TLegendaItemType LegendaItemType = itSerie;
};

using TVetorLegendaItens = TArray<TLegendaItens>;

// Builders: each returns a new record; every field not named keeps its zero value.
TTexto GerarTexto(const std::string& pTexto, const TFonte& pFonte);
TCaneta GerarCaneta(platform::TColor pCor, TPenWidth pEspessura, platform::TPenStyle pEstilo);
TLinha GerarLinha(bool pPlotar, platform::TColor pCor, TPenWidth pEspessura, platform::TPenStyle pEstilo);
// Tamanho becomes the scale text (Tamanho, 0, 10, 1), e.g. "4;0;10;1".
TMarca GerarMarca(bool pPlotar, platform::TBrushStyle pEstilo, platform::TColor pCorBorda, platform::TColor pCorFundo,
                  TMarcaStyle pTipo, int pTamanho);
// Ticks every 10 % (minor every 25 %), labels in "Arial;8;0;", black axis and tick pens, a light
// grey dotted grid, the title taken from the plotted quantity.
TEixo GerarEixo(const TId& pID, const std::string& pTitulo, const TEspecial& pParametro, double pvMin, double pvMax,
                bool pAdimensional, bool pAutoMin, bool pAutoMax);
// Background and border always white.
TLegenda GerarLegenda(bool pPlotar, TLegendaPosition pPosicao, bool pCentralizar, bool pFundoTransparente,
                      TLegendaClick pTipoClick, bool pTamanhoItensPadronizado, int pEspacamentoHorizontal,
                      int pEspacamentoVertical);
// Black square marks and a black line; an allowed-but-off grey dotted linear fit.
TSerie GerarSerie(const TId& pID, const std::string& pDescricao);
TParte GerarParte(const TId& pID, const std::string& pDescricao, platform::TColor pCor);
TBarra GerarBarra(const TId& pID, const std::string& pDescricao, platform::TColor pCor);
TRegressao GerarRegressao(bool pPermitida, bool pAdicionada, TRegressaoTipo pTipo, const TMarca& pMarca,
                          const TLinha& pLinha, bool pPlotarEquacao, bool pPlotarR2, const TFonte& pFonte);
TLegenda GerarLegendaPadrao();
// The title, legend and highlighting of a new chart, written into the caller's record: its
// background and border stay as they were.
void GerarFormatacao(TFormatacao& pFormatacao);
TFormatacao GerarFormatacao();
// Number n: ID "Eixo<n>", title "Eixo <n+1>" (and alike for the others).
TEixo GerarEixoPadrao(int n);
TSerie GerarSeriePadrao(int n);
TParte GerarPartePadrao(int n);
TBarra GerarBarraPadrao(int n);

// The axis's visible range: the zoomed one while ZoomAtivado.
double GetEixoMinimo(const TEixo& e);
double GetEixoMaximo(const TEixo& e);
double GetEixoAmplitude(const TEixo& e);
void SetEixoMaximo(double x, TEixo& e);

// Deep copies: the destination shares no array storage with the source.
void CopiarTexto(const TTexto& pOrigem, TTexto& pDestino);
void CopiarTituloEixo(const TTituloEixo& pOrigem, TTituloEixo& pDestino);
void CopiarCaneta(const TCaneta& pOrigem, TCaneta& pDestino);
void CopiarLinha(const TLinha& pOrigem, TLinha& pDestino);
void CopiarMarca(const TMarca& pOrigem, TMarca& pDestino);
void CopiarValores(const TValores& pOrigem, TValores& pDestino);
void CopiarEixo(const TEixo& pOrigem, TEixo& pDestino);
void CopiarLegenda(const TLegenda& pOrigem, TLegenda& pDestino);
void CopiarRegressao(const TRegressao& pOrigem, TRegressao& pDestino);
void CopiarSerie(const TSerie& pOrigem, TSerie& pDestino);
void CopiarParte(const TParte& pOrigem, TParte& pDestino);
void CopiarBarra(const TBarra& pOrigem, TBarra& pDestino);
void CopiarLimite(const TLimite& pOrigem, TLimite& pDestino);
void CopiarFormatacaoPartes(const TFormatacaoPartes& pOrigem, TFormatacaoPartes& pDestino);
void CopiarFormatacaoBarras(const TFormatacaoBarras& pOrigem, TFormatacaoBarras& pDestino);
void CopiarFormatacao(const TFormatacao& pOrigem, TFormatacao& pDestino);
void CopiarLegendaItens(const TLegendaItens& pOrigem, TLegendaItens& pDestino);

// Arrays of records: whole copies, appending a copy, removing element n (an index outside the
// array changes nothing), emptying; ExisteIndiceLegendaItens: 0 <= n <= the last index.
void CopiarVetorEixo(const TVetorEixo& pOrigem, TVetorEixo& pDestino);
void CopiarVetorSerie(const TVetorSerie& pOrigem, TVetorSerie& pDestino);
void CopiarVetorLimite(const TVetorLimite& pOrigem, TVetorLimite& pDestino);
void CopiarVetorLegendaItens(const TVetorLegendaItens& pOrigem, TVetorLegendaItens& pDestino);
void AdicionarEixoToVetorEixo(const TEixo& pEixo, TVetorEixo& pVetor);
void AdicionarSerieToVetorSerie(const TSerie& pSerie, TVetorSerie& pVetor);
void AdicionarLimiteToVetorLimite(const TLimite& pLimite, TVetorLimite& pVetor);
void AdicionarLegendaItensToVetor(const TLegendaItens& pItem, TVetorLegendaItens& pVetor);
void RemoverElementoVetorEixo(TVetorEixo& pVetor, int n);
void RemoverElementoVetorSerie(TVetorSerie& pVetor, int n);
void RemoverElementoVetorLimite(TVetorLimite& pVetor, int n);
void LimparVetorEixo(TVetorEixo& pVetor);
void LimparVetorSerie(TVetorSerie& pVetor);
void LimparVetorParte(TVetorParte& pVetor);
void LimparVetorBarra(TVetorBarra& pVetor);
void LimparVetorLimite(TVetorLimite& pVetor);
void LimparVetorLegendaItens(TVetorLegendaItens& pVetor);
bool ExisteIndiceLegendaItens(int n, const TVetorLegendaItens& pVetor);

// The font text of these values: name, size, colour and styles joined by ";". The styles text
// is written as given.
TFonte GerarFonte(int pTamanho, const std::string& pNome, const std::string& pEstilos, platform::TColor pCor);
// The font text of a platform font; its styles as the words "fsBold", "fsItalic", "fsUnderline"
// and "fsStrikeout", in that order, separated by one blank ("Arial;10;0;" without styles).
TFonte ExtrairFonte(const platform::TFont& pFonte);
// The same with the styles as "Bold", "Italic", "Underline", "Strikeout" run together
// ("Arial;9;255;BoldItalic"), as the font edit box shows it.
TFonte GetTextoFonte(const platform::TFont& pFonte);
// Applies any of these texts to the font: name, size and colour, then each style word found in
// the rest is added (a style the font has stays). A size or colour that is not a decimal integer
// (a missing field is empty) raises EConvertError; what was applied before it stays applied.
void AplicarTextoFonte(const std::string& pTexto, platform::TFont& pFonte);
// The same, but the style words found replace the font's styles (the control's font setter).
void SubstituirTextoFonte(const std::string& pTexto, platform::TFont& pFonte);

// Type descriptions, found by argument-dependent lookup.
const rtti::TTypeInfo* TypeInfoOf(rtti::Tag<TBotaoEsquerdoInteracao>);
const rtti::TTypeInfo* TypeInfoOf(rtti::Tag<TLegendaOrientacao>);
const rtti::TTypeInfo* TypeInfoOf(rtti::Tag<TLegendaClick>);
const rtti::TTypeInfo* TypeInfoOf(rtti::Tag<TLegendaPosition>);
const rtti::TTypeInfo* TypeInfoOf(rtti::Tag<TLegendaItemType>);
const rtti::TTypeInfo* TypeInfoOf(rtti::Tag<TLimiteType>);
const rtti::TTypeInfo* TypeInfoOf(rtti::Tag<TPenWidth>);
const rtti::TTypeInfo* TypeInfoOf(rtti::Tag<TMarcaStyle>);
const rtti::TTypeInfo* TypeInfoOf(rtti::Tag<TPlotTipo>);
const rtti::TTypeInfo* TypeInfoOf(rtti::Tag<TPlotFiltro1>);
const rtti::TTypeInfo* TypeInfoOf(rtti::Tag<TBarraAdmensional>);
const rtti::TTypeInfo* TypeInfoOf(rtti::Tag<TGraficoAcao>);
const rtti::TTypeInfo* TypeInfoOf(rtti::Tag<TTexto>);
const rtti::TTypeInfo* TypeInfoOf(rtti::Tag<TTituloEixo>);
const rtti::TTypeInfo* TypeInfoOf(rtti::Tag<TCaneta>);
const rtti::TTypeInfo* TypeInfoOf(rtti::Tag<TLinha>);
const rtti::TTypeInfo* TypeInfoOf(rtti::Tag<TMarca>);
const rtti::TTypeInfo* TypeInfoOf(rtti::Tag<TValores>);
const rtti::TTypeInfo* TypeInfoOf(rtti::Tag<TEixo>);
const rtti::TTypeInfo* TypeInfoOf(rtti::Tag<TLegenda>);
const rtti::TTypeInfo* TypeInfoOf(rtti::Tag<TRegressao>);
const rtti::TTypeInfo* TypeInfoOf(rtti::Tag<TSerie>);
const rtti::TTypeInfo* TypeInfoOf(rtti::Tag<TParte>);
const rtti::TTypeInfo* TypeInfoOf(rtti::Tag<TBarra>);
const rtti::TTypeInfo* TypeInfoOf(rtti::Tag<TLimite>);
const rtti::TTypeInfo* TypeInfoOf(rtti::Tag<TFormatacaoPartes>);
const rtti::TTypeInfo* TypeInfoOf(rtti::Tag<TFormatacaoBarras>);
const rtti::TTypeInfo* TypeInfoOf(rtti::Tag<TFormatacao>);
const rtti::TTypeInfo* TypeInfoOf(rtti::Tag<TSetupData>);
const rtti::TTypeInfo* TypeInfoOf(rtti::Tag<TLegendaItens>);

namespace rtti {
// The platform's pen and brush styles, as the chart records hold them.
const TTypeInfo* TypeInfoOf(Tag<platform::TPenStyle>);
const TTypeInfo* TypeInfoOf(Tag<platform::TBrushStyle>);
}  // namespace rtti

#pragma once
// TAreaGrafica: the plot area that every chart type is. It holds one chart's axes, series, pie
// parts, bars, limit lines, formatting and extra content; chooses the rows to plot of each
// series (by plot kind and time step); computes the automatic axis ranges; zooms; and writes and
// reads its data as the content text that projects store. The chart host drives it by the chart
// actions, running the same compiled class as the chart plug-in that made it.
//
// A chart type changes it only through its events, never by overriding. Because the constructor
// ends by clearing the area, which already asks the chart type to lay out its margins
// (OnRePosicionarItens), the chart type's handlers come with the constructor (TGanchos).
//
// Data flow: the client's Valores -> DadosPlotaveis (rows without an infinite axis coordinate,
// matrix by matrix) -> DadosPlotados (the rows drawn now, by Plotagem and TimeStep, sorted by
// the first axis). Axis n reads column GetIndexParametro(n) of a row. Every change of series,
// axes or limit values ends in AtualizarDados, which rebuilds that and the automatic ranges.
// Rows appended to series (AddSerieDadosID, AddSerieDadosGrupo: a run's generation at a time)
// are the exception: only they are made plottable and widen the ranges, and the plotted rows and
// fitted curves are rebuilt when next drawn or asked for (ConcluirDadosPlotados), so a run's
// chart costs what its rows do, not their square.
//
// Content text: four tagged blocks ("<Series = >", "<Partes = >", "<Barras = >",
// "<Limites = >"), one "<Record>" per item with its data values only (a series' cube in brace
// text, a part's and a limit's value, a bar's values), restored into the items that exist.
//
// Every index argument outside its array gives the empty answer and changes nothing.

#include <functional>
#include <string>
#include <vector>

#include "charts/engine/clAreaGraficaBasica.h"
#include "charts/engine/clConteudoGrafico.h"
#include "framework/tpGrafico.h"
#include "framework/tpMatrix.h"
#include "framework/tpSetup.h"

class TCurveFit;

// The events of the plot area, in their published order, as rows X(type, name).
#define ORV_EVENTOS_AREA_GRAFICA(X)                        \
  X(EOnRePosicionarItens, OnRePosicionarItens)             \
  X(EOnMouseDownDireito, OnMouseDownDireito)               \
  X(EOnZoomSelecionado, OnZoomSelecionado)                 \
  X(EOnPlotar, OnPlotarBase)                               \
  X(EOnPlotar, OnPlotarEixos)                              \
  X(EOnPlotar, OnPlotarGrids)                              \
  X(EOnPlotar, OnPlotarMarcas)                             \
  X(EOnPlotar, OnPlotarValores)                            \
  X(EOnPlotar, OnPlotarTitulos)                            \
  X(EOnPlotar, OnPlotarPontoDestacado)                     \
  X(EOnGetIndexParametro, OnGetIndexParametro)             \
  X(EOnGetDescricaoParametro, OnGetDescricaoParametro)     \
  X(EOnVerificarPonto, OnVerificarPonto)                   \
  X(EOnGetSerieFiltrada, OnGetSerieFiltrada)

class TAreaGrafica : public TAreaGraficaBasica {
  ORV_CLASSE(TAreaGrafica)

  // Viewing angles (radians) and projection factors of a three-dimensional chart.
  struct TViewPoint {
    double Azimute = 0;
    double Elevacao = 0;
    double EscalaX = 0;
    double EscalaY = 0;
    double DeltaX = 0;
    double DeltaY = 0;
  };
  // The inner plotting rectangle in pixels: left edge Esquerda, top edge Topo, width AreaUtilX,
  // height AreaUtilY; Fundo and Direita are the bottom and right margins. The chart type sets
  // them in OnRePosicionarItens.
  struct TMargens {
    std::int32_t Topo = 0;
    std::int32_t Fundo = 0;
    std::int32_t Direita = 0;
    std::int32_t Esquerda = 0;
    std::int32_t AreaUtilX = 0;
    std::int32_t AreaUtilY = 0;
  };
  struct TConfig {
    TViewPoint ViewPoint;
    TMargens Margens;
  };
  // The view angles when a rotation started, the pixel where the left button went down and the
  // current corner of the zoom rectangle.
  struct TMouseClick {
    double Elevacao = 0;
    double Azimute = 0;
    std::int32_t Xoriginal = 0;
    std::int32_t Yoriginal = 0;
    std::int32_t Xtemp = 0;
    std::int32_t Ytemp = 0;
  };
  // The highlighted data row (or a bar and value index pair) and how it is drawn.
  struct TPontoDestacado {
    TVetor P;
    bool Destacado = false;
    TMarca Marca;
    TCaneta Caneta;
    std::string Descricao;
    platform::TColor CorLinha = 0;
    platform::TPenStyle EstiloLinha = platform::psSolid;
  };
  // The pixel rectangle of one bar before horizontal scrolling.
  struct TBarraPosition {
    std::int32_t Xi = 0;
    std::int32_t Xf = 0;
    std::int32_t Yi = 0;
    std::int32_t Yf = 0;
  };

  using EOnRePosicionarItens = TEvento<void()>;  // lay out Config.Margens (and the view), repaint
  using EOnMouseDownDireito = TEvento<void(platform::TShiftState Shift, int pX, int pY)>;
  using EOnZoomSelecionado = TEvento<void(int pXi, int pYi, int pXf, int pYf)>;  // replaces ZoomSelecionado
  using EOnPlotar = TEvento<void()>;                                             // one paint stage
  using EOnGetIndexParametro = TEvento<int(std::string pParametro)>;  // column of a parameter in the rows
  using EOnGetDescricaoParametro = TEvento<std::string(std::string pParametro)>;  // text of an automatic title
  using EOnVerificarPonto = TEvento<bool(int pX, int pY, TVetor P)>;             // hit test of a data row
  using EOnGetSerieFiltrada = TEvento<TSerie(TSerie pDados)>;  // replaces a series after its rows were chosen

  // The chart type's handlers, in place before the constructor clears the area: the plot
  // area's events and the canvas's pixel and drawing hooks.
  struct TGanchos {
#define ORV_CAMPO_GANCHO(Tipo, Nome) Tipo f##Nome;
    ORV_EVENTOS_AREA_GRAFICA(ORV_CAMPO_GANCHO)
#undef ORV_CAMPO_GANCHO
    EOnPixel fOnX;
    EOnPixel fOnY;
    EOnPlotarPonto fOnPlotarPonto;
    EOnPlotarLinha fOnPlotarLinha;
    EOnGetAllowableArea fOnGetAllowableArea;
    decltype(TAreaGraficaBasica::fOnPlotarPontos) fOnPlotarPontos;
    // Many rows mapped to pixels in one pass, while OnX and OnY are these handlers (see
    // TAreaGraficaBasica::fPixelsDosPontos).
    EPixelsDosPontos fPixelsDosPontos;
  };

  TAreaGrafica(platform::TWinControl* pParente, int pLeft, int pTop, int pLargura, int pAltura,
               const TGanchos& pGanchos = {});
  ~TAreaGrafica() override;

  // The events, published as OnRePosicionarItens, ... (without the "f").
#define ORV_CAMPO_EVENTO_AREA(Tipo, Nome) Tipo f##Nome;
  ORV_EVENTOS_AREA_GRAFICA(ORV_CAMPO_EVENTO_AREA)
#undef ORV_CAMPO_EVENTO_AREA

  TConfig Config;
  TMouseClick MouseClick;
  TVetorEixo Eixo;  // 0 horizontal, 1 vertical, 2 the third axis of three-dimensional charts
  TVetorSerie Serie;
  TVetorParte Parte;
  TVetorBarra Barra;
  TVetorLimite Limite;
  TVetorFormatacao Formatacao;     // element 0 is the chart's formatting; others are not read
  TArray<TConteudoGrafico> Conteudo;  // always exactly one element
  bool GraficoRotacionado = false;    // the user has rotated the view

  // Properties. Plotar also shows or hides the control and repaints; AllowRegressao is copied
  // into Regressao.Permitida of every series.
  bool Plotar() const { return fPlotar; }
  void SetPlotar(bool pValor);
  bool AllowRegressao() const { return fAllowRegressao; }
  void SetAllowRegressao(bool pValor);
  TBotaoEsquerdoInteracao BotaoEsquerdoInteracao() const { return fBotaoEsquerdoInteracao; }
  void SetBotaoEsquerdoInteracao(TBotaoEsquerdoInteracao pValor) { fBotaoEsquerdoInteracao = pValor; }
  bool DestacarDadosMouse() const { return fDestacarDadosMouse; }
  void SetDestacarDadosMouse(bool pValor) { fDestacarDadosMouse = pValor; }
  // The inner background (white without formatting) and the inner plotting rectangle.
  platform::TColor CorAreaInterna() const;
  int AreaInternaXi() const { return Config.Margens.Esquerda; }
  int AreaInternaLargura() const { return Config.Margens.AreaUtilX; }
  int AreaInternaYi() const { return Config.Margens.Topo; }
  int AreaInternaAltura() const { return Config.Margens.AreaUtilY; }

  // Lifecycle. LimparArea: no axes, no data, OnRePosicionarItens. ResetarDados: no series,
  // parts, bars, limits, extra points, pictures or flowcharts (topologies, pie and bar
  // formatting and the axes stay).
  void LimparArea();
  void ResetarDados();
  void TamanhoModificado();
  void PlotaGrafico();  // the throttled repaint, while Plotar

  // Settings. AdicionarSetup builds the chart from a settings item ("Formatacao", "Eixos",
  // "Series", "Partes", "Barras", "Limites" as record text; a missing one leaves its array
  // empty); ModificarSetup changes the appearance of the items both have and keeps the data.
  void AdicionarSetup(const TSetupItem& pSetup);
  void ModificarSetup(const TSetupData& pSetup);
  void ModificarSetupPartes(const TFormatacaoPartes& pSetup);
  void ModificarSetupBarra(const TFormatacaoBarras& pSetup);
  // Hides or shows the first series, the first bar and the first limit with that ID.
  void OcultarItem(const std::string& pIDItem, bool pValor);

  // Titles and parameters.
  std::string GetTitulo() const;
  std::string GetEixoTitulo(const TEixo& pEixo) const;
  std::string GetEixoTitulo(int pNumEixo) const;
  int HeightTitulo(const TEixo& pEixo);
  int WidthTitulo(const TEixo& pEixo);
  int MaxHeightTituloEixos(const TVetorEixo& pEixos);
  // The column that axis n reads: OnGetIndexParametro of its Parametro, else n.
  int GetIndexParametro(int pNumEixo) const;

  // Zoom and time steps.
  void ZoomSelecionado(int pXi, int pYi, int pXf, int pYf);
  bool ExisteZoomAtivado() const;
  bool ExisteDadosHistorico() const;
  int MaximoTimeStep() const;
  bool ExisteNextTimeStep() const;
  bool ExistePreviousTimeStep() const;
  void ResetarTimeStep();
  void AvancarTimeStep();
  void RecuarTimeStep();

  // Series.
  void AddItem(TSerie& pDados, const std::string& pID, const std::string& pDescricao);
  void AddDados(TSerie& pDados, const std::string& pID, const TCubo& pValores);
  void AddSerie(const TSerie& pSerie);
  void AddSerie(const std::string& pIDSerie, const TCubo& pDados, const std::string& pRotulo);
  void RemoveSerie(const std::string& pIDSerie);  // the first with that ID; warns when none has it
  void RemoveSerieGrupo(const std::string& pSerieGrupo);
  void DelSerieDadosID(const std::string& pSerieID);
  void DelSerieDadosGrupo(const std::string& pSerieGrupo);
  void AddSerieDadosID(const std::string& pSerieID, const TCubo& pDados);
  void AddSerieDadosGrupo(const std::string& pSerieGrupo, const TCubo& pDados);
  void ReplaceSerieDadosID(const std::string& pSerieID, const TCubo& pDados);
  void ReplaceSerieDadosGrupo(const std::string& pSerieGrupo, const TCubo& pDados);
  // Brings every series' DadosPlotados and the fitted curves up to date after rows were appended
  // (they wait until then); the paint and the mouse do it themselves. Whoever reads DadosPlotados
  // of Serie or of the extra points from outside calls it first.
  void ConcluirDadosPlotados();

  // Pie parts (the caller repaints).
  void AddParte(const TParte& pParte);
  void AddParte(const std::string& pIDParte, double pValor, platform::TColor pCor, const std::string& pTexto);
  void ReplaceParteDados(const std::string& pIDParte, double pValor);
  void ReplaceParteAllDados(const TVetor& pValores);

  // Bars.
  void AddBarra(const TBarra& pBarra);
  void AddBarra(const std::string& pIDBarra, const TVetor& pValores, bool pOcultado, platform::TColor pCor,
                const std::string& pTexto);
  void ReplaceBarraLabels(const TVetorStr& pLabels);
  void ReplaceBarraDados(const std::string& pIDBarra, const TVetor& pValores);

  // Limit lines. Adding one does not recompute the automatic ranges; removing or moving does.
  void AddLimite(const TLimite& pLimite);
  void AddLimite(const std::string& pID, const std::string& pDescricao, TLimiteType pTipo, const TLinha& pLinha);
  void RemoveLimite(const std::string& pIDLimite);
  void ReplaceLimiteDados(const std::string& pIDLimite, double pValor);

  // Axes.
  void AdicionarEixo(const TEixo& pEixo);
  void ReplaceEixos(const TVetorEixo& pEixos);
  void RemoveEixo(const std::string& pIDEixo);  // warns when no axis has that ID

  // Extra content. The flowchart items need an existing flowchart and two coordinates per point.
  void AddPontoExtra(const TCubo& pDados, const TMarca& Marca);
  void RemovePontosExtras();
  void AddFigura(const std::string& pArquivo);
  void AddTopologia(const TVetorInt& pDados, const TVetorStr& pDescricoes);
  void AddFluxograma();
  void AddCaixaTexto(int nFluxograma, const std::string& pID, const std::string& pTexto, const TVetor& pPi,
                     const TVetor& pPf, double pArredondamento);
  void AddSeta(int nFluxograma, const std::string& pID, int pBoxI, int pBoxF, int pPosI, int pPosF,
               TSetaConfig pSentido, const std::string& pTexto);
  void AddSetaP(int nFluxograma, const std::string& pID, const TVetor& pPi, const TVetor& pPf, TSetaConfig pSentido,
                const std::string& pTexto);

  // Content text.
  TVetorStr ExportarConteudo() const;
  void ImportarConteudo(const TVetorStr& pDados);

 protected:
  TPontoDestacado PontoDestacado;  // read by the chart type when it draws the highlight

  // Shared with the chart types' drawing: a row's axis values and its place on the axes.
  TVetor GerarPonto(const TVetor& P, bool Admensional) const;
  void GerarPontoEm(const TVetor& P, TVetor& pDestino) const;  // the data row's point, in place
  TVetor ProjetarNoMinimo(const TVetor& P, int nEixo) const;
  TVetor ProjetarNoMaximo(const TVetor& P, int nEixo) const;
  bool PontoNoLimiteEixo(const TVetor& P, int nEixo) const;
  // 0 for a row, matrix or column that is not there.
  double GetValorMatriz(const TMatriz& pMatriz, int nLinha, int nEixo) const;
  double GetValorCubo(const TCubo& pCubo, int nMatriz, int nLinha, int nEixo) const;
  int MaxIndexParametro() const;
  bool ExisteDadosPlotaveis() const;

  // Bars, for the bar chart type's highlight: all columns (white, without labels, when
  // pEmBranco), one column (pIsolada: with its own clip region), whether group nValor is at least
  // partly inside the allowed area, and the pixel row of a column's top.
  void DesenharBarras(bool pEmBranco);
  void DesenharBarra(int nBarra, int nValor, bool pEmBranco, bool pIsolada);
  bool ColunaBarraVisivel(int nValor) const;
  int TopoBarra(double pValor, double pValorPlotado);
  // The anchor 1 to 8 of a flowchart box as a content point: 1 to 4 the middles of the left,
  // upper, right and lower sides, 5 to 8 the upper left, upper right, lower left and lower right
  // corners; (0, 0, 0) for any other position or box.
  TVetor PontoAncora(int nFluxograma, int nCaixa, int nPosicao) const;
  // The file starts with the bitmap signature "BM".
  static bool IsBitmap(const std::string& pArquivo);

 private:
  // Data preparation.
  // Lets go of the engine's last copy of a group's data (shared by the charts handed the same
  // data) when no chart holds its rows any more.
  static void EsquecerCopiaSemUso();
  void AtualizarDados();
  void PrepararDadosPlotaveis(bool pVerificarLimites);
  void AtualizarDadosPlotados(TSerie& pSerie);
  // The same, sorted by the column pColunaOrdem (nullptr: without axes, not sorted).
  void AtualizarDadosPlotados(TSerie& pSerie, const int* pColunaOrdem);
  // Matrices appended by pAcrescentar to the Valores of every series with that ID (pPorGrupo
  // False) or in that group; see AcrescentarDadosSeries in the data source.
  void AcrescentarDadosSeries(const std::string& pChave, bool pPorGrupo,
                              const std::function<void(TSerie&)>& pAcrescentar);
  bool PontoDentroEixos(const TVetor& P, bool pVerificarLimites) const;
  TMatriz FiltrarMatriz(const TMatriz& pMatriz, bool pVerificarLimites) const;
  TCubo FiltrarCubo(const TCubo& pCubo, bool pVerificarLimites) const;
  void CalcularLimitesAutomaticos();  // the ranges, then the layout (OnRePosicionarItens)
  void AjustarLimitesAutomaticos();   // the ranges from the extremes measured (fPreparados)
  void CorrigirLimitesDegenerados(TEixo& pEixo);
  // A copy of P with the column of axis nEixo set to that axis's end given by pValorDoEixo.
  TVetor Projetar(const TVetor& P, int nEixo, double (*pValorDoEixo)(const TEixo&)) const;
  // The value of axis nEixo in row P; nullptr when the row has no such column.
  const double* ValorNoEixo(const TVetor& P, int nEixo) const;
  // Every series, then every extra point series, in order.
  void ParaCadaSerie(const std::function<void(TSerie&)>& pAcao);
  bool AlgumaSerie(const std::function<bool(const TSerie&)>& pTeste) const;

  // Look-ups: first exact match, -1 when none; the ones that may warn show the programming-error
  // box with the ID.
  int GetIndexEixo(const std::string& pID, bool pAvisar) const;
  int GetIndexSerie(const std::string& pID, bool pAvisar) const;
  int GetIndexSerieGrupo(const std::string& pGrupo) const;
  int GetIndexBarra(const std::string& pID, bool pAvisar) const;
  int GetIndexLimite(const std::string& pID) const;

  // The changed series' data: every series with that ID (pPorGrupo False) or in that group.
  void ModificarSeries(const std::string& pChave, bool pPorGrupo, const std::function<void(TSerie&)>& pModificar);

  // Content text, one block each.
  void AcrescentarSeries(TVetorStr& pLinhas) const;
  TVetorStr ExportarPartes() const;
  TVetorStr ExportarBarras() const;
  TVetorStr ExportarLimites() const;
  // The inside of one block: lines pInicio to pFim - 1 of the text.
  void ImportarSeries(const TVetorStr& pLinhas, int pInicio, int pFim);
  void ImportarPartes(const TVetorStr& pLinhas, int pInicio, int pFim);
  void ImportarBarras(const TVetorStr& pLinhas, int pInicio, int pFim);
  void ImportarLimites(const TVetorStr& pLinhas, int pInicio, int pFim);
  static int IdentificarBlocoConteudo(const std::string& pLinha);

  // Painting, in order: pictures, topologies, extra points, flowcharts, the pie; with axes the
  // chart type's frame hooks (PlotarEstrutura), bars, limit lines, fitted curves, series.
  void DesenharGrafico();
  void PlotarEstrutura();
  void DesenharSerie(int nSerie);
  void DesenharLimite(int nLimite);
  void DesenharPontoExtra(int nPonto);
  void DesenharFiguras();
  void DesenharPizza();

  // Bars: heights from the raw values, pixel rectangles by group, and their drawing.
  void NormalizarBarras();
  void PosicionarBarras();
  int XBarra(double x) const;  // the pixel column of (x, 0, 0)
  int YBarra(double y) const;  // the pixel row of (0, y, 0)
  platform::TRect RecorteBarras();
  bool PrimeiraUltimaBarraVisivel(int& pPrimeira, int& pUltima) const;  // false: every bar hidden

  // Fitted curves: one per series, refitted on every data update.
  void RevisarRegressoes();
  void LiberarRegressoes();
  void DesenharRegressao(int nSerie, int nPontos);

  // Topologies and flowcharts.
  void DesenharTopologia(int nTopologia);
  void DesenharFluxograma(int nFluxograma);
  void DesenharCaixa(int nFluxograma, int nCaixa);
  void DesenharSeta(const TVetor& P1, const TVetor& P2, TSetaConfig pSentido, const std::string& pTexto);
  void PrepararCanetaFluxograma();
  // The data row drawn where the content point (0, a, b) is: a on axis 0, b on axis 1.
  TVetor LinhaDoPontoConteudo(const TVetor& P) const;

  // The mouse: zoom band, rotation, highlight.
  void AreaMouseDown(platform::TObject* Sender, platform::TMouseButton Button, platform::TShiftState Shift, int X,
                     int Y);
  void AreaMouseMove(platform::TObject* Sender, platform::TShiftState Shift, int X, int Y);
  void AreaMouseUp(platform::TObject* Sender, platform::TMouseButton Button, platform::TShiftState Shift, int X,
                   int Y);
  void MouseArrastando(int X, int Y);
  void RetanguloZoom(int X, int Y);  // the band from the press to (X, Y), drawn not-xor
  void DesenharRetanguloZoom(int X, int Y);
  void Rotacionar(int X, int Y);
  void PrenderCursor();
  void LiberarCursor();
  void MouseSobreDados(int X, int Y);
  bool PontoSobMouse(int X, int Y, const TVetor& P) const;
  void DestacarPonto(const TVetor& P, const TMarca& pMarca, const TCaneta& pCaneta, const std::string& pDescricao);
  void AtualizarHintDestaque();
  void LimparDestaque();

  TArray<TCurveFit*> Regressoes;  // one per series, nullptr without a fitted curve; owned
  bool DesenhandoZoom = false;    // a zoom rectangle is being dragged
  TArray<TArray<TBarraPosition>> BarrasPosition;  // per bar, per value index
  bool fPlotar = true;
  bool fDestacarDadosMouse = true;
  bool fAllowRegressao = false;
  TBotaoEsquerdoInteracao fBotaoEsquerdoInteracao = beiNone;
  // The axes' columns asked of the client once for a whole paint, which would otherwise ask for
  // them at every value of every row; empty outside a paint.
  mutable std::vector<int> fColunasDaPintura;

  // The extremes of a series' plottable rows on one axis, with the comparisons of the automatic
  // ranges: +infinity and -infinity while no row has a value there.
  struct TExtremos {
    double Minimo;
    double Maximo;
  };
  // A series (or an extra point series) as the last data update left it: its Valores and
  // DadosPlotaveis (block and length) and the extremes of its plottable rows on every axis.
  struct TSerieMedida {
    const void* Valores = nullptr;
    int nValores = 0;
    const void* Plotaveis = nullptr;
    int nPlotaveis = 0;
    std::vector<TExtremos> Extremos;
    // Keeps the identity of the series' data, to see later that nothing replaced it.
    void Registrar(const TSerie& pSerie);
    bool Registrada(const TSerie& pSerie) const;
  };
  // What the data updates leave for the next one. Valida: every series' DadosPlotaveis are its
  // Valores filtered by these columns, so rows appended need only their own filtering. The
  // plotted rows and curves may wait for ConcluirDadosPlotados (Pendentes).
  struct TDadosPreparados {
    bool Valida = false;
    std::vector<int> Colunas;
    std::vector<TSerieMedida> Series;  // every series, then every extra point series
    bool PlotadosPendentes = false;
    bool RegressoesPendentes = false;
  };
  TDadosPreparados fPreparados;
  void MedirSeries(const std::vector<int>& pColunas);
  bool PreparadosEmDia(const std::vector<int>& pColunas) const;
};

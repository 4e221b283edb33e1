// The chart model's builders of default records and the axis range helpers.
#include "framework/tpGrafico.h"

using namespace platform;

namespace {
// All three constants have equal red, green and blue bytes, so they read the same in $00BBGGRR
// order as in the usual RGB order. A tinted colour would have to be written with blue first.
constexpr TColor kCinzaGrade = 15329769;  // $E9E9E9
constexpr TColor kCinzaRegressao = 0x808080;
constexpr TColor kBranco = 0xFFFFFF;
}  // namespace

TTexto GerarTexto(const std::string& pTexto, const TFonte& pFonte) { return TTexto{pTexto, pFonte}; }

// The parameters run colour, width, style, while the record declares width, style, colour; setting
// the fields by name keeps the two orders independent.
TCaneta GerarCaneta(TColor pCor, TPenWidth pEspessura, TPenStyle pEstilo) {
  TCaneta c;
  c.Espessura = pEspessura;
  c.Estilo = pEstilo;
  c.Cor = pCor;
  return c;
}

// The pen is filled in even when pPlotar is false, so switching the line on later shows it with
// the colour, width and style given here.
TLinha GerarLinha(bool pPlotar, TColor pCor, TPenWidth pEspessura, TPenStyle pEstilo) {
  TLinha l;
  l.Traco = GerarCaneta(pCor, pEspessura, pEstilo);
  l.Plotar = pPlotar;
  return l;
}

TMarca GerarMarca(bool pPlotar, TBrushStyle pEstilo, TColor pCorBorda, TColor pCorFundo, TMarcaStyle pTipo,
                  int pTamanho) {
  TMarca m;
  m.Tipo = pTipo;
  m.Estilo = pEstilo;
  m.CorBorda = pCorBorda;
  m.CorFundo = pCorFundo;
  // The size is written as given, not limited to the range beside it: 4 gives "4;0;10;1" and 12
  // gives "12;0;10;1".
  m.Tamanho = std::to_string(pTamanho) + ";0;10;1";
  m.Plotar = pPlotar;
  return m;
}

// The zoom limits are not parameters and stay 0, so they must be set before ZoomAtivado is turned
// on; otherwise the visible range becomes 0 to 0. pvMin and pvMax are stored without comparing or
// swapping them.
TEixo GerarEixo(const TId& pID, const std::string& pTitulo, const TEspecial& pParametro, double pvMin, double pvMax,
                bool pAdimensional, bool pAutoMin, bool pAutoMax) {
  TEixo e;
  e.ID = pID;
  e.Parametro = pParametro;
  // With AutoTexto on, pTitulo is kept in the record but takes effect only once AutoTexto is
  // turned off.
  e.Titulo.AutoTexto = true;
  e.Titulo.Texto = pTitulo;
  e.Titulo.Fonte = GerarFonte(10, "Arial", "", 0);
  e.ZoomAtivado = false;
  e.AutoMin = pAutoMin;
  e.vMin = pvMin;
  e.AutoMax = pAutoMax;
  e.vMax = pvMax;
  // Scale texts: the first number is the spacing in percent, adjustable from 1 to 100 in steps of
  // 1.
  e.MarcasMaior = "10;1;100;1";
  e.MarcasMenor = "25;1;100;1";
  e.Valores.Fonte = GerarFonte(8, "Arial", "", 0);
  e.Linha = GerarCaneta(clBlack, pw1, psSolid);
  e.Marcas = GerarCaneta(clBlack, pw1, psSolid);
  e.Grid = GerarCaneta(kCinzaGrade, pw1, psDot);
  e.Adimensional = pAdimensional;
  return e;
}

TLegenda GerarLegenda(bool pPlotar, TLegendaPosition pPosicao, bool pCentralizar, bool pFundoTransparente,
                      TLegendaClick pTipoClick, bool pTamanhoItensPadronizado, int pEspacamentoHorizontal,
                      int pEspacamentoVertical) {
  TLegenda l;
  l.Plotar = pPlotar;
  l.Posicao = pPosicao;
  l.Centralizar = pCentralizar;
  l.FundoTransparente = pFundoTransparente;
  l.CorFundo = kBranco;
  l.CorBorda = kBranco;
  l.TamanhoItensPadronizado = pTamanhoItensPadronizado;
  l.EspacamentoHorizontal = pEspacamentoHorizontal;
  l.EspacamentoVertical = pEspacamentoVertical;
  l.TipoClick = pTipoClick;
  return l;
}

// Stores the arguments unchanged; pAdicionada is not checked against pPermitida.
TRegressao GerarRegressao(bool pPermitida, bool pAdicionada, TRegressaoTipo pTipo, const TMarca& pMarca,
                          const TLinha& pLinha, bool pPlotarEquacao, bool pPlotarR2, const TFonte& pFonte) {
  TRegressao r;
  r.Permitida = pPermitida;
  r.Adicionada = pAdicionada;
  r.Tipo = pTipo;
  r.Marca = pMarca;
  r.Linha = pLinha;
  r.PlotarEquacao = pPlotarEquacao;
  r.PlotarR2 = pPlotarR2;
  r.Fonte = pFonte;
  return r;
}

// The data arrays and nSerie are left empty, so the caller has to supply the values and the
// plotted quantity.
TSerie GerarSerie(const TId& pID, const std::string& pDescricao) {
  TSerie s;
  s.ID = pID;
  s.Descricao = pDescricao;
  s.Marca = GerarMarca(true, bsSolid, clBlack, clBlack, msQuadrado, 4);
  s.Linha = GerarLinha(true, clBlack, pw1, psSolid);
  // The fit gets its own look, smaller round grey marks (size 2 against 4) and a dotted line,
  // which tells it apart from the black series it belongs to.
  s.Regressao = GerarRegressao(false, false, rtLinear,
                               GerarMarca(true, bsSolid, kCinzaRegressao, kCinzaRegressao, msCirculo, 2),
                               GerarLinha(true, kCinzaRegressao, pw1, psDot), true, true, GerarFonte(8, "Arial", "", 0));
  s.Plotagem = ptAcumulativo;
  s.PlotFiltro1 = pf1Todos;
  s.Plotar = true;
  s.Ocultado = false;
  s.DestacarPontos = true;
  s.TimeStep = 0;
  return s;
}

// The braces fill the fields by position: ID, Descricao, Valor (0), Cor. Reordering TParte would
// change this line's meaning, and swapping the two strings would still compile.
TParte GerarParte(const TId& pID, const std::string& pDescricao, TColor pCor) { return TParte{pID, pDescricao, 0, pCor}; }

// Both value arrays stay empty and the bar is not hidden.
TBarra GerarBarra(const TId& pID, const std::string& pDescricao, TColor pCor) {
  TBarra b;
  b.ID = pID;
  b.Descricao = pDescricao;
  b.Cor = pCor;
  return b;
}

// Not drawn until switched on, but ready for it: bottom, centred, transparent, always clickable,
// with items of their own size spaced 40 pixels across and 8 down.
TLegenda GerarLegendaPadrao() { return GerarLegenda(false, poInferior, true, true, lcSempre, false, 40, 8); }

void GerarFormatacao(TFormatacao& pFormatacao) {
  // The font text becomes "Arial;10;0;[fsBold]"; the brackets do no harm because readers look only
  // for the substring "Bold".
  pFormatacao.Titulo = GerarTexto("Titulo", GerarFonte(10, "Arial", "[fsBold]", 0));
  pFormatacao.Plotar = true;
  pFormatacao.Legenda = GerarLegendaPadrao();
  pFormatacao.DestacarDadosMouse = true;
}

// Starting from a new record, the background is colour 0 and the border is the default pen: solid,
// 1 pixel, colour 0.
TFormatacao GerarFormatacao() {
  TFormatacao f;
  GerarFormatacao(f);
  return f;
}

// For n = 0 the ID is "Eixo0" and the title "Eixo 1", with a fixed range of 0 to 1. The empty
// parameter marks the plotted quantity as not defined.
TEixo GerarEixoPadrao(int n) {
  return GerarEixo("Eixo" + std::to_string(n), "Eixo " + std::to_string(n + 1), "", 0, 1, false, false, false);
}

// The ID is plain ASCII, the description is not: n = 0 gives "Serie0" and "Série 1". Code that
// looks a series up must use the ID.
TSerie GerarSeriePadrao(int n) { return GerarSerie("Serie" + std::to_string(n), "Série " + std::to_string(n + 1)); }

// In $00BBGGRR order 255 is pure red, and the 0xFF0000 of the default bar below is pure blue.
TParte GerarPartePadrao(int n) {
  return GerarParte("Parte" + std::to_string(n), "Parte " + std::to_string(n + 1), 255);
}

TBarra GerarBarraPadrao(int n) {
  return GerarBarra("Barra" + std::to_string(n), "Barra " + std::to_string(n + 1), 0xFF0000);
}

double GetEixoMinimo(const TEixo& e) { return e.ZoomAtivado ? e.vMinZoom : e.vMin; }
double GetEixoMaximo(const TEixo& e) { return e.ZoomAtivado ? e.vMaxZoom : e.vMax; }
// Follows the zoom through both getters: with limits 0 to 100 and a zoom of 20 to 50 it gives 30
// while zoomed and 100 otherwise. Nothing forces the maximum above the minimum, so zero or a
// negative result is possible.
double GetEixoAmplitude(const TEixo& e) { return GetEixoMaximo(e) - GetEixoMinimo(e); }

// Writes the same field that GetEixoMaximo reads at that moment, so a change made while zoomed
// leaves vMax intact for when the zoom ends. AutoMax is not changed.
void SetEixoMaximo(double x, TEixo& e) {
  if (e.ZoomAtivado) e.vMaxZoom = x;
  else e.vMax = x;
}

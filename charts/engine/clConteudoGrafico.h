#pragma once
// What a chart shows besides its series, parts, bars and limit lines, and the pie and bar
// formatting: single highlighted points, pictures, layer topologies of a neural network and small
// flowcharts of boxes and arrows. A plot area holds exactly one TConteudoGrafico.
//
// Content points (TCaixa::Pi and Pf, TSetaP::Pi and Pf) are vectors of three numbers: element 0
// is 0, elements 1 and 2 the two coordinates in data units of the chart's axes.

#include <string>

#include "framework/tpGrafico.h"
#include "framework/tpMatrix.h"

// Where an arrow has its head: at the start, at the end, at both ends, nowhere.
enum TSetaConfig : std::uint8_t { stInicio, stFim, stAmbas, stReta };

// A picture file (bitmap or JPEG).
struct TFigura {
  std::string Arquivo;
};

// The layers of a neural network: neurons per layer (input layer first), the input names
// followed by the output names, the colour of its lines and circles.
struct TGraficoTopologia {
  TVetorInt Camadas;
  TVetorStr Descricoes;
  platform::TColor CorEstrutura = 0;
};

// A box between two opposite corners; Arredondamento is the corner radius in units of the
// horizontal axis (0: square corners).
struct TCaixa {
  std::string ID;
  std::string Texto;
  TVetor Pi;
  TVetor Pf;
  platform::TColor CorLinha = 0;
  platform::TColor CorTexto = 0;
  platform::TColor CorFundo = 0;
  bool Linha = false;
  double Arredondamento = 0;
};

// An arrow from box CaixaI to box CaixaF (indexes in Caixas), anchored at positions 1 to 8 of
// each box.
struct TSeta {
  std::string ID;
  std::string Texto;
  std::int32_t CaixaI = 0;
  std::int32_t CaixaF = 0;
  std::int32_t PosI = 0;
  std::int32_t PosF = 0;
  platform::TColor CorLinha = 0;
  platform::TColor CorTexto = 0;
  bool TextoAlinhado = false;
  bool SetaFechada = false;
  TSetaConfig Sentido = stInicio;
};

// A free arrow from Pi to Pf.
struct TSetaP {
  std::string ID;
  std::string Texto;
  TVetor Pi;
  TVetor Pf;
  platform::TColor CorLinha = 0;
  platform::TColor CorTexto = 0;
  bool TextoAlinhado = false;
  bool SetaFechada = false;
  TSetaConfig Sentido = stInicio;
};

struct TFluxograma {
  TArray<TCaixa> Caixas;
  TArray<TSeta> Setas;
  TArray<TSetaP> SetasP;
};

using TGraficoFiguras = TArray<TFigura>;
using TGraficoTopologias = TArray<TGraficoTopologia>;
using TGraficoFluxogramas = TArray<TFluxograma>;

struct TConteudoGrafico {
  TVetorSerie Pontos;  // extra point series: each draws one mark at its first plotted row
  TFormatacaoPartes FormatacaoPartes;
  TFormatacaoBarras FormatacaoBarras;  // with the column labels Labels
  TGraficoFiguras Figuras;
  TGraficoTopologias Topologias;
  TGraficoFluxogramas Fluxogramas;
};

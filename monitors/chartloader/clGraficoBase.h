#pragma once
// TGraficoBase: builds the setup item of a series chart (PlotPlane), a pie (PlotSlices) or a bar
// chart (PlotColumns) with its formatting, then loads the plug-in and prepares the chart on the
// parent given at creation. The run monitor's pies and TrendWall use it.
//
// Setup item: "ID", "NomeDLL" (tool ID + ".dll"), "FolderDLL", "Classe" "Saida", "Grupo" and
// "Agrupamento" "Grafico", "Descricao" (the title), "Intercambiavel" "Não", then the kind's own
// record-text properties ("Formatacao"; "Partes" for the pie; "Eixos" and "Barras" for bars).

#include <string>

#include "framework/tpGrafico.h"
#include "framework/tpMatrix.h"
#include "framework/tpSetup.h"
#include "monitors/chartloader/inGrafico.h"

class TGraficoBase : public inGrafico::TGrafico {
  ORV_CLASSE(TGraficoBase)
  TGraficoBase() = default;
  explicit TGraficoBase(platform::TWinControl* pParente) : fParente(pParente) {}

  TSetupItem GerarGraficoSerie(const std::string& pTitulo);
  TSetupItem GerarGraficoPizza(const std::string& pTitulo, const TVetorStr& pIDs, const TVetorStr& pDescricao,
                               const TVetorInt& pCores);
  TSetupItem GerarGraficoBarras(const std::string& pTitulo, const TVetorStr& pIDs, const TVetorStr& pDescricao,
                                const TVetorInt& pCores);

  // Load the library named by the item, start the chart and draw it; the pie and the bars then
  // get their own formatting through Acao.
  void PrepararGraficoSerie(const TSetupItem& pSetupItem);
  void PrepararGraficoPizza(const TSetupItem& pSetupItem);
  void PrepararGraficoBarras(const TSetupItem& pSetupItem);

  static TFormatacao GerarFormatacaoPadrao(const std::string& pTitulo, bool pShowLegend, TLegendaClick pTipoClick);
  static TVetorStr GerarFormatacaoPropriedade(const std::string& pTitulo, bool pShowLegend, TLegendaClick pTipoClick);
  static TFormatacaoPartes GerarFormatacaoPartes();
  static TFormatacaoBarras GerarFormatacaoBarras();
  // One axis per description: "Eixo1", "Eixo2", ... titled by the descriptions, range 0 .. 1,
  // automatic minimum and maximum.
  static TVetorEixo GerarEixosPadrao(const TVetorStr& pDescricao);
  static TVetorEixo GerarEixosPadrao(const TVetorStr& pID, const TVetorStr& pDescricao, const TVetorStr& pParametro);
  static TVetorStr GerarEixosPropriedade(const TVetorStr& pDescricao);
  static TVetorStr GerarEixosPropriedade(const TVetorStr& pID, const TVetorStr& pDescricao, const TVetorStr& pParametro);
  void TrocarEixos(const TVetorStr& pID, const TVetorStr& pDescricao, const TVetorStr& pParametro);

 private:
  void Preparar(const TSetupItem& pSetupItem);

  platform::TWinControl* fParente = nullptr;
};
